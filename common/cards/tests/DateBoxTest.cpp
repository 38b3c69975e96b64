// The date boxes of a card window while a date is typed and when the era combo is clicked.
#include <gtest/gtest.h>

#include "common/cards/CardsState.h"
#include "common/cards/basOrb.h"

namespace common::cards {
namespace {

// One state of the date boxes after a key. The era is the index in the combo, 0 for western years,
// 1 for Reiwa and 2 for Heisei, and the year counts within it.
struct DayCase
{
    const char* name;
    int era;
    const char* year;
    const char* month;
    const char* day;
    const char* shown;
};

class DayKeyUp : public ::testing::TestWithParam<DayCase>
{
};

// A day that cannot be loses its last digit and is not emptied: 31 in April becomes 3, so the user
// can go on typing.
TEST_P(DayKeyUp, CutsADayTheMonthDoesNotHave)
{
    const DayCase& c = GetParam();
    EXPECT_EQ(basOrb::FncChkDayInput(c.era, QString::fromUtf8(c.year), QString::fromUtf8(c.month),
                                     QString::fromUtf8(c.day)),
              QString::fromUtf8(c.shown));
}

// An era year is turned into a western one before the leap year test: Heisei 16 is 1988 + 16 =
// 2004 and keeps the 29th, Reiwa 3 is 2018 + 3 = 2021 and does not. Without a month the limit is
// 31.
INSTANTIATE_TEST_SUITE_P(
    Cases, DayKeyUp,
    ::testing::Values(DayCase{"ThirtyFirstOfApril", 0, "", "4", "31", "3"},
                      DayCase{"ThirtyFirstOfAprilWithYear", 0, "2003", "4", "31", "3"},
                      DayCase{"LeapDayOfNoLeapYear", 0, "2003", "2", "29", "2"},
                      DayCase{"LeapDayKept", 0, "2004", "2", "29", "29"},
                      DayCase{"LeapDayInHeisei16", 2, "16", "2", "29", "29"},
                      DayCase{"LeapDayInReiwa3", 1, "3", "2", "29", "2"},
                      DayCase{"ThirtiethOfFebruaryNoYear", 0, "", "2", "30", "3"},
                      DayCase{"NoMonth", 0, "", "", "31", "31"},
                      DayCase{"NoMonthTooLarge", 0, "", "", "32", "3"},
                      DayCase{"Empty", 0, "2003", "2", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MonthKeyUp, CutsAMonthBeyondTwelve)
{
    EXPECT_EQ(basOrb::FncChkMonthInput(QStringLiteral("13")), QStringLiteral("1"));
    EXPECT_EQ(basOrb::FncChkMonthInput(QStringLiteral("12")), QStringLiteral("12"));
}

// Clicks on the era combo. The boxes already carry the index newly chosen, while the era chosen
// before is passed to SubRekiChange by its name, so both are needed to know the direction of the
// change.
class EraClick : public ::testing::Test
{
protected:
    void SetUp() override { resetCards(); }
    basOrb::DateBoxes boxes(const char* y, const char* m, const char* d, int era)
    {
        basOrb::DateBoxes b;
        b.year = QString::fromUtf8(y);
        b.month = QString::fromUtf8(m);
        b.day = QString::fromUtf8(d);
        b.eraIndex = era;
        return b;
    }
};

TEST_F(EraClick, WesternYearOutsideTheChosenEraEmptiesTheYear)
{
    cardState().ChgFlg = 1;
    // Heisei begins in 1989, so 1985 has no year in it; only the year box is emptied and the
    // change flag stays.
    auto b = boxes("1985", "4", "1", 2);
    basOrb::SubRekiChange(b, QStringLiteral("西暦"));
    EXPECT_TRUE(b.year.isEmpty());
    EXPECT_EQ(b.month, QStringLiteral("4"));
    EXPECT_EQ(cardState().ChgFlg, 1);
}

TEST_F(EraClick, WesternYearInTheEraBecomesTheEraYear)
{
    cardState().ChgFlg = 1;
    auto b = boxes("2003", "", "", 2);
    basOrb::SubRekiChange(b, QStringLiteral("西暦"));
    // 2003 - 1988 = 15, and an era year needs only two digits in the box.
    EXPECT_EQ(b.year, QStringLiteral("15"));
    EXPECT_EQ(b.yearMaxLength, 2);
    EXPECT_TRUE(b.month.isEmpty());
    // After a conversion that worked the flag is 0, unlike the case above, where the emptied year
    // leaves it at 1.
    EXPECT_EQ(cardState().ChgFlg, 0);
}

TEST_F(EraClick, EraYearBackToWestern)
{
    auto b = boxes("15", "2", "29", 0);
    basOrb::SubRekiChange(b, QStringLiteral("平成"));
    EXPECT_EQ(b.year, QStringLiteral("2003"));
    // Heisei 15 is 2003, which has no 29 February, so the date rolls over to 1 March.
    EXPECT_EQ(b.month, QStringLiteral("3"));
    EXPECT_EQ(b.day, QStringLiteral("1"));
    EXPECT_EQ(b.yearMaxLength, 4);
}

// Neither side is western here, so the year is not converted but emptied.
TEST_F(EraClick, OneEraToAnotherEmptiesTheYear)
{
    auto b = boxes("15", "2", "1", 3);
    basOrb::SubRekiChange(b, QStringLiteral("平成"));
    EXPECT_TRUE(b.year.isEmpty());
}

TEST_F(EraClick, YearBeyondTheNewestEraStaysWestern)
{
    auto b = boxes("2200", "1", "1", 1);
    basOrb::SubRekiChange(b, QStringLiteral("西暦"));
    // The combo itself is set back to western, so that index and year still belong together.
    EXPECT_EQ(b.eraIndex, 0);
    EXPECT_EQ(b.year, QStringLiteral("2200"));
}

// These are the boxes whose year was emptied above; under the filling mark they must stay
// untouched.
TEST_F(EraClick, NothingWhileTheProgramFillsTheBoxes)
{
    cardState().ChgFlg = 999;
    auto b = boxes("1985", "4", "1", 2);
    basOrb::SubRekiChange(b, QStringLiteral("西暦"));
    EXPECT_EQ(b.year, QStringLiteral("1985"));
    EXPECT_EQ(cardState().ChgFlg, 999);
}

// The first argument chooses era years with 1 and western years with 0, and a day of 0 gives an
// empty box. Showing the date in its era leaves ChgFlg at 999, so whoever fills the boxes has to
// set the flag back afterwards.
TEST_F(EraClick, StoredDateShowsInItsEraAndLeavesTheFillingMark)
{
    basOrb::DateBoxes b;
    basOrb::SubSetDateBox(1, 2003, 5, 0, b);
    EXPECT_EQ(b.eraIndex, 2);
    EXPECT_EQ(b.year, QStringLiteral("15"));
    EXPECT_EQ(b.month, QStringLiteral("5"));
    EXPECT_TRUE(b.day.isEmpty());
    EXPECT_EQ(b.yearMaxLength, 2);
    EXPECT_EQ(cardState().ChgFlg, 999);

    cardState().ChgFlg = 0;
    // The same boxes are used again, so the era index and the length of the year box left by the
    // first call must both be overwritten.
    basOrb::SubSetDateBox(0, 2003, 5, 3, b);
    EXPECT_EQ(b.eraIndex, 0);
    EXPECT_EQ(b.year, QStringLiteral("2003"));
    EXPECT_EQ(b.yearMaxLength, 4);
    EXPECT_EQ(cardState().ChgFlg, 0);
}

}  // namespace
}  // namespace common::cards
