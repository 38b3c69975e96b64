// The golf score sheet and the golf graph as a person uses them from a golf card and the list.
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "common/cards/basCard.h"
#include "common/cards/basGraph.h"
#include "common/text/NumberBox.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "organizer/records/frmGolfGraph.h"
#include "organizer/records/frmGolfScore.h"
#include "organizer/records/tests/KirokuFixture.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/ui/Twips.h"

namespace organizer::recordstest {
namespace {

namespace ms = common::basModalShow;
using platform::flexgrid::FlexGrid;

class GolfSheet : public Records
{
protected:
    records::frmGolfScore* openSheet()
    {
        click(QStringLiteral("imgSubToolIcon_1"));
        records::frmGolfScore* sheet = win->golfScore();
        EXPECT_TRUE(sheet);
        return sheet;
    }
    static FlexGrid* grid(records::frmGolfScore* sheet, const char* name)
    {
        return sheet->findChild<FlexGrid*>(QString::fromLatin1(name));
    }
    void storeCard(const QString& person, int out, int in, int putts, const QString& year = {})
    {
        type(QStringLiteral("cboPersonNm"), person);
        type(QStringLiteral("txtDataNum_0"), QString::number(out));
        type(QStringLiteral("txtDataNum_1"), QString::number(in));
        type(QStringLiteral("txtDataNum_2"), QString::number(putts));
        if (!year.isEmpty()) type(QStringLiteral("txtNen_0"), year);
        click(QStringLiteral("imgToolIcon_1"));
    }
};

TEST_F(GolfSheet, ANewCardOpensASheetOfZeros)
{
    type(QStringLiteral("txtNen_0"), QStringLiteral("2004"));
    type(QStringLiteral("txtTuki_0"), QStringLiteral("5"));
    type(QStringLiteral("txtHi_0"), QStringLiteral("3"));
    type(QStringLiteral("cboData_0"), QStringLiteral("富士見コース"));
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("ゴルフのスコアシート"));
    EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("lbl_hi"))->text(),
              QStringLiteral("西暦2004年 5月 3日にﾌﾟﾚｰ"));
    EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("lbl_course"))->text(),
              QStringLiteral("富士見コース"));
    EXPECT_EQ(grid(sheet, "grdScore")->TextMatrix(1, 1), QStringLiteral("   0"));
    EXPECT_EQ(grid(sheet, "grdScore")->TextMatrix(1, 2), QStringLiteral("  0"));
    EXPECT_EQ(grid(sheet, "grdScore2")->TextMatrix(9, 0), QStringLiteral("   0"));
    EXPECT_EQ(grid(sheet, "grdTotal")->TextMatrix(2, 7), QStringLiteral("   0"));
    EXPECT_EQ(grid(sheet, "grdPlayer")->TextMatrix(1, 0), QString());
}

TEST_F(GolfSheet, MemberNamesStandRightUnderHeadingsOnTheLeft)
{
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    FlexGrid* players = grid(sheet, "grdPlayer");
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(players->ColAlignment(c), platform::flexgrid::flexAlignRightCenter) << c;
        EXPECT_EQ(players->CellAlignment(0, c), platform::flexgrid::flexAlignLeftCenter) << c;
    }
}

// The sheet opens on the OUT holes and their sum, whole, above the totals: nothing of the IN
// holes shows until the sheet is scrolled.
TEST_F(GolfSheet, TheSheetShowsTheOutHolesUpToTheirSumAndNoMore)
{
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    FlexGrid* holes = grid(sheet, "grdScore");
    ASSERT_TRUE(holes && holes->isVisible());
    const QRect view = holes->viewport()->rect();
    const QRect out = holes->visualRect(holes->model()->index(10, 0));
    EXPECT_EQ(holes->TextMatrix(10, 0), QStringLiteral("OUT"));
    EXPECT_TRUE(view.contains(out))
        << "OUT at " << out.top() << "-" << out.bottom() << " in " << view.height();
    const QRect tenth = holes->visualRect(holes->model()->index(11, 0));
    EXPECT_FALSE(view.intersects(tenth))
        << "the 10th hole at " << tenth.top() << "-" << tenth.bottom() << " in " << view.height();
    // The members' scores beside them the same: holes 1 to 9 and OUT, no strip of hole 10.
    FlexGrid* scores = grid(sheet, "grdScore2");
    const QRect inside = scores->viewport()->rect();
    const QRect sum = scores->visualRect(scores->model()->index(9, 0));
    EXPECT_TRUE(inside.contains(sum))
        << "OUT at " << sum.top() << "-" << sum.bottom() << " in " << inside.height();
    const QRect next = scores->visualRect(scores->model()->index(10, 0));
    EXPECT_FALSE(inside.intersects(next))
        << "the 10th hole at " << next.top() << "-" << next.bottom() << " in " << inside.height();
}

