/*
 * Checks the month calendar's arithmetic and its slot writes without opening a window. Layout,
 * memo fitting and drop planning work on plain values, while reading a month and placing or taking
 * seals go through the fixture, which opens the database. Planning and writing are separate steps:
 * FncPlanDrop only names an action and a slot, and FncPutSeal does the writing.
 */
#include <gtest/gtest.h>

#include "dailylog/calendar/basCalMonth.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBCalender.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/testsupport/NikkaFixture.h"

namespace dailylog {
namespace {

using namespace basCalMonth;
using test::NikkaTest;

class CalMonthTest : public NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        basMDBIoOrb::SubDBOpen(201);
    }
    void TearDown() override
    {
        basMDBIoOrb::FncDBClose(201);
        NikkaTest::TearDown();
    }
    QList<QVariantList> slotRows(int32_t date)
    {
        return rows(dataFolder() + "Calender.mdb",
                    QStringLiteral("SELECT CalCd, SealNo, PlanFlg, CalMemo FROM カレンダー WHERE "
                                   "CalDate=%1 ORDER BY CalCd")
                        .arg(date));
    }
};

TEST(CalMonthLayout, DaysLieInSixWeeks)
{
    int days = 0;
    int start = 0;
    SubMonthLayout(2023, 7, days, start);  // 1 July 2023 is a Saturday
    EXPECT_EQ(days, 31);
    EXPECT_EQ(start, 6);
    int row = 0, col = 0, index = 0;
    // Six cells lie before the 1st, so the 31st is in cell 6 + 31 = 37.
    SubDayCell(start, 31, row, col, index);
    EXPECT_EQ(index, 37);
    CalMonthData m;
    m.year = 2023;
    m.month = 7;
    m.monthDays = days;
    m.startIndex = start;
    bool other = false;
    // Cell 42 is 42 - 6 - 31 = 5 August. Cell 1 is 1 - 6 = -5, counted back from the 30 days of
    // June: 25.
    EXPECT_EQ(FncCellDay(m, 42, other), 5);
    EXPECT_TRUE(other);
    EXPECT_EQ(FncCellDay(m, 1, other), 25);  // 25 June
    EXPECT_TRUE(other);
    SubMonthLayout(2024, 2, days, start);
    EXPECT_EQ(days, 29);
    SubMonthLayout(9999, 12, days, start);
    EXPECT_EQ(days, 31);
}

TEST(CalMonthMemo, FitsTheCellOfEachLayout)
{
    // Forty different characters, so a cut in the wrong place shows. Layout 0 keeps one line of 4,
    // layout 1 three lines of 7.
    QString forty;
    for (int i = 0; i < 40; ++i) forty += QChar(0x3042 + i);
    EXPECT_EQ(FncFitMemo(forty, 0), forty.left(4));
    EXPECT_EQ(FncFitMemo(forty, 1),
              forty.mid(0, 7) + "\r\n" + forty.mid(7, 7) + "\r\n" + forty.mid(14, 7));
    EXPECT_EQ(FncFitMemo(QStringLiteral(" \u3000\r\n\t"), 0), QString());
    EXPECT_EQ(FncFitMemo(QStringLiteral("a b"), 0), QStringLiteral("ab"));
    EXPECT_EQ(FncFitMemo(QStringLiteral("abc"), 1), QStringLiteral("abc"));
}

TEST_F(CalMonthTest, ReadsSlotsAndClassifiesDays)
{
    ASSERT_TRUE(FncPutSeal(2024, 11, 2, 3, 5));
    const auto m = FncReadMonth(2024, 11);
    EXPECT_EQ(m.days[2].seal[3], 5);
    bool red = false;
    // 3 November 2024 is a Sunday, so the Monday after it is a holiday too.
    EXPECT_EQ(FncThirdLine(m, 3, 0, red), QStringLiteral("文化の日"));
    EXPECT_TRUE(red);
    EXPECT_EQ(FncThirdLine(m, 4, 0, red), QStringLiteral("振替休日"));
    EXPECT_TRUE(red);
    EXPECT_EQ(m.days[4].koyomi, 3);
    EXPECT_EQ(FncThirdLine(m, 4, 2, red), QString());
}

TEST(CalMonthDrop, PlansTheSlotOfADrop)
{
    CalDay onlyRight;
    onlyRight.seal[4] = 9;
    // The last argument is the place from the left, 0 to 2, for slots 2 to 4. Slot 4 is taken, so
    // the seal goes to the free slot 2 without asking.
    auto p = FncPlanDrop(onlyRight, 5, 2, 3, 2);
    EXPECT_EQ(p.action, DropPlan::Place);
    EXPECT_EQ(p.slot, 2);

    CalDay full;
    full.seal = {0, 0, 7, 8, 9};
    p = FncPlanDrop(full, 5, 2, 3, 1);
    EXPECT_EQ(p.action, DropPlan::Ask);
    EXPECT_EQ(p.slot, 3);
    EXPECT_EQ(p.question, QStringLiteral("5日の 真ん中のシールを置き換えます。"));
    // The day already carries seal 8 in slot 3, so nothing is to be done.
    EXPECT_EQ(FncPlanDrop(full, 5, 2, 8, 0).action, DropPlan::Nothing);

    // Weather has slot 1 to itself, so a second one has to ask.
    CalDay weather;
    weather.seal[1] = 2;
    p = FncPlanDrop(weather, 12, 1, 3, 0);
    EXPECT_EQ(p.question, QStringLiteral("12日の 天気を置き換えます。"));
    EXPECT_EQ(FncPlanDrop(CalDay{}, 12, 1, 3, 0).action, DropPlan::Place);
}

TEST_F(CalMonthTest, PlacingAndTheDustBinWriteTheSlot)
{
    ASSERT_TRUE(FncPutSeal(2024, 5, 10, 2, 4));
    EXPECT_EQ(slotRows(20240510), (QList<QVariantList>{{2, 4, 1, QString()}}));
    ASSERT_TRUE(FncPutSeal(2024, 5, 10, 2, 6));
    EXPECT_EQ(slotRows(20240510), (QList<QVariantList>{{2, 6, 1, QString()}}));
    ASSERT_TRUE(FncTakeSeal(2024, 5, 10, 2));
    EXPECT_TRUE(slotRows(20240510).isEmpty());

    exec(dataFolder() + "Calender.mdb",
         "INSERT INTO カレンダー VALUES (20240511, 3, 4, 0, '  買い物 ')");
    ASSERT_TRUE(FncTakeSeal(2024, 5, 11, 3));
    // The memo keeps the row alive with SealNo 0, its blanks untouched; FncSealMemo drops only the
    // blank at the end.
    EXPECT_EQ(slotRows(20240511), (QList<QVariantList>{{3, 0, 0, QStringLiteral("  買い物 ")}}));
    // Taking from an empty slot counts as success.
    EXPECT_TRUE(FncTakeSeal(2024, 5, 12, 3));
    EXPECT_EQ(FncSealMemo(2024, 5, 11, 3), QStringLiteral("  買い物"));
}

}  // namespace
}  // namespace dailylog
