#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "panelctl/calendar/frmCalend.h"
#include "panelctl/calendar/tests/CalendFixture.h"
#include "platform/ui/Twips.h"

// The calendar on a screen of 12 twips per pixel (120 dots per inch): the control, its grid and
// its palette's buttons keep their pixels.
namespace panelctl::calendar {
namespace {

using CalendScreenTest = test::CalendFixture;

TEST_F(CalendScreenTest, AtTwelveTwipsPerPixelTheLargeLayoutKeepsItsPixels)
{
    ASSERT_DOUBLE_EQ(platform::ui::twipsPerPixelX(), 12.0) << "the test screen is not in place";
    frmCalend w;
    w.PLUGIN_set_1024_mode();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.size(), QSize(518, 342));
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("grdCal1"))->size(), QSize(518, 342));
    // 1500, 0 with 240 x 240 twips; the scroll bar from 1540, 276, 2664 twips high.
    auto* close = w.findChild<QPushButton*>(QStringLiteral("cmdSealClose"));
    EXPECT_EQ(close->geometry(), QRect(125, 0, 20, 20));
    auto* scroll = w.findChild<QScrollBar*>(QStringLiteral("scrSeal"));
    EXPECT_EQ(scroll->x(), 128);
    EXPECT_EQ(scroll->y(), 23);
    EXPECT_EQ(scroll->height(), 222);
    // The trash picture: 672 x 576 twips, in the middle of its box.
    auto* box = w.findChild<QWidget*>(QStringLiteral("picGomiBako"));
    auto* dust = w.findChild<QWidget*>(QStringLiteral("picDust"));
    EXPECT_EQ(dust->size(), QSize(56, 48));
    EXPECT_NEAR(dust->geometry().center().x(), box->rect().center().x(), 1);
    EXPECT_NEAR(dust->geometry().center().y(), box->rect().center().y(), 1);
}

}  // namespace
}  // namespace panelctl::calendar