TEST_F(GolfSheet, EditsUpdateTheirSumsAndNetScores)
{
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    FlexGrid* score2 = grid(sheet, "grdScore2");
    FlexGrid* total = grid(sheet, "grdTotal");
    typeCell(score2, 4, 0, QStringLiteral("5"));
    EXPECT_EQ(score2->TextMatrix(4, 0), QStringLiteral("   5"));
    EXPECT_EQ(score2->TextMatrix(9, 0), QStringLiteral("   5"));
    EXPECT_EQ(total->TextMatrix(0, 1), QStringLiteral("   5"));
    EXPECT_EQ(total->TextMatrix(2, 1), QStringLiteral("   5"));
    typeCell(score2, 4, 1, QStringLiteral("2"));
    EXPECT_EQ(score2->TextMatrix(9, 1), QStringLiteral("  2"));
    EXPECT_EQ(total->TextMatrix(0, 2), QStringLiteral("  2"));
    EXPECT_EQ(total->TextMatrix(2, 1), QStringLiteral("   5"));
    // A handicap above the total gives a negative net score.
    typeCell(total, 1, 3, QStringLiteral("12"));
    EXPECT_EQ(total->TextMatrix(2, 3), QStringLiteral(" -12"));
    // Nine holes of 400 yards.
    FlexGrid* course = grid(sheet, "grdScore");
    for (int r = 1; r <= 9; ++r) typeCell(course, r, 1, QStringLiteral("400"));
    EXPECT_EQ(course->TextMatrix(10, 1), QStringLiteral("3600"));
    EXPECT_EQ(grid(sheet, "grdGross")->TextMatrix(0, 1), QStringLiteral("3600"));
}

