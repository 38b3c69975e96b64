#pragma once

#include <QString>
#include <cstdint>

// The social book's own settings in "Orbwide6.ini" of the data folder, and the line breaks of a
// field of the postcard hand-over CSV.
namespace socialbook::basIniIO {

// The kana tab of the address-book list ("住所一覧", "タブ"): 1 when missing.
int16_t FncGetListTab();
// The postal-code dialog's digit choice ("郵便番号検索"): 0 seven digits, 1 five; anything
// else reads as 0.
int16_t FncGetZipSearchMode();
void SubSaveZipSearchMode(int16_t mode);
// Mode 1 (written to the hand-over CSV): every CR LF becomes 0x01 0x02, then every double
// quote an apostrophe. Any other mode (read back): every 0x01 0x02 becomes CR LF. The rest of
// the text, blanks included, stays as it is.
void FncCsvField(int16_t mode, QString& text);

}  // namespace socialbook::basIniIO
