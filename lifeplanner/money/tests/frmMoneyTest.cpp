/*
 * Works the life plan's money sheet and its dialogs by mouse, keyboard, input method and paste,
 * and checks the grids, the stored records and the printed pages. The fixture makes a new Life.mdb
 * with two persons, and open() creates the sheet, so records a test wants loaded are inserted
 * before that call. A name picked in the item list leads on to the rate dialog, whose fill changes
 * the plan, the totals and the balance; the savings list sets the balance the plan starts from.
 * Changing the person or closing the sheet writes the plan, and a failed write stops either. The
 * prompts of all message boxes collect in one list, which the tests clear before a step they want
 * to judge alone.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "common/db/clsDBIO.h"
#include "common/print/PrintState.h"
#include "common/text/NumberBox.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/app/basLifeMain.h"
#include "lifeplanner/app/frmMain.h"
#include "lifeplanner/app/tests/ToolStripProbe.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/loan/frmPr01.h"
#include "lifeplanner/money/MoneySheetPrint.h"
#include "lifeplanner/money/MoneyWindows.h"
#include "lifeplanner/money/frmCyochiku.h"
#include "lifeplanner/money/frmKeisan.h"
#include "lifeplanner/money/frmKoumoku.h"
#include "lifeplanner/money/frmLineGraph.h"
#include "lifeplanner/money/frmMoney.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/FlexGridStack.h"
#include "platform/jet/Jet.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/NumberInput.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Twips.h"

namespace lifeplanner {
namespace {

using platform::flexgrid::FlexGrid;
namespace box = common::basModalShow;

// Holds the sheet and its grids for one test. In the plan grids column 0 is the name, column 1 the
// rate and column 2 the first year, so for the first person, whose plan starts in 2000, column c
// is the year 2000 + c - 2 and column 81 is 2079.
class frmMoneyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetLife();
        LifeState& s = life();
        s.DataRoot = platform::testing::makeTempFolder(QStringLiteral("moneywindow"));
        s.LifePath = QStringLiteral("life/");
        s.ComPath = QStringLiteral("com/");
        s.ThisYear = 2026;
        // The folder is new and empty, so this call has to create Life.mdb before it can be
        // opened.
        ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(s.DataRoot, s.LifeFolder()));
        s.Db = std::make_unique<common::clsDBIO>();
        ASSERT_TRUE(s.Db->DbOpenWt(s.LifeFolder(), QStringLiteral("Life.mdb")));
        // Two persons, so that a test can switch away and back. Their plans start in 2000 and
        // 2020, and their codes 1 and 3 are not consecutive.
        for (const char* row : {"1, 1, '山田一郎', 1, 19700101, '本人', 2000, 0, 0",
                                "3, 1, '鈴木', 2, 19800505, '本人', 2020, 0, 0"})
            ASSERT_TRUE(s.Db->DbInsert(QStringLiteral("L_家族"), QString::fromUtf8(row)));
        // CreateAs finds a window by its registered name, so registration has to come before
        // open().
        SubRegisterMoneyWindows();
        common::WindowRegistry::Register(
            frmPr01::kFormName, [](QWidget* parent) -> QWidget* { return new frmPr01(parent); });
        box::SetMsgBoxAnswerer([this](const box::MsgBoxRequest& r) {
            boxes.append(r.prompt);
            return answer;
        });
    }
    // The sheet is deleted while the message box answerer and life() still stand. The modal flag
    // is shared by the whole process and is set back so that the next test does not start with it
    // raised.
    void TearDown() override
    {
        delete sheet;
        box::SetMsgBoxAnswerer(nullptr);
        box::SubSetModalFlg(0);
        resetLife();
    }
    // Creates the sheet and looks up its parts. The ASSERTs leave only this helper, so after a
    // failure the pointers may still be null in the test that called it.
    void open()
    {
        sheet = common::WindowRegistry::CreateAs<frmMoney>(frmMoney::kFormName);
        ASSERT_NE(sheet, nullptr);
        sheet->resize(1100, 750);
        sheet->show();
        QApplication::processEvents();
        combo = sheet->findChild<QComboBox*>(QStringLiteral("cboName"));
        ASSERT_NE(combo, nullptr);
        // The blocks are numbered from 1: income, savings, expenses. Index 0 of both arrays stays
        // null.
        for (int b = 1; b <= 3; ++b) {
            grids[b] = sheet->findChild<FlexGrid*>(QStringLiteral("grdMoney%1").arg(b));
            totals[b] = sheet->findChild<FlexGrid*>(QStringLiteral("grdMoneyTotal%1").arg(b));
            ASSERT_TRUE(grids[b] && totals[b]);
        }
        all = sheet->findChild<FlexGrid*>(QStringLiteral("grdAllTotal"));
        ASSERT_NE(all, nullptr);
    }
    // Changes the person as a user does. The sheet first saves the plan on show and then loads the
    // other one; if the save fails, the combo box goes back to the former name.
    void choose(const QString& name)
    {
        const int index = combo->findText(name);
        ASSERT_GE(index, 0);
        combo->setFocus();
        combo->setCurrentIndex(index);
        QApplication::processEvents();
    }
    // A click as a person makes it: the grid shows the cell first, then the mouse goes there.
    static void clickCell(FlexGrid* grid, int row, int col)
    {
        // The focus comes first, because a click is also expected to find the grid in the state it
        // has when somebody works in it.
        grid->setFocus();
        // The grids of a sheet scroll together, by the scroll bar at their foot.
        if (auto* stack = qobject_cast<platform::flexgrid::FlexGridStack*>(
                grid->parentWidget() ? grid->parentWidget()->parentWidget() : nullptr))
            stack->setLeftCol(std::max(2, col - 2));
        // This step alone brings the cell into view for a grid outside a stack, such as that of
        // the savings list. For a stacked grid the left column was set before, two columns ahead
        // of the target: column 20 scrolls to 18, and anything up to column 4 to 2, the first
        // year.
        grid->ShowCell(row, col);
        QApplication::processEvents();
        // The rectangle is taken after the events have run; before the scrolling is done it would
        // still give the old place of the cell.
        const QRect rect = grid->visualRect(grid->model()->index(row, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
        QApplication::processEvents();
    }
    // Types into a year cell: a click opens the editor, the digits, Enter.
    void typeAmount(FlexGrid* grid, int row, int col, const QString& text)
    {
        // An editor closed earlier may still wait for its deletion under the same object name, and
        // findChild would return that one instead of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clickCell(grid, row, col);
        auto* editor = grid->findChild<QLineEdit*>(QStringLiteral("flexEditor"));
        ASSERT_NE(editor, nullptr)
            << row << "," << col << " editing " << grid->isEditing() << " col " << grid->Col()
            << " row " << grid->Row() << " enabled " << grid->isEnabled()
            << grid->window()->isEnabled();
        QTest::keyClicks(editor, text);
        // Enter hands the text to the grid. If the grid refuses it, the editor stays open, and the
        // test has to close it with Escape.
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Looks for a visible top-level window by object name and class. Null stands for closed, which
    // the tests use to check that a dialog has gone.
    template <typename T>
    T* dialog(const QString& name) const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                if (auto* d = qobject_cast<T*>(w)) return d;
        return nullptr;
    }
    void clickButton(QWidget* window, const char* name)
    {
        auto* b = window->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    void typeInto(QWidget* window, const char* name, const QString& text)
    {
        auto* e = window->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(e, nullptr) << name;
        e->setFocus();
        // The old content is removed with a key, not with clear(), so the box sees the same events
        // as from a person. With an empty text the box is simply left empty, as the case of a
        // missing base amount needs.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    void pickName(const QString& name)
    {
        auto* k = dialog<frmKoumoku>(frmKoumoku::kFormName);
        ASSERT_NE(k, nullptr);
        auto* list = k->findChild<QListWidget*>(QStringLiteral("lstKoumoku"));
        // The match is exact, so a name that merely contains the one asked for is not picked.
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        const QRect rect = list->visualItemRect(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QApplication::processEvents();
    }
    // Fills the open 計算 dialog and presses 計算.
    void calculate(const QString& base, const QString& rate, const QString& to = QString())
    {
        auto* k = dialog<frmKeisan>(frmKeisan::kFormName);
        ASSERT_NE(k, nullptr);
        typeInto(k, "txtKingaku", base);
        // Without an end year the dialog keeps the one it proposes, and that is the last year of
        // the plan.
        if (!to.isEmpty()) typeInto(k, "txtYearEnd", to);
        typeInto(k, "txtRate", rate);
        clickButton(k, "cmdKeisan");
    }
    int count(const QString& table, const QString& cond)
    {
        return life().Db->GetRcCount(table, cond);
    }
    void triggerMenu(const char* name)
    {
        auto* action = sheet->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
        QApplication::processEvents();
    }

    frmMoney* sheet = nullptr;
    QComboBox* combo = nullptr;
    // One place more than there are blocks, so that the block number can be used as the index.
    std::array<FlexGrid*, 4> grids{};
    std::array<FlexGrid*, 4> totals{};
    FlexGrid* all = nullptr;
    QStringList boxes;
    // Read by the answerer each time a box comes up, so a test may change it between two steps.
    int16_t answer = box::vbOK;
};

TEST_F(frmMoneyTest, ANewUserNamesFillsAndTypesAndEverythingComesBackAfterASwitch)
{
    open();
    EXPECT_EQ(combo->currentText(), QStringLiteral("山田一郎"));
    EXPECT_EQ(grids[3]->TextMatrix(0, 0), QStringLiteral("住宅費"));
    // Row 2 of the grand totals is the savings balance. With an empty plan it is 0, not blank.
    EXPECT_EQ(all->TextMatrix(2, 2), QStringLiteral("0"));

    // The empty first income row: its name column offers the item names, then 計算 follows.
    clickCell(grids[1], 0, 0);
    ASSERT_NE(dialog<frmKoumoku>(frmKoumoku::kFormName), nullptr);
    EXPECT_TRUE(dialog<frmKoumoku>(frmKoumoku::kFormName)->isEnabled());
    // The item list is no modal dialog; the sheet is disabled instead and comes back when the
    // chain of dialogs ends.
    EXPECT_FALSE(sheet->isEnabled());
    pickName(QStringLiteral("給与"));
    EXPECT_EQ(grids[1]->TextMatrix(0, 0), QStringLiteral("給与"));
    auto* keisan = dialog<frmKeisan>(frmKeisan::kFormName);
    ASSERT_NE(keisan, nullptr);
    EXPECT_EQ(keisan->findChild<QLineEdit*>(QStringLiteral("txtYearStart"))->text(),
              QStringLiteral("2000"));
    calculate(QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("2007"));
    EXPECT_EQ(dialog<frmKeisan>(frmKeisan::kFormName), nullptr);
    EXPECT_TRUE(sheet->isEnabled());
    QStringList filled;
    for (int c = 2; c <= 10; ++c) filled << grids[1]->TextMatrix(0, c);
    // Eight years from 2000 to 2007 grow from the base, not from the rounded year before: 10,
    // 10.5, 11.03, 11.58, 12.16, 12.76, 13.40, 14.07 are shown as whole numbers, 10.5 as 10.
    // Growing from the rounded figure would stay at 10 for good. Column 10 is 2008 and empty,
    // hence the comma at the end.
    EXPECT_EQ(filled.join(QLatin1Char(',')), QStringLiteral("10,10,11,12,12,13,13,14,"));
    EXPECT_EQ(grids[1]->TextMatrix(0, 1), QStringLiteral("5%"));
    EXPECT_EQ(totals[1]->TextMatrix(0, 9), QStringLiteral("14"));
    // The fill is stored at once.
    EXPECT_EQ(count(QStringLiteral("L_マネーテーブル"), QStringLiteral("KojinCd = 1")), 8);

    // An amount typed into a later year, the totals follow; a savings row without a name takes
    // no keys.
    // A letter is no key dropped to make another figure: the amount is refused naming it.
    boxes.clear();
    typeAmount(grids[1], 0, 20, QStringLiteral("7a8"));
    EXPECT_TRUE(boxes.contains(QStringLiteral("金額は数値で入力してください。")));
    // The refused text stays in the editor for correcting. Escape drops it, and the cell is as
    // empty as before.
    ASSERT_TRUE(grids[1]->isEditing());
    QTest::keyClick(grids[1]->EditWindow(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(grids[1]->TextMatrix(0, 20), QString());
    boxes.clear();
    typeAmount(grids[1], 0, 20, QStringLiteral("78"));
    EXPECT_EQ(grids[1]->TextMatrix(0, 20), QStringLiteral("78"));
    EXPECT_EQ(totals[1]->TextMatrix(0, 20), QStringLiteral("78"));
    typeAmount(grids[2], 0, 5, QStringLiteral("44"));
    // The first savings row has no name yet, so the 44 leaves nothing behind.
    EXPECT_EQ(grids[2]->TextMatrix(0, 5), QString());
    // Seven digits: the seventh is dropped.
    typeAmount(grids[1], 0, 21, QStringLiteral("1234567"));
    EXPECT_EQ(grids[1]->TextMatrix(0, 21), QStringLiteral("123456"));
    // The balance is what a calculator gives.
    EXPECT_EQ(all->TextMatrix(2, 3), QStringLiteral("20"));

    choose(QStringLiteral("鈴木"));
    // The other person's plan is empty, so nothing of the first may be left in the grids. What
    // comes back after the second switch has therefore been read from the database.
    EXPECT_EQ(grids[1]->TextMatrix(0, 0), QString());
    EXPECT_EQ(grids[1]->TextMatrix(0, 20), QString());
    choose(QStringLiteral("山田一郎"));
    EXPECT_EQ(grids[1]->TextMatrix(0, 0), QStringLiteral("給与"));
    EXPECT_EQ(grids[1]->TextMatrix(0, 9), QStringLiteral("14"));
    EXPECT_EQ(grids[1]->TextMatrix(0, 20), QStringLiteral("78"));
    EXPECT_EQ(grids[1]->TextMatrix(0, 21), QStringLiteral("123456"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    sheet->grab().save(platform::testing::artifactFolder() + QStringLiteral("money-sheet.png"));
}

TEST_F(frmMoneyTest, TheNameBoxOfTheItemListTakesJapaneseAndOffersItsNameWhole)
{
    open();
    clickCell(grids[1], 0, 0);
    auto* k = dialog<frmKoumoku>(frmKoumoku::kFormName);
    ASSERT_NE(k, nullptr);
    // Switches the item list to its edit mode, in which the name box is shown and a pick fills the
    // box instead of closing the list.
    clickButton(k, "cmdKirikae");
    auto* text = k->findChild<QLineEdit*>(QStringLiteral("txtKoumoku"));
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->hasFocus(); }, 2000));
    EXPECT_FALSE(text->inputMethodHints() & Qt::ImhPreferLatin);
    // A name picked in edit mode stands whole in the box, ready to be typed over.
    pickName(QStringLiteral("給与"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return text->selectedText() == QStringLiteral("給与"); }, 2000))
        << text->selectedText().toStdString();
    // The picked name is selected as a whole, so the first key replaces it. If it were not, the
    // result would be the old name with abc added.
    QTest::keyClicks(text, QStringLiteral("abc"));
    EXPECT_EQ(text->text(), QStringLiteral("abc"));
    clickButton(k, "cmdClose");
}

// Any key let go in the name box, a caret move too, leaves the picked name to be changed, no
// longer to be deleted.
TEST_F(frmMoneyTest, AKeyInTheItemNameBoxTurnsDeleteOffAndChangeOn)
{
    open();
    clickCell(grids[1], 0, 0);
    auto* k = dialog<frmKoumoku>(frmKoumoku::kFormName);
    ASSERT_NE(k, nullptr);
    clickButton(k, "cmdKirikae");
    auto* text = k->findChild<QLineEdit*>(QStringLiteral("txtKoumoku"));
    ASSERT_NE(text, nullptr);
    auto* insert = k->findChild<QPushButton*>(QStringLiteral("cmdInsart"));
    auto* update = k->findChild<QPushButton*>(QStringLiteral("cmdUpdate"));
    auto* remove = k->findChild<QPushButton*>(QStringLiteral("cmdDelete"));
    ASSERT_TRUE(insert && update && remove);
    // Before any name is picked a key offers registering only.
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->hasFocus(); }, 2000));
    // An arrow key changes no text. Pressed before a pick, it shows that the key itself sets the
    // buttons and that changing and deleting need a picked name.
    QTest::keyClick(text, Qt::Key_Right);
    EXPECT_TRUE(insert->isEnabled());
    EXPECT_FALSE(update->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    pickName(QStringLiteral("給与"));
    ASSERT_TRUE(remove->isEnabled());
    ASSERT_TRUE(update->isEnabled());
    // End moves just the caret. The text stays as it was, and still the delete button goes off
    // while the change button stays on.
    QTest::keyClick(text, Qt::Key_End);
    EXPECT_EQ(text->text(), QStringLiteral("給与"));
    EXPECT_TRUE(insert->isEnabled());
    EXPECT_TRUE(update->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    clickButton(k, "cmdClose");
}

TEST_F(frmMoneyTest, EnteringAFreeExpenseRowsYearOpensItsAmountWithTheInputMethodOff)
{
    open();
    const auto editor = [&](FlexGrid* g) {
        return g->findChild<QLineEdit*>(QStringLiteral("flexEditor"));
    };
    // A year of a free expense row: entering the block opens the amount.
    grids[3]->Select(6, 5);
    // The focus has to be elsewhere first, since it is the entering of the grid that opens the
    // amount.
    grids[1]->setFocus();
    QApplication::processEvents();
    grids[3]->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grids[3]->isEditing(); }, 2000));
    ASSERT_NE(editor(grids[3]), nullptr);
    EXPECT_TRUE(editor(grids[3])->inputMethodHints() & Qt::ImhPreferLatin);
    QTest::keyClick(editor(grids[3]), Qt::Key_Escape);
    QApplication::processEvents();

    // A fixed expense row and the income block open nothing by themselves.
    grids[3]->Select(0, 5);
    grids[1]->Select(0, 5);
    grids[1]->setFocus();
    QApplication::processEvents();
    grids[3]->setFocus();
    QApplication::processEvents();
    // An editor opened by a posted event would need another round, so the events run twice before
    // the grid is found not to be editing.
    QApplication::processEvents();
    EXPECT_FALSE(grids[3]->isEditing());
    grids[1]->setFocus();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(grids[1]->isEditing());
}

TEST_F(frmMoneyTest, ClosingWithTheRateDialogOpenWritesFirst)
{
    ASSERT_TRUE(life().Db->DbInsert(QStringLiteral("L_マネー"), QStringLiteral("1,2,1,'定期',0")));
    open();
    // Column 4 is 2002. The 0 typed next counts as no amount, so no record may remain for that
    // year; column 6 is 2004 and keeps its 9.
    typeAmount(grids[2], 0, 4, QStringLiteral("3"));
    // An emptied stored cell goes too.
    typeAmount(grids[2], 0, 4, QStringLiteral("0"));
    typeAmount(grids[2], 0, 6, QStringLiteral("9"));
    triggerMenu("mnuToolItem0");
    // The menu command opens the rate dialog for the current row and the sheet keeps a pointer to
    // it, so closing the sheet has to take the dialog along.
    ASSERT_NE(sheet->keisan(), nullptr);
    // Starts at a value that is neither answer, so that the 0 afterwards must have been set by
    // FrmUnLoad: 0 lets the window close and 1 holds it.
    int16_t cancel = -1;
    sheet->FrmUnLoad(cancel);
    EXPECT_EQ(cancel, 0);
    QApplication::processEvents();
    EXPECT_EQ(dialog<frmKeisan>(frmKeisan::kFormName), nullptr);
    EXPECT_EQ(count(QStringLiteral("L_マネーテーブル"),
                    QStringLiteral("NenCount = 2004 AND Kingaku = 9")),
              1);
    EXPECT_EQ(count(QStringLiteral("L_マネーテーブル"), QStringLiteral("NenCount = 2002")), 0);
    // TearDown deletes sheet, and this one has already been closed, so the pointer is cleared.
    sheet = nullptr;
}

TEST_F(frmMoneyTest, RateDialogRefusesBadValuesWithTheBlocksWording)
{
    ASSERT_TRUE(life().Db->DbInsert(QStringLiteral("L_マネー"), QStringLiteral("1,1,1,'給与',0")));
    ASSERT_TRUE(life().Db->DbInsert(QStringLiteral("L_マネー"), QStringLiteral("1,2,1,'定期',0")));
    open();
    // The rate may run from 0 to 20, so 21 is refused, and so is a lone point, which is no number.
    // The wording follows the block: 上昇率 for income and 増加率 for savings. An empty base is refused
    // before the rate of 3 matters.
    const struct
    {
        int block;
        const char* base;
        const char* rate;
        const char* message;
    } cases[] = {
        {1, "10", "21", "上昇率は ０ から ２０ までです。"},
        {2, "10", "21", "増加率は ０ から ２０ までです。"},
        {1, "10", ".", "上昇率は ０ から ２０ までです。"},
        {1, "", "3", "基準額が設定されていません。"},
    };
    for (const auto& c : cases) {
        boxes.clear();
        clickCell(grids[c.block], 0, 0);
        auto* k = dialog<frmKeisan>(frmKeisan::kFormName);
        ASSERT_NE(k, nullptr);
        typeInto(k, "txtKingaku", QString::fromLatin1(c.base));
        typeInto(k, "txtRate", QString::fromLatin1(c.rate));
        clickButton(k, "cmdKeisan");
        // Exactly one message: the first box found wrong ends the calculation, and the other is
        // not complained about as well.
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes.first(), QString::fromUtf8(c.message));
        clickButton(k, "cmdCancel");
        EXPECT_EQ(dialog<frmKeisan>(frmKeisan::kFormName), nullptr);
    }
    // A base of 100001 from the ledger is refused too; 100000 passes.
    clickCell(grids[1], 0, 0);
    auto* k = dialog<frmKeisan>(frmKeisan::kFormName);
    ASSERT_NE(k, nullptr);
    boxes.clear();
    // Calls what a click in the ledger window would call. The amount is already in the plan's
    // unit, and the base may be 100000 at the most.
    k->EvtKakeibo1_GrdClick(100001);
    typeInto(k, "txtRate", QStringLiteral("0"));
    clickButton(k, "cmdKeisan");
    EXPECT_EQ(boxes, QStringList{QStringLiteral("基準額が設定されていません。")});
    k->EvtKakeibo1_GrdClick(100000);
    clickButton(k, "cmdKeisan");
    // At a rate of 0 the base is repeated up to column 81, the last year, as no end year was
    // typed.
    EXPECT_EQ(grids[1]->TextMatrix(0, 81), QStringLiteral("100000"));
    // The rows with a rate keep their name on a later cancel.
    EXPECT_EQ(grids[1]->TextMatrix(0, 0), QStringLiteral("給与"));
}

// The base amount and the rate as a person puts them in, by key, by the input method and by a
// paste: each is read as the figure it shows, or refused naming its box with nothing written.
TEST_F(frmMoneyTest, TheRateDialogReadsEveryWayANumberComesIn)
{
    using platform::testing::InputWay;
    ASSERT_TRUE(life().Db->DbInsert(QStringLiteral("L_マネー"), QStringLiteral("1,1,1,'給与',0")));
    open();
    // A row that holds something, so that a refused figure read as 0 would show.
    clickCell(grids[1], 0, 0);
    // Fills the row with 7777 in every year, a figure that no case below produces.
    calculate(QStringLiteral("7777"), QStringLiteral("0"));
    ASSERT_EQ(grids[1]->TextMatrix(0, 2), QStringLiteral("7777"));
    // The base takes commas as thousands marks and digits of other scripts, so 3,000 and ３０００ are
    // both 3000; blanks, a point, an exponent and a currency sign are refused. In the rate the
    // comma is a decimal mark: 2,0 is 2 percent, and 3000 grows to 3000 * 1.02 = 3060 in the
    // second year.
    const struct
    {
        const char* box;
        const char* text;
        const char* year1;  // the row's first year afterwards; nullptr: refused, row untouched
        const char* year2;
    } cases[] = {
        {"txtKingaku", "３０００", "3000", "3000"},     {"txtKingaku", "3,000", "3000", "3000"},
        {"txtKingaku", "３，０００", "3000", "3000"},   {"txtKingaku", "٣٠٠٠", "3000", "3000"},
        {"txtKingaku", "３　０００", nullptr, nullptr}, {"txtKingaku", "3 000", nullptr, nullptr},
        {"txtKingaku", "3.000", nullptr, nullptr},      {"txtKingaku", "1e3", nullptr, nullptr},
        {"txtKingaku", "￥3000", nullptr, nullptr},     {"txtRate", "2,0", "3000", "3060"},
        {"txtRate", "２、０", "3000", "3060"},          {"txtRate", "２．０", "3000", "3060"},
        {"txtRate", "1e1", nullptr, nullptr},           {"txtRate", "1.5\n2.0", nullptr, nullptr},
    };
    for (const InputWay way : {InputWay::Keys, InputWay::Commit, InputWay::Paste}) {
        for (const auto& c : cases) {
            const QString text = QString::fromUtf8(c.text);
            SCOPED_TRACE(std::string(c.box) + " " + platform::testing::inputWayName(way) + " " +
                         c.text);
            if (way == InputWay::Keys && text.contains(u'\n')) continue;  // no key types it
            // Read anew for each case, because an accepted case overwrites the row that a later
            // refused one must leave alone. Column 50 lies far into the plan and shows that no
            // part of a fill was written.
            const QString before2 = grids[1]->TextMatrix(0, 2);
            const QString before50 = grids[1]->TextMatrix(0, 50);
            boxes.clear();
            clickCell(grids[1], 0, 0);
            auto* k = dialog<frmKeisan>(frmKeisan::kFormName);
            ASSERT_NE(k, nullptr);
            // One box gets the text under test in the way under test; the other gets a plain
            // figure by key, 3000 as the base or 0 as the rate, so that a refusal can have just
            // one cause.
            const bool base = QLatin1String(c.box) == QLatin1String("txtKingaku");
            auto* kingaku = k->findChild<QLineEdit*>(QStringLiteral("txtKingaku"));
            auto* rate = k->findChild<QLineEdit*>(QStringLiteral("txtRate"));
            platform::testing::putInto(kingaku, base ? way : InputWay::Keys,
                                       base ? text : QStringLiteral("3000"));
            platform::testing::putInto(rate, base ? InputWay::Keys : way,
                                       base ? QStringLiteral("0") : text);
            clickButton(k, "cmdKeisan");
            if (c.year1 == nullptr) {
                // Told at once, kept as put for correcting, refused by 計算 naming the box.
                const QString name = base ? QStringLiteral("基準額") : QStringLiteral("上昇率");
                // The message may come when the box is left and again on 計算, so only the first one
                // is compared and the number of boxes is left open.
                ASSERT_FALSE(boxes.isEmpty());
                EXPECT_EQ(boxes.first(), common::numberbox::FncNotANumberMessage(name));
                EXPECT_EQ(
                    (base ? kingaku : rate)->text(),
                    platform::testing::keptAsPut(text, base ? platform::text::NumberKind::Whole
                                                            : platform::text::NumberKind::Decimal));
                EXPECT_EQ(grids[1]->TextMatrix(0, 2), before2) << "nothing written";
                EXPECT_EQ(grids[1]->TextMatrix(0, 50), before50) << "nothing written";
                // After a refusal the dialog is still there and has to be cancelled; the next case
                // begins with a click that opens a new one.
                if (auto* open = dialog<frmKeisan>(frmKeisan::kFormName))
                    clickButton(open, "cmdCancel");
            } else {
                EXPECT_EQ(boxes, QStringList());
                EXPECT_EQ(dialog<frmKeisan>(frmKeisan::kFormName), nullptr);
                EXPECT_EQ(grids[1]->TextMatrix(0, 2), QString::fromUtf8(c.year1));
                // The second year tells the rate apart: with the rate 0 it equals the first, with
                // 2 percent it is 3060.
                EXPECT_EQ(grids[1]->TextMatrix(0, 3), QString::fromUtf8(c.year2));
            }
        }
    }
}

// The rate dialog's boxes as the suite tries every number box: the row's years take the figure
// read, or the dialog refuses the box naming it and the row keeps what it held.
TEST_F(frmMoneyTest, TheRateDialogsBoxesReadTheSuitesNumberCases)
{
    using platform::testing::InputWay;
    using platform::testing::SuiteNumberBox;
    ASSERT_TRUE(life().Db->DbInsert(QStringLiteral("L_マネー"), QStringLiteral("1,1,1,'給与',0")));
    open();
    clickCell(grids[1], 0, 0);
    // The row starts with a known figure, so a refused entry that was read as 0 would be noticed.
    calculate(QStringLiteral("7777"), QStringLiteral("0"));
    ASSERT_EQ(grids[1]->TextMatrix(0, 2), QStringLiteral("7777"));
    // The shared suite supplies the cases for each box of this dialog. open brings up a dialog
    // ready for one entry, and take presses the button and reports the number that was read, or
    // nothing if it was refused.
    platform::testing::forEachSuiteNumberBox("frmKeisan", [&](const SuiteNumberBox& b) {
        const bool base = QLatin1String(b.box) == QLatin1String("txtKingaku");
        // Set in open and compared in take, so it has to live outside both lambdas, which hold it
        // by reference.
        QString before;
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* {
            clickCell(grids[1], 0, 0);
            auto* k = dialog<frmKeisan>(frmKeisan::kFormName);
            if (k == nullptr) return nullptr;
            // The other box holds a figure it takes: the base 3000, or no growth.
            platform::testing::putInto(k->findChild<QLineEdit*>(base ? "txtRate" : "txtKingaku"),
                                       InputWay::Keys,
                                       base ? QStringLiteral("0") : QStringLiteral("3000"));
            before = grids[1]->TextMatrix(0, 2);
            return k;
        };
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            clickButton(dialog<frmKeisan>(frmKeisan::kFormName), "cmdKeisan");
            // A dialog that is still open means the entry was refused. It is cancelled here so
            // that the next call of open starts from the sheet.
            if (auto* still = dialog<frmKeisan>(frmKeisan::kFormName)) {
                EXPECT_EQ(grids[1]->TextMatrix(0, 2), before) << "nothing written";
                clickButton(still, "cmdCancel");
                return std::nullopt;
            }
            // The rate is worked back from two years: 3000 and 3060 give (3060 / 3000 - 1) * 100 =
            // 2. Amounts are whole numbers, so one unit on a base of 3000 is about 0.03 percent,
            // which bounds how finely a rate can be told.
            const double first = grids[1]->TextMatrix(0, 2).toDouble();
            if (base) return first;
            // The rate, from the second year's growth over the first.
            return (grids[1]->TextMatrix(0, 3).toDouble() / first - 1) * 100;
        };
        platform::testing::expectSuiteNumberCases(b, window, boxes);
    });
}

// A rate fill that would pass the 32-bit limit stops at the last year below it and says so; the
// years before it keep their amounts and the later ones stay empty.
TEST_F(frmMoneyTest, ARateFillPastTheLimitStopsAndSaysSo)
{
    ASSERT_TRUE(life().Db->DbInsert(QStringLiteral("L_マネー"), QStringLiteral("1,1,1,'給与',0")));
    open();
    boxes.clear();
    clickCell(grids[1], 0, 0);
    auto* k = dialog<frmKeisan>(frmKeisan::kFormName);
    ASSERT_NE(k, nullptr);
    // The highest base and the highest rate together: 100000 * 1.2^54 is about 1.89 billion and
    // 100000 * 1.2^55 about 2.26 billion, so a signed 32-bit number overflows long before the 80th
    // year.
    typeInto(k, "txtKingaku", QStringLiteral("100000"));
    typeInto(k, "txtRate", QStringLiteral("20"));
    clickButton(k, "cmdKeisan");
    ASSERT_EQ(boxes, QStringList{QStringLiteral("入力した金額は、上限を越えています")});
    int filled = 0;
    for (int c = 2; c <= 81; ++c)
        if (!grids[1]->TextMatrix(0, c).isEmpty()) ++filled;
    EXPECT_GT(filled, 0);
    EXPECT_LT(filled, 80);
    // Counting the filled cells and then finding everything from column 2 + filled onwards empty
    // also proves that the filled years have no gap between them.
    for (int c = 2 + filled; c <= 81; ++c) EXPECT_TRUE(grids[1]->TextMatrix(0, c).isEmpty()) << c;
}

TEST_F(frmMoneyTest, FixedExpenseRowsExplainThemselvesAndTakeNothing)
{
    open();
    // Row 1 is a fixed row whose amounts come from the education stickers of the life plan, so a
    // click on its name explains this instead of offering names.
    clickCell(grids[3], 1, 0);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(
        boxes[0].startsWith(QStringLiteral("この項目はライフプランで教育に関するシールを貼り、")));
    // The same holds in a year column: row 4 belongs to the marriage stickers and a click on an
    // amount gives its own text.
    clickCell(grids[3], 4, 10);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(
        boxes[1].startsWith(QStringLiteral("この行は、ライフプランで結婚のシールを貼り\r\n")));
    EXPECT_TRUE(boxes[1].endsWith(QStringLiteral("シールを削除してください。")));
    // No editor was ever created, so there was nothing that could have taken a key.
    EXPECT_EQ(grids[3]->findChild<QLineEdit*>(QStringLiteral("flexEditor")), nullptr);
}

TEST_F(frmMoneyTest, AFailedSaveKeepsThePlanAndItsChanges)
{
    ASSERT_TRUE(life().Db->DbInsert(QStringLiteral("L_マネー"), QStringLiteral("1,1,1,'給与',0")));
    open();
    typeAmount(grids[1], 0, 3, QStringLiteral("5"));
    // Takes away the table that holds the yearly amounts, so the next save must fail while the
    // connection itself still works.
    ASSERT_TRUE(life().Db->DbExecute(QStringLiteral("DROP TABLE L_マネーテーブル")));
    choose(QStringLiteral("鈴木"));
    EXPECT_TRUE(boxes.contains(basMoney::kSaveFailed));
    // The switch is undone: the first person stays chosen and the amount typed before is still in
    // the grid, so nothing is lost and the save can be tried again.
    EXPECT_EQ(combo->currentText(), QStringLiteral("山田一郎"));
    EXPECT_EQ(grids[1]->TextMatrix(0, 3), QStringLiteral("5"));
    int16_t cancel = 0;
    sheet->FrmUnLoad(cancel);
    // The same failure keeps the window from closing. The sheet therefore still exists, and its
    // pointer is left for TearDown.
    EXPECT_EQ(cancel, 1);
    EXPECT_TRUE(sheet->isVisible());
}

TEST_F(frmMoneyTest, RowClearAsksAndRewritesTheBlock)
{
    for (const char* row : {"1,1,1,'給与',0", "1,1,2,'賞与',0"})
        ASSERT_TRUE(life().Db->DbInsert(QStringLiteral("L_マネー"), QString::fromUtf8(row)));
    open();
    // The clear command works on the current row, so a cell of it is clicked first; the editor
    // this opens is closed again with Escape.
    clickCell(grids[1], 0, 5);
    QTest::keyClick(grids[1]->findChild<QLineEdit*>(QStringLiteral("flexEditor")), Qt::Key_Escape);
    // Refused first, to show that the row stays until the question is answered with yes.
    answer = box::vbNo;
    QTest::mouseClick(sheet->findChild<QToolButton*>(QStringLiteral("imgEditIcon")),
                      Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("給与の行をクリアします。\r\nよろしいですか？"));
    EXPECT_EQ(grids[1]->TextMatrix(0, 0), QStringLiteral("給与"));
    answer = box::vbYes;
    QTest::mouseClick(sheet->findChild<QToolButton*>(QStringLiteral("imgEditIcon")),
                      Qt::LeftButton);
    EXPECT_EQ(grids[1]->TextMatrix(0, 0), QString());
    choose(QStringLiteral("鈴木"));
    EXPECT_EQ(count(QStringLiteral("L_マネー"), QStringLiteral("KojinCd = 1")), 1);
    EXPECT_EQ(
        count(QStringLiteral("L_マネー"), QStringLiteral("GyouNo = 1 AND KoumokuNm = '賞与'")), 1);
}

TEST_F(frmMoneyTest, TheSavingsListStartsTheBalanceAndStoresEveryLine)
{
    open();
    triggerMenu("mnuToolItem1");
    auto* list = dialog<frmCyochiku>(frmCyochiku::kFormName);
    ASSERT_NE(list, nullptr);
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grdFirstSave"));
    ASSERT_NE(grid, nullptr);
    // Eleven lines: the list grows and every line counts.
    for (int r = 1; r <= 11; ++r) {
        // The product is set directly, since a click in that column would open the list of names.
        grid->setTextMatrix(r, 1, QStringLiteral("定期%1").arg(r));
        if (r == 1) {
            typeAmount(grid, r, 3, QStringLiteral("1234567"));
        } else {
            typeAmount(grid, r, 3, QStringLiteral("1000"));
        }
    }
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("1,234,567"));
    // 1,234,567 + 10 * 1,000 = 1,244,567 yen, shown as 124 in units of 10,000 yen. Seven digits
    // are kept here, whereas a year of the plan takes six.
    EXPECT_EQ(list->findChild<QLabel*>(QStringLiteral("lblGoukei"))->text(), QStringLiteral("124"));
    // A product without an amount keeps the list open.
    grid->setTextMatrix(12, 1, QStringLiteral("株"));
    clickButton(list, "cmdClose");
    EXPECT_TRUE(boxes.contains(QStringLiteral("商品名と金額は入力必須項目です。")));
    EXPECT_NE(dialog<frmCyochiku>(frmCyochiku::kFormName), nullptr);
    grid->setTextMatrix(12, 1, QString());
    clickButton(list, "cmdClose");
    EXPECT_EQ(dialog<frmCyochiku>(frmCyochiku::kFormName), nullptr);
    EXPECT_EQ(count(QStringLiteral("L_貯蓄"), QStringLiteral("KojinCd = 1")), 11);
    // The total becomes the balance that the plan begins with: the first year shows 124, as there
    // is neither income nor expense.
    EXPECT_EQ(all->TextMatrix(2, 2), QStringLiteral("124"));
    EXPECT_TRUE(sheet->isEnabled());
}

// A year's amount of the plan as the suite tries every number box: the year takes the figure
// read, or the cell stays open naming the amount and the year holds nothing.
TEST_F(frmMoneyTest, AYearsAmountReadsTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    // The row needs a name before the sheet is opened, because a row without one takes no amounts.
    ASSERT_TRUE(life().Db->DbInsert(QStringLiteral("L_マネー"), QStringLiteral("1,1,1,'給与',0")));
    open();
    FlexGrid* g = grids[1];
    // Looked up again at each use, since every entry has an editor of its own and a pointer kept
    // from an earlier one would be stale.
    const auto editor = [g] { return g->findChild<QLineEdit*>(QStringLiteral("flexEditor")); };
    platform::testing::forEachSuiteNumberBox("frmMoney", [&](const SuiteNumberBox& b) {
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* {
            // The cell is emptied before each entry. Otherwise a refused figure could not be told
            // from one left over by the case before.
            g->setTextMatrix(0, 20, QString());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            clickCell(g, 0, 20);
            // Gives the editor up to five seconds to open. Null tells the suite that the box could
            // not be reached.
            if (!QTest::qWaitFor([&] { return g->isEditing() && editor() != nullptr; }, 5000))
                return nullptr;
            return g;
        };
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            QTest::keyClick(editor(), Qt::Key_Return);
            QApplication::processEvents();
            // Still editing after Enter means the amount was refused. Escape closes the editor, so
            // that the next entry starts from a closed cell.
            if (g->isEditing()) {
                EXPECT_EQ(g->TextMatrix(0, 20), QString()) << "nothing stored";
                QTest::keyClick(editor(), Qt::Key_Escape);
                QApplication::processEvents();
                return std::nullopt;
            }
            const QString amount = g->TextMatrix(0, 20);
            // A cell left empty without a refusal is reported as no number, not as 0.
            if (amount.isEmpty()) return std::nullopt;
            return amount.toDouble();
        };
        platform::testing::expectSuiteNumberCases(b, window, boxes);
    });
}

// The savings list's amount as the suite tries every number box: the line takes the figure
// read, or the editor stays open naming the amount and the line holds no amount.
TEST_F(frmMoneyTest, TheSavingsAmountReadsTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    open();
    triggerMenu("mnuToolItem1");
    auto* list = dialog<frmCyochiku>(frmCyochiku::kFormName);
    ASSERT_NE(list, nullptr);
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grdFirstSave"));
    ASSERT_NE(grid, nullptr);
    // The line gets a product first, so that the amount typed belongs to something.
    grid->setTextMatrix(1, 1, QStringLiteral("定期"));
    const auto editor = [&] { return grid->findChild<QLineEdit*>(QStringLiteral("flexEditor")); };
    platform::testing::forEachSuiteNumberBox("frmCyochiku", [&](const SuiteNumberBox& b) {
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* {
            // Column 3 is the amount. It starts empty for each entry, so what is found afterwards
            // comes from this entry alone.
            grid->setTextMatrix(1, 3, QString());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            clickCell(grid, 1, 3);
            if (!QTest::qWaitFor([&] { return grid->isEditing() && editor() != nullptr; }, 5000))
                return nullptr;
            return list;
        };
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            QTest::keyClick(editor(), Qt::Key_Return);
            QApplication::processEvents();
            if (grid->isEditing()) {
                EXPECT_EQ(grid->TextMatrix(1, 3), QString()) << "nothing stored";
                QTest::keyClick(editor(), Qt::Key_Escape);
                QApplication::processEvents();
                return std::nullopt;
            }
            QString amount = grid->TextMatrix(1, 3);
            amount.remove(u',');
            if (amount.isEmpty()) return std::nullopt;
            return amount.toDouble();
        };
        platform::testing::expectSuiteNumberCases(b, window, boxes);
    });
    // Product and amount are both removed, because a line with only one of them would keep the
    // list from closing.
    grid->setTextMatrix(1, 1, QString());
    grid->setTextMatrix(1, 3, QString());
    clickButton(list, "cmdClose");
}

TEST_F(frmMoneyTest, APickedProductGoesOnToItsInstitutionAndTheAmountTakesDigitsOnly)
{
    open();
    triggerMenu("mnuToolItem1");
    auto* list = dialog<frmCyochiku>(frmCyochiku::kFormName);
    ASSERT_NE(list, nullptr);
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grdFirstSave"));
    ASSERT_NE(grid, nullptr);
    const auto editor = [&] { return grid->EditWindow(); };

    // The product column offers the savings names; the pick goes on to the institution.
    clickCell(grid, 1, 1);
    auto* names = dialog<frmKoumoku>(frmKoumoku::kFormName);
    ASSERT_NE(names, nullptr);
    auto* items = names->findChild<QListWidget*>(QStringLiteral("lstKoumoku"));
    ASSERT_NE(items, nullptr);
    ASSERT_GT(items->count(), 0);
    // The first name on offer is used, whichever it is, so the test does not depend on the
    // contents of the name list.
    const QString picked = items->item(0)->text();
    pickName(picked);
    EXPECT_EQ(grid->TextMatrix(1, 1), picked);
    // After the pick the cursor stands one column to the right in the same row, with the editor
    // already open, so typing can go on without a click.
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 2);
    ASSERT_TRUE(grid->isEditing());
    ASSERT_NE(editor(), nullptr);
    // The institution's name is typed in Japanese.
    EXPECT_FALSE(editor()->inputMethodHints() & Qt::ImhPreferLatin);
    QTest::keyClick(editor(), Qt::Key_Escape);
    QApplication::processEvents();
    // Closes the item list if it is still there, so that it cannot get in the way of the click on
    // the amount.
    if (auto* open = dialog<frmKoumoku>(frmKoumoku::kFormName)) open->close();
    QApplication::processEvents();

    // The amount is typed with the input method off.
    clickCell(grid, 1, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->isEditing(); }, 2000));
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(editor()->inputMethodHints() & Qt::ImhPreferLatin);
    QTest::keyClick(editor(), Qt::Key_Escape);
    QApplication::processEvents();
    // A line without an amount is taken away before the list closes.
    grid->setTextMatrix(1, 1, QString());
    clickButton(list, "cmdClose");
    EXPECT_EQ(dialog<frmCyochiku>(frmCyochiku::kFormName), nullptr);
    EXPECT_TRUE(sheet->isEnabled());
}

TEST_F(frmMoneyTest, TheGraphNeedsDataAndScalesItsAxis)
{
    open();
    triggerMenu("mnuDataItem0");
    EXPECT_EQ(boxes, QStringList{
                         QStringLiteral("グラフを表示出来ません。\r\nデータを入力してください。")});
    ASSERT_TRUE(life().Db->DbInsert(QStringLiteral("L_マネー"), QStringLiteral("1,1,1,'給与',0")));
    // Written past the sheet, straight into the database: the sheet knows nothing of these rows
    // until it loads the plan again.
    ASSERT_TRUE(
        life().Db->DbInsert(QStringLiteral("L_マネーテーブル"), QStringLiteral("1,1,1,2000,5001")));
    // Switching to the other person and back makes the sheet read the plan anew, now with its one
    // amount.
    choose(QStringLiteral("鈴木"));
    choose(QStringLiteral("山田一郎"));
    triggerMenu("mnuDataItem0");
    auto* graph = dialog<frmLineGraph>(frmLineGraph::kFormName);
    ASSERT_NE(graph, nullptr);
    EXPECT_FALSE(sheet->isEnabled());
    // The largest balance is 5001, just above 5000, and the axis goes up to 10000.
    EXPECT_EQ(graph->GraphMax(), 10000);
    auto* scroll = graph->findChild<QScrollBar*>(QStringLiteral("HScroll1"));
    // The scroll bar counts years from the start of the plan: 2000 + 70 = 2070.
    scroll->setValue(70);
    EXPECT_EQ(graph->GraphStartYear(), 2070);
    const QImage picture = graph->FncPicture();
    EXPECT_FALSE(picture.isNull());
    picture.save(platform::testing::artifactFolder() + QStringLiteral("money-graph.png"));
    // The legend lies on the window's picture; the picture the printed page takes has none
    // (the page draws its own).
    auto* pic = graph->findChild<QWidget*>(QStringLiteral("pic"));
    ASSERT_NE(pic, nullptr);
    // A point inside the first legend mark, turned from twips into pixels. The same point is read
    // in both pictures, which is valid because they have the same size, as checked below.
    const QPoint blue(platform::ui::twipsToPixelsX(8148 + 174),
                      platform::ui::twipsToPixelsY(480 + 168));
    const QImage shown = pic->grab().toImage();
    shown.save(platform::testing::artifactFolder() + QStringLiteral("money-graph-window.png"));
    EXPECT_EQ(shown.pixelColor(blue), QColor(0, 0, 255));
    EXPECT_EQ(picture.pixelColor(blue), QColor(Qt::white));
    EXPECT_EQ(picture.size(), pic->size());
    // This button closes the graph and gives the sheet back.
    clickButton(graph, "cmdPr2");
    EXPECT_EQ(dialog<frmLineGraph>(frmLineGraph::kFormName), nullptr);
    EXPECT_TRUE(sheet->isEnabled());
}

TEST_F(frmMoneyTest, PrintsEightPagesAndALongBlockGoesOnAPageOfItsOwn)
{
    open();
    // The plan is held by reference and changed directly, past the grids. Totals do not follow by
    // themselves then, so SubAllTotals is called before printing.
    basMoney::MoneyPlan& plan = sheet->plan();
    plan.block(1).rows[0].name = QStringLiteral("給与");
    plan.block(1).rows[0].amounts[0] = QStringLiteral("321");
    basMoney::SubAllTotals(plan);
    const QString root = platform::testing::makeTempFolder(QStringLiteral("moneyprint"));
    // Printer settings and print target are shared by the whole process, so each run sets them
    // again and does not rely on what was left behind. Every run writes a file of its own, which
    // is then read back as text with page positions.
    const auto print = [&](const QString& name) {
        const QString pdf = root + name;
        platform::printer::systemPrinter().setOutputPdf(pdf);
        platform::printer::systemPrinter().setPaperSize(9);
        platform::printer::systemPrinter().setOrientation(2);
        common::PrnTarget = nullptr;
        EXPECT_TRUE(sheet->FncPrintSheet());
        QFile::copy(pdf, platform::testing::artifactFolder() + name);
        return pdftext::read(pdf);
    };
    const pdftext::Document eight = print(QStringLiteral("money-sheet.pdf"));
    ASSERT_TRUE(eight.ok) << eight.error.toStdString();
    // The 80 years of the plan are spread over eight pages. A heading such as page:8-1 gives the
    // part of the years first and then the page within that part.
    EXPECT_EQ(int(eight.pages.size()), 8);
    EXPECT_NE(eight.find(QStringLiteral("page:1-1"), 0), nullptr);
    EXPECT_NE(eight.find(QStringLiteral("page:8-1"), 7), nullptr);
    EXPECT_NE(eight.find(QStringLiteral("321"), 0), nullptr);
    EXPECT_NE(eight.find(QStringLiteral("貯蓄残高（★累計）"), 0), nullptr);
    EXPECT_NE(eight.find(QStringLiteral("2000年"), 0), nullptr);

    // Body rows: 15 income, 1 savings, the six fixed expense rows and one more, with the three
    // labels' totals: 26 rows still leave room for the grand totals on the page.
    for (int r = 1; r < 15; ++r) {
        // A row is added before each name is set, so the index is sure to exist. The block ends up
        // with more rows than names, and the row count given above includes the named ones only.
        basMoney::SubAddRows(plan, 1, 1);
        plan.block(1).rows[size_t(r)].name = QStringLiteral("収入%1").arg(r);
    }
    plan.block(2).rows[0].name = QStringLiteral("定期");
    plan.block(3).rows[6].name = QStringLiteral("食費");
    const pdftext::Document still = print(QStringLiteral("money-sheet-26.pdf"));
    EXPECT_EQ(int(still.pages.size()), 8);
    // One row more: the grand totals go to a page of their own, with its heading.
    basMoney::SubAddRows(plan, 1, 1);
    plan.block(1).rows[15].name = QStringLiteral("収入15");
    const pdftext::Document own = print(QStringLiteral("money-sheet-27.pdf"));
    // Each of the eight parts now takes two pages, 8 * 2 = 16, even though only the grand totals
    // have moved.
    EXPECT_EQ(int(own.pages.size()), 16);
    EXPECT_NE(own.find(QStringLiteral("page:1-2"), 1), nullptr);

    // Forty income items with 1 savings row, 7 expense rows and 3 totals make 51 body rows, and
    // these still fit on two pages for each part.
    for (int r = 16; r < 40; ++r) {
        basMoney::SubAddRows(plan, 1, 1);
        plan.block(1).rows[size_t(r)].name = QStringLiteral("収入%1").arg(r);
    }
    const pdftext::Document forty = print(QStringLiteral("money-sheet-40.pdf"));
    ASSERT_TRUE(forty.ok);
    EXPECT_EQ(int(forty.pages.size()), 16);
    // Both pages of one part come before the next part begins: 1-2 is the second page and 2-1 the
    // third.
    EXPECT_NE(forty.find(QStringLiteral("page:1-2"), 1), nullptr);
    EXPECT_NE(forty.find(QStringLiteral("page:2-1"), 2), nullptr);
}

TEST_F(frmMoneyTest, TheGraphPrintsOnePage)
{
    // Item and amount are both stored before the sheet opens, so the graph has data at once and no
    // switch of persons is needed.
    ASSERT_TRUE(life().Db->DbInsert(QStringLiteral("L_マネー"), QStringLiteral("1,1,1,'給与',0")));
    ASSERT_TRUE(
        life().Db->DbInsert(QStringLiteral("L_マネーテーブル"), QStringLiteral("1,1,1,2000,300")));
    open();
    triggerMenu("mnuDataItem0");
    auto* graph = dialog<frmLineGraph>(frmLineGraph::kFormName);
    ASSERT_NE(graph, nullptr);
    const QString pdf = platform::testing::makeTempFolder(QStringLiteral("moneygraph")) +
                        QStringLiteral("graph.pdf");
    platform::printer::systemPrinter().setOutputPdf(pdf);
    // A4 landscape, as the print dialog sets it, whatever an earlier case left.
    platform::printer::systemPrinter().setPaperSize(9);
    platform::printer::systemPrinter().setOrientation(2);
    common::PrnTarget = nullptr;
    EXPECT_TRUE(graph->SubPrintGraph());
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_EQ(int(doc.pages.size()), 1);
    EXPECT_NE(doc.find(QStringLiteral("（年）"), 0), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("貯蓄残高"), 0), nullptr);
    QFile::copy(pdf, platform::testing::artifactFolder() + QStringLiteral("money-graph.pdf"));
    graph->close();
}

TEST_F(frmMoneyTest, ALedgerCopyReplacesItemsAndIsStoredAtOnce)
{
    open();
    // Does what the ledger window's copy does, with amounts in yen: names and amounts of the
    // income items, then those of the expense items.
    sheet->EvtKakeibo2_KCopyClick({QStringLiteral("給与"), QStringLiteral("賞与")}, {121000, 0},
                                  {QStringLiteral("食費")}, {50000});
    // 121000 yen becomes 13, and 賞与 with 0 yen is left out, so the second income row stays empty.
    // The expense item goes to row 6, below the six fixed rows.
    EXPECT_EQ(grids[1]->TextMatrix(0, 2), QStringLiteral("13"));
    EXPECT_EQ(grids[1]->TextMatrix(1, 0), QString());
    EXPECT_EQ(grids[3]->TextMatrix(6, 0), QStringLiteral("食費"));
    EXPECT_EQ(count(QStringLiteral("L_マネー"), QStringLiteral("KojinCd = 1")), 2);
    // Two items with 80 years each give 160 records. They are there without a switch or a close,
    // so the copy itself has stored them.
    EXPECT_EQ(count(QStringLiteral("L_マネーテーブル"), QStringLiteral("KojinCd = 1")), 160);
}

}  // namespace
}  // namespace lifeplanner

namespace lifeplanner {
namespace {

TEST_F(frmMoneyTest, TheToolStripFramesItsIconsAndRunsTheMenuCommands)
{
    open();
    auto* strip = sheet->findChild<QWidget*>(QStringLiteral("picTool"));
    ASSERT_NE(strip, nullptr);
    // The strip begins right under the menu bar and is as wide as the sheet.
    EXPECT_EQ(strip->geometry().topLeft(),
              QPoint(0, sheet->findChild<QWidget*>("mnuBar")->height()));
    EXPECT_EQ(strip->width(), sheet->width());
    auto* graph = strip->findChild<QWidget*>(QStringLiteral("imgToolIcon2"));
    auto* savings = strip->findChild<QWidget*>(QStringLiteral("imgToolIcon3"));
    ASSERT_TRUE(graph && savings);
    // The icons are 56 pixels apart but 57 wide, so neighbours share one column of pixels. The
    // icon with index 2 starts at 34 + 2 * 56 = 146.
    EXPECT_EQ(graph->geometry(), QRect(34 + 2 * 56, 8, 57, 48));
    EXPECT_EQ(graph->toolTip(), QStringLiteral("グラフ表示"));
    // Every icon, the first included, takes the hover frame.
    for (int k = 0; k < 6; ++k) {
        auto* icon = strip->findChild<QWidget*>(QStringLiteral("imgToolIcon%1").arg(k));
        QTest::mouseMove(icon, QPoint(20, 20));
        EXPECT_EQ(toolstrip::frame(strip, icon), "white/white/black/black") << k;
    }
    // A point on the strip well to the right of the last icon, which ends near 370. The frame must
    // be gone there, with all four sides in the colour of the strip.
    QTest::mouseMove(strip, QPoint(700, 30));
    EXPECT_EQ(toolstrip::frame(strip, graph), "strip/strip/strip/strip");

    // グラフ表示 without data says so; 貯蓄設定 opens the savings list.
    QTest::mouseClick(graph, Qt::LeftButton);
    EXPECT_EQ(boxes, QStringList{
                         QStringLiteral("グラフを表示出来ません。\r\nデータを入力してください。")});
    QTest::mouseClick(savings, Qt::LeftButton);
    auto* list = dialog<frmCyochiku>(frmCyochiku::kFormName);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(sheet->isEnabled());
    clickButton(list, "cmdClose");
    EXPECT_TRUE(sheet->isEnabled());
}

// The ledger-data button is a picture that changes only when pressed: the pointer over it
// draws no frame.
TEST_F(frmMoneyTest, TheLedgerButtonShowsNoFrameUnderThePointer)
{
    open();
    auto* ledger = sheet->findChild<QToolButton*>(QStringLiteral("imgKakeibo"));
    ASSERT_NE(ledger, nullptr);
    // The pointer is first parked at the bottom edge of the sheet, so that the reference picture
    // is surely taken without it.
    QTest::mouseMove(sheet, QPoint(1, sheet->height() - 2));
    const QImage rest = ledger->grab().toImage();
    QTest::mouseMove(ledger, QPoint(ledger->width() / 2, ledger->height() / 2));
    // Proves that the pointer really is over the button; without this the two pictures would be
    // equal for the wrong reason.
    ASSERT_TRUE(ledger->underMouse());
    EXPECT_EQ(ledger->grab().toImage(), rest);
}

// Where a person sees a widget on the sheet.
QRect onSheet(QWidget* sheet, QWidget* w)
{
    // The widgets have different parents, so their own geometry() values cannot be compared with
    // each other; in sheet coordinates they can.
    return QRect(w->mapTo(sheet, QPoint(0, 0)), w->size());
}

TEST_F(frmMoneyTest, BlockLabelsStandBesideTheirGridsUnderTheHeadingsNameColumn)
{
    open();
    auto* name = sheet->findChild<FlexGrid*>(QStringLiteral("grdName"));
    ASSERT_NE(name, nullptr);
    const QRect heading = onSheet(sheet, name);
    EXPECT_EQ(heading.left(), platform::ui::twipsToPixelsX(165));
    EXPECT_EQ(onSheet(sheet, all).left(), heading.left());
    for (int b = 1; b <= 3; ++b) {
        auto* label = sheet->findChild<QLabel*>(QStringLiteral("lblMoney%1").arg(b));
        ASSERT_NE(label, nullptr);
        const QRect l = onSheet(sheet, label);
        const QRect g = onSheet(sheet, grids[b]);
        const QRect t = onSheet(sheet, totals[b]);
        EXPECT_TRUE(label->isVisible()) << b;
        EXPECT_EQ(l.left(), heading.left()) << b;
        EXPECT_EQ(l.width(), platform::ui::twipsToPixelsX(300)) << b;
        // QRect::right() is the last pixel inside the label, one less than left plus width, so a
        // grid that touches the label starts at right() + 1.
        EXPECT_EQ(g.left(), l.right() + 1) << b;
        EXPECT_EQ(t.left(), g.left()) << b;
        // The label covers its block and the total below it: it starts level with the grid and
        // ends level with the total.
        EXPECT_EQ(l.top(), g.top()) << b;
        EXPECT_EQ(l.bottom(), t.bottom()) << b;
        // The years stand under their headings.
        const int year = grids[b]->visualRect(grids[b]->model()->index(0, 2)).left();
        const int headed = name->visualRect(name->model()->index(0, 2)).left();
        EXPECT_EQ(grids[b]->viewport()->mapTo(sheet, QPoint(year, 0)).x(),
                  name->viewport()->mapTo(sheet, QPoint(headed, 0)).x())
            << b;
    }
    EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("lblMoney3"))->text(),
              QStringLiteral("　支出"));
}

TEST_F(frmMoneyTest, ExtraRowsGoToTheBlocksAsTheWindowGrows)
{
    open();
    auto* stack = sheet->findChild<platform::flexgrid::FlexGridStack*>(QStringLiteral("stkMoney"));
    ASSERT_NE(stack, nullptr);
    // The design height does not count the menu bar, so its height is added whenever the window is
    // resized.
    const int menu = sheet->findChild<QWidget*>(QStringLiteral("mnuBar"))->height();
    // Heights are in twips. In the stack, index 0 is the heading, 1, 3 and 5 are the blocks and 2,
    // 4 and 6 their totals.
    struct Case
    {
        int rows;  // whole rows of 240 twips over the design height of 6810
        int income, savings, expenses;
        bool incomeBar, savingsBar, expensesBar;
    };
    // A fresh plan: income 6 rows (1240 twips of content), savings and expenses 10 (2200).
    const Case cases[] = {
        {0, 520, 520, 1240, true, true, true},
        {4, 1000, 760, 1480, true, true, true},
        // Income gets 4 rows, is cut to its content and passes one row to savings, which still
        // needs its bar and passes nothing on.
        {10, 1240, 1480, 1960, false, true, true},
        // Lower by a number of rows that is no multiple of three: the grids stay as they were.
        {-1, 1240, 1480, 1960, false, true, true},
        {-2, 1240, 1480, 1960, false, true, true},
    };
    for (const Case& c : cases) {
        sheet->resize(sheet->width(), menu + platform::ui::twipsToPixelsY(6810 + 240 * c.rows));
        QApplication::processEvents();
        // The tolerance of 15 twips is one pixel at 96 dpi, as heights are rounded to whole
        // pixels.
        EXPECT_NEAR(stack->gridHeight(1), c.income, 15) << c.rows;
        EXPECT_NEAR(stack->gridHeight(3), c.savings, 15) << c.rows;
        EXPECT_NEAR(stack->gridHeight(5), c.expenses, 15) << c.rows;
        EXPECT_EQ(stack->verticalScroll(1), c.incomeBar) << c.rows;
        EXPECT_EQ(stack->verticalScroll(3), c.savingsBar) << c.rows;
        EXPECT_EQ(stack->verticalScroll(5), c.expensesBar) << c.rows;
        // The total rows never take a share of the extra height.
        for (int i : {2, 4, 6}) EXPECT_NEAR(stack->gridHeight(i), 280, 15) << c.rows;
    }
}

}  // namespace
}  // namespace lifeplanner

namespace lifeplanner {
namespace {

TEST_F(frmMoneyTest, TheSavingsListTakesHoldersFromTheFamilyRegistrysMemberList)
{
    {
        const QString com = life().ComFolder();
        QDir().mkpath(com);
        platform::jet::Error err;
        // Created inside a block of its own, so the database object is gone before the savings
        // list opens the same file. It must exist before column 0 is clicked, because the member
        // list is filled from it.
        auto db = platform::jet::Database::create(com + QStringLiteral("Family.mdb"), &err);
        ASSERT_TRUE(db);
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
    triggerMenu("mnuToolItem1");
    auto* list = dialog<frmCyochiku>(frmCyochiku::kFormName);
    ASSERT_NE(list, nullptr);
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grdFirstSave"));
    ASSERT_NE(grid, nullptr);
    // The last row: the pick adds five rows below it.
    const int last = grid->Rows() - 1;
    clickCell(grid, last, 0);
    QWidget* members = nullptr;
    // The member list is found by its object name, since its class is not used in this test.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QStringLiteral("frmFamilySelect")) members = w;
    ASSERT_NE(members, nullptr);
    // Beside the list, at its right edge and top, and the list stays usable.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_NEAR(members->x(), list->x() + list->width(), 1);
    EXPECT_NEAR(members->y(), list->y(), 1);
    auto* names = members->findChild<QListWidget*>(QStringLiteral("lstKazoku"));
    ASSERT_NE(names, nullptr);
    ASSERT_EQ(names->count(), 2);
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {},
                      names->visualItemRect(names->item(1)).center());
    // The click only selects the second member; the OK button is what hands the name over.
    members->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QApplication::processEvents();
    EXPECT_EQ(grid->TextMatrix(last, 0), QStringLiteral("さくら"));
    // Before the pick there were last + 1 rows, and five more make last + 6.
    EXPECT_EQ(grid->Rows(), last + 6);

    // Closing the list closes a member list still open.
    clickCell(grid, 1, 0);
    bool open = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        open |= w->isVisible() && w->objectName() == QStringLiteral("frmFamilySelect");
    ASSERT_TRUE(open);
    // The holder picked before is removed again, so that no half-filled line stands in the way of
    // closing.
    grid->setTextMatrix(last, 0, QString());
    clickButton(list, "cmdClose");
    QApplication::processEvents();
    open = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        open |= w->isVisible() && w->objectName() == QStringLiteral("frmFamilySelect");
    EXPECT_FALSE(open);
    EXPECT_EQ(dialog<frmCyochiku>(frmCyochiku::kFormName), nullptr);
}

// Opened for the first time, the savings list stands at the main window's top left corner, its
// total between two bold words in the highlight colour, in a white box.
TEST_F(frmMoneyTest, TheSavingsListFirstOpensAtTheMainWindowsCornerWithItsTotalMarked)
{
    frmMain main;
    main.setGeometry(platform::ui::twipsToPixelsX(1500), platform::ui::twipsToPixelsY(1200),
                     platform::ui::twipsToPixelsX(9000), platform::ui::twipsToPixelsY(7000));
    // The savings list takes its first position from the window registered here, so this has to
    // happen before the list is opened.
    basLifeMain::SubSetMainForm(&main);
    open();
    triggerMenu("mnuToolItem1");
    auto* list = dialog<frmCyochiku>(frmCyochiku::kFormName);
    ASSERT_NE(list, nullptr);
    EXPECT_NEAR(list->x(), main.x(), 1);
    EXPECT_NEAR(list->y(), main.y(), 1);
    for (const char* name : {"lbl1", "lbl0"}) {
        auto* l = list->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(l, nullptr) << name;
        EXPECT_TRUE(l->font().bold()) << name;
        EXPECT_EQ(l->palette().color(QPalette::WindowText), l->palette().color(QPalette::Highlight))
            << name;
    }
    auto* total = list->findChild<QLabel*>(QStringLiteral("lblGoukei"));
    ASSERT_NE(total, nullptr);
    EXPECT_TRUE(total->autoFillBackground());
    EXPECT_EQ(total->palette().color(QPalette::Window), QColor(Qt::white));
    clickButton(list, "cmdClose");
    EXPECT_EQ(dialog<frmCyochiku>(frmCyochiku::kFormName), nullptr);
    // main lives only as long as this test, while the registration is global, so it is taken back
    // before the window goes away.
    basLifeMain::SubSetMainForm(nullptr);
}

// Moving to a cell of the savings list by the keyboard, or coming back into the list with the
// Tab key, starts typing into the cell at once.
TEST_F(frmMoneyTest, TheSavingsListEditsTheCellTheKeyboardReaches)
{
    open();
    triggerMenu("mnuToolItem1");
    auto* list = dialog<frmCyochiku>(frmCyochiku::kFormName);
    ASSERT_NE(list, nullptr);
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grdFirstSave"));
    ASSERT_NE(grid, nullptr);
    // Column 2 is the institution. The click opens the editor there, and the test then leaves it
    // with Enter to start from a grid that is not editing.
    clickCell(grid, 1, 2);
    auto* editor = grid->findChild<QLineEdit*>(QStringLiteral("flexEditor"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("abc"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_FALSE(grid->isEditing());
    // Down must reach the grid and not the closing editor, so the test waits for the focus to
    // return.
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }, 2000));
    QTest::keyClick(grid, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(grid->Row(), 2);
    ASSERT_TRUE(grid->isEditing());
    // Asked from the grid itself: the former editor may still exist under the same object name,
    // waiting for its deletion.
    editor = qobject_cast<QLineEdit*>(grid->EditWindow());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("xyz"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("xyz"));

    auto* ledger = list->findChild<QPushButton*>(QStringLiteral("cmdKakeibo"));
    ledger->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ledger->hasFocus(); }, 2000));
    // The grid comes before this button in the tab order, so Shift+Tab leads back into it, to the
    // cell left last (row 2, column 2), and opens that cell.
    QTest::keyClick(ledger, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->isEditing(); }, 2000));
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 2);
    QTest::keyClick(grid->EditWindow(), Qt::Key_Escape);
    // Both lines hold an institution without product and amount; they are emptied before the list
    // is closed.
    grid->setTextMatrix(1, 2, QString());
    grid->setTextMatrix(2, 2, QString());
    clickButton(list, "cmdClose");
    EXPECT_EQ(dialog<frmCyochiku>(frmCyochiku::kFormName), nullptr);
}

// The item list and the savings list have fixed borders: the family cannot resize them. The item
// list grows by itself for its edit mode and shrinks back.
TEST_F(frmMoneyTest, TheItemListAndTheSavingsListKeepTheirSize)
{
    // Fixed means that the smallest, the largest and the current size are the same and that the
    // window also asks the system for a border that cannot be dragged.
    const auto fixed = [](QWidget* w) {
        return w->minimumSize() == w->maximumSize() && w->size() == w->minimumSize() &&
               (w->windowFlags() & Qt::MSWindowsFixedSizeDialogHint) != 0;
    };
    open();
    clickCell(grids[1], 0, 0);
    auto* names = dialog<frmKoumoku>(frmKoumoku::kFormName);
    ASSERT_NE(names, nullptr);
    EXPECT_TRUE(fixed(names)) << names->width() << "x" << names->height();
    // The height in selecting mode is the measure for both switches: larger in edit mode, and
    // exactly this again afterwards.
    const int selecting = names->height();
    clickButton(names, "cmdKirikae");
    EXPECT_TRUE(fixed(names));
    EXPECT_GT(names->height(), selecting);
    EXPECT_TRUE(names->findChild<QLineEdit*>(QStringLiteral("txtKoumoku"))->isVisible());
    clickButton(names, "cmdKirikae");
    EXPECT_TRUE(fixed(names));
    EXPECT_EQ(names->height(), selecting);
    clickButton(names, "cmdClose");
    ASSERT_EQ(dialog<frmKoumoku>(frmKoumoku::kFormName), nullptr);

    triggerMenu("mnuToolItem1");
    auto* list = dialog<frmCyochiku>(frmCyochiku::kFormName);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(fixed(list)) << list->width() << "x" << list->height();
    // Rows added at the last line stay inside the grid.
    const QSize before = list->size();
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grdFirstSave"));
    // Typing into the last row makes the list add rows; the grid has to scroll for them, as the
    // window may not grow.
    typeAmount(grid, grid->Rows() - 1, 2, QStringLiteral("a"));
    EXPECT_EQ(list->size(), before);
    // Five rows were added below the one typed into, so it is now found at Rows() - 6 and can be
    // emptied.
    grid->setTextMatrix(grid->Rows() - 6, 2, QString());
    clickButton(list, "cmdClose");
    EXPECT_EQ(dialog<frmCyochiku>(frmCyochiku::kFormName), nullptr);
}

// A product name picked while the item list is open goes into the product cell the family is in;
// once the family has moved on to another column the pick places nothing.
TEST_F(frmMoneyTest, APickedProductGoesIntoTheCurrentProductCellOnly)
{
    open();
    triggerMenu("mnuToolItem1");
    auto* list = dialog<frmCyochiku>(frmCyochiku::kFormName);
    ASSERT_NE(list, nullptr);
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grdFirstSave"));
    ASSERT_NE(grid, nullptr);
    clickCell(grid, 3, 1);
    ASSERT_NE(dialog<frmKoumoku>(frmKoumoku::kFormName), nullptr);
    // The family goes on to an institution cell, the item list still open beside the list.
    clickCell(grid, 2, 2);
    ASSERT_TRUE(grid->isEditing());
    pickName(QStringLiteral("定期預金"));
    EXPECT_EQ(dialog<frmKoumoku>(frmKoumoku::kFormName), nullptr);
    // The column of the current cell decides. With the cursor on an institution the name is
    // dropped, and neither row 3, where the item list was opened, nor row 2 receives it.
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(grid->TextMatrix(r, 1), QString()) << r;
    if (grid->isEditing()) QTest::keyClick(grid->EditWindow(), Qt::Key_Escape);

    clickCell(grid, 4, 1);
    ASSERT_NE(dialog<frmKoumoku>(frmKoumoku::kFormName), nullptr);
    // The item list was opened from row 4 and the cursor then moved to row 1, still in the product
    // column. The pick goes to row 1, where the cursor is, and row 4 stays empty.
    clickCell(grid, 1, 1);
    pickName(QStringLiteral("定期預金"));
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("定期預金"));
    EXPECT_EQ(grid->TextMatrix(4, 1), QString());
    // After a pick that was placed, the cursor goes on to the institution of the same row and
    // opens it.
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_TRUE(grid->isEditing());
    QTest::keyClick(grid->EditWindow(), Qt::Key_Escape);
    grid->setTextMatrix(1, 1, QString());
    clickButton(list, "cmdClose");
    EXPECT_EQ(dialog<frmCyochiku>(frmCyochiku::kFormName), nullptr);
}

// Closing the item list, by its close box or with the money sheet, takes no name: no rate
// dialog follows for the row.
TEST_F(frmMoneyTest, AnItemListClosedWithoutAPickOpensNoRateDialog)
{
    open();
    clickCell(grids[1], 0, 0);
    auto* names = dialog<frmKoumoku>(frmKoumoku::kFormName);
    ASSERT_NE(names, nullptr);
    // Closes the window itself rather than pressing a button, as the close box does. The sheet
    // must be usable again although no name was chosen.
    names->close();
    QApplication::processEvents();
    EXPECT_EQ(dialog<frmKoumoku>(frmKoumoku::kFormName), nullptr);
    EXPECT_EQ(dialog<frmKeisan>(frmKeisan::kFormName), nullptr);
    EXPECT_TRUE(sheet->isEnabled());

    clickCell(grids[1], 0, 0);
    ASSERT_NE(dialog<frmKoumoku>(frmKoumoku::kFormName), nullptr);
    int16_t cancel = -1;
    // Here the sheet closes with the item list open. That must neither be refused nor be taken for
    // a pick, which would open a rate dialog for a sheet about to go.
    sheet->FrmUnLoad(cancel);
    EXPECT_EQ(cancel, 0);
    QApplication::processEvents();
    EXPECT_EQ(dialog<frmKoumoku>(frmKoumoku::kFormName), nullptr);
    EXPECT_EQ(dialog<frmKeisan>(frmKeisan::kFormName), nullptr);
    // The sheet has been closed, so TearDown must not delete it again.
    sheet = nullptr;
}

}  // namespace
}  // namespace lifeplanner
