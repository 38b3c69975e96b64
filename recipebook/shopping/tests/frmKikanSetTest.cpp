/*
 * Tests the period dialog together with the calendar it opens. A click on a calendar day goes to
 * the active row, and the first such click moves the input from the start row to the end row, so
 * the order of the picks decides which date is set. The step buttons and day lists act on the rows
 * as well, and rows() shows the resulting dates as yyyymmdd numbers. A confirmed period leaves
 * through the GoStart signal, which the tests watch with a spy.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ShoppingFixture.h"
#include "recipebook/shell/frmCal.h"
#include "recipebook/shopping/KikanRows.h"
#include "recipebook/shopping/frmKikanSet.h"

namespace recipebook::shoppingtest {
namespace {

using shopping::frmKikanSet;

class PeriodDialog : public ShoppingTest
{
protected:
    // Turns the calendar to the month of the date and clicks its day, as a person would.
    static void pick(frmKikanSet& dialog, int ymd)
    {
        frmCal* cal = dialog.calendar();
        ASSERT_NE(cal, nullptr);
        cal->ProDate(QString::number(ymd));
        QWidget* grid = cal->findChild<QWidget*>("picCal");
        const int cell = cal->cellOfDay(ymd % 100);
        const double w = grid->width() / 7.0, h = grid->height() / 6.0;
        // The day's cell counts from 1 in a grid of 7 by 6, and the click aims at its middle. Cell
        // 31 gives column 30 % 7 = 2 and row 30 / 7 = 4, so 2.5 widths and 4.5 heights.
        QTest::mouseClick(grid, Qt::LeftButton, {},
                          QPoint(int(((cell - 1) % 7 + 0.5) * w), int(((cell - 1) / 7 + 0.5) * h)));
    }
    // A missing button ends only this helper with a failure; the test itself goes on.
    static void press(QWidget& dialog, const QString& name)
    {
        auto* b = dialog.findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Looks for a label first and then for a combo box, whose chosen entry counts as its text. An
    // unknown name gives "?", which fails the comparison in the test instead of following a null
    // pointer.
    static QString text(QWidget& dialog, const char* name)
    {
        if (auto* l = dialog.findChild<QLabel*>(name)) return l->text();
        if (auto* c = dialog.findChild<QComboBox*>(name)) return c->currentText();
        return QStringLiteral("?");
    }
};

TEST_F(PeriodDialog, OpensAtTodayWithTheStartRowActive)
{
    frmKikanSet dialog;
    dialog.show();
    const QDate today = QDate::currentDate();
    // In the names checked here, the suffixes 0 to 2 of the date fields belong to the start row
    // and 4 to 7 to the end row.
    EXPECT_EQ(text(dialog, "lblDate_0"), QStringLiteral("%1年").arg(today.year()));
    EXPECT_EQ(text(dialog, "lblDate_5"), QStringLiteral("%1月").arg(today.month()));
    EXPECT_EQ(dialog.findChild<QComboBox*>("cboDate_6")->count(), today.daysInMonth());
    // Only the active row can be stepped: btnYear_1 belongs to the start row and btnYear_3 to the
    // end row.
    EXPECT_TRUE(dialog.findChild<QPushButton*>("btnYear_1")->isEnabled());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("btnYear_3")->isEnabled());
    EXPECT_NE(dialog.calendar(), nullptr);
}

// One step of the start row: the date before, the button pressed and the date expected, both dates
// as yyyymmdd. The name becomes part of the test's name, so it must be unique and made of letters
// and digits.
struct StepCase
{
    const char* name;
    int from;
    const char* button;
    int to;
};

class PeriodSteps : public PeriodDialog, public ::testing::WithParamInterface<StepCase>
{
};

TEST_P(PeriodSteps, TheStartRowStepsAsTheCalendarDoes)
{
    frmKikanSet dialog;
    dialog.show();
    pick(dialog, GetParam().from);
    // The pick moved the input to the end row; a click on the start row takes it back.
    EXPECT_EQ(dialog.rows().activeRow(), 2);
    QTest::mouseClick(dialog.findChild<QLabel*>("imgInput_0"), Qt::LeftButton);
    press(dialog, QString::fromUtf8(GetParam().button));
    const int to = GetParam().to;
    // The parts are cut out of the number: 20240229 gives 20240229 / 10000 = 2024, then / 100 %
    // 100 = 2, and % 100 = 29.
    EXPECT_EQ(dialog.rows().startDate(), to);
    EXPECT_EQ(text(dialog, "lblDate_0"), QStringLiteral("%1年").arg(to / 10000));
    EXPECT_EQ(text(dialog, "lblDate_1"), QStringLiteral("%1月").arg(to / 100 % 100));
    EXPECT_EQ(text(dialog, "cboDate_2"), QStringLiteral("%1日").arg(to % 100));
    // The day list must follow the month reached by the step, for example 29 entries after
    // stepping from January to February 2024.
    EXPECT_EQ(dialog.findChild<QComboBox*>("cboDate_2")->count(),
              QDate(to / 10000, to / 100 % 100, 1).daysInMonth());
}

// A month or year step that would land on a missing day takes the last day of the target month: 31
// January gives 29 February in 2024 but 28 February in 2023. A day step moves by one real day and
// crosses month and year ends.
INSTANTIATE_TEST_SUITE_P(
    Shopping, PeriodSteps,
    ::testing::Values(StepCase{"MonthOn31JanLeap", 20240131, "btnMonth_1", 20240229},
                      StepCase{"MonthOn31Jan", 20230131, "btnMonth_1", 20230228},
                      StepCase{"MonthOn31Mar", 20010331, "btnMonth_1", 20010430},
                      StepCase{"MonthBackOnJanuary", 20020115, "btnMonth_0", 20011215},
                      StepCase{"YearOnLeapDay", 20040229, "btnYear_1", 20050228},
                      StepCase{"DayOnNewYearsEve", 20011231, "btnDay_1", 20020101},
                      StepCase{"DayBackOn1March", 20040301, "btnDay_0", 20040229}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PeriodDialog, AStartAfterTheEndIsRefusedAndTheDialogStays)
{
    frmKikanSet dialog;
    QSignalSpy started(&dialog, &frmKikanSet::GoStart);
    dialog.show();
    pick(dialog, 20240110);
    // The second pick sets the end, here five days before the start. The dialog accepts this for
    // now and objects only when the period is confirmed.
    pick(dialog, 20240105);
    press(dialog, QStringLiteral("cmdEdit_0"));
    EXPECT_EQ(shownMessages, QStringList{QStringLiteral("期間指定が正しくありません。")});
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.rows().startDate(), 20240110);
}

TEST_F(PeriodDialog, AOneDayPeriodIsHandedOverAndTheDialogCloses)
{
    frmKikanSet dialog;
    QSignalSpy started(&dialog, &frmKikanSet::GoStart);
    QSignalSpy unloaded(&dialog, &RyoriChildWindow::ULoadForm);
    dialog.show();
    pick(dialog, 20241231);
    // The same day is picked twice because the first click sets only the start; the end would
    // otherwise stay at today.
    pick(dialog, 20241231);
    press(dialog, QStringLiteral("cmdEdit_0"));
    ASSERT_EQ(started.size(), 1);
    // GoStart carries the start first and the end second.
    EXPECT_EQ(started[0][0].toInt(), 20241231);
    EXPECT_EQ(started[0][1].toInt(), 20241231);
    EXPECT_EQ(unloaded.size(), 1);
    // The calendar goes away together with the dialog.
    EXPECT_EQ(dialog.calendar(), nullptr);
}

TEST_F(PeriodDialog, TheCalendarSetsTheStartOnceAndTheEndAfterwards)
{
    frmKikanSet dialog;
    dialog.show();
    // The end row still holds the date it opened with, which the first pick must leave alone.
    const int32_t today = dialog.rows().endDate();
    pick(dialog, 20240110);
    EXPECT_EQ(dialog.rows().startDate(), 20240110);
    EXPECT_EQ(dialog.rows().endDate(), today);
    EXPECT_EQ(dialog.rows().activeRow(), 2);
    // The enabled buttons move with the input, from the start row to the end row.
    EXPECT_TRUE(dialog.findChild<QPushButton*>("btnDay_3")->isEnabled());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("btnDay_1")->isEnabled());
    // Each further click sets the end, and the end row's list follows the month picked.
    pick(dialog, 20240220);
    EXPECT_EQ(dialog.rows().endDate(), 20240220);
    // February 2024 is in a leap year, so the list has 29 days.
    EXPECT_EQ(dialog.findChild<QComboBox*>("cboDate_6")->count(), 29);
    pick(dialog, 20240305);
    EXPECT_EQ(dialog.rows().startDate(), 20240110);
    EXPECT_EQ(dialog.rows().endDate(), 20240305);
    EXPECT_EQ(dialog.rows().activeRow(), 2);
    EXPECT_EQ(text(dialog, "lblDate_4"), QStringLiteral("2024年"));
    EXPECT_EQ(text(dialog, "lblDate_5"), QStringLiteral("3月"));
    EXPECT_EQ(text(dialog, "cboDate_6"), QStringLiteral("5日"));
    // 5 March 2024 was a Tuesday; the weekday has to be worked out again with each pick.
    EXPECT_EQ(text(dialog, "lblDate_7"), QStringLiteral("火"));
    EXPECT_EQ(dialog.findChild<QComboBox*>("cboDate_6")->count(), 31);
    EXPECT_EQ(dialog.findChild<QComboBox*>("cboDate_2")->count(), 31);
    EXPECT_TRUE(dialog.calendar() && dialog.calendar()->isVisible());
}

TEST_F(PeriodDialog, CancellingClosesTheDialogAndItsCalendarWithoutAPeriod)
{
    frmKikanSet dialog;
    QSignalSpy started(&dialog, &frmKikanSet::GoStart);
    QSignalSpy unloaded(&dialog, &RyoriChildWindow::ULoadForm);
    dialog.show();
    // A start is already set when the dialog is cancelled, and it must be dropped without a
    // question and without GoStart.
    pick(dialog, 20240110);
    press(dialog, QStringLiteral("cmdEdit_4"));
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(unloaded.size(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.calendar(), nullptr);
    EXPECT_TRUE(shownMessages.isEmpty());
}

TEST_F(PeriodDialog, TheEndRowsDayListTakesTheInputWithItsFocus)
{
    frmKikanSet dialog;
    dialog.show();
    dialog.activateWindow();
    pick(dialog, 20240315);
    pick(dialog, 20240315);
    // Takes the input back to the start row, so that the focus change below has something to move.
    QTest::mouseClick(dialog.findChild<QLabel*>("imgInput_0"), Qt::LeftButton);
    ASSERT_EQ(dialog.rows().activeRow(), 1);
    // Qt gives the keyboard focus only inside the active window; without this the focus might
    // never reach the list and the row would not change.
    QApplication::setActiveWindow(&dialog);
    dialog.findChild<QComboBox*>("cboDate_6")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(dialog.rows().activeRow(), 2);
    press(dialog, QStringLiteral("btnDay_3"));
    // Only the end moves from 15 to 16, which shows that the buttons work on the row that got the
    // input through the focus.
    EXPECT_EQ(dialog.rows().endDate(), 20240316);
    EXPECT_EQ(dialog.rows().startDate(), 20240315);
}

}  // namespace
}  // namespace recipebook::shoppingtest
