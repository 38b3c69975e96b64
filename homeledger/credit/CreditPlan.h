#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The rules of a card purchase's payment plan, without widgets: dividing the amount into
// instalments, dating the instalments and the bonus payment, checking what the user types.
// A plan's dates are always the card's nominal withdrawal dates; only FncShownDate moves one to
// the bank business day on which it is shown.
namespace homeledger::CreditPlan {

constexpr int16_t kMaxCount = 120;

// total split into count instalments: each the whole-number share, the remainder added to the
// first. Empty for a count below 1.
std::vector<int32_t> FncDivide(int32_t total, int16_t count);

// The dates of count monthly instalments from startMonth: the first in the working date's year,
// or the next year when (that year, startMonth, firstDay) lies before the working date; each
// on the card's withdrawal day, limited to the month's length.
std::vector<int32_t> FncInstalmentDates(int32_t workDate, int16_t startMonth, int16_t firstDay,
                                        int16_t hikiDay, int16_t count);

// The check of the two boxes "分割数" and "支払開始月": the message of the first failing
// check, empty when both are valid (count and month are then set). A "-" alone counts as
// empty.
QString FncInputCheck(const QString& countText, const QString& monthText, int16_t& count,
                      int16_t& month);

// 0 summer (16 November to 15 June), 1 winter (16 June to 15 November).
int16_t FncBonusSeason(int32_t purchaseDate);
// The bonus withdrawal of the season: summer in bonus1 of the purchase year when 15 June of
// that year is not before the purchase, else of the next year; winter in the purchase year
// when bonus2 is 12, else the next; on the withdrawal day limited to the month's length.
int32_t FncBonusDate(int32_t purchaseDate, int16_t season, int16_t bonus1, int16_t bonus2,
                     int16_t hikiDay);

// The nearest bank business day on or after the date (yyyymmdd).
int32_t FncShownDate(int32_t date);

// An edited year (column 1) or month (column 2) of a payment dated date: a year of 1980 or
// more, or a month 1-12, gives the new date by calendar arithmetic (31 April is 1 May) and
// returns the text; anything else leaves the date and returns its old year or month.
QString FncDateCell(int column, const QString& text, int32_t& date);

// The amount typed in a cell: its number, 0 for an empty text.
int32_t FncAmount(const QString& text);
// "###,###,##0".
QString FncFormatAmount(int64_t value);
// Sum saturating at 2147483647.
int32_t FncSum(const std::vector<int32_t>& amounts);

}  // namespace homeledger::CreditPlan
