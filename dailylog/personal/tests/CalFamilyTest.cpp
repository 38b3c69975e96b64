/*
 * Drives the family month view from outside, as a user would: it builds a family and diary
 * databases, opens the window by its registered name, then finds child widgets by object name and
 * checks what they show after clicks, drags and scrolling. Three plain tests first cover the month
 * arithmetic, the day labels and colours, and the text wrapping, with no window. The remaining
 * tests share a fixture whose setup, row-writing and window-opening helpers must run in that
 * order, because a view is opened on data already stored. Much of the checking rests on one row
 * layout: three grid rows a day, with one row above day 1 in grdCal and two in grdYotei.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVariant>

#include "common/ui/SkinCanvas.h"
#include "common/ui/WindowRegistry.h"
#include "dailylog/calendar/basCalMonth.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBFamily.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basNikkaNikki.h"
#include "dailylog/personal/CalDecor.h"
#include "dailylog/personal/basCalFamily.h"
#include "dailylog/personal/frmCalFamily.h"
#include "dailylog/personal/tests/SubToolLook.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/TestSupport.h"

namespace dailylog {
namespace {

using personal::frmCalFamily;
using platform::flexgrid::FlexGrid;

// Buttons 0 and 1 go back a year and a month, 2 and 3 go forward a year and a month. The range is
// 1900-01 to 9999-12, and a month step across a year's end carries into the year, as from January
// 2024 to December 2023.
TEST(CalFamilyMonth, MovesStayWithinTheCalendarsYears)
{
    // The year and month given are the start, toYear and toMonth the expected result; on a refused
    // move the two pairs are the same.
    struct Case
    {
        int button, year, month;
        bool moved;
        int toYear, toMonth;
        const char* refusal;
    };
    const Case cases[] = {
        {0, 1900, 5, false, 1900, 5, "カレンダーは1900年以降です。"},
        {1, 1900, 1, false, 1900, 1, "カレンダーは1900年以降です。"},
        {1, 1900, 2, true, 1900, 1, ""},
        {1, 2024, 1, true, 2023, 12, ""},
        {2, 9999, 1, false, 9999, 1, "カレンダーは9999年までです。"},
        {3, 9999, 12, false, 9999, 12, "カレンダーは9999年までです。"},
        {3, 2023, 12, true, 2024, 1, ""},
        {2, 2023, 2, true, 2024, 2, ""},
    };
    for (const Case& c : cases) {
        int y = c.year, m = c.month;
        // Declared afresh for each case, so the empty text expected after a successful move is not
        // left over from an earlier refusal.
        QString refusal;
        // The year and month are passed by reference and changed in place; a refused move must
        // leave them untouched, which the next two checks confirm.
        EXPECT_EQ(personal::FncMoveMonth(c.button, y, m, refusal), c.moved) << c.button << c.year;
        EXPECT_EQ(y, c.toYear);
        EXPECT_EQ(m, c.toMonth);
        EXPECT_EQ(refusal, QString::fromUtf8(c.refusal));
    }
    // December of the last permitted year must still yield its 31 days, although no month after it
    // can be reached.
    EXPECT_EQ(personal::FncMonthDays(9999, 12), 31);
    EXPECT_EQ(personal::FncMonthDays(2023, 2), 28);
}

// The label is the day, a CR LF pair and the weekday in brackets, so it takes two lines in a cell;
// 6 January 2024 was a Saturday.
TEST(CalFamilyMonth, DayLabelsAndColours)
{
    EXPECT_EQ(personal::FncDayLabel(2024, 1, 6), QStringLiteral("6日\r\n(土)"));
    EXPECT_EQ(personal::FncDayColor(0), QColor(0, 0, 0));
    EXPECT_EQ(personal::FncDayColor(1), QColor(0, 255, 0));
    // Kinds 2, 3 and 4 share red; only 0 (black) and 1 (green) have colours of their own.
    for (uint8_t k : {2, 3, 4}) EXPECT_EQ(personal::FncDayColor(k), QColor(255, 0, 0));
}

// Covers the two reasons for starting a new line separately: a column too narrow for the text, and
// a line break within it.
TEST(CalFamilyMonth, TextsWrapAtTheColumnWidthAndAtLineBreaks)
{
    const QFont f = personal::FncYoteiFont();
    QString longText;
    // Sixty characters without a space or line break, the first 40 distinct and then 20 repeated,
    // so any split has to come from the width alone.
    for (int i = 0; i < 60; ++i) longText += QChar(0x3042 + (i % 40));
    const QStringList wrapped = personal::FncWrapLines(longText, f, 80);
    ASSERT_GT(wrapped.size(), 3);
    // Joining the pieces with nothing between them must give back the text exactly: wrapping
    // neither drops, repeats nor adds a character.
    EXPECT_EQ(wrapped.join(QString()), longText);
    // At 500 wide both words would fit on one line, so the split comes from the CR LF, which
    // itself appears in neither piece.
    EXPECT_EQ(personal::FncWrapLines(QStringLiteral("朝\r\n昼"), f, 500),
              QStringList({QStringLiteral("朝"), QStringLiteral("昼")}));
}

// Gives each test a two-member family, with codes 1 and 2, and holds the view under test. A test
// needing another family calls setFamily and SubMakeNikkiList again before it opens the view.
class CalFamilyTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        // The windows must be registered before open() can create the view by its name.
        SubRegisterProgramWindows();
        setFamily({{1, QStringLiteral("太郎")}, {2, QStringLiteral("花子")}});
        basNikkaNikki::SubMakeNikkiList(1);
        basMDBIoOrb::SubDBOpen(201);
    }
    // The view goes first, while the databases are still open, and the base class clears up last.
    // If the view has already deleted itself, win is null and the delete does nothing.
    void TearDown() override
    {
        delete win;
        basMDBIoOrb::FncDBClose(201);
        basMDBIoOrb::FncDBClose(205);
        NikkaTest::TearDown();
    }
    // A schedule row in the member's diary of the year (the file made from its template).
    void putYotei(int32_t kazokuCd, int32_t date, const QString& text)
    {
        NikkaState& s = nikka();
        s.NikkiFolder = basMDBFamily::FncNikkiFolder(1, kazokuCd);
        // The date is a yyyymmdd number, so 20240105 / 10000 gives 2024.
        s.NikkiYear = int16_t(date / 10000);
        basMDBIoOrb::SubDBOpen(206);
        ASSERT_TRUE(s.DbNikki);
        // The path is put together after the open, from the folder set above and the file name
        // held in the shared state; the database is then closed before the row is inserted through
        // that path.
        const QString file = dataFolder() + s.NikkiFolder + s.NikkiFileName;
        basMDBIoOrb::FncDBClose(206);
        exec(file,
             QStringLiteral("INSERT INTO 予定 (YoteiDate, YoteiCd, Yotei) VALUES (%1, 1, '%2')")
                 .arg(date)
                 .arg(text));
    }
    // Year and month are set before show(), so the view has its month when it first appears. The
    // fixed 900 x 600 size matters to the layout tests, which measure distances from the window's
    // edges.
    frmCalFamily* open(int year, int month)
    {
        win = qobject_cast<frmCalFamily*>(common::WindowRegistry::Create("frmCalFamily"));
        EXPECT_NE(win, nullptr);
        win->setProperty("ProYear", year);
        win->setProperty("ProMonth", month);
        win->resize(900, 600);
        win->show();
        return win;
    }
    // The lookup needs both the object name and the type to match. A miss is recorded as a failure
    // under the name, yet the null pointer is still returned.
    template <class T = QWidget>
    T* find(const char* name) const
    {
        T* w = win->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Hidden windows are passed over, so a dialog that has closed but not yet been deleted is not
    // found; the result is null when no visible window has the name.
    static QWidget* shown(const QString& name)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) return w;
        return nullptr;
    }
    // Types the password; a wrong one leaves the dialog open, and the user then cancels it.
    static void answerPassword(const QString& typed, bool thenCancel)
    {
        QTimer::singleShot(10, [typed, thenCancel] {
            QWidget* dlg = shown("frmPassword");
            // If the dialog is not up when the timer fires, the same answer is queued for another
            // 10 ms.
            if (!dlg) {
                answerPassword(typed, thenCancel);
                return;
            }
            dlg->findChild<QLineEdit*>("txtPass_0")->setText(typed);
            dlg->findChild<QPushButton*>("cmdEdit_0")->click();
            if (thenCancel)
                if (QWidget* again = shown("frmPassword"))
                    again->findChild<QPushButton*>("cmdEdit_1")->click();
        });
    }
    // The mouse over a member's column places the input button there.
    void pointAtMember(int col)
    {
        auto* grid = find<FlexGrid>("grdYotei");
        const int x = grid->columnViewportPosition(col) + grid->columnWidth(col) / 2;
        QTest::mouseMove(grid->viewport(), QPoint(x, 10));
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 10),
                         grid->viewport()->mapToGlobal(QPointF(x, 10)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // Sent directly, so the grid has handled the move before this function returns and the
        // button's visibility can be checked at once.
        QApplication::sendEvent(grid->viewport(), &move);
    }
    // Turns null by itself when the view is deleted, which lets tests and TearDown ask whether it
    // still exists after a close.
    QPointer<frmCalFamily> win;
};

// February 2023 has 28 days: 3 x 28 + 1 = 85 calendar rows and 3 x 28 + 2 = 86 schedule rows.
// January 2024 has 31, giving 94 and 95.
TEST_F(CalFamilyTest, GridsHaveThreeRowsADayBesideTheHeadings)
{
    struct Case
    {
        int year, month, calRows, yoteiRows;
    };
    for (const Case& c : {Case{2023, 2, 85, 86}, Case{2024, 1, 94, 95}}) {
        open(c.year, c.month);
        EXPECT_EQ(find<FlexGrid>("grdCal")->Rows(), c.calRows);
        EXPECT_EQ(find<FlexGrid>("grdYotei")->Rows(), c.yoteiRows);
        EXPECT_EQ(find<FlexGrid>("grdYotei")->Cols(), 3);
        EXPECT_EQ(find<QLabel>("lblDate_1")->text(), QString::number(c.month) + "月");
        win->close();
    }
    // Reads the January 2024 view, closed in the loop's last pass but not yet deleted. Day d
    // starts at calendar row 3d - 2, so the 2nd is at row 4.
    EXPECT_EQ(find<FlexGrid>("grdCal")->TextMatrix(4, 0), QStringLiteral("2日\r\n(火)"));
    EXPECT_EQ(find<FlexGrid>("grdCal")->TextMatrix(0, 3), QStringLiteral("みんなの予定"));
    // Each member's heading is the name alone, whole on its one line.
    EXPECT_EQ(find<FlexGrid>("grdYotei")->TextMatrix(0, 1), QStringLiteral("太郎"));
    EXPECT_EQ(find<FlexGrid>("grdYotei")->TextMatrix(0, 2), QStringLiteral("花子"));
}

// In grdYotei day d starts at row 3d - 1, so the 5th is at row 14 and the 31st at row 92. The
// February row is stored beforehand to show that it appears only after the month moves.
TEST_F(CalFamilyTest, EachMembersSchedulesShowInTheirColumnAndMonthsMove)
{
    putYotei(2, 20240105, QStringLiteral("歯医者"));
    putYotei(1, 20240131, QStringLiteral("出張"));
    putYotei(1, 20240201, QStringLiteral("二月"));
    open(2024, 1);
    auto* grid = find<FlexGrid>("grdYotei");
    EXPECT_EQ(grid->TextMatrix(3 * 5 - 1, 2), QStringLiteral("歯医者"));
    EXPECT_EQ(grid->TextMatrix(3 * 31 - 1, 1), QStringLiteral("出張"));
    // YoteiText counts both day and member from 0, unlike the grid: [4][1] is the 5th for the
    // second member.
    EXPECT_EQ(win->YoteiText()[4][1], QStringLiteral("歯医者"));
    EXPECT_EQ(win->YoteiText()[4][0], QString());
    QTest::mouseClick(find<QPushButton>("cmdChgDate_3"), Qt::LeftButton);
    EXPECT_EQ(win->DispMonth(), 2);
    // 2024 is a leap year, so February needs 3 x 29 + 2 = 89 rows.
    EXPECT_EQ(grid->Rows(), 3 * 29 + 2);
    EXPECT_EQ(grid->TextMatrix(2, 1), QStringLiteral("二月"));
    // The January entry at this cell must be gone after the move, not merely covered where
    // February has text.
    EXPECT_EQ(grid->TextMatrix(3 * 5 - 1, 2), QString());
}

TEST_F(CalFamilyTest, AWrongPasswordKeepsTheViewAndTheRightOneOpensTheMember)
{
    ASSERT_TRUE(basNikkaNikki::FncSetNikkiPass(basNikkaNikki::FncMemberDiary(2), "ab12", 1));
    QVariantMap got;
    // Puts a plain widget in place of the member's window, so the test sees whether one was
    // requested without opening the real view. The properties set on it become dynamic ones and
    // can be read back by name.
    common::WindowRegistry::Scoped kojin("frmCalKojin", [&got](QWidget*) -> QWidget* {
        auto* w = new QWidget;
        w->setObjectName("frmCalKojinProbe");
        w->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(w, &QObject::objectNameChanged, w, [] {});
        got["made"] = true;
        return w;
    });
    open(2024, 1);
    pointAtMember(2);
    auto* input = find<QPushButton>("imgCmdInput_0");
    ASSERT_TRUE(input->isVisible());
    // The button is a drawn plate; pressing it sinks the plate.
    const QImage up = input->icon().pixmap(input->iconSize()).toImage();
    EXPECT_FALSE(up.isNull());
    EXPECT_EQ(input->toolTip(), QStringLiteral("入力"));
    emit input->pressed();
    // The raised picture is kept from before the press, so the check after release proves that the
    // plate returns to exactly the same image.
    EXPECT_NE(input->icon().pixmap(input->iconSize()).toImage(), up);
    emit input->released();
    EXPECT_EQ(input->icon().pixmap(input->iconSize()).toImage(), up);
    answerPassword("zz99", true);
    input->click();
    EXPECT_TRUE(win->isVisible());
    // A refused password must stop before the member's window is created, not create it and then
    // hide it.
    EXPECT_FALSE(got.contains("made"));

    answerPassword("ab12", false);
    input->click();
    EXPECT_TRUE(got.contains("made"));
    EXPECT_FALSE(win->isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmCalKojinProbe") {
            // The member code comes from the column pointed at earlier, and the 31 days from the
            // month on show, January 2024.
            EXPECT_EQ(w->property("ProKazokuCd").toInt(), 2);
            EXPECT_EQ(w->property("ProMonthDays").toInt(), 31);
            w->close();
        }
}

// The 10th occupies calendar rows 28 to 30 and the picture is looked for in the middle one, 3 x 10
// - 1 = 29. Reading the database afterwards shows that displaying the month did not clear the
// number it could not draw.
TEST_F(CalFamilyTest, AStickerWithoutItsPictureShowsNothingAndStaysStored)
{
    ASSERT_TRUE(basCalMonth::FncPutSeal(2024, 1, 10, 2, 999));  // a code no palette holds
    open(2024, 1);
    auto* cal = find<FlexGrid>("grdCal");
    EXPECT_TRUE(
        cal->Cell(platform::flexgrid::flexcpPicture, 3 * 10 - 1, 2).value<QPixmap>().isNull());
    EXPECT_EQ(scalar(dataFolder() + "Calender.mdb",
                     "SELECT SealNo FROM カレンダー WHERE CalDate=20240110 AND CalCd=2")
                  .toInt(),
              999);
}

TEST_F(CalFamilyTest, TheToolStripIsDrawnHelpIsOfferedAndTheDayRulesFollowTheDays)
{
    open(2024, 1);
    for (int i = 0; i < 5; ++i) {
        auto* icon = win->findChild<QToolButton*>(QStringLiteral("imgToolIcon_%1").arg(i));
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_FALSE(icon->icon().isNull()) << i;
        EXPECT_TRUE(icon->isEnabled()) << i;
    }
    EXPECT_EQ(win->findChild<QToolButton*>("imgToolIcon_3")->toolTip(), QStringLiteral("ヘルプ"));
    auto* help = win->findChild<QAction*>("mnuHelpItem_0");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isEnabled());
    // Without a help file the help opens nothing and the view stays as it was.
    QTest::mouseClick(find<QToolButton>("imgToolIcon_3"), Qt::LeftButton);
    help->trigger();
    EXPECT_TRUE(win->isVisible());
    find<QWidget>("picTool")->grab().save(platform::testing::artifactFolder() +
                                          "calfamily-toolstrip.png");

    auto* cal = find<FlexGrid>("grdCal");
    auto* grid = find<FlexGrid>("grdYotei");
    auto* scroll = find<QScrollBar>("scrVer");
    // Runs once at the top of the month and once scrolled by five days, since the rules have to
    // move with the rows.
    for (int top : {0, 5}) {
        scroll->setValue(top);
        QCoreApplication::processEvents();
        for (FlexGrid* g : {cal, grid}) {
            const QList<int> rules = personal::FncDayRuleLines(g);
            // And they are drawn there.
            const QImage shot = g->viewport()->grab().toImage();
            QList<int> drawn;
            // Walks down one pixel column near the left edge and notes each navy pixel, so a rule
            // two pixels thick or a missing one would make the list differ from the computed
            // positions.
            for (int y = 0; y < shot.height(); ++y)
                if (shot.pixelColor(5, y) == QColor(0, 0, 128)) drawn << y;
            EXPECT_EQ(drawn, rules) << g->objectName().toStdString() << " " << top;
            ASSERT_GE(rules.size(), 3) << g->objectName().toStdString();
            // The first rule lies under the headings, the others a day (three rows) apart.
            int headings = 0;
            for (int r = 0; r < g->FixedRows(); ++r) headings += g->rowHeight(r);
            EXPECT_EQ(rules[0], headings) << top;
            // Takes the first row below the headings as the height of the others; a day is three
            // such rows.
            const int day = 3 * g->rowHeight(g->FixedRows());
            for (int i = 1; i < rules.size(); ++i) EXPECT_EQ(rules[i] - rules[i - 1], day);
        }
        // The day at the top of both grids is day top + 1.
        EXPECT_EQ(grid->TopRow(), 3 * top + 2);
        // With top at 5 the grids stand at rows 17 and 16, both the start of the 6th; the
        // difference of one is the extra row above day 1 in grdYotei.
        EXPECT_EQ(cal->TopRow(), 3 * top + 1);
    }
    win->grab().save(platform::testing::artifactFolder() + "calfamily-rules.png");
}

// Buttons 0 and 2 stand either side of the year, 1 and 3 either side of the month, matching the
// steps they make. Positions are whole pixels, so 250 twips become 16 and 1020 become 68.
TEST_F(CalFamilyTest, TheMonthRowStandsAtItsDesignPlacesWithTheLongestYearWhole)
{
    open(2024, 5);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
    QWidget* row = find("picMonthRow");
    // Twips at 15 a pixel: the buttons 250 square at 0, 1020, 1335 and 2130.
    const std::pair<const char*, int> buttons[] = {{"cmdChgDate_0", 0},
                                                   {"cmdChgDate_2", 1020},
                                                   {"cmdChgDate_1", 1335},
                                                   {"cmdChgDate_3", 2130}};
    for (const auto& [name, left] : buttons) {
        auto* b = find<QPushButton>(name);
        EXPECT_EQ(b->parentWidget(), row) << name;
        EXPECT_EQ(b->geometry(), QRect(left / 15, 0, 16, 16)) << name;
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width()) << name;
    }
    // The labels fill the room between their buttons, white, bold, and hold the longest year
    // and month whole.
    auto* year = find<QLabel>("lblDate_0");
    auto* month = find<QLabel>("lblDate_1");
    EXPECT_EQ(year->geometry(), QRect(16, 0, 68 - 16, 17));
    EXPECT_EQ(month->geometry(), QRect(89 + 16, 0, 142 - 105, 17));
    for (const auto& [label, longest] :
         {std::pair{year, QStringLiteral("9999年")}, std::pair{month, QStringLiteral("12月")}}) {
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::white));
        // The frame takes room on both sides, so twice its width is added to the text before
        // comparing with the label.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(longest) + 2 * label->frameWidth(),
                  label->width())
            << longest.toStdString();
    }
    EXPECT_EQ(year->text(), QStringLiteral("2024年"));
    EXPECT_EQ(month->text(), QStringLiteral("5月"));
    // The grids and the scroll bar keep 200 twips from the window's foot, the scroll bar as
    // much from its right edge.
    for (const char* name : {"grdCal", "grdYotei", "scrVer"}) {
        QWidget* w = find(name);
        // The integer division makes the margin 13 pixels.
        EXPECT_EQ(win->height() - w->mapTo(win, QPoint(0, w->height())).y(), 200 / 15) << name;
    }
    QWidget* bar = find("scrVer");
    EXPECT_EQ(win->width() - bar->mapTo(win, QPoint(bar->width(), 0)).x(), 200 / 15);
    // Below the tool strip, between the month row and the sub-tool area, the skin's tiles.
    const QImage layer = common::SkinCanvas::layer(win).toImage();
    ASSERT_FALSE(layer.isNull());
    const QPoint bare(400, row->mapTo(win, QPoint(0, row->height() / 2)).y());
    EXPECT_EQ(win->grab().toImage().pixelColor(bare), layer.pixelColor(bare));
    // Without this the comparison above could pass on a fully transparent spot, where the layer
    // has drawn nothing.
    EXPECT_NE(layer.pixelColor(bare).alpha(), 0);
}

// The clicks come in a set order: the one that leaves the view is last, because the view and its
// buttons may be deleted by it.
TEST_F(CalFamilyTest, TheSubToolButtonsArePicturesAndThisViewsOwnStandsPressed)
{
    open(2024, 5);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
    QWidget* area = find("picSubToolArea");
    auto* calendar = find<QPushButton>("imgSubToolIconT_0");
    auto* own = find<QPushButton>("imgSubToolIconF_1");
    // Twips at 15 a pixel: the area 2310 x 360, its buttons 1035 x 270 at 90, 45 and 1200, 45.
    EXPECT_EQ(area->size(), QSize(154, 24));
    EXPECT_EQ(area->mapTo(win, QPoint()).x(), 7980 / 15);
    EXPECT_EQ(calendar->parentWidget(), area);
    EXPECT_EQ(calendar->geometry(), QRect(6, 3, 69, 18));
    EXPECT_EQ(own->geometry(), QRect(80, 3, 69, 18));
    EXPECT_EQ(test::FncSubToolLook(calendar), QStringLiteral("raised lettered"));
    EXPECT_EQ(test::FncSubToolLook(own), QStringLiteral("sunk lettered"));
    // Held down the calendar's button sinks; let go beside it, it rises and nothing happens.
    QTest::mousePress(calendar, Qt::LeftButton, {}, QPoint(10, 9));
    EXPECT_EQ(test::FncSubToolLook(calendar), QStringLiteral("sunk lettered"));
    // The move carries the left button as held and lies at y 40, below the 18-pixel button; that
    // is what makes a Qt button rise and ignore the release that follows.
    QMouseEvent away(QEvent::MouseMove, QPointF(10, 40), calendar->mapToGlobal(QPointF(10, 40)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(calendar, &away);
    QTest::mouseRelease(calendar, Qt::LeftButton, {}, QPoint(10, 40));
    EXPECT_EQ(test::FncSubToolLook(calendar), QStringLiteral("raised lettered"));
    EXPECT_TRUE(win->isVisible());
    // This view's own button does nothing and stays pressed.
    QTest::mouseClick(own, Qt::LeftButton);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(test::FncSubToolLook(own), QStringLiteral("sunk lettered"));
    // A click on the calendar's button leaves this view.
    QTest::mouseClick(calendar, Qt::LeftButton);
    QApplication::processEvents();
    // Either outcome counts as leaving: the view deleted, which makes win null, or still existing
    // but hidden.
    EXPECT_TRUE(!win || !win->isVisible());
}

TEST_F(CalFamilyTest, AMemberColumnDraggedNarrowOrWideStaysBetweenItsLimits)
{
    putYotei(1, 20240110, QStringLiteral("長い予定の文章をここに書いておきます。三行に折り返す"));
    open(2024, 1);
    auto* grid = find<FlexGrid>("grdYotei");
    QWidget* port = grid->viewport();
    // The person drags the right edge of member 1's heading.
    auto drag = [&](int dx) {
        const int edge = grid->columnViewportPosition(1) + grid->columnWidth(1);
        QTest::mousePress(port, Qt::LeftButton, {}, QPoint(edge, 8));
        QMouseEvent move(QEvent::MouseMove, QPointF(edge + dx, 8),
                         port->mapToGlobal(QPointF(edge + dx, 8)), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(port, &move);
        QTest::mouseRelease(port, Qt::LeftButton, {}, QPoint(edge + dx, 8));
    };
    // Would leave the column 5 pixels wide, but it stops at the lower limit of 1000. ColWidth is
    // in twips, columnWidth in pixels.
    drag(-grid->columnWidth(1) + 5);
    EXPECT_EQ(grid->ColWidth(1), 1000);
    const QString narrow = grid->TextMatrix(3 * 10 - 1, 1);
    drag(3000);
    // The upper limit is the visible width of the grid, turned into twips at 15 a pixel.
    EXPECT_EQ(grid->ColWidth(1), port->width() * 15);
    // Wider, the first display line holds more of the text.
    EXPECT_GT(grid->TextMatrix(3 * 10 - 1, 1).size(), narrow.size());
}

// The family and the diary list made in SetUp are for two members, so both are made again before
// the seventh member's row is written.
TEST_F(CalFamilyTest, SevenMembersShowSixAtOnceAndTheSeventhByScrolling)
{
    QList<KazokuMember> family;
    for (int i = 1; i <= 7; ++i) family.append({i, QStringLiteral("人%1").arg(i)});
    setFamily(family);
    basNikkaNikki::SubMakeNikkiList(1);
    putYotei(7, 20240115, QStringLiteral("七人目"));
    open(2024, 1);
    auto* grid = find<FlexGrid>("grdYotei");
    ASSERT_EQ(grid->Cols(), 8);
    EXPECT_EQ(grid->TextMatrix(3 * 15 - 1, 7), QStringLiteral("七人目"));
    const int width = grid->viewport()->width();
    // Six columns fill the grid; the seventh lies beyond it.
    EXPECT_LE(grid->columnViewportPosition(6) + grid->columnWidth(6), width);
    EXPECT_GT(grid->columnViewportPosition(7) + grid->columnWidth(7), width);
    QCoreApplication::processEvents();
    auto* across = grid->horizontalScrollBar();
    // Makes sure there is something to scroll; with a maximum of 0 the later move to the end would
    // change nothing.
    ASSERT_GT(across->maximum(), 0);
    pointAtMember(2);
    ASSERT_TRUE(find<QPushButton>("imgCmdInput_0")->isVisible());
    across->setValue(across->maximum());
    QCoreApplication::processEvents();
    EXPECT_LE(grid->columnViewportPosition(7) + grid->columnWidth(7), width);
    // Scrolling sideways moves the columns from under the input button, so it has to hide until
    // the mouse points at a member again.
    EXPECT_FALSE(find<QPushButton>("imgCmdInput_0")->isVisible());
    pointAtMember(7);
    EXPECT_TRUE(find<QPushButton>("imgCmdInput_0")->isVisible());
    // The days still scroll together with the calendar column.
    find<QScrollBar>("scrVer")->setValue(10);
    // Ten days down puts the 11th at the top: 3 x 11 - 1 = 32 here and 3 x 11 - 2 = 31 in the
    // calendar.
    EXPECT_EQ(grid->TopRow(), 32);
    EXPECT_EQ(find<FlexGrid>("grdCal")->TopRow(), 31);
}

}  // namespace
}  // namespace dailylog
