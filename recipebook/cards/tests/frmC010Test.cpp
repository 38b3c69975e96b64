/*
 * Drives the recipe card window as a user would, with clicks on its tools, grid cells and
 * sub-windows, and then checks what the controls show, what the tables hold and which messages
 * came up. A typical test seeds the databases, opens a card through the fixture, acts on it, and
 * saves or closes it. The flag RyChgFlg runs through many tests: it is 0 after loading or saving
 * and -1 after an edit, and closing an edited card asks first. Some tests near the end start the
 * whole program frame with the card inside it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <memory>

#include "CardFixture.h"
#include "common/text/NumberBox.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/NumberInput.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/uiprobe/PaintedText.h"
#include "recipebook/cards/CardMessages.h"
#include "recipebook/cards/frmC010.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/search/frmP001.h"
#include "recipebook/search/frmP002.h"
#include "recipebook/search/frmP003.h"
#include "recipebook/search/frmP006.h"
#include "recipebook/shell/basFrPos.h"

namespace recipebook::cardtest {
namespace {

using cards::frmC010;
using platform::flexgrid::FlexGrid;

// Owns one card window and closes it without questions at the end. The helpers find controls by
// object name and send the events a user would cause. Tests may reset w themselves, for example to
// reopen a card and read everything back from the database.
class CardWindow : public CardTest
{
protected:
    void SetUp() override
    {
        CardTest::SetUp();
        recipebook::SubRegisterSharedWindows();
    }
    void TearDown() override
    {
        if (w) {
            w->SubToolCommand(1);  // drop any edits so closing asks nothing
            w->close();
        }
        w.reset();
        CardTest::TearDown();
    }
    frmC010& open()
    {
        // Assigning builds the new window before the old one is destroyed, so a test that must not
        // have two at a time resets w first.
        w = std::make_unique<frmC010>();
        w->show();
        return *w;
    }
    // Reports a missing control by name but cannot stop the test: gtest's fatal ASSERT macros need
    // a function that returns void.
    template <typename T>
    T* find(const char* name)
    {
        T* c = w->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    FlexGrid* grid() { return find<FlexGrid>("grdRY"); }
    // Moves the mouse over a tool icon, at x from its left edge (the middle when -1).
    void pointAt(int index, int x = -1)
    {
        auto* b =
            find<QToolButton>(QStringLiteral("imgToolIcon_%1").arg(index).toUtf8().constData());
        const QPointF at(x < 0 ? b->width() / 2 : x, b->height() / 2);
        QMouseEvent move(QEvent::MouseMove, at, b->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(b, &move);
    }
    void tool(int index)
    {
        // The next and previous commands are the halves of the page button, shown by pointing.
        if (index == 9 || index == 10) {
            auto* page = find<QToolButton>("imgToolIcon_8");
            // Near the left edge brings up 10, the previous command, and near the right edge 9,
            // the next one. When the page button is already hidden, no pointing is done.
            if (page->isVisible()) pointAt(8, index == 10 ? 2 : page->width() - 2);
        }
        QTest::mouseClick(
            find<QToolButton>(QStringLiteral("imgToolIcon_%1").arg(index).toUtf8().constData()),
            Qt::LeftButton);
    }
    static void clickCell(FlexGrid* g, int row, int col)
    {
        // Scrolls the cell into view first, because a click goes to a point of the viewport and a
        // cell out of sight has none there.
        g->ShowCell(row, col);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(row, col)).center());
    }
    // Takes the first match, row by row from the left, row 0 included. Returning false rather than
    // failing lets the caller ASSERT on it.
    static bool clickText(FlexGrid* g, const QString& text)
    {
        for (int r = 0; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c)
                if (g->TextMatrix(r, c) == text) {
                    clickCell(g, r, c);
                    return true;
                }
        return false;
    }
    void chooseCollection(int number)
    {
        auto* box = find<QComboBox>("cboRyKubun");
        // findData looks up the collection number stored with the entry; the position in the list
        // does not matter.
        box->setCurrentIndex(box->findData(number));
    }
    // Types a name the way the input method commits it: the composition's kana, then the
    // converted text.
    void typeName(const QString& kana, const QString& text)
    {
        auto* box = find<QLineEdit>("txtRyNm");
        box->setFocus();
        // The card takes the reading from the kana of the composition, which the commit no longer
        // carries. That is why tests using setText fill in the reading themselves.
        QInputMethodEvent pre(kana, {});
        QApplication::sendEvent(box, &pre);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
    }
    void padKeys(const QStringList& keys)
    {
        ASSERT_NE(w->numberPad(), nullptr);
        for (const QString& k : keys) w->numberPad()->SubKeyInput(k);
    }
    std::unique_ptr<frmC010> w;
};

// Enters a card from nothing and reads it back in a second window, after the first is destroyed,
// so that the fields of the first cannot supply what the second one shows.
TEST_F(CardWindow, ANewUserEntersACardThatComesBackAfterClosing)
{
    open();
    tool(1);  // 新規: the user's own collection
    EXPECT_EQ(find<QComboBox>("cboRyKubun")->currentData().toInt(), 101);
    typeName(QStringLiteral("きゃべつのさらだ"), QStringLiteral("キャベツのサラダ"));
    EXPECT_EQ(find<QLineEdit>("txtRyYomi")->text(), QStringLiteral("きゃべつのさらだ"));
    find<QLineEdit>("txtRyNum")->setText(QStringLiteral("2"));
    // A click in column 3 opens the food search, where the first syllable of the reading narrows
    // the list before the food is picked.
    clickCell(grid(), 1, 3);
    ASSERT_NE(w->foodSearch(), nullptr);
    ASSERT_TRUE(
        clickText(w->foodSearch()->findChild<FlexGrid*>("grdButton1"), QStringLiteral("き")));
    ASSERT_TRUE(
        clickText(w->foodSearch()->findChild<FlexGrid*>("grdList_0"), QStringLiteral("キャベツ")));
    EXPECT_EQ(grid()->TextMatrix(1, 3), QStringLiteral("キャベツ"));
    // Choosing the food has already brought up the number pad. The 入力 key is not needed here:
    // picking the unit also takes over the 200.
    padKeys({"2", "0", "0"});
    ASSERT_NE(w->unitPicker(), nullptr);
    ASSERT_TRUE(clickText(w->unitPicker()->findChild<FlexGrid*>("grdList"), QStringLiteral("g")));
    EXPECT_EQ(grid()->TextMatrix(1, 4), QStringLiteral("200"));
    EXPECT_EQ(grid()->TextMatrix(1, 5), QStringLiteral("g"));
    find<QPlainTextEdit>("txtRyHouhou")->setPlainText(QStringLiteral("せん切りにする。"));
    tool(2);  // 追加保存
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join("|").toStdString();
    EXPECT_EQ(w->CardCd(), 1);
    EXPECT_EQ(w->RyChgFlg(), 0);
    tool(7);  // 終了: nothing to ask
    EXPECT_TRUE(shownMessages.isEmpty());
    EXPECT_FALSE(w->isVisible());
    w.reset();

    open();
    chooseCollection(101);
    // No card is shown yet, so the next command goes to the first card of the collection.
    tool(9);  // 次データ表示
    EXPECT_EQ(find<QLineEdit>("txtRyNm")->text(), QStringLiteral("キャベツのサラダ"));
    EXPECT_EQ(find<QLineEdit>("txtRyYomi")->text(), QStringLiteral("きゃべつのさらだ"));
    EXPECT_EQ(find<QLineEdit>("txtRyNum")->text(), QStringLiteral("2"));
    EXPECT_EQ(grid()->TextMatrix(1, 3), QStringLiteral("キャベツ"));
    EXPECT_EQ(grid()->TextMatrix(1, 4), QStringLiteral("200"));
    EXPECT_EQ(grid()->TextMatrix(1, 5), QStringLiteral("g"));
    EXPECT_EQ(find<QPlainTextEdit>("txtRyHouhou")->toPlainText(),
              QStringLiteral("せん切りにする。"));
}

// The servings and the budget as a person puts them in, by key, by the input method and by a
// paste: the card keeps the figure the box shows, or the box is refused naming itself and
// nothing is saved.
TEST_F(CardWindow, TheServingsAndTheBudgetReadEveryWayANumberComesIn)
{
    using platform::testing::InputWay;
    // Full-width and Arabic digits and grouping commas are read, so １，２００ gives 1200. A blank
    // between digits, an exponent or a fraction is refused: 1e3 must not become 1000, nor 12.5
    // become 12.
    const struct
    {
        const char* box;
        const char* text;
        int stored;  // -1: refused
    } cases[] = {
        {"txtRyPrice", "１２００", 1200},
        {"txtRyPrice", "1,200", 1200},
        {"txtRyPrice", "１，２００", 1200},
        {"txtRyPrice", "٣٠٠٠", 3000},
        {"txtRyPrice", "３　０００", -1},
        {"txtRyPrice", "1e3", -1},
        {"txtRyPrice", "12.5", -1},
        {"txtRyNum", "２", 2},
        {"txtRyNum", "٣", 3},
        {"txtRyNum", "2.5", -1},
        {"txtRyNum", "1 2", -1},
    };
    // Gives each round its own card name, by which the saved record is found: 3 ways of input
    // times 11 cases make 33 names.
    int n = 0;
    for (const InputWay way : {InputWay::Keys, InputWay::Commit, InputWay::Paste}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + platform::testing::inputWayName(way) + " " +
                         c.text);
            const QString name = QStringLiteral("サラダ%1").arg(++n);
            open();
            tool(1);  // 新規
            typeName(QStringLiteral("さらだ"), name);
            const bool budget = QLatin1String(c.box) == QLatin1String("txtRyPrice");
            shownMessages.clear();
            // The box that is not being tested gets a plain figure by keys, so a refusal can come
            // from the tested box alone.
            platform::testing::putInto(find<QLineEdit>("txtRyNum"), budget ? InputWay::Keys : way,
                                       budget ? QStringLiteral("2") : QString::fromUtf8(c.text));
            platform::testing::putInto(find<QLineEdit>("txtRyPrice"), budget ? way : InputWay::Keys,
                                       budget ? QString::fromUtf8(c.text) : QStringLiteral("800"));
            const QString held = find<QLineEdit>(c.box)->text();
            tool(2);  // 追加保存
            QApplication::processEvents();
            const QString where = QStringLiteral("RyNm='%1'").arg(name);
            const QString message = common::numberbox::FncNotANumberMessage(
                budget ? QStringLiteral("予算") : QStringLiteral("人分"));
            if (c.stored < 0) {
                // The list is searched rather than compared whole, as leaving the box and saving
                // may each show the message.
                EXPECT_TRUE(shownMessages.contains(message))
                    << shownMessages.join("|").toStdString();
                // Told at once and kept as put for correcting, never a part or a 0; 追加保存
                // refuses it and saves no card.
                EXPECT_EQ(held, platform::testing::keptAsPut(QString::fromUtf8(c.text),
                                                             platform::text::NumberKind::Whole));
                EXPECT_EQ(value(QStringLiteral("RyNm"), QStringLiteral("R_料理マスタ"), where),
                          QString());
            } else {
                EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join("|").toStdString();
                EXPECT_EQ(value(budget ? QStringLiteral("RyPrice") : QStringLiteral("RyNum"),
                                QStringLiteral("R_料理マスタ"), where),
                          QString::number(c.stored));
            }
            w->SubToolCommand(1);
            w->close();
            w.reset();
        }
    }
}

// The servings and the budget as the suite tries every number box: 追加保存 stores the card with
// the figure read, or refuses the box naming it and stores no card.
TEST_F(CardWindow, TheServingsAndTheBudgetReadTheSuitesNumberCases)
{
    using platform::testing::InputWay;
    using platform::testing::SuiteNumberBox;
    int n = 0;
    // Set by open and read by take, so that each round looks up the card it has just entered.
    QString where;
    platform::testing::forEachSuiteNumberBox("frmC010", [&](const SuiteNumberBox& b) {
        const bool budget = QLatin1String(b.box) == QLatin1String("txtRyPrice");
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* {
            const QString name = QStringLiteral("サラダ%1").arg(++n);
            where = QStringLiteral("RyNm='%1'").arg(name);
            open();
            tool(1);  // 新規
            typeName(QStringLiteral("さらだ"), name);
            platform::testing::putInto(find<QLineEdit>(budget ? "txtRyNum" : "txtRyPrice"),
                                       InputWay::Keys,
                                       budget ? QStringLiteral("2") : QStringLiteral("800"));
            return w.get();
        };
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            tool(2);  // 追加保存
            QApplication::processEvents();
            const QString stored =
                value(budget ? QStringLiteral("RyPrice") : QStringLiteral("RyNum"),
                      QStringLiteral("R_料理マスタ"), where);
            if (stored.isEmpty()) return std::nullopt;
            return stored.toDouble();
        };
        window.close = [&] {
            w->SubToolCommand(1);
            w->close();
            w.reset();
        };
        platform::testing::expectSuiteNumberCases(b, window, shownMessages);
    });
}

// A food chosen for a row that the user has scrolled out of sight brings the row back as the
// grid's top row (as far as the grid scrolls), not merely into view at the bottom.
TEST_F(CardWindow, AFoodChosenForARowOutOfSightBringsItToTheTop)
{
    open();
    tool(1);
    // Asking for the last row as the top scrolls as far as the grid can go; the top row it then
    // reports is the lowest one possible.
    grid()->setTopRow(grid()->Rows() - 1);
    QApplication::processEvents();
    const int lowestTop = grid()->TopRow();
    grid()->setTopRow(1);
    QApplication::processEvents();
    // Two rows below the visible ones. The click scrolls this row into view, so the test scrolls
    // back to the top before it chooses the food.
    const int r = grid()->BottomRow() + 2;
    ASSERT_LT(r, grid()->Rows() - 1);
    clickCell(grid(), r, 3);
    ASSERT_NE(w->foodSearch(), nullptr);
    ASSERT_TRUE(
        clickText(w->foodSearch()->findChild<FlexGrid*>("grdButton1"), QStringLiteral("き")));
    grid()->setTopRow(1);
    QApplication::processEvents();
    // If the row were still visible here, the test would prove nothing.
    ASSERT_GT(r, grid()->BottomRow());
    ASSERT_TRUE(
        clickText(w->foodSearch()->findChild<FlexGrid*>("grdList_0"), QStringLiteral("キャベツ")));
    EXPECT_EQ(grid()->TextMatrix(r, 3), QStringLiteral("キャベツ"));
    // A row close to the end cannot become the top row; then the grid stops at its lowest top.
    // With r = 20 and a lowest top of 15, 15 is expected.
    EXPECT_EQ(grid()->TopRow(), std::min(r, lowestTop));
}

// The last argument of addRow is a coefficient in percent: 100 shows nothing, 150 shows 150%, -30
// shows * 30%, and 999 a bare star. A weight of 1500 in unit 30 turns into 1.5 in unit 40, shown
// as kg.
TEST_F(CardWindow, LoadingShowsUnitsAndCoefficientMarks)
{
    addCard(101, 1, 0, QStringLiteral("鍋"), QStringLiteral("なべ"), 4);
    addRow(101, 1, 0, 1, "06061", 1500, 30, 999);
    addRow(101, 1, 0, 2, "11220", 100, 30, 100);
    addRow(101, 1, 0, 3, "01088", 100, 30, -30);
    addRow(101, 1, 0, 25, "06061", 100, 30, 150);
    open();
    w->SubDispRyCard(101, 1, 0);
    EXPECT_EQ(grid()->TextMatrix(1, 4), QStringLiteral("1.5"));
    EXPECT_EQ(grid()->TextMatrix(1, 5), QStringLiteral("kg"));
    // The row's data is converted and not just its display, and still the card counts as
    // unchanged.
    EXPECT_EQ(w->ZaiRows()[1].RyZaiTaniCd, 40);
    EXPECT_EQ(grid()->TextMatrix(1, 6), QStringLiteral("*"));
    EXPECT_EQ(grid()->TextMatrix(2, 6), QString());
    EXPECT_EQ(grid()->TextMatrix(3, 6), QStringLiteral("* 30%"));
    EXPECT_EQ(grid()->TextMatrix(25, 6), QStringLiteral("150%"));
    EXPECT_EQ(grid()->Rows(), 32);
    EXPECT_EQ(w->RyChgFlg(), 0);
}

struct BadInput
{
    const char* name;
    QString cardName;
    QString yomi;
    QString num;
    QString message;
};

class CardInput : public CardWindow, public ::testing::WithParamInterface<BadInput>
{
};

// A refused save must leave no trace: one message, no code given, no record, and the card still
// marked as changed, so that closing asks before the input is lost.
TEST_P(CardInput, ARefusedSaveKeepsTheCardMarkedChanged)
{
    open();
    tool(1);
    find<QLineEdit>("txtRyNm")->setText(GetParam().cardName);
    find<QLineEdit>("txtRyYomi")->setText(GetParam().yomi);
    find<QLineEdit>("txtRyNum")->setText(GetParam().num);
    tool(2);
    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_EQ(shownMessages[0], GetParam().message);
    EXPECT_EQ(w->CardCd(), 0);
    EXPECT_EQ(count(QStringLiteral("R_料理マスタ"), QStringLiteral("RyKubun=101")), 0);
    // Closing now asks; the answer (not Yes) keeps the card.
    shownMessages.clear();
    w->close();
    EXPECT_EQ(shownMessages, QStringList{cards::msg::kQClose});
    EXPECT_TRUE(w->isVisible());
}

// Each case spoils one field and keeps the other two valid, so the message can be tied to that
// field.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardInput,
    ::testing::Values(BadInput{"EmptyName", "", "あ", "1", cards::msg::kNoName},
                      BadInput{"EmptyReading", "a", "", "1", cards::msg::kNoYomi},
                      BadInput{"ZeroServings", "a", "あ", "0", cards::msg::kNumMin}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardWindow, ACardUsedInAMenuIsNotDeleted)
{
    addCard(101, 1, 0, QStringLiteral("鍋"), QStringLiteral("なべ"));
    // The menu record names collection 101 and card 1. Just one message is expected: the refusal
    // comes without the usual question about deleting.
    exec(ryoriFolder(), "Kondt.mdb",
         QStringLiteral(
             "INSERT INTO K_献立材料 VALUES(1,1,0,0,0,20240101,1,1,2,101,1,'',0,0,1,0,0)"));
    open();
    chooseCollection(101);
    tool(9);
    ASSERT_EQ(w->CardCd(), 1);
    tool(4);
    EXPECT_EQ(shownMessages, QStringList{QStringLiteral(
                                 "この料理データは献立で使用されています。\r\n削除できません。")});
    EXPECT_EQ(count(QStringLiteral("R_料理マスタ"), QStringLiteral("RyCd=1")), 1);
    EXPECT_EQ(find<QLineEdit>("txtRyNm")->text(), QStringLiteral("鍋"));
}

// 9999.5 passes the limit of 9999, so it is refused and the old 100 stays. For 2/4 the row holds
// the value 0.5, while the cell shows the fraction as it was typed, not reduced to 1/2.
TEST_F(CardWindow, TheQuantityPadChecksAndKeepsFractions)
{
    addCard(101, 1, 0, QStringLiteral("鍋"), QStringLiteral("なべ"));
    addRow(101, 1, 0, 1, "06061", 100, 30);
    open();
    w->SubDispRyCard(101, 1, 0);
    clickCell(grid(), 1, 4);
    padKeys({"9", "9", "9", "9", ".", "5", "入力"});
    EXPECT_EQ(shownMessages, QStringList{cards::msg::kMax9999});
    EXPECT_EQ(grid()->TextMatrix(1, 4), QStringLiteral("100"));
    clickCell(grid(), 1, 4);
    padKeys({"2", "/", "4", "入力"});
    EXPECT_FLOAT_EQ(w->ZaiRows()[1].RyBunryo, 0.5f);
    EXPECT_EQ(w->ZaiRows()[1].RyDispType, 2);
    EXPECT_EQ(grid()->TextMatrix(1, 4), QStringLiteral("2/4"));
    EXPECT_EQ(w->RyChgFlg(), -1);
}

// Row tool 0 copies and row tool 1 pastes. The copy must survive the change to a new card, and it
// goes from row 1 to row 2, so it is not tied to the old row number.
TEST_F(CardWindow, RowsCopiedFromOneCardArePastedIntoTheNextWithTheirTexts)
{
    addCard(101, 1, 0, QStringLiteral("サラダ"), QStringLiteral("さらだ"), 4);
    addRow(101, 1, 0, 1, "06061", 400, 30);
    open();
    w->SubDispRyCard(101, 1, 0);
    QStringList copied;
    // Column 0 is left out, as it holds the row number and differs between the two rows.
    for (int c = 1; c <= 8; ++c) copied << grid()->TextMatrix(1, c);
    // Index 2 is column 3, since the list starts at column 1. This also makes sure that the later
    // comparison is not between empty texts.
    ASSERT_EQ(copied.value(2), QStringLiteral("キャベツ"));
    grid()->Select(1, 3, 1, 3);
    QTest::mouseClick(find<QToolButton>("imgRowEdit_0"), Qt::LeftButton);
    tool(1);
    ASSERT_EQ(grid()->TextMatrix(1, 3), QString());
    grid()->Select(2, 3, 2, 3);
    QTest::mouseClick(find<QToolButton>("imgRowEdit_1"), Qt::LeftButton);
    QStringList pasted;
    for (int c = 1; c <= 8; ++c) pasted << grid()->TextMatrix(2, c);
    EXPECT_EQ(pasted, copied);
    EXPECT_EQ(w->ZaiRows()[2].RyZaiCd, QStringLiteral("06061"));
    EXPECT_EQ(w->RyChgFlg(), -1);
}

TEST_F(CardWindow, ABlockPastedAtTheEndLeavesARowAfterIt)
{
    addCard(101, 1, 0, QStringLiteral("鍋"), QStringLiteral("なべ"));
    // A food code that the food table does not know shows as kNoFood, which makes the pasted rows
    // easy to spot.
    for (int no = 1; no <= 3; ++no) addRow(101, 1, 0, no, "99999", float(no), 30);
    open();
    w->SubDispRyCard(101, 1, 0);
    ASSERT_EQ(grid()->TextMatrix(3, 3), cards::msg::kNoFood);
    grid()->Select(1, 3, 3, 3);
    QTest::mouseClick(find<QToolButton>("imgRowEdit_0"), Qt::LeftButton);
    tool(1);
    const int last = grid()->Rows() - 1;
    grid()->Select(last, 3, last, 3);
    QTest::mouseClick(find<QToolButton>("imgRowEdit_1"), Qt::LeftButton);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(grid()->TextMatrix(last + i, 3), cards::msg::kNoFood);
    // The block fills three rows from last on, and one empty numbered row must follow. If last is
    // 31, rows 31 to 33 are filled, row 34 is empty, and the grid has 35 rows with row 0.
    EXPECT_EQ(grid()->Rows(), last + 4);
    EXPECT_EQ(grid()->TextMatrix(last + 3, 0), QString::number(last + 3));
    EXPECT_EQ(grid()->TextMatrix(last + 3, 3), QString());
}

// A click on a row number selects the whole row, and a click with Shift extends the block from
// there. Three rows are then deleted, yet the grid shrinks by two, and the texts written into rows
// 2 to 4 must be gone.
TEST_F(CardWindow, TheRowNumbersMarkABlockOfRowsForTheRowTools)
{
    open();
    tool(1);
    FlexGrid* g = grid();
    const int before = g->Rows();
    for (int r = 2; r <= 4; ++r) g->setTextMatrix(r, 8, QStringLiteral("行%1").arg(r));
    clickCell(g, 2, 0);
    // The whole row shows marked.
    EXPECT_TRUE(g->selectionModel()->isRowSelected(2, {}));
    g->ShowCell(4, 0);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      g->visualRect(g->model()->index(4, 0)).center());
    // Either end of the block may be Row, depending on the direction of the selection, so the
    // smaller and the larger are compared.
    EXPECT_EQ(std::min(g->Row(), g->RowSel()), 2);
    EXPECT_EQ(std::max(g->Row(), g->RowSel()), 4);
    for (int r = 2; r <= 4; ++r) EXPECT_TRUE(g->selectionModel()->isRowSelected(r, {})) << r;
    QTest::mouseClick(find<QToolButton>("imgRowEdit_3"), Qt::LeftButton);
    EXPECT_EQ(g->Rows(), before - 2);
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(g->TextMatrix(r, 8), QString()) << r;
    // A click on a food's cell works on that cell alone again.
    clickCell(g, 1, 3);
    EXPECT_EQ(g->SelectionMode(), platform::flexgrid::flexSelectionFree);
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->RowSel(), 1);
    EXPECT_EQ(g->ColSel(), 3);
    EXPECT_FALSE(g->selectionModel()->isRowSelected(1, {}));
}

// The menu items are numbered one higher than the matching tools: new is item 2 but tool 1, and
// deleting is item 5 but tool 4.
TEST_F(CardWindow, TheMenusRunTheCommandsAndFollowTheirAvailability)
{
    addCard(101, 1, 0, QStringLiteral("サラダ"), QStringLiteral("さらだ"), 4);
    open();
    QStringList titles;
    for (const char* name : {"mnuData", "mnuPage", "mnuHelp"}) titles << find<QMenu>(name)->title();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("料理カード"), QStringLiteral("ページ送り"),
                                   QStringLiteral("ヘルプ")}));
    auto item = [this](const char* name) { return find<QAction>(name); };
    EXPECT_EQ(item("mnuDataItem_7")->text(), QStringLiteral("印刷"));
    // New card in the family's collection: add only.
    item("mnuDataItem_2")->trigger();
    EXPECT_TRUE(item("mnuDataItem_3")->isEnabled());
    EXPECT_FALSE(item("mnuDataItem_4")->isEnabled());
    EXPECT_FALSE(item("mnuDataItem_5")->isEnabled());
    // The page menu shows the next card, whose overwrite and delete are then offered.
    item("mnuPageItem_1")->trigger();
    EXPECT_EQ(find<QLineEdit>("txtRyNm")->text(), QStringLiteral("サラダ"));
    EXPECT_TRUE(item("mnuDataItem_4")->isEnabled());
    EXPECT_TRUE(item("mnuDataItem_5")->isEnabled());
}

// Three buttons take turns: 8 at rest, 10 for the left half and 9 for the right. The card of
// collection 102 must not be reached by paging within 101.
TEST_F(CardWindow, ThePageButtonShowsTheHalfPointedAtAndPagesByIt)
{
    addCard(101, 1, 0, QStringLiteral("サラダ"), QStringLiteral("さらだ"), 4);
    addCard(102, 1, 0, QStringLiteral("スープ"), QStringLiteral("すーぷ"), 2);
    open();
    tool(1);
    const auto shown = [this](int i) {
        return find<QToolButton>(QStringLiteral("imgToolIcon_%1").arg(i).toUtf8().constData())
            ->isVisible();
    };
    EXPECT_TRUE(shown(8));
    EXPECT_FALSE(shown(9) || shown(10));
    pointAt(8, 2);
    EXPECT_TRUE(shown(10));
    EXPECT_FALSE(shown(8) || shown(9));
    // The pointer is now over button 10, so crossing to the right half has to be noticed there and
    // not by button 8.
    pointAt(10, find<QToolButton>("imgToolIcon_10")->width() - 2);
    EXPECT_TRUE(shown(9));
    EXPECT_FALSE(shown(10));
    QTest::mouseClick(find<QToolButton>("imgToolIcon_9"), Qt::LeftButton);
    EXPECT_EQ(find<QLineEdit>("txtRyNm")->text(), QStringLiteral("サラダ"));
    // Pointing at another command puts the page button back to rest.
    pointAt(0);
    EXPECT_TRUE(shown(8));
    EXPECT_FALSE(shown(9) || shown(10));
    EXPECT_FALSE(find<QToolButton>("imgToolIcon_0")->icon().isNull());
    // The strip behind the commands is painted from its drawn pieces.
    EXPECT_FALSE(common::SkinCanvas::layer(find<QWidget>("picTool")).isNull());
}

TEST_F(CardWindow, ResizingFitsTheTabsAndTheGrid)
{
    open();
    w->resize(1000, 700);
    QApplication::processEvents();
    auto* tabs = find<QTabWidget>("tabRY");
    auto* body = find<QWidget>("picBody");
    // Widths and heights in twips, 15 a pixel, as the card lays them out.
    EXPECT_EQ(tabs->width(), (body->width() * 15 - 110) / 15);
    EXPECT_EQ(tabs->height(), (body->height() * 15 - 2980) / 15);
    // Integer division drops the rest: a body 1000 pixels wide gives (15000 - 370) / 15 = 975 for
    // the grid.
    EXPECT_EQ(grid()->width(), (body->width() * 15 - 110 - 260) / 15);
    find<QTabWidget>("tabRY")->setCurrentIndex(1);
    auto* method = find<QPlainTextEdit>("txtRyHouhou");
    // The text box ends just above the bottom of its page, which lies below the tabs.
    EXPECT_EQ(method->y() + method->height(), method->parentWidget()->height() - 4);
    EXPECT_GT(method->height(), (body->height() * 15 - 2980 - 480) / 15 - 40);
    const int before = tabs->width();
    w->resize(1200, 700);
    QApplication::processEvents();
    // The window is 200 pixels wider and the whole gain goes to the tabs, as their margin is
    // fixed.
    EXPECT_EQ(tabs->width(), before + 200);
}

// The nutrient chart of the 成分値 page names every spoke, each name clear of the others and
// inside the picture, as the card draws it at the picture's size.
TEST_F(CardWindow, TheNutrientChartsNamesStandClearOfEachOther)
{
    open();
    auto* tabs = find<QTabWidget>("tabRY");
    int page = -1;
    // The page is found by its title, so the test does not depend on the order of the tabs.
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == QStringLiteral("成分値")) page = i;
    ASSERT_GE(page, 0);
    tabs->setCurrentIndex(page);
    QApplication::processEvents();
    auto* chart = find<QLabel>("picSeibun");
    ASSERT_TRUE(chart->isVisible());
    ASSERT_FALSE(chart->pixmap().isNull());
    const QSize size = chart->size();
    // The chart is drawn a second time into a recorder that keeps each text with its box, since
    // names cannot be read back from the label's pixels.
    const auto drawn =
        platform::uiprobe::recordDrawing(size, chart, [](QPainter& p, const QSize& s) {
            // The chart works in twips at 15 a pixel, so the painter is scaled down by 15 and the
            // size passed in is scaled up by as much.
            p.scale(1.0 / 15, 1.0 / 15);
            nutrition::basSeibun::SubDrawBalanceChart(ryori().JyusokuRitsuTbl, ryori().SeibunDispRy,
                                                      p, s.width() * 15, s.height() * 15);
        });
    // The list holds one entry more than the chart has spokes.
    const size_t spokes = nutrition::basSeibun::FncChartList(ryori().SeibunDispRy).size() - 1;
    ASSERT_GE(spokes, 3u);
    // A name in two scripts is painted as runs side by side on one line: one name.
    struct Name
    {
        QString text;
        QRectF box;
    };
    QList<Name> names;
    auto texts = drawn.texts;
    // Sorting by the left edge puts each run after the one it continues, so a single pass can join
    // them.
    std::sort(texts.begin(), texts.end(),
              [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
    for (const auto& t : texts) {
        bool joined = false;
        // A run belongs to a name when it starts within a quarter pixel of the name's end and on
        // the same line. With a name ending at 80.0, a run at 80.1 is joined, while one at 81.0
        // starts a new name.
        for (Name& n : names)
            if (std::abs(t.box.left() - n.box.right()) < 0.25 &&
                std::abs(t.box.center().y() - n.box.center().y()) < t.box.height() / 2) {
                n.text += t.text;
                n.box = n.box.united(t.box);
                joined = true;
                break;
            }
        if (!joined) names.append({t.text, t.box});
    }
    EXPECT_EQ(size_t(names.size()), spokes);
    const QRectF picture(QPointF(0, 0), QSizeF(chart->size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const Name& a = names[i];
        EXPECT_TRUE(picture.contains(a.box))
            << a.text.toStdString() << " " << a.box.x() << "," << a.box.y() << " " << a.box.width()
            << "x" << a.box.height() << " in " << picture.width() << "x" << picture.height();
        for (qsizetype j = i + 1; j < names.size(); ++j) {
            const Name& b = names[j];
            const QRectF both = a.box.intersected(b.box);
            EXPECT_TRUE(both.isEmpty()) << a.text.toStdString() << " / " << b.text.toStdString()
                                        << " by " << both.width() << "x" << both.height();
        }
    }
}

// The same row tool, with the block selected from code in column 3 instead of by the row numbers.
// From 32 rows 30 would be left, and the last, row 29, must carry its own number.
TEST_F(CardWindow, DeletingThreeRowsLeavesTwoFewer)
{
    open();
    tool(1);
    const int before = grid()->Rows();
    grid()->Select(2, 3, 4, 3);
    QTest::mouseClick(find<QToolButton>("imgRowEdit_3"), Qt::LeftButton);
    EXPECT_EQ(grid()->Rows(), before - 2);
    EXPECT_EQ(grid()->TextMatrix(before - 3, 0), QString::number(before - 3));
}

}  // namespace
}  // namespace recipebook::cardtest

namespace recipebook::cardtest {
namespace {

// The nutrient record gives 23 for 100 g. 400 g for four servings is 100 g each, so 23; for two
// servings it is 200 g, so 46.
TEST_F(CardWindow, FourServingsOf400GramsComputeOneHundredGrams)
{
    exec(ryoriFolder(), "Shoku.mdb",
         QStringLiteral("INSERT INTO S_栄養成分値 VALUES(1,'06061',0,1,0,23,0,0,0,0,0,0,0,0)"));
    addCard(101, 1, 0, QStringLiteral("サラダ"), QStringLiteral("さらだ"), 4);
    addRow(101, 1, 0, 1, "06061", 400, 30);
    open();
    w->SubDispRyCard(101, 1, 0);
    EXPECT_FLOAT_EQ(ryori().SeibunSumTbl[1], 23.0f);
    // Servings typed and left recompute.
    auto* num = find<QLineEdit>("txtRyNum");
    num->setText(QStringLiteral("2"));
    // setText moves no focus, so the event of leaving the box, which starts the new calculation,
    // is sent by hand.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(num, &out);
    EXPECT_FLOAT_EQ(ryori().SeibunSumTbl[1], 46.0f);
}

}  // namespace
}  // namespace recipebook::cardtest

namespace recipebook::cardtest {
namespace {

// Runs the same check for the new command, 1, and the delete command, 4, each on its own card,
// because the delete removes the one it is given.
TEST_F(CardWindow, ANewOrDeletedCardLeavesNoNutrientChartOfTheCardBefore)
{
    exec(ryoriFolder(), "Shoku.mdb",
         QStringLiteral("INSERT INTO S_栄養成分値 VALUES(1,'06061',0,1,0,23,0,0,0,0,0,0,0,0)"));
    addCard(101, 1, 0, QStringLiteral("サラダ"), QStringLiteral("さらだ"), 1);
    addRow(101, 1, 0, 1, "06061", 400, 30);
    addCard(101, 2, 0, QStringLiteral("スープ"), QStringLiteral("すーぷ"), 1);
    addRow(101, 2, 0, 1, "06061", 400, 30);
    open();
    auto* chart = find<QLabel>("picSeibun");
    // The picture before any card is loaded serves as the measure of an empty chart.
    const QImage empty = chart->pixmap().toImage();
    // A standard for energy, so that the card's energy draws a bar.
    ryori().KijunSeibunLTbl[1] = 50;
    // Answers the delete question with Yes and keeps recording the prompts. An answer other than
    // Yes would leave the card and its chart in place.
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages << r.prompt;
        return int16_t(common::basModalShow::vbYes);
    });
    for (const int command : {1, 4}) {
        w->SubNaiyouRyCd(101, command == 1 ? 1 : 2, 0);
        // Makes sure that there is something to clear; without it the checks after the command
        // could pass on an empty chart.
        ASSERT_GT(ryori().JyusokuRitsuTbl[1], 0.0f) << command;
        ASSERT_NE(chart->pixmap().toImage(), empty) << command;
        tool(command);
        EXPECT_EQ(w->CardCd(), 0) << command;
        EXPECT_EQ(ryori().JyusokuRitsuTbl[1], 0.0f) << command;
        EXPECT_EQ(chart->pixmap().toImage(), empty) << command;
    }
}

// The name holds 60 bytes and the reading 20, which is 30 and 10 full-width characters. Input past
// the limit is cut at a whole character, whether it comes key by key or in one commit.
TEST_F(CardWindow, TheNameAndTheReadingTakeNoMoreThanTheirStoredBytes)
{
    open();
    auto* name = find<QLineEdit>("txtRyNm");
    auto* yomi = find<QLineEdit>("txtRyYomi");
    name->setFocus();
    for (int i = 0; i < 40; ++i) {  // 80 bytes typed, key by key
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x9D8F)));
        QApplication::sendEvent(name, &key);
    }
    EXPECT_EQ(name->text(), QString(30, QChar(0x9D8F)));
    name->clear();
    // One commit of the input method keeps the whole characters that fit.
    typeName(QString(35, QChar(0x3042)), QString(35, QChar(0x4E00)));
    EXPECT_EQ(name->text(), QString(30, QChar(0x4E00)));
    // The composition's 35 hiragana, 70 bytes, are cut for the reading by the same rule.
    EXPECT_EQ(yomi->text(), QString(10, QChar(0x3042)));
    yomi->clear();
    yomi->setFocus();
    QTest::keyClicks(yomi, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(yomi->text(), QStringLiteral("abcdefghijklmnopqrst"));
}

TEST_F(CardWindow, TheNutrientDetailClosesWithTheCardsOtherSubWindows)
{
    recipebook::SubRegisterProgramWindows();
    addCard(101, 1, 0, QStringLiteral("鍋"), QStringLiteral("なべ"));
    addRow(101, 1, 0, 1, "06061", 100, 30);
    open();
    w->SubDispRyCard(101, 1, 0);
    // Goes by visibility, since a closed window may remain as a child of the card for a while.
    const auto detail = [this]() -> QWidget* {
        for (QWidget* d : w->findChildren<QWidget*>(QStringLiteral("frmMK01")))
            if (d->isVisible()) return d;
        return nullptr;
    };
    QTest::mouseClick(find<QPushButton>("cmdDetail"), Qt::LeftButton);
    ASSERT_NE(detail(), nullptr);
    // Opening it again leaves one window.
    QTest::mouseClick(find<QPushButton>("cmdDetail"), Qt::LeftButton);
    int open = 0;
    // Each bool adds 0 or 1, so this counts the visible detail windows.
    for (QWidget* d : w->findChildren<QWidget*>(QStringLiteral("frmMK01"))) open += d->isVisible();
    EXPECT_EQ(open, 1);
    // A click in the ingredient grid closes the card's sub-windows, the detail among them.
    clickCell(grid(), 1, 4);
    EXPECT_EQ(detail(), nullptr);
}

// The picker's signals are sent by the test in place of its buttons: CmdClick with 2 adds a text,
// with 4 deletes one, and ListClick puts the chosen text into the row.
TEST_F(CardWindow, TheSymbolListIsEditedAndPutsItsTextIntoTheRow)
{
    addCard(101, 1, 0, QStringLiteral("鍋"), QStringLiteral("なべ"));
    addRow(101, 1, 0, 1, "06061", 100, 30);
    open();
    w->SubDispRyCard(101, 1, 0);
    clickCell(grid(), 1, 2);
    frmP003* picker = w->commentPicker(0);
    ASSERT_NE(picker, nullptr);
    // Without a kept place it opens halfway down the card, flush with the card's right edge.
    EXPECT_NEAR(picker->frameGeometry().right(), w->frameGeometry().right(), 2);
    // The tolerance is in twips; 30 of them are two pixels at 15 a pixel.
    EXPECT_NEAR(basFrPos::FormTop(picker),
                basFrPos::FormTop(w.get()) + common::basFrmDisp::FormHeight(w.get()) / 2, 30);
    ASSERT_EQ(picker->rowCount(), 1);  // the blank entry alone
    EXPECT_EQ(picker->rowText(0), QStringLiteral("　"));
    emit picker->CmdClick(2, QStringLiteral("A's"), 0);
    ASSERT_EQ(picker->rowCount(), 2);
    EXPECT_EQ(picker->rowNumber(1), 1);
    emit picker->CmdClick(2, QStringLiteral("A's"), 0);
    EXPECT_EQ(shownMessages,
              QStringList{QStringLiteral("既に同じコメントが存在します。\r\n登録しません。")});
    emit picker->CmdClick(4, QStringLiteral("　"), -1);
    EXPECT_EQ(shownMessages.last(), QStringLiteral("この行は削除できません。"));
    EXPECT_EQ(w->RyChgFlg(), 0);  // editing the list changes no card
    emit picker->ListClick(QStringLiteral("A's"), 1);
    EXPECT_EQ(grid()->TextMatrix(1, 2), QStringLiteral("A's"));
    EXPECT_EQ(w->ZaiRows()[1].RyComment1, QStringLiteral("A's"));
    EXPECT_EQ(w->RyChgFlg(), -1);
}

}  // namespace
}  // namespace recipebook::cardtest

#include <QImage>

#include "common/cards/CardForms.h"
#include "common/cards/frmPhoto.h"
#include "platform/testing/TestSupport.h"

namespace recipebook::cardtest {
namespace {

// The file dialog is replaced by a function that returns the prepared picture. The path must come
// back from the photo window to the card and be stored in full when the card is added.
TEST_F(CardWindow, APictureTakenFromAFileIsSavedWithTheCard)
{
    const QString file = platform::testing::makeTempFolder("photo") + QStringLiteral("curry.png");
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::yellow);
    ASSERT_TRUE(img.save(file));
    // The hook outlives this test, so the old function is kept and put back at the end.
    auto old = common::cards::cardForms().ChooseFile;
    common::cards::cardForms().ChooseFile = [file](QWidget*, bool, const QString&, QString&) {
        return file;
    };
    open();
    tool(1);
    find<QLineEdit>("txtRyNm")->setText(QStringLiteral("カレー"));
    find<QLineEdit>("txtRyYomi")->setText(QStringLiteral("かれー"));
    QTest::mouseClick(find<QPushButton>("btnPic_1"), Qt::LeftButton);
    common::cards::frmPhoto* photo = w->photoDialog();
    ASSERT_NE(photo, nullptr);
    // Without a kept place it opens at the card's top, flush with the card's right edge.
    EXPECT_NEAR(photo->frameGeometry().right(), w->frameGeometry().right(), 2);
    EXPECT_NEAR(photo->frameGeometry().top(), w->frameGeometry().top(), 2);
    photo->SubFromFile();
    photo->close();
    EXPECT_EQ(w->cardPhoto(), file);
    EXPECT_FALSE(find<QLabel>("imgRyPhoto")->pixmap().isNull());
    tool(2);
    EXPECT_EQ(value(QStringLiteral("RyPhoto"), QStringLiteral("R_料理画像"),
                    QStringLiteral("RyKubun=101")),
              file);
    common::cards::cardForms().ChooseFile = old;
}

}  // namespace
}  // namespace recipebook::cardtest

namespace recipebook::cardtest {
namespace {

// Each of the three edits starts from a freshly loaded card, since loading puts the flag back to
// 0. Without that, the -1 of the first edit would hide a later one that fails to set it.
TEST_F(CardWindow, EditsThatASaveStoresMarkTheCardChanged)
{
    addCard(101, 1, 0, QStringLiteral("鍋"), QStringLiteral("なべ"));
    addRow(101, 1, 0, 1, "06061", 100, 30);
    open();
    w->SubDispRyCard(101, 1, 0);
    ASSERT_EQ(w->RyChgFlg(), 0);
    QTest::mouseClick(find<QToolButton>("btnSpecialF"), Qt::LeftButton);
    EXPECT_EQ(w->RyChgFlg(), -1);
    w->SubDispRyCard(101, 1, 0);
    auto* time = find<QComboBox>("cboTime");
    // Choosing an entry from code does not send activated, which Qt keeps for the user, so the
    // test sends it.
    emit time->activated(1);
    EXPECT_EQ(w->RyChgFlg(), -1);
    w->SubDispRyCard(101, 1, 0);
    clickCell(grid(), 1, 7);
    EXPECT_EQ(grid()->TextMatrix(1, 7), QStringLiteral("○"));
    EXPECT_EQ(w->RyChgFlg(), -1);
}

// The edit here is the typed name. Only the start of the prompt is compared; the answer given by
// default is not Yes, so the switch must not clear the input.
TEST_F(CardWindow, ChoosingASuppliedCollectionAsksBeforeDroppingEdits)
{
    addCard(1, 1, 0, QStringLiteral("肉じゃが"), QStringLiteral("にくじゃが"));
    open();
    tool(1);
    find<QLineEdit>("txtRyNm")->setText(QStringLiteral("作りかけ"));
    chooseCollection(1);
    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_TRUE(shownMessages[0].startsWith(QStringLiteral("内容が変更されています。\r\n(")));
    // Not answered Yes: the typed name stays.
    EXPECT_EQ(find<QLineEdit>("txtRyNm")->text(), QStringLiteral("作りかけ"));
}

TEST_F(CardWindow, InReferenceModePagingIsHandedToTheMenuTable)
{
    addCard(101, 1, 0, QStringLiteral("鍋"), QStringLiteral("なべ"));
    addCard(101, 2, 0, QStringLiteral("汁"), QStringLiteral("しる"));
    w = std::make_unique<frmC010>();
    // open() is not used here, as it shows the window at once, and the mode is set before the card
    // loads or shows.
    w->ProSansyo(1);
    int next = 0, prev = 0;
    QObject::connect(w.get(), &frmC010::NextPage, [&] { ++next; });
    QObject::connect(w.get(), &frmC010::PrePage, [&] { ++prev; });
    w->SubNaiyouRyCd(101, 1, 0);
    w->show();
    EXPECT_EQ(w->recipeSearch(), nullptr);  // no search window in reference mode
    tool(9);
    tool(10);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(prev, 1);
    EXPECT_EQ(w->CardCd(), 1);  // the card itself did not page
}

}  // namespace
}  // namespace recipebook::cardtest

namespace recipebook::cardtest {
namespace {

// The memo table is gone, so the insert fails partway. The message names the table and the
// operation, and the card keeps code 0 and its changed mark, so the input is still there and
// closing asks.
TEST_F(CardWindow, AFailedAddStoresNothingKeepsTheNewCardAndClosingAsks)
{
    exec(ryoriFolder(), "Ryori.mdb", QStringLiteral("DROP TABLE R_料理メモ"));
    open();
    tool(1);
    find<QLineEdit>("txtRyNm")->setText(QStringLiteral("カレー"));
    find<QLineEdit>("txtRyYomi")->setText(QStringLiteral("かれー"));
    find<QPlainTextEdit>("txtRyMemo")->setPlainText(QStringLiteral("辛口"));
    tool(2);
    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_TRUE(shownMessages[0].endsWith(QStringLiteral("料理カード R_料理メモ INSERT エラー")))
        << shownMessages[0].toStdString();
    EXPECT_EQ(w->CardCd(), 0);
    EXPECT_EQ(w->RyChgFlg(), -1);
    EXPECT_EQ(count(QStringLiteral("R_料理マスタ"), QStringLiteral("RyKubun=101")), 0);
    w->close();
    EXPECT_EQ(shownMessages.last(), cards::msg::kQClose);
    EXPECT_TRUE(w->isVisible());
}

// The seeded card already has the largest code, 2147483647, so no code is left in this collection.
// The user sees the plain refusal and no table error.
TEST_F(CardWindow, AddingPastTheLastCodeIsRefusedAndTheCardStaysChanged)
{
    addCard(101, 2147483647, 0, QStringLiteral("鍋"), QStringLiteral("なべ"));
    open();
    chooseCollection(101);
    tool(1);
    find<QLineEdit>("txtRyNm")->setText(QStringLiteral("カレー"));
    find<QLineEdit>("txtRyYomi")->setText(QStringLiteral("かれー"));
    tool(2);
    EXPECT_EQ(shownMessages, QStringList{QStringLiteral("これ以上料理カードの登録ができません。")});
    EXPECT_EQ(w->CardCd(), 0);
    EXPECT_EQ(w->RyChgFlg(), -1);
    EXPECT_EQ(count(QStringLiteral("R_料理マスタ"), QStringLiteral("RyKubun=101")), 1);
    EXPECT_EQ(find<QLineEdit>("txtRyNm")->text(), QStringLiteral("カレー"));
}

// Card 1 with sub-number 0 is the parent and sub-number 1 its child. The parent is refused without
// the delete question; the child goes, and the parent's record is the one left.
TEST_F(CardWindow, DeletingAParentWithChildrenIsRefusedAndAChildIsDeleted)
{
    addCard(101, 1, 0, QStringLiteral("鍋"), QStringLiteral("なべ"));
    addCard(101, 1, 1, QStringLiteral("鍋"), QStringLiteral("なべ"));
    open();
    w->SubNaiyouRyCd(101, 1, 0);
    tool(4);
    EXPECT_EQ(shownMessages, QStringList{cards::msg::kHasChildren});
    EXPECT_EQ(count(QStringLiteral("R_料理マスタ"), QStringLiteral("RyCd=1")), 2);
    // The child: the question is answered Yes.
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages << r.prompt;
        return int16_t(common::basModalShow::vbYes);
    });
    int16_t lastCmd = 0;
    // The signal tells a listener which command was carried out; 4 is the delete. The variable
    // starts from 0, so the check fails if the signal does not come.
    QObject::connect(w.get(), &frmC010::SubRetRYData,
                     [&](int16_t& cmd, uint8_t&, int32_t&, int16_t&, QString&) { lastCmd = cmd; });
    w->SubNaiyouRyCd(101, 1, 1);
    tool(4);
    EXPECT_EQ(shownMessages.last(), QStringLiteral("料理カードを削除します。\r\nよろしいですか？"));
    EXPECT_EQ(lastCmd, 4);
    EXPECT_EQ(count(QStringLiteral("R_料理マスタ"), QStringLiteral("RyCd=1")), 1);
    EXPECT_EQ(w->CardCd(), 0);
}

}  // namespace
}  // namespace recipebook::cardtest

namespace recipebook::cardtest {
namespace {

// Sub-number 99 marks the author's introduction: the picture in R_料理画像 and the text in R_料理作り方.
// Both are stored before the card is loaded, and the picture file itself lies in the installed
// folder.
TEST_F(CardWindow, ACookCardShowsTheAuthorAndTheInstalledIntroductionPicture)
{
    ryori().CdDriveList = {QString()};
    // The introduction pictures are the install's (the test's own copy of it).
    const QString intro = RyoriTemplates::installedFolder() + QStringLiteral("rycook/");
    QDir().mkpath(intro);
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(intro + QStringLiteral("asagiri.png")));
    addCard(6, 1, 0, QStringLiteral("香味焼き"), QStringLiteral("こうみやき"));
    exec(ryoriFolder(), "Ryori.mdb",
         QStringLiteral("UPDATE R_料理マスタ SET RyNmSub='朝霧真理子' WHERE RyKubun=6"));
    exec(ryoriFolder(), "Ryori.mdb",
         QStringLiteral("INSERT INTO R_料理画像 VALUES(6,1,99,'asagiri.png')"));
    exec(ryoriFolder(), "Ryori.mdb",
         QStringLiteral("INSERT INTO R_料理作り方 VALUES(6,1,99,1,'季節の和食を届けています。')"));
    open();
    w->SubNaiyouRyCd(6, 1, 0);
    EXPECT_EQ(find<QLabel>("lblNAME")->text(), QStringLiteral("朝霧真理子"));
    EXPECT_TRUE(find<QLabel>("lblNAME2")->isVisible());
    EXPECT_TRUE(find<QTabWidget>("tabRY")->isTabVisible(4));
    EXPECT_EQ(find<QPlainTextEdit>("txtInfo")->toPlainText(),
              QStringLiteral("季節の和食を届けています。"));
    EXPECT_FALSE(find<QLabel>("imgInfo")->pixmap().isNull());
    // The introduction page shows without the ingredient grid and its tools.
    auto* tabs = find<QTabWidget>("tabRY");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(4).center());
    ASSERT_EQ(tabs->currentIndex(), 4);
    for (const char* name : {"picRy", "picCmdBase3", "imgRowEdit_0", "imgRowEdit_3"})
        EXPECT_FALSE(find<QWidget>(name)->isVisible()) << name;
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    for (const char* name : {"picRy", "picCmdBase3", "imgRowEdit_0", "imgRowEdit_3"})
        EXPECT_TRUE(find<QWidget>(name)->isVisible()) << name;
}

}  // namespace
}  // namespace recipebook::cardtest

#include "recipebook/data/RyoriTemplates.h"
#include "recipebook/shell/clsRyori.h"
#include "recipebook/shell/frmMain.h"

namespace recipebook::cardtest {
namespace {

// Opens the card as tab 1 of the main frame and ends it with its own close command. As no other
// window is left, the frame has to go as well, either deleted or hidden.
TEST_F(CardTest, ClosingTheCardAsTheLastWindowEndsTheProgram)
{
    SubRegisterProgramWindows();
    auto cls = std::make_unique<clsRyori>();
    cls->MainShow(QString());
    QPointer<frmMain> main = cls->mainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->FncMENU_SHOWFRM(1));
    auto* card = qobject_cast<cards::frmC010*>(main->tabWindow(1));
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card->findChild<QToolButton*>("imgToolIcon_7"), Qt::LeftButton);
    // Windows may be closed by deferred deletion, which is run here before the frame is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.isNull() || !main->isVisible());
    cls.reset();
}

// The recipe search that the recipe card opens beside itself ("料理検索"), as the program opens
// it from the frame's card tab: its controls are on the screen (the window system's copy of the
// window, not a fresh rendering) when it opens and after it is moved.
TEST_F(CardTest, TheRecipeSearchBesideTheCardPaintsItsControls)
{
    SubRegisterProgramWindows();
    auto cls = std::make_unique<clsRyori>();
    cls->MainShow(QString());
    QPointer<frmMain> main = cls->mainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->FncMENU_SHOWFRM(1));
    auto* card = qobject_cast<cards::frmC010*>(main->tabWindow(1));
    ASSERT_NE(card, nullptr);
    // Found by its type as a child of the card, which opened it beside itself.
    auto* search = card->findChild<frmP001*>();
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(search));
    EXPECT_EQ(search->windowTitle(), QStringLiteral("料理検索"));
    // Without a kept place it opens at half the frame's top plus 200 twips, flush with the
    // frame's right edge.
    EXPECT_NEAR(search->frameGeometry().right(), main->frameGeometry().right(), 2);
    const double tpy = common::basFrmDisp::TwipsPerPixelY();
    // With the frame's top at 100 pixels and 15 twips a pixel, (1500 + 200) / 2 / 15 is about
    // 56.7, so the sum is halved and not just the frame's top.
    EXPECT_NEAR(search->frameGeometry().top(), (main->frameGeometry().top() * tpy + 200) / 2 / tpy,
                2);
    // The alpha byte is masked off, so that colours are compared by red, green and blue alone.
    const QRgb back = search->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    for (int round = 0; round < 2; ++round) {
        // Leaves time for the painting and, in the second round, for the move to take effect.
        QTest::qWait(150);
        const QImage screen = search->screen()
                                  ->grabWindow(search->winId())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(screen.isNull());
        for (const char* name : {"cmdEdit_0", "lstname_2", "grdButton1", "cboRyori"}) {
            auto* control = search->findChild<QWidget*>(QLatin1String(name));
            ASSERT_TRUE(control && control->isVisible()) << name;
            const QRect area(control->mapTo(search, QPoint(0, 0)), control->size());
            int drawn = 0;
            for (int y = area.top(); y <= area.bottom() && y < screen.height(); ++y)
                for (int x = area.left(); x <= area.right() && x < screen.width(); ++x)
                    if ((screen.pixel(x, y) & 0xFFFFFF) != back) ++drawn;
            // More than a twentieth of the control's area must differ from the background: a
            // control of 100 by 40 pixels needs more than 200 such pixels.
            EXPECT_GT(drawn, area.width() * area.height() / 20)
                << name << " is not on the screen (round " << round << ")";
        }
        if (round == 0) {
            screen.save(platform::testing::artifactFolder() +
                        QStringLiteral("recipe-search-of-the-card.png"));
            search->move(search->pos() + QPoint(50, 40));
        }
    }
    cls.reset();
}

}  // namespace
}  // namespace recipebook::cardtest

namespace recipebook::cardtest {
namespace {

// A quantity left without its unit weighs nothing in the nutrient panel; the card names that row
// on the panel's page instead of showing lower figures without a word.
TEST_F(CardWindow, ARowWithAQuantityButNoUnitIsNamedAsNotCounted)
{
    // The same 50 for each food shows which rows were counted: two rows of 100 g give 100, while
    // the row of 150 read as grams would add 75.
    for (const char* cd : {"06061", "01088", "11220"})
        exec(ryoriFolder(), "Shoku.mdb",
             QStringLiteral("INSERT INTO S_栄養成分値 VALUES(1,'%1',0,1,0,50,0,0,0,0,0,0,0,0)")
                 .arg(QString::fromUtf8(cd)));
    addCard(101, 1, 0, QStringLiteral("スープ"), QStringLiteral("すーぷ"), 1);
    addRow(101, 1, 0, 1, "06061", 100, 30);
    addRow(101, 1, 0, 2, "01088", 150, 0);  // the unit never chosen
    addRow(101, 1, 0, 3, "11220", 100, 30);
    open();
    w->SubDispRyCard(101, 1, 0);
    EXPECT_FLOAT_EQ(ryori().SeibunSumTbl[1], 100.0f) << "the two weighed rows";
    EXPECT_EQ(w->notCountedRows(), QStringList{QStringLiteral("こめ")});
    auto* tabs = find<QTabWidget>("tabRY");
    // The note can be visible only while its page is the current tab.
    tabs->setCurrentIndex(3);
    auto* note = find<QLabel>("lblNotCounted");
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains(QStringLiteral("こめ"))) << note->text().toStdString();
}

}  // namespace
}  // namespace recipebook::cardtest
