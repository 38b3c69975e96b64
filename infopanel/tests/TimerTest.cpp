#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "infopanel/data/modConfig.h"
#include "infopanel/data/modSkin.h"
#include "infopanel/parts/PartSound.h"
#include "infopanel/parts/TimerPlugin.h"
#include "infopanel/tests/PanelTestSupport.h"

using namespace infopanel;
using State = TimerPlugin::State;

namespace {

class KitchenTimer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        paneltest::setUpSuite();
        ASSERT_TRUE(modSkin::skin_load(skin, QStringLiteral("default"), 1024));
        ASSERT_TRUE(timer.PLUGIN_set_skin(skin));
        timer.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&timer));
    }
    // A click into the minutes box, then the keys.
    void type(const char* keys)
    {
        QTest::mouseClick(timer.minutesBox(), Qt::LeftButton);
        for (const char* k = keys; *k; ++k) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            QTest::keyClick(target, *k);
        }
    }
    QString shown() const { return timer.minutesBox()->text() + u':' + timer.secondsBox()->text(); }
    void clickButton() { QTest::mouseClick(timer.button(), Qt::LeftButton, {}, QPoint(5, 5)); }
    // Lets the count-down run as though the given seconds had passed since it started.
    void pass(int seconds)
    {
        timer.shiftStart(qint64(seconds) * 1000);
        timer.countTick();
    }
    PanelSkinType skin;
    TimerPlugin timer;
};

}  // namespace

TEST_F(KitchenTimer, DigitsTypedOneByOneSetMinutesAndSeconds)
{
    type("1234");
    EXPECT_EQ(shown(), QStringLiteral("12:34"));
    EXPECT_EQ(timer.remainingSeconds(), 754);
    EXPECT_EQ(timer.cursorPosition(), 4) << "the cursor ends on the button";
    EXPECT_EQ(QApplication::focusWidget(), timer.button());

    // Seven in the tens of seconds is refused and the cursor stays.
    type("00");
    QTest::keyClick(QApplication::focusWidget(), '7');
    EXPECT_EQ(timer.cursorPosition(), 2);
    EXPECT_EQ(shown(), QStringLiteral("00:34"));
    // Backspace puts 0 before the cursor and steps back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(shown(), QStringLiteral("00:34"));
    EXPECT_EQ(timer.cursorPosition(), 1);

    // 65 minutes: the hour's dial, the hand at five past.
    type("6500");
    EXPECT_EQ(shown(), QStringLiteral("65:00"));
    EXPECT_EQ(timer.dialFrame(), 1);
    const QPolygon hand = timer.handTriangle();
    const QPoint centre(skin.timer_lngHand_cx, skin.timer_lngHand_cy);
    EXPECT_GT(hand[0].x(), centre.x());
    EXPECT_LT(hand[0].y(), centre.y());
    clickButton();
    EXPECT_EQ(timer.state(), State::Counting);
    pass(1);
    EXPECT_EQ(timer.remainingSeconds(), 3899);
    EXPECT_EQ(timer.dialFrame(), 1);
    pass(300);
    EXPECT_EQ(timer.dialFrame(), 0) << "under an hour the plain dial";
    // Keys are ignored while counting.
    QTest::keyClick(timer.minutesBox(), '9');
    EXPECT_EQ(timer.minutesBox()->text(), QStringLiteral("59"));
}

TEST_F(KitchenTimer, TheDialSetsTheTimeByWhereItIsPressed)
{
    const QPoint c(skin.timer_lngHand_cx, skin.timer_lngHand_cy);
    struct Case
    {
        QPoint at;
        const char* time;
    };
    for (const Case& k : {Case{c + QPoint(10, 0), "15:00"}, Case{c + QPoint(0, 10), "30:00"},
                          Case{c + QPoint(0, -10), "00:00"}, Case{c + QPoint(-10, 0), "45:00"}}) {
        QTest::mousePress(timer.dial(), Qt::LeftButton, {}, k.at);
        EXPECT_EQ(timer.state(), State::Dragging);
        QTest::mouseRelease(timer.dial(), Qt::LeftButton, {}, k.at);
        EXPECT_EQ(timer.state(), State::Idle);
        EXPECT_EQ(shown(), QLatin1String(k.time));
    }
    // The hand's tip is on the hand; the opposite side of the dial is not.
    QTest::mousePress(timer.dial(), Qt::LeftButton, {}, c + QPoint(10, 0));
    QTest::mouseRelease(timer.dial(), Qt::LeftButton, {}, c + QPoint(10, 0));
    const QPolygon hand = timer.handTriangle();
    EXPECT_TRUE(timer.pointerOnHand((hand[0] + hand[1] + hand[2]) / 3));
    EXPECT_FALSE(timer.pointerOnHand(c - QPoint(skin.timer_lngDial_r2, 0)));
}

