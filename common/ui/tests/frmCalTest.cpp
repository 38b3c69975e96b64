/*
 * Drives the calendar window by mouse and keyboard and checks what it shows and reports. A test
 * opens it for a yyyymmdd date, moves by month or year, and picks a day: a press on the grid
 * selects, the release reports the day through CalenderClick and closes the window. Today's date,
 * the accounting year and the message box answerer are shared by all calendars, so the fixture
 * sets them before each test and resets them afterwards.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "common/ui/CtrForms.h"
#include "common/ui/basModalShow.h"
#include "common/ui/frmCal.h"
#include "platform/testing/TestSupport.h"

using common::CtrForms;
using common::frmCal;
namespace modal = common::basModalShow;

namespace {

class FrmCalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed today makes the 20th of November 2024 the marked cell, whatever day the tests
        // run on.
        frmCal::SetTodayProvider([] { return QDate(2024, 11, 20); });
        frmCal::SetAccountingYear(0, 0);
        // Answers each box with OK at once and keeps its prompt, so a refused move neither waits
        // for a user nor goes unnoticed.
        modal::SetMsgBoxAnswerer([this](const modal::MsgBoxRequest& r) {
            messages << r.prompt;
            return static_cast<int16_t>(modal::vbOK);
        });
    }
    void TearDown() override
    {
        frmCal::SetTodayProvider({});
        frmCal::SetAccountingYear(0, 0);
        modal::SetMsgBoxAnswerer({});
    }
    // Date and title are set before the window is shown, and the call returns once it is exposed,
    // ready for clicks and screen grabs. With an empty title ProWinTitle is not called at all,
    // which leaves the default title and the clear button in place.
    std::unique_ptr<frmCal> open(int32_t ymd, const QString& title = QString())
    {
        auto cal = std::make_unique<frmCal>(&dialogs);
        cal->ProDate(ymd);
        if (!title.isEmpty()) cal->ProWinTitle(title);
        cal->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(cal.get()));
        return cal;
    }
    // Looks the widget up by object name and gives null if there is none, so renaming a widget in
    // the form breaks the tests that press it.
    QPushButton* button(frmCal& cal, const char* name) { return cal.findChild<QPushButton*>(name); }
    QString label(frmCal& cal) { return cal.findChild<QLabel*>("lblDate")->text(); }
    QWidget* grid(frmCal& cal) { return cal.findChild<QWidget*>("picCalender"); }
    // The centre of the cell that shows a day, as a person aims at it.
    QPoint cellOf(frmCal& cal, int day)
    {
        // Cells count from 1, row by row, in 6 rows of 7. In December 2023 the 24th is in cell 29:
        // column 28 % 7 = 0, row 28 / 7 = 4, so the point lies at half a column across and 4.5
        // rows down.
        for (int cell = 1; cell <= 42; ++cell) {
            if (cal.cellDay(cell) == day) {
                QWidget* g = grid(cal);
                const int col = (cell - 1) % 7;
                const int row = (cell - 1) / 7;
                return QPoint(int((col + 0.5) * g->width() / 7),
                              int((row + 0.5) * g->height() / 6));
            }
        }
        // A day the month does not show gives a point outside the grid.
        return QPoint(-1, -1);
    }

    // Each calendar opened by the fixture gets this object's address. As a member it outlives the
    // windows held in the test bodies.
    CtrForms dialogs;
    QStringList messages;
};

TEST_F(FrmCalTest, OpenMoveMonthsPickADay)
{
    auto cal = open(20241120);
    EXPECT_EQ(dialogs.Index("frmCal"), 1);
    EXPECT_EQ(label(*cal), "2024年11月");
    QSignalSpy picked(cal.get(), &frmCal::CalenderClick);
    QSignalSpy unloaded(cal.get(), &frmCal::ULoadForm);

    QTest::mouseClick(button(*cal, "btnMonth_1"), Qt::LeftButton);
    EXPECT_EQ(label(*cal), "2024年12月");
    QTest::mouseClick(button(*cal, "btnMonth_1"), Qt::LeftButton);
    EXPECT_EQ(label(*cal), "2025年1月");
    // The year button keeps the month: January 2025 becomes January 2024. The month button after
    // it crosses the year's end backwards.
    QTest::mouseClick(button(*cal, "btnYear_0"), Qt::LeftButton);
    EXPECT_EQ(label(*cal), "2024年1月");
    QTest::mouseClick(button(*cal, "btnMonth_0"), Qt::LeftButton);
    EXPECT_EQ(label(*cal), "2023年12月");

    // Looked up only after the moves, because the cell of a day depends on the month shown.
    const QPoint day24 = cellOf(*cal, 24);
    QTest::mousePress(grid(*cal), Qt::LeftButton, {}, day24);
    // picDown is visible while the button is held; nothing has been reported yet.
    EXPECT_TRUE(cal->findChild<QWidget*>("picDown")->isVisible());
    QTest::mouseRelease(grid(*cal), Qt::LeftButton, {}, day24);

    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toInt(), 20231224);
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_FALSE(cal->isVisible());
    // Closing takes the window off the list although the object itself still exists.
    EXPECT_EQ(dialogs.COUNT(), 0);
}

TEST_F(FrmCalTest, EnterRightAfterOpeningReportsProDate)
{
    auto cal = open(20070212);
    QSignalSpy picked(cal.get(), &frmCal::CalenderClick);
    // No cell has been clicked, so Enter has to report the day given to ProDate.
    QTest::keyClick(grid(*cal), Qt::Key_Return);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toInt(), 20070212);
}

TEST_F(FrmCalTest, ArrowKeysMoveWithinTheMonth)
{
    auto cal = open(20241101);
    QSignalSpy picked(cal.get(), &frmCal::CalenderClick);
    QTest::mouseClick(button(*cal, "btnMonth_1"), Qt::LeftButton);  // December 2024, 1st selected
    QTest::mouseClick(button(*cal, "btnMonth_0"), Qt::LeftButton);  // November again
    // Click on the 15th without releasing elsewhere: press and move picks, release reports.
    QTest::mousePress(grid(*cal), Qt::LeftButton, {}, cellOf(*cal, 15));
    EXPECT_EQ(cal->selectedDay(), 15);
    QTest::keyClick(grid(*cal), Qt::Key_Right);
    EXPECT_EQ(cal->selectedDay(), 16);  // Friday 15th -> Saturday 16th
    QTest::keyClick(grid(*cal), Qt::Key_Right);
    EXPECT_EQ(cal->selectedDay(), 17);  // Saturday wraps to the Sunday of the next row
    QTest::keyClick(grid(*cal), Qt::Key_Left);
    EXPECT_EQ(cal->selectedDay(), 16);  // and back from Sunday to the Saturday above
    QTest::keyClick(grid(*cal), Qt::Key_Down);
    // Up and down move by a week: 16 to 23, then twice up to 9.
    EXPECT_EQ(cal->selectedDay(), 23);
    QTest::keyClick(grid(*cal), Qt::Key_Up);
    QTest::keyClick(grid(*cal), Qt::Key_Up);
    EXPECT_EQ(cal->selectedDay(), 9);
    QTest::keyClick(grid(*cal), Qt::Key_Up);
    QTest::keyClick(grid(*cal), Qt::Key_Up);  // above the 2nd lies an empty cell
    EXPECT_EQ(cal->selectedDay(), 2);
    // Press and arrow keys have only moved the selection. The report comes with the release, and
    // as that falls outside the grid it carries the day last selected, the 2nd.
    EXPECT_EQ(picked.count(), 0);
    QTest::mouseRelease(grid(*cal), Qt::LeftButton, {},
                        QPoint(-50, -50));  // outside: last selected
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toInt(), 20241102);
}

TEST_F(FrmCalTest, RightOnTheLastDayAndLeftOnTheFirstDoNothing)
{
    auto cal = open(20241101);
    // Pressed but not released, since a release would report the day and close the window. The
    // 30th is in cell 35, and cell 36 to its right shows no day.
    QTest::mousePress(grid(*cal), Qt::LeftButton, {}, cellOf(*cal, 30));
    QTest::keyClick(grid(*cal), Qt::Key_Right);
    EXPECT_EQ(cal->selectedDay(), 30);
    QTest::mouseMove(grid(*cal), cellOf(*cal, 1));
    QTest::mousePress(grid(*cal), Qt::LeftButton, {}, cellOf(*cal, 1));
    // 1 November 2024 is a Friday in cell 6, so the cell to its left is empty.
    QTest::keyClick(grid(*cal), Qt::Key_Left);
    EXPECT_EQ(cal->selectedDay(), 1);
}

TEST_F(FrmCalTest, Before1990IsRefused)
{
    auto cal = open(19900115);
    // December 1989 lies before the limit: the month shown stays and a message appears.
    QTest::mouseClick(button(*cal, "btnMonth_0"), Qt::LeftButton);
    EXPECT_EQ(label(*cal), "1990年1月");
    QTest::mouseClick(button(*cal, "btnMonth_1"), Qt::LeftButton);
    // February 1989 is refused in the same way, which makes the second message.
    QTest::mouseClick(button(*cal, "btnYear_0"), Qt::LeftButton);
    EXPECT_EQ(label(*cal), "1990年2月");
    EXPECT_EQ(messages,
              QStringList({"1990年より前は指定できません。", "1990年より前は指定できません。"}));
    QTest::mouseClick(button(*cal, "btnYear_1"), Qt::LeftButton);
    // From February 1991 back to February 1990 is allowed, as 1990 itself is within the limit.
    QTest::mouseClick(button(*cal, "btnYear_0"), Qt::LeftButton);
    EXPECT_EQ(label(*cal), "1990年2月");
}

TEST_F(FrmCalTest, AMonthBeforeIn1990MovesBackFreely)
{
    auto cal = open(19890615);
    // The limit does not hold back a calendar that was opened on a date before 1990: it goes from
    // June 1989 to June 1988 without a message.
    QTest::mouseClick(button(*cal, "btnYear_0"), Qt::LeftButton);
    EXPECT_EQ(label(*cal), "1988年6月");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(FrmCalTest, ClearAndCloseButtons)
{
    // Both buttons report through the same signal as a picked day: -1 from cmdCancel, 0 from
    // cmdClose. A receiver has to tell these from a date.
    for (auto [name, expected] : {std::pair{"cmdCancel", -1}, std::pair{"cmdClose", 0}}) {
        auto cal = open(20240301);
        QSignalSpy picked(cal.get(), &frmCal::CalenderClick);
        QTest::mouseClick(button(*cal, name), Qt::LeftButton);
        ASSERT_EQ(picked.count(), 1) << name;
        EXPECT_EQ(picked.at(0).at(0).toInt(), expected);
        EXPECT_FALSE(cal->isVisible());
    }
}

TEST_F(FrmCalTest, TitleHidesClear)
{
    auto cal = open(20240301, "入力日指定");
    EXPECT_EQ(cal->windowTitle(), "入力日指定");
    EXPECT_FALSE(button(*cal, "cmdCancel")->isVisible());
    // Opened without a list of dialogs, a date or a title, which the window must cope with; it
    // then shows its default title and the clear button.
    auto plain = std::make_unique<frmCal>(nullptr);
    plain->show();
    EXPECT_EQ(plain->windowTitle(), "消費期限日設定(カレンダー)");
    EXPECT_TRUE(plain->findChild<QPushButton*>("cmdCancel")->isVisible());
}

TEST_F(FrmCalTest, CloseBoxReportsNothingAndForgetsMoves)
{
    auto cal = open(20240315);
    QSignalSpy picked(cal.get(), &frmCal::CalenderClick);
    QSignalSpy unloaded(cal.get(), &frmCal::ULoadForm);
    QTest::mouseClick(button(*cal, "btnMonth_1"), Qt::LeftButton);
    // Unlike cmdClose, closing the window itself sends no CalenderClick, only ULoadForm.
    cal->close();
    EXPECT_EQ(picked.count(), 0);
    EXPECT_EQ(unloaded.count(), 1);
    // The move to April is dropped and the window is back at the date given to ProDate, 15 March.
    EXPECT_EQ(cal->shownMonth(), 3);
    EXPECT_EQ(cal->selectedDay(), 15);
}

TEST_F(FrmCalTest, GridFillsRowsByFirstWeekday)
{
    // March 2025 begins on a Saturday with 31 days: the sixth row is used.
    auto cal = open(20250301);
    EXPECT_EQ(cal->cellDay(7), 1);
    // The 1st is in cell 7, so the 31st is in cell 37, and 36 / 7 = 5 is the sixth row counted
    // from 0.
    EXPECT_EQ(cal->cellDay(37), 31);
    // February 2015 begins on a Sunday with 28 days: the last two rows stay empty.
    auto feb = open(20150201);
    EXPECT_EQ(feb->cellDay(1), 1);
    EXPECT_EQ(feb->cellDay(28), 28);
    // A cell without a day reads as 0.
    for (int cell = 29; cell <= 42; ++cell) EXPECT_EQ(feb->cellDay(cell), 0);
}

TEST_F(FrmCalTest, TodayIsWhiteOnTheCircleAndGreyOutsideTheYear)
{
    auto cal = open(20241101);
    const QImage shot = cal->grab().toImage();
    // cellOf answers in the grid's coordinates while the picture covers the whole window, so the
    // point has to be mapped.
    const QPoint centre = grid(*cal)->mapTo(cal.get(), cellOf(*cal, 20));
    // The circle's colour a few pixels left of the number.
    EXPECT_EQ(shot.pixelColor(centre + QPoint(-6, 0)), QColor(234, 56, 1));
    shot.save(platform::testing::artifactFolder() + "frmCal.png");

    // The year now ends on 31 October 2024, so all of November, today included, lies outside it.
    // It is set before the second window is opened and painted.
    frmCal::SetAccountingYear(20240101, 20241031);
    auto grey = open(20241101);
    const QImage greyShot = grey->grab().toImage();
    bool hasWhite = false;
    // Reaches 5 pixels to each side of the centre, 11 in all. The centre from the first window
    // still fits, as both show the same month.
    const QRect around(centre - QPoint(5, 5), QSize(11, 11));
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (greyShot.pixelColor(x, y) == QColor(Qt::white)) hasWhite = true;
    EXPECT_FALSE(hasWhite);
}

TEST_F(FrmCalTest, BecomingActiveStoresItselfAsActForm)
{
    auto cal = open(20240301);
    cal->activateWindow();
    // Not every desktop activates a window on request, so the check is made only if that happens
    // within 200 ms.
    if (QTest::qWaitForWindowActive(cal.get(), 200)) {
        EXPECT_EQ(dialogs.ActForm(), cal.get());
    }
}

}  // namespace
