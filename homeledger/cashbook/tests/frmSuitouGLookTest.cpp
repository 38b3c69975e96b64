// How the cash-book window looks, read from the pixels of the window as it is shown offscreen:
// the skinned tool strip and its icons under the pointer.
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "common/ui/DefaultSkin.h"
#include "common/ui/SkinCanvas.h"
#include "homeledger/cashbook/SuitouSkin.h"
#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/testsupport/CashYear.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/ui/Twips.h"

namespace homeledger {
namespace {

using common::DefaultSkin::Piece;
using ledgertest::LedgerTest;
using suitoug::SuitouToolStrip;

class Look : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        cashtest::SetCalendarYear2005();
    }
    std::unique_ptr<frmSuitouG> open()
    {
        auto w = std::make_unique<frmSuitouG>();
        w->resize(1000, 600);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }
};

// Colours compared where stretching a piece may blend a little.
bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8;
}

// The colour of one side of a frame on a strip, by name: "white", "black", or "strip" where
// the strip's own painted picture (or its plain background) shows.
QString side(const QImage& shown, const QImage& painted, const QColor& ground, QPoint at)
{
    const QColor c = shown.pixelColor(at);
    const QColor under = painted.pixelColor(at);
    if (c == (under.alpha() == 0 ? ground : under)) return QStringLiteral("strip");
    if (c == QColor(Qt::white)) return QStringLiteral("white");
    if (c == QColor(Qt::black)) return QStringLiteral("black");
    return c.name();
}

// The frame around an icon as it shows on its strip, top/left/bottom/right: its lines stand
// one pixel in from the icon's top and left, on its last column and two pixels above its bottom.
QString frame(QWidget* strip, QWidget* icon, const QColor& ground = Qt::white)
{
    QApplication::processEvents();
    const QImage shown = strip->grab().toImage();
    const QImage painted = common::SkinCanvas::layer(strip).toImage();
    const int l = icon->x();
    const int t = icon->y();
    const int w = icon->width() - 1;
    const int h = icon->height();
    return side(shown, painted, ground, {l + w / 2, t + 1}) + "/" +
           side(shown, painted, ground, {l + 1, t + h / 2}) + "/" +
           side(shown, painted, ground, {l + w / 2, t + h - 2}) + "/" +
           side(shown, painted, ground, {l + w, t + h / 2});
}

// The first pixel inside an icon that differs from what its strip paints there, in strip
// coordinates; (-1, -1) when none does.
QPoint picture(QWidget* strip, QWidget* icon, const QColor& ground = Qt::white)
{
    QApplication::processEvents();
    const QImage shown = strip->grab().toImage();
    const QImage painted = common::SkinCanvas::layer(strip).toImage();
    const QRect inside = icon->geometry().adjusted(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor under = painted.pixelColor(x, y);
            if (shown.pixelColor(x, y) != (under.alpha() == 0 ? ground : under)) return {x, y};
        }
    return {-1, -1};
}

