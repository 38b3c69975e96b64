// The rules of a card purchase's plan: division, the instalments' and the bonus payment's
// dates, the checks of what is typed, and the day a payment is shown on.
#include <gtest/gtest.h>

#include "homeledger/credit/CreditMessages.h"
#include "homeledger/credit/CreditPlan.h"

namespace homeledger {
namespace {

using namespace CreditPlan;

// 10000 by 3 gives 3333 with 1 left over, so the first part is 3334. Of 500 in 120 parts only the
// number of parts is checked here, and a count of 0 gives an empty list instead of a division by
// zero.
TEST(CreditPlanDivide, TheRemainderGoesToTheFirstInstalment)
{
    EXPECT_EQ(FncDivide(10000, 3), (std::vector<int32_t>{3334, 3333, 3333}));
    EXPECT_EQ(FncDivide(9000, 3), (std::vector<int32_t>{3000, 3000, 3000}));
    EXPECT_EQ(FncDivide(500, 1), (std::vector<int32_t>{500}));
    EXPECT_EQ(FncDivide(500, 120).size(), 120u);
    EXPECT_TRUE(FncDivide(500, 0).empty());
}

// One amount and count with the parts expected: the first, and the value shared by all the rest.
// With a count of 1 there is no rest, so others is not compared.
struct DivideCase
{
    const char* name;
    int32_t total;
    int16_t count;
    int32_t first, others;
};

class CreditPlanDivideSigns : public testing::TestWithParam<DivideCase>
{
};

// Whatever the sign of the amount and the count, the parts add up to the amount: the first
// carries the remainder, the others are equal.
TEST_P(CreditPlanDivideSigns, PartsAddUpToTheAmount)
{
    const DivideCase& c = GetParam();
    const std::vector<int32_t> parts = FncDivide(c.total, c.count);
    // Stops the test on a wrong size, since parts[0] is read below and must exist.
    ASSERT_EQ(parts.size(), size_t(c.count));
    // Summed in 64 bits so that the check itself cannot overflow for amounts near the 32-bit
    // limits.
    int64_t sum = 0;
    for (int32_t p : parts) sum += p;
    EXPECT_EQ(sum, c.total);
    EXPECT_EQ(parts[0], c.first);
    for (size_t i = 1; i < parts.size(); ++i) EXPECT_EQ(parts[i], c.others) << i;
}

// C++ division cuts towards zero and the remainder takes the amount's sign, so a negative purchase
// mirrors a positive one. -1000 by 120 gives -8 with -40 left, hence a first part of -48; -2 by 3
// gives 0 with -2 left, so the first part carries it all. The case names become part of the test
// names and must be unique, with letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    CreditPlan, CreditPlanDivideSigns,
    testing::Values(DivideCase{"PositiveByThree", 10000, 3, 3334, 3333},
                    DivideCase{"NegativeByThree", -10000, 3, -3334, -3333},
                    DivideCase{"NegativeEven", -9000, 3, -3000, -3000},
                    DivideCase{"NegativeSmallerThanCount", -2, 3, -2, 0},
                    DivideCase{"NegativeByOne", -500, 1, -500, -500},
                    DivideCase{"NegativeByMany", -1000, 120, -1000 + 119 * 8, -8},
                    DivideCase{"ZeroByFive", 0, 5, 0, 0},
                    DivideCase{"LargestNegative", INT32_MIN, 7, INT32_MIN / 7 + INT32_MIN % 7,
                               INT32_MIN / 7},
                    DivideCase{"LargestPositive", INT32_MAX, 10, INT32_MAX / 10 + INT32_MAX % 10,
                               INT32_MAX / 10}),
    [](const auto& info) { return std::string(info.param.name); });

struct CheckCase
{
    const char* name;
    const char* count;
    const char* month;
    QString message;
};

class CreditPlanInput : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(CreditPlanInput, GivesTheMessageOfTheFirstFailingCheckAndNoPlan)
{
    // Both results start at 7, a value no case types, so a refused input that still wrote to them
    // would be noticed.
    int16_t count = 7, month = 7;
    EXPECT_EQ(FncInputCheck(GetParam().count, GetParam().month, count, month), GetParam().message);
    if (!GetParam().message.isEmpty()) {
        EXPECT_EQ(count, 7);
        EXPECT_EQ(month, 7);
    }
}

// The limits are tried from both sides: 120 payments are taken and 121 refused, and months 0 and
// 13 are refused. An empty box and a lone minus give the same message as a count of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreditPlanInput,
    ::testing::Values(CheckCase{"Valid", "3", "5", QString()},
                      CheckCase{"HundredTwentyTaken", "120", "5", QString()},
                      CheckCase{"HundredTwentyOne", "121", "5", CreditMsg::kTooMany},
                      CheckCase{"Zero", "0", "5", CreditMsg::kNoCount},
                      CheckCase{"Empty", "", "5", CreditMsg::kNoCount},
                      CheckCase{"MinusAlone", "-", "5", CreditMsg::kNoCount},
                      CheckCase{"MonthThirteen", "3", "13", CreditMsg::kNoStartMonth},
                      CheckCase{"MonthEmpty", "3", "", CreditMsg::kNoStartMonth},
                      CheckCase{"MonthZero", "3", "0", CreditMsg::kNoStartMonth}),
    [](const auto& info) { return std::string(info.param.name); });

