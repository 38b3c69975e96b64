// The kana index strip and the drawing of its tabs, read by the pixels of the drawn strip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "addressbook/app/CTagWnd2.h"
#include "addressbook/app/CViewBorder.h"
#include "addressbook/app/FrameDrawing.h"
#include "platform/testing/TestSupport.h"

namespace addressbook {
namespace {

using FrameDrawing::Pens;
using FrameDrawing::Rect;

QImage strip(CTagWnd2& tabs) { return tabs.grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST(TabStripTest, TabsHangDownFromTheTopAndOnlyTheCurrentOneJoinsTheAreaAbove)
{
    CTagWnd2 tabs;
    for (const char16_t* t :
         {u"全", u"あ", u"か", u"さ", u"た", u"な", u"は", u"ま", u"や", u"ら", u"わ", u"他"})
        tabs.addTab(QString::fromUtf16(t));
    tabs.resize(tabs.sizeHint());
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    EXPECT_EQ(tabs.sizeHint(), QSize(12 * 30 + 1, 25));
    for (int i = 0; i < tabs.count(); ++i) EXPECT_EQ(tabs.tabRect(i), QRect(30 * i, 0, 30, 25));

    const Pens pens(tabs.palette());
    const QRgb black = QColor(Qt::black).rgb();
    const QRgb white = QColor(Qt::white).rgb();
    const QRgb face = pens.face.rgb();
    const QRgb shadow = pens.shadow.rgb();
    QImage img = strip(tabs);
    img.save(platform::testing::artifactFolder() + QStringLiteral("addressbook-index-tabs.png"));
    // Tab 0 is current: its top is open. Tab 1 stands back behind a shadowed band and a line.
    struct Pixel
    {
        int x, y;
        QRgb want;
        const char* what;
    } pixels[] = {
        {15, 1, face, "current tab's top is open"},
        {15, 2, face, "no line across the current tab"},
        {45, 0, shadow, "band above a tab behind"},
        {45, 1, shadow, "band above a tab behind"},
        {45, 2, black, "line across a tab behind"},
        {30, 10, black, "the outline between two tabs"},
        {31, 10, white, "the lit left edge"},
        {32, 10, white, "the lit left edge, second line"},
        {45, 24, black, "the bottom of the outline"},
        {45, 23, shadow, "the shadowed bottom edge"},
        {30, 24, face, "the cut lower corners"},
        {31, 23, face, "the cut lower corners"},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(img.pixel(p.x, p.y), p.want) << p.what << " at " << p.x << "," << p.y;
    // The labels are drawn inside their tabs.
    for (int i = 0; i < tabs.count(); ++i) {
        int dark = 0;
        for (int y = 5; y < 20; ++y)
            for (int x = 30 * i + 6; x < 30 * i + 25; ++x)
                if (qGray(img.pixel(x, y)) < 100) ++dark;
        EXPECT_GT(dark, 3) << "label of tab " << i;
    }

    // A click chooses the tab under the pointer; it then joins the area above.
    QSignalSpy clicked(&tabs, &QTabBar::tabBarClicked);
    QTest::mouseClick(&tabs, Qt::LeftButton, Qt::NoModifier, QPoint(100, 12));
    EXPECT_EQ(tabs.currentIndex(), 3);
    EXPECT_EQ(clicked.count(), 1);
    img = strip(tabs);
    EXPECT_EQ(img.pixel(105, 2), face);
    EXPECT_EQ(img.pixel(15, 2), black);
    // Right of the last tab nothing is chosen.
    tabs.resize(tabs.sizeHint() + QSize(60, 0));
    QTest::mouseClick(&tabs, Qt::LeftButton, Qt::NoModifier, QPoint(12 * 30 + 30, 12));
    EXPECT_EQ(tabs.currentIndex(), 3);
    // Narrower than its tabs the strip cuts the last ones; none is squeezed or shortened.
    EXPECT_EQ(tabs.minimumSizeHint(), QSize(30, 25));
    tabs.resize(100, 25);
    QApplication::processEvents();
    for (int i = 0; i < tabs.count(); ++i) EXPECT_EQ(tabs.tabRect(i), QRect(30 * i, 0, 30, 25));
}

TEST(TabStripTest, AFrameIsItsOutlineAndItsRaisedOrSunkenLines)
{
    const Pens pens{QPalette()};
    const QRgb grey = QColor(Qt::gray).rgb();
    struct Case
    {
        int depth;
        bool raised;
        int shrunkLeft, shrunkBottom;
        QRgb topLeft, bottomRight;
    } cases[] = {{0, true, 2, 17, grey, grey},
                 {1, true, 3, 16, pens.white.rgb(), pens.shadow.rgb()},
                 {2, false, 4, 15, pens.shadow.rgb(), pens.white.rgb()}};
    for (const Case& c : cases) {
        QImage img(20, 20, QImage::Format_RGB32);
        img.fill(Qt::gray);
        Rect r{2, 2, 17, 17};
        {
            QPainter p(&img);
            p.setPen(QPen(Qt::red));
            FrameDrawing::DrawFrame3D(p, pens, r, c.depth, c.raised, true);
            // The painter's pen is put back.
            EXPECT_EQ(p.pen().color(), QColor(Qt::red)) << c.depth;
        }
        // Depth 0 leaves the rectangle as it was; each line shrinks it by one.
        EXPECT_EQ(r.left, c.shrunkLeft) << c.depth;
        EXPECT_EQ(r.bottom, c.shrunkBottom) << c.depth;
        EXPECT_EQ(img.pixel(2, 10), QColor(Qt::black).rgb()) << c.depth;
        EXPECT_EQ(img.pixel(17, 10), QColor(Qt::black).rgb()) << c.depth;
        // The first line inside: lit at the top left when raised, at the bottom right when not.
        EXPECT_EQ(img.pixel(3, 10), c.topLeft) << c.depth;
        EXPECT_EQ(img.pixel(10, 16), c.bottomRight) << c.depth;
        EXPECT_EQ(img.pixel(10, 10), grey) << c.depth;
    }
}

// The view's border: the picture's edge pieces tile the sides, a raised line outside and a
// sunken one inside; the inside of the view is left to its children.
TEST(TabStripTest, TheViewsBorderTilesThePicturesPiecesAroundTheView)
{
    QWidget view;
    view.setAutoFillBackground(true);
    new CViewBorder(&view);
    view.resize(101, 61);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QImage img = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Pens pens(view.palette());
    const QRgb white = pens.white.rgb();
    const QRgb shadow = pens.shadow.rgb();
    const QRgb face = pens.face.rgb();
    struct Pixel
    {
        int x, y;
        QRgb want;
    } pixels[] = {{50, 0, white},  {50, 1, face},     {50, 3, shadow},   {0, 30, white},
                  {3, 30, shadow}, {100, 30, shadow}, {97, 30, white},   {50, 60, shadow},
                  {50, 57, white}, {0, 0, white},     {100, 60, shadow}, {98, 2, face}};
    for (const Pixel& p : pixels) EXPECT_EQ(img.pixel(p.x, p.y), p.want) << p.x << "," << p.y;
    EXPECT_EQ(img.pixel(50, 30), view.palette().color(QPalette::Window).rgb());

    // An area smaller than two pieces each way takes no border.
    platform::qln3cmn32::CPicture picture;
    picture.LoadImageA(CViewBorder::Picture(view.palette()));
    picture.SetDivisor(3, 3);
    QImage small(7, 20, QImage::Format_RGB32);
    small.fill(Qt::red);
    {
        QPainter p(&small);
        picture.DrawAround(p, small.rect());
    }
    EXPECT_EQ(small.pixel(0, 0), QColor(Qt::red).rgb());
}

}  // namespace
}  // namespace addressbook
