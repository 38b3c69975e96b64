/*
 * Splits a bookkeeping year into twelve periods, held in elements 1 to 12 of a table, and finds
 * the period, day or year that belongs to a date. A table is filled from a first day or from the
 * starts kept in StartRec, and SubSetKikanTbl copies it into the shared state. The lookups read
 * that shared table, so changes to a separate table reach them only after that copy. Dates are
 * yyyymmdd integers, with 0 for an invalid one.
 */
#include "homeledger/data/basKikan.h"

#include <QDate>
#include <algorithm>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basIOStart.h"
#include "homeledger/data/basKakeiDate.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace basKikan {
namespace {

namespace vb = platform::vb;

// A date from year, month and day with the calendar roll-over, as yyyymmdd (0 when invalid).
int32_t ymdSerial(int year, int month, int day)
{
    return vb::toYmd(vb::DateSerial(year, month, day));
}

int32_t dayBefore(int32_t ymd)
{
    const QDate d = vb::fromYmd(ymd);
    return d.isValid() ? vb::toYmd(d.addDays(-1)) : 0;
}

int32_t dayAfter(int32_t ymd)
{
    const QDate d = vb::fromYmd(ymd);
    return d.isValid() ? vb::toYmd(d.addDays(1)) : 0;
}

// Days of month (rolled over like DateSerial: month 13 is January of the next year).
int monthLength(int year, int month) { return vb::DateSerial(year, month + 1, 0).day(); }

void nextMonth(int& year, int& month)
{
    if (++month > 12) {
        month = 1;
        ++year;
    }
}

// Overwrites all twelve periods, each starting the day after the one before it ends, so no gap or
// overlap can arise.
void rebuild(int32_t firstDay, KikanTable& tbl)
{
    const int y0 = basKakeiDate::FncGetYear(firstDay);
    const int m0 = basKakeiDate::FncGetMonth(firstDay);
    const int e = basKakeiDate::FncGetDay(firstDay) - 1;
    int year = y0, month = m0;
    int32_t start = firstDay;
    for (int n = 1; n <= 12; ++n) {
        KikanType& k = tbl[size_t(n)];
        k.KikanYear = int16_t(year);
        k.KikanMonth = int16_t(month);
        k.KikanStartDate = start;
        // A first day of 25 gives 20240425 to 20240524. A first day of 1 makes e 0, which
        // DateSerial turns into the last day of the starting month. The cap handles short months:
        // from 20240131, e is 30 but the period ends on 20240229.
        k.KikanEndDate = ymdSerial(year, month + 1, std::min(e, monthLength(year, month + 1)));
        start = dayAfter(k.KikanEndDate);
        nextMonth(year, month);
    }
}

bool inside(const KikanType& k, int32_t ymd)
{
    // Integers in yyyymmdd form sort like dates; both ends belong to the period.
    return ymd >= k.KikanStartDate && ymd <= k.KikanEndDate;
}

}  // namespace

int32_t FncNendoLastDay(int32_t firstDay)
{
    const QDate d = vb::fromYmd(firstDay);
    if (!d.isValid()) return 0;
    // 20240401 gives 20250331. 29 February rolls over to 1 March of the next year, so the result
    // is 28 February.
    return dayBefore(ymdSerial(d.year() + 1, d.month(), d.day()));
}

int32_t FncKikanDays(const KikanType& kikan)
{
    const QDate from = vb::fromYmd(kikan.KikanStartDate);
    const QDate to = vb::fromYmd(kikan.KikanEndDate);
    if (!from.isValid() || !to.isValid()) return 0;
    // Both ends count, so a one-day period gives 1 and an end before the start gives 0 or less.
    return int32_t(from.daysTo(to)) + 1;
}

// Keeps the existing period boundaries where possible: a new day in the same starting month moves
// only the outer ends. A cleared table or another starting month leads to a full rebuild.
void SubMakeKikan(int32_t firstDay, KikanTable& tbl)
{
    const int y = basKakeiDate::FncGetYear(firstDay);
    const int m = basKakeiDate::FncGetMonth(firstDay);
    const int d = basKakeiDate::FncGetDay(firstDay);
    KikanType& first = tbl[1];
    if (first.KikanYear != 0 && basKakeiDate::FncGetYear(first.KikanStartDate) == y &&
        basKakeiDate::FncGetMonth(first.KikanStartDate) == m) {
        if (basKakeiDate::FncGetDay(first.KikanStartDate) == d) return;
        first.KikanStartDate = firstDay;
        // Moving the start from 20240401 to 20240410 moves the year's end to 20250409, which
        // shortens period 1 and lengthens period 12; hence the length check below.
        tbl[12].KikanEndDate = FncNendoLastDay(firstDay);
        bool fits = true;
        for (int n = 1; n <= 12; ++n) {
            const int32_t days = FncKikanDays(tbl[size_t(n)]);
            // A period of no days (a start moved past the period's end) cannot be kept either.
            if (days < 1 || days > kMaxKikanDays) fits = false;
        }
        if (fits) return;
    }
    rebuild(firstDay, tbl);
}

