#pragma once

#include <array>
#include <cstdint>

namespace lifeplanner {

// The loan being simulated: preset by the design sheet, edited by the loan input window, read by
// the calculation and handed back to the design sheet, which stores it field for field in
// L_ローン返済表. Amounts are in 10,000 yen; the two arrays are indexed 0 and 1 for the first
// and the second entry.
struct LoanSetting
{
    float KounyuKingaku = 0;  // purchase amount
    uint8_t RoonKind = 1;     // 1 housing loan (years, two rates), 2 general loan (months)
    int16_t Kikan = 0;        // years for a housing loan, months for a general loan
    float Atamakin = 0;       // down payment (自己資金)
    int32_t BonusMoney = 0;   // bonus repayment per year
    int32_t BonusGankin = 0;  // part of the loan repaid by bonus payments
    std::array<int16_t, 2> BounsMonth{0, 0};  // 1-12, 0 for none
    std::array<float, 2> Rate{0, 0};          // percent a year: first ten years, from year 11
    uint8_t Kind = 1;                         // 1 元利均等返済, 2 元金均等返済
    int16_t StartYear = 0;
    int16_t StartMonth = 1;
};

}  // namespace lifeplanner
