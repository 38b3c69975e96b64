/*
 * Checks the holiday rules against known calendar dates. A table of dates with their expected
 * names runs through one parameterised test, which asks for the name and the yes-or-no answer
 * together, so the two cannot disagree unnoticed. Separate tests cover the list of a whole year,
 * the equinox days, the New Year closing and the bank days.
 */
#include <gtest/gtest.h>

#include "common/holiday/Holidays.h"

using namespace common::holiday;

namespace {

struct DayCase
{
    QDate date;
    const char* name;  // empty: no public holiday
};

// GoogleTest finds this by argument-dependent lookup and prints the ISO date of a failed case
// instead of the raw bytes of the struct.
void PrintTo(const DayCase& c, std::ostream* os)
{
    *os << c.date.toString(Qt::ISODate).toStdString();
}

class HolidayTest : public ::testing::TestWithParam<DayCase>
{
};

TEST_P(HolidayTest, NamesTheDayAsTheLawDoes)
{
    const DayCase c = GetParam();
    // An empty literal becomes an empty QString, which Qt compares equal to a null one, so either
    // form of no name passes.
    EXPECT_EQ(holidayName(c.date), QString::fromUtf8(c.name));
    EXPECT_EQ(isPublicHoliday(c.date), *c.name != '\0');
}

// The dates sit on both sides of each change of rule. 4 May 1985 falls before the citizens'
// holidays began and has no name, 4 May 1988 has one. In 1987 the same day follows a Sunday
// holiday, so the substitute name wins. In 2008 Sunday 4 May is followed by another holiday on the
// 5th, which pushes the substitute to Tuesday the 6th.
INSTANTIATE_TEST_SUITE_P(
    Law, HolidayTest,
    ::testing::Values(
        DayCase{QDate(2007, 2, 12), "振替休日"}, DayCase{QDate(2024, 11, 4), "振替休日"},
        DayCase{QDate(2019, 5, 1), "天皇の即位の日"}, DayCase{QDate(2019, 4, 30), "国民の休日"},
        DayCase{QDate(2019, 5, 2), "国民の休日"}, DayCase{QDate(2019, 10, 22), "即位礼正殿の儀"},
        DayCase{QDate(2019, 12, 23), ""}, DayCase{QDate(2018, 12, 23), "天皇誕生日"},
        DayCase{QDate(2020, 2, 23), "天皇誕生日"}, DayCase{QDate(2020, 2, 24), "振替休日"},
        DayCase{QDate(2020, 7, 23), "海の日"}, DayCase{QDate(2020, 7, 24), "スポーツの日"},
        DayCase{QDate(2020, 8, 10), "山の日"}, DayCase{QDate(2020, 10, 12), ""},
        DayCase{QDate(2021, 7, 22), "海の日"}, DayCase{QDate(2021, 7, 23), "スポーツの日"},
        DayCase{QDate(2021, 8, 8), "山の日"}, DayCase{QDate(2021, 8, 9), "振替休日"},
        DayCase{QDate(2021, 8, 11), ""}, DayCase{QDate(2021, 10, 11), ""},
        DayCase{QDate(2022, 10, 10), "スポーツの日"}, DayCase{QDate(2016, 8, 11), "山の日"},
        DayCase{QDate(2015, 8, 11), ""}, DayCase{QDate(2025, 3, 20), "春分の日"},
        DayCase{QDate(2025, 9, 23), "秋分の日"}, DayCase{QDate(2030, 3, 20), "春分の日"},
        DayCase{QDate(2030, 9, 23), "秋分の日"}, DayCase{QDate(2025, 3, 21), ""},
        DayCase{QDate(2007, 1, 1), "元日"}, DayCase{QDate(2007, 1, 2), ""},
        DayCase{QDate(1999, 1, 15), "成人の日"}, DayCase{QDate(2000, 1, 10), "成人の日"},
        DayCase{QDate(2000, 1, 15), ""}, DayCase{QDate(2002, 7, 20), "海の日"},
        DayCase{QDate(2003, 7, 21), "海の日"}, DayCase{QDate(2006, 3, 21), "春分の日"},
        DayCase{QDate(2006, 9, 23), "秋分の日"}, DayCase{QDate(2006, 4, 29), "みどりの日"},
        DayCase{QDate(2007, 4, 29), "昭和の日"}, DayCase{QDate(2007, 4, 30), "振替休日"},
        DayCase{QDate(2007, 5, 4), "みどりの日"}, DayCase{QDate(2008, 5, 6), "振替休日"},
        DayCase{QDate(2006, 5, 4), "国民の休日"}, DayCase{QDate(2009, 9, 22), "国民の休日"},
        DayCase{QDate(2015, 9, 22), "国民の休日"}, DayCase{QDate(1987, 5, 4), "振替休日"},
        DayCase{QDate(1973, 4, 30), "振替休日"}, DayCase{QDate(1972, 1, 17), ""},
        DayCase{QDate(1985, 5, 4), ""}, DayCase{QDate(1988, 5, 4), "国民の休日"},
        DayCase{QDate(1989, 2, 24), "昭和天皇の大喪の礼"},
        DayCase{QDate(1959, 4, 10), "皇太子明仁親王の結婚の儀"},
        DayCase{QDate(1993, 6, 9), "皇太子徳仁親王の結婚の儀"},
        DayCase{QDate(1990, 11, 12), "即位礼正殿の儀"}, DayCase{QDate(1988, 4, 29), "天皇誕生日"},
        DayCase{QDate(1966, 9, 15), "敬老の日"}, DayCase{QDate(1966, 10, 10), "体育の日"},
        DayCase{QDate(1948, 1, 1), ""}, DayCase{QDate(1948, 9, 23), "秋分の日"},
        DayCase{QDate(1948, 11, 3), "文化の日"}, DayCase{QDate(1949, 1, 1), "元日"},
        DayCase{QDate(1960, 3, 20), "春分の日"}, DayCase{QDate(1967, 2, 11), "建国記念の日"},
        DayCase{QDate(1966, 2, 11), ""}, DayCase{QDate(2023, 1, 2), "振替休日"},
        DayCase{QDate(), ""}));

TEST(Holidays, YearListIsSortedAndCountsMatchTheCalendar)
{
    // 2019 is the year with the most days off: 22 holidays in all.
    const QList<Holiday> y2019 = holidaysOfYear(2019);
    EXPECT_EQ(y2019.size(), 22);
    // Strictly less, so a date listed twice fails as well as one out of order.
    for (int i = 1; i < y2019.size(); ++i) EXPECT_LT(y2019[i - 1].date, y2019[i].date);
    // Sixteen named days and five substitutes, such as 12 February after Sunday the 11th.
    EXPECT_EQ(holidaysOfYear(2024).size(), 21);
    EXPECT_TRUE(holidaysOfYear(1947).isEmpty());
}

TEST(Holidays, EquinoxFormula)
{
    EXPECT_EQ(vernalEquinoxDay(2025), 20);
    EXPECT_EQ(autumnalEquinoxDay(2025), 23);
    EXPECT_EQ(vernalEquinoxDay(2030), 20);
    EXPECT_EQ(autumnalEquinoxDay(2030), 23);
    // The formula comes to about 22.999 for this year, so the fraction must be dropped; rounding
    // would give 23.
    EXPECT_EQ(autumnalEquinoxDay(2012), 22);
    EXPECT_EQ(vernalEquinoxDay(2005), 20);
    EXPECT_EQ(autumnalEquinoxDay(2005), 23);
}

TEST(Holidays, NewYearClosing)
{
    EXPECT_TRUE(isNewYearClosing(QDate(2024, 12, 31)));
    EXPECT_TRUE(isNewYearClosing(QDate(2025, 1, 3)));
    // This 4 January is a Saturday: the banks are shut, yet the New Year closing itself must not
    // claim the day.
    EXPECT_FALSE(isNewYearClosing(QDate(2025, 1, 4)));
    EXPECT_FALSE(isNewYearClosing(QDate(2024, 12, 30)));
}

TEST(Holidays, BankHolidays)
{
    struct Case
    {
        QDate date;
        bool closed;
    };
    // One date for each reason to close: the New Year closing, a substitute holiday, Saturday and
    // Sunday. 21 March 2005 is closed because the equinox on the 20th fell on a Sunday.
    for (Case c : {Case{QDate(2024, 12, 31), true}, Case{QDate(2025, 1, 2), true},
                   Case{QDate(2025, 1, 6), false}, Case{QDate(2024, 11, 4), true},
                   Case{QDate(2024, 11, 5), false}, Case{QDate(2024, 11, 9), true},
                   Case{QDate(2024, 11, 10), true}, Case{QDate(2005, 3, 21), true}}) {
        EXPECT_EQ(isBankHoliday(c.date), c.closed) << c.date.toString(Qt::ISODate).toStdString();
    }
}

}  // namespace
