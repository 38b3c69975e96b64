// The eco check's month, memo pattern and axis without windows, on a real EcoCheck.mdb.
#include <gtest/gtest.h>

#include <QDate>

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBEcocheck.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/eco/EcoMemoBook.h"
#include "dailylog/eco/EcoMonth.h"
#include "dailylog/eco/basComGraph.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace dailylog::eco {
namespace {

// One axis case: the highest and lowest value of a chart, then the top and step expected for them.
// The top is the largest value taken up to the next ten, an exact ten staying as it is: 11 gives
// 20, 10 gives 10.
struct AxisCase
{
    const char* name;
    float largest, smallest;
    float upper, step;
};

class AxisScale : public ::testing::TestWithParam<AxisCase>
{
};

TEST_P(AxisScale, UpperHoldsTheLargestAndTheStepFollowsTheSpan)
{
    const AxisCase& c = GetParam();
    // The results come back through the last two arguments. No case expects a top of 0, so a top
    // left unset fails; -1 is also what the Negative case, whose largest lies below its smallest,
    // expects of the step.
    float step = -1, upper = 0;
    basComGraph::SubAxisScaleBand(c.largest, c.smallest, step, upper);
    EXPECT_FLOAT_EQ(upper, c.upper);
    EXPECT_FLOAT_EQ(step, c.step);
}

// The step follows largest minus smallest, not the top: SpanHalf and SpanTwo both end at 10, yet
// spans of 0.5 and 2 give steps of 0.1 and 0.5. HalfAboveTen tells rounding up from rounding to
// the nearest: 120.5 must give 130, not 120.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisScale,
    ::testing::Values(AxisCase{"One", 1, 0, 10, 0.2f}, AxisCase{"Eleven", 11, 0, 20, 2},
                      AxisCase{"Ten", 10, 0, 10, 2}, AxisCase{"Wide355", 355, 0, 360, 50},
                      AxisCase{"Fraction", 123.4f, 0, 130, 20},
                      AxisCase{"HalfAboveTen", 120.5f, 0, 130, 20},
                      AxisCase{"SpanHalf", 1.5f, 1, 10, 0.1f}, AxisCase{"SpanTwo", 3, 1, 10, 0.5f},
                      AxisCase{"SpanTen", 12, 2, 20, 2}, AxisCase{"SpanHundred", 100, 0, 100, 20},
                      AxisCase{"SpanTwoHundred", 200, 0, 200, 50},
                      AxisCase{"SpanThousand", 1000, 0, 1000, 200},
                      AxisCase{"Negative", 1, 5, 10, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The factors weigh carbon; the window shows CO2, 44/12 of it.
TEST(EcoCo2, RefuseCansAndElectricityMake24Point82KilogramsOfCarbonShownAsCo2)
{
    EcoMonth m;
    m.SubSetMonth(2026, 4);
    // Days and items count from 0 in the arrays but from 1 in SubSumItem: this is item 1 on the
    // 1st, the next line item 2 on the 2nd. In carbon, 3 * 0.24 + 10 * 0.01 + 200 * 0.12 = 0.72 +
    // 0.1 + 24 = 24.82 kg.
    m.days[0].qty[0] = 3;
    m.days[1].qty[1] = 10;
    m.SubSumItem(1);
    m.SubSumItem(2);
    m.meters[0] = 200;
    m.SubCalcCo2();
    EXPECT_DOUBLE_EQ(m.co2, 24.82 * 44 / 12);
    EXPECT_EQ(platform::vb::Format(m.co2, QStringLiteral("#,###,##0.###")),
              QStringLiteral("91.007"));
    EXPECT_DOUBLE_EQ(EcoMonth::FncCo2Kg(1, 13), 0.64 * 44 / 12);
    EXPECT_DOUBLE_EQ(EcoMonth::FncCo2Kg(5, 10), 0);
    // The last month of year 9999 must work too: counting its days by way of the next month's
    // first day would need year 10000.
    EXPECT_EQ(EcoMonth::FncDayCount(9999, 12), 31);
    EXPECT_EQ(EcoMonth::FncDayCount(2024, 2), 29);
}

// The CO2 total is shown with its decimals only when it has some: never with a point left
// behind.
TEST(EcoMonthTest, TheCo2TotalIsShownWithoutATrailingPoint)
{
    // Three decimals are kept, so 2.0004 becomes 2.000 and loses decimals and point, while
    // 9999.9996 is carried up to 10,000 and gains a group.
    const struct
    {
        double kg;
        const char* shown;
    } cases[] = {{0, "0"},           {12, "12"},           {1234567, "1,234,567"},
                 {91.007, "91.007"}, {0.5, "0.5"},         {2.0004, "2"},
                 {-3, "-3"},         {9999.9996, "10,000"}};
    for (const auto& c : cases)
        EXPECT_EQ(EcoMonth::FncCo2Text(c.kg), QString::fromUtf8(c.shown)) << c.kg;
}

// A month of 40 L petrol, 20 L kerosene, 30 m³ gas and 300 kWh, item by item.
TEST(EcoCo2, FuelsAndElectricityGiveTheirCo2)
{
    // The expected weights are rounded to two decimals, hence the tolerance of 0.005: 40 * 0.64 *
    // 44 / 12 is 93.8667 against 93.87.
    struct Case
    {
        const char* item;
        int code;
        int32_t amount;
        double kg;
    } cases[] = {
        {"petrol", 9, 40, 93.87},
        {"kerosene", 8, 20, 50.60},
        {"gas", 13, 30, 70.40},
        {"electricity", 11, 300, 132.00},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EcoMonth::FncCo2Kg(c.amount, c.code), c.kg, 0.005) << c.item;
}

// One day of a month laid on the pattern. first is the weekday of the 1st counted from 0 for
// Sunday, while the expected weekday counts from 1. In whole numbers week is (day - 1) / 7 + 1 and
// weekday is (first + day - 1) mod 7 + 1. Day 26 with first 3: week 25 / 7 + 1 = 4, weekday 28 mod
// 7 + 1 = 1.
struct PatternCase
{
    const char* name;
    int days, first, day, week, weekday;  // weekday 1 Sunday
};

class DayPattern : public ::testing::TestWithParam<PatternCase>
{
};

TEST_P(DayPattern, TheNthWeekdayTakesRowN)
{
    const PatternCase& c = GetParam();
    PatternTexts cells;
    // Every cell gets its own row and column as text, so a memo taken from a wrong cell shows
    // which one it was. Rows and columns count from 1; the memos returned are indexed from 0 by
    // day.
    for (int w = 1; w <= 5; ++w)
        for (int d = 1; d <= 7; ++d)
            cells[size_t(w)][size_t(d)] = QStringLiteral("%1-%2").arg(w).arg(d);
    const auto memos = EcoMemoBook::SubMakeDayMemo(cells, c.days, c.first);
    EXPECT_EQ(memos[size_t(c.day - 1)], QStringLiteral("%1-%2").arg(c.week).arg(c.weekday));
}

// A month of 31 days that begins on a Saturday reaches into a sixth calendar week, but the pattern
// has five rows: the 30th is the fifth Sunday and takes row 5, not a row 6.
INSTANTIATE_TEST_SUITE_P(Cases, DayPattern,
                         ::testing::Values(PatternCase{"WedFirst", 31, 3, 1, 1, 4},
                                           PatternCase{"WedFirstSunday5", 31, 3, 5, 1, 1},
                                           PatternCase{"WedSecondWed", 31, 3, 8, 2, 4},
                                           PatternCase{"WedFourthSunday", 31, 3, 26, 4, 1},
                                           PatternCase{"WedLast", 31, 3, 31, 5, 6},
                                           PatternCase{"SunFebLast", 28, 0, 28, 4, 7},
                                           PatternCase{"SatFirst29", 31, 6, 29, 5, 7},
                                           PatternCase{"SatFirst30", 31, 6, 30, 5, 1},
                                           PatternCase{"SatFirst31", 31, 6, 31, 5, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs against an open EcoCheck database and checks the stored rows by SQL, beside what EcoMonth
// and EcoMemoBook themselves report.
class EcoDataTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        basMDBIoOrb::SubDBOpen(207);
        ASSERT_TRUE(nikka().DbEcoCheck);
    }
    QString eco() const { return dataFolder() + QStringLiteral("EcoCheck.mdb"); }
    // The memos of the month's days in date order, for handing to SubSaveMonth, which takes them
    // apart from the amounts. The loop ends at dayCount, so a short month gives a short list.
    static QStringList memos(const EcoMonth& m)
    {
        QStringList out;
        for (int d = 1; d <= m.dayCount; ++d) out << m.days[size_t(d - 1)].memo;
        return out;
    }
};

TEST_F(EcoDataTest, AMonthSavedComesBackAndABlankDayLosesItsRow)
{
    exec(eco(),
         "INSERT INTO エコチェック日単位 VALUES (20260403, 'x', 1, 0, 0, 0, 0, 0, 0, 0, 0, 7, 7)");
    EcoMonth m;
    m.SubSetMonth(2026, 4);
    ASSERT_TRUE(m.SubLoadMonth());
    EXPECT_EQ(m.days[2].memo, QStringLiteral("x"));
    m.days[0].qty[0] = 3;
    m.days[1].qty[1] = 10;
    m.days[2] = {};  // emptied: the row goes
    // The outer blanks must go, and the apostrophe must come through the SQL text unchanged.
    m.days[4].memo = QStringLiteral("  it's  ");
    m.days[5].qty[5] = 2;
    // Summing all nine again also takes out the 1 that the emptied 3rd had added to item 1,
    // leaving 3.
    for (int i = 1; i <= 9; ++i) m.SubSumItem(i);
    m.meters = {200, 0, 0};
    m.SubCalcCo2();
    QStringList typed = memos(m);
    ASSERT_TRUE(m.SubSaveMonth(typed));
    // Rows for the 1st, 2nd, 5th and 6th: a day needs a memo or an amount to have one.
    EXPECT_EQ(scalar(eco(), "SELECT Count(*) FROM エコチェック日単位").toInt(), 4);
    EXPECT_EQ(
        scalar(eco(), "SELECT EcoMemo FROM エコチェック日単位 WHERE EcoDate=20260405").toString(),
        QStringLiteral("it's"));
    // The month row keeps the carbon weight, as older files hold it.
    EXPECT_NEAR(scalar(eco(), "SELECT Co2 FROM エコチェック月単位 WHERE EcoDate=202604").toDouble(),
                24.824, 1e-9);
    // The year's values are indexed from 0 for January, so 3 is April, and they come back as CO2:
    // the stored carbon times 44/12.
    EXPECT_NEAR(EcoMonth::FncYearCo2(2026)[3], 24.824 * 44 / 12, 1e-9);

    // Another window writes a day row: the loaded total follows the days, not the stored one.
    exec(eco(), "UPDATE エコチェック日単位 SET Ryo1=4 WHERE EcoDate=20260401");
    EcoMonth again;
    again.SubSetMonth(2026, 4);
    ASSERT_TRUE(again.SubLoadMonth());
    EXPECT_EQ(again.days[0].qty[0], 4);
    EXPECT_EQ(again.sums[0], 4);
    EXPECT_EQ(again.meters[0], 200);
    EXPECT_DOUBLE_EQ(again.co2, (0.96 + 0.1 + 0.004 + 24) * 44 / 12);

    // Nothing left: no day rows, no month row.
    again.days = {};
    again.sums = {};
    again.meters = {};
    again.SubCalcCo2();
    ASSERT_TRUE(again.SubSaveMonth(QStringList()));
    EXPECT_EQ(scalar(eco(), "SELECT Count(*) FROM エコチェック日単位").toInt(), 0);
    EXPECT_EQ(scalar(eco(), "SELECT Count(*) FROM エコチェック月単位").toInt(), 0);
}

TEST_F(EcoDataTest, AFailedSaveWritesNothing)
{
    exec(eco(),
         "INSERT INTO エコチェック日単位 VALUES (20260402, 'keep', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
         "0)");
    EcoMonth m;
    m.SubSetMonth(2026, 4);
    ASSERT_TRUE(m.SubLoadMonth());
    // One day to insert and one to delete, so that a save stopping halfway would show in the row
    // count or in the kept memo.
    m.days[0].qty[0] = 5;
    m.days[1] = {};
    m.SubSumItem(1);
    m.SubCalcCo2();
    // Without its table the month row cannot be written, and the day changes of the same save must
    // not stay behind.
    ASSERT_TRUE(nikka().DbEcoCheck->DbExecute(QStringLiteral("DROP TABLE エコチェック月単位")));
    EXPECT_FALSE(m.SubSaveMonth(memos(m)));
    EXPECT_EQ(
        scalar(eco(), "SELECT EcoMemo FROM エコチェック日単位 WHERE EcoDate=20260402").toString(),
        QStringLiteral("keep"));
    EXPECT_EQ(scalar(eco(), "SELECT Count(*) FROM エコチェック日単位").toInt(), 1);
    EXPECT_EQ(m.days[0].qty[0], 5);
}

TEST_F(EcoDataTest, AYearOfPatternFromNovemberFillsNovemberToOctober)
{
    exec(
        eco(),
        "INSERT INTO エコチェック日単位 VALUES (20261101, 'old', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    PatternTexts cells;
    cells[1][1] = QStringLiteral("マイバッグ");  // the first Sunday
    nikka().EcoMemoGrid = {};
    nikka().EcoMemoGrid[1][1] = 1;
    // The codes come from EcoMemoGrid, the texts from cells. The last argument is the number of
    // months to fill, beginning with the given one; the tests below pass 0 to store the pattern
    // alone.
    ASSERT_TRUE(EcoMemoBook::FncSaveAndFill(cells, 2026, 11, 12));
    // 1 November 2026 is a Sunday; the first Sunday of October 2027 is the 3rd.
    const auto dates =
        rows(eco(), "SELECT EcoDate, EcoMemo, Ryo1 FROM エコチェック日単位 ORDER BY EcoDate");
    // One first Sunday in each of twelve months; days whose pattern cell is blank get no row.
    ASSERT_EQ(dates.size(), 12);
    EXPECT_EQ(dates.front().at(0).toInt(), 20261101);
    EXPECT_EQ(dates.front().at(1).toString(), QStringLiteral("マイバッグ"));
    // The fill replaces the memo 'old' but leaves the amount already entered for that day.
    EXPECT_EQ(dates.front().at(2).toInt(), 2);
    EXPECT_EQ(dates.back().at(0).toInt(), 20271003);
    EXPECT_EQ(scalar(eco(), "SELECT Count(*) FROM エコチェックメモ").toInt(), 35);
    EXPECT_EQ(scalar(eco(), "SELECT MemoCd FROM エコチェックメモ WHERE MemoNo=1").toInt(), 1);
    EXPECT_EQ(scalar(eco(), "SELECT Count(*) FROM エコチェックメモ WHERE MemoNo=8").toInt(), 1);
}

TEST_F(EcoDataTest, AFailedFillKeepsTheOldPatternAndDays)
{
    nikka().EcoMemoGrid = {};
    nikka().EcoMemoGrid[1][2] = 2;
    PatternTexts cells;
    cells[1][2] = QStringLiteral("節電");
    ASSERT_TRUE(EcoMemoBook::FncSaveAndFill(cells, 2026, 1, 0));
    nikka().EcoMemoGrid[1][2] = 3;
    cells[1][2] = QStringLiteral("節水");
    // The day rows cannot be written: the new pattern, saved first, goes back too.
    ASSERT_TRUE(nikka().DbEcoCheck->DbExecute(QStringLiteral("DROP TABLE エコチェック日単位")));
    EXPECT_FALSE(EcoMemoBook::FncSaveAndFill(cells, 2026, 1, 12));
    // Still the code 2 of the first save, not 3: the pattern and the days are kept or undone
    // together.
    EXPECT_EQ(scalar(eco(), "SELECT MemoCd FROM エコチェックメモ WHERE MemoNo=2").toInt(), 2);
    EXPECT_EQ(scalar(eco(), "SELECT Count(*) FROM エコチェックメモ").toInt(), 35);
}

TEST_F(EcoDataTest, MemoTextsAddReplaceAndDeleteWithThePatternCells)
{
    QList<MemoListRecord> list;
    ASSERT_TRUE(EcoMemoBook::FncLoadList(list));
    ASSERT_EQ(list.size(), 4);
    // Twelve bytes in code page 932 are six full-width characters, the length the day grid also
    // cuts a memo to.
    for (const auto& r : list)
        EXPECT_LE(platform::text::cp932Length(r.EcoMemo), 12) << r.EcoMemo.toStdString();
    const int32_t code = EcoMemoBook::FncAddMemo(QStringLiteral(" 古紙'回収 "));
    EXPECT_EQ(code, 5);
    EXPECT_EQ(EcoMemoBook::FncMemoText(5), QStringLiteral("古紙'回収"));
    ASSERT_TRUE(EcoMemoBook::FncReplaceMemo(5, QStringLiteral("古紙")));
    EXPECT_EQ(EcoMemoBook::FncMemoText(5), QStringLiteral("古紙"));
    nikka().EcoMemoGrid = {};
    nikka().EcoMemoGrid[2][3] = 5;
    ASSERT_TRUE(EcoMemoBook::FncSaveAndFill({}, 2026, 1, 0));
    ASSERT_TRUE(EcoMemoBook::FncDeleteMemo(5));
    // Deleting a text also takes its code out of the pattern, which held it in row 2, column 3, so
    // that no cell points at a text that is gone.
    EXPECT_EQ(scalar(eco(), "SELECT Count(*) FROM エコチェックメモ WHERE MemoCd=5").toInt(), 0);
    EXPECT_EQ(scalar(eco(), "SELECT Count(*) FROM メモリスト").toInt(), 4);
    // The largest code freed is given again.
    EXPECT_EQ(EcoMemoBook::FncAddMemo(QStringLiteral("再")), 5);
    EXPECT_EQ(EcoMemoBook::FncAddMemo(QStringLiteral("   ")), 0);
}

TEST_F(EcoDataTest, TheDayWritersKeepTheirColumns)
{
    // The writers take their values from this shared record and SubGetEcoDay puts what it reads
    // back into it, so one reference serves both ways.
    auto& r = nikka().EcoDayRec;
    r = {20260110, QStringLiteral("a'b"), {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    ASSERT_TRUE(basMDBEcocheck::FncInsertEcoDay());
    exec(eco(), "UPDATE エコチェック日単位 SET Ryo10=5, Ryo11=6");
    r.EcoMemo = QStringLiteral("m");
    // The second argument decides about the last two amounts: 1 leaves the stored Ryo10 alone, 0
    // sets Ryo10 and Ryo11 to zero, and 2 is refused.
    ASSERT_TRUE(basMDBEcocheck::FncUpdateEcoDay(QStringLiteral("EcoDate=20260110"), 1));
    EXPECT_EQ(scalar(eco(), "SELECT Ryo10 FROM エコチェック日単位").toInt(), 5);
    ASSERT_TRUE(basMDBEcocheck::FncUpdateEcoDay(QStringLiteral("EcoDate=20260110"), 0));
    EXPECT_EQ(scalar(eco(), "SELECT Ryo10 + Ryo11 FROM エコチェック日単位").toInt(), 0);
    EXPECT_FALSE(basMDBEcocheck::FncUpdateEcoDay(QStringLiteral("EcoDate=20260110"), 2));
    const int16_t h = nikka().DbEcoCheck->RcOpen(
        QStringLiteral("SELECT *"), QStringLiteral("FROM エコチェック日単位"), QString());
    ASSERT_GT(h, 0);
    basMDBEcocheck::SubGetEcoDay(*nikka().DbEcoCheck, h);
    nikka().DbEcoCheck->RcClose(h);
    EXPECT_EQ(r.EcoMemo, QStringLiteral("m"));
    EXPECT_EQ(r.Ryo[8], 9);
}

}  // namespace
}  // namespace dailylog::eco
