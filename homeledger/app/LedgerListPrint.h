#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <span>

namespace common {
class clsPrint;
}

// What the ledger's printed A4 lists share: the document around the drawing (target, pen, busy
// cursor, cancel, discard) and the list page itself — title band, two heading lines, rows 2 to
// 48 in 5 mm lines, 47 rows a page. Each list supplies its own heading and row drawing.
namespace homeledger::LedgerListPrint {

// The page's left and top margins in millimetres.
constexpr float kLeft = 10;
constexpr float kTop = 10;
// Lines 0 and 1 hold the column heading; rows go on lines 2 to 48.
constexpr int kFirstLine = 2;
constexpr int kLastLine = 48;

// Top of list line n: 5 mm lines under the 15 mm title band.
float FncLineY(int n);

// Opens a document on the current print target (A4, solid pen one pixel wide, Mincho), runs
// draw under the busy cursor and ends the document. A draw that answers false, or a cancel in
// the progress window, discards the document; the answer is whether it was kept.
bool FncPrintDocument(const std::function<bool(common::clsPrint&)>& draw);

// Draws rows 0 to count - 1 one a line in 9-point Mincho, with pageHead on every page;
// drawRow gets the row and the top and bottom of its line. Lets events run before each row;
// false when the progress window's cancel stopped it.
bool FncDrawRows(common::clsPrint& p, size_t count,
                 const std::function<void(common::clsPrint&)>& pageHead,
                 const std::function<void(common::clsPrint&, size_t, float, float)>& drawRow);

// The centred title and the page number at the top right of the title band.
void SubTitle(common::clsPrint& p, const QString& title);

// The ledger's name at the left margin in 8-point Gothic, between top and bottom.
void SubLedgerName(common::clsPrint& p, float top, float bottom);

// The list's frame: solid lines over and under the heading and at the foot, solid column lines
// at the given offsets from the left margin, and dotted lines between the rows.
void SubGrid(common::clsPrint& p, std::span<const float> columns);

}  // namespace homeledger::LedgerListPrint
