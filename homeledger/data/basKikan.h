#pragma once

#include <array>
#include <cstdint>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"

// The twelve accounting months of a data year: building them from the first day of the
// accounting year or from the stored start information, the hand-over area of the month
// boundary dialog, and the lookups that turn a month and a day into a date of KikanTbl.
namespace homeledger {

namespace basKikan {

// Periods may be 1 to this many days long.
inline constexpr int kMaxKikanDays = 40;

// The last day of the accounting year that begins on firstDay (the day before the same date
// one year later; 29 February gives 28 February). 0 for a value that is not a date.
int32_t FncNendoLastDay(int32_t firstDay);
// The number of days of the period, both ends included; 0 when either end is not a date.
int32_t FncKikanDays(const KikanType& kikan);

// Keeps a table that still fits firstDay (same year and month of period 1, labels set): a new
// day only moves the first start and the last end, unless a period then leaves 1..40 days.
// Any other table is rebuilt month by month from firstDay.
void SubMakeKikan(int32_t firstDay, KikanTable& tbl);
// Clears the table and builds it from the start information buffer (StartRec).
void SubKikanFromStart(KikanTable& tbl);
void SubKikanClear(KikanTable& tbl);
// Copies the table into KikanTbl.
void SubSetKikanTbl(const KikanTable& tbl);
void SubKikanPut(const KikanTable& tbl, int16_t dataYear, int32_t frDate, int32_t toDate);
void SubKikanGet(KikanTable& tbl, int16_t& dataYear, int32_t& frDate, int32_t& toDate);

// The period 1-12 of KikanTbl holding the date (the last one when several do); 0 when none.
int16_t FncKikanNo(int32_t date);
// The first date (yyyymmdd) inside period 1-12 of KikanTbl whose day of month is day, its
// calendar months searched in order. When none exists: 0, or with mode 1 the period's start
// when today lies before it and its end otherwise.
int32_t FncKikanDate(int16_t period, int16_t day, uint8_t mode = 0);
// The year in which month/day lies inside period 1-12 of KikanTbl; 0 when it does not (a day
// the month does not have, 31 April or 29 February of a common year, gives 0).
int16_t FncKikanYear(int16_t period, int16_t month, int16_t day);

}  // namespace basKikan
}  // namespace homeledger
