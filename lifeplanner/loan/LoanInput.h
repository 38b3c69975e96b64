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

// The whole amount a box of the input window holds, read by the suite's number reader
// ("３，０００" and "3,000" are 3000); 0 when it is empty or holds no number.
double FncLoanNumber(const QString& text);

// The last calendar year that holds a monthly repayment of `loan` (its start, kind and period
// as read), or the start year itself for a period below one month.
int FncLoanLastYear(const LoanSetting& loan);

// Reads `texts` into `loan` (through the suite's number reader: amounts, years and periods as
// whole amounts with thousands separators, the rates as decimals whose comma is the point;
// whole numbers rounded half to even), then checks them in the input window's order. A box
// that holds no number (a blank inside it, an exponent, a second line, a currency sign) is
// refused first, naming the box. Returns the message of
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
