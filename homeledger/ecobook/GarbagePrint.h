#pragma once

#include <cstdint>

// The printed garbage record of one month ("ごみの記録") on A4 portrait: a header, the
// columns 日付, 生ごみ, 家庭ごみ, ﾘｻｲｸﾙ, 捨てた, and a block of lines for every day that holds
// garbage, 60 lines of 4 mm a page. Draws on the current print target (the preview, a PDF
// or the printer) and knows no window.
namespace homeledger::eco {

// Draws the month of shownDate (held to the accounting year). False when nothing was drawn:
// the month holds no garbage (after telling the user) or the user cancelled; the document is
// then discarded.
bool FncPrintGarbageRecord(int32_t shownDate);

}  // namespace homeledger::eco
