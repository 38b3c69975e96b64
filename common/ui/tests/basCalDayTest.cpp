/*
 * Checks the classification of days and the search for the nth weekday of a month against known
 * dates of the Japanese calendar. Each table case is asked as a yyyymmdd number and, where a real
 * date is expected, once more as a day serial, and both must give the same kind.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "common/ui/basCalDay.h"

using namespace common::basCalDay;

namespace {

// Counts days from 30 December 1899 as 0, so 1 January 1900 is 2.
int32_t serial(int y, int m, int d)
{
    return static_cast<int32_t>(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
}

struct KindCase
{
    int32_t ymd;
    // In the table 2 goes with Sundays and holidays, 2 and 3 January among them, 1 with Saturdays,
    // 0 with other days and -1 with a malformed number. A holiday on a Saturday, such as 20060923,
    // is 2.
    int16_t expected;
};

class HolidayKindTest : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(HolidayKindTest, ClassifiesYmd)
{
    const KindCase c = GetParam();
    EXPECT_EQ(FncHolidayKind(c.ymd, 1), c.expected) << c.ymd;
    // A malformed number has no serial: 2007010 would split into year 200, month 70, day 10.
    if (c.expected >= 0) {
        const QDate d(c.ymd / 10000, c.ymd / 100 % 100, c.ymd % 100);
        EXPECT_EQ(FncHolidayKind(serial(d.year(), d.month(), d.day()), 0), c.expected) << c.ymd;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Days, HolidayKindTest,
    ::testing::Values(KindCase{20070101, 2}, KindCase{20070212, 2},  // substitute for 11 Feb
                      KindCase{19990115, 2}, KindCase{20000110, 2}, KindCase{20000115, 1},
                      KindCase{20020720, 2}, KindCase{20030721, 2}, KindCase{20060321, 2},
                      KindCase{20060923, 2}, KindCase{20070102, 2}, KindCase{20061231, 2},
                      KindCase{20060603, 1}, KindCase{2007010, -1}, KindCase{20241104, 2},
                      KindCase{20241105, 0}, KindCase{20191223, 0},  // no emperor's day in 2019
                      KindCase{20180103, 2}, KindCase{20231230, 1}, KindCase{20230104, 0}));

TEST(HolidayKind, Ymd_RollsMonthsAndDaysOver)
{
    // Month 13 of 2006 is January 2007; day 32 of January is 1 February.
    EXPECT_EQ(FncHolidayKind(20061301, 1), 2);
    EXPECT_EQ(FncHolidayKind(20070132, 1), FncHolidayKind(20070201, 1));
    EXPECT_EQ(FncHolidayKind(20070211, 1), 2);
}

TEST(NthWeekday, FindsTheNthWeekdayOfTheMonth)
{
    // Weekdays count from Sunday as 1 to Saturday as 7, so 2, 2 asks for the second Monday.
    EXPECT_EQ(FncNthWeekday(2000, 1, 2, 2), serial(2000, 1, 10));
    EXPECT_EQ(FncNthWeekday(2003, 9, 2, 3), serial(2003, 9, 15));
    EXPECT_EQ(FncNthWeekday(2003, 7, 2, 3), serial(2003, 7, 21));
    EXPECT_EQ(FncNthWeekday(2024, 6, 7, 1), serial(2024, 6, 1));  // June 2024 begins on a Saturday
    EXPECT_EQ(FncNthWeekday(2024, 6, 1, 1), serial(2024, 6, 2));
}

}  // namespace
