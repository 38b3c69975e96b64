/*
 * Turns an automatic entry's start month, day and interval into the due dates of one accounting
 * year and the days they are posted on. The first due date anchors everything: the occurrence list
 * steps on from it by months, and the start date is that same date moved to its posting day. An
 * entry without a valid first due date yields an empty list or 0.
 */
#include "homeledger/data/JidouSchedule.h"

#include <QDate>
#include <algorithm>

#include "homeledger/data/kakeibo.h"
#include "platform/vb/Vb.h"

namespace homeledger::JidouSchedule {

namespace {
// Day 31 in April gives the 30th; a day below 1 is not corrected here, so FncFirstDue rejects it
// beforehand.
QDate clamped(int year, int month, int day)
{
    const QDate first(year, month, 1);
    return QDate(year, month, std::min(day, first.daysInMonth()));
}
}  // namespace

int32_t FncFirstDue(int16_t startMonth, int16_t day, int32_t yearStart)
{
    const QDate from = platform::vb::fromYmd(yearStart);
    if (!from.isValid() || startMonth < 1 || startMonth > 12 || day < 1) return 0;
    int y = from.year();
    int m = startMonth;
    QDate date = clamped(y, m, day);
    if (date < from) {
        // With a year start of 20240415 and day 10, start month 4 moves on to 20240510, while
        // start month 2 waits until 20250210.
        if (m == from.month()) {
            ++m;
            if (m > 12) {
                m = 1;
                ++y;
            }
        } else {
            ++y;
        }
        // Clamped to the new month: 29 February moved on into a common year is the 28th.
        date = clamped(y, m, day);
    }
    return platform::vb::toYmd(date);
}

int32_t FncPostedDate(int32_t due, uint8_t hmkType, int16_t bankCd)
{
    // Type 2 goes on to the bank-day step even when bankCd is 0.
    if (hmkType != 2 && bankCd == 0) return due;
    const QDate d = platform::vb::fromYmd(due);
    const int16_t direction = (hmkType == 0) ? 1 : 0;
    return platform::vb::toYmd(platform::vb::dateFromSerial(
        kakeibo::FncBankDay(int16_t(d.year()), int16_t(d.month()), int16_t(d.day()), direction)));
}

std::vector<Occurrence> FncOccurrences(const JidouRecord& entry, int32_t yearStart)
{
    std::vector<Occurrence> out;
    const int32_t first = FncFirstDue(entry.StartMonth, entry.JidouDay, yearStart);
    if (first == 0) return out;
    const QDate end = platform::vb::fromYmd(yearStart).addYears(1).addDays(-1);
    uint8_t syurui = 1;
    if (entry.HmkType == 2)
        syurui = (entry.HmkSeqCd == 5 || entry.HmkSeqCd == 6) ? 3 : 2;
    else if (entry.BankCd != 0)
        syurui = 3;
    const int step = int(entry.JidouType) + 1;
    QDate date = platform::vb::fromYmd(first);
    int y = date.year();
    int m = date.month();
    // The due date decides whether an occurrence belongs to the year, so its posting day may fall
    // outside it.
    while (date <= end) {
        const int32_t due = platform::vb::toYmd(date);
        out.push_back(Occurrence{due, FncPostedDate(due, entry.HmkType, entry.BankCd), syurui});
        m += step;
        while (m > 12) {
            m -= 12;
            ++y;
        }
        // Clamps from the entry's own day, not the previous date, so a monthly 31st gives 30 April
        // and then 31 May again.
        date = clamped(y, m, entry.JidouDay);
    }
    return out;
}

int32_t FncStartDate(const JidouRecord& entry, uint8_t hmkType, int16_t bankCd, int32_t yearStart)
{
    const int32_t first = FncFirstDue(entry.StartMonth, entry.JidouDay, yearStart);
    return first == 0 ? 0 : FncPostedDate(first, hmkType, bankCd);
}

}  // namespace homeledger::JidouSchedule