TEST_F(GolfSheet, CellsTakeOnlyTheDigitsTheirValuesCanHave)
{
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    struct Case
    {
        const char* grid;
        int row, col;
        const char* keys;
        const char* shown;
    };
    const Case cases[] = {{"grdScore", 1, 1, "4001", " 400"}, {"grdScore", 1, 2, "345", " 34"},
                          {"grdScore2", 0, 0, "12", "  12"},  {"grdScore2", 0, 1, "123", " 12"},
                          {"grdTotal", 1, 1, "1234", " 123"}, {"grdScore2", 9, 0, "7", "  12"},
                          {"grdTotal", 0, 1, "9", "  12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + " " + c.keys);
        FlexGrid* g = grid(sheet, c.grid);
        typeCell(g, c.row, c.col, QString::fromLatin1(c.keys));
        EXPECT_EQ(g->TextMatrix(c.row, c.col), QString::fromLatin1(c.shown));
    }
}

// The sheet's figures count from 0: a minus typed, committed or pasted is told at once naming
// the column, as every box of the suite that takes no figure below zero tells it, and stays in
// the editor for correcting; Enter tells it again and keeps the editor open, and the cell keeps
// its figure, so a handicap never adds to the net score and a stroke is never taken off a sum.
TEST_F(GolfSheet, AMinusInAFigureIsToldNamingTheColumnAndTheCellKeepsItsFigure)
{
    QStringList prompts;
    ms::SetMsgBoxAnswerer([&](const ms::MsgBoxRequest& r) {
        prompts << r.prompt;
        return int16_t(ms::vbOK);
    });
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    FlexGrid* total = grid(sheet, "grdTotal");
    FlexGrid* score2 = grid(sheet, "grdScore2");
    // Each cell holds a figure first.
    typeCell(total, 1, 1, QStringLiteral("5"));
    typeCell(score2, 0, 0, QStringLiteral("7"));
    typeCell(score2, 0, 1, QStringLiteral("2"));
    typeCell(grid(sheet, "grdScore"), 1, 1, QStringLiteral("400"));
    typeCell(grid(sheet, "grdScore"), 1, 2, QStringLiteral("4"));
    struct Case
    {
        const char* grid;
        int row, col;
        const char* name;
    };
    const Case cases[] = {{"grdTotal", 1, 1, "ハンディキャップ"},
                          {"grdScore2", 0, 0, "スコア"},
                          {"grdScore2", 0, 1, "パット"},
                          {"grdScore", 1, 1, "ヤード"},
                          {"grdScore", 1, 2, "パー"}};
    using platform::testing::InputWay;
    const std::pair<InputWay, QString> puts[] = {{InputWay::Keys, QStringLiteral("-5")},
                                                 {InputWay::Commit, QStringLiteral("－５")},
                                                 {InputWay::Paste, QStringLiteral("-5")}};
    // The sums and the net score as they stand with the figures typed.
    const QString sum = score2->TextMatrix(9, 0);
    const QString net = total->TextMatrix(2, 1);
    for (const Case& c : cases) {
        FlexGrid* g = grid(sheet, c.grid);
        const QString held = g->TextMatrix(c.row, c.col);
        ASSERT_FALSE(held.trimmed().isEmpty()) << c.grid;
        for (const auto& [way, put] : puts) {
            SCOPED_TRACE(std::string(c.grid) + " " + platform::testing::inputWayName(way));
            g->setFocus();
            g->Select(c.row, c.col);
            g->EditCell();
            QLineEdit* editor = nullptr;
            for (QLineEdit* e : g->findChildren<QLineEdit*>(QStringLiteral("flexEditor")))
                if (e->isVisibleTo(g)) editor = e;
            ASSERT_NE(editor, nullptr);
            prompts.clear();
            platform::testing::putInto(editor, way, put);
            const QString told = common::numberbox::FncBelowZeroMessage(QString::fromUtf8(c.name));
            EXPECT_EQ(prompts, QStringList{told});
            EXPECT_EQ(editor->text(), QStringLiteral("-5"));
            prompts.clear();
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
            EXPECT_EQ(prompts, QStringList{told});
            ASSERT_TRUE(g->isEditing());
            QTest::keyClick(editor, Qt::Key_Escape);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Escape leaves the figure as the editor showed it, without its alignment.
            EXPECT_EQ(g->TextMatrix(c.row, c.col).trimmed(), held.trimmed());
        }
    }
    // No figure was taken without its sign: the sums and the net score stand as they were.
    EXPECT_EQ(score2->TextMatrix(9, 0), sum);
    EXPECT_EQ(total->TextMatrix(2, 1), net);
    ms::SetMsgBoxAnswerer({});
}

// A cell's editor takes the input method as its grid does: on for the members' names, off
// (Latin first) for the yards, pars, strokes, putts and handicaps.
TEST_F(GolfSheet, TheInputMethodIsOnForNamesAndOffForFigures)
{
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    struct Case
    {
        const char* grid;
        int row, col;
        bool latin;
    };
    const Case cases[] = {{"grdScore", 1, 1, true},  {"grdScore", 1, 2, true},
                          {"grdScore2", 0, 0, true}, {"grdScore2", 0, 1, true},
                          {"grdTotal", 1, 1, true},  {"grdPlayer", 1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        FlexGrid* g = grid(sheet, c.grid);
        g->setFocus();
        g->Select(c.row, c.col);
        g->EditCell();
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : g->findChildren<QLineEdit*>(QStringLiteral("flexEditor")))
            if (e->isVisibleTo(g)) editor = e;
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->testAttribute(Qt::WA_InputMethodEnabled));
        EXPECT_EQ(bool(editor->inputMethodHints() & Qt::ImhPreferLatin), c.latin);
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A member's name takes 20 bytes however it comes: ten full-width characters of a longer name
// committed by the input method.
TEST_F(GolfSheet, AMembersNameTakesTwentyBytes)
{
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    FlexGrid* players = grid(sheet, "grdPlayer");
    players->setFocus();
    players->Select(1, 0);
    players->EditCell();
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : players->findChildren<QLineEdit*>(QStringLiteral("flexEditor")))
        if (e->isVisibleTo(players)) editor = e;
    ASSERT_NE(editor, nullptr);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("あいうえおかきくけこさしす"));
    QCoreApplication::sendEvent(editor, &commit);
    QTest::keyClicks(editor, QStringLiteral("x"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(players->TextMatrix(1, 0), QStringLiteral("あいうえおかきくけこ"));
}

// A score typed with a letter among its digits is told naming the column and kept in the
// editor for correcting, never read as the digits around it; a full-width score committed by
// the input method is its figure.
TEST_F(GolfSheet, AScoreThatIsNoNumberIsToldAndKeptForCorrecting)
{
    QStringList prompts;
    ms::SetMsgBoxAnswerer([&](const ms::MsgBoxRequest& r) {
        prompts << r.prompt;
        return int16_t(ms::vbOK);
    });
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    FlexGrid* score2 = grid(sheet, "grdScore2");
    typeCell(score2, 0, 0, QStringLiteral("1a2"));
    EXPECT_TRUE(prompts.contains(QStringLiteral("スコアは数値で入力してください。")))
        << prompts.join("|").toStdString();
    ASSERT_TRUE(score2->isEditing());
    EXPECT_EQ(score2->EditText(), QStringLiteral("1a2"));
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : score2->findChildren<QLineEdit*>(QStringLiteral("flexEditor")))
        if (e->isVisibleTo(score2)) editor = e;
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("１２"));
    QCoreApplication::sendEvent(editor, &commit);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(score2->TextMatrix(0, 0), QStringLiteral("  12"));
    EXPECT_EQ(score2->TextMatrix(9, 0), QStringLiteral("  12"));
    ms::SetMsgBoxAnswerer({});
}

