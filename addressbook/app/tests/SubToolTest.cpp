// The small tool bar's pictures: one cell per button, told apart, and greyed for the buttons
// that cannot be pressed; a bar made from them shows them on its buttons.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include "addressbook/app/SubTool.h"
#include "addressbook/app/SubToolPictures.h"
#include "platform/qln3cmn32/Qln3Cmn32.h"
#include "platform/testing/TestSupport.h"

namespace addressbook {
namespace {

using SubToolPictures::kButtons;
using SubToolPictures::kCell;

QImage cell(const QImage& strip, int i) { return strip.copy(i * kCell, 0, kCell, kCell); }

// Counts the pixels that are not fully transparent; each comparison adds 0 or 1. The image needs
// an alpha channel, as an opaque format would count every pixel.
int inkedPixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 0;
    return n;
}

TEST(SubToolTest, EachButtonHasAPictureOfItsOwnAndTheGreyedStripHasNoColour)
{
    // Both strips are brought to the same 32-bit format with alpha, so that inkedPixels can read
    // transparency and the comparisons between them are of pixels, not of formats.
    const QImage on = SubToolPictures::Strip(true).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage off =
        SubToolPictures::Strip(false).toImage().convertToFormat(QImage::Format_ARGB32);
    on.save(platform::testing::artifactFolder() + QStringLiteral("addressbook-sub-tool.png"));
    for (const QImage* strip : {&on, &off}) {
        ASSERT_EQ(strip->size(), QSize(kCell * kButtons, kCell));
        for (int i = 0; i < kButtons; ++i) {
            EXPECT_GT(inkedPixels(cell(*strip, i)), 20) << i;
            // Starting at i + 1 compares each pair of cells once and never a cell with itself.
            for (int j = i + 1; j < kButtons; ++j)
                EXPECT_NE(cell(*strip, i), cell(*strip, j)) << i << " " << j;
        }
    }
    bool coloured = false;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell * kButtons; ++x) {
            const QRgb c = off.pixel(x, y);
            // Equal red, green and blue is a pure grey. The normal strip is judged the other way
            // round: one pixel whose red and blue differ is enough to call it coloured.
            EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << x << "," << y;
            const QRgb d = on.pixel(x, y);
            coloured |= qRed(d) != qBlue(d);
        }
    EXPECT_TRUE(coloured);
    for (int i = 0; i < kButtons; ++i) EXPECT_NE(cell(on, i), cell(off, i)) << i;
}

TEST(SubToolTest, ABarOfThePicturesShowsTheGreyedPictureWhileItsCommandCannotRun)
{
    platform::qln3cmn32::CCustomBar bar;
    ASSERT_TRUE(bar.LoadBitmapA(SubToolPictures::Strip(true), SubToolPictures::Strip(false)));
    bar.SetButtons({1515, 1514, 1516, 1513}, {});
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QAction* copy = bar.action(1514);
    ASSERT_TRUE(copy);
    // The cast gives null if the bar made some other kind of widget for the action, and the
    // assertion then stops the test before the pointer is used.
    auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(copy));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->iconSize(), QSize(kCell, kCell));
    // grab() paints the widget as it is now, so the two pictures can be taken one after the other
    // without waiting for a repaint.
    const QImage enabled = button->grab().toImage();
    copy->setEnabled(false);
    const QImage disabled = button->grab().toImage();
    EXPECT_NE(enabled, disabled);
    int clicks = 0;
    // Only the id 1513 is counted, so a button that reported another command's id would leave the
    // count at 0.
    QObject::connect(&bar, &platform::qln3cmn32::CCustomBar::commandTriggered,
                     [&](int id) { clicks += id == 1513; });
    QTest::mouseClick(bar.widgetForAction(bar.action(1513)), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(SubToolTest, TheViewsBarRunsItsCommandsAndFollowsWhetherTheyCanRun)
{
    QWidget owner;
    QAction cut, copy, remove;
    // One counter per command given: cut, copy and delete in that order. Paste has no action and
    // therefore no counter.
    int runs[3] = {0, 0, 0};
    QObject::connect(&cut, &QAction::triggered, [&] { ++runs[0]; });
    QObject::connect(&copy, &QAction::triggered, [&] { ++runs[1]; });
    QObject::connect(&remove, &QAction::triggered, [&] { ++runs[2]; });
    // No paste command given: its button stays disabled.
    auto* bar = CreateSubTool(&owner, &cut, &copy, nullptr, &remove);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->objectName(), QStringLiteral("QuillSubTool"));
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    // Searches all descendants of the owner by object name and gives null when none matches, so
    // the loop below asserts each button before reading it.
    auto button = [&](const char* name) {
        return owner.findChild<QToolButton*>(QLatin1String(name));
    };
    const struct
    {
        const char* name;
        const char16_t* tip;
    } buttons[] = {{"btnCut", u"切り取り"},
                   {"btnCopy", u"コピー"},
                   {"btnPaste", u"貼り付け"},
                   {"btnDelete", u"削除"}};
    // Starts below zero so that a first button standing at x = 0 still counts as further right.
    int left = -1;
    for (const auto& b : buttons) {
        ASSERT_TRUE(button(b.name)) << b.name;
        EXPECT_EQ(button(b.name)->toolTip(), QString::fromUtf16(b.tip)) << b.name;
        EXPECT_GT(button(b.name)->x(), left) << b.name;  // in this order, left to right
        left = button(b.name)->x();
    }
    EXPECT_FALSE(button("btnPaste")->isEnabled());
    QTest::mouseClick(button("btnCut"), Qt::LeftButton);
    QTest::mouseClick(button("btnDelete"), Qt::LeftButton);
    // One run each shows that every click reached its own command and was passed on just once.
    EXPECT_EQ(runs[0], 1);
    EXPECT_EQ(runs[2], 1);
    // The button follows its command; while the command cannot run a click does nothing.
    const QImage before = button("btnCopy")->grab().toImage();
    // The change is made on the action, not on the button; the button has to pick up both its
    // state and its greyed picture from there.
    copy.setEnabled(false);
    EXPECT_FALSE(button("btnCopy")->isEnabled());
    EXPECT_NE(button("btnCopy")->grab().toImage(), before);
    QTest::mouseClick(button("btnCopy"), Qt::LeftButton);
    EXPECT_EQ(runs[1], 0);
    copy.setEnabled(true);
    EXPECT_TRUE(button("btnCopy")->isEnabled());
    QTest::mouseClick(button("btnCopy"), Qt::LeftButton);
    // The total is 1 and not 2: the click made while the command was disabled was dropped, not
    // kept for later.
    EXPECT_EQ(runs[1], 1);
}

}  // namespace
}  // namespace addressbook
