#pragma once

#include <QString>
#include <array>
#include <functional>

#include "lifeplanner/data/LifePlanModel.h"

namespace platform::printer {
class PrintTarget;
}

// The printed life design sheet: A4 landscape, eight blocks of ten years, each block one page
// with the five family goals and up to five persons, then a page for every further eight
// persons; the budget totals on the last page of each block. Knows no window.
namespace lifeplanner::LifeSheetPrint {

struct PrintRun
{
    // The heading row's text of every year column ("2000年").
    std::array<QString, kPlanCols> yearTexts{};
    // Asked once before each block, after pending window events ran: true stops the run.
    std::function<bool()> cancelled;
    // Where the pages go; the current print target when none.
    platform::printer::PrintTarget* target = nullptr;
};

// Pages a plan of `persons` persons (the main person counted) prints.
int FncPageCount(int persons);

// Draws every page. True when all were drawn; false after a cancel (the job is discarded) or
// when the target refused the pages. Sticker pictures come from their files; a missing file
// prints the amount alone.
bool FncPrintSheet(LifePlanModel& model, const PrintRun& run);

}  // namespace lifeplanner::LifeSheetPrint