// Every figure cell of the sheet as the suite tries every number box: the cell takes the figure
// read, or its editor stays open naming the column and the cell keeps nothing.
TEST_F(GolfSheet, TheFigureCellsReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    using K = platform::text::NumberKind;
    struct Cell
    {
        const char* grid;
        int row, col;
        const char* name;
        const char* figure;
    };
    const Cell cells[] = {{"grdScore", 1, 1, "ヤード", "380"},
                          {"grdScore", 1, 2, "パー", "4"},
                          {"grdScore2", 0, 0, "スコア", "5"},
                          {"grdScore2", 0, 1, "パット", "2"},
                          {"grdTotal", 1, 1, "ハンディキャップ", "18"}};
    QStringList told;
    ms::SetMsgBoxAnswerer([&told](const ms::MsgBoxRequest& r) {
        told.push_back(r.prompt);
        return int16_t(ms::vbOK);
    });
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    for (const Cell& c : cells) {
        const SuiteNumberBox box{"organizer", "frmGolfScore", "flexEditor", c.name,
                                 K::Whole,    c.figure,       true};
        SCOPED_TRACE(std::string(c.grid) + " " + c.name);
        FlexGrid* g = grid(sheet, c.grid);
        ASSERT_TRUE(g);
        const auto editor = [g]() -> QLineEdit* {
            QLineEdit* open = nullptr;
            for (QLineEdit* e : g->findChildren<QLineEdit*>(QStringLiteral("flexEditor")))
                if (e->isVisibleTo(g)) open = e;
            return open;
        };
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* {
            g->setTextMatrix(c.row, c.col, QString());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            g->setFocus();
            g->Select(c.row, c.col);
            if (!g->isEditing()) g->EditCell();
            return editor() != nullptr ? g : nullptr;
        };
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            QTest::keyClick(editor(), Qt::Key_Return);
            QCoreApplication::processEvents();
            if (g->isEditing() && editor() != nullptr && g->Row() == c.row && g->Col() == c.col &&
                !told.isEmpty()) {
                EXPECT_EQ(g->TextMatrix(c.row, c.col), QString()) << "nothing stored";
                QTest::keyClick(editor(), Qt::Key_Escape);
                QCoreApplication::processEvents();
                return std::nullopt;
            }
            const QString figure = g->TextMatrix(c.row, c.col).trimmed();
            if (figure.isEmpty()) return std::nullopt;
            return figure.toDouble();
        };
        window.close = [&] {
            if (g->isEditing() && editor() != nullptr) QTest::keyClick(editor(), Qt::Key_Escape);
            QCoreApplication::processEvents();
        };
        platform::testing::expectSuiteNumberCases(box, window, told);
    }
    ms::SetMsgBoxAnswerer({});
}

TEST_F(GolfSheet, ClosingKeepsTheEditsForTheCardAndMarksItChanged)
{
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    typeCell(grid(sheet, "grdScore2"), 0, 2, QStringLiteral("6"));
    grid(sheet, "grdPlayer")->setTextMatrix(1, 1, QStringLiteral("次郎"));
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    QTest::qWait(0);
    EXPECT_EQ(seiri().GolfScoreWork[3].Score[1], 6);
    EXPECT_EQ(seiri().GolfScoreWork[3].PlayerNm, QStringLiteral("次郎"));
    EXPECT_TRUE(seiri().GolfScoreWork[1].PlayerNm.isEmpty());
    EXPECT_EQ(cc::cardState().ChgFlg, 1);
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(grid(sheet, "grdScore2")->TextMatrix(0, 2), QStringLiteral("   6"));
    EXPECT_EQ(grid(sheet, "grdPlayer")->TextMatrix(1, 1), QStringLiteral("次郎"));
}

// Keys go where a person's keyboard sends them: to whatever has the focus at that moment, the
// release after the press, so a move to another grid takes the release with it.
void press(Qt::Key key)
{
    QTest::keyPress(QApplication::focusWidget(), key);
    QTest::keyRelease(QApplication::focusWidget(), key);
    QTest::qWait(0);
}

void typeKeys(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }

// A cell clicked as a person clicks it, scrolled into view first.
void clickCell(FlexGrid* g, int row, int col)
{
    g->ShowCell(row, col);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(row, col)).center());
    QTest::qWait(0);
}

TEST_F(GolfSheet, ArrowKeysCrossBetweenTheGridsAndScrollingKeepsThemSideBySide)
{
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    FlexGrid* course = grid(sheet, "grdScore");
    FlexGrid* score2 = grid(sheet, "grdScore2");
    FlexGrid* players = grid(sheet, "grdPlayer");
    FlexGrid* total = grid(sheet, "grdTotal");
    // The cells are clicked and the keys pressed and let go as a person does: a grid crosses
    // from the cell where it was last clicked or where the last key was let go in it.
    // An open editor keeps Left and Right for its caret: Enter closes it first.
    clickCell(score2, 3, 0);
    press(Qt::Key_Return);
    press(Qt::Key_Left);
    EXPECT_EQ(course->Row(), 4);
    EXPECT_EQ(course->Col(), 2);
    press(Qt::Key_Return);
    press(Qt::Key_Right);
    EXPECT_EQ(score2->Row(), 3);
    EXPECT_EQ(score2->Col(), 0);
    clickCell(score2, 0, 5);
    press(Qt::Key_Up);
    EXPECT_EQ(players->Row(), 1);
    EXPECT_EQ(players->Col(), 2);
    press(Qt::Key_Down);
    EXPECT_EQ(score2->Row(), 0);
    EXPECT_EQ(score2->Col(), 4);
    clickCell(score2, 19, 3);
    press(Qt::Key_Down);
    EXPECT_EQ(total->Row(), 0);
    EXPECT_EQ(total->Col(), 4);

    score2->setTopRow(6);
    EXPECT_EQ(course->TopRow(), 7);
    score2->horizontalScrollBar()->setValue(score2->horizontalScrollBar()->maximum());
    EXPECT_EQ(players->horizontalScrollBar()->value(), score2->horizontalScrollBar()->value());
    EXPECT_EQ(total->horizontalScrollBar()->value(), score2->horizontalScrollBar()->value());
}

