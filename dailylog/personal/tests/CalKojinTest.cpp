/*
 * Drives the personal month window frmCalKojin, and the family window it is reached from, through
 * their real widgets: cells are clicked, text is committed, buttons are pressed, and results are
 * read back from the grids or straight from the open diary. The fixture prepares two members and
 * the window registry; its helpers find a visible window by object name, find a child in it and
 * type into it. The month window gets its member, year and month as properties before it is shown.
 * In its schedule grid day d begins at row 3*d-2, below one heading row.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "common/ui/SkinCanvas.h"
#include "common/ui/WindowRegistry.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBFamily.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basNikkaNikki.h"
#include "dailylog/personal/CalDecor.h"
#include "dailylog/personal/basCalKojin.h"
#include "dailylog/personal/frmCalKojin.h"
#include "dailylog/personal/tests/SubToolLook.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/TestSupport.h"

namespace dailylog {
namespace {

using platform::flexgrid::FlexGrid;

// Member 2, 花子, is the person whose diary these tests write, and her schedule is looked for in
// column 2 of the family grid.
class CalKojinTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        SubRegisterProgramWindows();
        setFamily({{1, QStringLiteral("太郎")}, {2, QStringLiteral("花子")}});
        basNikkaNikki::SubMakeNikkiList(1);
        basMDBIoOrb::SubDBOpen(201);
    }
    void TearDown() override
    {
        // Deleting one window may take others with it.
        QList<QPointer<QWidget>> windows;
        // A QPointer turns null when its widget goes down with an earlier one, so the second loop
        // then deletes null, which does nothing. With plain pointers such a widget would be
        // deleted twice.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith("frmCal")) windows << w;
        for (const QPointer<QWidget>& w : windows) delete w.data();
        // The databases are closed after the windows are gone, so that no window is left holding
        // on to them.
        basMDBIoOrb::FncDBClose(206);
        basMDBIoOrb::FncDBClose(201);
        basMDBIoOrb::FncDBClose(205);
        NikkaTest::TearDown();
    }
    // Searches the application's top-level widgets by object name and skips hidden ones, so a
    // window that was replaced by another view but still exists gives null here.
    static QWidget* shown(const QString& name)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) return w;
        return nullptr;
    }
    // A null window or a missing child records a failure under the child's name and returns null;
    // EXPECT does not end the test, so callers that go on use the pointer at once.
    template <class T = QWidget>
    static T* in(QWidget* win, const char* name)
    {
        T* w = win ? win->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Commits the text as an input method would, in one event without key presses, which lets
    // Japanese text reach the editor whatever keyboard the machine has.
    static void type(QWidget* w, const QString& text)
    {
        w->setFocus();
        QInputMethodEvent ev;
        ev.setCommitString(text);
        QApplication::sendEvent(w, &ev);
    }
    // A click on a cell of a grid, scrolled into sight first.
    static void clickCell(FlexGrid* grid, int row, int col)
    {
        // visualRect answers in viewport coordinates for the present scroll position, so it has to
        // be asked after ShowCell. For a cell out of sight the click would land outside the
        // viewport.
        grid->ShowCell(row, col);
        const QRect r = grid->visualRect(grid->model()->index(row, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    // Has to be called before the click that asks for the password, because that click returns
    // only after the dialog is answered. The timer fires inside the dialog's own event loop; if
    // the dialog is not up yet, the function arms itself again and looks 10 ms later.
    static void answerPassword(const QString& typed)
    {
        QTimer::singleShot(10, [typed] {
            QWidget* dlg = shown("frmPassword");
            if (!dlg) {
                answerPassword(typed);
                return;
            }
            dlg->findChild<QLineEdit*>("txtPass_0")->setText(typed);
            dlg->findChild<QPushButton*>("cmdEdit_0")->click();
        });
    }
    // Opens the month of member 2 directly, without the family window and its password. The
    // properties are set before show, so the window has its member and month when it first
    // appears.
    QWidget* openKojin(int year, int month)
    {
        QWidget* w = common::WindowRegistry::Create("frmCalKojin");
        EXPECT_NE(w, nullptr);
        w->setProperty("ProKazokuNm", QStringLiteral("花子"));
        w->setProperty("ProKazokuCd", 2);
        w->setProperty("ProIconCd", QStringLiteral("0"));
        w->setProperty("ProYear", year);
        w->setProperty("ProMonth", month);
        w->resize(900, 600);
        w->show();
        return w;
    }
};

TEST_F(CalKojinTest, ANewUserTypesAScheduleAndADiaryPageBehindThePasswordAndFindsThemAgain)
{
    // The password belongs to the diary name of member 2 and must be set before the family window
    // asks for it.
    ASSERT_TRUE(basNikkaNikki::FncSetNikkiPass(basNikkaNikki::FncMemberDiary(2), "ab12", 1));
    QWidget* cal = common::WindowRegistry::Create("frmCalender");
    ASSERT_NE(cal, nullptr);
    cal->show();
    in<QAbstractButton>(cal, "imgSubToolIconT_1")->click();
    QWidget* family = shown("frmCalFamily");
    ASSERT_NE(family, nullptr);
    EXPECT_FALSE(cal->isVisible());

    auto* members = in<FlexGrid>(family, "grdYotei");
    // The x of the middle of column 2. Moving the pointer there before the input button is pressed
    // makes 花子 the member whose window opens, as the label below confirms.
    const int x = members->columnViewportPosition(2) + members->columnWidth(2) / 2;
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 10),
                     members->viewport()->mapToGlobal(QPointF(x, 10)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(members->viewport(), &move);
    // Armed ahead of the click, since the next line does not return until the password is given.
    answerPassword("ab12");
    in<QPushButton>(family, "imgCmdInput_0")->click();
    QWidget* kojin = shown("frmCalKojin");
    ASSERT_NE(kojin, nullptr);
    EXPECT_EQ(in<QLabel>(kojin, "lblKazokuNm")->text(), QStringLiteral("花子　さんの予定"));

    auto* yotei = in<FlexGrid>(kojin, "grdYotei");
    auto* nikki = in<FlexGrid>(kojin, "grdNikki");
    // Day 5 begins at row 3 * 5 - 2 = 13 of the schedule grid. The diary grid has one row a day,
    // so the same day is row 5 there.
    clickCell(yotei, 3 * 5 - 2, 1);
    auto* txtYotei = in<QPlainTextEdit>(kojin, "txtYotei");
    ASSERT_TRUE(txtYotei->isVisible());
    type(txtYotei, QStringLiteral("歯医者 10時"));
    clickCell(nikki, 5, 0);
    auto* txtNikki = in<QPlainTextEdit>(kojin, "txtNikki");
    ASSERT_TRUE(txtNikki->isVisible());
    // Opening the diary editor puts the schedule editor away; its text must survive that and is
    // looked for further down.
    EXPECT_FALSE(txtYotei->isVisible());
    type(txtNikki, QStringLiteral("晴れ。'歯'が痛い"));
    // One month forward and one back: the grids are filled anew, so what they show afterwards
    // comes from the diary and not from cells left as they were.
    QTest::mouseClick(in<QPushButton>(kojin, "cmdChgDate_3"), Qt::LeftButton);
    EXPECT_FALSE(txtNikki->isVisible());
    QTest::mouseClick(in<QPushButton>(kojin, "cmdChgDate_1"), Qt::LeftButton);
    EXPECT_EQ(yotei->TextMatrix(3 * 5 - 2, 1), QStringLiteral("歯医者 10時"));
    // The diary text comes back with a full-width space and CR LF behind it, while the schedule
    // comes back as typed. The quotes in the text must pass through the database unchanged.
    EXPECT_EQ(nikki->TextMatrix(5, 0), QStringLiteral("晴れ。'歯'が痛い　\r\n"));

    // Back in the family's view, the schedule stands in the member's column.
    in<QPushButton>(kojin, "imgSubToolIconT_1")->click();
    family = shown("frmCalFamily");
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(in<FlexGrid>(family, "grdYotei")->TextMatrix(3 * 5 - 1, 2),
              QStringLiteral("歯医者 10時"));
}

TEST_F(CalKojinTest, BothSubToolButtonsArePicturesThatSinkWhileHeld)
{
    // The pictures are read from a grab of the button, so the window has to be exposed first.
    QWidget* kojin = openKojin(2024, 5);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(kojin));
    QWidget* area = in(kojin, "picSubToolArea");
    EXPECT_EQ(area->size(), QSize(154, 24));
    // 7980 / 15 = 532 pixels from the window's left edge, measured through mapTo because the area
    // may lie inside another widget.
    EXPECT_EQ(area->mapTo(kojin, QPoint()).x(), 7980 / 15);
    const char* const names[] = {"imgSubToolIconT_0", "imgSubToolIconT_1"};
    const QRect places[] = {QRect(6, 3, 69, 18), QRect(80, 3, 69, 18)};
    for (int i = 0; i < 2; ++i) {
        auto* button = in<QPushButton>(kojin, names[i]);
        EXPECT_EQ(button->parentWidget(), area) << i;
        EXPECT_EQ(button->geometry(), places[i]) << i;
        EXPECT_EQ(test::FncSubToolLook(button), QStringLiteral("raised lettered")) << i;
    }
    // Held down, the personal schedule's button sinks; let go on it, that view opens here.
    auto* family = in<QPushButton>(kojin, "imgSubToolIconT_1");
    // The point (10, 9) lies inside the 69 x 18 button, and the release at the same point
    // completes the click. The look is taken between the two, while the button is still down.
    QTest::mousePress(family, Qt::LeftButton, {}, QPoint(10, 9));
    EXPECT_EQ(test::FncSubToolLook(family), QStringLiteral("sunk lettered"));
    QTest::mouseRelease(family, Qt::LeftButton, {}, QPoint(10, 9));
    QApplication::processEvents();
    QWidget* schedules = shown("frmCalFamily");
    ASSERT_NE(schedules, nullptr);
    EXPECT_FALSE(kojin->isVisible());
    schedules->close();
}

TEST_F(CalKojinTest, TheMembersIconAndNameStandBesideTheMonthRowAndTheGridsKeepTheirMargins)
{
    // The longest name the family list keeps: ten double-byte characters.
    QWidget* kojin = common::WindowRegistry::Create("frmCalKojin");
    ASSERT_NE(kojin, nullptr);
    const QString longest = QStringLiteral("寿限無寿限無寿限無寿");
    kojin->setProperty("ProKazokuNm", longest);
    kojin->setProperty("ProKazokuCd", 2);
    kojin->setProperty("ProIconCd", QStringLiteral("0"));
    kojin->setProperty("ProYear", 2024);
    kojin->setProperty("ProMonth", 5);
    kojin->resize(900, 600);
    kojin->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(kojin));
    QTest::qWait(20);
    // Gives a widget's rectangle in the window's coordinates, so that widgets with different
    // parents can be compared with each other and with pixels of the grab.
    auto placeIn = [&](QWidget* w) { return QRect(w->mapTo(kojin, QPoint()), w->size()); };
    // Twips at 15 a pixel: the icon at 2490, 315 square; the name's box at 2835, 3225 x 270.
    const QRect row = placeIn(in(kojin, "picMonthRow"));
    const QRect icon = placeIn(in(kojin, "imgFamily"));
    auto* name = in<QLabel>(kojin, "lblKazokuNm");
    const QRect box = placeIn(name);
    // 2490 / 15 = 166 and the icon is 21 wide, so it ends before 187; the box begins at 2835 / 15
    // = 189.
    EXPECT_EQ(icon.left(), 2490 / 15);
    EXPECT_EQ(icon.size(), QSize(21, 21));
    EXPECT_EQ(box.left(), 2835 / 15);
    EXPECT_EQ(box.size(), QSize(215, 18));
    EXPECT_LE(icon.top(), row.top());
    EXPECT_GE(icon.bottom(), row.bottom());
    EXPECT_EQ(name->font().pointSizeF(), 9.0);
    ASSERT_EQ(name->text(), longest + QStringLiteral("　さんの予定"));
    // The longest name with its suffix has to fit inside the frame, or the label would cut it off.
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->contentsRect().width());
    // The box's fill inside its red border, on screen.
    const QImage shot = kojin->grab().toImage();
    shot.save(platform::testing::artifactFolder() + "calkojin-namebox.png");
    EXPECT_EQ(shot.pixelColor(box.topLeft() + QPoint(0, box.height() / 2)), QColor(Qt::red));
    // bottomRight is the last pixel inside a QRect, so three pixels in from it is past the border
    // and on the fill.
    EXPECT_EQ(shot.pixelColor(box.bottomRight() - QPoint(3, 3)), QColor(253, 217, 250));
    // Between the name box and the sub-tool area, the skin's tiles.
    const QImage layer = common::SkinCanvas::layer(kojin).toImage();
    ASSERT_FALSE(layer.isNull());
    // The name box ends at 189 + 215 = 404 and the sub-tool area begins at 532, so x = 460 has
    // neither over it.
    const QPoint bare(460, box.center().y());
    EXPECT_EQ(shot.pixelColor(bare), layer.pixelColor(bare));
    // Without this the comparison above would also hold for two empty pixels.
    EXPECT_NE(layer.pixelColor(bare).alpha(), 0);
    // The grids keep 200 twips from the window's foot, the diary grid as much from its right.
    for (const char* grid : {"grdYotei", "grdNikki"})
        EXPECT_EQ(kojin->height() - placeIn(in(kojin, grid)).bottom() - 1, 200 / 15) << grid;
    // A QRect's right() is left + width - 1, hence the extra 1. With a width of 900 the grid's
    // last column is 886, and 900 - 886 - 1 = 13 = 200 / 15 in whole pixels.
    EXPECT_EQ(kojin->width() - placeIn(in(kojin, "grdNikki")).right() - 1, 200 / 15);
    kojin->close();
}

TEST_F(CalKojinTest, DecemberToJanuaryOpensTheNextYearsDiary)
{
    // The entry goes into the 2025 diary, which is closed again so that the window has to open it
    // by itself on the change of year.
    ASSERT_TRUE(personal::FncOpenMemberDiary(2, 2025));
    ASSERT_TRUE(personal::FncSaveYotei(2025, 1, 3, QStringLiteral("初詣")));
    basMDBIoOrb::FncDBClose(206);
    QWidget* kojin = openKojin(2024, 12);
    auto* yotei = in<FlexGrid>(kojin, "grdYotei");
    // Day 3 is row 3 * 3 - 2 = 7. The same cell is empty in December and filled in January, so the
    // text can come only from the other year's diary.
    EXPECT_EQ(yotei->TextMatrix(3 * 3 - 2, 1), QString());
    QTest::mouseClick(in<QPushButton>(kojin, "cmdChgDate_3"), Qt::LeftButton);
    EXPECT_EQ(in<QLabel>(kojin, "lblDate_0")->text(), QStringLiteral("2025年"));
    EXPECT_EQ(nikka().OpenNikkiYear, 2025);
    EXPECT_EQ(yotei->TextMatrix(3 * 3 - 2, 1), QStringLiteral("初詣"));
    // January's 31 days at three rows each and the heading row make 94.
    EXPECT_EQ(yotei->Rows(), 3 * 31 + 1);
}

TEST_F(CalKojinTest, AFailedWriteSaysSoAndKeepsTheTypedText)
{
    QWidget* kojin = openKojin(2024, 3);
    auto* yotei = in<FlexGrid>(kojin, "grdYotei");
    clickCell(yotei, 1, 1);
    auto* txtYotei = in<QPlainTextEdit>(kojin, "txtYotei");
    type(txtYotei, QStringLiteral("会議"));
    basMDBIoOrb::FncDBClose(206);  // the diary can no longer be written
    QTest::mouseClick(in<QPushButton>(kojin, "cmdChgDate_3"), Qt::LeftButton);
    // The failed save stops the change of month: the editor stays open with its text and the label
    // still says March.
    EXPECT_TRUE(shownMessages.contains(QStringLiteral("予定を保存できませんでした。")));
    EXPECT_TRUE(txtYotei->isVisible());
    EXPECT_EQ(txtYotei->toPlainText(), QStringLiteral("会議"));
    EXPECT_EQ(in<QLabel>(kojin, "lblDate_1")->text(), QStringLiteral("3月"));
    // Once the diary is back the same text is stored.
    ASSERT_TRUE(personal::FncOpenMemberDiary(2, 2024));
    // The same click again now saves and moves on, without the text having been typed anew.
    QTest::mouseClick(in<QPushButton>(kojin, "cmdChgDate_3"), Qt::LeftButton);
    EXPECT_EQ(in<QLabel>(kojin, "lblDate_1")->text(), QStringLiteral("4月"));
    // The list counts from 0, so day 1, typed at row 3 * 1 - 2 = 1, is value(0).
    EXPECT_EQ(personal::FncMonthYotei(2024, 3).value(0), QStringLiteral("会議"));
}

TEST_F(CalKojinTest, AMenuCommandSavesTheOpenEditorFirst)
{
    QWidget* kojin = openKojin(2024, 3);
    clickCell(in<FlexGrid>(kojin, "grdYotei"), 3 * 9 - 2, 1);
    type(in<QPlainTextEdit>(kojin, "txtYotei"), QStringLiteral("運動会"));
    QAction* list = kojin->findChild<QAction*>("mnuOptionItem_0");
    ASSERT_NE(list, nullptr);
    list->trigger();
    // Asked from the open diary and not from the grid, so this proves the text was written. Day 9
    // is row 25 in the grid and index 8 in this list.
    EXPECT_EQ(personal::FncMonthYotei(2024, 3).value(8), QStringLiteral("運動会"));
    EXPECT_FALSE(in<QPlainTextEdit>(kojin, "txtYotei")->isVisible());
    EXPECT_EQ(in<FlexGrid>(kojin, "grdYotei")->TextMatrix(3 * 9 - 2, 1), QStringLiteral("運動会"));
    // TearDown sweeps up only windows whose names begin with frmCal, so this one is deleted here.
    if (QWidget* w = shown("frmYotei")) delete w;
}

TEST_F(CalKojinTest, TheEditorsWriteJapaneseAndTheDaysAreRuledAndHelpIsOffered)
{
    QWidget* kojin = openKojin(2024, 3);
    // Focus events reach widgets of the active window, and the checks below depend on them.
    QApplication::setActiveWindow(kojin);
    auto* grid = in<FlexGrid>(kojin, "grdYotei");
    clickCell(grid, 3 * 2 - 2, 1);
    auto* editor = in<QPlainTextEdit>(kojin, "txtYotei");
    ASSERT_TRUE(editor->isVisible());
    editor->setInputMethodHints(Qt::ImhPreferLatin);
    // setFocus on a widget that already has the focus does nothing. The focus goes elsewhere and
    // comes back so that the editor's focus handling runs and clears the Latin hint.
    in<FlexGrid>(kojin, "grdNikki")->setFocus();
    editor->setFocus();
    EXPECT_FALSE(editor->inputMethodHints().testFlag(Qt::ImhPreferLatin));
    clickCell(in<FlexGrid>(kojin, "grdNikki"), 2, 0);
    auto* diary = in<QPlainTextEdit>(kojin, "txtNikki");
    ASSERT_TRUE(diary->isVisible());
    diary->setInputMethodHints(Qt::ImhPreferLatin);
    grid->setFocus();
    diary->setFocus();
    EXPECT_FALSE(diary->inputMethodHints().testFlag(Qt::ImhPreferLatin));

    // A rule at the top of each day, a day (three rows) apart.
    const QList<int> rules = personal::FncDayRuleLines(grid);
    ASSERT_GE(rules.size(), 3);
    // The distance to the last rule is left unchecked. With at least three rules the loop compares
    // one pair or more; for three it looks at rules[1] - rules[0].
    for (int i = 1; i + 1 < rules.size(); ++i)
        EXPECT_EQ(rules[i] - rules[i - 1], 3 * grid->rowHeight(1));
    EXPECT_TRUE(in<QToolButton>(kojin, "imgToolIcon_3")->isEnabled());
    EXPECT_TRUE(kojin->findChild<QAction*>("mnuHelpItem_0")->isEnabled());
}

}  // namespace
}  // namespace dailylog
