// The card window as a person sees it: the standard child-window size, the tool strip painted
// from its pieces, the card sheet's picture, and the frames the pointer leaves on the strips.
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QWindow>
#include <cmath>

#include "common/ui/BevelToolButton.h"
#include "common/ui/basFrmDisp.h"
#include "platform/testing/TestSupport.h"
#include "socialbook/app/frmOtukiai.h"
#include "socialbook/app/tests/CardWindowFixture.h"
#include "socialbook/cards/OtukiaiIcons.h"
#include "socialbook/cards/OtukiaiSkin.h"
#include "tests/lookfit/LookFitRun.h"

namespace socialbook::test {
namespace {

class CardSkinTest : public CardWindowTest
{
protected:
    // The install's card sheet picture, as the build draws it, in the data root.
    void putSheetPicture()
    {
        const QString folder = m_root + QStringLiteral("Def/Picture/Card/");
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(OtukiaiIcons::cardPage().save(folder + QStringLiteral("CardOtuk.bmp"), "BMP"));
    }
    QImage shot(QWidget* widget) const { return widget->grab().toImage(); }
    QColor at(const QImage& image, int x, int y) const { return image.pixelColor(x, y); }
    QWidget* strip() { return find<QWidget>(QStringLiteral("picTool")); }
    QPoint centre(QWidget* b) const
    {
        return b->mapTo(w(), QPoint(b->width() / 2, b->height() / 2));
    }
    // The raised frame around a button on its strip: white over its top and at its left, black
    // under its bottom and at its right (strip pixels).
    void expectRaised(const QImage& image, QWidget* b) const
    {
        const QRect r = b->geometry();
        EXPECT_EQ(at(image, r.left() + r.width() / 2, r.top() + 1), QColor(Qt::white));
        EXPECT_EQ(at(image, r.left() + 1, r.top() + r.height() / 2), QColor(Qt::white));
        EXPECT_EQ(at(image, r.left() + r.width() / 2, r.bottom() - 1), QColor(Qt::black));
        EXPECT_EQ(at(image, r.right() + 1, r.top() + r.height() / 2), QColor(Qt::black));
    }
    // The frame's places show what the strip showed before any frame was drawn.
    void expectErased(const QImage& image, const QImage& before, QWidget* b) const
    {
        const QRect r = b->geometry();
        for (const QPoint p : {QPoint(r.left() + r.width() / 2, r.top() + 1),
                               QPoint(r.left() + 1, r.top() + r.height() / 2),
                               QPoint(r.left() + r.width() / 2, r.bottom() - 1),
                               QPoint(r.right() + 1, r.top() + r.height() / 2)})
            EXPECT_EQ(at(image, p.x(), p.y()), at(before, p.x(), p.y()))
                << b->objectName().toStdString() << " at " << p.x() << "," << p.y();
    }
};

TEST_F(CardSkinTest, TheWindowIsTheStandardChildSizeWithItsStripAndSheetPainted)
{
    putSheetPicture();
    open();
    // Fixed at 792 pixels wide and 454 high under the menu bar.
    EXPECT_EQ(w()->minimumSize(), w()->maximumSize());
    EXPECT_EQ(w()->width(), 792);
    QWidget* note = find<QWidget>(QStringLiteral("picNote"));
    QWidget* top = find<QWidget>(QStringLiteral("fraTop"));
    EXPECT_EQ(w()->height() - top->mapTo(w(), QPoint(0, 0)).y(), 454);
    EXPECT_EQ(top->height(), 56);

    // The strip: its left end, ten slots 56 pixels apart from 34 on, then the separator and
    // the fill to the right edge.
    const QImage bar = shot(strip());
    const QImage left = OtukiaiSkin::toolPiece(0, 56).toImage();
    const QImage slot = OtukiaiSkin::toolPiece(1, 56).toImage();
    const QImage sep = OtukiaiSkin::toolPiece(2, 56).toImage();
    const QImage fill = OtukiaiSkin::toolPiece(3, 56).toImage();
    EXPECT_EQ(at(bar, 15, 10), left.pixelColor(15, 10));
    EXPECT_NE(at(bar, 15, 10), at(bar, 20, 10));  // the grip
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(at(bar, 34 + 56 * k + 1, 20), slot.pixelColor(1, 20)) << "slot " << k;
        EXPECT_EQ(at(bar, 34 + 56 * k + 55, 20), slot.pixelColor(55, 20)) << "slot " << k;
    }
    EXPECT_EQ(at(bar, 34 + 560 + 6, 20), sep.pixelColor(6, 20));
    EXPECT_EQ(at(bar, bar.width() - 20, 30), fill.pixelColor(20, 30));
    // Every tool icon stands inside its own slot.
    for (int index : {0, 1, 2, 3, 4, 5, 13, 10, 6, 7}) {
        auto* icon = find<QWidget>(QStringLiteral("imgToolIcon_%1").arg(index));
        const int slotNo = (icon->x() - 34) / 56;
        EXPECT_GE(icon->x(), 34 + 56 * slotNo) << index;
        EXPECT_LE(icon->geometry().right(), 34 + 56 * slotNo + 55) << index;
    }

