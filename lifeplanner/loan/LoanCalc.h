#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "lifeplanner/data/LoanSetting.h"

namespace lifeplanner {

// What one simulation of a LoanSetting gives: the payments month by month from the first
// repayment month, the bonus payments in time order, the bonus months in ascending order (0 in
// the unused entries) and the four figures of the result table. Figures 1 and 2 are the yearly
// amounts of a housing loan with equal instalments (first ten years, from year 11), the monthly
// and the bonus payment of a general loan with equal instalments, 0 and 0 for equal principal;
// figure 3 is the interest of the monthly part, figure 4 that of the bonus part. All in yen.
struct LoanResult
{
    std::vector<int32_t> monthly;
    std::vector<int32_t> bonus;
    std::array<int16_t, 2> sortedBonusMonths{0, 0};
    std::array<int32_t, 4> figures{0, 0, 0, 0};
    bool computed = false;  // false for a kind/method pair or a period that has no calculation
};

// The repayment schedule of `loan`. Arithmetic is in double precision, the single-precision
// inputs widened; the equal-principal methods round their periodic rates to single precision
// first; every amount is rounded half to even. The caller has checked the settings (a rate of
// at least 0.5, a period of at least one, a bonus month inside the term for a bonus part); a
// bonus month with no bonus payment in the term gives no bonus entries and no division by zero.
LoanResult FncLoanCalculate(const LoanSetting& loan);

// The repayments summed by calendar year from StartYear, in 10,000 yen, rounded half to even:
// the down payment counts in the first year, the bonus payments in the years their months fall
// in. One entry per calendar year that holds a payment.
std::vector<int32_t> FncLoanYearly(const LoanSetting& loan, const LoanResult& result);

}  // namespace lifeplanner
