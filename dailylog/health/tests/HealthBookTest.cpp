/*
 * Checks the tables of measurements behind the health window without opening it, along with the
 * navigator's arithmetic and the age text of the cards. The book tests share one cycle: fill a
 * table, edit cells as text, save, then read the selected person's database directly. Day values
 * are carried into the month rows and month values into the year rows, so some tests look one
 * level above the table they edited.
 */
#include <gtest/gtest.h>

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/health/DietNavi.h"
#include "dailylog/health/KenkouBook.h"
#include "dailylog/health/basNikkaKenkou.h"
#include "dailylog/health/frmKenkou.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/vb/Vb.h"

namespace dailylog::health {
namespace {

using test::NikkaTest;

// Starts each test with one family member chosen and the book at May 2024, which fixes the rows
// the queries ask for: 202405 in 月単位 and 2024 in 年単位.
class HealthBookTest : public NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        setFamily({{1, QStringLiteral("父"), {}, 0, 0, 0, 2}});
        basNikkaKenkou::SubGetKenkouList(1);
        basNikkaKenkou::SubKenkouChange(1, 1, 1);
        book.dayYear = 2024;
        book.dayMonth = 5;
        book.monthYear = 2024;
    }
    QString db() const { return dataFolder() + "Kenk1001/Kenkou.mdb"; }
    KenkouBook book;
};

struct LimitCase
{
    const char* name;
    int col;
    const char* typed;
    const char* kept;
};

class DayLimitTest : public HealthBookTest, public ::testing::WithParamInterface<LimitCase>
{
};

// A value outside its column's range comes back as the limit it passed, not as an error: 30 in
// column 2 becomes 34 and 45 becomes 41. A typed 0 stays 0, and letters give an empty text.
TEST_P(DayLimitTest, TypedValueIsHeldToItsColumn)
{
    ASSERT_TRUE(book.SubDayFill());
    EXPECT_EQ(book.FncDayEdit(3, GetParam().col, QString::fromLatin1(GetParam().typed)),
              QString::fromLatin1(GetParam().kept));
}

