#pragma once

#include <QString>
#include <cstdint>

// The printed forms of a card: its date and the memo and picture of the card read last.
namespace common::cards::basOrb2 {

// Era flag 1: "平成 2年 4月 1日" (the era's first two characters, numbers right-aligned in two
// characters); any other flag: "1990年 4月 1日". A part of 0 is left out; all three 0 give "".
QString FncDateText(uint8_t eraFlg, int16_t year, int16_t month, int16_t day);

// The memo and picture texts of the card read last, as printing needs them: the memo cut at
// its first NUL, trimmed, CR+LF pairs and TABs removed; the path cut at its first NUL.
void SubGetMemoPhoto(const QString& cardMemo, const QString& photoName, QString& memo,
                     QString& photo);

}  // namespace common::cards::basOrb2
