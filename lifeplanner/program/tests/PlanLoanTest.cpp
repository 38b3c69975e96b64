/*
 * Drives the design sheet with real clicks and key presses over a new database in a temporary
 * folder, and checks what a loan worked out in the loan windows leaves behind. The cases open the
 * sheet through the window registry, start from the house sticker that SetUp stores, pass through
 * the input and result windows and then compare the plan model in life(), the grid texts and the
 * loan table. Message boxes are answered by the fixture, so no case waits for a user. Model
 * indexes are one less than grid ones: grid cell (3, 9) is GoalCells[2][8].
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include "common/db/clsDBIO.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/plan/frmPlan.h"
#include "lifeplanner/program/LifeProgram.h"
#include "lifeplanner/program/tests/LoanWindowsByHand.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/TestSupport.h"

namespace lifeplanner {
namespace {

using test::clickButton;
using test::topLevel;

using platform::flexgrid::FlexGrid;

// The cases share the one global life() state, so it is reset before and after each of them; the
// folder fields must be set before LifeFolder() is asked for.
class PlanLoanTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetLife();
        LifeState& s = life();
        s.DataRoot = platform::testing::makeTempFolder(QStringLiteral("lifeplanloan"));
        s.LifePath = QStringLiteral("life/");
        s.ThisYear = 2026;
        ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(s.DataRoot, s.LifeFolder()));
        s.Db = std::make_unique<common::clsDBIO>();
        ASSERT_TRUE(s.Db->DbOpenWt(s.LifeFolder(), QStringLiteral("Life.mdb")));
        // Born in 1970 with a sheet starting in 2000, this person is 30 in column 1. Column c
        // therefore stands for age 29 + c, which puts age 38 and the year 2008 in column 9.
        ASSERT_TRUE(
            s.Db->DbInsert(QStringLiteral("L_家族"),
                           QStringLiteral("1, 1, '山田', 1, 19700101, '本人', 2000, 0, 0")));
        // A house bought in 2008 (the father's age 38, column 9) on goal row 3.
        ASSERT_TRUE(s.Db->DbInsert(QStringLiteral("L_ライフプラン"),
                                   QStringLiteral("1, 0, 3, 38, 1, 1, 1, 3000, 3000")));
        SubRegisterProgramWindows();
        common::basModalShow::SubSetModalFlg(0);  // a print dialog of an earlier case may leave it
        // The answerer holds a pointer to this fixture, so TearDown has to take it out again
        // before the fixture is gone.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                boxes.append(r.prompt);
                return int16_t(common::basModalShow::vbOK);
            });
    }
    void TearDown() override
    {
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        common::basModalShow::SubSetModalFlg(0);
        // Menus are top-level widgets owned by their window: only parentless windows go.
        QList<QPointer<QWidget>> windows;
        // Deleting one window may destroy another one in the list. The guarded pointers turn null
        // in that case, and deleting null does nothing.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget()) windows.append(w);
        for (const QPointer<QWidget>& w : windows) delete w.data();
        resetLife();
    }
    static void clickCell(FlexGrid* grid, int row, int col)
    {
        // The cell is scrolled into view and the events are run first, because visualRect gives
        // the place to click in viewport coordinates as they stand at that moment.
        grid->ShowCell(row, col);
        QApplication::processEvents();
        const QRect rect = grid->visualRect(grid->model()->index(row, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
        QApplication::processEvents();
    }
    // The design sheet as the program opens it, at a size that shows the goal rows; nullptr
    // when it did not open.
    static frmPlan* openSheet()
    {
        auto* sheet = common::WindowRegistry::CreateAs<frmPlan>(frmPlan::kFormName);
        if (sheet) {
            sheet->resize(1000, 700);
            sheet->show();
            QApplication::processEvents();
        }
        return sheet;
    }
    // The prompts in the order they were shown; an unchanged size proves that a step brought no
    // message.
    QStringList boxes;
};

TEST_F(PlanLoanTest, ALoanWorkedOutFromAStickerLandsOnItsRowAndIsStored)
{
    frmPlan* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    auto* goals = sheet->findChild<FlexGrid*>(QStringLiteral("grdLife1"));
    ASSERT_EQ(goals->TextMatrix(3, 9), QStringLiteral("3000"));

    // Without a chosen cell the loan cannot be set.
    auto* loanItem = sheet->findChild<QAction*>(QStringLiteral("mnuToolItem0"));
    ASSERT_NE(loanItem, nullptr);
    loanItem->trigger();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("ローンの設定ができません｡"));

    clickCell(goals, 3, 9);
    loanItem->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(sheet->isEnabled());
    // The loan starts from the sticker: its price of 3000, and the year of column 9, 2000 + 9 - 1
    // = 2008.
    EXPECT_FLOAT_EQ(life().CurLoan.KounyuKingaku, 3000);
    EXPECT_EQ(life().CurLoan.StartYear, 2008);
    QWidget* input = topLevel(QStringLiteral("frmLoan02"));
    ASSERT_NE(input, nullptr);
    test::typeLoanAndWorkItOut(input);
    QWidget* result = topLevel(QStringLiteral("frmLoan03"));
    ASSERT_NE(result, nullptr);
    clickButton(result, "cmdEdit_1");

    EXPECT_TRUE(sheet->isEnabled());
    const LifePlanModel& m = life().Plan;
    // The sticker keeps its own cell with SealPoint 1; the following years of the loan carry
    // SealPoint 0 and a repayment.
    EXPECT_EQ(m.GoalCells[2][8].SealPoint, 1);
    EXPECT_EQ(m.GoalCells[2][8].SealCd, 1);
    EXPECT_GT(m.GoalCells[2][8].LoanKingaku, 500);  // the first year holds the down payment
    EXPECT_EQ(m.GoalCells[2][9].SealPoint, 0);
    EXPECT_EQ(goals->TextMatrix(3, 10), QString::number(m.GoalCells[2][9].LoanKingaku));
    // Index 42 is the last of 35 years counted from index 8, so the repayments reach the end of
    // the loan.
    EXPECT_GT(m.GoalCells[2][42].LoanKingaku, 0);
    EXPECT_EQ(life().Db->GetRcCount(QStringLiteral("L_ローン返済表"),
                                    QStringLiteral("KojinCd = 1 AND GyouNo = 3 AND Age1 = 38")),
              1);
    // Still the one message from the attempt without a chosen cell.
    EXPECT_EQ(boxes.size(), 1);

    // Left and come back to: the loan's years are still there.
    int16_t cancel = 0;
    sheet->FrmUnLoad(cancel);
    ASSERT_EQ(cancel, 0);
    QApplication::processEvents();
    auto* again = common::WindowRegistry::CreateAs<frmPlan>(frmPlan::kFormName);
    ASSERT_NE(again, nullptr);
    again->show();
    QApplication::processEvents();
    EXPECT_EQ(life().Plan.GoalCells[2][9].SealPoint, 0);
    EXPECT_GT(life().Plan.GoalCells[2][42].LoanKingaku, 0);
}

TEST_F(PlanLoanTest, ALoanOverAnotherStickersYearIsRefusedAndNothingIsStored)
{
    // A car in 2029 (age 59, column 30) on the house's row, inside 35 years from 2008.
    ASSERT_TRUE(life().Db->DbInsert(QStringLiteral("L_ライフプラン"),
                                    QStringLiteral("1, 0, 3, 59, 1, 4, 26, 250, 250")));
    frmPlan* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    auto* goals = sheet->findChild<FlexGrid*>(QStringLiteral("grdLife1"));
    auto* totals = sheet->findChild<FlexGrid*>(QStringLiteral("grdLifeTotal"));
    ASSERT_EQ(goals->TextMatrix(3, 30), QStringLiteral("250"));
    // Remembered before the loan, to show later that the refusal leaves the totals alone.
    const QString total10 = totals->TextMatrix(0, 10);

    clickCell(goals, 3, 9);
    sheet->findChild<QAction*>(QStringLiteral("mnuToolItem0"))->trigger();
    QApplication::processEvents();
    QWidget* input = topLevel(QStringLiteral("frmLoan02"));
    ASSERT_NE(input, nullptr);
    test::typeLoanAndWorkItOut(input);
    QWidget* result = topLevel(QStringLiteral("frmLoan03"));
    ASSERT_NE(result, nullptr);
    clickButton(result, "cmdEdit_1");

    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.last(),
              QStringLiteral("「ローン設定をする場合は、２つ以上のシールを貼付できません。"
                             "別の欄でローン設定を行ってください"));
    // Both stickers stay as they were, no year of the loan is placed and nothing is stored.
    const LifePlanModel& m = life().Plan;
    EXPECT_EQ(m.GoalCells[2][8].SealCd, 1);
    EXPECT_EQ(m.GoalCells[2][8].LoanKingaku, 3000);
    EXPECT_EQ(m.GoalCells[2][29].SealCd, 26);
    EXPECT_EQ(m.GoalCells[2][29].SealPoint, 1);
    // Indexes 9 and 10 follow the house, 28 and 30 stand on both sides of the car, and 42 would be
    // the loan's last year; c is printed to tell which one failed.
    for (int c : {9, 10, 28, 30, 42}) EXPECT_FALSE(m.GoalCells[2][size_t(c)].occupied()) << c;
    EXPECT_EQ(goals->TextMatrix(3, 10), QString());
    EXPECT_EQ(totals->TextMatrix(0, 10), total10);
    // The condition holds for every row, so this counts the whole table.
    EXPECT_EQ(life().Db->GetRcCount(QStringLiteral("L_ローン返済表"), QStringLiteral("1 = 1")), 0);
    EXPECT_TRUE(sheet->isEnabled());
    delete sheet;
}

// Esc in the loan windows closes them as their close boxes do: the design sheet takes input
// again after the input window, and after the result window.
TEST_F(PlanLoanTest, EscapeInTheLoanWindowsGivesTheSheetBack)
{
    frmPlan* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    auto* goals = sheet->findChild<FlexGrid*>(QStringLiteral("grdLife1"));
    // Focus belongs to the active window, so the window is made active first. The key then goes to
    // the widget with the focus, as a typed key would, or to the window itself when nothing has
    // it.
    const auto escape = [](QWidget* window) {
        QApplication::setActiveWindow(window);
        QTRY_VERIFY(window->isActiveWindow());
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keyClick(to, Qt::Key_Escape);
        QApplication::processEvents();
    };

    // A click on the house sticker starts its loan.
    clickCell(goals, 3, 9);
    ASSERT_FALSE(sheet->isEnabled());
    QWidget* input = topLevel(QStringLiteral("frmLoan02"));
    ASSERT_NE(input, nullptr);
    escape(input);
    EXPECT_EQ(topLevel(QStringLiteral("frmLoan02")), nullptr);
    // Leaving the input window must not lead on to the result window.
    EXPECT_EQ(topLevel(QStringLiteral("frmLoan03")), nullptr);
    EXPECT_TRUE(sheet->isEnabled());

    // The same cell starts a loan a second time, which shows that the first Esc left nothing
    // behind that blocks it.
    clickCell(goals, 3, 9);
    input = topLevel(QStringLiteral("frmLoan02"));
    ASSERT_NE(input, nullptr);
    test::typeLoanAndWorkItOut(input);
    QWidget* result = topLevel(QStringLiteral("frmLoan03"));
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(sheet->isEnabled());
    escape(result);
    EXPECT_EQ(topLevel(QStringLiteral("frmLoan03")), nullptr);
    EXPECT_TRUE(sheet->isEnabled());
    EXPECT_EQ(
        life().Db->GetRcCount(QStringLiteral("L_ローン返済表"), QStringLiteral("KojinCd = 1")), 0)
        << "nothing transferred";
}

}  // namespace
}  // namespace lifeplanner