    // The card sheet shows its picture at its natural size: the paper and the ruled line.
    const QImage sheet = shot(note);
    const QImage page = OtukiaiIcons::cardPage();
    EXPECT_EQ(page.size(), note->size());
    EXPECT_EQ(at(sheet, note->width() - 30, 46), page.pixelColor(note->width() - 30, 46));
    EXPECT_EQ(at(sheet, note->width() - 30, 60), page.pixelColor(note->width() - 30, 60));
    EXPECT_NE(page.pixelColor(note->width() - 30, 46), page.pixelColor(note->width() - 30, 60));
    w()->grab().save(platform::testing::artifactFolder() + "socialbook-card-skin.png");
}

// Moving from one tool icon to the next erases the first icon's frame on the strip from the
// slot piece and raises the second's; the bare strip erases it; a press sinks it.
TEST_F(CardSkinTest, TheFrameOfTheIconLeftIsErasedFromTheStrip)
{
    open();
    QWindow* handle = w()->windowHandle();
    ASSERT_NE(handle, nullptr);
    QWidget* print = find<QWidget>(QStringLiteral("imgToolIcon_4"));
    QWidget* help = find<QWidget>(QStringLiteral("imgToolIcon_6"));
    const QImage before = shot(strip());

    // The pointer comes from the sheet, wherever an earlier window left it.
    QTest::mouseMove(handle, find<QWidget>(QStringLiteral("picNote"))->mapTo(w(), QPoint(3, 3)));
    QTest::mouseMove(handle, centre(print));
    expectRaised(shot(strip()), print);
    QTest::mouseMove(handle, centre(help));
    QImage now = shot(strip());
    expectErased(now, before, print);
    expectRaised(now, help);

    // The bare strip past the slots erases the frame too.
    QTest::mouseMove(handle, strip()->mapTo(w(), QPoint(strip()->width() - 20, 20)));
    expectErased(shot(strip()), before, help);

    // Held down: a sunken frame, the icon one pixel right and down; let go: raised, in place.
    const QPoint place = help->pos();
    QTest::mouseMove(handle, centre(help));
    QTest::mousePress(handle, Qt::LeftButton, {}, centre(help));
    EXPECT_EQ(help->pos(), place + QPoint(1, 1));
    now = shot(strip());
    const QRect r = QRect(place, help->size());
    EXPECT_EQ(at(now, r.left() + r.width() / 2, r.top() + 1), QColor(Qt::black));
    EXPECT_EQ(at(now, r.right() + 1, r.top() + r.height() / 2), QColor(Qt::white));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, help->mapTo(w(), QPoint(5, 5)));
    EXPECT_EQ(help->pos(), place);
    expectRaised(shot(strip()), help);

