/*
 * Sorts a day into closed, Saturday or ordinary, and finds the n-th weekday of a month by counting
 * on from its first day.
 */
#include "common/ui/basCalDay.h"

#include <QDate>
#include <QString>

#include "common/holiday/Holidays.h"
#include "platform/vb/Vb.h"

namespace common::basCalDay {

namespace {

// 1 Sunday .. 7 Saturday.
int weekdayOf(const QDate& date) { return platform::vb::Weekday(date); }

}  // namespace

int16_t FncHolidayKind(int32_t date, int16_t mode)
{
    QDate day;
    if (mode == 1) {
        const QString text = QString::number(date);
        if (text.size() < 8) return -1;
        day = platform::vb::DateSerial(text.mid(0, 4).toInt(), text.mid(4, 2).toInt(),
                                       text.mid(6, 2).toInt());
    } else {
        day = platform::vb::dateFromSerial(date);
    }
    // A serial or yyyymmdd that gives no valid date counts as an ordinary day.
    if (!day.isValid()) return 0;
    const int weekday = weekdayOf(day);
    if (weekday == 1) return 2;
    // Tested before Saturday, so a holiday on a Saturday gives 2, not 1.
    if (common::holiday::isPublicHoliday(day) || common::holiday::isNewYearClosing(day)) return 2;
    return weekday == 7 ? 1 : 0;
}

int32_t FncNthWeekday(int16_t year, int16_t month, int16_t weekday, int16_t n)
{
    const QDate first = platform::vb::DateSerial(year, month, 1);
    const int w = weekdayOf(first);
    // Days from the 1st to the first match: a month starting on Wednesday (4) has its first Monday
    // (2) 7 - 4 + 2 = 5 days later, on the 6th.
    const int firstMatch = w <= weekday ? weekday - w : 7 - w + weekday;
    return platform::vb::serialFromDate(first) + firstMatch + 7 * (n - 1);
}

}  // namespace common::basCalDay
