/*
 * Checks how a year of twelve periods is built from its first day, looked up by date or day, and
 * edited in the dialog. Dates are whole numbers in yyyymmdd form, and the tables are used from
 * index 1 to 12. The lookups read the table in the shared kakei() state, while SubKikanPut and
 * SubKikanGet carry a table through the work area that the dialog reads and, on OK, writes. That
 * state outlives a test, so each test puts there what it needs first.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/ui/basModalShow.h"
#include "homeledger/app/basKikan.h"
#include "homeledger/app/frmSuitouKikanSet.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basIOStart.h"
#include "homeledger/data/kakeibo.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"

namespace homeledger {
namespace {

using namespace basKikan;

struct Span
{
    int16_t year, month;
    int32_t from, to;
};

void expectPeriod(const KikanTable& t, int n, Span s)
{
    SCOPED_TRACE(n);
    EXPECT_EQ(t[size_t(n)].KikanYear, s.year);
    EXPECT_EQ(t[size_t(n)].KikanMonth, s.month);
    EXPECT_EQ(t[size_t(n)].KikanStartDate, s.from);
    EXPECT_EQ(t[size_t(n)].KikanEndDate, s.to);
}

// Every rebuilt table is contiguous, 28 to 31 days a month and ends on the year's last day.
void expectWellFormed(const KikanTable& t, int32_t first)
{
    EXPECT_EQ(t[1].KikanStartDate, first);
    EXPECT_EQ(t[12].KikanEndDate, FncNendoLastDay(first));
    for (int n = 1; n <= 12; ++n) {
        const int days = FncKikanDays(t[size_t(n)]);
        EXPECT_GE(days, 28) << n;
        EXPECT_LE(days, 31) << n;
        if (n < 12) {
            // Goes through a real date because adding 1 to the number fails at a month's end:
            // 20040131 would give 20040132, not 20040201.
            EXPECT_EQ(
                platform::vb::toYmd(platform::vb::fromYmd(t[size_t(n)].KikanEndDate).addDays(1)),
                t[size_t(n + 1)].KikanStartDate);
        }
    }
}

TEST(KikanYearEnd, FirstDayGivesLastDay)
{
    // The year ends the day before the first day's anniversary. 29 February has none in 2005, so
    // that year ends on 28 February.
    const std::pair<int32_t, int32_t> cases[] = {
        {20040101, 20041231}, {20040425, 20050424}, {20040229, 20050228}, {20041201, 20051130}};
    for (const auto& [first, last] : cases) EXPECT_EQ(FncNendoLastDay(first), last) << first;
}

TEST(MakeKikan, RebuildExamples)
{
    KikanTable t{};
    SubMakeKikan(20040101, t);
    expectPeriod(t, 1, {2004, 1, 20040101, 20040131});
    expectPeriod(t, 2, {2004, 2, 20040201, 20040229});
    expectPeriod(t, 12, {2004, 12, 20041201, 20041231});
    expectWellFormed(t, 20040101);

    // SubMakeKikan may keep a table that still fits the new first day, so the table is cleared to
    // force a rebuild each time.
    SubKikanClear(t);
    SubMakeKikan(20040425, t);
    expectPeriod(t, 1, {2004, 4, 20040425, 20040524});
    expectPeriod(t, 2, {2004, 5, 20040525, 20040624});
    expectPeriod(t, 12, {2005, 3, 20050325, 20050424});
    expectWellFormed(t, 20040425);

    SubKikanClear(t);
    SubMakeKikan(20040131, t);
    // Periods start on day 31 where the month has one. There is no 31 February, so period 2 starts
    // on 1 March and period 1 runs up to 29 February. The labels count months from January, so the
    // period that starts on 1 March is still February.
    expectPeriod(t, 1, {2004, 1, 20040131, 20040229});
    expectPeriod(t, 2, {2004, 2, 20040301, 20040330});
    expectPeriod(t, 3, {2004, 3, 20040331, 20040430});
    expectPeriod(t, 4, {2004, 4, 20040501, 20040530});
    expectPeriod(t, 12, {2004, 12, 20041231, 20050130});
    expectWellFormed(t, 20040131);

    SubKikanClear(t);
    SubMakeKikan(20040229, t);
    expectPeriod(t, 1, {2004, 2, 20040229, 20040328});
    EXPECT_EQ(t[12].KikanEndDate, 20050228);
    expectWellFormed(t, 20040229);

    SubKikanClear(t);
    SubMakeKikan(20040330, t);
    expectPeriod(t, 11, {2005, 1, 20050130, 20050228});
    expectPeriod(t, 12, {2005, 2, 20050301, 20050329});
    expectWellFormed(t, 20040330);
}

TEST(MakeKikan, KeepsFittingTableAndRebuildsOthers)
{
    KikanTable t{};
    SubMakeKikan(20040101, t);
    // Period 2 now runs from 21 January to 29 February, 11 + 29 = 40 days, which is exactly the
    // longest length still kept.
    t[1].KikanEndDate = 20040120;  // a boundary set by hand
    t[2].KikanStartDate = 20040121;
    const KikanTable handMade = t;
    SubMakeKikan(20040101, t);
    EXPECT_EQ(t[1].KikanEndDate, handMade[1].KikanEndDate);
    EXPECT_EQ(t[2].KikanStartDate, handMade[2].KikanStartDate);

    // Another day of the same month keeps the hand-made boundary and moves only the ends.
    SubMakeKikan(20040105, t);
    EXPECT_EQ(t[1].KikanStartDate, 20040105);
    EXPECT_EQ(t[1].KikanEndDate, 20040120);
    EXPECT_EQ(t[2].KikanStartDate, 20040121);
    EXPECT_EQ(t[12].KikanEndDate, 20050104);  // 35 days for December: still kept

    // A day that makes December longer than 40 days rebuilds.
    SubMakeKikan(20040115, t);
    // Keeping the table would give 1 December to 14 January, 31 + 14 = 45 days. The rebuild drops
    // the hand-made boundary of 20 January as well.
    expectPeriod(t, 1, {2004, 1, 20040115, 20040214});
    expectWellFormed(t, 20040115);

    // Another month rebuilds.
    SubMakeKikan(20040201, t);
    expectPeriod(t, 1, {2004, 2, 20040201, 20040229});

    // A cleared table is always rebuilt.
    SubKikanClear(t);
    SubMakeKikan(20040201, t);
    expectWellFormed(t, 20040201);
}

TEST(KikanFromStart, BuildsFromStoredStarts)
{
    KikanTable built{};
    SubMakeKikan(20041220, built);
    // Only the starts are stored, so the ends have to be worked out: each is the day before the
    // next start, and the last is the year's end, 20051219. The stored array counts from 0 and the
    // table from 1.
    kakei().StartRec = StartRecord{};
    kakei().StartRec.DataYear = 2005;
    kakei().StartRec.StartDate = 20041220;
    kakei().StartRec.KikanStartMonth = 1;  // the first period is labelled January 2005
    for (int n = 1; n <= 12; ++n)
        kakei().StartRec.KikanStartDate[size_t(n - 1)] = built[size_t(n)].KikanStartDate;
    KikanTable t{};
    SubKikanFromStart(t);
    expectPeriod(t, 1, {2005, 1, 20041220, 20050119});
    expectPeriod(t, 12, {2005, 12, 20051120, 20051219});
    // Unset starts (a year just carried over) give a table that the rebuild replaces.
    kakei().StartRec = StartRecord{};
    kakei().StartRec.StartDate = 20060401;
    SubKikanFromStart(t);
    SubMakeKikan(20060401, t);
    expectWellFormed(t, 20060401);
    kakei().StartRec = StartRecord{};
}

// The lookups read the shared table and the clock that SubSetClock replaces. Both are put back
// afterwards, so a fixed day can't reach later tests.
class KikanLookup : public ::testing::Test
{
protected:
    void SetUp() override { resetKakei(); }
    void TearDown() override
    {
        kakeibo::SubSetClock({});
        resetKakei();
    }
};

TEST_F(KikanLookup, YearOfMonthAndDay)
{
    kakei().KikanTbl[1] = {2004, 12, 20041220, 20050119};
    // The period crosses the new year, so the month decides the year. 25 January lies past the end
    // on 19 January, and 0 means that no year fits.
    EXPECT_EQ(FncKikanYear(1, 12, 25), 2004);
    EXPECT_EQ(FncKikanYear(1, 1, 10), 2005);
    EXPECT_EQ(FncKikanYear(1, 1, 25), 0);
    kakei().KikanTbl[2] = {2004, 2, 20040201, 20040331};
    EXPECT_EQ(FncKikanYear(2, 2, 29), 2004);
    EXPECT_EQ(FncKikanYear(2, 2, 30), 0);  // rolls over to 1 March, still not a day of February
    kakei().KikanTbl[3] = {2005, 2, 20050201, 20050331};
    // 29 February 2005 would roll over to 1 March, which is inside this period, so a range test
    // alone would accept it.
    EXPECT_EQ(FncKikanYear(3, 2, 29), 0);
    kakei().KikanTbl[4] = {2004, 4, 20040401, 20040510};
    EXPECT_EQ(FncKikanYear(4, 4, 31), 0);
}

TEST_F(KikanLookup, DateOfDay)
{
    kakei().KikanTbl[1] = {2004, 12, 20041220, 20050119};
    kakei().KikanTbl[2] = {2004, 1, 20040101, 20040209};
    kakei().KikanTbl[3] = {2004, 2, 20040215, 20040320};
    kakei().KikanTbl[4] = {2004, 12, 20041220, 20050110};
    kakei().KikanTbl[5] = {2004, 4, 20040401, 20040430};
    // Day 5 of period 2 fits both 5 January and 5 February, and the earlier wins. Day 30 of period
    // 3 gives 0, as 30 February does not exist and 30 March is past the end. For day 15 of period
    // 4, 15 December is too early and 15 January too late.
    struct Case
    {
        int16_t period, day;
        int32_t expected;
    } cases[] = {{1, 25, 20041225}, {1, 10, 20050110}, {1, 20, 20041220}, {2, 5, 20040105},
                 {3, 30, 0},        {4, 15, 0},        {5, 31, 0},        {5, 30, 20040430}};
    for (const Case& c : cases)
        EXPECT_EQ(FncKikanDate(c.period, c.day, 0), c.expected) << c.period << "/" << c.day;

    // Mode 1 answers the start before the period and the end inside or after it.
    kakeibo::SubSetClock([] { return QDate(2004, 3, 1); });
    // April has no day 31, so only mode 1 has an answer here, and the clock decides which end of
    // the period it is.
    EXPECT_EQ(FncKikanDate(5, 31, 1), 20040401);
    kakeibo::SubSetClock([] { return QDate(2004, 4, 10); });
    EXPECT_EQ(FncKikanDate(5, 31, 1), 20040430);
    EXPECT_EQ(FncKikanDate(5, 31, 0), 0);
}

TEST_F(KikanLookup, PeriodOfDate)
{
    KikanTable t{};
    SubMakeKikan(20040425, t);
    SubSetKikanTbl(t);
    EXPECT_EQ(FncKikanNo(20040425), 1);
    EXPECT_EQ(FncKikanNo(20040524), 1);
    EXPECT_EQ(FncKikanNo(20040525), 2);
    EXPECT_EQ(FncKikanNo(20050424), 12);
    EXPECT_EQ(FncKikanNo(20040424), 0);
    EXPECT_EQ(FncKikanNo(20050425), 0);
}

TEST(KikanWorkArea, PutAndGet)
{
    KikanTable t{};
    SubMakeKikan(20040101, t);
    SubKikanPut(t, 2004, 20040101, 20041231);
    KikanTable back{};
    int16_t year = 0;
    int32_t from = 0, to = 0;
    SubKikanGet(back, year, from, to);
    EXPECT_EQ(year, 2004);
    EXPECT_EQ(from, 20040101);
    EXPECT_EQ(to, 20041231);
    EXPECT_EQ(back[7].KikanStartDate, 20040701);
}

// The dialog, used as a person would.
class KikanDialog : public ::testing::Test
{
protected:
    // The answerer replies OK to every message box, so none waits for a person. The work area must
    // be filled before the dialog is made, because the dialog takes its table from there.
    void SetUp() override
    {
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                messages.push_back(r.prompt);
                return int16_t(common::basModalShow::vbOK);
            });
        KikanTable t{};
        SubMakeKikan(20040101, t);
        SubKikanPut(t, 2004, 20040101, 20041231);
        dlg = std::make_unique<frmSuitouKikanSet>();
        dlg->show();
        grid = dlg->findChild<platform::flexgrid::FlexGrid*>("grdKikan");
        ASSERT_NE(grid, nullptr);
    }
    void TearDown() override { common::basModalShow::SetMsgBoxAnswerer({}); }

    // k counts from 0: box 0 holds the end of period 1 and box 10 the end of period 11.
    QComboBox* month(int k)
    {
        return dlg->findChild<QComboBox*>(QStringLiteral("cboMonth_%1").arg(k));
    }
    // Picks the entry of the combo box that shows the date, as a click in its list would.
    void choose(int k, const QString& text)
    {
        QComboBox* c = month(k);
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
    }
    void clickButton(const char* name)
    {
        QTest::mouseClick(dlg->findChild<QPushButton*>(name), Qt::LeftButton);
    }

    std::vector<QString> messages;
    std::unique_ptr<frmSuitouKikanSet> dlg;
    platform::flexgrid::FlexGrid* grid = nullptr;
};

TEST_F(KikanDialog, OpensWithTheTable)
{
    EXPECT_EQ(dlg->findChild<QLabel*>("lblNendo_0")->text(), "2004年度データの会計期間は");
    EXPECT_EQ(dlg->findChild<QLabel*>("lblNendo_1")->text(), "2004年1月1日 ～ 2004年12月31日");
    EXPECT_EQ(dlg->findChild<QComboBox*>("cboKaisiMonth")->currentText(), " 2004年 1月");
    EXPECT_EQ(dlg->findChild<QComboBox*>("cboKaisiMonth")->itemText(1), " 2004年 2月");
    EXPECT_EQ(grid->TextMatrix(2, 0), " 2004年 2月");
    EXPECT_EQ(grid->TextMatrix(1, 2), " 2004年 1月 1日 ～");
    EXPECT_EQ(grid->TextMatrix(12, 2), " 2004年12月 1日 ～ ");
    EXPECT_EQ(grid->TextMatrix(12, 3), " 2004年12月31日");
    EXPECT_EQ(grid->TextMatrix(2, 4), "29日間");
    EXPECT_EQ(month(0)->currentText(), " 2004年 1月31日");
    EXPECT_EQ(month(0)->count(), 40);
    EXPECT_EQ(month(0)->itemText(0), " 2004年 1月 1日");
    EXPECT_TRUE(messages.empty());
}

TEST_F(KikanDialog, MovingOneBoundaryMovesTheLaterOnes)
{
    // The later ends take over day 20, up to 20 November. The year's end stays, so period 12 grows
    // to 21 November to 31 December, 10 + 31 = 41 days, one over the limit.
    choose(0, " 2004年 1月20日");
    EXPECT_EQ(grid->TextMatrix(2, 2), " 2004年 1月21日 ～");
    EXPECT_EQ(month(1)->currentText(), " 2004年 2月20日");
    // Period 2 starts on 21 January, and its 39 ends run from 22 January to 29 February, for
    // lengths of 2 to 40 days.
    EXPECT_EQ(month(1)->count(), 39);
    EXPECT_EQ(month(1)->itemText(0), " 2004年 1月22日");
    EXPECT_EQ(month(10)->currentText(), " 2004年11月20日");
    EXPECT_EQ(grid->TextMatrix(12, 2), " 2004年11月21日 ～");
    EXPECT_EQ(grid->TextMatrix(12, 4), "41日間");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "2004年12月度が 40日を越えてしまいます。");

    // OK refuses until December is short enough.
    clickButton("cmdEdit_0");
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(messages.back(), "会計期間は１ヶ月に４０日以内で設定してください。");
    choose(10, " 2004年11月29日");
    EXPECT_EQ(grid->TextMatrix(12, 4), "32日間");
    clickButton("cmdEdit_0");
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(kakei().KikanWork.Tbl[1].KikanEndDate, 20040120);
    EXPECT_EQ(kakei().KikanWork.Tbl[12].KikanStartDate, 20041130);
    EXPECT_EQ(kakei().KikanWork.Tbl[11].KikanEndDate, 20041129);
}

TEST_F(KikanDialog, RefusesTheLastDayAsAnEnd)
{
    // Each choice stretches its period to the full 40 days, such as 1 August to 9 September.
    // Period 11 then starts on 29 November, late enough for its list to reach into January.
    choose(7, " 2004年 9月 9日");
    choose(8, " 2004年10月19日");
    choose(9, " 2004年11月28日");
    EXPECT_EQ(month(10)->currentText(), " 2004年12月28日");
    ASSERT_TRUE(messages.empty());
    // 31 December would leave period 12 without a day, and 2 January lies past the year.
    for (const char* text : {" 2004年12月31日", " 2005年 1月 2日"}) {
        choose(10, text);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "会計期間の終了日を超えた日付は設定できません");
        EXPECT_EQ(month(10)->currentText(), " 2004年12月28日");
        EXPECT_TRUE(month(10)->isEnabled());
        messages.clear();
    }
    EXPECT_EQ(grid->TextMatrix(12, 2), " 2004年12月29日 ～");
    clickButton("cmdEdit_0");
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(kakei().KikanWork.Tbl[12].KikanStartDate, 20041229);
}

TEST_F(KikanDialog, CancelLeavesTheCallersValues)
{
    // Choices stay in the dialog until OK, so period 1 in the work area still ends on 31 January.
    choose(0, " 2004年 1月20日");
    clickButton("cmdEdit_1");
    KikanTable back{};
    int16_t year = 0;
    int32_t from = 0, to = 0;
    SubKikanGet(back, year, from, to);
    EXPECT_EQ(back[1].KikanEndDate, 20040131);
    EXPECT_EQ(year, 2004);
}

TEST_F(KikanDialog, StartMonthRelabelsThePeriods)
{
    auto* c = dlg->findChild<QComboBox*>("cboKaisiMonth");
    // Entry 1 is February 2004. It moves each label on by one month, past the new year in row 12,
    // while the dates stay as they are.
    c->setCurrentIndex(1);
    EXPECT_EQ(grid->TextMatrix(2, 0), " 2004年 3月");
    EXPECT_EQ(grid->TextMatrix(12, 0), " 2005年 1月");
    clickButton("cmdEdit_0");
    EXPECT_EQ(kakei().KikanWork.Tbl[1].KikanMonth, 2);
    EXPECT_EQ(kakei().KikanWork.Tbl[12].KikanYear, 2005);
    EXPECT_EQ(kakei().KikanWork.Tbl[1].KikanStartDate, 20040101);
}

}  // namespace
}  // namespace homeledger