void SubKikanFromStart(KikanTable& tbl)
{
    SubKikanClear(tbl);
    const int32_t startDate = kakei().StartRec.StartDate;
    int year = basKakeiDate::FncGetYear(startDate);
    // A year starting on 20231225 with starting month 1 labels its first period January 2024, not
    // January 2023.
    if (basKakeiDate::FncGetMonth(startDate) == 12 && kakei().StartRec.KikanStartMonth == 1) ++year;
    int month = kakei().StartRec.KikanStartMonth;
    for (int n = 1; n <= 12; ++n) {
        KikanType& k = tbl[size_t(n)];
        k.KikanYear = int16_t(year);
        k.KikanMonth = int16_t(month);
        k.KikanStartDate = kakei().StartRec.KikanStartDate[size_t(n - 1)];
        // The stored starts count from 0, so element n is the start of period n + 1. The last
        // period has no successor and ends with the year.
        k.KikanEndDate = n < 12 ? dayBefore(kakei().StartRec.KikanStartDate[size_t(n)])
                                : FncNendoLastDay(startDate);
        nextMonth(year, month);
    }
}

void SubKikanClear(KikanTable& tbl) { tbl.fill(KikanType{}); }

void SubSetKikanTbl(const KikanTable& tbl)
{
    for (size_t n = 1; n <= 12; ++n) kakei().KikanTbl[n] = tbl[n];
}

void SubKikanPut(const KikanTable& tbl, int16_t dataYear, int32_t frDate, int32_t toDate)
{
    kakei().KikanWork.Tbl = tbl;
    kakei().KikanWork.DataYear = dataYear;
    kakei().KikanWork.FrDate = frDate;
    kakei().KikanWork.ToDate = toDate;
}

void SubKikanGet(KikanTable& tbl, int16_t& dataYear, int32_t& frDate, int32_t& toDate)
{
    tbl = kakei().KikanWork.Tbl;
    dataYear = kakei().KikanWork.DataYear;
    frDate = kakei().KikanWork.FrDate;
    toDate = kakei().KikanWork.ToDate;
}

int16_t FncKikanNo(int32_t date)
{
    int16_t found = 0;
    for (int16_t n = 1; n <= 12; ++n)
        if (inside(kakei().KikanTbl[size_t(n)], date)) found = n;
    return found;
}

// Finds the first date in the period with the given day number. In 20240425 to 20240524, day 10
// gives 20240510.
int32_t FncKikanDate(int16_t period, int16_t day, uint8_t mode)
{
    if (period < 1 || period > 12) return 0;
    const KikanType& k = kakei().KikanTbl[size_t(period)];
    int year = basKakeiDate::FncGetYear(k.KikanStartDate);
    int month = basKakeiDate::FncGetMonth(k.KikanStartDate);
    const int lastYm =
        basKakeiDate::FncGetYear(k.KikanEndDate) * 100 + basKakeiDate::FncGetMonth(k.KikanEndDate);
    if (year > 0 && day >= 1) {
        for (int guard = 0; year * 100 + month <= lastYm && guard < 24; ++guard) {
            // Without this test, day 31 in April would form 20240431, which passes the numeric
            // comparison in inside although no such date exists.
            if (day <= monthLength(year, month)) {
                const int32_t candidate = year * 10000 + month * 100 + day;
                if (inside(k, candidate)) return candidate;
            }
            nextMonth(year, month);
        }
    }
    if (mode != 1) return 0;
    // Mode 1 replaces a day that was not found with the period's start if today is before it,
    // otherwise with its end, even while the period is running.
    return vb::toYmd(kakeibo::FncToday()) < k.KikanStartDate ? k.KikanStartDate : k.KikanEndDate;
}

int16_t FncKikanYear(int16_t period, int16_t month, int16_t day)
{
    if (period < 1 || period > 12) return 0;
    const KikanType& k = kakei().KikanTbl[size_t(period)];
    // A period may cross New Year: in 20231225 to 20240124, 10 January fails with 2023 and matches
    // with 2024.
    const int years[2] = {basKakeiDate::FncGetYear(k.KikanStartDate),
                          basKakeiDate::FncGetYear(k.KikanEndDate)};
    for (const int y : years) {
        if (y == 0) continue;
        // A rolled-over date (31 April read as 1 May) is not the day that was asked for.
        if (inside(k, ymdSerial(y, month, day)) && QDate::isValid(y, month, day)) return int16_t(y);
    }
    return 0;
}

}  // namespace basKikan
}  // namespace homeledger
