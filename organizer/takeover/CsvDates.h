#pragma once

#include <cstdint>

// The dates of the older CSV files, all written in the Western calendar.
namespace organizer::takeover::CsvDates {

// When the year is above 0 and month and day are not 0, the date is carried through the
// calendar (a day or month beyond its range moves into the next month or year; a year of 1-29
// is 2001-2029 and one of 30-99 is 1930-1999); otherwise the parts stay as they are.
void SubWesternDate(int16_t& year, int16_t& month, int16_t& day);

}  // namespace organizer::takeover::CsvDates
