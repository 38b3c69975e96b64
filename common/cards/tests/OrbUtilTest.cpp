// The helpers the card windows and the list window take from the shared modules: byte fields,
// text replacement, window frame, and the list window's drawing with large fonts.
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/basFrmDisp.h"

namespace common::cards {
namespace {

// Screen metrics are set through static calls and so outlast the test that set them. TearDown
// resets them after each test; without that, a test left at 12 twips would change the sizes the
// next one measures.
class OrbUtil : public ::testing::Test
{
protected:
    void TearDown() override { common::basFrmDisp::ResetMetrics(); }
    // A twip is 1/1440 inch, so 15 twips per pixel is a 96 dpi screen and 12 twips is 120 dpi, the
    // large font setting. Both axes get the same value.
    static void setTwipsPerPixel(double twips)
    {
        common::basFrmDisp::ScreenMetrics m;
        m.twipsPerPixelX = twips;
        m.twipsPerPixelY = twips;
        common::basFrmDisp::SetMetrics(m);
    }
};

TEST_F(OrbUtil, ByteFieldsHoldCp932TextBlankPadded)
{
    QByteArray field;
    // Each kana takes two bytes in CP932: three make six, and the last two of the eight bytes must
    // be blanks. Reading the field back drops that padding.
    EXPECT_EQ(common::basUniChgAnsi::SubStrToBuf(QStringLiteral("あいう"), field, 8), 0);
    ASSERT_EQ(field.size(), 8);
    EXPECT_EQ(field.mid(0, 6), QByteArray("\x82\xa0\x82\xa2\x82\xa4"));
    EXPECT_EQ(field.mid(6), QByteArray("  "));
    EXPECT_EQ(common::basUniChgAnsi::FncBufToText(field), QStringLiteral("あいう"));
    common::basUniChgAnsi::SubStrToBuf(QStringLiteral("abcdefghij"), field, 4);
    EXPECT_EQ(common::basUniChgAnsi::FncBufToText(field.left(4)), QStringLiteral("abcd"));
}

TEST_F(OrbUtil, ReplaceSearchesAgainFromTheStart)
{
    struct Case
    {
        QString text, search, replacement, result;
    };
    // The "aaaa" case tells a repeated search from a single pass: aaaa, aaa, aa, a, where one pass
    // would stop at "aa". The "xax" case has a replacement that contains the search text, and it
    // must go in just once instead of growing without end.
    const Case cases[] = {
        {QStringLiteral("a\r\nb\r\nc\r\n"), QStringLiteral("\r\n"), QStringLiteral("　"),
         QStringLiteral("a　b　c　")},
        {QStringLiteral("aaaa"), QStringLiteral("aa"), QStringLiteral("a"), QStringLiteral("a")},
        {QStringLiteral("xax"), QStringLiteral("a"), QStringLiteral("aa"), QStringLiteral("xaax")},
        {QStringLiteral("none"), QStringLiteral("\t"), QStringLiteral("　"),
         QStringLiteral("none")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(common::basMoji::FncReplace(c.text, c.search, c.replacement), c.result)
            << c.text.toStdString();
}

TEST_F(OrbUtil, ASelectedTabIconStandsTwoPixelsHigher)
{
    setTwipsPerPixel(15);
    // The offset is fixed in pixels, the position in twips: 2 × 15 = 30 gives 270, and at 12 twips
    // 2 × 12 = 24 gives 276. A state of 2 yields 0 whatever position is passed here.
    EXPECT_EQ(common::basFrmDisp::FncTabIconTop(1, 300), 270);
    EXPECT_EQ(common::basFrmDisp::FncTabIconTop(0, 300), 300);
    EXPECT_EQ(common::basFrmDisp::FncTabIconTop(2, 300), 0);
    setTwipsPerPixel(12);
    EXPECT_EQ(common::basFrmDisp::FncTabIconTop(1, 300), 276);
}

TEST_F(OrbUtil, WindowStyleTakesOffSizingAndBoxes)
{
    QDialog form(nullptr, Qt::Window | Qt::WindowMinMaxButtonsHint);
    form.resize(200, 100);
    // The form is shown first on purpose. Qt hides a visible window when its flags change, so the
    // later isVisible check fails unless the call shows the window again.
    form.show();
    common::basApi::SubSetWindowStyle(&form, 1, 1, 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    // Equal minimum and maximum sizes are what keeps a Qt window from being resized.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
}

TEST_F(OrbUtil, ListImagesGrowOnlyWithLargeFonts)
{
    QPixmap picture(10, 10);
    picture.fill(Qt::red);
    // 15 twips is the normal case and must leave sizes alone; 12 gives a factor of 15 / 12 = 1.25,
    // so 100 × 20 becomes 125 × 25. The form is built anew each round, so growth cannot add up.
    for (double twips : {15.0, 12.0}) {
        setTwipsPerPixel(twips);
        QWidget form;
        auto* topic = new QLabel(&form);
        topic->setObjectName(QStringLiteral("imgTopic"));
        topic->setPixmap(picture);
        topic->resize(100, 20);
        auto* other = new QLabel(&form);
        other->setObjectName(QStringLiteral("imgToolIcon0"));
        other->setPixmap(picture);
        other->resize(40, 40);
        common::basFrmDisp::SubScaleListImages(&form);
        const bool large = twips < 15;
        EXPECT_EQ(topic->size(), large ? QSize(125, 25) : QSize(100, 20)) << twips;
        EXPECT_EQ(other->size(), QSize(40, 40)) << twips;
        EXPECT_EQ(other->hasScaledContents(), large) << twips;
    }
}

TEST_F(OrbUtil, TheSubTabStripIsTiledFlushWithItsEdges)
{
    setTwipsPerPixel(15);
    QWidget window;
    auto* strip = new QWidget(&window);
    strip->resize(105, 55);  // not a whole number of 10-pixel tiles
    // One colour per tile lets a single pixel tell which tile was drawn there.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
    QLabel* tiles[6];
    for (int i = 0; i < 6; ++i) {
        QPixmap p(10, 10);
        p.fill(colours[i]);
        tiles[i] = new QLabel(&window);
        tiles[i]->setPixmap(p);
    }
    common::basFrmDisp::SubDrawSubTabBase(strip, 0, tiles[0], tiles[1], tiles[2], tiles[3],
                                          tiles[4], tiles[5], 10);
    const QImage layer = common::SkinCanvas::layer(strip).toImage();
    struct Spot
    {
        int x, y, tile;
    };
    // Flush with a 105 × 55 strip, the right column covers x 95 to 104 and the bottom row y 45 to
    // 54. So x = 100 must show a right tile and y = 52 a bottom one, while y = 25 shows the upper
    // tiles repeated downwards.
    for (const Spot& s :
         {Spot{5, 5, 0}, Spot{5, 25, 0}, Spot{50, 5, 1}, Spot{50, 25, 1}, Spot{100, 5, 2},
          Spot{100, 25, 2}, Spot{5, 52, 3}, Spot{50, 52, 4}, Spot{100, 52, 5}})
        EXPECT_EQ(QColor(layer.pixel(s.x, s.y)), colours[s.tile]) << s.x << "," << s.y;
}

}  // namespace
}  // namespace common::cards