TEST_F(Look, TheToolStripIsPaintedFromItsPiecesAndFramesItsIcons)
{
    auto w = open();
    auto* strip = w->findChild<SuitouToolStrip*>(QStringLiteral("picTool"));
    ASSERT_NE(strip, nullptr);
    // Across the window under the menus, 960 twips high.
    EXPECT_EQ(strip->geometry().left(), 0);
    EXPECT_EQ(strip->y(),
              w->findChild<QMenuBar*>(QStringLiteral("mnuBar"))->geometry().bottom() + 1);
    EXPECT_EQ(strip->width(), w->width());
    EXPECT_EQ(strip->height(), platform::ui::twipsToPixelsY(960));

    const QImage painted = common::SkinCanvas::layer(strip).toImage();
    const auto at = [](Piece p, int x) {
        return common::DefaultSkin::piece(p).toImage().pixelColor(x, 24);
    };
    // The left end, seven slots of 56 pixels from 34 on, the separator, fill pieces 13 pixels
    // after it, the right end 3 pixels before the edge.
    ASSERT_FALSE(near(at(Piece::ToolSlot, 28), at(Piece::ToolFill, 28)));
    EXPECT_TRUE(near(painted.pixelColor(5, 32), at(Piece::ToolLeft, 5)));
    for (int k = 0; k < 7; ++k)
        EXPECT_TRUE(near(painted.pixelColor(34 + 56 * k + 28, 32), at(Piece::ToolSlot, 28))) << k;
    EXPECT_TRUE(near(painted.pixelColor(426 + 6, 32), at(Piece::ToolSeparator, 6)));
    EXPECT_TRUE(near(painted.pixelColor(439 + 28, 32), at(Piece::ToolFill, 28)));
    EXPECT_TRUE(near(painted.pixelColor(strip->width() - 1, 32), at(Piece::ToolRight, 2)));

    // Left to right: search, print, settings, quick input, use-by list, help, end; each 840 x 720
    // twips, 120 twips down, its caption part of its picture and its fuller name its tip.
    struct Icon
    {
        int index;
        int left;  // twips
        const char* tip;
    };
    const Icon icons[] = {{0, 510, "検索"},          {1, 1350, "印刷"},         {2, 2190, "設定"},
                          {6, 3030, "クイック入力"}, {3, 3900, "消費期限表示"}, {4, 4740, "ヘルプ"},
                          {5, 5580, "終了"}};
    QList<QImage> pictures;
    for (const Icon& c : icons) {
        auto* icon = strip->findChild<QToolButton*>(QStringLiteral("imgToolIcon_%1").arg(c.index));
        ASSERT_NE(icon, nullptr) << c.index;
        const int left = platform::ui::twipsToPixelsX(c.left);
        EXPECT_EQ(icon->geometry(),
                  QRect(left, 8, platform::ui::twipsToPixelsX(c.left + 840) - left + 1, 48))
            << c.index;
        EXPECT_EQ(icon->toolTip(), QString::fromUtf8(c.tip)) << c.index;
        EXPECT_EQ(icon->toolButtonStyle(), Qt::ToolButtonIconOnly) << c.index;
        const QImage image = icon->icon().pixmap(icon->iconSize()).toImage();
        ASSERT_FALSE(image.isNull()) << c.index;
        // The caption is lettered in the picture's lower part, under the drawing.
        int ink = 0;
        for (int y = 30; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() > 128 &&
                    image.pixelColor(x, y).lightness() < 100)
                    ++ink;
        EXPECT_GT(ink, 10) << c.index;
        for (const QImage& other : pictures) EXPECT_NE(image, other) << c.index;
        pictures << image;
    }

    // Under the pointer: raised; held: sunken with the picture a pixel right and down; let go
    // away from it (so nothing runs): no frame, raised again when the pointer comes back.
    auto* print = strip->findChild<QToolButton*>(QStringLiteral("imgToolIcon_1"));
    auto* settings = strip->findChild<QToolButton*>(QStringLiteral("imgToolIcon_2"));
    const QPoint rest = picture(strip, print);
    ASSERT_NE(rest, QPoint(-1, -1));
    EXPECT_EQ(frame(strip, print), "strip/strip/strip/strip");
    QTest::mouseMove(print, QPoint(20, 20));
    EXPECT_EQ(frame(strip, print), "white/white/black/black");
    QTest::mousePress(print, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(frame(strip, print), "black/black/white/white");
    EXPECT_EQ(picture(strip, print), rest + QPoint(1, 1));
    QTest::mouseMove(print, QPoint(20, 80));
    QTest::mouseRelease(print, Qt::LeftButton, {}, QPoint(20, 80));
    QTest::mouseMove(strip, QPoint(700, 30));
    EXPECT_EQ(frame(strip, print), "strip/strip/strip/strip");
    QTest::mouseMove(print, QPoint(20, 20));
    EXPECT_EQ(frame(strip, print), "white/white/black/black");
    EXPECT_EQ(picture(strip, print), rest);
    // On to the next icon: the first loses its frame, the next takes it; the bare strip takes
    // every frame away.
    QTest::mouseMove(settings, QPoint(20, 20));
    EXPECT_EQ(frame(strip, print), "strip/strip/strip/strip");
    EXPECT_EQ(frame(strip, settings), "white/white/black/black");
    QTest::mouseMove(strip, QPoint(700, 30));
    EXPECT_EQ(frame(strip, settings), "strip/strip/strip/strip");
    // Nothing opened on the way.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace homeledger