    // The sub-tool icons do the same on the sheet's paper.
    QWidget* sub = find<QWidget>(QStringLiteral("picSubTool"));
    QWidget* memo = find<QWidget>(QStringLiteral("imgSubToolIcon_0"));
    QWidget* family = find<QWidget>(QStringLiteral("imgSubToolIcon_1"));
    const QImage paper = shot(sub);
    QTest::mouseMove(handle, centre(memo));
    expectRaised(shot(sub), memo);
    QTest::mouseMove(handle, centre(family));
    expectErased(shot(sub), paper, memo);
    expectRaised(shot(sub), family);
}

// The screen's twips per pixel: 15 with normal fonts, 12 with large ones (pixel scale 1.25).
class CardWindowFonts : public CardSkinTest, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        common::basFrmDisp::ScreenMetrics m;
        m.twipsPerPixelX = m.twipsPerPixelY = GetParam();
        common::basFrmDisp::SetMetrics(m);
        common::basFrmDisp::SubSetPixelScale();
        common::basFrmDisp::SubSetWindowSizes();
        CardSkinTest::SetUp();
    }
    void TearDown() override
    {
        CardSkinTest::TearDown();
        common::basFrmDisp::ResetMetrics();
        common::basFrmDisp::SubSetPixelScale();
        common::basFrmDisp::SubSetWindowSizes();
    }
    int scaled(int pixels) const { return int(std::lround(pixels * 15.0 / GetParam())); }
    // The memo typed in its window, as a person does, so that the balloon shows.
    void typeMemo(const QString& text)
    {
        find<QToolButton>(QStringLiteral("imgSubToolIcon_0"))->click();
        QWidget* memo = common::cards::cardForms().Dialogs.Item(QStringLiteral("frmCardMemo"));
        ASSERT_NE(memo, nullptr);
        type(memo->findChild<QPlainTextEdit*>(QStringLiteral("txtMemo")), text);
        memo->close();
        QApplication::processEvents();
    }
};