// A key held down repeats its presses and is let go once: the grid runs to its edge and stops
// there; only a press after the key was let go at the edge crosses to the next grid.
TEST_F(GolfSheet, AHeldArrowKeyStopsAtTheGridsEdge)
{
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    FlexGrid* score2 = grid(sheet, "grdScore2");
    FlexGrid* players = grid(sheet, "grdPlayer");
    FlexGrid* total = grid(sheet, "grdTotal");
    auto hold = [](Qt::Key key, int repeats) {
        for (int i = 0; i < repeats; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), i > 0);
            QApplication::sendEvent(QApplication::focusWidget(), &repeat);
            QTest::qWait(0);
        }
        QTest::keyRelease(QApplication::focusWidget(), key);
        QTest::qWait(0);
    };
    struct Case
    {
        int row;
        Qt::Key key;
        int edge;
        FlexGrid* next;
    };
    for (const Case& c : {Case{3, Qt::Key_Up, 0, players}, Case{17, Qt::Key_Down, 19, total}}) {
        SCOPED_TRACE(c.row);
        clickCell(score2, c.row, 2);
        hold(c.key, 6);
        EXPECT_TRUE(score2->hasFocus() || score2->isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(score2->Row(), c.edge);
        EXPECT_EQ(score2->Col(), 2);
        press(c.key);
        EXPECT_TRUE(c.next->hasFocus() || c.next->isAncestorOf(QApplication::focusWidget()));
    }
    EXPECT_EQ(players->Col(), 1);
    EXPECT_EQ(total->Col(), 3);
}

// The sheet shows its four members side by side; where its grids are too narrow for all of
// them, they scroll by whole members together: the member's name, strokes and putts, and
// totals stay one above the other.
TEST_F(GolfSheet, NarrowGridsScrollByWholeMembersTogether)
{
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    FlexGrid* score2 = grid(sheet, "grdScore2");
    FlexGrid* players = grid(sheet, "grdPlayer");
    FlexGrid* total = grid(sheet, "grdTotal");
    const int member = score2->columnWidth(0) + score2->columnWidth(1);
    ASSERT_EQ(players->columnWidth(0), member);
    ASSERT_EQ(total->columnWidth(1) + total->columnWidth(2), member);
    // Room for two members in each grid.
    for (FlexGrid* g : {players, score2, total}) {
        const int fixed = g == total ? total->columnWidth(0) : 0;
        // A scroll bar that comes or goes with the new width takes or gives back room.
        for (int i = 0; i < 3 && g->viewport()->width() != 2 * member + fixed; ++i) {
            g->resize(g->width() - (g->viewport()->width() - 2 * member - fixed), g->height());
            QTest::qWait(0);
        }
        ASSERT_EQ(g->viewport()->width(), 2 * member + fixed) << g->objectName().toStdString();
    }
    auto together = [&](int scoreLeft) {
        EXPECT_EQ(score2->LeftCol(), scoreLeft);
        EXPECT_EQ(players->LeftCol(), scoreLeft / 2);
        EXPECT_EQ(total->LeftCol(), scoreLeft + 1);
        EXPECT_EQ(score2->columnViewportPosition(scoreLeft), 0);
    };
    clickCell(score2, 0, 0);
    const int lefts[8] = {0, 0, 0, 0, 2, 2, 4, 4};
    for (int col = 1; col < 8; ++col) {
        SCOPED_TRACE(col);
        press(Qt::Key_Return);
        press(Qt::Key_Right);
        EXPECT_EQ(score2->Col(), col);
        together(lefts[col]);
    }
    press(Qt::Key_Return);

    // Scrolled sideways to a member's putts, the totals move on to a member's score column in
    // the way they moved, and the other grids follow.
    auto scrollTo = [total](int col) {
        int position = 0;
        for (int c = 1; c < col; ++c) position += total->columnWidth(c);
        total->horizontalScrollBar()->setValue(position);
        QTest::qWait(0);
    };
    scrollTo(2);
    together(0);
    scrollTo(4);
    together(4);

    // A name moved to beside the names in view takes the grids one member toward it.
    clickCell(players, 1, 2);
    press(Qt::Key_Return);
    together(4);
    press(Qt::Key_Left);
    EXPECT_EQ(players->Col(), 1);
    together(2);
}

