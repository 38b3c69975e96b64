/*
 * Works out Japan's public holidays by rule for any year from 1948 to 9999 and answers questions
 * about single days. A year is built in two steps: first the days the law names, then the
 * substitute and citizens' holidays that follow from them. Finished years are kept in one cache
 * shared by all threads, and both the year list and the lookup by date read from it. The checks
 * for public and bank holidays rest on that lookup.
 */
#include "common/holiday/Holidays.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <cmath>

namespace common::holiday {

namespace {

const QDate kLawInForce(1948, 7, 20);
const QDate kSubstituteFrom(1973, 4, 12);
const QDate kCitizensHolidayFrom(1985, 12, 27);
// From 2007 a substitute holiday is the next day that is no holiday (before: the Monday), and
// any day between two holidays counts (before: not a Sunday and not a substitute holiday).
constexpr int kRevised2007 = 2007;

// The offset is the number of days from the 1st to the first Monday. 1 January 2000 is a Saturday
// (6), so (1 - 6 + 7) % 7 = 2 gives the 3rd, and n = 2 gives 10 January.
QDate nthMonday(int year, int month, int n)
{
    const QDate first(year, month, 1);
    const int offset = (Qt::Monday - first.dayOfWeek() + 7) % 7;
    return first.addDays(offset + 7 * (n - 1));
}

// The days the law names, with their moves; no substitute or citizens' holidays yet.
QMap<QDate, QString> namedHolidays(int year)
{
    // Keyed by date, so the days come out in order however they are added; a second name for the
    // same date would replace the first.
    QMap<QDate, QString> days;
    auto add = [&](int month, int day, const QString& name) {
        days.insert(QDate(year, month, day), name);
    };
    auto addDate = [&](const QDate& date, const QString& name) { days.insert(date, name); };
    const int y = year;

    if (y >= 1949) {
        add(1, 1, QStringLiteral("元日"));
        if (y <= 1999)
            add(1, 15, QStringLiteral("成人の日"));
        else
            addDate(nthMonday(y, 1, 2), QStringLiteral("成人の日"));
        add(3, vernalEquinoxDay(y), QStringLiteral("春分の日"));
        add(5, 3, QStringLiteral("憲法記念日"));
        add(5, 5, QStringLiteral("こどもの日"));
    }
    if (y >= 1967) add(2, 11, QStringLiteral("建国記念の日"));

    if (y >= 1949 && y <= 1988)
        add(4, 29, QStringLiteral("天皇誕生日"));
    else if (y >= 1989 && y <= 2006)
        add(4, 29, QStringLiteral("みどりの日"));
    else if (y >= 2007)
        add(4, 29, QStringLiteral("昭和の日"));
    if (y >= 2007) add(5, 4, QStringLiteral("みどりの日"));
    if (y >= 1989 && y <= 2018) add(12, 23, QStringLiteral("天皇誕生日"));
    if (y >= 2020) add(2, 23, QStringLiteral("天皇誕生日"));

    // The years 2020 and 2021 must be tested before the open range from 2003, which would
    // otherwise give them the third Monday. The chains for 山の日 and スポーツの日 below keep their
    // exceptions apart in the same way.
    if (y >= 1996 && y <= 2002)
        add(7, 20, QStringLiteral("海の日"));
    else if (y == 2020)
        add(7, 23, QStringLiteral("海の日"));
    else if (y == 2021)
        add(7, 22, QStringLiteral("海の日"));
    else if (y >= 2003)
        addDate(nthMonday(y, 7, 3), QStringLiteral("海の日"));

    if (y == 2020)
        add(8, 10, QStringLiteral("山の日"));
    else if (y == 2021)
        add(8, 8, QStringLiteral("山の日"));
    else if (y >= 2016)
        add(8, 11, QStringLiteral("山の日"));

    if (y >= 1966 && y <= 2002)
        add(9, 15, QStringLiteral("敬老の日"));
    else if (y >= 2003)
        addDate(nthMonday(y, 9, 3), QStringLiteral("敬老の日"));
    if (y >= 1948) add(9, autumnalEquinoxDay(y), QStringLiteral("秋分の日"));

    if (y >= 1966 && y <= 1999)
        add(10, 10, QStringLiteral("体育の日"));
    else if (y >= 2000 && y <= 2019)
        addDate(nthMonday(y, 10, 2), QStringLiteral("体育の日"));
    else if (y == 2020)
        add(7, 24, QStringLiteral("スポーツの日"));
    else if (y == 2021)
        add(7, 23, QStringLiteral("スポーツの日"));
    else if (y >= 2022)
        addDate(nthMonday(y, 10, 2), QStringLiteral("スポーツの日"));

    if (y >= 1948) {
        add(11, 3, QStringLiteral("文化の日"));
        add(11, 23, QStringLiteral("勤労感謝の日"));
    }

    // Days that were holidays in a single year only. They are named days like the others, so they
    // also count when the days between two holidays are looked for: 1 May 2019 makes 30 April and
    // 2 May holidays.
    static const struct
    {
        int y, m, d;
        const char* name;
    } oneOffs[] = {
        {1959, 4, 10, "皇太子明仁親王の結婚の儀"},
        {1989, 2, 24, "昭和天皇の大喪の礼"},
        {1990, 11, 12, "即位礼正殿の儀"},
        {1993, 6, 9, "皇太子徳仁親王の結婚の儀"},
        {2019, 5, 1, "天皇の即位の日"},
        {2019, 10, 22, "即位礼正殿の儀"},
    };
    for (const auto& one : oneOffs) {
        if (one.y == y) add(one.m, one.d, QString::fromUtf8(one.name));
    }

    // Nothing before the law came into force.
    for (auto it = days.begin(); it != days.end();) {
        // erase returns the following entry, so the iterator is moved here in both cases and not
        // in the loop's head.
        it = it.key() < kLawInForce ? days.erase(it) : std::next(it);
    }
    return days;
}

// Both loops look only at the named days, while results go into a second map. A substitute holiday
// therefore never leads to another substitute or serves as one side of a citizens' holiday.
QList<Holiday> buildYear(int year)
{
    const QMap<QDate, QString> named = namedHolidays(year);
    QMap<QDate, QString> all = named;

    QList<QDate> substitutes;
    for (auto it = named.cbegin(); it != named.cend(); ++it) {
        const QDate& day = it.key();
        if (day < kSubstituteFrom || day.dayOfWeek() != Qt::Sunday) continue;
        QDate next = day.addDays(1);
        // In 2009, 3 May is a Sunday and the 4th and 5th are named days, so the substitute moves
        // on to the 6th. Before 2007 a Monday that is itself a holiday means there is no
        // substitute at all.
        if (year >= kRevised2007) {
            while (named.contains(next)) next = next.addDays(1);
        } else if (named.contains(next)) {
            continue;
        }
        substitutes << next;
        all.insert(next, QStringLiteral("振替休日"));
    }

    for (auto it = named.cbegin(); it != named.cend(); ++it) {
        const QDate between = it.key().addDays(1);
        if (between < kCitizensHolidayFrom) continue;
        // The day must have a named holiday on both sides and be none itself: 21 and 23 September
        // 2009 make the 22nd a holiday.
        if (!named.contains(between.addDays(1)) || named.contains(between)) continue;
        // In 1998, 4 May lies between two holidays but is already the substitute for Sunday the
        // 3rd, so it keeps that name.
        if (year < kRevised2007 &&
            (between.dayOfWeek() == Qt::Sunday || substitutes.contains(between)))
            continue;
        if (all.contains(between)) continue;  // already a substitute holiday
        all.insert(between, QStringLiteral("国民の休日"));
    }

    QList<Holiday> result;
    result.reserve(all.size());
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (it.key().year() == year) result.append({it.key(), it.value()});
    }
    return result;
}

// Years already worked out; the calendar asks for the same year dozens of times per paint.
QList<Holiday> yearTable(int year)
{
    static QMutex mutex;
    static QHash<int, QList<Holiday>> cache;
    // The lock is held while a missing year is built, so two threads never build the same one or
    // change the hash together. The mutex isn't recursive: buildYear must not call back into this
    // function.
    QMutexLocker lock(&mutex);
    auto it = cache.find(year);
    if (it == cache.end()) it = cache.insert(year, buildYear(year));
    return it.value();  // a shared copy: later inserts may move the cache's entries
}

// Adds the yearly drift since 1980 to a base day and takes off the leap days. For spring 2024:
// 20.8431 + 0.242194 * 44 - 11 = 20.4996, so 20 March.
int equinoxDay(int year, double base1900, double base1980, double base2100)
{
    const int y = year - 1980;
    // trunc rounds towards zero, which for years before 1980 would count the leap days wrongly.
    // Taking 1983 instead of 1980 makes it round down: 1979 gives -4 / 4 = -1, where -1 / 4 would
    // give 0.
    if (year < 1980) {
        return static_cast<int>(
            std::trunc(base1900 + 0.242194 * y - std::trunc((year - 1983) / 4.0)));
    }
    const double base = year < 2100 ? base1980 : base2100;
    return static_cast<int>(std::trunc(base + 0.242194 * y - std::trunc(y / 4.0)));
}

}  // namespace

