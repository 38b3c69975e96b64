#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/ui/Twips.h"

using namespace platform::ui;

TEST(Twips, ConvertAt1440PerLogicalInch)
{
    const double tpp = twipsPerPixelX();
    EXPECT_GT(tpp, 0);
    EXPECT_EQ(twipsToPixelsX(1440), int(std::lround(1440 / tpp)));
    EXPECT_EQ(pixelsToTwipsY(10), int(std::lround(10 * twipsPerPixelY())));
}

TEST(Twips, WindowsFontNamesMapToIpaFonts)
{
    struct Case
    {
        const char* from;
        const char* to;
    };
    const Case cases[] = {{"ＭＳ 明朝", "IPAMincho"},        {"@ＭＳ 明朝", "IPAMincho"},
                          {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"MS UI Gothic", "IPAPGothic"},
                          {"ms gothic", "IPAGothic"},        {"DejaVu Sans", "DejaVu Sans"}};
    for (const Case& c : cases)
        EXPECT_EQ(substituteFontFamily(QString::fromUtf8(c.from)), QString::fromLatin1(c.to))
            << c.from;
    const QFont f = makeFont(QString::fromUtf8("ＭＳ 明朝"), 12, true);
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("IPAMincho"));
    EXPECT_TRUE(f.bold());
}
