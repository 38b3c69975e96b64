#include <QLabel>
#include <QTest>

#include "panelctl/healthgraph/KenkoGMessages.h"
#include "panelctl/healthgraph/KenkoGState.h"
#include "panelctl/healthgraph/frmKenkoG.h"
#include "platform/ui/Twips.h"

// The health graph on a screen of 12 twips per pixel (120 dots per inch): the control keeps its
// size in pixels, and so do its graph picture and its hint.
namespace panelctl::healthgraph {
namespace {

TEST(KenkoGScreenTest, AtTwelveTwipsPerPixelTheControlKeepsItsPixels)
{
    ASSERT_DOUBLE_EQ(platform::ui::twipsPerPixelX(), 12.0) << "the test screen is not in place";
    resetKenkoG();
    frmKenkoG w;
    w.DrawData();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.size(), QSize(118, 95));  // 1416 x 1140 twips
    auto* hint = w.findChild<QLabel*>(QStringLiteral("lblNonData"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), msg::kNonData);
    // 72, 240 with 1332 x 660 twips; 6.4 points.
    EXPECT_EQ(hint->geometry(), QRect(6, 20, 111, 55));
    EXPECT_DOUBLE_EQ(hint->font().pointSizeF(), 6.4);
    w.PLUGIN_size_maximize();
    EXPECT_EQ(w.size(), QSize(368, 218));
    EXPECT_EQ(hint->geometry(), QRect(6, 20, 111, 55));
    w.PLUGIN_size_normalize();
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("picGraph"))->geometry(),
              QRect(2, 2, 113, 91));  // 24, 24 with 1356 x 1092 twips
    resetKenkoG();
}

}  // namespace
}  // namespace panelctl::healthgraph
