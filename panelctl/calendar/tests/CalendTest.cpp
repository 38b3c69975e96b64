/*
 * Drives the calendar control and its memo dialog with Qt mouse, key, drag and input method
 * events, then compares the grids, the dialog and the stored rows. Rows are mostly put into the
 * test's own copy of the calendar files first and read when the control opens; what the control
 * writes is read back by SQL, apart from its own state. Today is fixed by a clock, so days and
 * colours can be expected as plain values. Message boxes are answered from a queue and their texts
 * recorded, so an unexpected question shows as an extra message.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>
#include <tuple>
#include <vector>

#include "common/ui/basModalShow.h"
#include "dailylog/data/NikkaState.h"
#include "panelctl/calendar/CalendBook.h"
#include "panelctl/calendar/basCalMini.h"
#include "panelctl/calendar/frmCalMemo.h"
#include "panelctl/calendar/frmCalend.h"
#include "panelctl/calendar/tests/CalendFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ini/Profile.h"
#include "platform/jet/Jet.h"

namespace panelctl::calendar {
namespace {

using platform::flexgrid::FlexGrid;

// Holds the one control under test and the prepared answers for message boxes. The helpers turn a
// day and a position in its block into grid cells and pixels, so a test can speak of days and
// leave the month's start index to them.
class CalendTest : public test::CalendFixture
{
protected:
    void SetUp() override
    {
        CalendFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone; without this check
        // the set-up would go on with files missing.
        if (HasFatalFailure()) return;
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                // Each prompt is recorded, question or plain notice. With no answer queued the box
                // returns vbOK, which is not vbYes, so a replace question the test did not expect
                // leaves the day as it is.
                shownMessages.append(r.prompt);
                if (answers.empty()) return int16_t(common::basModalShow::vbOK);
                const int16_t a = answers.front();
                answers.pop_front();
                return a;
            });
    }
    void TearDown() override
    {
        // The control goes first, while the clock and the files it was opened on are still in
        // place; the base TearDown takes the clock away.
        w.reset();
        CalendFixture::TearDown();
    }
    frmCalend& open1024()
    {
        // The new control is built before the assignment destroys an old one, so for a moment both
        // would exist. Tests that rewrite the files between two controls call w.reset() first.
        w = std::make_unique<frmCalend>();
        w->PLUGIN_set_1024_mode();
        w->DrawData();
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return *w;
    }
    FlexGrid* grid1() { return w->findChild<FlexGrid*>(QStringLiteral("grdCal1")); }
    FlexGrid* grid2() { return w->findChild<FlexGrid*>(QStringLiteral("grdCal2")); }
    // The CalDate key packs the date into one number: 15 May 2024 is 20240515.
    int ymd(int day) const { return today().year() * 10000 + today().month() * 100 + day; }
    QDate today() const { return CalendBook::today(); }
    // The grid cell (row, col) of a day's block row and block column.
    QPoint cellOf(int day, int blockRow, int blockCol)
    {
        // In the returned point x is the grid column and y the row. For 10 May 2024 the cell is 3
        // + 10 - 1 = 12, counted from 0: week 1, weekday 5. Block position (0, 0) is then x = 25,
        // y = 3.
        const int cell = w->mCalStartIndex() + day - 1;
        return {cell % 7 * 5 + blockCol, cell / 7 * 3 + blockRow};
    }
    QPoint pointOf(int day, int blockRow, int blockCol)
    {
        const QPoint c = cellOf(day, blockRow, blockCol);
        // The model takes row before column, hence y before x.
        return grid1()->visualRect(grid1()->model()->index(c.y(), c.x())).center();
    }
    // Sends the enter event before the drop, because Qt gives a drop to the widget that accepted
    // the enter. The function frees the data itself, since the events do not own it, so every call
    // needs a fresh FncDragMime object.
    void drop(QMimeData* mime, int day, int blockRow, int blockCol)
    {
        const QPoint at = pointOf(day, blockRow, blockCol);
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid1()->viewport(), &enter);
        QDropEvent e(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid1()->viewport(), &e);
        delete mime;
    }
    // The control judges a trash drop by the data alone, without a position, so a point just
    // inside the box will do. The data is freed here too.
    void dropOnTrash(QMimeData* mime)
    {
        auto* trash = w->findChild<QLabel*>(QStringLiteral("picGomiBako"));
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(trash, &enter);
        QDropEvent e(QPoint(2, 2), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(trash, &e);
        delete mime;
    }
    // Asks the file and not the control, so a change that reached the screen but not the file is
    // noticed. A missing row gives an invalid QVariant, which tells a deleted row from one that
    // holds 0.
    QVariant stored(int day, int calCd, const char* column)
    {
        return scalar(dataFolder() + "Calender.mdb",
                      QStringLiteral("SELECT %1 FROM カレンダー WHERE CalDate=%2 AND CalCd=%3")
                          .arg(QLatin1String(column))
                          .arg(ymd(day))
                          .arg(calCd));
    }
    // CalCd 1 carries the weather and the first memo page; 2, 3 and 4 are the left, middle and
    // right sticker, and 2 carries the second memo page as well. A seal of 0 makes a row without a
    // sticker or icon.
    void storeRow(int day, int calCd, int seal, const QString& memo)
    {
        exec(dataFolder() + "Calender.mdb",
             QStringLiteral("INSERT INTO カレンダー VALUES(%1,%2,%3,1,'%4')")
                 .arg(ymd(day))
                 .arg(calCd)
                 .arg(seal)
                 .arg(memo));
    }
    // True when the cell holds some picture; which one is not compared.
    bool hasPicture(int day, int blockRow, int blockCol)
    {
        const QPoint c = cellOf(day, blockRow, blockCol);
        return !grid1()
                    ->Cell(platform::flexgrid::flexcpPicture, c.y(), c.x())
                    .value<QPixmap>()
                    .isNull();
    }

    // A click on a day of the 1024 grid opens the memo dialog after its timer.
    frmCalMemo& openMemo(int day)
    {
        // A click on another day replaces an open dialog, so the wait is for a dialog other than
        // the one seen before the click. Block cell (0, 2) lies in the memo line, where a press
        // takes up no sticker and the click goes by its timer.
        frmCalMemo* before = w->memoDialog();
        QTest::mouseClick(grid1()->viewport(), Qt::LeftButton, {}, pointOf(day, 0, 2));
        // ASSERT_TRUE returns without a value, which a function returning a reference cannot do,
        // so it stands in a void lambda.
        [&] {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return w->memoDialog() != nullptr && w->memoDialog() != before; }, 5000));
        }();
        frmCalMemo* dialog = w->memoDialog();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        EXPECT_FALSE(dialog->isModal());
        return *dialog;
    }
    // Typed through the input method, as Japanese text is.
    void typeMemo(frmCalMemo& dialog, const QString& text)
    {
        auto* memo = dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtMemo"));
        memo->setFocus();
        // The caret goes to the end first, so calls one after the other append their text.
        memo->moveCursor(QTextCursor::End);
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QApplication::sendEvent(memo, &typed);
    }
    int rowsOf(int day)
    {
        return scalar(
                   dataFolder() + "Calender.mdb",
                   QStringLiteral("SELECT COUNT(*) FROM カレンダー WHERE CalDate=%1").arg(ymd(day)))
            .toInt();
    }
    // The calendar file turns read-only under the control: its connection is opened anew
    // without write access, so every write fails while reading goes on.
    void makeCalendarReadOnly()
    {
        // The connection belongs to the shared daily log state, so replacing it reaches a control
        // that is already open. The tests call this after open1024, when the month has been read.
        auto& s = dailylog::nikka();
        s.DbCalender->DbClose();
        s.DbCalender = std::make_unique<common::clsDBIO>();
        ASSERT_TRUE(s.DbCalender->DbOpen(dataFolder(), QStringLiteral("Calender.mdb")));
    }

    // The pointer comes to a day of the 800 grid.
    void hoverSmall(int day)
    {
        // The small grid has one cell per day: with May 2024 starting at 3, the 22nd is cell 24,
        // row 3 and column 3.
        const int cell = w->mCalStartIndex() + day - 1;
        const QPoint at = grid2()->visualRect(grid2()->model()->index(cell / 7, cell % 7)).center();
        // From the grid's corner first: a pointer already resting there would not move.
        QTest::mouseMove(grid2()->viewport(), QPoint(1, 1));
        QTest::mouseMove(grid2()->viewport(), at);
    }

    std::unique_ptr<frmCalend> w;
    // Used up from the front, one for each message box, plain notices included.
    std::deque<int16_t> answers;
};

TEST_F(CalendTest, WithoutAModeTheSmallMonthIsDrawn)
{
    w = std::make_unique<frmCalend>();
    w->DrawData();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // No layout was chosen, so size type 0 must already stand for a usable small month.
    EXPECT_EQ(w->sizeType(), 0);
    EXPECT_EQ(w->size(), QSize(366, 216));
    EXPECT_TRUE(grid2()->isVisible());
    EXPECT_FALSE(grid1()->isVisible());
    EXPECT_EQ(w->PLUGIN_enum_functions_v2(), 19);
    // May 2024 begins on a Wednesday: day 5 (a Sunday and a holiday) is red, 4 (Saturday) too
    // (a holiday), 11 (Saturday) blue.
    EXPECT_EQ(w->mCalStartIndex(), 3);
    // The 5th is cell 3 + 5 - 1 = 7, so row 1, column 0. Cell (0, 0) lies before the 1st and stays
    // empty, as this grid leaves the neighbouring months out.
    EXPECT_EQ(grid2()->TextMatrix(1, 0), QStringLiteral("5"));
    EXPECT_EQ(grid2()->CellForeColor(1, 0), QColor(255, 0, 0));
    EXPECT_EQ(grid2()->CellForeColor(1, 6), QColor(0, 0, 255));
    EXPECT_EQ(grid2()->TextMatrix(0, 0), QString());
}

TEST_F(CalendTest, FolderNamesLeadingOutOfTheDataRootAreNotTaken)
{
    const QString ini = m_root + "app/DirName.ini";
    ASSERT_TRUE(QDir().mkpath(m_root + "app"));
    // One name is relative and ends in a backslash: it is taken, with the separator changed. The
    // other is an absolute path outside the data root, and com/ stays in force.
    ASSERT_TRUE(platform::ini::writeString(ini, "DirName", "orbPath", "family\\"));
    ASSERT_TRUE(platform::ini::writeString(ini, "DirName", "comPath", "/tmp/victim"));
    // The fixture has read the folders once already, before this ini file existed, so they are
    // read again.
    basCalMini::SubSetFolders(m_root + "app/", m_root);
    EXPECT_EQ(dailylog::nikka().OrbPath, QStringLiteral("family/"));
    EXPECT_EQ(dailylog::nikka().ComPath, QStringLiteral("com/"));
}

TEST_F(CalendTest, TheLargeLayoutPlacesGridButtonAndTrash)
{
    open1024();
    EXPECT_EQ(w->size(), QSize(518, 342));
    // Six weeks of three rows, and seven days of five columns.
    EXPECT_EQ(grid1()->Rows(), 18);
    EXPECT_EQ(grid1()->Cols(), 35);
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("picSealCall"))->isVisible());
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("picGomiBako"))->isVisible());
    // The trash picture: 840 x 720 twips, in the middle of its box.
    auto* box = w->findChild<QWidget*>(QStringLiteral("picGomiBako"));
    auto* dust = w->findChild<QWidget*>(QStringLiteral("picDust"));
    // At 15 twips per pixel 840 x 720 is 56 x 48. The centres may differ by one pixel, because an
    // odd remainder cannot be split evenly.
    EXPECT_EQ(dust->size(), QSize(56, 48));
    EXPECT_NEAR(dust->geometry().center().x(), box->rect().center().x(), 1);
    EXPECT_NEAR(dust->geometry().center().y(), box->rect().center().y(), 1);
    // April's last days lead, June's first days trail; today is bold.
    EXPECT_EQ(grid1()->TextMatrix(0, 0), QStringLiteral("28"));
    EXPECT_EQ(grid1()->CellBackColor(0, 0), QColor(192, 192, 192));
    const QPoint t = cellOf(10, 0, 0);
    EXPECT_TRUE(grid1()->Cell(platform::flexgrid::flexcpFontBold, t.y(), t.x()).toBool());
}

struct MemoCase
{
    const char* name;
    QString memo;
    QString shown;
};

class MemoLineTest : public CalendTest, public ::testing::WithParamInterface<MemoCase>
{
};

TEST_P(MemoLineTest, TheFirstLineShowsEightBytes)
{
    storeRow(7, 1, 0, GetParam().memo);
    open1024();
    const QPoint c = cellOf(7, 0, 1);
    // The text is repeated in the four cells beside the day number, so each of them is compared.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(grid1()->TextMatrix(c.y(), c.x() + i), GetParam().shown);
}

// Blanks and line breaks go first, then up to eight bytes stay, a full-width character counting
// two. In the second case "a" and three such characters make 7; a fourth would make 9 and is left
// out whole. With "ab" in front the same three fill the 8 exactly.
INSTANTIATE_TEST_SUITE_P(
    Cuts, MemoLineTest,
    ::testing::Values(
        MemoCase{"blanks_removed", QStringLiteral("　お誕生日 会"), QStringLiteral("お誕生日")},
        MemoCase{"split_character_dropped", QStringLiteral("a買い物リスト"),
                 QStringLiteral("a買い物")},
        MemoCase{"half_width_pair", QStringLiteral("ab買い物リスト"), QStringLiteral("ab買い物")},
        MemoCase{"leading_empty_line", QStringLiteral("\r\n旅行の準備"),
                 QStringLiteral("旅行の準")}),
    [](const auto& info) { return std::string(info.param.name); });

// A month described by its shape: how many cells lie before the 1st, and what chosen cells show.
// The date serves to pick the month.
struct MonthShapeCase
{
    const char* name;
    QDate today;
    int startIndex;
    // Month cells (0-41) and the number the large grid shows there; grey for other months.
    std::vector<std::tuple<int, const char*, bool>> cells;
};

// googletest finds this through the type's namespace, so a failing case prints its name instead of
// raw bytes.
void PrintTo(const MonthShapeCase& c, std::ostream* os) { *os << c.name; }

class MonthShapeTest : public CalendTest, public ::testing::WithParamInterface<MonthShapeCase>
{
};

TEST_P(MonthShapeTest, TheDaysAndTheNeighbouringMonthsFillTheirCells)
{
    const MonthShapeCase& c = GetParam();
    // Set before the control opens, because opening draws the month of the clock's today.
    setToday(c.today);
    open1024();
    EXPECT_EQ(w->mCalStartIndex(), c.startIndex);
    for (const auto& [cell, number, grey] : c.cells) {
        SCOPED_TRACE(cell);
        // The top left cell of the day's block, where the number stands: month cell 36 is row 15,
        // column 5.
        const int row = cell / 7 * 3, col = cell % 7 * 5;
        EXPECT_EQ(grid1()->TextMatrix(row, col), QString::fromUtf8(number));
        // Comparing the result with the flag checks both ways: neighbouring days must be grey and
        // the month's own days must not.
        EXPECT_EQ(grid1()->CellBackColor(row, col) == QColor(192, 192, 192), grey);
    }
    // The small grid shows the month's days only.
    w->PLUGIN_set_800_mode();
    // The same control has changed its layout with no DrawData call from the test, so the switch
    // itself has to fill the small grid.
    for (const auto& [cell, number, grey] : c.cells) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(grid2()->TextMatrix(cell / 7, cell % 7),
                  grey ? QString() : QString::fromUtf8(number));
    }
}

// February 2015 fills exactly four weeks, so cells 28 to 41 hold 1 to 14 March. August 2026 starts
// at 6 and ends in cell 36, in the sixth week. January 2025 takes its leading days from the year
// before. In 2024 the 29th of February is cell 4 + 29 - 1 = 32.
INSTANTIATE_TEST_SUITE_P(
    Months, MonthShapeTest,
    ::testing::Values(
        MonthShapeCase{"starting_on_sunday",
                       QDate(2024, 9, 10),
                       0,
                       {{0, "1", false}, {29, "30", false}, {30, "1", true}, {41, "12", true}}},
        MonthShapeCase{"four_weeks_of_february",
                       QDate(2015, 2, 10),
                       0,
                       {{0, "1", false}, {27, "28", false}, {28, "1", true}, {41, "14", true}}},
        MonthShapeCase{"thirty_one_days_from_saturday",
                       QDate(2026, 8, 10),
                       6,
                       {{5, "31", true}, {6, "1", false}, {36, "31", false}, {37, "1", true}}},
        MonthShapeCase{"january_after_december",
                       QDate(2025, 1, 10),
                       3,
                       {{0, "29", true}, {2, "31", true}, {3, "1", false}}},
        MonthShapeCase{
            "leap_february", QDate(2024, 2, 10), 4, {{32, "29", false}, {33, "1", true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalendTest, AnAnniversaryIsPaleCyanAndItsRedrawTouchesNothingElse)
{
    // 3 May is a holiday: red, and with the family's anniversary on pale cyan.
    const QString kinen = dataFolder() + "Kinen.mdb";
    // An anniversary takes a row in both tables under the same number, 900 here. The 5 and 3 in
    // the second row are its month and day.
    exec(kinen, "INSERT INTO 記念日マスタ VALUES (2, 900, '結婚記念日', 0, '')");
    exec(kinen, "INSERT INTO 記念日サブ VALUES (2, 900, 0, 2000, 0, 1, 5, 3, 0, 0)");
    storeRow(20, 1, 0, QStringLiteral("歯医者"));
    // A memo and a sticker on the 20th give the later recolouring something it could disturb.
    storeRow(20, 2, 3, QString());
    open1024();
    const QPoint may3 = cellOf(3, 0, 0), may20 = cellOf(20, 0, 0), today = cellOf(10, 0, 0);
    EXPECT_EQ(grid1()->CellForeColor(may3.y(), may3.x()), QColor(255, 0, 0));
    EXPECT_EQ(grid1()->CellBackColor(may3.y(), may3.x()), QColor(192, 255, 255));
    EXPECT_EQ(grid1()->CellBackColor(may20.y(), may20.x()), QColor(Qt::white));
    // An anniversary added on the 20th shows after the recolouring alone.
    exec(kinen, "INSERT INTO 記念日マスタ VALUES (2, 901, '記念の日', 0, '')");
    exec(kinen, "INSERT INTO 記念日サブ VALUES (2, 901, 0, 2000, 0, 1, 5, 20, 0, 0)");
    // The tables were changed behind the open control. The call must pick up the new day's
    // background and leave the number's colour, the sticker, the memo, today's bold and April's
    // grey alone; each is checked below.
    w->SubKinenRedraw();
    EXPECT_EQ(grid1()->CellBackColor(may20.y(), may20.x()), QColor(192, 255, 255));
    EXPECT_EQ(grid1()->CellForeColor(may20.y(), may20.x()), QColor(Qt::black));
    EXPECT_TRUE(hasPicture(20, 1, 0));
    EXPECT_EQ(grid1()->TextMatrix(may20.y(), may20.x() + 1), QStringLiteral("歯医者"));
    EXPECT_TRUE(grid1()->Cell(platform::flexgrid::flexcpFontBold, today.y(), today.x()).toBool());
    EXPECT_EQ(grid1()->CellBackColor(0, 0), QColor(192, 192, 192));
    EXPECT_EQ(grid1()->TextMatrix(0, 0), QStringLiteral("28"));
}

TEST_F(CalendTest, TheMondayAfterASundayHolidayIsASubstituteInRed)
{
    open1024();
    // 5 May 2024 is a holiday on a Sunday, which makes Monday the 6th its substitute. The name
    // stands in block row 2, the second memo line, and both name and number have to be red.
    const QPoint c = cellOf(6, 2, 0);
    EXPECT_EQ(grid1()->TextMatrix(c.y(), c.x()), QStringLiteral("振替休日"));
    EXPECT_EQ(grid1()->CellForeColor(c.y(), c.x()), QColor(255, 0, 0));
    EXPECT_EQ(grid1()->CellForeColor(cellOf(6, 0, 0).y(), cellOf(6, 0, 0).x()), QColor(255, 0, 0));
}

TEST_F(CalendTest, StickersFillLeftMiddleRightThenAskBeforeReplacing)
{
    open1024();
    // Whatever part of the day they land on, the first three go left, middle, right.
    drop(frmCalend::FncDragMime(2, 1, -1, -1, -1, -1, -1), 10, 1, 4);
    drop(frmCalend::FncDragMime(2, 2, -1, -1, -1, -1, -1), 10, 0, 0);
    drop(frmCalend::FncDragMime(2, 3, -1, -1, -1, -1, -1), 10, 2, 2);
    // CalCd 2, 3 and 4 are the left, middle and right place, and their pictures stand at block
    // columns 0, 2 and 4.
    EXPECT_EQ(stored(10, 2, "SealNo").toInt(), 1);
    EXPECT_EQ(stored(10, 3, "SealNo").toInt(), 2);
    EXPECT_EQ(stored(10, 4, "SealNo").toInt(), 3);
    EXPECT_TRUE(hasPicture(10, 1, 0));
    EXPECT_TRUE(hasPicture(10, 1, 2));
    EXPECT_TRUE(hasPicture(10, 1, 4));
    // A fourth on the left asks; No keeps the day, Yes replaces the left sticker.
    answers = {common::basModalShow::vbNo, common::basModalShow::vbYes};
    // With the day full, the place under the pointer counts. Block columns 0 and 1 both belong to
    // the left one, so this drop uses up the No and the drop on column 1 the Yes.
    drop(frmCalend::FncDragMime(2, 4, -1, -1, -1, -1, -1), 10, 1, 0);
    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_EQ(shownMessages[0], QStringLiteral("10日の 左のシールを置き換えます。"));
    EXPECT_EQ(stored(10, 2, "SealNo").toInt(), 1);
    drop(frmCalend::FncDragMime(2, 4, -1, -1, -1, -1, -1), 10, 1, 1);
    EXPECT_EQ(stored(10, 2, "SealNo").toInt(), 4);
    EXPECT_EQ(w->daySeal(10, 2), 4);
    // The same sticker twice on a day changes nothing and asks nothing.
    drop(frmCalend::FncDragMime(2, 2, -1, -1, -1, -1, -1), 10, 1, 4);
    // Still the two questions about sticker 4; the repeated sticker 2 added none.
    EXPECT_EQ(shownMessages.size(), 2);
}

TEST_F(CalendTest, APaletteStickerDraggedWithTheMouseLandsOnTheDay)
{
    open1024();
    // The big button opens the palette beside the month.
    auto* big = w->findChild<QLabel*>(QStringLiteral("imgBigBtn0"));
    QTest::mousePress(big, Qt::LeftButton, {}, big->rect().center());
    QTest::mouseRelease(big, Qt::LeftButton, {}, big->rect().center());
    EXPECT_GT(w->width(), 518);
    auto* sticker = w->findChild<QLabel*>(QStringLiteral("imgSeal1"));
    ASSERT_NE(sticker, nullptr);
    // The press chooses the sticker and starts its drag; this platform ends a drag at once, so
    // the drop it brings over day 20 is the palette's own data for the chosen sticker.
    QTest::mousePress(sticker, Qt::LeftButton, {}, sticker->rect().center());
    QTest::mouseRelease(sticker, Qt::LeftButton, {}, sticker->rect().center());
    // Read from the list the palette was filled from, so this is the code behind imgSeal1.
    const int16_t code = dailylog::nikka().SealCdList.value(0);
    ASSERT_GT(code, 0);
    drop(frmCalend::FncDragMime(2, code, -1, -1, -1, -1, -1), 20, 1, 2);
    // Dropped on the middle but stored under CalCd 2: on an empty day the left place is filled
    // first.
    EXPECT_EQ(stored(20, 2, "SealNo").toInt(), 1);
    EXPECT_TRUE(hasPicture(20, 1, 0));
    // The palette's "×" narrows the control again.
    w->findChild<QPushButton*>(QStringLiteral("cmdSealClose"))->click();
    EXPECT_EQ(w->width(), 518);
}

// The palette as the daily log's sticker list leaves it: four stickers a row, the weather icons
// in a column of their own, a scroll range of the rows beyond the nine that show, the first
// item framed, and one scroll unit one row.
TEST_F(CalendTest, ThePaletteLaysOutScrollsByRowsAndFramesTheFirstItem)
{
    struct Case
    {
        int stickers, weather, scrollMax;
    };
    // Nine rows show at once. 40 stickers make ten rows, one too many; with 3 stickers and 12
    // icons the weather column rules, 12 - 9 = 3. Without stickers the first weather icon takes
    // the frame, and with neither kind there is no frame.
    const Case cases[] = {{40, 5, 1}, {3, 12, 3}, {3, 4, 0}, {0, 3, 0}, {0, 0, 0}};
    const QString file = dataFolder() + "Calender.mdb";
    // One name of each kind is borrowed from the standard list before the list is emptied, so the
    // new entries have names the list already used.
    const QString sticker =
        scalar(file, "SELECT TOP 1 SealNm FROM カレンダーシール WHERE SealFlg=1").toString();
    const QString weather =
        scalar(file, "SELECT TOP 1 SealNm FROM カレンダーシール WHERE SealFlg=2").toString();
    for (const Case& c : cases) {
        // The old control is gone before the list is rewritten, so the next one starts from the
        // new list.
        w.reset();
        exec(file, "DELETE FROM カレンダーシール");
        // The codes run on across both kinds, stickers first, so none is used twice.
        for (int i = 1; i <= c.stickers + c.weather; ++i) {
            const bool isSticker = i <= c.stickers;
            exec(file, QStringLiteral("INSERT INTO カレンダーシール VALUES(%1,%2,'%3',%4,0)")
                           .arg(isSticker ? 1 : 2)
                           .arg(i)
                           .arg(isSticker ? sticker : weather)
                           .arg(i));
        }
        open1024();
        const QString shown = QStringLiteral("%1+%2").arg(c.stickers).arg(c.weather);
        auto* scroll = w->findChild<QScrollBar*>(QStringLiteral("scrSeal"));
        EXPECT_EQ(scroll->maximum(), c.scrollMax) << shown.toStdString();
        auto* frame = w->findChild<QFrame*>(QStringLiteral("sheSealSel"));
        const auto item = [&](const char* kind, int i) {
            return w->findChild<QLabel*>(QLatin1String(kind) + QString::number(i));
        };
        QLabel* first = c.stickers > 0 ? item("imgSeal", 1) : item("imgTenki", 1);
        if (c.stickers + c.weather == 0) {
            EXPECT_FALSE(frame->isVisibleTo(w.get())) << shown.toStdString();
            continue;
        }
        ASSERT_NE(first, nullptr) << shown.toStdString();
        EXPECT_TRUE(frame->isVisibleTo(w.get())) << shown.toStdString();
        // The frame begins two pixels outside the item, so it has to enclose the item's whole
        // area.
        EXPECT_TRUE(frame->geometry().contains(first->geometry())) << shown.toStdString();
        if (c.stickers >= 5) {
            // The fifth sticker opens the second row below the first. The weather column lies to
            // the right of the fourth sticker and begins at the same height.
            EXPECT_EQ(item("imgSeal", 5)->x(), item("imgSeal", 1)->x());
            EXPECT_GT(item("imgSeal", 5)->y(), item("imgSeal", 4)->y());
            EXPECT_GT(item("imgTenki", 1)->x(), item("imgSeal", 4)->x());
            EXPECT_EQ(item("imgTenki", 1)->y(), item("imgSeal", 1)->y());
        }
        if (c.scrollMax >= 2) {
            // Places are noted before scrolling, then the bar goes to 2 and back to 1. Items move
            // by differences, so exactly one pitch must remain; a step lost or doubled on the way
            // would show here.
            const QPoint sealAt = item("imgSeal", 1)->pos();
            const QPoint tenkiAt = item("imgTenki", 2)->pos();
            const QPoint frameAt = frame->pos();
            const int pitch = item("imgTenki", 2)->y() - item("imgTenki", 1)->y();
            scroll->setValue(2);
            scroll->setValue(1);
            EXPECT_EQ(item("imgSeal", 1)->pos(), sealAt - QPoint(0, pitch));
            EXPECT_EQ(item("imgTenki", 2)->pos(), tenkiAt - QPoint(0, pitch));
            EXPECT_EQ(frame->pos(), frameAt - QPoint(0, pitch));
            EXPECT_TRUE(frame->isVisibleTo(w.get()));
        }
    }
}

// The big button: entered well inside its edge it steps through its two animation pictures;
// entered at the edge, or left for its box, it rests; a release off the picture opens nothing.
TEST_F(CalendTest, TheBigButtonAnimatesOnlyWellInsideAndOpensOnlyOnARelease)
{
    open1024();
    const auto image = [&](int k) {
        return w->findChild<QLabel*>(QStringLiteral("imgBigBtn%1").arg(k));
    };
    const auto shownImage = [&] {
        // Gives the first visible one of the five pictures, or -1 when none shows.
        for (int k = 0; k <= 4; ++k)
            if (image(k)->isVisibleTo(w.get())) return k;
        return -1;
    };
    auto* box = w->findChild<QWidget*>(QStringLiteral("picSealCall"));
    QLabel* rest = image(0);
    QTest::mouseMove(rest, QPoint(1, 1));
    EXPECT_EQ(shownImage(), 0);
    QTest::mouseMove(rest, rest->rect().center());
    // Picture 1 comes with the entry itself; picture 3 follows from a timer, hence the wait.
    EXPECT_EQ(shownImage(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownImage() == 3; }, 5000));
    QTest::mouseMove(box, QPoint(1, 1));
    EXPECT_EQ(shownImage(), 0);
    // Left for the box before the first step: the pending step only stops.
    QTest::mouseMove(rest, rest->rect().center());
    EXPECT_EQ(shownImage(), 1);
    QTest::mouseMove(box, QPoint(1, 1));
    EXPECT_EQ(shownImage(), 0);
    // The wait gives a step that was pending when the pointer left a chance to fire; the resting
    // picture has to survive it.
    QTest::qWait(300);
    EXPECT_EQ(shownImage(), 0);
    // Pressed, then released off the picture: the released look, the palette stays shut.
    QTest::mousePress(rest, Qt::LeftButton, {}, rest->rect().center());
    EXPECT_EQ(shownImage(), 4);
    // The press has already swapped the labels, so the release goes to picture 4, and (-5, -5)
    // lies outside it.
    QTest::mouseRelease(image(4), Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(shownImage(), 3);
    EXPECT_EQ(w->width(), 518);
}

TEST_F(CalendTest, AWeatherIconGoesToTheWeatherCellAndAsksToReplace)
{
    open1024();
    // Block cell (0, 1) belongs to the memo line, yet the icon goes to the weather cell (2, 4) and
    // is stored under CalCd 1.
    drop(frmCalend::FncDragMime(1, 2, -1, -1, -1, -1, -1), 14, 0, 1);
    EXPECT_EQ(stored(14, 1, "SealNo").toInt(), 2);
    EXPECT_TRUE(hasPicture(14, 2, 4));
    answers = {common::basModalShow::vbYes};
    // A day has one weather place, so a different second icon asks at once, here from the middle
    // row; the queued Yes replaces 2 with 3.
    drop(frmCalend::FncDragMime(1, 3, -1, -1, -1, -1, -1), 14, 1, 1);
    EXPECT_EQ(shownMessages.value(0), QStringLiteral("14日の 天気を置き換えます。"));
    EXPECT_EQ(stored(14, 1, "SealNo").toInt(), 3);
}

TEST_F(CalendTest, TheTrashKeepsAMemoAndDeletesAnEmptyRow)
{
    storeRow(12, 2, 5, QStringLiteral("運動会"));
    storeRow(12, 3, 6, QString());
    open1024();
    // A drag names its source by the cell counted from 1, one more than the cell inside cellOf: 15
    // for the 12th of May 2024.
    const int cell = w->mCalStartIndex() + 12;
    dropOnTrash(frmCalend::FncDragMime(2, 5, cell, 0, 1, -1, -1));
    dropOnTrash(frmCalend::FncDragMime(2, 6, cell, 1, 1, -1, -1));
    // The row with a memo stays, with its sticker set to 0. The row without one is deleted, which
    // shows as an invalid value.
    EXPECT_EQ(stored(12, 2, "SealNo").toInt(), 0);
    EXPECT_EQ(stored(12, 2, "CalMemo").toString(), QStringLiteral("運動会"));
    EXPECT_FALSE(stored(12, 3, "SealNo").isValid());
    EXPECT_FALSE(hasPicture(12, 1, 0));
    EXPECT_FALSE(hasPicture(12, 1, 2));
    // A palette item dropped on the trash changes nothing.
    dropOnTrash(frmCalend::FncDragMime(2, 7, -1, -1, -1, -1, -1));
    EXPECT_TRUE(shownMessages.isEmpty());
}

TEST_F(CalendTest, ADaysStickerCopiesToAnotherDayAndATrashedPlaceIsFilledNext)
{
    storeRow(12, 2, 5, QString());
    storeRow(12, 3, 6, QString());
    storeRow(12, 4, 7, QString());
    open1024();
    const int cell = w->mCalStartIndex() + 12;
    // These are passed on as the grid cell a drag began on, x as its column and y as its row, in
    // the order FncDragMime takes them.
    const QPoint middle = cellOf(12, 1, 2), left = cellOf(12, 1, 0);
    // The middle sticker to the trash: only its row goes.
    dropOnTrash(frmCalend::FncDragMime(2, 6, cell, 1, 1, middle.x(), middle.y()));
    EXPECT_FALSE(stored(12, 3, "SealNo").isValid());
    EXPECT_EQ(stored(12, 2, "SealNo").toInt(), 5);
    EXPECT_EQ(stored(12, 4, "SealNo").toInt(), 7);
    EXPECT_FALSE(hasPicture(12, 1, 2));
    EXPECT_TRUE(hasPicture(12, 1, 0));
    EXPECT_TRUE(hasPicture(12, 1, 4));
    // The next sticker, dropped on the right part, fills the freed middle place unasked.
    drop(frmCalend::FncDragMime(2, 8, -1, -1, -1, -1, -1), 12, 1, 4);
    // The row deleted by the trash is made anew, with the new code in the middle place.
    EXPECT_EQ(stored(12, 3, "SealNo").toInt(), 8);
    EXPECT_TRUE(hasPicture(12, 1, 2));
    // The left sticker dragged to the 13th is copied; onto another place of its own day, nothing.
    drop(frmCalend::FncDragMime(2, 5, cell, 0, 1, left.x(), left.y()), 13, 1, 4);
    EXPECT_EQ(stored(13, 2, "SealNo").toInt(), 5);
    EXPECT_EQ(stored(12, 2, "SealNo").toInt(), 5);
    EXPECT_TRUE(hasPicture(13, 1, 0));
    // The 12th already has sticker 5, so the drop has nothing to do. It also ends in block column
    // 4 and not in column 0 where it began, so it does not count as a click and no memo dialog
    // opens.
    drop(frmCalend::FncDragMime(2, 5, cell, 0, 1, left.x(), left.y()), 12, 1, 4);
    EXPECT_EQ(stored(12, 4, "SealNo").toInt(), 7);
    EXPECT_EQ(rowsOf(12), 3);
    EXPECT_TRUE(shownMessages.isEmpty());
    EXPECT_EQ(w->memoDialog(), nullptr);
}

TEST_F(CalendTest, AnUnopenablePictureShowsNothingAndKeepsItsCode)
{
    // Sticker 5 gets a file that is no picture, and code 99 further down is in no list. Both have
    // to come out as an empty cell, and neither may cost the day its stored code.
    QFile broken(dataFolder() + "Calbmp/SEAL05.BMP");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();
    storeRow(9, 2, 5, QString());
    storeRow(9, 3, 99, QString());  // a code no list offers
    open1024();
    EXPECT_FALSE(hasPicture(9, 1, 0));
    EXPECT_FALSE(hasPicture(9, 1, 2));
    EXPECT_EQ(stored(9, 2, "SealNo").toInt(), 5);
    EXPECT_EQ(stored(9, 3, "SealNo").toInt(), 99);
}

TEST_F(CalendTest, AFailedDropSaysSoAndShowsWhatIsStored)
{
    open1024();
    // Writing is taken away after the month is drawn, so the drop is what fails. The control then
    // draws the month again from the file, and the sticker that was not stored is neither in the
    // grid nor in daySeal.
    makeCalendarReadOnly();
    drop(frmCalend::FncDragMime(2, 1, -1, -1, -1, -1, -1), 10, 1, 0);
    EXPECT_EQ(shownMessages.value(0), QStringLiteral("カレンダーに書き込めませんでした。"));
    EXPECT_FALSE(hasPicture(10, 1, 0));
    EXPECT_EQ(w->daySeal(10, 2), 0);
}

TEST_F(CalendTest, ADoubleClickRaisesDblClickAndOpensNoMemo)
{
    open1024();
    QSignalSpy spy(w.get(), &PanelControl::DblClick);
    QTest::mouseDClick(grid1()->viewport(), Qt::LeftButton, {}, pointOf(10, 0, 0));
    // Longer than the click timer's 800 ms, so a memo still pending from the first click would be
    // open by now.
    QTest::qWait(1000);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(w->memoDialog(), nullptr);
}

TEST_F(CalendTest, AClickOnADaysStickerOrWeatherOpensTheMemoAtOnce)
{
    storeRow(15, 1, 2, QString());
    storeRow(15, 2, 4, QString());
    open1024();
    for (const QPoint& at : {pointOf(15, 1, 0), pointOf(15, 2, 4)}) {
        // The dialog of the round before is closed and gone first, or it would satisfy the check
        // for this one.
        if (w->memoDialog()) w->memoDialog()->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->memoDialog() == nullptr; }, 5000));
        // The check follows the click without a wait, so a dialog opened by the 800 ms timer would
        // come too late to pass. These two cells hold an item, and their click has to open the
        // memo by itself.
        QTest::mouseClick(grid1()->viewport(), Qt::LeftButton, {}, at);
        EXPECT_NE(w->memoDialog(), nullptr) << "not opened at the release";
    }
    // The empty right place takes nothing up: the click opens the memo by its timer.
    w->memoDialog()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->memoDialog() == nullptr; }, 5000));
    QTest::mouseClick(grid1()->viewport(), Qt::LeftButton, {}, pointOf(15, 1, 4));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->memoDialog() != nullptr; }, 5000));
}

TEST_F(CalendTest, AClickOpensTheDayMemoAndATypedMemoIsStoredAndShown)
{
    open1024();
    QTest::mouseClick(grid1()->viewport(), Qt::LeftButton, {}, pointOf(15, 0, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->memoDialog() != nullptr; }, 5000));
    auto* dialog = w->memoDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isModal());
    auto* memo = dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtMemo"));
    memo->setFocus();
    // Typed through the input method, as Japanese text is.
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("歯医者の予約"));
    QApplication::sendEvent(memo, &typed);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->memoDialog() == nullptr; }, 5000));
    // The file keeps all twelve bytes of the memo, while the grid's line is cut to the first
    // eight, four characters.
    EXPECT_EQ(stored(15, 1, "CalMemo").toString(), QStringLiteral("歯医者の予約"));
    const QPoint c = cellOf(15, 0, 1);
    EXPECT_EQ(grid1()->TextMatrix(c.y(), c.x()), QStringLiteral("歯医者の"));
}

TEST_F(CalendTest, TheMemoDialogMovesByYearAndStopsAtTheLastYear)
{
    // A leap day: 2025 has no 29 February, so a year on the date rolls over to 1 March.
    setToday(QDate(2024, 2, 29));
    open1024();
    QTest::mouseClick(grid1()->viewport(), Qt::LeftButton, {}, pointOf(29, 0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->memoDialog() != nullptr; }, 5000));
    auto* dialog = w->memoDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QAbstractButton*>(QStringLiteral("Chk"))->click();
    // btnTugi_1 goes one year on, btnTugi_0 one month and btnTugi_2 one day.
    dialog->findChild<QPushButton*>(QStringLiteral("btnTugi_1"))->click();
    EXPECT_EQ(dialog->shownDay(), QDate(2025, 3, 1));
    EXPECT_EQ(dialog->ProDispDate(), frmCalMemo::FncDateSerial(QDate(2025, 3, 1)));
    dialog->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->memoDialog() == nullptr; }, 5000));

    // DrawData takes up the new today, so the open control moves to December 9999. One month
    // further would be the year 10000, so the step is refused with a message and the date stays.
    setToday(QDate(9999, 12, 15));
    w->DrawData();
    QTest::mouseClick(grid1()->viewport(), Qt::LeftButton, {}, pointOf(15, 0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->memoDialog() != nullptr; }, 5000));
    dialog = w->memoDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton*>(QStringLiteral("btnTugi_0"))->click();
    EXPECT_TRUE(shownMessages.contains(QStringLiteral("ｶﾚﾝﾀﾞｰは9999年までです。")));
    EXPECT_EQ(dialog->shownDay(), QDate(9999, 12, 15));
}

// The forward buttons: a day past the new month's end rolls over into the month after, and
// only what would leave the year 9999 is refused, the day staying as it was.
TEST_F(CalendTest, TheForwardButtonsRollOverAndRefuseOnlyWhatLeavesTheLastYear)
{
    struct Case
    {
        QDate today;
        const char* button;
        QDate shown;  // invalid: refused
    };
    // A month after 31 January is counted as 31 February: two days past the end in 2024, so 2
    // March, and three in 2023, so 3 March. From 15 November 9999 a month still fits, but a year
    // does not.
    const Case cases[] = {
        {QDate(2024, 1, 31), "btnTugi_0", QDate(2024, 3, 2)},
        {QDate(2023, 1, 31), "btnTugi_0", QDate(2023, 3, 3)},
        {QDate(2024, 5, 31), "btnTugi_2", QDate(2024, 6, 1)},
        {QDate(9999, 11, 15), "btnTugi_0", QDate(9999, 12, 15)},
        {QDate(9999, 11, 15), "btnTugi_1", QDate()},
        {QDate(9999, 12, 31), "btnTugi_2", QDate()},
        {QDate(9999, 12, 15), "btnTugi_1", QDate()},
    };
    setToday(cases[0].today);
    open1024();
    for (const Case& c : cases) {
        setToday(c.today);
        w->DrawData();
        // Cleared before the click, which also closes the dialog of the round before; a message
        // raised by that closing would count against this case.
        shownMessages.clear();
        frmCalMemo& dialog = openMemo(c.today.day());
        ASSERT_EQ(dialog.shownDay(), c.today);
        dialog.findChild<QPushButton*>(QLatin1String(c.button))->click();
        const QString shown = c.today.toString(Qt::ISODate) + " " + c.button;
        if (c.shown.isValid()) {
            EXPECT_TRUE(shownMessages.isEmpty()) << shown.toStdString();
            EXPECT_EQ(dialog.shownDay(), c.shown) << shown.toStdString();
        } else {
            // The whole list is compared, so the refusal must be reported exactly once.
            EXPECT_EQ(shownMessages, QStringList{QStringLiteral("ｶﾚﾝﾀﾞｰは9999年までです。")})
                << shown.toStdString();
            EXPECT_EQ(dialog.shownDay(), c.today) << shown.toStdString();
        }
    }
}

TEST_F(CalendTest, ADayWithoutRowsOpensAnEmptyFirstPageAndClosingWritesNothing)
{
    open1024();
    frmCalMemo& dialog = openMemo(5);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("みんなの予定"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblHi_0"))->text(),
              QStringLiteral("2024年5月5日"));
    // 5 May is a holiday with its almanac name.
    auto* koyomi = dialog.findChild<QListWidget*>(QStringLiteral("lstKoyomi"));
    ASSERT_EQ(koyomi->count(), 1);
    EXPECT_FALSE(koyomi->item(0)->text().isEmpty());
    EXPECT_TRUE(
        dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtMemo"))->toPlainText().isEmpty());
    // A day without a row still opens with this box ticked and with the advice label of the first
    // page.
    EXPECT_TRUE(dialog.findChild<QCheckBox*>(QStringLiteral("ChkYotei"))->isChecked());
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("lblAdvice"))->isVisible());
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->memoDialog() == nullptr; }, 5000));
    // Looking at a day and closing the dialog must leave no empty row behind.
    EXPECT_EQ(rowsOf(5), 0);
}

TEST_F(CalendTest, TheMemoTakesAtMostOneHundredFiftyFullWidthCharacters)
{
    open1024();
    frmCalMemo& dialog = openMemo(9);
    auto* memo = dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtMemo"));
    // One character after the other, as they are typed.
    for (int i = 0; i < 151; ++i) typeMemo(dialog, QString(QChar(0x3042)));
    // The character counts two bytes, so 150 of them fill the 300 and the 151st is refused. The
    // same limit lets in 300 half-width letters.
    EXPECT_EQ(memo->toPlainText(), QString(150, QChar(0x3042)));
    memo->clear();
    QTest::keyClicks(memo, QString(300, u'a'));
    EXPECT_EQ(memo->toPlainText().size(), 300);
    dialog.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->memoDialog() == nullptr; }, 5000));
    // The text typed last is stored at its full 300 bytes when the dialog closes.
    EXPECT_EQ(stored(9, 1, "CalMemo").toString(), QString(300, u'a'));
}

// What is pasted into the memo (300 bytes) is held to its limit as typing is: the whole
// characters that fit are kept, never half of one, a line break counts two bytes, a selection
// makes room. The clipboard is the real one and the paste its keys on the real box.
struct PasteCase
{
    const char* name;
    QString before;  // typed into the box first
    bool selectAll;  // the box's text selected before the paste
    QString pasted;
    QKeyCombination keys;
    QString after;
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class MemoPasteTest : public CalendTest, public ::testing::WithParamInterface<PasteCase>
{
};

TEST_P(MemoPasteTest, APasteKeepsWhatFits)
{
    const PasteCase& c = GetParam();
    open1024();
    frmCalMemo& dialog = openMemo(9);
    auto* memo = dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtMemo"));
    ASSERT_TRUE(memo);
    memo->setFocus();
    // The starting text is typed and then checked, so that a case near the limit really begins at
    // the length it names.
    QTest::keyClicks(memo, c.before);
    ASSERT_EQ(memo->toPlainText(), c.before);
    if (c.selectAll) {
        // Ctrl+Home and then Ctrl+Shift+End select the whole text by keys alone.
        QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(memo->textCursor().selectedText(), c.before);
    }
    QGuiApplication::clipboard()->setText(c.pasted);
    QTest::keyClick(memo, c.keys.key(), c.keys.keyboardModifiers());
    EXPECT_EQ(memo->toPlainText(), c.after);
    // The caret has to stand behind the part that was kept, which in each of these cases is the
    // end of the text.
    EXPECT_EQ(memo->textCursor().position(), memo->toPlainText().size()) << "after the paste";
    // Stored as the family sees it.
    memo->setPlainText(QString());
}

const QKeyCombination kCtrlV(Qt::ControlModifier, Qt::Key_V);

// From 298 bytes the first character fills the 300 and the second is left out; from 299 it would
// need 301, so nothing is pasted. From 295, x makes 296, the break 298 and y 299; another break
// would make 301, so the paste ends there. A selected text of 300 gives its room back, enough for
// 150 full-width characters.
INSTANTIATE_TEST_SUITE_P(
    Limits, MemoPasteTest,
    ::testing::Values(
        PasteCase{"too_long_ascii", {}, false, QString(301, u'a'), kCtrlV, QString(300, u'a')},
        PasteCase{"full_width_to_the_last_byte", QString(298, u'a'), false, QStringLiteral("あい"),
                  kCtrlV, QString(298, u'a') + QStringLiteral("あ")},
        PasteCase{"no_half_character", QString(299, u'a'), false, QStringLiteral("あ"), kCtrlV,
                  QString(299, u'a')},
        PasteCase{"line_breaks_count_two", QString(295, u'a'), false, QStringLiteral("x\r\ny\nz"),
                  kCtrlV, QString(295, u'a') + QStringLiteral("x\ny")},
        PasteCase{"selection_replaced", QString(300, u'a'), true, QString(160, QChar(0x3042)),
                  kCtrlV, QString(150, QChar(0x3042))},
        PasteCase{"fits_whole", QStringLiteral("abc"), false, QStringLiteral("予定"), kCtrlV,
                  QStringLiteral("abc予定")},
        PasteCase{"shift_insert",
                  {},
                  false,
                  QString(151, QChar(0x3042)),
                  QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert),
                  QString(150, QChar(0x3042))}),
    [](const auto& info) { return std::string(info.param.name); });

// The box's own menu pastes as its keys do, and text dropped from elsewhere keeps what fits.
TEST_F(CalendTest, TheMemosMenuPasteAndADropKeepWhatFits)
{
    open1024();
    frmCalMemo& dialog = openMemo(9);
    auto* memo = dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtMemo"));
    ASSERT_TRUE(memo);
    memo->setFocus();
    // 290 bytes leave room for ten, which is five of the eight two-byte characters on the
    // clipboard. The box then holds 290 + 5 = 295 characters.
    QTest::keyClicks(memo, QString(290, u'a'));
    QGuiApplication::clipboard()->setText(QString(8, QChar(0x4e88)));
    const QPoint at = memo->viewport()->rect().center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, memo->viewport()->mapToGlobal(at));
    QApplication::sendEvent(memo->viewport(), &menuEvent);
    QMenu* menu = nullptr;
    // The menu is a window of its own, so it is waited for and picked up as the active popup.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    // Looked up by object name, so neither the menu's wording nor its order matters.
    QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    ASSERT_TRUE(paste);
    EXPECT_TRUE(paste->isEnabled());
    paste->trigger();
    menu->close();
    // Where the caret stood once the menu took the focus (the memo shows its start again
    // when left), the five characters that fit.
    EXPECT_EQ(memo->toPlainText().size(), 295);
    EXPECT_EQ(memo->toPlainText().count(QChar(0x4e88)), 5);

    memo->clear();
    // Lives on the stack: the drag events do not take the data over, and it outlasts both of them.
    QMimeData dropped;
    dropped.setText(QString(400, u'b'));
    const QPoint inside = memo->viewport()->rect().center();
    QDragEnterEvent enter(inside, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo->viewport(), &enter);
    QDropEvent drop(QPointF(inside), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(memo->toPlainText(), QString(300, u'b'));
}

TEST_F(CalendTest, TheMemoDialogStaysOpenBesideOtherWindowsAndAnotherDayReopensIt)
{
    open1024();
    frmCalMemo& first = openMemo(15);
    typeMemo(first, QStringLiteral("歯医者"));
    // Another window becomes the active one: the dialog stays as it is.
    QWidget other;
    other.show();
    other.activateWindow();
    // Lets the change of the active window be processed, so a dialog that closed on losing focus
    // would be gone by now.
    QTest::qWait(50);
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(w->memoDialog(), &first);
    // A click on another day stores the open page, closes the dialog and opens it anew.
    QPointer<frmCalMemo> old(&first);
    // The reference first must not be used after this call, which closes that dialog; old becomes
    // null if the dialog is destroyed.
    frmCalMemo& second = openMemo(16);
    EXPECT_NE(&second, old.data());
    EXPECT_EQ(second.shownDay(), QDate(2024, 5, 16));
    EXPECT_EQ(stored(15, 1, "CalMemo").toString(), QStringLiteral("歯医者"));
    const QPoint c = cellOf(15, 0, 1);
    // Six bytes, so the grid's line shows the stored memo whole.
    EXPECT_EQ(grid1()->TextMatrix(c.y(), c.x()), QStringLiteral("歯医者"));
}

TEST_F(CalendTest, APageTwoMemoShowsInTheSecondLineWhenTheSettingAsks)
{
    // Written before the control opens. The value 1 puts the second memo page into the lower line
    // of the grid.
    platform::ini::writeString(dataFolder() + "Orbwide6.ini", QStringLiteral("カレンダー"),
                               QStringLiteral("表示項目"), QStringLiteral("1"));
    open1024();
    frmCalMemo& dialog = openMemo(21);
    QTest::mouseClick(dialog.findChild<QLabel*>(QStringLiteral("picTab_1")), Qt::LeftButton);
    EXPECT_EQ(dialog.page(), 2);
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("lblAdvice"))->isVisible());
    typeMemo(dialog, QStringLiteral("遠足"));
    dialog.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->memoDialog() == nullptr; }, 5000));
    // The second page shares its row, CalCd 2, with the left sticker. On a day without that
    // sticker it is stored with a sticker number of 0.
    EXPECT_EQ(stored(21, 2, "CalMemo").toString(), QStringLiteral("遠足"));
    EXPECT_EQ(stored(21, 2, "SealNo").toInt(), 0);
    const QPoint c = cellOf(21, 2, 0);
    EXPECT_EQ(grid1()->TextMatrix(c.y(), c.x()), QStringLiteral("遠足"));
}

TEST_F(CalendTest, TheSecondLineFollowsTheDisplaySetting)
{
    // 3 May is a holiday with its almanac name; the 21st has a memo on its first sticker's page.
    storeRow(21, 2, 0, QStringLiteral("　遠足 の日"));
    const QString ini = dataFolder() + "Orbwide6.ini";
    // 0 shows the almanac name, 1 the second memo page, and 2 leaves the line empty. Each value is
    // tried on a holiday and on a day with a memo, so one text cannot stand in for the other
    // unnoticed.
    for (const char* item : {"0", "1", "2"}) {
        SCOPED_TRACE(item);
        platform::ini::writeString(ini, QStringLiteral("カレンダー"), QStringLiteral("表示項目"),
                                   QLatin1String(item));
        w.reset();  // the calendar files are the library's: one control at a time
        open1024();
        const QPoint holiday = cellOf(3, 2, 0), memo = cellOf(21, 2, 0);
        const QString holidayLine = grid1()->TextMatrix(holiday.y(), holiday.x());
        const QString memoLine = grid1()->TextMatrix(memo.y(), memo.x());
        if (item[0] == '0') {
            EXPECT_FALSE(holidayLine.isEmpty());
            EXPECT_EQ(grid1()->CellForeColor(holiday.y(), holiday.x()), QColor(255, 0, 0));
            EXPECT_NE(memoLine, QStringLiteral("遠足の日"));
        } else if (item[0] == '1') {
            EXPECT_EQ(holidayLine, QString());
            // With the name gone from the cell, the holiday's red has to go from it as well.
            EXPECT_EQ(grid1()->CellForeColor(holiday.y(), holiday.x()), QColor(Qt::black));
            EXPECT_EQ(memoLine, QStringLiteral("遠足の日"));
        } else {
            EXPECT_EQ(holidayLine, QString());
            EXPECT_EQ(memoLine, QString());
        }
    }
}

TEST_F(CalendTest, TheYearBeforeSettingOpensTheWideDialogAndIsStoredOnClosing)
{
    const QString ini = dataFolder() + "Orbwide6.ini";
    // Switched on beforehand, so the dialog opens wide and the click below switches the memo of
    // the year before off.
    platform::ini::writeString(ini, QStringLiteral("カレンダー"), QStringLiteral("１年前表示"),
                               QStringLiteral("1"));
    exec(dataFolder() + "Calender.mdb",
         QStringLiteral("INSERT INTO カレンダー VALUES(20230515,1,0,1,'去年の運動会')"));
    open1024();
    frmCalMemo& dialog = openMemo(15);
    auto* before = dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtMemo2"));
    EXPECT_TRUE(before->isVisible());
    EXPECT_EQ(before->toPlainText(), QStringLiteral("去年の運動会"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblBefNen"))->text(),
              QStringLiteral("１年前の同じ日･･･ 2023年5月15日"));
    const int wide = dialog.width();
    // Clearing the box narrows the dialog; closing stores the choice.
    dialog.findChild<QCheckBox*>(QStringLiteral("Chk"))->click();
    EXPECT_LT(dialog.width(), wide);
    EXPECT_FALSE(before->isVisible());
    dialog.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->memoDialog() == nullptr; }, 5000));
    // The default of -1 tells a stored 0 from an entry that is missing.
    EXPECT_EQ(
        platform::ini::getInt(ini, QStringLiteral("カレンダー"), QStringLiteral("１年前表示"), -1),
        0);
}

// The memo of the year before takes 300 characters: typing past them at the beginning is
// refused there and cuts nothing off the end.
TEST_F(CalendTest, TheYearBeforeBoxRefusesWhatIsTypedPast300Characters)
{
    const QString ini = dataFolder() + "Orbwide6.ini";
    platform::ini::writeString(ini, QStringLiteral("カレンダー"), QStringLiteral("１年前表示"),
                               QStringLiteral("1"));
    // Exactly 300 characters, with an ending that would show it if the tail were cut.
    const QString stored = QString(297, u'a') + QStringLiteral("end");
    exec(dataFolder() + "Calender.mdb",
         QStringLiteral("INSERT INTO カレンダー VALUES(20230515,1,0,1,'%1')").arg(stored));
    open1024();
    frmCalMemo& dialog = openMemo(15);
    auto* before = dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtMemo2"));
    ASSERT_EQ(before->toPlainText(), stored);
    before->setFocus();
    before->moveCursor(QTextCursor::Start);
    QTextCursor c = before->textCursor();
    // Selects the first two letters. x and y take their place, the text is full again, and z is
    // refused.
    c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 2);
    before->setTextCursor(c);
    QTest::keyClicks(before, QStringLiteral("xyz"));  // two characters replace two, one is left
    EXPECT_EQ(before->toPlainText(), QStringLiteral("xy") + QString(295, u'a') + "end");
    // Nothing is selected now, so not one letter fits, and the ending must still be there.
    QTest::keyClicks(before, QStringLiteral("q"));
    EXPECT_EQ(before->toPlainText().size(), 300);
    EXPECT_TRUE(before->toPlainText().endsWith(QStringLiteral("end")));
    dialog.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->memoDialog() == nullptr; }, 5000));
}

TEST_F(CalendTest, AFailedMemoWriteSaysSoKeepsTheTypedTextAndTheLineShowsWhatIsStored)
{
    storeRow(15, 1, 0, QStringLiteral("前の予定"));
    open1024();
    frmCalMemo& dialog = openMemo(15);
    // The dialog has loaded the old memo before writing is taken away, so only the saving can go
    // wrong.
    makeCalendarReadOnly();
    auto* memo = dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtMemo"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("前の予定"));
    memo->clear();
    typeMemo(dialog, QStringLiteral("新しい"));
    const QString typed = memo->toPlainText();
    ASSERT_EQ(typed, QStringLiteral("新しい"));
    // Going to the next day saves the page first. As that fails, the dialog stays on the 15th with
    // the typed text still in it.
    dialog.findChild<QPushButton*>(QStringLiteral("btnTugi_2"))->click();
    EXPECT_EQ(shownMessages.value(0), QStringLiteral("メモを保存できませんでした。"));
    EXPECT_EQ(dialog.shownDay(), QDate(2024, 5, 15));
    EXPECT_EQ(memo->toPlainText(), typed);
    dialog.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->memoDialog() == nullptr; }, 5000));
    // Closing tries to save once more and reports once more, but the failure does not keep the
    // dialog open.
    EXPECT_EQ(shownMessages.size(), 2);
    EXPECT_EQ(stored(15, 1, "CalMemo").toString(), QStringLiteral("前の予定"));
    const QPoint c = cellOf(15, 0, 1);
    EXPECT_EQ(grid1()->TextMatrix(c.y(), c.x()), QStringLiteral("前の予定"));
}

TEST_F(CalendTest, AFailedTrashWriteSaysSoAndKeepsTheSticker)
{
    storeRow(12, 2, 5, QStringLiteral("運動会"));
    open1024();
    makeCalendarReadOnly();
    // Names the left sticker of the 12th as the source. The failed write leaves its row alone, so
    // picture and code still match the file after the redraw.
    dropOnTrash(frmCalend::FncDragMime(2, 5, w->mCalStartIndex() + 12, 0, 1, -1, -1));
    EXPECT_EQ(shownMessages.value(0), QStringLiteral("カレンダーに書き込めませんでした。"));
    EXPECT_EQ(stored(12, 2, "SealNo").toInt(), 5);
    EXPECT_EQ(stored(12, 2, "CalMemo").toString(), QStringLiteral("運動会"));
    EXPECT_TRUE(hasPicture(12, 1, 0));
    EXPECT_EQ(w->daySeal(12, 2), 5);
}

TEST_F(CalendTest, TheStickerTooltipShowsItsMemo)
{
    storeRow(16, 3, 2, QStringLiteral("aメモ書き"));
    open1024();
    // Block column 3 belongs to the middle place, CalCd 3. The tip is cut like a memo line: "a"
    // and three full-width characters make 7 bytes, and a fourth would make 9.
    QTest::mouseMove(grid1()->viewport(), pointOf(16, 1, 3));
    EXPECT_EQ(grid1()->viewport()->toolTip(), QStringLiteral("aメモ書"));
    QTest::mouseMove(grid1()->viewport(), pointOf(16, 2, 4));
    // The empty weather cell has to clear the tip that the sticker left behind.
    EXPECT_EQ(grid1()->viewport()->toolTip(), QString());
}

TEST_F(CalendTest, TheCaptureHoldsTheVisibleCalendarWithItsFrame)
{
    open1024();
    const QImage shot = w->PLUGIN_capture().toImage();
    EXPECT_EQ(shot.size(), QSize(518, 342));
    // One pixel in from the left edge, so the point tested belongs to the frame.
    EXPECT_EQ(QColor(shot.pixel(1, 100)), QColor(Qt::black));
}

TEST_F(CalendTest, TheCaptureWithThePaletteOpenIsTheControlsSizeAndLeavesThePaletteOut)
{
    open1024();
    auto* rest = w->findChild<QLabel*>(QStringLiteral("imgBigBtn0"));
    QTest::mousePress(rest, Qt::LeftButton, {}, rest->rect().center());
    // The press has put picture 4 in place of picture 0, so the release is sent there; being
    // inside the picture, it opens the palette.
    QTest::mouseRelease(w->findChild<QLabel*>(QStringLiteral("imgBigBtn4")), Qt::LeftButton, {},
                        rest->rect().center());
    ASSERT_GT(w->width(), 518) << "the palette did not open";
    const QImage shot = w->PLUGIN_capture().toImage();
    EXPECT_EQ(shot.size(), w->size());
    const int last = shot.width() - 1;
    // Two pixels at either edge: the frame has to enclose the whole width, not just the month.
    for (const int x : {0, 1, last - 1, last})
        EXPECT_EQ(QColor(shot.pixel(x, 100)), QColor(Qt::black)) << x;
    const QColor blank = w->palette().color(QPalette::Window);
    int drawn = 0;
    // Counts pixels that differ from the window colour, from x = 520, just past the month's 518,
    // up to the right-hand frame. The two rows at top and bottom are left out because the frame
    // runs there too.
    for (int x = 520; x < last - 1; ++x)
        for (int y = 2; y < shot.height() - 2; ++y) drawn += QColor(shot.pixel(x, y)) != blank;
    EXPECT_EQ(drawn, 0) << "the palette shows in the picture";
}

TEST_F(CalendTest, NoCalendarFileShowsTheDaysAndMakesNone)
{
    // The fixture has put the file in place, so it is removed before the control opens. The days
    // must be drawn without it, and opening must not create an empty one.
    QFile::remove(dataFolder() + "Calender.mdb");
    open1024();
    EXPECT_FALSE(QFile::exists(dataFolder() + "Calender.mdb"));
    EXPECT_EQ(grid1()->TextMatrix(cellOf(1, 0, 0).y(), cellOf(1, 0, 0).x()), QStringLiteral("1"));
}

TEST_F(CalendTest, WhileShownTheCalendarHoldsTheLockCompactionHonours)
{
    open1024();
    {
        // Stands in a block of its own, so this refused attempt is over before the control is
        // destroyed and the second attempt, which has to succeed, is made.
        platform::jet::ExclusiveUse compaction(dataFolder() + "Calender.mdb");
        EXPECT_FALSE(compaction.acquired()) << "the daily log could replace the file in use";
    }
    w.reset();
    platform::jet::ExclusiveUse compaction(dataFolder() + "Calender.mdb");
    EXPECT_TRUE(compaction.acquired());
}

TEST_F(CalendTest, ThePopUpShowsADaysStickerAfterASecond)
{
    storeRow(20, 2, 3, QStringLiteral("　図書館へ行く"));
    w = std::make_unique<frmCalend>();
    w->PLUGIN_set_800_mode();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // The 20th, less one because cells count from 0 here.
    const int cell = w->mCalStartIndex() + 19;
    const QPoint at = grid2()->visualRect(grid2()->model()->index(cell / 7, cell % 7)).center();
    QTest::mouseMove(grid2()->viewport(), at);
    auto* pop = w->findChild<QWidget*>(QStringLiteral("picDiske"));
    // The labels are filled as soon as the pointer arrives, but the pop-up itself has to wait for
    // its timer.
    EXPECT_FALSE(pop->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pop->isVisible(); }, 5000));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblDay"))->text(), QStringLiteral("20日"));
    // picDay2 belongs to slot 2, the left sticker.
    EXPECT_FALSE(w->findChild<QLabel*>(QStringLiteral("picDay2"))->pixmap().isNull());
    QSignalSpy spy(w.get(), &PanelControl::DblClick);
    // A single click on the pop-up is enough to raise DblClick.
    QTest::mouseClick(pop, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(CalendTest, ThePopUpReadsTheDayWhenThePointerComes)
{
    w = std::make_unique<frmCalend>();
    w->PLUGIN_set_800_mode();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Stored after the month was drawn: only a right sticker on the 22nd.
    storeRow(22, 4, 2, QString());
    hoverSmall(22);
    auto* pop = w->findChild<QWidget*>(QStringLiteral("picDiske"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pop->isVisible(); }, 5000));
    EXPECT_FALSE(w->findChild<QLabel*>(QStringLiteral("picDay4"))->pixmap().isNull());
    EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("picDay2"))->pixmap().isNull());
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblDay"))->text(), QStringLiteral("22日"));
    // Without a memo the label holds blanks, hence the trimming.
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblMemo"))->text().trimmed(), QString());
    // A day without rows hides it at once.
    hoverSmall(23);
    // Checked without a wait, because hiding does not go through the timer.
    EXPECT_FALSE(pop->isVisible());
}

struct PopMemoCase
{
    const char* name;
    QString memo;
    QString shown;
};

class PopUpMemoTest : public CalendTest, public ::testing::WithParamInterface<PopMemoCase>
{
};

TEST_P(PopUpMemoTest, TheMemoLabelShowsFourCharactersWithoutBlanks)
{
    // The memo goes into the first page's row, CalCd 1, with no weather icon beside it.
    storeRow(8, 1, 0, GetParam().memo);
    w = std::make_unique<frmCalend>();
    w->PLUGIN_set_800_mode();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    hoverSmall(8);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w->findChild<QWidget*>(QStringLiteral("picDiske"))->isVisible(); }, 5000));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblMemo"))->text(), GetParam().shown);
}

// Blanks are taken out before the text is cut, so the full-width blank inside the first memo does
// not use up one of the four characters. Line breaks of either kind vanish and leave no blank
// between the joined lines.
INSTANTIATE_TEST_SUITE_P(
    Memos, PopUpMemoTest,
    ::testing::Values(PopMemoCase{"blanks_removed", QStringLiteral("　図書館　へ行く"),
                                  QStringLiteral("図書館へ")},
                      PopMemoCase{"crlf_lines_joined", QStringLiteral("本を\r\n返す"),
                                  QStringLiteral("本を返す")},
                      PopMemoCase{"lf_lines_joined", QStringLiteral("本\n返す日"),
                                  QStringLiteral("本返す日")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace panelctl::calendar
