#pragma once

#include <functional>
#include <span>

// The printed columns of the ledger's books (cash book and passbook): one fitting for both.
namespace homeledger::SuitouPrintColumns {

// From the base positions of columns 0 … last, each column's width, and its position once the
// columns the grid hides are left out: when shownOnly, columns from firstOptional on that
// shownInGrid answers false for print 0 wide and the rest widen to the same whole width.
// Without shownOnly the positions are the base ones.
void SubFitColumns(std::span<const float> base, std::span<float> pos, std::span<float> width,
                   int last, bool shownOnly, int firstOptional,
                   const std::function<bool(int)>& shownInGrid);

}  // namespace homeledger::SuitouPrintColumns
