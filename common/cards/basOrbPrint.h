#pragma once

#include <QString>
#include <cstdint>

namespace common {
class clsPrint;
}

// What every printed card sheet shares: the frame with its picture and memo boxes, the picture
// fitted into its box and the memo wrapped into lines. Millimetres on the page, through
// clsPrint; each card window prints its own fields between them.
namespace common::cards::basOrbPrint {

// The frame of a card at (x, y): the title in the gap of the top edge (10 point "ＭＳ ゴシック"),
// the outer frame 255 × 160, "Photo" and the picture box, "<メモ>" and the memo box. The font
// size is left at 7 point.
void SubPrCardFrame(float x, float y, const QString& title, clsPrint& printer);
// The picture file in the picture box of the card at (x, y), at most maxWidth × maxHeight mm,
// proportions kept: a BMP, JPEG or PNG is sized from its pixels (at the screen's pixel size),
// made to fit the height and then the width. A missing or unreadable file prints nothing.
void SubPrPhoto(float x, float y, float maxWidth, float maxHeight, const QString& path,
                clsPrint& printer);
// The text wrapped into lines of at most lineBytes CP932 bytes, lines 0 to lastLine, 4 mm
// apart from (x + dx, y + dy). text is consumed: it keeps what was not printed.
void SubPrStrWrap(float x, float y, float dx, float dy, int lineBytes, int32_t lastLine,
                  QString& text, clsPrint& printer);

}  // namespace common::cards::basOrbPrint
