#pragma once

#include <QString>
#include <array>

#include "lifeplanner/loan/LoanCalc.h"

namespace lifeplanner {

// What the result window shows for one simulation, without widgets: the settings grid's ten
// rows (label, value), whether its row 6 (the second rate) is hidden, the totals grid's 4 × 4
// texts and the three note lines.
struct LoanTable
{
    std::array<std::array<QString, 2>, 10> settings;
    bool secondRateHidden = false;
    std::array<std::array<QString, 4>, 4> totals;
    std::array<QString, 3> notes;
};

// Yen in the Japanese currency format ("￥993,788").
QString FncYen(double yen);
LoanTable FncLoanTable(const LoanSetting& loan, const LoanResult& result);

}  // namespace lifeplanner
