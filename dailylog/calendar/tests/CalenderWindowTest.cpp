#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

#include "common/ui/basModalShow.h"
#include "dailylog/calendar/basCalMonth.h"
#include "dailylog/calendar/frmCalender.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBCalender.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/flexgrid/FlexGrid.h"

namespace dailylog {
namespace {

using platform::flexgrid::FlexGrid;
using test::NikkaTest;

class CalenderWindowTest : public NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        // The standard pictures, drawn as any 19x19 bitmap.
        calendarPictures(Qt::green);
    }
    std::unique_ptr<frmCalender> open(int year, int month)
    {
        auto w = std::make_unique<frmCalender>();
        w->resize(900, 600);
        w->show();
        w->SubShowMonth(year, month);
        return w;
    }
    static FlexGrid* grid(QWidget* w) { return w->findChild<FlexGrid*>("grdCal"); }
    // Drops what a drag carries on the grid cell (row, col) as the mouse would: it enters,
    // then drops.
    static void drop(frmCalender* w, QMimeData* mime, int row, int col)
    {
        FlexGrid* g = grid(w);
        const QPoint at(g->columnViewportPosition(col) + 2, g->rowViewportPosition(row) + 2);
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &enter);
        QDropEvent e(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &e);
        delete mime;
    }
    static void dropOnDust(frmCalender* w, QMimeData* mime)
    {
        auto* dust = w->findChild<QLabel*>("picGomiBako");
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dust, &enter);
        QDropEvent e(QPoint(2, 2), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dust, &e);
        delete mime;
    }
    QList<QVariantList> slotRows(int32_t date)
    {
        return rows(dataFolder() + "Calender.mdb",
                    QStringLiteral("SELECT CalCd, SealNo, PlanFlg FROM カレンダー WHERE CalDate=%1 "
                                   "ORDER BY CalCd")
                        .arg(date));
    }
};

TEST_F(CalenderWindowTest, MonthShowsDaysColoursAndThirdLines)
{
    auto w = open(2024, 11);
    auto* g = grid(w.get());
    EXPECT_EQ(w->findChild<QLabel*>("lblDate_0")->text(), QStringLiteral("2024年"));
    EXPECT_EQ(w->findChild<QLabel*>("lblDate_1")->text(), QStringLiteral("11月"));
    int row = 0, col = 0;
    w->SubDayGrid(4, row, col);
    EXPECT_EQ(g->TextMatrix(row, col), QStringLiteral("4"));
    EXPECT_EQ(g->CellForeColor(row, col), QColor(Qt::red));
    EXPECT_EQ(g->TextMatrix(row + 2, col), QStringLiteral("振替休日"));
    EXPECT_EQ(g->CellForeColor(row + 2, col), QColor(Qt::red));
    w->SubDayGrid(3, row, col);
    EXPECT_EQ(g->TextMatrix(row + 2, col + 3), QStringLiteral("文化の日"));
    w->SubDayGrid(9, row, col);  // a Saturday
    EXPECT_EQ(g->CellForeColor(row, col), QColor(Qt::blue));
    // 1 November 2024 is a Friday: the first cell is 27 October, grey.
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("27"));
    EXPECT_EQ(g->CellBackColor(0, 0), QColor(192, 192, 192));
}

// 節分 is the day before 立春, which the sun decides: 2 February in 2025, 3 February in 2026.
TEST_F(CalenderWindowTest, SetsubunStandsOnTheDayBeforeRisshun)
{
    struct Case
    {
        int year;
        int day;
    } cases[] = {{2025, 2}, {2026, 3}};
    for (const auto& c : cases) {
        auto w = open(c.year, 2);
        auto* g = grid(w.get());
        QList<QPoint> found;
        for (int r = 0; r < g->Rows(); ++r)
            for (int col = 0; col < g->Cols(); ++col)
                if (g->TextMatrix(r, col) == QStringLiteral("節分")) found << QPoint(col, r);
        ASSERT_FALSE(found.isEmpty()) << c.year;
        int row = 0, col = 0;
        w->SubDayGrid(c.day, row, col);
        EXPECT_EQ(g->TextMatrix(row, col), QString::number(c.day));
        // The name (its line may span the day's merged cells) stands in the day's own block
        // of cells, on a line below its number, and nowhere else in the month.
        for (const QPoint& at : found) {
            EXPECT_GT(at.y(), row) << c.year;
            EXPECT_LE(at.y(), row + 2) << c.year;
            EXPECT_GE(at.x(), col) << c.year;
            EXPECT_LE(at.x(), col + 3) << c.year;
        }
    }
}