// A member's strokes typed hole after hole: the cell moved to opens for typing at once, so every
// stroke lands in its own hole's cell and none is lost or typed onto the one before.
TEST_F(GolfSheet, ARoundTypedWithEnterAndArrowsLandsHoleByHole)
{
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    FlexGrid* score2 = grid(sheet, "grdScore2");
    FlexGrid* total = grid(sheet, "grdTotal");
    score2->setFocus();
    QTest::mouseClick(score2->viewport(), Qt::LeftButton, {},
                      score2->visualRect(score2->model()->index(0, 0)).center());
    QTest::qWait(0);
    ASSERT_TRUE(score2->isEditing());
    const char* strokes[] = {"5", "4", "6", "3", "5", "4", "7", "5", "4"};
    for (int h = 0; h < 9; ++h) {
        SCOPED_TRACE(h + 1);
        ASSERT_TRUE(score2->isEditing());
        EXPECT_EQ(score2->Row(), h);
        typeKeys(QString::fromLatin1(strokes[h]));
        press(Qt::Key_Return);
        EXPECT_FALSE(score2->isEditing());
        press(Qt::Key_Down);
    }
    // The OUT row is not opened; going on down reaches the tenth hole open for typing.
    EXPECT_EQ(score2->Row(), 9);
    EXPECT_FALSE(score2->isEditing());
    press(Qt::Key_Down);
    EXPECT_EQ(score2->Row(), 10);
    EXPECT_TRUE(score2->isEditing());
    // Tab does nothing: the editor stays open on the same hole with what was typed.
    typeKeys(QStringLiteral("6"));
    press(Qt::Key_Tab);
    EXPECT_TRUE(score2->isEditing());
    EXPECT_EQ(score2->Row(), 10);
    EXPECT_EQ(score2->Col(), 0);
    EXPECT_EQ(score2->EditText(), QStringLiteral("6"));
    press(Qt::Key_Return);
    for (int h = 0; h < 9; ++h)
        EXPECT_EQ(score2->TextMatrix(h, 0).trimmed(), QString::fromLatin1(strokes[h])) << h;
    EXPECT_EQ(score2->TextMatrix(9, 0), QStringLiteral("  43"));
    EXPECT_EQ(score2->TextMatrix(10, 0), QStringLiteral("   6"));
    EXPECT_EQ(total->TextMatrix(0, 1), QStringLiteral("  49"));
    // The putts beside the last hole typed open at once too.
    press(Qt::Key_Right);
    EXPECT_EQ(score2->Col(), 1);
    EXPECT_TRUE(score2->isEditing());
    typeKeys(QStringLiteral("2"));
    press(Qt::Key_Return);
    EXPECT_EQ(score2->TextMatrix(10, 1), QStringLiteral("  2"));
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    QTest::qWait(0);
    EXPECT_EQ(seiri().GolfScoreWork[2].Score[1], 5);
    EXPECT_EQ(seiri().GolfScoreWork[2].Score[9], 4);
    EXPECT_EQ(seiri().GolfScoreWork[2].Score[10], 6);
    EXPECT_EQ(seiri().GolfScoreWork[2].ScorePutt[10], 2);
}

// Strokes typed and left with an arrow key at once, without Enter, stay in their holes too, and
// going up off the first hole opens the member's name for typing.
TEST_F(GolfSheet, StrokesLeftWithAnArrowKeyStayAndTheNameOpensAbove)
{
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    FlexGrid* score2 = grid(sheet, "grdScore2");
    FlexGrid* players = grid(sheet, "grdPlayer");
    score2->setFocus();
    QTest::mouseClick(score2->viewport(), Qt::LeftButton, {},
                      score2->visualRect(score2->model()->index(2, 2)).center());
    QTest::qWait(0);
    typeKeys(QStringLiteral("7"));
    press(Qt::Key_Up);
    EXPECT_EQ(score2->Row(), 1);
    typeKeys(QStringLiteral("3"));
    press(Qt::Key_Up);
    EXPECT_EQ(score2->Row(), 0);
    EXPECT_EQ(score2->TextMatrix(2, 2), QStringLiteral("   7"));
    EXPECT_EQ(score2->TextMatrix(1, 2), QStringLiteral("   3"));
    EXPECT_EQ(score2->TextMatrix(9, 2), QStringLiteral("  10"));
    press(Qt::Key_Return);
    press(Qt::Key_Up);
    EXPECT_TRUE(players->hasFocus() || players->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(players->Col(), 1);
    ASSERT_TRUE(players->isEditing());
    typeKeys(QStringLiteral("Jiro"));
    press(Qt::Key_Return);
    EXPECT_EQ(players->TextMatrix(1, 1), QStringLiteral("Jiro"));
    // Back down to the first hole, the cell left before, which opens again for typing.
    press(Qt::Key_Down);
    EXPECT_EQ(score2->Row(), 0);
    EXPECT_EQ(score2->Col(), 2);
    ASSERT_TRUE(score2->isEditing());
    typeKeys(QStringLiteral("4"));
    press(Qt::Key_Return);
    EXPECT_EQ(score2->TextMatrix(0, 2), QStringLiteral("   4"));
    EXPECT_EQ(score2->TextMatrix(9, 2), QStringLiteral("  14"));
}

TEST_F(GolfSheet, PrintingAnUnsavedCardAsksToSaveFirst)
{
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(
        asked.back(),
        QStringLiteral(
            "データを保存されていません。\nデータを保存してから、印刷をおこなってください。"));
}

TEST_F(GolfSheet, AnEditedSheetOfAStoredCardIsAskedAboutWhenPagingAway)
{
    storeCard(QStringLiteral("一"), 40, 41, 30);
    storeCard(QStringLiteral("二"), 42, 43, 31);
    click(QStringLiteral("imgToolIcon_11"));
    const int32_t code = cc::cardState().RecSeqCd;
    ASSERT_GT(code, 0);
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    typeCell(grid(sheet, "grdScore2"), 0, 0, QStringLiteral("7"));
    sheet->close();
    QTest::qWait(0);
    answers.push_back(ms::vbYes);
    click(QStringLiteral("imgToolIcon_11"));
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), QStringLiteral("変更を上書きしますか？"));
    EXPECT_EQ(count(401, QStringLiteral("ゴルフスコア"),
                    QStringLiteral("RecSeqCd=%1 AND RecSeqCdSub=2 AND Score1=7").arg(code)),
              1);
    EXPECT_EQ(count(401, QStringLiteral("ゴルフスコア"), QStringLiteral("RecSeqCd=%1").arg(code)),
              5);
}

