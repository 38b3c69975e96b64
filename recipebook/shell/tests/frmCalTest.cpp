/*
 * Checks the month calendar through its grid of 42 cells, seven to a row with Sunday first: where
 * days fall, how they are coloured and marked, and what clicks and buttons do. ProDate chooses the
 * month; a click on a day then raises CalDate with year, month and day, while an empty cell just
 * beeps. The fixture fixes today as 15 November 2024 and counts the beeps, so the results do not
 * depend on the day of the run.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "recipebook/data/RyoriState.h"
#include "recipebook/shell/frmCal.h"
#include "recipebook/testsupport/RyoriFixture.h"

using namespace recipebook;

namespace {

class Picker : public ryoritest::RyoriTest
{
protected:
    void SetUp() override
    {
        RyoriTest::SetUp();
        loadTables();
        frmCal::SetTodayProvider([] { return QDate(2024, 11, 15); });
        frmCal::SetBeeper([this] { ++beeps; });
    }
    void TearDown() override
    {
        // Both functions are static settings of frmCal, and the beeper holds this fixture's
        // address, so they are removed before the fixture is gone.
        frmCal::SetTodayProvider(nullptr);
        frmCal::SetBeeper(nullptr);
        RyoriTest::TearDown();
    }
    // Clicks the middle of a cell (1-42) as a person would.
    static void clickCell(frmCal& cal, int cell)
    {
        QWidget* grid = cal.findChild<QWidget*>("picCal");
        const double w = grid->width() / 7.0, h = grid->height() / 6.0;
        // Cells count from 1. Cell 14 is column 13 % 7 = 6 and row 13 / 7 = 1, so the click lands
        // at 6.5 cell widths and 1.5 cell heights.
        const QPoint at(int(((cell - 1) % 7 + 0.5) * w), int(((cell - 1) / 7 + 0.5) * h));
        QTest::mouseClick(grid, Qt::LeftButton, {}, at);
    }
    static void press(frmCal& cal, const char* button)
    {
        QTest::mouseClick(cal.findChild<QPushButton*>(button), Qt::LeftButton);
    }
    int beeps = 0;
};

}  // namespace

TEST_F(Picker, February2007StartsOnThursdayAndEmptyCellsBeep)
{
    frmCal cal;
    cal.ProDate("20070215");
    cal.show();
    EXPECT_EQ(cal.findChild<QLabel*>("lblYMD")->text(), QStringLiteral("2007年2月"));
    // Thursday is the fifth column, so a day sits in cell day + 4: 1 in 5, 10 in 14, 28 in 32.
    // Cells 1 to 4 and 33 to 42 are empty.
    EXPECT_EQ(cal.cellOfDay(1), 5);
    EXPECT_EQ(cal.cellOfDay(28), 32);
    QSignalSpy picked(&cal, &frmCal::CalDate);
    for (int cell : {1, 2, 3, 4, 33, 42}) clickCell(cal, cell);
    EXPECT_EQ(beeps, 6);
    EXPECT_TRUE(picked.isEmpty());
    clickCell(cal, 14);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0][0].toInt(), 2007);
    EXPECT_EQ(picked[0][1].toInt(), 2);
    EXPECT_EQ(picked[0][2].toInt(), 10);
    EXPECT_EQ(cal.selectedDay(), 10);
    EXPECT_EQ(cal.pressedCell(), 14);
}

TEST_F(Picker, DayColoursFollowTheOneHolidayCalendar)
{
    frmCal cal;
    cal.ProDate("20241101");
    EXPECT_EQ(cal.dayColor(4), QColor(255, 0, 0));  // substitute holiday for Culture Day
    EXPECT_EQ(cal.dayColor(3), QColor(255, 0, 0));  // Sunday and Culture Day
    EXPECT_EQ(cal.dayColor(2), QColor(3, 172, 3));  // Saturday
    EXPECT_EQ(cal.dayColor(5), QColor(Qt::black));
    EXPECT_EQ(cal.dayMark(15), frmCal::Mark::Today);
    EXPECT_EQ(cal.dayColor(15), QColor(Qt::white));
    // A month whose first day is a Saturday puts day 31 in the sixth row.
    cal.ProDate("20240601");
    // With day 1 in cell 7, a day sits in cell day + 6: 30 in 36 here, and 31 in 37 for July 2023.
    EXPECT_EQ(cal.cellOfDay(30), 36);
    cal.ProDate("20230701");
    EXPECT_EQ(cal.cellOfDay(31), 37);
}

// Apart from their dates the two rows differ just in the first value, 1 or 2, and it is this value
// that decides whether the day is marked.
TEST_F(Picker, MenuTableDaysAreMarkedAndCollectionsAreNot)
{
    exec(ryoriFolder(), "Kondt.mdb",
         "INSERT INTO K_献立材料 VALUES(1,1,0,0,0,20241120,1,1,1,1,0,'01088',0,0,1,30,1)");
    exec(ryoriFolder(), "Kondt.mdb",
         "INSERT INTO K_献立材料 VALUES(2,1,0,0,0,20241121,1,1,1,1,0,'01088',0,0,1,30,1)");
    frmCal cal;
    cal.ProDate("20241101");
    EXPECT_EQ(cal.dayMark(20), frmCal::Mark::Menu);
    EXPECT_EQ(cal.dayMark(21), frmCal::Mark::None);
}

TEST_F(Picker, NavigationWrapsTheYearAndKeepsTheChosenDayInTodaysMonth)
{
    frmCal cal;
    cal.show();
    cal.ProDate("20241201");
    press(cal, "btnMONTH_1");
    EXPECT_EQ(cal.shownYear(), 2025);
    EXPECT_EQ(cal.shownMonth(), 1);
    press(cal, "btnMONTH_0");
    press(cal, "btnMONTH_0");
    EXPECT_EQ(cal.shownMonth(), 11);
    press(cal, "btnYEAR_0");
    EXPECT_EQ(cal.shownYear(), 2023);
    press(cal, "btnYEAR_1");
    press(cal, "btnMONTH_1");  // December 2024
    clickCell(cal, cal.cellOfDay(10));
    EXPECT_NE(cal.pressedCell(), 0);
    press(cal, "btnMONTH_0");  // today's month: the box sits on day 10 of it
    // Day 10 is in cell 10 in December 2024 but in cell 15 in November, which starts on a Friday.
    // The box follows the day, not the cell.
    EXPECT_EQ(cal.pressedCell(), cal.cellOfDay(10));
    press(cal, "btnMONTH_0");  // another month: no box
    EXPECT_EQ(cal.pressedCell(), 0);
}

// Refused are month 13, five digits, a blank among the digits, and full-width digits. In these
// cases the calendar stays on the month it was showing.
TEST_F(Picker, ProDispMonthTakesOnlyAValidMonth)
{
    frmCal cal;
    cal.ProDate("20070201");
    for (const char* bad : {"200713", "20071", "1899 1", "２００７０１"}) {
        cal.ProDispMonth(QString::fromUtf8(bad));
        EXPECT_EQ(cal.shownMonth(), 2) << bad;
    }
    cal.ProDispMonth("200805");
    EXPECT_EQ(cal.shownYear(), 2008);
    EXPECT_EQ(cal.shownMonth(), 5);
}

TEST_F(Picker, CloseRaisesULoadForm)
{
    frmCal cal;
    cal.show();
    QSignalSpy unloaded(&cal, &frmCal::ULoadForm);
    QPushButton* close = cal.findChild<QPushButton*>("btnClose");
    EXPECT_FALSE(close->isVisible());
    // The button is hidden by default, so it has to be shown before a mouse click can reach it.
    close->setVisible(true);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(unloaded.size(), 1);
}
