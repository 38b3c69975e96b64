#pragma once

#include <cstdint>

// The steps of the period dialogs' date rows, on yyyymmdd dates: a year or a month moves and
// keeps the day where the new month has it (the month's last day otherwise); a day moves
// across month and year ends.
namespace recipebook::shopping::KikanDate {

int32_t FncStepYear(int32_t ymd, int delta);
int32_t FncStepMonth(int32_t ymd, int delta);
int32_t FncStepDay(int32_t ymd, int delta);
int16_t FncDaysInMonth(int year, int month);
int32_t FncYmd(int year, int month, int day);

}  // namespace recipebook::shopping::KikanDate