TEST_F(GolfSheet, TheGraphShowsThreeCardsOnOneAxis)
{
    storeCard(QStringLiteral("一"), 48, 52, 33);
    storeCard(QStringLiteral("二"), 50, 47, 30);
    storeCard(QStringLiteral("三"), 45, 44, 31);
    auto* graph = qobject_cast<records::frmGolfGraph*>(
        common::WindowRegistry::Create(QStringLiteral("frmGolfGraph"), nullptr));
    ASSERT_TRUE(graph);
    auto* g = graph->findChild<FlexGrid*>(QStringLiteral("grid"));
    EXPECT_EQ(g->Cols(), 11);
    EXPECT_FALSE(graph->findChild<QScrollBar*>(QStringLiteral("scr"))->isEnabled());
    EXPECT_EQ(graph->axisMinimum(), 30);
    EXPECT_EQ(graph->axisMaximum(), 110);
    EXPECT_EQ(cc::basGraph::FncScaleCount(graph->axisMaximum(), graph->axisMinimum()), 8);
    EXPECT_EQ(graph->points(), 3);
    EXPECT_EQ(g->TextMatrix(6, 1), QStringLiteral("100"));
    EXPECT_FALSE(graph->findChild<QLabel*>(QStringLiteral("non_lbl"))->isVisibleTo(graph));
    // The OUT line (light blue) runs over slots 1-3 only: x from -9 to 109 across the picture.
    QImage image(1180, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        graph->SubDrawGraph(painter, QRectF(image.rect()));
    }
    auto blueBetween = [&image](double x1, double x2) {
        int found = 0;
        for (int x = int((x1 + 9) * 10); x < int((x2 + 9) * 10); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) == qRgb(0, 0, 255)) ++found;
        return found;
    };
    EXPECT_GT(blueBetween(11, 29), 0);
    EXPECT_EQ(blueBetween(32, 100), 0);
    delete graph;
}

// The legend over the graph names each line apart: OUT, IN, ﾊﾟｯﾄ and TOTAL, each whole and
// clear of the next.
TEST_F(GolfSheet, TheGraphsLegendWordsStandApart)
{
    storeCard(QStringLiteral("一"), 48, 52, 33);
    std::unique_ptr<QWidget> graph(
        common::WindowRegistry::Create(QStringLiteral("frmGolfGraph"), nullptr));
    ASSERT_TRUE(graph);
    graph->show();
    QApplication::processEvents();
    QList<QLabel*> words;
    for (const char* word : {"（ｽｺｱ）", "OUT", "IN", "ﾊﾟｯﾄ", "TOTAL"}) {
        QLabel* found = nullptr;
        for (QLabel* l : graph->findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(word)) found = l;
        ASSERT_TRUE(found && found->isVisible()) << word;
        EXPECT_LE(found->fontMetrics().horizontalAdvance(found->text()), found->width()) << word;
        words << found;
    }
    for (int i = 0; i + 1 < words.size(); ++i) {
        // The painted words, not the labels' boxes: a word ends where its text does.
        const int end = words[i]->x() + words[i]->fontMetrics().horizontalAdvance(words[i]->text());
        EXPECT_LT(end, words[i + 1]->x()) << words[i]->text().toStdString() << " runs into "
                                          << words[i + 1]->text().toStdString();
        EXPECT_FALSE(words[i]->geometry().intersects(words[i + 1]->geometry()))
            << words[i]->text().toStdString() << " / " << words[i + 1]->text().toStdString();
    }
}

