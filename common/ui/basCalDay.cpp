#include "common/ui/basCalDay.h"

#include "common/holiday/Holidays.h"

#include <QDate>
#include <QString>

namespace common::basCalDay {

namespace {

const QDate kSerialZero(1899, 12, 30);

QDate fromSerial(int32_t serial)
{
    return kSerialZero.addDays(serial);
}

int32_t toSerial(const QDate& date)
{
    return static_cast<int32_t>(kSerialZero.daysTo(date));
}

// Year, month and day with months and days rolling over into the next ones.
QDate rolledDate(int year, int month, int day)
{
    const QDate first(year, 1, 1);
    if (!first.isValid()) return QDate();
    return first.addMonths(month - 1).addDays(day - 1);
}

// 1 Sunday .. 7 Saturday.
int weekdayOf(const QDate& date)
{
    return date.dayOfWeek() % 7 + 1;
}

}  // namespace

int16_t FncHolidayKind(int32_t date, int16_t mode)
{
    QDate day;
    if (mode == 1) {
        const QString text = QString::number(date);
        if (text.size() < 8) return -1;
        day = rolledDate(text.mid(0, 4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
    } else {
        day = fromSerial(date);
    }
    if (!day.isValid()) return 0;
    const int weekday = weekdayOf(day);
    if (weekday == 1) return 2;
    if (common::holiday::isPublicHoliday(day) || common::holiday::isNewYearClosing(day)) return 2;
    return weekday == 7 ? 1 : 0;
}

int32_t FncNthWeekday(int16_t year, int16_t month, int16_t weekday, int16_t n)
{
    const QDate first = rolledDate(year, month, 1);
    const int w = weekdayOf(first);
    const int firstMatch = w <= weekday ? weekday - w : 7 - w + weekday;
    return toSerial(first) + firstMatch + 7 * (n - 1);
}

}  // namespace common::basCalDay
