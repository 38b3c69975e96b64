/*
 * Drives the life plan sheet as a user would, choosing plans, dropping stickers, typing budgets
 * and opening the settings and palette windows, and also checks its painting and layout. SetUp
 * fills a temporary Life.mdb and the shared life() state and registers the window factories;
 * open() then creates the sheet by name and looks up its grids. Results are read from the grid
 * text, the life().Plan model and rows counted in the database. Message boxes go to an answerer
 * that notes the prompt in boxes and returns answer, so a test sets answer before the step that
 * asks.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/db/clsDBIO.h"
#include "common/text/basApi.h"
#include "common/ui/DefaultSkin.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/app/basLifeMain.h"
#include "lifeplanner/app/frmMain.h"
#include "lifeplanner/app/tests/ToolStripProbe.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/loan/frmNumpad.h"
#include "lifeplanner/plan/frmAddBmp.h"
#include "lifeplanner/plan/frmCalIco.h"
#include "lifeplanner/plan/frmLifeKazoku.h"
#include "lifeplanner/plan/frmPlan.h"
#include "lifeplanner/plan/tests/GridTyping.h"
#include "lifeplanner/program/LifeProgram.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/FlexGridStack.h"
#include "platform/jet/Jet.h"
#include "platform/testing/NumberInput.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Twips.h"

namespace lifeplanner {
namespace {

using platform::flexgrid::FlexGrid;

// The grids and the model count differently. Column 0 holds captions and column 1 the plan's first
// year, so column c is Cells[c - 1]. Row 0 of the goal grid holds the years, so goal row r is
// GoalCells[r - 1], while person row r is MemberRows[r]. Plan 1 starts in 2000, which makes 2005
// column 6. A member has two rows, so the daughter's are 2 and 3.
class frmPlanTest : public ::testing::Test
{
protected:
    // resetLife() comes first because life() is shared by the tests of the process. The paths have
    // to be set before FncLifeDbCheck and DbOpenWt, which are given folders built from them. The
    // rows are stored before a test calls open(), so the sheet finds two plans, 1 and 3.
    void SetUp() override
    {
        resetLife();
        LifeState& s = life();
        s.DataRoot = platform::testing::makeTempFolder(QStringLiteral("lifeplanwindow"));
        s.LifePath = QStringLiteral("life/");
        s.ThisYear = 2026;
        ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(s.DataRoot, s.LifeFolder()));
        s.Db = std::make_unique<common::clsDBIO>();
        ASSERT_TRUE(s.Db->DbOpenWt(s.LifeFolder(), QStringLiteral("Life.mdb")));
        for (const char* row : {"1, 1, '山田一郎', 1, 19700101, '本人', 2000, 0, 0",
                                "1, 2, '花子', 2, 20100401, '長女', 0, 0, 0",
                                "3, 1, '鈴木', 2, 19800505, '本人', 2020, 0, 0"})
            ASSERT_TRUE(s.Db->DbInsert(QStringLiteral("L_家族"), QString::fromUtf8(row)));
        // A goal sticker at the father's age 35 (2005) and her first-row sticker at age 6.
        for (const char* row : {"1, 0, 1, 35, 1, 1, 1, 3000, 3000", "1, 2, 1, 6, 1, 2, 13, 50, 50"})
            ASSERT_TRUE(s.Db->DbInsert(QStringLiteral("L_ライフプラン"), QString::fromUtf8(row)));
        // Windows are created by name through the registry, so the factories must be in place
        // before open(). This one also runs SubConnectPlanDialogs on the new sheet, a step that a
        // sheet constructed directly would lack.
        common::WindowRegistry::Register(frmPlan::kFormName, [](QWidget* parent) -> QWidget* {
            auto* sheet = new frmPlan(parent);
            SubConnectPlanDialogs(sheet);
            return sheet;
        });
        common::WindowRegistry::Register(frmNumpad::kFormName, [](QWidget* parent) -> QWidget* {
            return new frmNumpad(life().LifeIni(), parent);
        });
        common::WindowRegistry::Register(frmLifeKazoku::kFormName, [](QWidget* parent) -> QWidget* {
            return new frmLifeKazoku(parent);
        });
        common::WindowRegistry::Register(frmCalIco::kFormName, [](QWidget* parent) -> QWidget* {
            return new frmCalIco(parent);
        });
        // The lambda captures this, the fixture of a single test, so TearDown has to take the
        // answerer out before the fixture is destroyed.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                boxes.append(r.prompt);
                return answer;
            });
    }
    void TearDown() override
    {
        // The pointer is still null if open() did not run, and deleting null does nothing. The
        // sheet goes first, while the answerer and life() are still in place. The modal flag is
        // global and could otherwise stay at 1 after a test that ended with a settings window
        // open.
        delete sheet;
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        common::basModalShow::SubSetModalFlg(0);
        resetLife();
    }
    // ASSERT macros return from the function they stand in and need it to be void, so this step
    // and the others below return nothing and hand over what they find through members.
    void open()
    {
        sheet = common::WindowRegistry::CreateAs<frmPlan>(frmPlan::kFormName);
        ASSERT_NE(sheet, nullptr);
        sheet->resize(1000, 700);
        sheet->show();
        QApplication::processEvents();
        combo = sheet->findChild<QComboBox*>(QStringLiteral("cboName"));
        goals = sheet->findChild<FlexGrid*>(QStringLiteral("grdLife1"));
        persons = sheet->findChild<FlexGrid*>(QStringLiteral("grdLife2"));
        totals = sheet->findChild<FlexGrid*>(QStringLiteral("grdLifeTotal"));
        ASSERT_TRUE(combo && goals && persons && totals);
    }
    // Picks a plan in the list as a person does: open the list, choose the entry.
    void choose(const QString& name)
    {
        // findText gives -1 for a name not in the list, which ends the step here. setCurrentIndex
        // makes the choice without the popup, and processing events lets queued work run before
        // the caller looks at the result.
        const int index = combo->findText(name);
        ASSERT_GE(index, 0);
        combo->setFocus();
        combo->setCurrentIndex(index);
        QApplication::processEvents();
    }

    frmPlan* sheet = nullptr;
    QComboBox* combo = nullptr;
    FlexGrid* goals = nullptr;
    FlexGrid* persons = nullptr;
    FlexGrid* totals = nullptr;
    QStringList boxes;
    // Returned for each message box until a test changes it. It is read when the box is asked for,
    // so a change in the middle of a test holds for the boxes after it.
    int16_t answer = common::basModalShow::vbOK;

    // Looked up on each call rather than kept in a member. The result is null when the sheet has
    // no palette, so tests check it before the first use.
    frmCalIco* palette() const { return qobject_cast<frmCalIco*>(sheet->stickerPalette()); }
    // Presses the sticker of `code` in the palette, as the start of a drag does.
    void pick(int16_t code)
    {
        // SealList counts from 1 and shares its index with the label names, so entry i is shown by
        // imgTheme followed by i. The press chooses the sticker, whose code dropOn() then takes
        // from life().Plan.CurSealCd. The button is released at once; the drag itself is played by
        // dropOn().
        frmCalIco* p = palette();
        ASSERT_NE(p, nullptr);
        for (int i = 1; i <= p->SealCount(); ++i)
            if (p->SealList(i).SealNo.toInt() == code) {
                auto* image = p->findChild<QLabel*>(QStringLiteral("imgTheme%1").arg(i));
                ASSERT_NE(image, nullptr);
                QTest::mousePress(image, Qt::LeftButton);
                QTest::mouseRelease(image, Qt::LeftButton);
                return;
            }
        FAIL() << "sticker " << code << " not offered";
    }
    void pickEraser()
    {
        auto* eraser = palette()->findChild<QLabel*>(QStringLiteral("imgErase"));
        ASSERT_NE(eraser, nullptr);
        QTest::mousePress(eraser, Qt::LeftButton);
        QTest::mouseRelease(eraser, Qt::LeftButton);
    }
    // The drag ends over a cell of the grid: the window system sends enter, move and drop.
    void dropOn(FlexGrid* grid, int row, int col)
    {
        // The cell is scrolled into view first, because the centre of a cell outside the view is a
        // point the viewport does not cover. The data carry the code as decimal text under the
        // sheet's own type, and the events go to the viewport, where an item view receives its
        // drags. sendEvent returns after delivery, so the data and the events can live on the
        // stack.
        grid->ShowCell(row, col);
        QApplication::processEvents();
        const QPoint at = grid->visualRect(grid->model()->index(row, col)).center();
        QMimeData data;
        data.setData(frmPlan::kStickerMime, QByteArray::number(life().Plan.CurSealCd));
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &drop);
        QApplication::processEvents();
    }
    // Works on the pad that the drop before it opened. Its buttons are named by their digit, so
    // 180 presses cmdNumber_1, cmdNumber_8 and cmdNumber_0, and cmdKinyu then enters the figure.
    // The pad closes on that, so another figure needs another drop.
    void padType(const QString& digits)
    {
        QWidget* pad = sheet->numpad();
        ASSERT_NE(pad, nullptr);
        for (QChar d : digits)
            QTest::mouseClick(pad->findChild<QPushButton*>(QStringLiteral("cmdNumber_%1").arg(d)),
                              Qt::LeftButton);
        QTest::mouseClick(pad->findChild<QPushButton*>(QStringLiteral("cmdKinyu")), Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(frmPlanTest, OpensByNameWithThePlansAndShowsTheFirst)
{
    open();
    // Two stored plans and the entry for a new one make three. The columns run from 2000 to 2079,
    // which is 80 years. Born in 1970, the father is 30 in the first column; the daughter, born in
    // 2010, is 6 in 2016, which is column 17.
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("山田一郎"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("＜新規＞"));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(life().SelKojinCd, 1);
    EXPECT_EQ(goals->TextMatrix(0, 1), QStringLiteral("   2000年"));
    EXPECT_EQ(goals->TextMatrix(0, 80), QStringLiteral("   2079年"));
    EXPECT_EQ(goals->TextMatrix(1, 0), QStringLiteral("家族の目標１"));
    EXPECT_EQ(goals->TextMatrix(1, 6), QStringLiteral("3000"));
    EXPECT_EQ(persons->TextMatrix(0, 0), QStringLiteral("本人 \n山田一郎"));
    EXPECT_EQ(persons->TextMatrix(2, 0), QStringLiteral("長女\n花子"));
    EXPECT_EQ(persons->TextMatrix(0, 1), QStringLiteral("30歳"));
    EXPECT_EQ(persons->TextMatrix(2, 1), QString());  // before her birth
    EXPECT_EQ(persons->TextMatrix(2, 17), QStringLiteral("6歳\n\n50"));
    EXPECT_TRUE(persons->Cell(platform::flexgrid::flexcpPicture, 2, 17).isValid());
    EXPECT_EQ(persons->Rows(), 14);
    EXPECT_EQ(totals->TextMatrix(0, 0), QStringLiteral("予算合計"));
    // The totals group thousands while the goal cell above shows plain digits, and a year without
    // stickers totals 0 instead of staying blank.
    EXPECT_EQ(totals->TextMatrix(0, 6), QStringLiteral("3,000"));
    EXPECT_EQ(totals->TextMatrix(0, 2), QStringLiteral("0"));
}

TEST_F(frmPlanTest, SwitchingPlansAndBackKeepsWhatWasPlaced)
{
    open();
    // A sticker placed on her second row at age 12 (column 23).
    LifeCellRec& cell = life().Plan.MemberRows[3].Cells[22];
    // Born in 2010, she is 12 in 2022, and 2022 - 2000 gives the index 22 in Cells, which is
    // column 23 on the sheet.
    cell.SealCd = 15;
    cell.SealKubun = 2;
    cell.SealPoint = 1;
    cell.Kingaku = cell.LoanKingaku = 100;
    // The cell was written straight into the model, past the sheet's own drop handling, so the
    // plan has to be marked as changed by hand.
    sheet->ChgFlg = 1;

    choose(QStringLiteral("鈴木"));
    EXPECT_EQ(life().SelKojinCd, 3);
    EXPECT_EQ(goals->TextMatrix(0, 1), QStringLiteral("   2020年"));
    EXPECT_EQ(persons->TextMatrix(2, 0), QString());
    // The first index is the sticker kind less one and the second the column less one, so kind 2
    // in column 23 is [1][22]. The amounts are those of plan 1, held in the model while plan 3 is
    // shown.
    EXPECT_EQ(life().Plan.SealKubunTotal[1][22], 100);
    EXPECT_EQ(life().Plan.SealKubunTotal[1][16], 50);

    choose(QStringLiteral("山田一郎"));
    // A member's second row carries no age, and the two line breaks stay so that the budget keeps
    // its place on the third line.
    EXPECT_EQ(persons->TextMatrix(3, 23), QStringLiteral("\n\n100"));
    EXPECT_EQ(totals->TextMatrix(0, 23), QStringLiteral("100"));
    EXPECT_EQ(totals->TextMatrix(0, 6), QStringLiteral("3,000"));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(frmPlanTest, AFailedSaveKeepsThePlanShownAndRefusesToLeaveIt)
{
    open();
    // Her second row at age -9 cannot be stored: another plan's row holds the place.
    ASSERT_TRUE(life().Db->DbInsert(QStringLiteral("L_ライフプラン"),
                                    QStringLiteral("3, 2, 2, -9, 1, 2, 14, 40, 40")));
    // The index leaves KojinCd out, so places clash between plans: the row just stored for plan 3,
    // member 2, row 2, age -9 blocks the same place in plan 1. The other stored rows differ from
    // one another in these three fields, so the index itself can be created.
    ASSERT_TRUE(life().Db->DbExecute(QStringLiteral(
        "CREATE UNIQUE INDEX one_place ON L_ライフプラン (SubKojinCd, GyouNo, Age)")));
    // The year 2001 is column 2, hence Cells[1], and 2001 - 2010 gives the age -9 used in the
    // blocking row.
    LifeCellRec& cell = life().Plan.MemberRows[3].Cells[1];  // 2001, before her birth
    cell.SealCd = 14;
    cell.SealKubun = 2;
    cell.SealPoint = 1;
    cell.Kingaku = cell.LoanKingaku = 40;
    sheet->ChgFlg = 1;

    choose(QStringLiteral("鈴木"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(
        boxes[0],
        QStringLiteral("ライフプランを保存できませんでした。入力した内容は画面に残っています。"));
    // The choice had already moved the list to 鈴木, so the list has to return to the plan that is
    // still in the model; otherwise it would name one plan while the cells belong to another.
    EXPECT_EQ(combo->currentText(), QStringLiteral("山田一郎"));
    EXPECT_EQ(life().SelKojinCd, 1);
    EXPECT_EQ(life().Plan.MemberRows[3].Cells[1].SealCd, 14);

    QSignalSpy closed(sheet, &LifeSheet::ULoadForm);
    int16_t cancel = 0;
    // Closing tries to save again, hence the second message. A cancel of 1 tells the caller to
    // keep the window, and ULoadForm must not be sent, because it reports a close that has taken
    // place.
    sheet->FrmUnLoad(cancel);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(boxes.size(), 2);
}

TEST_F(frmPlanTest, ClosingSavesAndReleasesTheModel)
{
    open();
    // This is the far corner of the goals, row 5 in 2079. Goals are stored under SubKojinCd 0 with
    // the main person's age, here 2079 - 1970 = 109, so a loop that ended one row or one year
    // short would lose this sticker.
    life().Plan.GoalCells[4][79].SealCd = 37;
    life().Plan.GoalCells[4][79].SealKubun = 6;
    life().Plan.GoalCells[4][79].SealPoint = 1;
    life().Plan.GoalCells[4][79].LoanKingaku = 300;
    QSignalSpy closed(sheet, &LifeSheet::ULoadForm);
    int16_t cancel = 0;
    sheet->FrmUnLoad(cancel);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(closed.count(), 1);
    // The model is empty by now, so the row counted next comes from the save made on the way out.
    // Saving has to precede the release, or there would be nothing left to write.
    EXPECT_TRUE(life().Plan.MemberRows.empty());
    EXPECT_EQ(life().Db->GetRcCount(QStringLiteral("L_ライフプラン"),
                                    QStringLiteral("KojinCd = 1 AND SubKojinCd = 0 AND GyouNo = 5 "
                                                   "AND Age = 109 AND SealCd = 37")),
              1);
}

TEST_F(frmPlanTest, StickersDroppedAndBudgetsTypedSurviveSwitchingPlans)
{
    open();
    ASSERT_NE(palette(), nullptr);
    // The car (26, budget 250) on family goal 2 in 2003, then 180 typed on the pad.
    pick(26);
    // Column 4 is 2003. The drop enters the sticker's own budget and opens the pad, and the figure
    // typed there then replaces it in the cell and in the total.
    dropOn(goals, 2, 4);
    EXPECT_EQ(goals->TextMatrix(2, 4), QStringLiteral("250"));
    EXPECT_TRUE(goals->Cell(platform::flexgrid::flexcpPicture, 2, 4).isValid());
    EXPECT_EQ(totals->TextMatrix(0, 4), QStringLiteral("250"));
    padType(QStringLiteral("180"));
    EXPECT_EQ(sheet->numpad(), nullptr);  // the pad closes after 記入
    EXPECT_EQ(goals->TextMatrix(2, 4), QStringLiteral("180"));
    EXPECT_EQ(totals->TextMatrix(0, 4), QStringLiteral("180"));
    // Her school (14) on her first row at age 6 replaces the sticker there.
    pick(14);
    dropOn(persons, 2, 17);
    // SetUp stored sticker 13 with 50 in this place. The new sticker replaces it, so the cell
    // shows the 100 of sticker 14 and not a sum of 150.
    EXPECT_EQ(persons->TextMatrix(2, 17), QStringLiteral("6歳\n\n100"));
    EXPECT_EQ(life().Plan.MemberRows[2].Cells[16].SealCd, 14);
    // A year before her birth takes nothing.
    dropOn(persons, 2, 3);
    // Column 3 is 2002, and she is born in 2010. Unlike the housing refusal in the next test, this
    // one shows no message, since boxes is still empty at the end.
    EXPECT_FALSE(life().Plan.MemberRows[2].Cells[2].occupied());
    // Noted before the switches and compared after them, so the test shows that the total computed
    // from the stored rows equals the one built up by drops.
    const QString total17 = totals->TextMatrix(0, 17);

    choose(QStringLiteral("鈴木"));
    choose(QStringLiteral("山田一郎"));
    EXPECT_EQ(goals->TextMatrix(2, 4), QStringLiteral("180"));
    EXPECT_EQ(persons->TextMatrix(2, 17), QStringLiteral("6歳\n\n100"));
    EXPECT_EQ(totals->TextMatrix(0, 4), QStringLiteral("180"));
    EXPECT_EQ(totals->TextMatrix(0, 17), total17);
    EXPECT_EQ(totals->TextMatrix(0, 6), QStringLiteral("3,000"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
}

TEST_F(frmPlanTest, HousingBelongsToTheGoalsAndStartsItsLoanThere)
{
    open();
    QSignalSpy loanAsked(sheet, &frmPlan::LoanShowRequested);
    // Code 1 is a housing sticker. Row 0 belongs to the main person, and even there it is refused
    // with a message and the cell stays free.
    pick(1);
    dropOn(persons, 0, 5);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("住宅関連のシ－ルは家族の目標に貼り付けてください。"));
    EXPECT_FALSE(life().Plan.MemberRows[0].Cells[4].occupied());
    EXPECT_EQ(sheet->ChgFlg, 1);  // a refused drop marks the sheet all the same

    // Column 11 is 2010. A housing sticker on a goal opens no pad: the sheet fills CurLoan with
    // the price of 3000 and the start year, sends LoanShowRequested and stays disabled while the
    // loan windows are at work.
    dropOn(goals, 3, 11);
    ASSERT_EQ(loanAsked.size(), 1);
    EXPECT_FALSE(sheet->isEnabled());
    EXPECT_EQ(life().CurLoan.KounyuKingaku, 3000.0f);
    EXPECT_EQ(life().CurLoan.StartYear, 2010);
    EXPECT_EQ(sheet->numpad(), nullptr);
    // The simulation hands back three years; the sheet is usable once the result closes.
    sheet->EvtLoan02_ULoadForm(2);
    EXPECT_FALSE(sheet->isEnabled());
    // The list holds one amount for each year from the start: 600 for 2010, then 100 for 2011 and
    // 100 for 2012, which are columns 11 to 13. The test plays the loan windows by calling the
    // sheet's handlers in their order, and the sheet is enabled by the close of the last one, not
    // by the amounts arriving.
    sheet->EvtLoan03_CmdTenki({600, 100, 100});
    sheet->EvtLoan03_ULoadForm();
    EXPECT_TRUE(sheet->isEnabled());
    EXPECT_EQ(goals->TextMatrix(3, 11), QStringLiteral("600"));
    EXPECT_EQ(goals->TextMatrix(3, 13), QStringLiteral("100"));
    EXPECT_EQ(totals->TextMatrix(0, 12), QStringLiteral("100"));

    // A sticker on a later year of the loan is refused; the eraser there asks first.
    pick(26);
    dropOn(goals, 3, 12);
    EXPECT_EQ(boxes.last(), QStringLiteral("この欄はすでにローン設定がおこなわれています。\r\n"
                                           "シールはローンを設定していない欄に貼ってください。"));
    pickEraser();
    EXPECT_EQ(life().Plan.CurSealCd, 999);
    // Set before the drop, because the question is asked and answered within it. Cancelling leaves
    // the amounts of the loan and its single row in L_ローン返済表 untouched.
    answer = common::basModalShow::vbCancel;
    dropOn(goals, 3, 13);
    EXPECT_EQ(boxes.last(), QStringLiteral("ローン設定を削除します。よろしいですか。"));
    EXPECT_EQ(goals->TextMatrix(3, 12), QStringLiteral("100"));
    EXPECT_EQ(life().Db->GetRcCount(QStringLiteral("L_ローン返済表"), QStringLiteral("1 = 1")), 1);
    answer = common::basModalShow::vbOK;
    // The eraser falls on the loan's third year, but the loan goes as a whole: columns 11 to 13,
    // their share of the totals and the repayment row. Clearing one cell alone would leave a loan
    // with a missing year.
    dropOn(goals, 3, 13);
    for (int c : {11, 12, 13}) EXPECT_EQ(goals->TextMatrix(3, c), QString()) << c;
    EXPECT_EQ(totals->TextMatrix(0, 11), QStringLiteral("0"));
    EXPECT_EQ(life().Db->GetRcCount(QStringLiteral("L_ローン返済表"), QStringLiteral("1 = 1")), 0);
}

using testing::pickCell;
using testing::typeCell;

TEST_F(frmPlanTest, ANewPlanWithAChildIsRegisteredThenFilledAndKeptAcrossSwitches)
{
    open();
    choose(QStringLiteral("＜新規＞"));
    // The window can be a descendant of the sheet or a top-level window apart from it, so both
    // places are searched before the test gives up.
    auto* settings = sheet->findChild<frmLifeKazoku*>();
    if (!settings)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* k = qobject_cast<frmLifeKazoku*>(w)) settings = k;
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(sheet->isEnabled());
    // While the settings are open the sheet is disabled and the global modal flag is 1. Both have
    // to be undone when the window closes, which is checked after the registration.
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 1);
    auto* grid = settings->findChild<FlexGrid*>(QStringLiteral("grdKazoku"));
    ASSERT_NE(grid, nullptr);

    // A bad birth date is refused and nothing is stored.
    typeCell(grid, 1, 1, QStringLiteral("佐藤"));
    // 2001 was not a leap year, so the date has the right form but names no day. Row 1 is the main
    // person, whose relationship 本人 appears without being typed.
    typeCell(grid, 1, 2, QStringLiteral("2001/02/29"));
    pickCell(grid, 1, 3, QStringLiteral("男"));
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("男"));
    EXPECT_EQ(grid->TextMatrix(1, 4), QStringLiteral("本人"));
    QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("cmdEdit1")),
                      Qt::LeftButton);
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.last(), QStringLiteral("生年月日を正しく入力してください。"));
    EXPECT_EQ(life().Db->GetRcCount(QStringLiteral("L_家族"), QStringLiteral("Nm = '佐藤'")), 0);

    // Emptied first, so that the new date is typed into a blank editor and not over the refused
    // one.
    grid->setTextMatrix(1, 2, QString());
    typeCell(grid, 1, 2, QStringLiteral("1980/06/01"));
    typeCell(grid, 2, 1, QStringLiteral("みく"));
    typeCell(grid, 2, 2, QStringLiteral("2010/04/01"));
    pickCell(grid, 2, 3, QStringLiteral("女"));
    typeCell(grid, 2, 4, QStringLiteral("長女"));
    QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("cmdEdit1")),
                      Qt::LeftButton);
    QApplication::processEvents();
    // Without a running event loop, processEvents() leaves deleteLater() requests waiting, so they
    // are delivered by hand. The same line serves the same purpose in the tests below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Plans 1 and 3 are stored: the new one is 4, shown at once, with her stickers.
    EXPECT_TRUE(sheet->isEnabled());
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 0);
    EXPECT_EQ(life().SelKojinCd, 4);
    EXPECT_EQ(combo->currentText(), QStringLiteral("佐藤"));
    EXPECT_EQ(combo->itemText(combo->count() - 1), QStringLiteral("＜新規＞"));
    // SetUp put ThisYear at 2026 and the new plan starts there, so column 3 is 2028. The daughter,
    // born in 2010, is 18 in that year, which is why her sticker is looked for in Cells[2].
    EXPECT_EQ(goals->TextMatrix(0, 1), QStringLiteral("   2026年"));
    // She is 16 in 2026: her stickers at 6 and 12 lie before the sheet, 15 too; 18 in 2028.
    EXPECT_EQ(life().Plan.MemberRows[2].Cells[2].SealCd, 19);
    EXPECT_EQ(persons->TextMatrix(2, 3), QStringLiteral("18歳\n\n200"));

    // Then the car on a goal, a budget on the pad, and away and back.
    pick(26);
    dropOn(goals, 1, 2);
    padType(QStringLiteral("300"));
    // Both totals are noted, the one of the year just changed and the one of the year after with
    // her sticker, so the switch back is checked for typed and for prefilled amounts.
    const QString total2 = totals->TextMatrix(0, 2);
    const QString total3 = totals->TextMatrix(0, 3);
    EXPECT_EQ(total2, QStringLiteral("300"));
    choose(QStringLiteral("山田一郎"));
    choose(QStringLiteral("佐藤"));
    EXPECT_EQ(goals->TextMatrix(1, 2), QStringLiteral("300"));
    EXPECT_EQ(totals->TextMatrix(0, 2), total2);
    EXPECT_EQ(totals->TextMatrix(0, 3), total3);
}

// With "Life.mdb" not open (damaged since the start), 登録 says why it cannot register instead
// of doing nothing, and the settings stay open with what was typed.
TEST_F(frmPlanTest, RegisteringWithoutTheDatabaseSaysWhy)
{
    open();
    choose(QStringLiteral("＜新規＞"));
    frmLifeKazoku* settings = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* k = qobject_cast<frmLifeKazoku*>(w)) settings = k;
    ASSERT_NE(settings, nullptr);
    auto* grid = settings->findChild<FlexGrid*>(QStringLiteral("grdKazoku"));
    typeCell(grid, 1, 1, QStringLiteral("佐藤"));
    typeCell(grid, 1, 2, QStringLiteral("1980/06/01"));
    pickCell(grid, 1, 3, QStringLiteral("男"));
    // Closed after the typing, so that choosing the new plan and filling the row still had the
    // database and the registration is the step that meets it closed. Earlier prompts are then
    // dropped, because the click has to raise exactly one.
    ASSERT_TRUE(life().Db->DbClose());
    boxes.clear();
    QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("cmdEdit1")),
                      Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Life.mdb"))) << boxes[0].toStdString();
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("佐藤"));
}

// The palette opens beside a main window that fills the smallest screen's width, right edges
// aligned, as it is first opened: wholly inside the work area at the size it shows, the eraser
// with its whole picture and its caption.
TEST_F(frmPlanTest, ThePaletteOpensInsideTheScreenWithTheWholeEraser)
{
    // The palette takes its place from the main window when it opens, so the form has to be sized
    // and registered before open(). SubSetMainForm is given the address of a local object, which
    // is why the end of the test sets it back to null before main goes out of scope.
    frmMain main;
    main.setGeometry(0, platform::ui::twipsToPixelsY(1400),
                     main.screen()->availableGeometry().width(),
                     platform::ui::twipsToPixelsY(7220) - 30);
    basLifeMain::SubSetMainForm(&main);
    open();
    frmCalIco* p = palette();
    ASSERT_NE(p, nullptr);
    // The borders belong to the window system and are known once the window has been shown; before
    // that, frameGeometry() can lack them and the comparison with the work area would prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    const QRect area = p->screen()->availableGeometry();
    const QRect frame = p->frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << " in "
        << area.width() << "x" << area.height();

    auto* eraser = p->findChild<QLabel*>(QStringLiteral("imgErase"));
    ASSERT_NE(eraser, nullptr);
    ASSERT_FALSE(eraser->pixmap().isNull());
    // On a scaled screen a pixmap holds more pixels than it covers. Its device independent size is
    // in the same units as the label's rectangle, so the two can be compared.
    const QSize picture = eraser->pixmap().deviceIndependentSize().toSize();
    EXPECT_GE(eraser->contentsRect().width(), picture.width());
    EXPECT_GE(eraser->contentsRect().height(), picture.height());
    // Within the palette, not cut by its bottom panel.
    auto* panel = p->findChild<QWidget*>(QStringLiteral("picCtrl"));
    ASSERT_NE(panel, nullptr);
    // Both rectangles are in the panel's coordinates. A child is drawn inside its parent's area
    // alone, so any part of the eraser outside the panel would be cut off even with a label of the
    // right size.
    EXPECT_TRUE(panel->rect().contains(QRect(eraser->mapTo(panel, QPoint(0, 0)), eraser->size())));
    QLabel* caption = nullptr;
    for (auto* l : panel->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("消しゴム")) caption = l;
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->isVisible());
    // A visible label can still cut its text, so its height is compared with the height of the
    // font.
    EXPECT_GE(caption->height(), caption->fontMetrics().height());
    p->close();
    basLifeMain::SubSetMainForm(nullptr);
}

TEST_F(frmPlanTest, APaletteAddsAStickerKindFromAThirtyTwoDotPicture)
{
    open();
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("pictures"));
    // Three pictures for three outcomes: flat.bmp has the wrong height, abcdefghi.bmp the right
    // size but a name of 9 + 4 = 13 bytes, and garden.bmp passes both checks.
    for (const auto& [name, height] :
         {std::pair{"flat.bmp", 16}, std::pair{"garden.bmp", 32}, std::pair{"abcdefghi.bmp", 32}}) {
        QImage image(32, height, QImage::Format_RGB32);
        image.fill(Qt::green);
        ASSERT_TRUE(image.save(folder + QString::fromLatin1(name), "BMP"));
    }
    const int before = palette()->SealCount();
    QTest::mouseClick(palette()->findChild<QPushButton*>(QStringLiteral("cmdEdit1")),
                      Qt::LeftButton);
    auto* add = palette()->findChild<frmAddBmp*>();
    ASSERT_NE(add, nullptr);
    EXPECT_FALSE(palette()->isEnabled());
    EXPECT_FALSE(add->SubBmpChoose(folder + QStringLiteral("flat.bmp")));
    EXPECT_EQ(boxes.last(), QStringLiteral("ライフデザインに使うビットマップファイルはサイズが\n"
                                           "32×32ドットのものにしてください"));
    // A FIFO under a picture's name is refused at once, never opened (it would wait for good).
    const QString fifo = folder + QStringLiteral("pipe.bmp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(add->SubBmpChoose(fifo));
    EXPECT_EQ(boxes.last(), fifo + QStringLiteral(" はファイルではないため、開けません。"));
    // A name of 13 bytes is refused at OK, and nothing is stored.
    ASSERT_TRUE(add->SubBmpChoose(folder + QStringLiteral("abcdefghi.bmp")));
    // The length of the name is checked at this point and not when the picture is chosen, since
    // the choice was accepted on the strength of its size.
    QTest::mouseClick(add->findChild<QPushButton*>(QStringLiteral("cmdEdit0")), Qt::LeftButton);
    EXPECT_EQ(boxes.last(), QStringLiteral("ファイル名は半角８文字､全角４文字までにしてください｡"));
    ASSERT_NE(palette()->findChild<frmAddBmp*>(), nullptr);

    // The refusal left the dialog open, so the same dialog goes on, and this choice takes the
    // place of the one before.
    ASSERT_TRUE(add->SubBmpChoose(folder + QStringLiteral("garden.bmp")));
    QTest::keyClicks(add->findChild<QLineEdit*>(QStringLiteral("txtTheme")),
                     QStringLiteral("niwa"));
    // A budget typed "4e5" is told naming the box and kept; OK refuses it and stores nothing,
    // never a seal of 45. The figure committed full-width by the input method is taken.
    auto* budget = add->findChild<QLineEdit*>(QStringLiteral("txtKingaku"));
    boxes.clear();
    platform::testing::putInto(budget, platform::testing::InputWay::Keys, QStringLiteral("4e5"));
    EXPECT_EQ(budget->text(), QStringLiteral("4e5"));
    EXPECT_TRUE(boxes.contains(QStringLiteral("金額は数値で入力してください。")));
    boxes.clear();
    QTest::mouseClick(add->findChild<QPushButton*>(QStringLiteral("cmdEdit0")), Qt::LeftButton);
    // The whole list is compared, so the refusal must be told once and with no other message
    // beside it. That is why boxes is cleared before the click.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("金額は数値で入力してください。")});
    ASSERT_NE(palette()->findChild<frmAddBmp*>(), nullptr);
    EXPECT_EQ(palette()->SealCount(), before);
    platform::testing::putInto(budget, platform::testing::InputWay::Commit, QStringLiteral("４５"));
    QTest::mouseClick(add->findChild<QRadioButton*>(QStringLiteral("optKind3")), Qt::LeftButton);
    QTest::mouseClick(add->findChild<QPushButton*>(QStringLiteral("cmdEdit0")), Qt::LeftButton);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(palette()->isEnabled());
    ASSERT_EQ(palette()->SealCount(), before + 1);
    // The list counts from 1, so the entry at SealCount() is the last one, where the new kind is
    // expected. The earlier count of before + 1 makes sure that this is not an old entry.
    const auto& added = palette()->SealList(palette()->SealCount());
    EXPECT_EQ(added.SealNm, QStringLiteral("niwa"));
    EXPECT_EQ(added.SealBmpNm, QStringLiteral("garden.bmp"));
    EXPECT_EQ(added.SealYosan, 45);
    EXPECT_EQ(added.SealKubun, 3);
}

// The new sticker's amount as the suite tries every number box: OK adds the sticker of the
// figure read, or refuses the box naming it, keeps the dialog and adds nothing.
TEST_F(frmPlanTest, ANewStickersAmountReadsTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    const SuiteNumberBox amount{
        "lifeplanner", "frmAddBmp", "txtKingaku", "金額", platform::text::NumberKind::Whole,
        "3000",        false,       true};
    open();
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("stickers"));
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::green);
    int made = 0;
    int before = 0;
    frmAddBmp* add = nullptr;
    platform::testing::SuiteNumberWindow window;
    // The three steps handed to the suite's runner share add, before and made by reference, which
    // works because the runner is called before this test returns. ASSERT cannot be used in a
    // function that returns a value, so a step that fails reports a null window or no figure.
    window.open = [&]() -> QWidget* {
        before = palette()->SealCount();
        QTest::mouseClick(palette()->findChild<QPushButton*>(QStringLiteral("cmdEdit1")),
                          Qt::LeftButton);
        add = palette()->findChild<frmAddBmp*>();
        if (add == nullptr) return nullptr;
        // A picture of a name of its own for each sticker, so that only the amount decides.
        const QString picture = folder + QStringLiteral("s%1.bmp").arg(++made);
        if (!image.save(picture, "BMP") || !add->SubBmpChoose(picture)) return nullptr;
        QTest::keyClicks(add->findChild<QLineEdit*>(QStringLiteral("txtTheme")),
                         QStringLiteral("kin"));
        return add;
    };
    window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
        QTest::mouseClick(add->findChild<QPushButton*>(QStringLiteral("cmdEdit0")), Qt::LeftButton);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A dialog that is still there means OK was refused. The deferred deletes have just been
        // delivered, so a dialog that closed after accepting the figure is not mistaken for a
        // refusal.
        if (palette()->findChild<frmAddBmp*>() != nullptr) {
            EXPECT_EQ(palette()->SealCount(), before) << "a sticker added";
            return std::nullopt;
        }
        // Exactly one new sticker counts as success. Otherwise no figure is returned, because the
        // last entry would then be a sticker from before this case.
        if (palette()->SealCount() != before + 1) return std::nullopt;
        return palette()->SealList(palette()->SealCount()).SealYosan;
    };
    // After an accepted figure no dialog is left, so this acts on one that refused. In the dialog
    // cmdEdit1 leaves it, whereas the button of the same name in the palette opens it. The next
    // case needs the palette enabled again and without a dialog.
    window.close = [&] {
        if (auto* open = palette()->findChild<frmAddBmp*>())
            QTest::mouseClick(open->findChild<QPushButton*>(QStringLiteral("cmdEdit1")),
                              Qt::LeftButton);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    platform::testing::expectSuiteNumberCases(amount, window, boxes);
}

TEST_F(frmPlanTest, PlanSettingsDeleteAMemberThenTheWholePlan)
{
    open();
    // The menu entry opens the settings of the plan shown. In their grid row 1 is the main person
    // and row 2 the daughter.
    sheet->findChild<QAction*>(QStringLiteral("mnuToolItem1"))->trigger();
    frmLifeKazoku* settings = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* k = qobject_cast<frmLifeKazoku*>(w)) settings = k;
    ASSERT_NE(settings, nullptr);
    auto* grid = settings->findChild<FlexGrid*>(QStringLiteral("grdKazoku"));
    ASSERT_EQ(grid->TextMatrix(2, 1), QStringLiteral("花子"));

    // The main person cannot go alone.
    grid->Select(1, 1);
    QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("cmdEdit2")),
                      Qt::LeftButton);
    EXPECT_EQ(boxes.last(), QStringLiteral("主となる人の一行削除はできません。"));

    // The deletions are confirmed with Yes, and the answer set here serves both the member and the
    // whole plan.
    answer = common::basModalShow::vbYes;
    grid->Select(2, 1);
    QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("cmdEdit2")),
                      Qt::LeftButton);
    // Deleting takes effect at once, without 登録: the grid row, the sheet behind it and the
    // stickers in the database have gone while the settings are still open.
    EXPECT_EQ(grid->TextMatrix(2, 1), QString());
    EXPECT_EQ(persons->TextMatrix(2, 0), QString());  // the sheet shows the plan without her
    EXPECT_EQ(life().Db->GetRcCount(QStringLiteral("L_ライフプラン"),
                                    QStringLiteral("KojinCd = 1 AND SubKojinCd = 2")),
              0);

    QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("cmdEdit3")),
                      Qt::LeftButton);
    EXPECT_EQ(combo->findText(QStringLiteral("山田一郎")), -1);
    // With its plan deleted the sheet shows none, which is what 0 stands for. Plan 3 still exists,
    // but it is taken up when the settings close and not before.
    EXPECT_EQ(life().SelKojinCd, 0);
    EXPECT_EQ(goals->TextMatrix(0, 1), QString());
    EXPECT_EQ(life().Db->GetRcCount(QStringLiteral("L_家族"), QStringLiteral("KojinCd = 1")), 0);
    EXPECT_EQ(grid->TextMatrix(1, 1), QString());
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("主"));

    // Closing reports the plans left; the sheet shows the first one.
    QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("cmdEdit0")),
                      Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(sheet->isEnabled());
    EXPECT_EQ(life().SelKojinCd, 3);
    EXPECT_EQ(combo->currentText(), QStringLiteral("鈴木"));
}

// asks tells whether deleting the code brings up the question in frmCaldel or is refused with a
// message. name becomes the end of the test's name, where gtest takes letters, digits and
// underscores.
struct DeleteCase
{
    const char* name;
    int16_t code;
    bool asks;
};

// TestWithParam is itself derived from ::testing::Test, as frmPlanTest is, so combining those two
// would give two Test bases. WithParamInterface adds the parameter alone.
class PaletteDelete : public frmPlanTest, public ::testing::WithParamInterface<DeleteCase>
{
};

TEST_P(PaletteDelete, BuiltInStickersStayOthersAskAndLeaveTheSheet)
{
    const DeleteCase& c = GetParam();
    // A sticker kind of the user's own with a picture of its own.
    const QString folder = life().LifeFolder() + LifeTemplates::kLifebmp;
    ASSERT_TRUE(QFile::copy(folder + LifeTemplates::stickerFileName(21),
                            folder + QStringLiteral("mine.bmp")));
    // 38 and 1002 are the first codes after the built-in ones, which end at 37 and at 1001. The
    // rows are stored before open(), so that the palette offers both stickers to pick().
    for (int16_t code : {int16_t(38), int16_t(1002)})
        ASSERT_TRUE(life().Db->DbInsert(QStringLiteral("L_シール"),
                                        QStringLiteral("%1, '自作', 'mine.bmp', 5, 3").arg(code)));
    open();
    pick(c.code);
    // The housing loan sticker would start a loan, which hides the palette: it is only picked.
    const bool placed = c.code != 1000;
    if (placed) {
        dropOn(goals, 4, 30);
        ASSERT_EQ(life().Plan.GoalCells[3][29].SealCd, c.code);
    }
    QSignalSpy deleted(palette(), &frmCalIco::CmdClick);
    QTest::mouseClick(palette()->findChild<QPushButton*>(QStringLiteral("cmdEdit2")),
                      Qt::LeftButton);
    auto* ask = palette()->findChild<QDialog*>(QStringLiteral("frmCaldel"));
    // A refusal must change nothing, so the sticker placed above is still in its cell. The steps
    // below belong to the codes that may be deleted.
    if (!c.asks) {
        EXPECT_EQ(ask, nullptr);
        ASSERT_FALSE(boxes.isEmpty());
        EXPECT_EQ(boxes.last(), QStringLiteral("このシールは削除できません。"));
        if (placed) EXPECT_EQ(life().Plan.GoalCells[3][29].SealCd, c.code);
        return;
    }
    ASSERT_NE(ask, nullptr);
    EXPECT_FALSE(palette()->isEnabled());
    QTest::mouseClick(ask->findChild<QPushButton*>(QStringLiteral("cmdEdit0")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(palette()->isEnabled());
    ASSERT_EQ(deleted.size(), 1);
    // Deleting a kind also takes its stickers off the plan. The cases that get this far, 38 and
    // 1002, were both placed, so the cell was filled before and its being free now has a meaning.
    EXPECT_FALSE(life().Plan.GoalCells[3][29].occupied());
    EXPECT_EQ(goals->TextMatrix(4, 30), QString());
    EXPECT_EQ(life().Db->GetRcCount(QStringLiteral("L_シール"),
                                    QStringLiteral("SealNo = %1").arg(c.code)),
              0);
    for (int i = 1; i <= palette()->SealCount(); ++i)
        EXPECT_NE(palette()->SealList(i).SealNo.toInt(), c.code);
}

// The codes stand on both sides of each limit, 37 and 38 as well as 1001 and 1002, so a limit
// moved by one makes a case fail. 1000 is the loan sticker that is picked but not placed.
INSTANTIATE_TEST_SUITE_P(frmPlan, PaletteDelete,
                         ::testing::Values(DeleteCase{"Code37", 37, false},
                                           DeleteCase{"Code38", 38, true},
                                           DeleteCase{"Code1000", 1000, false},
                                           DeleteCase{"Code1001", 1001, false},
                                           DeleteCase{"Code1002", 1002, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lifeplanner

namespace lifeplanner {
namespace {

// Acts on the modal window named name once it is up.
void whenModal(const QString& name, std::function<void(QWidget*)> act)
{
    // A modal window keeps the click that opens it from returning, so the test cannot act after
    // that click. The timer is started before it and looks every 10 ms from within the window's
    // own event loop.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
        QWidget* w = QApplication::activeModalWidget();
        // Until the right window is up the timer simply goes on. The name is compared so that some
        // other modal window is not acted on in its place.
        if (!w || !w->isVisible() || w->objectName() != name) return;
        // Stopped before act runs, because act can close the window or start another event loop,
        // and a further tick would then run it a second time. The timer is deleted later, since
        // this code is still being called from its signal.
        timer->stop();
        timer->deleteLater();
        act(w);
    });
    timer->start();
}

QWidget* shownWindow(const QString& name)
{
    // Hidden windows are passed over, so a window that has closed but waits for its deletion is
    // not returned. Null means that no such window is shown, which some tests check for.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name) return w;
    return nullptr;
}

TEST_F(frmPlanTest, TheFamilyReferencePicksAddsAndFollowsRegistryMembers)
{
    LifeState& s = life();
    s.ComPath = QStringLiteral("com/");
    {
        // The family registry is a database of its own, Family.mdb in the common folder. The block
        // ends the test's hold on it before the program's windows open the same file.
        QDir().mkpath(s.ComFolder());
        platform::jet::Error err;
        auto db =
            platform::jet::Database::create(s.ComFolder() + QStringLiteral("Family.mdb"), &err);
        ASSERT_TRUE(db);
        // さくら has KazokuCd 2 and SexFlg 1, which the settings grid later shows as 女. Codes 1 and 2
        // are taken by these rows, so the member added further down gets 3.
        for (const char* sql :
             {"CREATE TABLE 家族名 (FamilyNm TEXT(40))",
              "CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), BirthRekiFlg BYTE, "
              "BirthDate LONG, SexFlg BYTE, IconCd SHORT, DispNo LONG, OLDKenkouCd LONG, "
              "OLDKenkouNm TEXT(20), OLDNikkiCd LONG, OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, "
              "OLDRKijyunNm TEXT(20), OLDKojinCd LONG, OLDKojinNm TEXT(20))",
              "INSERT INTO 家族メンバー VALUES(1, '太郎', 0, 19800505, 2, 0, 1, 0, '', 0, '', 0, "
              "'', 0, '')",
              "INSERT INTO 家族メンバー VALUES(2, 'さくら', 0, 20150707, 1, 0, 2, 0, '', 0, '', "
              "0, '', 0, '')"})
            ASSERT_TRUE(db->execute(QString::fromUtf8(sql), &err)) << sql;
    }
    open();
    sheet->findChild<QAction*>(QStringLiteral("mnuToolItem1"))->trigger();
    QWidget* settings = shownWindow(QStringLiteral("frmLifeKazoku"));
    ASSERT_NE(settings, nullptr);
    auto* grid = settings->findChild<FlexGrid*>(QStringLiteral("grdKazoku"));
    ASSERT_EQ(grid->TextMatrix(2, 1), QStringLiteral("花子"));

    // The registry's window opens at the settings' right edge, without blocking them.
    QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("cmdOrbKazoku")),
                      Qt::LeftButton);
    QApplication::processEvents();
    QWidget* family = shownWindow(QStringLiteral("frmFamily"));
    ASSERT_NE(family, nullptr);
    // Both windows have to stay usable together, because a member is picked in one of them for the
    // row selected in the other.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const QRect frame = settings->frameGeometry();
    EXPECT_NEAR(family->x(), frame.x() + frame.width(), 1);
    EXPECT_NEAR(family->y(), frame.y(), 1);

    // さくら picked into row 3: her name, birth date and sex, linked; the cursor moves on.
    grid->Select(3, 1);
    // The list counts from 0, so row 1 is さくら. In the grid, column 5 takes her registry code and
    // column 6 the mark of the link. The relationship in column 4 stays blank, as the registry's
    // table has no such field.
    family->findChild<QListWidget*>(QStringLiteral("lstKazoku"))->setCurrentRow(1);
    QTest::mouseClick(family->findChild<QPushButton*>(QStringLiteral("cmdSelect")), Qt::LeftButton);
    const QStringList row3{grid->TextMatrix(3, 1), grid->TextMatrix(3, 2), grid->TextMatrix(3, 3),
                           grid->TextMatrix(3, 4), grid->TextMatrix(3, 5), grid->TextMatrix(3, 6)};
    EXPECT_EQ(row3, QStringList({QStringLiteral("さくら"), QStringLiteral("2015/07/07"),
                                 QStringLiteral("女"), QString(), QStringLiteral("2"),
                                 QStringLiteral("1")}));
    EXPECT_EQ(grid->Row(), 4);
    // A registry row keeps its name: a click there starts no editing; its relationship edits.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    grid->Select(3, 1);
    QTest::keyClick(grid->viewport(), Qt::Key_F2);
    EXPECT_FALSE(grid->isEditing());
    // Inside lifeplanner the bare name testing means the program's own helpers for typing into
    // grids, which is why gtest is written ::testing throughout.
    testing::typeCell(grid, 3, 4, QStringLiteral("次女"));
    EXPECT_EQ(grid->TextMatrix(3, 4), QStringLiteral("次女"));

    // A member added in the registry goes to the first row without a name.
    whenModal(QStringLiteral("frmFamilyMember"), [](QWidget* m) {
        m->findChild<QLineEdit*>(QStringLiteral("txtKazokuNm"))->setText(QStringLiteral("ゆう"));
        QTest::keyClicks(m->findChild<QLineEdit*>(QStringLiteral("txtYear")),
                         QStringLiteral("2020"));
        QTest::keyClicks(m->findChild<QLineEdit*>(QStringLiteral("txtMonth")), QStringLiteral("1"));
        QTest::keyClicks(m->findChild<QLineEdit*>(QStringLiteral("txtDay")), QStringLiteral("2"));
        QTest::mouseClick(m->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    // The click returns once the member window has closed, so the action above had to be queued
    // first. Rows 1 to 3 already have names, which makes row 4 the first free one. The action
    // chose no sex, so 男 is what the window supplies by itself.
    QTest::mouseClick(family->findChild<QPushButton*>(QStringLiteral("cmdAdd")), Qt::LeftButton);
    EXPECT_EQ(grid->TextMatrix(4, 1), QStringLiteral("ゆう"));
    EXPECT_EQ(grid->TextMatrix(4, 2), QStringLiteral("2020/01/02"));
    EXPECT_EQ(grid->TextMatrix(4, 3), QStringLiteral("男"));
    EXPECT_EQ(grid->TextMatrix(4, 5), QStringLiteral("3"));

    // Registered, さくら is stored linked to the registry.
    QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("cmdEdit1")),
                      Qt::LeftButton);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The prompts are joined into the failure text, so an unexpected refusal of the registration
    // can be read in the log.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    EXPECT_EQ(s.Db->GetRcCount(QStringLiteral("L_家族"),
                               QStringLiteral("KojinCd = 1 AND Nm = 'さくら' AND OrbwideFlg = 1 "
                                              "AND KazokuCd = 2 AND Zokugara = '次女'")),
              1);
    // The registry's window went with the settings, without reporting.
    EXPECT_EQ(shownWindow(QStringLiteral("frmFamily")), nullptr);

    // Her name changed in the registry follows in the plan, the list and the sheet.
    sheet->findChild<QAction*>(QStringLiteral("mnuToolItem1"))->trigger();
    // The settings window and grid used so far were closed by the registration, so the pointers
    // are fetched again instead of being used further.
    settings = shownWindow(QStringLiteral("frmLifeKazoku"));
    ASSERT_NE(settings, nullptr);
    grid = settings->findChild<FlexGrid*>(QStringLiteral("grdKazoku"));
    QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("cmdOrbKazoku")),
                      Qt::LeftButton);
    QApplication::processEvents();
    family = shownWindow(QStringLiteral("frmFamily"));
    ASSERT_NE(family, nullptr);
    family->findChild<QListWidget*>(QStringLiteral("lstKazoku"))->setCurrentRow(1);
    whenModal(QStringLiteral("frmFamilyMember"), [](QWidget* m) {
        m->findChild<QLineEdit*>(QStringLiteral("txtKazokuNm"))->setText(QStringLiteral("桜"));
        QTest::mouseClick(m->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    QTest::mouseClick(family->findChild<QPushButton*>(QStringLiteral("cmdEdit")), Qt::LeftButton);
    // Found by her registry code in column 5, so that the test does not depend on the order the
    // rows have after being stored. The search starts at 2, past the header and the main person,
    // and -1 stays if she is not there.
    int sakura = -1;
    for (int r = 2; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 5) == QStringLiteral("2")) sakura = r;
    ASSERT_GT(sakura, 0);
    EXPECT_EQ(grid->TextMatrix(sakura, 1), QStringLiteral("桜"));
    // The new name is already in the database, although 登録 has not been pressed in these settings.
    EXPECT_EQ(s.Db->GetRcCount(QStringLiteral("L_家族"),
                               QStringLiteral("KojinCd = 1 AND Nm = '桜' AND KazokuCd = 2")),
              1);

    // Its end records where it stood.
    family->move(family->x() + 30, family->y() + 15);
    // Noted after the move of 30 and 15 pixels and before the close, so the values read back
    // cannot be those of the place where the window opened.
    const QPoint place = family->pos();
    QTest::mouseClick(family->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    QApplication::processEvents();
    // A key that is not in the ini file reads as a question mark, which toInt() turns into 0.
    // Positions are stored in twips, and 15 twips are one pixel at 96 dpi, so a pixel lost in
    // converting is allowed.
    const auto ini = [&](const char* key) {
        return common::basApi::FncGetIniStr(QStringLiteral("KojinS"), QString::fromLatin1(key),
                                            QStringLiteral("?"), 20, s.LifeIni())
            .toInt();
    };
    EXPECT_NEAR(ini("Left"), platform::ui::pixelsToTwipsX(place.x()), 15);
    EXPECT_NEAR(ini("Top"), platform::ui::pixelsToTwipsY(place.y()), 15);
    EXPECT_TRUE(settings->isVisible());
}

}  // namespace
}  // namespace lifeplanner

namespace lifeplanner {
namespace {

TEST_F(frmPlanTest, TheBackgroundBelowTheToolBarIsTiled)
{
    open();
    auto* tool = sheet->findChild<QWidget*>(QStringLiteral("picTool"));
    ASSERT_NE(tool, nullptr);
    // bottom() of a QRect is the last row still inside it, so the tiled area starts one row
    // further down.
    const int top = tool->geometry().bottom() + 1;
    using Piece = common::DefaultSkin::Piece;
    const QImage first = common::DefaultSkin::piece(Piece::BackTop).toImage();
    const QImage body = common::DefaultSkin::piece(Piece::BackBody).toImage();
    // The offsets used below rest on this tile size, so a piece of another size ends the test here
    // and not in puzzling colour differences.
    ASSERT_EQ(first.size(), QSize(70, 69));
    const auto check = [&](int width, int height) {
        sheet->resize(width, height);
        QApplication::processEvents();
        const QImage layer = common::SkinCanvas::layer(sheet).toImage();
        ASSERT_EQ(layer.size(), sheet->size());
        // Nothing over the tool bar; the first tile row starts below it, the next 69 pixels on.
        EXPECT_EQ(layer.pixelColor(3, top - 2).alpha(), 0);
        // x 73 lies in the second tile, at 73 % 70 = 3, and so shows the repeat across. The point
        // checked after the loop is 79 rows below the bar, which is row 10 of the second tile row
        // and comes from the body piece.
        for (const QPoint at : {QPoint(3, 3), QPoint(40, 60), QPoint(73, 3)})
            EXPECT_EQ(layer.pixelColor(at.x(), top + at.y()), first.pixelColor(at.x() % 70, at.y()))
                << at.x() << "," << at.y();
        EXPECT_EQ(layer.pixelColor(10, top + 69 + 10), body.pixelColor(10, 10));
    };
    check(1000, 700);
    // Grown, the tiles cover the new room too.
    check(1200, 800);
}

}  // namespace
}  // namespace lifeplanner

namespace lifeplanner {
namespace {

TEST_F(frmPlanTest, TheSettingsGridTypesNamesInJapaneseAndDatesThroughTheirMask)
{
    open();
    sheet->findChild<QAction*>(QStringLiteral("mnuToolItem1"))->trigger();
    QWidget* settings = shownWindow(QStringLiteral("frmLifeKazoku"));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->palette().color(QPalette::Window), QColor(0xfe, 0xe5, 0xf0));
    auto* grid = settings->findChild<FlexGrid*>(QStringLiteral("grdKazoku"));
    struct Case
    {
        int col;
        bool ime;  // for a text editor
        const char* editor;
    };
    // Name and relationship are typed in Japanese, so their editors must not ask for Latin input.
    // The date is typed in Latin characters through a mask, and the sex is chosen from a list.
    const Case cases[] = {{1, true, "QLineEdit"},
                          {2, false, "QLineEdit"},
                          {3, false, "QComboBox"},
                          {4, true, "QLineEdit"}};
    for (const Case& c : cases) {
        // The editor of the column before may still be waiting for its deletion, so it is removed
        // before the next one is opened and asked for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        grid->Select(5, c.col);
        QTest::keyClick(grid->viewport(), Qt::Key_F2);
        QWidget* editor = grid->EditWindow();
        ASSERT_NE(editor, nullptr) << c.col;
        EXPECT_STREQ(editor->metaObject()->className(), c.editor) << c.col;
        // A drop-down list takes no typed text at all.
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            EXPECT_EQ(!(line->inputMethodHints() & Qt::ImhPreferLatin), c.ime) << c.col;
            EXPECT_EQ(line->inputMask().isEmpty(), c.col != 2) << c.col;
        }
        // Escape leaves the cell without storing anything, so the following column starts with the
        // grid out of editing.
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_FALSE(grid->isEditing()) << c.col;
    }
    // An empty date leaves the cell empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    grid->Select(5, 2);
    QTest::keyClick(grid->viewport(), Qt::Key_F2);
    // The editor has a mask, whose fixed characters are there even when nothing has been typed.
    // They must not reach the cell as its text.
    QTest::keyClick(grid->EditWindow(), Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(5, 2), QString());
}

}  // namespace
}  // namespace lifeplanner

namespace lifeplanner {
namespace {

// Colours of the strip and of a piece compared where vertical stretching may blend a little.
bool near(const QColor& a, const QColor& b)
{
    // The limit holds for each channel by itself: differences of 8, 8 and 8 still pass, while a
    // single 9 fails. Alpha is not compared.
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8;
}

TEST_F(frmPlanTest, TheToolStripIsPaintedFromItsPiecesAndFramesItsIcons)
{
    open();
    auto* strip = sheet->findChild<QWidget*>(QStringLiteral("picTool"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->geometry().left(), 0);
    EXPECT_EQ(strip->width(), sheet->width());
    EXPECT_EQ(strip->height(), 64);
    const QImage painted = common::SkinCanvas::layer(strip).toImage();
    using Piece = common::DefaultSkin::Piece;
    // Row 24 of a piece is held against row 32 of the strip, which is halfway down its 64 pixels
    // and so away from its edges.
    const auto at = [](Piece p, int x) {
        return common::DefaultSkin::piece(p).toImage().pixelColor(x, 24);
    };
    // The left end, six slots of 56 pixels from 34 on, the separator, fill pieces 13 pixels
    // after it, the right end 3 pixels before the edge.
    ASSERT_FALSE(near(at(Piece::ToolSlot, 28), at(Piece::ToolFill, 28)));
    // The six slots end at 34 + 6 × 56 = 370, where the separator starts, and the fill follows at
    // 383. Slot and fill were required to differ in colour just above, because otherwise fill
    // pieces painted in place of slots would pass too.
    EXPECT_TRUE(near(painted.pixelColor(5, 32), at(Piece::ToolLeft, 5)));
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(near(painted.pixelColor(34 + 56 * k + 28, 32), at(Piece::ToolSlot, 28))) << k;
    EXPECT_TRUE(near(painted.pixelColor(370 + 6, 32), at(Piece::ToolSeparator, 6)));
    EXPECT_TRUE(near(painted.pixelColor(383 + 28, 32), at(Piece::ToolFill, 28)));
    EXPECT_TRUE(near(painted.pixelColor(strip->width() - 1, 32), at(Piece::ToolRight, 2)));

    // Each icon stands on its slot, 8 pixels down.
    QWidget* icons[6] = {};
    for (int k = 0; k < 6; ++k) {
        icons[k] = strip->findChild<QWidget*>(QStringLiteral("imgToolIcon%1").arg(k));
        ASSERT_NE(icons[k], nullptr);
        // An icon is 57 pixels wide on slots 56 apart, so neighbours share a column: the first
        // covers x 34 to 90 and the second starts at 90. In height, 8 + 48 + 8 makes up the
        // strip's 64.
        EXPECT_EQ(icons[k]->geometry(), QRect(34 + 56 * k, 8, 57, 48)) << k;
    }
    QWidget* print = icons[1];
    // The place of the picture at rest is kept, so that the shift of one pixel while pressed, and
    // its return afterwards, can be measured against it.
    const QPoint rest = toolstrip::picture(strip, print);
    ASSERT_NE(rest, QPoint(-1, -1));
    EXPECT_EQ(toolstrip::frame(strip, print), "strip/strip/strip/strip");
    // Under the pointer: raised; held: sunken with the picture a pixel right and down; let go
    // away from it (so nothing runs): no frame, and raised again when the pointer comes back.
    QTest::mouseMove(print, QPoint(20, 20));
    EXPECT_EQ(toolstrip::frame(strip, print), "white/white/black/black");
    QTest::mousePress(print, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(toolstrip::frame(strip, print), "black/black/white/white");
    EXPECT_EQ(toolstrip::picture(strip, print), rest + QPoint(1, 1));
    // x 80 is beyond the icon's 57 pixels, so letting go there is no click and the icon's command
    // does not run. The pointer then moves to x 600, past the last slot, which ends at 370.
    QTest::mouseMove(print, QPoint(80, 20));
    QTest::mouseRelease(print, Qt::LeftButton, {}, QPoint(80, 20));
    QTest::mouseMove(strip, QPoint(600, 30));
    EXPECT_EQ(toolstrip::frame(strip, print), "strip/strip/strip/strip");
    QTest::mouseMove(print, QPoint(20, 20));
    EXPECT_EQ(toolstrip::frame(strip, print), "white/white/black/black");
    EXPECT_EQ(toolstrip::picture(strip, print), rest);
    // On to the next icon: the first loses its frame, the next takes it; the bare strip takes
    // every frame away.
    QTest::mouseMove(icons[2], QPoint(20, 20));
    EXPECT_EQ(toolstrip::frame(strip, print), "strip/strip/strip/strip");
    EXPECT_EQ(toolstrip::frame(strip, icons[2]), "white/white/black/black");
    QTest::mouseMove(strip, QPoint(600, 30));
    EXPECT_EQ(toolstrip::frame(strip, icons[2]), "strip/strip/strip/strip");
    // Kept for looking at by eye; no check depends on it.
    strip->grab().save(platform::testing::artifactFolder() + QStringLiteral("plan-tool-strip.png"));

    // The icons do what their menu entries do: the settings of the shown plan.
    QTest::mouseClick(icons[2], Qt::LeftButton);
    // The third icon opens the same window as mnuToolItem1. Closing it by its frame instead of its
    // button must enable the sheet again as well.
    QWidget* settings = shownWindow(QStringLiteral("frmLifeKazoku"));
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(sheet->isEnabled());
    settings->close();
    QApplication::processEvents();
    EXPECT_TRUE(sheet->isEnabled());
}

}  // namespace
}  // namespace lifeplanner

namespace lifeplanner {
namespace {

TEST_F(frmPlanTest, TheGoalGridTakesExtraRowsAsTheWindowGrowsAndShrinksBack)
{
    open();
    auto* stack = sheet->findChild<platform::flexgrid::FlexGridStack*>(QStringLiteral("stkLife"));
    ASSERT_NE(stack, nullptr);
    // The design height of 6810 twips does not include the menu bar, so its height in pixels is
    // added to that of the sheet proper.
    const int menu = sheet->findChild<QWidget*>(QStringLiteral("mnuBar"))->height();
    const struct
    {
        int extra;  // twips over the design height of 6810
        int goals;  // the goal grid's height in twips
        bool bar;   // its vertical scroll bar
    } cases[] = {
        {0, 1500, true},     {1800, 2700, true},  // three whole rows of 600: two extra goal rows
        {3600, 3340, false},                      // all five goal rows fit
        {-1200, 1500, true},  // lower than designed: the goal grid keeps its least height
        {0, 1500, true},
    };
    // The cases run in this order on one sheet, so the last one comes back to the design height
    // after larger and smaller sizes and shows that nothing of them remains. With 1800 twips more,
    // the goal grid goes from 1500 to 2700, which is 1200; the other 600 go to the rest of the
    // sheet.
    for (const auto& c : cases) {
        const int height = menu + platform::ui::twipsToPixelsY(6810 + c.extra);
        sheet->resize(1000, height);
        QApplication::processEvents();
        // A least height set on the window would stop resize() short, and the figures below would
        // then describe another size than the case names.
        EXPECT_EQ(sheet->height(), height) << c.extra;
        // The heights are set in whole pixels, so a difference of 15 twips, one pixel at 96 dpi,
        // is let through.
        EXPECT_NEAR(stack->gridHeight(0), c.goals, 15) << c.extra;
        EXPECT_EQ(stack->verticalScroll(0), c.bar) << c.extra;
        EXPECT_LE(stack->gridHeight(1), 8400 + 15) << c.extra;
        // The totals row follows the person grid.
        EXPECT_EQ(totals->parentWidget()->geometry().top(),
                  persons->parentWidget()->geometry().bottom() + 1)
            << c.extra;
    }
}

}  // namespace
}  // namespace lifeplanner
