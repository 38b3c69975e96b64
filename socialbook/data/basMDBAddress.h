#pragma once

#include <QString>
#include <cstdint>

#include "socialbook/data/OtukiaiState.h"

namespace common {
class clsDBIO;
}

// The rows of an address card and of its family on the open address book (AddressConn): the
// readers by column name, the clear routines with the values a new card starts from, and the
// family members of a card. Readers take a handle the caller opened and closes; a Null column
// reads as 0 or an empty text. Nothing here shows a message: a false result leaves its reason
// in the connection's DBErrMsg.
//
// Every write that changes several rows for one purpose (a member's rows replaced, a card's
// members deleted, the book's names replaced) runs in one workspace transaction: it is whole
// or, on failure, not done at all (an enclosing transaction of the caller is joined instead).
namespace socialbook::basMDBAddress {

// kind 1 the home row (住所録自宅), 2 the work row (住所録勤務先); a handle below 1 clears.
void SubAddressRead(common::clsDBIO& db, int16_t handle, AddressPlaceRecord& rec, int16_t kind);
void SubAddressClear(AddressPlaceRecord& rec, int16_t kind);
void SubWebAddressRead(common::clsDBIO& db, int16_t handle);
void SubWebAddressClear();
void SubBunruiRead(common::clsDBIO& db, int16_t handle);
void SubBunruiClear();
void SubExtractionRead(common::clsDBIO& db, int16_t handle);

// The family member in hand (ContactFamilyRec).
void SubFamilyClear();
void SubFamilyMainGet(common::clsDBIO& db, int16_t handle);
void SubFamilyEventGet(common::clsDBIO& db, int16_t handle, int16_t index);
// The card's own person (AddressMainRec) as member 1 "本人" with the event "誕生日" on the
// birthday, when the card has no member yet; true and nothing changed when it has one.
bool FncFamilySelfAdd();
// Stores the member in hand: a member that exists (kzkSeqCd not 0) has its rows replaced; a
// new one (0) gets the card's highest member number + 1, written back to kzkSeqCd and the
// record. One transaction.
bool FncSaveFamilyRows(int32_t recSeqCd, int32_t& kzkSeqCd);
// Reads a member with its events into the record; false (the record as it was) when missing.
// Events without a row leave their slot as it was, so callers clear the record first.
bool FncFamilyMemberRead(int32_t recSeqCd, int32_t kzkSeqCd);
// Deletes every member of the card with their events, in one transaction.
bool FncFamilyDelete(int32_t recSeqCd);

// The book's classification names: read from the row RecSeqCd 1 (cleared when missing), and
// replaced whole (every row deleted, BunruiNameRec inserted with RecSeqCd 1).
void SubBunruiLoad();
bool FncBunruiReplace();
// The extraction names, two to a row in table order; replaced whole from the list (an odd
// count leaves the last pair's second name empty).
QStringList FncExtractionLoad();
bool FncExtractionReplace(const QStringList& names);

}  // namespace socialbook::basMDBAddress