TEST_F(CalenderWindowTest, NavigationStopsAt1900)
{
    auto w = open(1900, 1);
    w->findChild<QPushButton*>("cmdChgDate_1")->click();
    EXPECT_EQ(shownMessages, QStringList{QStringLiteral("カレンダーは1900年以降です。")});
    EXPECT_EQ(w->ProNowMonth(), 1);
    w->findChild<QPushButton*>("cmdChgDate_3")->click();
    EXPECT_EQ(w->ProNowMonth(), 2);
    w->findChild<QPushButton*>("cmdChgDate_2")->click();
    EXPECT_EQ(w->ProNowYear(), 1901);
}

TEST_F(CalenderWindowTest, DropsPlaceCopyAndTheDustBinTakesOff)
{
    auto w = open(2024, 5);
    int row = 0, col = 0;
    // A palette sticker dropped on the right column of day 3 goes into the first free slot.
    w->SubDayGrid(3, row, col);
    drop(w.get(), frmCalender::FncDragMime(2, 5, -1, -1, -1), row + 1, col + 4);
    EXPECT_EQ(w->mDaySeal(3, 2), 5);
    EXPECT_EQ(slotRows(20240503), (QList<QVariantList>{{2, 5, 1}}));
    EXPECT_FALSE(grid(w.get())
                     ->Cell(platform::flexgrid::flexcpPicture, row + 1, col)
                     .value<QPixmap>()
                     .isNull());
    // Weather dropped on the date row lands in the weather cell.
    drop(w.get(), frmCalender::FncDragMime(1, 2, -1, -1, -1), row, col + 1);
    EXPECT_EQ(w->mDaySeal(3, 1), 2);

    // Day 3's sticker dragged to day 10: day 3 keeps it.
    int index = 0, wk = 0, wd = 0;
    basCalMonth::SubDayCell(w->mCalStartIndex(), 3, wk, wd, index);
    int r10 = 0, c10 = 0;
    w->SubDayGrid(10, r10, c10);
    drop(w.get(), frmCalender::FncDragMime(2, 5, index, 0, 1), r10 + 1, c10);
    EXPECT_EQ(slotRows(20240510), (QList<QVariantList>{{2, 5, 1}}));
    EXPECT_EQ(w->mDaySeal(3, 2), 5);

    // Three stickers on day 10; a fourth on the middle column, answered Yes, replaces it.
    drop(w.get(), frmCalender::FncDragMime(2, 6, -1, -1, -1), r10 + 1, c10);
    drop(w.get(), frmCalender::FncDragMime(2, 7, -1, -1, -1), r10 + 1, c10);
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages.append(r.prompt);
        return int16_t(common::basModalShow::vbYes);
    });
    drop(w.get(), frmCalender::FncDragMime(2, 8, -1, -1, -1), r10 + 1, c10 + 2);
    EXPECT_EQ(shownMessages.last(), QStringLiteral("10日の 真ん中のシールを置き換えます。"));
    EXPECT_EQ(slotRows(20240510), (QList<QVariantList>{{2, 5, 1}, {3, 8, 1}, {4, 7, 1}}));

    // The dust bin: a slot with a memo keeps its row, one without loses it.
    exec(dataFolder() + "Calender.mdb",
         "UPDATE カレンダー SET CalMemo='運動会' WHERE CalDate=20240510 AND CalCd=3");
    basCalMonth::SubDayCell(w->mCalStartIndex(), 10, wk, wd, index);
    dropOnDust(w.get(), frmCalender::FncDragMime(2, 8, index, 1, 1));
    dropOnDust(w.get(), frmCalender::FncDragMime(2, 7, index, 2, 1));
    dropOnDust(w.get(), frmCalender::FncDragMime(2, 5, -1, -1, -1));  // from the palette: nothing
    EXPECT_EQ(slotRows(20240510), (QList<QVariantList>{{2, 5, 1}, {3, 0, 1}}));
    EXPECT_EQ(w->mDaySeal(10, 3), 0);
}

