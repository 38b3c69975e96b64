// The small icon window and the picture bars of the side frames as a person uses them: the
// buttons show their pictures, a press pushes a button, leaving it lets it up, and the command
// reaches the frame only when the release is over the button it began on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include "platform/testing/TestSupport.h"
#include "postcardprint/app/CSubIcon.h"
#include "postcardprint/app/CommandPictures.h"

using namespace postcardprint;

namespace {

struct Bar
{
    CSubIcon icons;
    QList<int> commands;
    explicit Bar(const std::vector<int>& ids)
    {
        icons.LoadBitmaps(pictures::IconBackground(30), pictures::IconGlyphs(ids, 16),
                          pictures::IconFaces(22));
        icons.SetButtons(ids);
        icons.resize(400, 30);
        icons.show();
        QObject::connect(&icons, &CSubIcon::commandTriggered, [this](int id) { commands << id; });
    }
    QPoint centre(int index) const { return icons.buttons()[size_t(index)].rect.center(); }
    void press(int index) { QTest::mousePress(&icons, Qt::LeftButton, {}, centre(index)); }
    void moveTo(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), icons.mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&icons, &move);
    }
    void release(QPoint at)
    {
        QTest::mouseRelease(&icons, Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }
    // The colour in the middle of a button's face, beside its glyph.
    QColor faceColour(int index)
    {
        const QImage shot = icons.grab().toImage();
        const QRect r = icons.buttons()[size_t(index)].rect;
        return shot.pixelColor(r.left() + 2, r.top() + r.height() / 2);
    }
};

}  // namespace

TEST(SubIcon, ButtonsAreLaidOutFromTwelvePixelsAndEachGapAddsTwenty)
{
    Bar bar({32776, 2774, 0, 57696, 0, 0, 32809});
    const auto& b = bar.icons.buttons();
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0].rect, QRect(12, 4, 22, 22));
    EXPECT_EQ(b[1].rect.left(), 34);
    EXPECT_EQ(b[2].rect.left(), 34 + 22 + 20);
    EXPECT_EQ(b[3].rect.left(), 76 + 22 + 40);
    // Each button can be found by its command, where it is drawn.
    auto* marker = bar.icons.findChild<QWidget*>(QStringLiteral("cmd57696"));
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->geometry(), b[2].rect);
    EXPECT_EQ(marker->toolTip(), QStringLiteral("フォントの変更"));
}

TEST(SubIcon, APressLeftAndTakenBackPostsOnlyWhenReleasedOverTheButton)
{
    Bar bar({32789, 32791, 32790});
    const QColor normal = bar.faceColour(1);
    bar.press(1);
    EXPECT_EQ(bar.icons.pushedIndex(), 1);
    EXPECT_EQ(bar.icons.hotIndex(), 1);
    const QColor pushed = bar.faceColour(1);
    EXPECT_NE(pushed, normal);
    bar.moveTo(QPoint(380, 15));  // off the button, still held
    EXPECT_EQ(bar.icons.hotIndex(), -1);
    EXPECT_EQ(bar.faceColour(1), normal);
    bar.moveTo(bar.centre(1));  // back: pushed again
    EXPECT_EQ(bar.icons.hotIndex(), 1);
    EXPECT_EQ(bar.faceColour(1), pushed);
    bar.moveTo(bar.centre(2));
    bar.release(bar.centre(2));  // over another button: nothing
    EXPECT_TRUE(bar.commands.isEmpty());
    EXPECT_EQ(bar.icons.pushedIndex(), -1);

    bar.press(0);
    bar.release(bar.centre(0));
    EXPECT_EQ(bar.commands, QList<int>{32789});
}

TEST(SubIcon, ADisabledButtonKeepsItsLookAndItsCommandIsDropped)
{
    Bar bar({32776, 2774});
    const QColor enabled = bar.faceColour(0);
    EXPECT_TRUE(bar.icons.SetCommandEnabled(2774, false));
    EXPECT_TRUE(bar.icons.SetButtonEnabled(0, false));  // the previous value
    const QColor disabled = bar.faceColour(0);
    EXPECT_NE(disabled, enabled);
    bar.press(0);
    EXPECT_EQ(bar.icons.pushedIndex(), 0);
    EXPECT_EQ(bar.faceColour(0), disabled);
    bar.release(bar.centre(0));
    EXPECT_TRUE(bar.commands.isEmpty());
}

TEST(SubIcon, ACheckedButtonShowsThePushedFaceWithoutBeingHeld)
{
    Bar bar({32789, 32791});
    bar.press(1);
    const QColor pushed = bar.faceColour(1);
    bar.release(QPoint(380, 15));
    EXPECT_FALSE(bar.icons.SetButtonChecked(0, true));  // the previous value
    EXPECT_EQ(bar.faceColour(0), pushed);
}

TEST(SubIcon, EveryCommandOfTheBarsHasAPictureOfItsOwn)
{
    const std::vector<int> ids = {57600, 57601, 57604, 57603, 57607, 32794, 32793, 32780,
                                  32853, 57666, 57602, 32776, 2774,  32775, 2773,  32777,
                                  57696, 32789, 32791, 32790, 32792, 32855, 32809, 32810,
                                  57635, 57634, 57637, 116,   117};
    QList<QImage> seen;
    for (int id : ids) {
        SCOPED_TRACE(id);
        const QImage glyph = pictures::CommandGlyph(id, 24, true).toImage();
        int inked = 0;
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x) inked += qAlpha(glyph.pixel(x, y)) > 64;
        EXPECT_GT(inked, 24 * 24 / 20);      // something to see
        EXPECT_FALSE(seen.contains(glyph));  // not another command's
        seen << glyph;
        const QImage grey = pictures::CommandGlyph(id, 24, false).toImage();
        EXPECT_NE(grey, glyph);
    }
}
