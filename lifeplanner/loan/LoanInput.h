#pragma once

#include <QString>

#include "lifeplanner/data/LoanSetting.h"

namespace lifeplanner {

// What the loan input window holds when 計算 is pressed: the texts as typed, the months as
// chosen (0 for "なし") and the repayment method (1 元利均等返済, 2 元金均等返済).
struct LoanInputTexts
{
    QString year;
    int month = 0;
    QString purchase;
    QString downPayment;
    QString period;
    QString bonusMoney;
    int bonusMonth1 = 0;
    int bonusMonth2 = 0;
    QString rate1;
    QString rate2;
    int how = 1;
};

// The calendar years the life design sheet covers, first and last; first 0 when no sheet is
// known (the start year is then not held against it).
struct SheetYears
{
    int first = 0;
    int last = 0;
};

// The number a box of the input window holds: full-width digits, signs and decimal points as
// their ASCII forms and thousands separators dropped ("３，０００" and "3,000" are 3000), then
// read as the runtime reads a number (its leading numeric part; 0 for none).
double FncLoanNumber(const QString& text);

// The last calendar year that holds a monthly repayment of `loan` (its start, kind and period
// as read), or the start year itself for a period below one month.
int FncLoanLastYear(const LoanSetting& loan);

// Reads `texts` into `loan` (numbers are the texts' leading numeric parts, whole numbers
// rounded half to even), then checks them in the input window's order. Returns the message of
// the first refusal, or an empty text when the settings are accepted, in which case
// BonusGankin is set. On a refusal the values read stay in `loan` and BonusGankin keeps its
// former value. Besides the window's own checks, a number too large for its field is refused
// with that field's message, and a bonus part above the borrowed amount is refused (it would
// make every monthly payment negative). Negative amounts and periods are refused as well (a
// negative period has no schedule at all), and with `sheet` a loan none of whose years lies on
// the design sheet is refused with a message naming the sheet's years: transferring it would
// have no column to show it in.
QString FncLoanInputCheck(const LoanInputTexts& texts, LoanSetting& loan,
                          const SheetYears& sheet = {});

}  // namespace lifeplanner