TEST_F(CalenderWindowTest, ADropThatChangesNothingStillMakesTheDaysDateTheCurrentCell)
{
    auto w = open(2024, 5);
    FlexGrid* g = grid(w.get());
    int r3 = 0, c3 = 0, r10 = 0, c10 = 0;
    w->SubDayGrid(3, r3, c3);
    w->SubDayGrid(10, r10, c10);
    drop(w.get(), frmCalender::FncDragMime(1, 2, -1, -1, -1), r3, c3);
    // The same weather again on its third row: nothing changes, the date cell is current.
    g->Select(r10, c10);
    drop(w.get(), frmCalender::FncDragMime(1, 2, -1, -1, -1), r3 + 2, c3 + 1);
    EXPECT_EQ(g->Row(), r3);
    EXPECT_EQ(g->Col(), c3);
    // Another weather, answered No: the day keeps its weather and its date cell is current.
    common::basModalShow::SetMsgBoxAnswerer([](const common::basModalShow::MsgBoxRequest&) {
        return int16_t(common::basModalShow::vbNo);
    });
    g->Select(r10, c10);
    drop(w.get(), frmCalender::FncDragMime(1, 3, -1, -1, -1), r3 + 1, c3 + 2);
    EXPECT_EQ(w->mDaySeal(3, 1), 2);
    EXPECT_EQ(g->Row(), r3);
    EXPECT_EQ(g->Col(), c3);
    common::basModalShow::SetMsgBoxAnswerer({});
}

TEST_F(CalenderWindowTest, ADecoratedMonthIsTheSameReopenedAndDrawingNeverWrites)
{
    {
        auto w = open(2024, 6);
        int row = 0, col = 0;
        w->SubDayGrid(12, row, col);
        drop(w.get(), frmCalender::FncDragMime(2, 3, -1, -1, -1), row + 1, col);
        drop(w.get(), frmCalender::FncDragMime(1, 1, -1, -1, -1), row + 2, col + 4);
        w->close();
    }
    // A sticker code whose picture is gone stays stored.
    exec(dataFolder() + "Calender.mdb", "INSERT INTO カレンダー VALUES (20240613, 2, 99, 1, '')");
    auto w = open(2024, 6);
    EXPECT_EQ(w->mDaySeal(12, 2), 3);
    EXPECT_EQ(w->mDaySeal(12, 1), 1);
    EXPECT_EQ(w->mDaySeal(13, 2), 0);
    EXPECT_EQ(slotRows(20240613), (QList<QVariantList>{{2, 99, 1}}));
}

// The weekday names head the day columns, Sunday first, in both layouts.
TEST_F(CalenderWindowTest, TheWeekdayNamesHeadTheirColumnsOfDays)
{
    auto w = open(2024, 5);
    auto* g = grid(w.get());
    const QStringList names = {"日", "月", "火", "水", "木", "金", "土"};
    for (uint8_t type : {uint8_t(0), uint8_t(1), uint8_t(0)}) {
        w->SubSetSizeType(type);
        QApplication::processEvents();
        for (int d = 0; d < 7; ++d) {
            auto* name = w->findChild<QLabel*>(QStringLiteral("lblYoubi_%1").arg(d));
            ASSERT_NE(name, nullptr) << d;
            EXPECT_TRUE(name->isVisible()) << d;
            EXPECT_EQ(name->text(), names[d]) << d;
            int block = 0;
            for (int c = 5 * d; c < 5 * d + 5; ++c) block += g->columnWidth(c);
            EXPECT_EQ(name->width(), block) << int(type) << " " << d;
            const QPoint left = name->mapTo(w.get(), QPoint(0, name->height()));
            const QPoint day =
                g->viewport()->mapTo(w.get(), QPoint(g->columnViewportPosition(5 * d), 0));
            EXPECT_EQ(left.x(), day.x()) << int(type) << " " << d;
            EXPECT_LE(left.y(), day.y()) << int(type) << " " << d;
        }
    }
    EXPECT_EQ(w->findChild<QLabel*>("lblYoubi_0")->palette().color(QPalette::WindowText),
              QColor(Qt::red));
    EXPECT_EQ(w->findChild<QLabel*>("lblYoubi_6")->palette().color(QPalette::WindowText),
              QColor(Qt::blue));
}

