#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <thread>

#include "platform/ui/FontWarmUp.h"

namespace {

// A line of Japanese and Latin text drawn in a font of the machine.
QImage drawSample()
{
    QImage image(200, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont f(QStringLiteral("IPAexGothic"));
    f.setPixelSize(18);
    p.setFont(f);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("献立表 Lumora"));
    return image;
}

// Text drawn while the helper reads the font list comes out as it does without the helper, and
// the list is whole once the helper is gone.
TEST(FontWarmUp, TextDrawnMeanwhileMatchesTextDrawnWithout)
{
    QImage during;
    {
        const platform::ui::FontWarmUp warmUp;
        during = drawSample();
    }
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    EXPECT_EQ(during, drawSample());
    // A second helper over a list already read ends as soon as it is released.
    const platform::ui::FontWarmUp again;
}

// The font configuration read ahead is waited for by whoever asks, as often as asked, and the
// list made after it draws text as before; a second read ahead is the first one.
TEST(FontWarmUp, ConfigurationReadAheadIsWaitedForAndLeavesTextAsItWas)
{
    using platform::ui::FontWarmUp;
    const QImage before = drawSample();
    FontWarmUp::readConfigurationAhead();
    FontWarmUp::readConfigurationAhead();
    std::thread other([] { FontWarmUp::waitForConfiguration(); });
    FontWarmUp::waitForConfiguration();
    other.join();
    {
        const FontWarmUp warmUp;
        FontWarmUp::waitForConfiguration();
        EXPECT_EQ(drawSample(), before);
    }
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

}  // namespace