// With large fonts the topic picture, the strip's shade and the memo balloon grow by the pixel
// scale and stretch their pictures; the tool bar and its icons follow right of the shade, the
// balloon keeps clear of the sheet's other controls, and the window still looks whole. With
// normal fonts nothing moves.
TEST_P(CardWindowFonts, PicturesGrowWithLargeFontsAndTheStripFollows)
{
    const bool large = GetParam() < 15;
    open();
    auto* topic = find<QLabel>(QStringLiteral("imgTopic"));
    auto* shade = find<QLabel>(QStringLiteral("imgToolLeft"));
    auto* balloon = find<QLabel>(QStringLiteral("imgHukidasi"));
    auto* label = find<QLabel>(QStringLiteral("lblHukidasi"));
    QWidget* top = find<QWidget>(QStringLiteral("fraTop"));
    ASSERT_TRUE(topic && shade && balloon && label && top);

    // The pictures' own sizes at normal fonts: the topic 80 × 56, the shade 8 × 56, the balloon
    // as wide as the photo and as high as its label's three lines with the break after them,
    // inside its margins and 1-pixel border.
    const QMargins around = balloon->layout()->contentsMargins();
    const int balloonHeight =
        label->fontMetrics().lineSpacing() * 4 + around.top() + around.bottom() + 2;
    EXPECT_EQ(topic->size(), QSize(scaled(80), scaled(56)));
    EXPECT_EQ(shade->size(), QSize(scaled(8), scaled(56)));
    EXPECT_EQ(balloon->size(), QSize(scaled(124), scaled(balloonHeight)));
    EXPECT_TRUE(topic->hasScaledContents());
    EXPECT_EQ(shade->hasScaledContents(), large);
    EXPECT_EQ(balloon->hasScaledContents(), large);

    // The strip: shade right of the topic, the tool bar right of the shade to the window's edge,
    // all as tall as the grown pictures; the window is the standard size in pixels.
    EXPECT_EQ(w()->width(), scaled(792));
    EXPECT_EQ(top->height(), scaled(56));
    EXPECT_EQ(shade->pos(), QPoint(topic->geometry().right() + 1, 0));
    EXPECT_EQ(strip()->geometry(),
              QRect(shade->geometry().right() + 1, 0, w()->width() - scaled(88), scaled(56)));
    EXPECT_EQ(topic->findChild<QLabel*>(QStringLiteral("imgTopicSub"))->geometry(),
              QRect(0, topic->height() - 14, topic->width(), 13));
    // Every icon stands in its own slot, the slots painted 56 pixels times the scale apart from
    // 34 on, and below none of the pictures.
    const double slot = 56 * 15.0 / GetParam();
    const int toolIcons[] = {0, 1, 2, 3, 4, 5, 13, 10, 6, 7};
    for (int k = 0; k < 10; ++k) {
        auto* icon = find<QWidget>(QStringLiteral("imgToolIcon_%1").arg(toolIcons[k]));
        const QRect r = icon->geometry();
        EXPECT_EQ(icon->parentWidget(), strip());
        EXPECT_GE(r.left(), 34 + std::floor(slot * k)) << k;
        EXPECT_LE(r.right(), 34 + std::ceil(slot * (k + 1)) - 1) << k;
        EXPECT_GE(r.top(), 0) << k;
        EXPECT_LE(r.bottom(), strip()->height() - 1) << k;
        EXPECT_GT(icon->mapTo(top, QPoint(0, 0)).x(), shade->geometry().right()) << k;
    }
    // The strip is painted over its whole height: the slot piece stretched to it.
    const QImage bar = shot(strip());
    const QImage piece = OtukiaiSkin::toolPiece(1, 56).toImage();
    const QColor low = at(bar, 34 + 1, strip()->height() - 3);
    const QColor want = piece.pixelColor(1, 53);
    EXPECT_LE(std::abs(low.red() - want.red()) + std::abs(low.green() - want.green()) +
                  std::abs(low.blue() - want.blue()),
              6)
        << low.name().toStdString() << " " << want.name().toStdString();

    // A memo shows the balloon; it lies inside the sheet clear of every other control on it.
    typeMemo(QStringLiteral("あしたは山田さんの誕生日"));
    ASSERT_TRUE(balloon->isVisible());
    EXPECT_FALSE(label->text().trimmed().isEmpty());
    EXPECT_EQ(balloon->size(), QSize(scaled(124), scaled(balloonHeight)));
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    QWidget* note = find<QWidget>(QStringLiteral("picNote"));
    const QRect place(balloon->mapTo(note, QPoint(0, 0)), balloon->size());
    EXPECT_TRUE(note->rect().contains(place));
    for (const QString& name :
         {QStringLiteral("ImgPhoto"), QStringLiteral("btnGazou_1"), QStringLiteral("fraAddress"),
          QStringLiteral("picSubTool"), QStringLiteral("lblSubTabNm_0")}) {
        QWidget* other = find<QWidget>(name);
        ASSERT_TRUE(other->isVisible()) << name.toStdString();
        const QRect r(other->mapTo(note, QPoint(0, 0)), other->size());
        EXPECT_FALSE(place.intersects(r)) << name.toStdString();
    }

    // What a person sees at this size: no text cut, no control over another or outside.
    platform::uiprobe::FitOptions options;
    options.program = QStringLiteral("socialbook");
    options.pngFolder = lookfit::pngFolder();
    options.exemptions = &lookfit::exemptions();
    // The smallest screen, 800 × 600 pixels of 15 twips, holds as many twips at this scale.
    options.screen = QSize(int(12000 / GetParam()), int(9000 / GetParam()));
    const platform::uiprobe::FitResult fit = platform::uiprobe::checkWindow(
        w(), QStringLiteral("frmOtukiai-") + QString::number(GetParam()), options);
    for (const platform::uiprobe::FitFault& f : fit.faults)
        ADD_FAILURE() << platform::uiprobe::fitKindName(f.kind).toStdString() << " "
                      << f.control.toStdString() << " " << f.detail.toStdString() << " ("
                      << f.size.toStdString() << ")";
}

INSTANTIATE_TEST_SUITE_P(TwipsPerPixel, CardWindowFonts, ::testing::Values(15.0, 12.0),
                         [](const ::testing::TestParamInfo<double>& i) {
                             return i.param < 15 ? std::string("large") : std::string("normal");
                         });

}  // namespace
}  // namespace socialbook::test
