#pragma once

#include <cstdint>

// Classification of days for the calendar picker and the n-th weekday of a month.
namespace common::basCalDay {

// Mode 0: date is a day serial (day 0 = 1899-12-30). Mode 1: date is yyyymmdd, whose decimal
// text must have at least 8 characters; months and days beyond their range roll forward.
// Returns 2 for a Sunday, a public holiday or a day of the New Year closing (31 December and
// 1-3 January), 1 for any other Saturday, 0 for other days, -1 for a yyyymmdd of fewer than
// 8 digits.
int16_t FncHolidayKind(int32_t date, int16_t mode);

// Day serial of the n-th given weekday (1 Sunday .. 7 Saturday) of the month.
int32_t FncNthWeekday(int16_t year, int16_t month, int16_t weekday, int16_t n);

}  // namespace common::basCalDay