TEST_F(KitchenTimer, TheWarningComesOnceTenMinutesBeforeTheEnd)
{
    // With 00:00 the button does nothing.
    clickButton();
    EXPECT_EQ(timer.state(), State::Idle);

    struct Case
    {
        const char* digits;
        int warnings;
    };
    for (const Case& k : {Case{"1000", 0}, Case{"1001", 1}}) {
        timer.sound().stopAll();
        const int before =
            int(timer.sound().played().count(timer.soundFolder() + QStringLiteral("alarmp.wav")));
        type(k.digits);
        clickButton();
        ASSERT_EQ(timer.state(), State::Counting) << k.digits;
        pass(0);
        pass(1);
        pass(1);
        pass(2);
        const int warned =
            int(timer.sound().played().count(timer.soundFolder() + QStringLiteral("alarmp.wav"))) -
            before;
        EXPECT_EQ(warned, k.warnings) << k.digits;
        clickButton();  // clears
        EXPECT_EQ(timer.state(), State::Idle);
        EXPECT_EQ(shown(), QStringLiteral("00:00"));
    }
}

TEST_F(KitchenTimer, AtZeroTheAlarmLoopsUntilTheButtonIsUsed)
{
    type("0003");
    clickButton();
    // A panel mode switch lays the timer out again and keeps it counting.
    ASSERT_TRUE(timer.PLUGIN_set_skin(skin));
    EXPECT_EQ(timer.state(), State::Counting);
    EXPECT_EQ(timer.buttonRow(), 1);
    pass(3);
    EXPECT_EQ(timer.state(), State::Ringing);
    EXPECT_EQ(timer.buttonRow(), 2);
    EXPECT_TRUE(timer.sound().looping());
    EXPECT_TRUE(
        timer.sound().played().contains(timer.soundFolder() + QStringLiteral("alarm.wav (loop)")));
    EXPECT_EQ(timer.alarmTimer().interval(), 200);
    QList<int> frames{timer.alarmFrame()};
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (timer.alarmFrame() != frames.last()) frames << timer.alarmFrame();
            return frames.size() >= 5;
        },
        3000));
    EXPECT_EQ(frames, (QList<int>{2, 3, 4, 2, 3}));

    // A double click on the button acts once.
    clickButton();
    ASSERT_EQ(timer.state(), State::Idle);
    type("0003");
    QStringList told;
    QObject::connect(&timer, &PanelPart::partEvent,
                     [&](const QString& name, const QVariantList&) { told << name; });
    QTest::mousePress(timer.button(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(timer.button(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mousePress(timer.button(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(timer.button(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(timer.button(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(timer.state(), State::Counting) << "started, not cleared again";
    // Nor is a double click on the dial a mouse event of the panel's.
    QTest::mouseDClick(timer.dial(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(told.isEmpty()) << told.join(u',').toStdString();
    pass(3);
    ASSERT_EQ(timer.state(), State::Ringing);

    // Pressed, moved off and released: nothing.
    QTest::mousePress(timer.button(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(timer.button(), Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(timer.state(), State::Ringing);

    clickButton();
    EXPECT_EQ(timer.state(), State::Idle);
    EXPECT_FALSE(timer.sound().looping());
    EXPECT_FALSE(timer.alarmTimer().isActive());
    EXPECT_EQ(shown(), QStringLiteral("00:00"));
    EXPECT_EQ(timer.buttonRow(), 0);
}

TEST_F(KitchenTimer, TheButtonLightsUnderThePointerAndGoesBackWhenThePointerLeaves)
{
    // Idle at 00:00 the button takes no look at all.
    QTest::mouseMove(timer.button(), QPoint(5, 5));
    EXPECT_EQ(timer.buttonColumn(), 0);
    QTest::mousePress(timer.button(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(timer.buttonColumn(), 0);
    QTest::mouseRelease(timer.button(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(timer.state(), State::Idle);

    type("0100");
    QMouseEvent over(QEvent::MouseMove, QPointF(5, 5), timer.button()->mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(timer.button(), &over);
    EXPECT_EQ(timer.buttonColumn(), 1) << "the pointer over the button";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(timer.button(), &leave);
    EXPECT_EQ(timer.buttonColumn(), 0) << "the pointer gone, the normal look";
    EXPECT_EQ(timer.button()->cursor().shape(), Qt::ArrowCursor);
}

TEST(KitchenTimerLayout, DialDigitsAndButtonStayInsideThePartAtBothSizes)
{
    paneltest::setUpSuite();
    for (int size : {800, 1024}) {
        PanelSkinType skin;
        ASSERT_TRUE(modSkin::skin_load(skin, QStringLiteral("default"), size))
            << size << " " << modConfig::g_strSkin_error().toStdString();
        TimerPlugin timer;
        ASSERT_TRUE(timer.PLUGIN_set_skin(skin));
        timer.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&timer));
        for (QWidget* child : timer.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisible()) continue;
            EXPECT_TRUE(timer.rect().contains(child->geometry()))
                << size << " " << child->objectName().toStdString() << " at "
                << child->geometry().x() << "," << child->geometry().y() << " "
                << child->geometry().width() << "x" << child->geometry().height() << " in "
                << timer.width() << "x" << timer.height();
        }
    }
}
