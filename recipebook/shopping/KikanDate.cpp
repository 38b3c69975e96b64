/*
 * Does calendar steps on dates packed as yyyymmdd integers by splitting them with division and
 * remainder and packing them again with FncYmd.
 */
#include "recipebook/shopping/KikanDate.h"

#include <QDate>

#include "common/text/basUniChgAnsi.h"

namespace recipebook::shopping::KikanDate {

int32_t FncYmd(int year, int month, int day) { return year * 10000 + month * 100 + day; }

// QDate answers 0 for a month that does not exist.
int16_t FncDaysInMonth(int year, int month) { return int16_t(QDate(year, month, 1).daysInMonth()); }

int32_t FncStepYear(int32_t ymd, int delta)
{
    const int year = ymd / 10000 + delta, month = ymd / 100 % 100;
    return FncYmd(
        year, month,
        common::basUniChgAnsi::FncDayLimit(int16_t(year), int16_t(month), int16_t(ymd % 100)));
}

int32_t FncStepMonth(int32_t ymd, int delta)
{
    int year = ymd / 10000, month = ymd / 100 % 100 + delta;
    // Carries whole years: 20231115 plus 3 months gives month 14, which becomes month 2 of 2024.
    while (month < 1) {
        month += 12;
        --year;
    }
    while (month > 12) {
        month -= 12;
        ++year;
    }
    return FncYmd(
        year, month,
        common::basUniChgAnsi::FncDayLimit(int16_t(year), int16_t(month), int16_t(ymd % 100)));
}

int32_t FncStepDay(int32_t ymd, int delta)
{
    // QDate carries the month and year ends, so 20231231 plus 1 becomes 20240101.
    const QDate d = QDate(ymd / 10000, ymd / 100 % 100, ymd % 100).addDays(delta);
    return FncYmd(d.year(), d.month(), d.day());
}

}  // namespace recipebook::shopping::KikanDate
