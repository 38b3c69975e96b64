#pragma once

#include <functional>

#include "lifeplanner/money/basMoney.h"

namespace platform::printer {
class PrintTarget;
}

// The printed money sheet: A4 landscape, eight groups of ten years; each group prints the three
// blocks' named rows with their totals and ends with the grand totals at the foot of its last
// page. Knows no window.
namespace lifeplanner::MoneySheetPrint {

struct PrintRun
{
    // Asked before every group, block and row, after pending window events ran: true stops.
    std::function<bool()> cancelled;
    platform::printer::PrintTarget* target = nullptr;  // the current print target when none
};

// Draws every page. True when all were drawn; false after a cancel (the job is discarded) or
// when the target refused the pages.
bool FncPrintSheet(const basMoney::MoneyPlan& plan, const PrintRun& run);

}  // namespace lifeplanner::MoneySheetPrint
