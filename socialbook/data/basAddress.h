#pragma once

#include <QString>
#include <cstdint>

// The list of address books ("SetAdd.mdb", table 住所録設定) and the active book. Each call
// that needs the list opens it only when it is not open and closes what it opened.
namespace socialbook::basMDBSetAdd {

bool FncInsertAddressSet();
// mode 0 sets all three fields from AddressSetRow, mode 1 the name only.
bool FncUpdateAddressSet(const QString& condition, uint8_t mode);
bool FncSetAddDelete(const QString& condition);

}  // namespace socialbook::basMDBSetAdd

namespace socialbook::basAddress {

bool FncClearActiveFlg();
bool FncSetActiveFlg(int32_t addressCd);
// The active book's number; with fallback 1 and no active book the smallest number (not marked
// active). 0 when there is no book or the list cannot be read.
int32_t FncActiveAddressCd(uint8_t fallback);
// Fills AddressBookList/AddressBookCount (again only with reload 1); the flagged row becomes
// ActiveAddressCd.
void SubAddressListLoad(uint8_t reload);
// Largest number other than 0 plus 1; 1 for none or a failed query.
int32_t FncNextAddressCd();
// Deletes the files of book cd's folder (folder + "Address" + cd + "/"; sub-folders are not
// descended into) and then the folder. A read-only file stops it there and the folder stays;
// one that is not hidden is named through OtukiaiState::ShowMessage (its path, a blank line and
// "の属性が「読み取り専用」です。"). A relative or empty data folder is refused. No answer any
// caller uses.
void FncAddressFolderDelete(const QString& folder, int32_t addressCd);
// Makes the book active and opens it (its folder and database are created when missing).
void SubChangeAddressBook(int32_t addressCd);

}  // namespace socialbook::basAddress