int vernalEquinoxDay(int year) { return equinoxDay(year, 20.8357, 20.8431, 21.8510); }

int autumnalEquinoxDay(int year) { return equinoxDay(year, 23.2588, 23.2488, 24.2488); }

// Years outside the range give an empty list and never reach the cache.
QList<Holiday> holidaysOfYear(int year)
{
    if (year < kLawInForce.year() || year > 9999) return {};
    return yearTable(year);
}

// An empty name means the day is no public holiday; an invalid date and one before the law give
// the same answer.
QString holidayName(const QDate& date)
{
    if (!date.isValid() || date < kLawInForce) return QString();
    const QList<Holiday> year = yearTable(date.year());
    for (const Holiday& day : year) {
        if (day.date == date) return day.name;
    }
    return QString();
}

bool isPublicHoliday(const QDate& date) { return !holidayName(date).isEmpty(); }

// 31 December and 1 to 3 January, whatever the year. Only 1 January is also a public holiday by
// its own name.
bool isNewYearClosing(const QDate& date)
{
    if (!date.isValid()) return false;
    return (date.month() == 1 && date.day() <= 3) || (date.month() == 12 && date.day() == 31);
}

bool isBankHoliday(const QDate& date)
{
    if (!date.isValid()) return false;
    // Qt numbers Saturday 6 and Sunday 7, so one comparison covers the weekend.
    return date.dayOfWeek() >= Qt::Saturday || isPublicHoliday(date) || isNewYearClosing(date);
}

}  // namespace common::holiday
