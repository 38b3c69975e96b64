/*
 * Drives the year and month jump dialog and the calendar picker through real mouse clicks and key
 * presses, then checks the boxes, the emitted signals and the messages shown. A date goes in
 * through the Pro... setters before the window is shown, a button is found by its object name and
 * clicked, and the result is read back from the widgets or from a signal spy. The fixture collects
 * message texts in shownMessages, so a refusal is checked by its exact wording as well as by the
 * unchanged box.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <optional>

#include "dailylog/app/frmCal.h"
#include "dailylog/app/frmDateJump.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/vb/Vb.h"

namespace dailylog {
namespace {

using DialogsTest = test::NikkaTest;

// Looks the button up by object name among all descendants of the window. The result is null when
// no button has that name, so a renamed widget shows up at the click and not here.
QPushButton* button(QWidget* w, const char* name)
{
    return w->findChild<QPushButton*>(QString::fromLatin1(name));
}

// The first click goes from 1901 to 1900, which is still allowed and silent. Only the second,
// which would reach 1899, leaves the year alone and brings the message.
TEST_F(DialogsTest, JumpRefusesToGoBefore1900)
{
    frmDateJump dlg;
    dlg.ProSyurui(0);
    dlg.ProSyokiDate(platform::vb::serialFromDate(QDate(1901, 5, 1)));
    dlg.show();
    auto* year = dlg.findChild<QLineEdit*>(QStringLiteral("txtNen"));
    QTest::mouseClick(button(&dlg, "cmdDate_0"), Qt::LeftButton);
    EXPECT_EQ(year->text(), QStringLiteral("1900"));
    EXPECT_TRUE(shownMessages.isEmpty());
    QTest::mouseClick(button(&dlg, "cmdDate_0"), Qt::LeftButton);
    EXPECT_EQ(year->text(), QStringLiteral("1900"));
    EXPECT_EQ(shownMessages, QStringList{QStringLiteral("健康は1900年以降です。")});
}

// One starting month, the button to click and what must stand in the boxes afterwards. An empty
// message means that none may be shown; it must be an empty string and not a null pointer, because
// the test reads its first character.
struct MonthCase
{
    int year;
    int month;
    const char* button;
    const char* yearAfter;
    const char* monthAfter;
    const char* message;
};

class JumpMonths : public test::NikkaTest, public testing::WithParamInterface<MonthCase>
{
};

TEST_P(JumpMonths, MonthButtonsCrossTheYearWithinTheBounds)
{
    const MonthCase& c = GetParam();
    frmDateJump dlg;
    dlg.ProSyokiDate(platform::vb::serialFromDate(QDate(c.year, c.month, 1)));
    dlg.show();
    QTest::mouseClick(button(&dlg, c.button), Qt::LeftButton);
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("txtNen"))->text(),
              QString::fromUtf8(c.yearAfter));
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("lblTuki"))->text(),
              QString::fromUtf8(c.monthAfter));
    if (*c.message)
        EXPECT_EQ(shownMessages, QStringList{QString::fromUtf8(c.message)});
    else
        EXPECT_TRUE(shownMessages.isEmpty());
}

// Both ends of the range and both year changes. January 1901 less a month is December 1900 and
// December 2004 plus a month is January 2005, both silent. January 1900 and December 9999 stay put
// with a message, for the month button and for the year button cmdDate_1. One-digit months are
// expected with a leading space, as in " 1月".
INSTANTIATE_TEST_SUITE_P(
    Cases, JumpMonths,
    testing::Values(MonthCase{1900, 1, "cmdDate_2", "1900", " 1月", "健康は1900年以降です。"},
                    MonthCase{1901, 1, "cmdDate_2", "1900", "12月", ""},
                    MonthCase{9999, 12, "cmdDate_3", "9999", "12月", "健康は9999年までです。"},
                    MonthCase{9999, 12, "cmdDate_1", "9999", "12月", "健康は9999年までです。"},
                    MonthCase{2004, 12, "cmdDate_3", "2005", " 1月", ""}));

// With ProSyurui(1) the second signal argument is 1 although the dialog was given July; with
// ProSyurui(0), as in the number box test below, it is the month itself. Both spies are attached
// before the click, since a spy records only what is emitted after it is made.
TEST_F(DialogsTest, JumpReportsOnOkThenUnloads)
{
    frmDateJump dlg;
    dlg.ProSyurui(1);
    dlg.ProSyokiDate(platform::vb::serialFromDate(QDate(2005, 7, 1)));
    QSignalSpy jump(&dlg, &frmDateJump::JumpDate);
    QSignalSpy unload(&dlg, &frmDateJump::ULoadForm);
    dlg.show();
    QTest::mouseClick(button(&dlg, "btn_0"), Qt::LeftButton);
    ASSERT_EQ(jump.count(), 1);
    EXPECT_EQ(jump.at(0).at(0).toInt(), 2005);
    EXPECT_EQ(jump.at(0).at(1).toInt(), 1);
    EXPECT_EQ(unload.count(), 1);
}

// Goes through three contents of the year box in turn: letters, nothing, and a year that is a
// number but too early. No jump may be signalled in any of them.
TEST_F(DialogsTest, JumpWithAnEmptyYearRefusesOk)
{
    frmDateJump dlg;
    dlg.ProSyokiDate(platform::vb::serialFromDate(QDate(2005, 7, 1)));
    QSignalSpy jump(&dlg, &frmDateJump::JumpDate);
    dlg.show();
    auto* year = dlg.findChild<QLineEdit*>(QStringLiteral("txtNen"));
    year->clear();
    // Keys that are no digits stay for correcting, told naming the box, and the arrows refuse
    // them.
    QTest::keyClicks(year, QStringLiteral("ab"));
    EXPECT_EQ(year->text(), QStringLiteral("ab"));
    // Lets queued events run before the message is looked for, and contains() allows for more than
    // one message from the two keys. The list is then cleared so that the arrow's own refusal can
    // be compared exactly.
    QCoreApplication::processEvents();
    EXPECT_TRUE(shownMessages.contains(QStringLiteral("年は数値で入力してください。")));
    shownMessages.clear();
    QTest::mouseClick(button(&dlg, "cmdDate_1"), Qt::LeftButton);
    EXPECT_EQ(shownMessages, QStringList{QStringLiteral("年は数値で入力してください。")});
    EXPECT_EQ(year->text(), QStringLiteral("ab"));
    year->clear();
    // An empty box counts as 0 for the arrow, so one step up gives 1. The arrow does not refuse
    // that year; OK does, because it is below 1900.
    QTest::mouseClick(button(&dlg, "cmdDate_1"), Qt::LeftButton);
    EXPECT_EQ(year->text(), QStringLiteral("1"));
    QTest::mouseClick(button(&dlg, "btn_0"), Qt::LeftButton);
    EXPECT_EQ(jump.count(), 0);
    EXPECT_EQ(shownMessages.last(), QStringLiteral("1900以降の年を指定してください。"));
}

// The year to jump to as the suite tries every number box: OK jumps to the figure read, or the
// box stays as put naming itself and nothing is jumped to.
TEST_F(DialogsTest, TheJumpsYearReadsTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    const SuiteNumberBox row{
        "dailylog", "frmDateJump", "txtNen", "年", platform::text::NumberKind::Whole, "2005"};
    // Held outside the lambdas because open, take and close all work on the same dialog and spy,
    // made anew at each opening.
    std::unique_ptr<frmDateJump> dlg;
    std::unique_ptr<QSignalSpy> jump;
    platform::testing::SuiteNumberWindow window;
    window.open = [&]() -> QWidget* {
        dlg = std::make_unique<frmDateJump>();
        dlg->ProSyurui(0);
        dlg->ProSyokiDate(platform::vb::serialFromDate(QDate(2010, 7, 1)));
        jump = std::make_unique<QSignalSpy>(dlg.get(), &frmDateJump::JumpDate);
        dlg->show();
        return dlg.get();
    };
    // Anything but exactly one JumpDate signal counts as refused and gives no value. The month
    // must still be the 7 set at opening, whatever was put into the year box.
    window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
        QTest::mouseClick(button(dlg.get(), "btn_0"), Qt::LeftButton);
        if (jump->count() != 1) return std::nullopt;
        EXPECT_EQ(jump->at(0).at(1).toInt(), 7);
        return jump->at(0).at(0).toDouble();
    };
    // The spy goes before the dialog it watches.
    window.close = [&] {
        jump.reset();
        dlg.reset();
    };
    platform::testing::expectSuiteNumberCases(row, window, shownMessages);
}

// The 1st stands in column 7 of row 1, so six cells before it are empty. The 31st then has index 6
// + 30 = 36 counted from 0, and 36 / 7 is 5 with 1 left over: row 6, column 2, counted from 1.
// cellOf gives the column as x and the row as y.
TEST_F(DialogsTest, PickerPutsThe31stOfAMonthFromASaturdayInRowSixColumnTwo)
{
    frmCal cal;
    cal.ProDataMarkFlg(0);
    cal.ProDate(QStringLiteral("20200801"));  // 1 August 2020 was a Saturday
    cal.show();
    EXPECT_EQ(cal.cellOf(31), QPoint(2, 6));
    QSignalSpy picked(&cal, &frmCal::CalDate);
    QWidget* grid = cal.findChild<QWidget*>(QStringLiteral("picCal"));
    ASSERT_NE(grid, nullptr);
    // The middle of that cell: 1.5 column widths from the left and 5.5 row heights from the top,
    // well away from the borders where rounding could pick a neighbour.
    const QPoint at(int(grid->width() / 7.0 * 1.5), int(grid->height() / 6.0 * 5.5));
    QTest::mouseClick(grid, Qt::LeftButton, {}, at);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(2).toInt(), 31);
    // An empty cell before the 1st raises nothing.
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(picked.count(), 1);
}

// The tile hides while another month is shown and comes back with the picked one, so moving
// through the months must not drop the picked day.
TEST_F(DialogsTest, PickerTileFollowsThePickedMonth)
{
    frmCal cal;
    cal.ProDate(QStringLiteral("20050501"));
    cal.show();
    EXPECT_FALSE(cal.tileVisible());
    QWidget* grid = cal.findChild<QWidget*>(QStringLiteral("picCal"));
    // Cells count from 1, so half is taken off to hit the middle. 1 May 2005 was a Sunday, which
    // puts the 10th in column 3 of row 2 and the click at 2.5 widths and 1.5 heights.
    const QPoint rc = cal.cellOf(10);
    QTest::mouseClick(grid, Qt::LeftButton, {},
                      QPoint(int(grid->width() / 7.0 * (rc.x() - 0.5)),
                             int(grid->height() / 6.0 * (rc.y() - 0.5))));
    EXPECT_TRUE(cal.tileVisible());
    QTest::mouseClick(button(&cal, "btnMONTH_1"), Qt::LeftButton);
    EXPECT_FALSE(cal.tileVisible());
    EXPECT_EQ(cal.findChild<QLabel*>(QStringLiteral("lblYMD"))->text(),
              QStringLiteral("2005年6月"));
    QTest::mouseClick(button(&cal, "btnMONTH_0"), Qt::LeftButton);
    EXPECT_TRUE(cal.tileVisible());
}

// Month 13 and full-width digits both leave May 2005 standing. The valid text at the end shows
// that the picker still takes a month after refusing two.
TEST_F(DialogsTest, PickerIgnoresABadMonthText)
{
    frmCal cal;
    cal.ProDate(QStringLiteral("20050501"));
    cal.ProDispMonth(QStringLiteral("200513"));
    EXPECT_EQ(cal.shownMonth(), 5);
    cal.ProDispMonth(QStringLiteral("２００５０６"));
    EXPECT_EQ(cal.shownMonth(), 5);
    cal.ProDispMonth(QStringLiteral("200602"));
    EXPECT_EQ(cal.shownYear(), 2006);
    EXPECT_EQ(cal.shownMonth(), 2);
}

}  // namespace
}  // namespace dailylog
