/*
 * Compares the computed solar terms with independent sources: a published list of dates, two
 * published instants and the equinox formula of the holiday calendar. Terms are asked for by the
 * sun's longitude in degrees, and the answers are in Japanese time, which decides the calendar
 * day. Requests outside the supported years or longitudes must come back invalid.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTimeZone>

#include "common/holiday/Holidays.h"
#include "dailylog/data/SolarTerms.h"

namespace dailylog {
namespace {

// The published list of 立春 dates (see data/risshun-2000-2050.README.md for its sources).
QMap<int, QDate> publishedRisshun()
{
    QMap<int, QDate> dates;
    QFile file(QStringLiteral(TEST_DATA_DIR "/risshun-2000-2050.csv"));
    // An unreadable file gives an empty map, which the size check in the calling test turns into a
    // failure.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return dates;
    file.readLine();  // heading
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(u',');
        // Lines that do not split into two fields, such as a blank last line, are skipped.
        if (fields.size() == 2)
            dates.insert(fields[0].toInt(), QDate::fromString(fields[1], Qt::ISODate));
    }
    return dates;
}

TEST(SolarTerms, RisshunAndSetsubunOfEveryYearMatchThePublishedList)
{
    const QMap<int, QDate> published = publishedRisshun();
    // The years 2000 to 2050 inclusive make 51 entries. The test has to stop here, because the
    // loop over an empty map would pass without comparing anything.
    ASSERT_EQ(published.size(), 51) << "risshun-2000-2050.csv not read";
    for (auto it = published.cbegin(); it != published.cend(); ++it) {
        EXPECT_EQ(SolarTerms::risshunDate(it.key()), it.value()) << it.key();
        EXPECT_EQ(SolarTerms::setsubunDate(it.key()), it.value().addDays(-1)) << it.key();
    }
}

TEST(SolarTerms, PublishedInstantsAreMetWithinAMinute)
{
    struct Case
    {
        int year;
        QDateTime published;
    } cases[] = {
        {2008, QDateTime(QDate(2008, 2, 4), QTime(20, 0), QTimeZone(9 * 3600))},
        {2021, QDateTime(QDate(2021, 2, 3), QTime(23, 59), QTimeZone(9 * 3600))},
    };
    // The 2021 instant lies one minute before midnight, so a small error in the calculation could
    // move the date to the 4th. Longitude 315 is 立春.
    for (const auto& c : cases) {
        const QDateTime computed = SolarTerms::solarTermJst(c.year, 315);
        ASSERT_TRUE(computed.isValid()) << c.year;
        // The published instant is given to the minute.
        EXPECT_LE(std::abs(computed.secsTo(c.published)), 60) << c.year;
    }
}

// The equinox days of the holiday calendar come from its standard formula; the sun's place
// gives the same days.
TEST(SolarTerms, EquinoxesAgreeWithTheHolidayCalendarsFormula)
{
    // Longitude 0 is the spring equinox and 180 the autumn one; only the dates are compared.
    for (int year = 2000; year <= 2050; ++year) {
        EXPECT_EQ(SolarTerms::solarTermJst(year, 0).date(),
                  QDate(year, 3, common::holiday::vernalEquinoxDay(year)))
            << year;
        EXPECT_EQ(SolarTerms::solarTermJst(year, 180).date(),
                  QDate(year, 9, common::holiday::autumnalEquinoxDay(year)))
            << year;
    }
}

TEST(SolarTerms, LongitudeAtTheInstantIsTheTermsAndOtherLongitudesAreRefused)
{
    const QDateTime at = SolarTerms::solarTermJst(2030, 90);  // the summer solstice
    ASSERT_TRUE(at.isValid());
    EXPECT_EQ(at.date(), QDate(2030, 6, 21));
    // Terms lie 15 degrees apart, so 100 names none. The next two checks ask for the years 1500
    // and 2401, which are refused at either end.
    EXPECT_FALSE(SolarTerms::solarTermJst(2030, 100).isValid());
    EXPECT_FALSE(SolarTerms::solarTermJst(1500, 315).isValid());
    EXPECT_FALSE(SolarTerms::risshunDate(2401).isValid());
    // J2000.0 (2000-01-01 12:00 TT): the sun stood at 280.37°.
    EXPECT_NEAR(SolarTerms::apparentSolarLongitude(2451545.0), 280.37, 0.01);
}

}  // namespace
}  // namespace dailylog