// Each month is limited from day 31 anew, so May returns to 31 after April's 30. The last day
// follows the year as well: February gives 28 in 2005 and 29 in 2004, although 28 is passed as the
// third argument both times.
TEST(CreditPlanDates, WithdrawalDayThirtyOneIsLimitedToEachMonth)
{
    EXPECT_EQ(FncInstalmentDates(20050101, 4, 31, 31, 3),
              (std::vector<int32_t>{20050430, 20050531, 20050630}));
    EXPECT_EQ(FncInstalmentDates(20050101, 2, 28, 31, 1), (std::vector<int32_t>{20050228}));
    EXPECT_EQ(FncInstalmentDates(20040101, 2, 28, 31, 1), (std::vector<int32_t>{20040229}));
    // Past December into the next year.
    EXPECT_EQ(FncInstalmentDates(20050101, 12, 10, 10, 2),
              (std::vector<int32_t>{20051210, 20060110}));
}

// On 20 May a first payment on 27 May is still ahead and stays in 2005, while 27 April has passed
// and moves to 2006.
TEST(CreditPlanDates, AStartBeforeTheWorkingDateFallsInTheNextYear)
{
    // Working date 20 May, current first payment on the 27th.
    EXPECT_EQ(FncInstalmentDates(20050520, 5, 27, 27, 1).front(), 20050527);
    EXPECT_EQ(FncInstalmentDates(20050520, 4, 27, 27, 1).front(), 20060427);
}

// One purchase date with the card's two bonus months and its withdrawal day. Season 0 uses bonus1
// and season 1 uses bonus2.
struct BonusCase
{
    const char* name;
    int32_t purchase;
    int16_t season;
    int16_t bonus1, bonus2, day;
    int32_t date;
};

class CreditPlanBonus : public ::testing::TestWithParam<BonusCase>
{
};

TEST_P(CreditPlanBonus, IsDatedFromThePurchaseAndTheCard)
{
    const BonusCase& c = GetParam();
    EXPECT_EQ(FncBonusDate(c.purchase, c.season, c.bonus1, c.bonus2, c.day), c.date);
}

// The summer payment moves to the next year between 15 and 16 June. A winter month of January
// falls in the year after a June purchase, and day 31 in June is cut to 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreditPlanBonus,
    ::testing::Values(BonusCase{"SummerOnJuneFifteenth", 20050615, 0, 7, 12, 10, 20050710},
                      BonusCase{"SummerOnJuneSixteenth", 20050616, 0, 7, 12, 10, 20060710},
                      BonusCase{"WinterInDecember", 20050616, 1, 7, 12, 10, 20051210},
                      BonusCase{"WinterInJanuary", 20050616, 1, 7, 1, 10, 20060110},
                      BonusCase{"DayLimitedToJune", 20050301, 0, 6, 12, 31, 20050630}),
    [](const auto& info) { return std::string(info.param.name); });

// Both edges are tried from each side: 16 June to 15 November gives season 1, and the dates
// outside it give 0.
TEST(CreditPlanBonus, SeasonFollowsThePurchaseDate)
{
    EXPECT_EQ(FncBonusSeason(20050615), 0);
    EXPECT_EQ(FncBonusSeason(20050616), 1);
    EXPECT_EQ(FncBonusSeason(20051115), 1);
    EXPECT_EQ(FncBonusSeason(20051116), 0);
    EXPECT_EQ(FncBonusSeason(20050101), 0);
}

// 3 to 5 May 2005 are all holidays, so the date has to move on three days and not just one.
TEST(CreditPlanShown, ASundayIsShownOnTheNextBankBusinessDay)
{
    EXPECT_EQ(FncShownDate(20050529), 20050530);  // Sunday → Monday
    EXPECT_EQ(FncShownDate(20050527), 20050527);  // Friday stays
    EXPECT_EQ(FncShownDate(20050503), 20050506);  // Golden Week holidays
}

// Column 1 is the year and column 2 the month. The return value is the text for the cell, and the
// date changes only when the entry is accepted, so a refused 13 gives back 5 and leaves 31 May.
TEST(CreditPlanCells, YearAndMonthEditsTakeValidValuesAndRestoreTheOldOnes)
{
    int32_t date = 20050531;
    EXPECT_EQ(FncDateCell(1, "1979", date), "2005");
    EXPECT_EQ(date, 20050531);
    EXPECT_EQ(FncDateCell(2, "13", date), "5");
    EXPECT_EQ(FncDateCell(2, "0", date), "5");
    EXPECT_EQ(FncDateCell(2, "", date), "5");
    // The cell shows the 4 that was typed while the date itself runs over into May. In the same
    // way 29 February 2004 moved to 2005 becomes 1 March.
    EXPECT_EQ(FncDateCell(2, "4", date), "4");
    EXPECT_EQ(date, 20050501);  // 31 April is 1 May
    date = 20040229;
    EXPECT_EQ(FncDateCell(1, "2005", date), "2005");
    EXPECT_EQ(date, 20050301);
}

TEST(CreditPlanCells, AmountsAndSums)
{
    EXPECT_EQ(FncAmount(""), 0);
    EXPECT_EQ(FncAmount("1,234"), 1234);
    EXPECT_EQ(FncFormatAmount(1234567), "1,234,567");
    EXPECT_EQ(FncFormatAmount(0), "0");
    // The sum stops at the largest 32-bit value; a plain 32-bit addition would overflow here.
    EXPECT_EQ(FncSum({2147483647, 1}), 2147483647);
    EXPECT_EQ(FncSum({3334, 3333, 3333}), 10000);
}

}  // namespace
}  // namespace homeledger