INSTANTIATE_TEST_SUITE_P(Cases, DayLimitTest,
                         ::testing::Values(LimitCase{"TemperatureLow", 2, "30", "34"},
                                           LimitCase{"TemperatureHigh", 2, "45", "41"},
                                           LimitCase{"Weight", 1, "600", "500"},
                                           LimitCase{"BodyFat", 5, "150", "100"},
                                           LimitCase{"Pulse", 6, "1200", "999"},
                                           LimitCase{"Calories", 7, "12000", "9999"},
                                           LimitCase{"ZeroStays", 1, "0", "0"},
                                           LimitCase{"Letters", 1, "x", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HealthBookTest, MonthFollowsTheDaysAndATypedMonthValueSurvives)
{
    ASSERT_TRUE(book.SubDayFill());
    book.FncDayEdit(1, 3, "120");
    book.FncDayEdit(5, 3, "131");
    book.FncDayEdit(2, 1, "61.5");
    book.FncDayEdit(9, 1, "60.2");
    ASSERT_TRUE(book.FncDaySave());
    auto month = rows(db(), "SELECT KetuatuH, Taijyu, TaijyuFlg FROM 月単位 WHERE RecMonth=202405");
    ASSERT_EQ(month.size(), 1);
    // The pressures are averaged: (120 + 131) / 2 = 125.5, stored as 126. The weight is no mean,
    // which would be 60.85; the later day's 60.2 is carried up, and on into the year row.
    EXPECT_EQ(month[0][0].toInt(), 126);
    EXPECT_FLOAT_EQ(month[0][1].toFloat(), 60.2f);
    EXPECT_EQ(scalar(db(), "SELECT Taijyu FROM 年単位 WHERE RecYear=2024").toFloat(), 60.2f);

    // A weight typed into the month itself sets TaijyuFlg to 1. The 70 saved later for 20 May then
    // leaves the 58 in place.
    ASSERT_TRUE(book.SubMonthFill());
    book.FncMonthEdit(5, 1, "58");
    ASSERT_TRUE(book.FncMonthSave());
    book.dayShown = false;
    ASSERT_TRUE(book.SubDayFill());
    book.FncDayEdit(20, 1, "70");
    ASSERT_TRUE(book.FncDaySave());
    month = rows(db(), "SELECT Taijyu, TaijyuFlg FROM 月単位 WHERE RecMonth=202405");
    EXPECT_FLOAT_EQ(month[0][0].toFloat(), 58.0f);
    EXPECT_EQ(month[0][1].toInt(), 1);
}

// Filling and saving a month or year without entries succeeds but adds no row to the month or year
// table.
TEST_F(HealthBookTest, AMonthOnlyLookedAtGetsNoRow)
{
    ASSERT_TRUE(book.SubDayFill());
    book.FncDayEdit(1, 1, "60");
    ASSERT_TRUE(book.FncDaySave());
    book.dayShown = false;
    book.dayMonth = 6;
    ASSERT_TRUE(book.SubDayFill());
    ASSERT_TRUE(book.FncDaySave());
    EXPECT_EQ(scalar(db(), "SELECT Count(*) FROM 月単位 WHERE RecMonth=202406").toInt(), 0);
    book.dayShown = false;
    book.dayYear = 2025;
    ASSERT_TRUE(book.SubDayFill());
    ASSERT_TRUE(book.FncDaySave());
    EXPECT_EQ(scalar(db(), "SELECT Count(*) FROM 年単位 WHERE RecYear=2025").toInt(), 0);
}

TEST_F(HealthBookTest, EditingToTheSameValueMarksNothing)
{
    ASSERT_TRUE(book.SubDayFill());
    book.FncDayEdit(4, 1, "60");
    ASSERT_TRUE(book.FncDaySave());
    book.dayShown = false;
    ASSERT_TRUE(book.SubDayFill());
    book.FncDayEdit(4, 1, "60");
    EXPECT_FALSE(book.FncDayChanged());
}

TEST_F(HealthBookTest, AFailedSaveLeavesTheDatabaseAndTheValuesAsTheyWere)
{
    ASSERT_TRUE(book.SubDayFill());
    book.FncDayEdit(10, 1, "65");
    // A table missing midway: the day row goes in first, the year write then fails.
    ASSERT_TRUE(nikka().DbKenkou->DbExecute(QStringLiteral("DROP TABLE 年単位")));
    // The day row written before the failure is gone too, so the save stands or falls as a whole.
    // The change mark and the 65 stay in the book, so the same save can be tried again.
    EXPECT_FALSE(book.FncDaySave());
    EXPECT_EQ(scalar(db(), "SELECT Count(*) FROM 日単位").toInt(), 0);
    EXPECT_EQ(scalar(db(), "SELECT Count(*) FROM 月単位").toInt(), 0);
    EXPECT_TRUE(book.FncDayChanged());
    EXPECT_FLOAT_EQ(book.dayTable[10][1], 65.0f);
}

TEST_F(HealthBookTest, YearRowsFollowTheMonths)
{
    ASSERT_TRUE(book.SubMonthFill());
    book.FncMonthEdit(3, 5, "20");
    book.FncMonthEdit(7, 5, "24");
    book.FncMonthEdit(3, 6, "70");
    book.FncMonthEdit(7, 6, "75");
    ASSERT_TRUE(book.FncMonthSave());
    const auto y = rows(db(), "SELECT SibouRate, Myaku FROM 年単位 WHERE RecYear=2024");
    ASSERT_EQ(y.size(), 1);
    // Body fat takes the later month's 24, where the mean would be 22, while the pulse is averaged
    // from 70 and 75.
    EXPECT_EQ(y[0][0].toInt(), 24);
    EXPECT_EQ(y[0][1].toInt(), 72);  // 72.5 to the even neighbour
}

TEST(DietNaviTest, ExcessShowsMessageRatioAndBar)
{
    // The base comes first, the intake second: 2000 - 1800 = 200 over, and 2000 / 1800 = 111%.
    // Meeting the base exactly puts the bar at 10.
    const DnaviResult r = FncDnaviCalc(1800, 2000);
    EXPECT_EQ(r.message, QStringLiteral("200Kcalオーバーしました"));
    EXPECT_EQ(r.ratioText, QStringLiteral("充足率：111%"));
    EXPECT_EQ(r.bar, 12);
    EXPECT_TRUE(r.advice);
    const DnaviResult even = FncDnaviCalc(1800, 1800);
    EXPECT_EQ(even.message, QStringLiteral("GOOD!その調子で頑張ってね"));
    EXPECT_EQ(even.bar, 10);
    EXPECT_FALSE(even.advice);
    EXPECT_EQ(FncDnaviCalc(1000, 1800).bar, 29);
    EXPECT_LT(FncDnaviCalc(1800, 800).bar, 0);
}

TEST(DietNaviTest, MinutesOfAnExerciseUseUpTheExcess)
{
    // The first figure is what ten minutes of the exercise use up, the second the excess as a
    // negative number. 120 / 3.5 = 34.3 gives 34 minutes, and 34 x 3.5 = 119 kcal.
    const DnaviMethod m = FncDnaviMethod(35, -120);
    EXPECT_EQ(m.minutes, 34);
    EXPECT_EQ(m.line, QStringLiteral("   34分 119Kcal"));
}

}  // namespace
}  // namespace dailylog::health

namespace dailylog::health {
namespace {

struct AgeCase
{
    const char* name;
    int birth;  // yyyymmdd
    const char* era;
    int y, m, d;
    const char* age;
};

class AgeTest : public ::testing::TestWithParam<AgeCase>
{
};

TEST_P(AgeTest, AgeOnTheCardDate)
{
    const AgeCase& c = GetParam();
    const int32_t serial =
        c.birth ? platform::vb::serialFromDate(platform::vb::fromYmd(c.birth)) : 0;
    EXPECT_EQ(frmKenkou::FncAgeText(serial, QString::fromUtf8(c.era), int16_t(c.y), int16_t(c.m),
                                    int16_t(c.d)),
              QString::fromLatin1(c.age));
}

// The year is read in its era: 平成 15 is 1988 + 15 = 2003, so a person born on 2 April 1970 is
// still 32 on 1 April. An age below one year gives an empty text, as does a date before birth or a
// birth of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, AgeTest,
    ::testing::Values(AgeCase{"DayBeforeBirthday", 20000315, "西暦", 2010, 3, 14, "9"},
                      AgeCase{"OnBirthday", 20000315, "西暦", 2010, 3, 15, "10"},
                      AgeCase{"HeiseiYear", 19700402, "平成", 15, 4, 1, "32"},
                      AgeCase{"HeiseiOnBirthday", 19700401, "平成", 15, 4, 1, "33"},
                      AgeCase{"BeforeBirth", 20000315, "西暦", 1999, 1, 1, ""},
                      AgeCase{"FirstYear", 20000315, "西暦", 2000, 12, 1, ""},
                      AgeCase{"NoBirthDate", 0, "西暦", 2010, 1, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dailylog::health