// Black lines part the days: between the weekdays over the grid's height and between the weeks
// over its width, in both layouts.
TEST_F(CalenderWindowTest, BlackLinesPartTheDays)
{
    auto w = open(2024, 5);
    auto* g = grid(w.get());
    for (uint8_t type : {uint8_t(0), uint8_t(1)}) {
        w->SubSetSizeType(type);
        int width = 0, height = 0;
        for (int c = 0; c < g->Cols(); ++c) width += g->columnWidth(c);
        for (int r = 0; r < g->Rows(); ++r) height += g->rowHeight(r);
        const QImage shot = g->viewport()->grab().toImage();
        // What the window's height shows of the grid.
        width = std::min(width, shot.width());
        height = std::min(height, shot.height());
        for (int i = 1; i <= 6; ++i) {
            const int x = g->columnViewportPosition(5 * i);
            for (int y : {2, height / 2, height - 2})
                EXPECT_EQ(shot.pixelColor(x, y), QColor(Qt::black)) << int(type) << " " << i;
        }
        for (int j = 1; j <= 5; ++j) {
            const int y = g->rowViewportPosition(3 * j);
            for (int x : {2, width / 2, width - 2})
                EXPECT_EQ(shot.pixelColor(x, y), QColor(Qt::black)) << int(type) << " " << j;
        }
    }
}

// The large layout follows the whole main window, frame included, or a main window maximised on
// a screen of exactly 1024 x 768.
TEST_F(CalenderWindowTest, TheLayoutFollowsTheMainWindowsOuterSize)
{
    struct Case
    {
        QSize main;
        bool maximised;
        QSize screen;
        uint8_t type;
    } cases[] = {
        {{1024, 768}, false, {1280, 1024}, 1}, {{1023, 768}, false, {1280, 1024}, 0},
        {{1024, 767}, false, {1280, 1024}, 0}, {{1024, 738}, true, {1024, 768}, 1},
        {{1024, 738}, false, {1024, 768}, 0},  {{800, 570}, true, {800, 600}, 0},
        {{1000, 700}, true, {1280, 1024}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frmCalender::FncSizeType(c.main, c.maximised, c.screen), c.type)
            << c.main.width() << "x" << c.main.height() << " " << c.maximised;

    // Inside the main window, the view takes the layout of the main window's size.
    QWidget main;
    auto* w = new frmCalender(&main);
    main.resize(1100, 800);
    main.show();
    w->resize(1000, 700);
    ASSERT_TRUE(test::waitFor([&] { return w->mSizeType() == 1; }));
    int row = 0, col = 0;
    w->SubDayGrid(1, row, col);
    EXPECT_EQ(grid(w)->ColWidth(col), 21 * 15);
    main.resize(900, 600);
    w->resize(800, 500);
    ASSERT_TRUE(test::waitFor([&] { return w->mSizeType() == 0; }));
    EXPECT_EQ(grid(w)->ColWidth(col), 315);
    w->close();
}

// The picture lists are the view's: closing it leaves none behind.
TEST_F(CalenderWindowTest, ClosingTheViewEmptiesThePictureLists)
{
    auto w = open(2024, 6);
    ASSERT_FALSE(nikka().SealCdList.isEmpty());
    ASSERT_FALSE(nikka().TenkiCdList.isEmpty());
    w->close();
    const auto& s = nikka();
    EXPECT_TRUE(s.SealCdList.isEmpty());
    EXPECT_TRUE(s.SealPathList.isEmpty());
    EXPECT_TRUE(s.TenkiCdList.isEmpty());
    EXPECT_TRUE(s.TenkiPathList.isEmpty());
    EXPECT_EQ(s.SealListCount, (std::array<int16_t, 2>{0, 0}));
}

}  // namespace
}  // namespace dailylog
