/*
 * Checks the frame and picture a tool button paints as the pointer comes, presses, lets go and
 * leaves, mostly by reading grabbed pixels rather than asking the button. The fixture shows a
 * coloured strip holding one button. face() grabs the button's rectangle, and edges() and
 * picture() reduce that grab to a short text and a point, so that each state can be compared with
 * the one at rest.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include "common/ui/BevelToolButton.h"

namespace common::ui {
namespace {

// Must differ from white, black and red, because the frame, the picture and the strip are told
// apart by exact colour.
const QColor kStrip(178, 218, 255);

// A strip with one picture button, as a person sees it: the strip's colour around a red
// picture, and the frame the button draws on its edge.
class BevelButton : public ::testing::Test
{
protected:
    void SetUp() override
    {
        strip.resize(120, 80);
        strip.setAutoFillBackground(true);
        QPalette pal = strip.palette();
        pal.setColor(QPalette::Window, kStrip);
        strip.setPalette(pal);
        button = new BevelToolButton(&strip);
        button->setObjectName("imgToolIcon_0");
        QPixmap red(16, 16);
        red.fill(Qt::red);
        button->setIcon(QIcon(red));
        button->setIconSize(QSize(16, 16));
        button->setGeometry(20, 20, 40, 40);
        strip.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    }
    // Grabbed from the strip and not from the button, so that whatever the button leaves unpainted
    // shows the strip's colour.
    QImage face() { return strip.grab(button->geometry()).toImage(); }
    // The top-left corner of the red picture.
    static QPoint picture(const QImage& img)
    {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == QColor(Qt::red)) return {x, y};
        // No red at all. The test rules this value out at rest, or two missing pictures would
        // compare as equal later.
        return {-1, -1};
    }
    // Samples the middle of each side in the order top, left, bottom, right. In a 40 by 40 grab r
    // and b are 39, so the points are (19,0), (0,19), (19,39) and (39,19), well away from the
    // corners where two sides meet.
    static QString edges(const QImage& img)
    {
        auto name = [](const QColor& c) {
            if (c == QColor(Qt::white)) return QStringLiteral("white");
            if (c == QColor(Qt::black)) return QStringLiteral("black");
            if (c == kStrip) return QStringLiteral("strip");
            return c.name();
        };
        const int r = img.width() - 1;
        const int b = img.height() - 1;
        return name(img.pixelColor(r / 2, 0)) + "/" + name(img.pixelColor(0, b / 2)) + "/" +
               name(img.pixelColor(r / 2, b)) + "/" + name(img.pixelColor(r, b / 2));
    }
    QWidget strip;
    BevelToolButton* button = nullptr;
};

TEST_F(BevelButton, FlatAtRestRaisedUnderThePointerSunkenWhileHeld)
{
    const QImage rest = face();
    EXPECT_EQ(edges(rest), "strip/strip/strip/strip");
    const QPoint at = picture(rest);
    ASSERT_NE(at, QPoint(-1, -1));

    QTest::mouseMove(button, QPoint(20, 20));
    EXPECT_EQ(button->frame(), BevelToolButton::Frame::Raised);
    const QImage hot = face();
    EXPECT_EQ(edges(hot), "white/white/black/black");
    EXPECT_EQ(picture(hot), at);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 20));
    const QImage held = face();
    EXPECT_EQ(edges(held), "black/black/white/white");
    EXPECT_EQ(picture(held), at + QPoint(1, 1));

    // The pointer still rests on the button after the release, so the raised frame comes back and
    // not the flat look.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 20));
    const QImage released = face();
    EXPECT_EQ(edges(released), "white/white/black/black");
    EXPECT_EQ(picture(released), at);

    // Leaving the button takes the frame away.
    QTest::mouseMove(&strip, QPoint(100, 70));
    EXPECT_EQ(edges(face()), "strip/strip/strip/strip");
}

TEST_F(BevelButton, ADisabledButtonKeepsNoFrameAndRunsNothing)
{
    int clicks = 0;
    QObject::connect(button, &QToolButton::clicked, [&clicks] { ++clicks; });
    button->setEnabled(false);
    QTest::mouseMove(button, QPoint(20, 20));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(edges(face()), "strip/strip/strip/strip");
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicks, 0);
    // The same point is clicked again once enabled: the count of 1 shows that the 0 before came
    // from the disabled state and not from a click that missed.
    button->setEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace common::ui