// The sheet and the graph are written in 9.75-point Gothic; the graph's line names in bold
// 11.25 points, its scale in 9-point proportional Gothic.
TEST_F(GolfSheet, TheSheetAndTheGraphTakeTheirWindowsType)
{
    records::frmGolfScore* sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_DOUBLE_EQ(sheet->font().pointSizeF(), 9.75);
    EXPECT_EQ(sheet->font().family(),
              platform::ui::substituteFontFamily(QStringLiteral("ＭＳ ゴシック")));
    for (const char* name : {"grdScore", "grdPlayer", "grdScore2", "grdTotal", "grdGross"})
        EXPECT_DOUBLE_EQ(grid(sheet, name)->font().pointSizeF(), 9.75) << name;
    EXPECT_DOUBLE_EQ(sheet->findChild<QLabel*>(QStringLiteral("lbl_hi"))->font().pointSizeF(),
                     9.75);
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    QTest::qWait(0);

    std::unique_ptr<QWidget> graph(
        common::WindowRegistry::Create(QStringLiteral("frmGolfGraph"), nullptr));
    ASSERT_TRUE(graph);
    EXPECT_DOUBLE_EQ(graph->font().pointSizeF(), 9.75);
    auto* picture = graph->findChild<QWidget*>(QStringLiteral("p"));
    ASSERT_TRUE(picture);
    EXPECT_DOUBLE_EQ(picture->font().pointSizeF(), 9);
    for (QLabel* l : graph->findChildren<QLabel*>()) {
        const QString word = l->text();
        if (word == QStringLiteral("（ｽｺｱ）")) {
            EXPECT_DOUBLE_EQ(l->font().pointSizeF(), 9);
        } else if (word == QStringLiteral("OUT") || word == QStringLiteral("IN") ||
                   word == QStringLiteral("ﾊﾟｯﾄ") || word == QStringLiteral("TOTAL")) {
            EXPECT_DOUBLE_EQ(l->font().pointSizeF(), 11.25) << word.toStdString();
            EXPECT_TRUE(l->font().bold()) << word.toStdString();
        }
    }
}

// The year row names a year only where it changes from the card before, in the card's own
// calendar; a card without a date shows 未指定 and a hyphen.
TEST_F(GolfSheet, TheGraphNamesEachYearOnceAndMarksACardWithoutADate)
{
    struct Card
    {
        const char* person;
        const char* era;
        const char *year, *month, *day;
    };
    const Card cards[] = {{"一", "西暦", "2004", "5", "3"},
                          {"二", "西暦", "2004", "11", "20"},
                          {"三", "西暦", "", "", ""},
                          {"四", "平成", "16", "6", "1"}};
    for (const Card& c : cards) {
        era(QString::fromUtf8(c.era));
        type(QStringLiteral("txtNen_0"), QString::fromLatin1(c.year));
        type(QStringLiteral("txtTuki_0"), QString::fromLatin1(c.month));
        type(QStringLiteral("txtHi_0"), QString::fromLatin1(c.day));
        storeCard(QString::fromUtf8(c.person), 45, 47, 30);
    }
    std::unique_ptr<QWidget> graph(
        common::WindowRegistry::Create(QStringLiteral("frmGolfGraph"), nullptr));
    ASSERT_TRUE(graph);
    auto* g = graph->findChild<FlexGrid*>(QStringLiteral("grid"));
    const char* const years[] = {"2004", "", "未指定", "平成16"};
    const char* const days[] = {" 5/ 3", "11/20", "- ", " 6/ 1"};
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(g->TextMatrix(0, c), QString::number(c));
        EXPECT_EQ(g->TextMatrix(1, c), QString::fromUtf8(years[c - 1]));
        EXPECT_EQ(g->TextMatrix(2, c), QString::fromLatin1(days[c - 1]));
    }
}

TEST_F(GolfSheet, TwelveCardsScrollThroughFourPlaces)
{
    for (int i = 1; i <= 12; ++i) storeCard(QStringLiteral("人%1").arg(i), 40 + i, 40, 30);
    auto* graph = qobject_cast<records::frmGolfGraph*>(
        common::WindowRegistry::Create(QStringLiteral("frmGolfGraph"), nullptr));
    ASSERT_TRUE(graph);
    auto* scr = graph->findChild<QScrollBar*>(QStringLiteral("scr"));
    EXPECT_EQ(graph->findChild<FlexGrid*>(QStringLiteral("grid"))->Cols(), 14);
    EXPECT_TRUE(scr->isEnabled());
    EXPECT_EQ(scr->minimum(), 0);
    EXPECT_EQ(scr->maximum(), 3);
    EXPECT_EQ(graph->points(), 10);
    delete graph;
}

TEST_F(GolfSheet, TheGraphOpensWhereItWasClosed)
{
    storeCard(QStringLiteral("一"), 48, 52, 33);
    auto open = [] {
        return qobject_cast<records::frmGolfGraph*>(
            common::WindowRegistry::Create(QStringLiteral("frmGolfGraph"), nullptr));
    };
    records::frmGolfGraph* graph = open();
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->pos(), QPoint(915 / 15, 870 / 15));
    graph->show();
    graph->move(240, 120);
    graph->close();
    delete graph;
    graph = open();
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->pos(), QPoint(240, 120));
    // One card is a single point on each line.
    EXPECT_EQ(graph->points(), 1);
    delete graph;
}

TEST_F(GolfSheet, AnEmptyListHasNoGraph)
{
    auto* graph = qobject_cast<records::frmGolfGraph*>(
        common::WindowRegistry::Create(QStringLiteral("frmGolfGraph"), nullptr));
    ASSERT_TRUE(graph);
    EXPECT_TRUE(graph->findChild<QLabel*>(QStringLiteral("non_lbl"))->isVisibleTo(graph));
    delete graph;
}

}  // namespace
}  // namespace organizer::recordstest
