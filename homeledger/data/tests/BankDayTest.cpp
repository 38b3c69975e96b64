// Bank business days over the suite's holiday calendar.
#include <gtest/gtest.h>

#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/kakeibo.h"

namespace homeledger {
namespace {

// Sends a date and a direction through FncBankDay and compares the business day it finds, written
// again as yyyymmdd. The table at the end supplies the rows, and each row runs the one test body
// under its own name. The body cuts the date into year, month and day because FncBankDay takes the
// parts, and converts the day serial it answers before comparing.
struct BankDayCase
{
    // Becomes the tail of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    int32_t date;
    // 0 searches forward; any other value searches backward, which the row with 7 checks.
    int16_t direction;
    int32_t expected;
};

class BankDay : public ::testing::TestWithParam<BankDayCase>
{
};

TEST_P(BankDay, MovesToTheNearestBusinessDay)
{
    const BankDayCase& c = GetParam();
    // Passing parts lets a row name a day that does not exist: 20050431 rolls over to Sunday 1 May
    // 2005, and the forward search then stops on Monday 2 May.
    const int32_t serial =
        kakeibo::FncBankDay(basKakeiDate::FncGetYear(c.date), basKakeiDate::FncGetMonth(c.date),
                            basKakeiDate::FncGetDay(c.date), c.direction);
    EXPECT_EQ(basKakeiDate::FncYmdFromDate(serial), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BankDay,
    ::testing::Values(BankDayCase{"SatBeforeSubstituteEquinox", 20050319, 0, 20050322},
                      BankDayCase{"NewYearForward", 20041231, 0, 20050104},
                      BankDayCase{"GoldenWeekForward", 20050503, 0, 20050506},
                      BankDayCase{"GoldenWeekBackward", 20050505, 1, 20050502},
                      BankDayCase{"NewYearSundayForward", 20060101, 0, 20060104},
                      BankDayCase{"NewYearBackward", 20050103, 1, 20041230},
                      // The substitute holiday is a holiday in both directions.
                      BankDayCase{"SubstituteHolidayBackward", 20050321, 1, 20050318},
                      BankDayCase{"HappyMondayJuly2003", 20030721, 0, 20030722},
                      BankDayCase{"SecondMondayJanuary2000", 20000110, 0, 20000111},
                      BankDayCase{"AutumnEquinox2005", 20050923, 0, 20050926},
                      BankDayCase{"WeekdayStaysForward", 20050517, 0, 20050517},
                      BankDayCase{"WeekdayStaysBackward", 20050517, 1, 20050517},
                      BankDayCase{"SaturdayBackward", 20050521, 1, 20050520},
                      BankDayCase{"SundayBackward", 20050522, 7, 20050520},
                      BankDayCase{"RollOverDay31", 20050431, 0, 20050502},
                      BankDayCase{"CitizensHoliday2009", 20090921, 0, 20090924},
                      BankDayCase{"MountainDay2016", 20160811, 0, 20160812},
                      BankDayCase{"Coronation2019", 20190430, 0, 20190507}),
    [](const ::testing::TestParamInfo<BankDayCase>& param) {
        return std::string(param.param.name);
    });

}  // namespace
}  // namespace homeledger
