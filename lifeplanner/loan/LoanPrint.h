#pragma once

#include "lifeplanner/loan/LoanTable.h"

namespace platform::printer {
class PrintTarget;
}

namespace lifeplanner::LoanPrint {

// Draws the loan result on one A4 page (scale 1, whatever paper was chosen) on the target, or
// on the current print target when none is given: title, the settings table (10 rows for a
// housing loan, 9 without the second rate for a general loan), the totals and the notes.
// False when the page could not be drawn (the printer refused it).
bool SubPrintLoan(const LoanSetting& loan, const LoanTable& table,
                  platform::printer::PrintTarget* target = nullptr);

}  // namespace lifeplanner::LoanPrint
