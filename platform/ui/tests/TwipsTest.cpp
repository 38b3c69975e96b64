#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>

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
                          {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"MS UI Gothic", "IPAexGothic"},
                          {"ms gothic", "IPAGothic"},        {"DejaVu Sans", "DejaVu Sans"}};
    for (const Case& c : cases)
        EXPECT_EQ(substituteFontFamily(QString::fromUtf8(c.from)), QString::fromLatin1(c.to))
            << c.from;
    const QFont f = makeFont(QString::fromUtf8("ＭＳ 明朝"), 12, true);
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("IPAMincho"));
    EXPECT_TRUE(f.bold());
}

// The tests run in the family's locale (ja_JP.UTF-8), where fontconfig's own choice would be
// IPAゴシック for every face a window names and the IPA faces' names would be Japanese; their
// main makes the fonts the suite's as a program's start does.
TEST(Twips, TheWindowsFacesAreTheSuitesWhateverTheLocale)
{
    ASSERT_EQ(QLocale::system().name(), QStringLiteral("ja_JP"))
        << "the locale ja_JP.UTF-8 is not generated here (scripts/install-deps.sh makes it)";
    struct Case
    {
        const char* windows;
        const char* face;
    };
    const Case cases[] = {{"ＭＳ ゴシック", "IPAGothic"},      {"ＭＳ Ｐゴシック", "IPAPGothic"},
                          {"MS UI Gothic", "IPAexGothic"},     {"ＭＳ 明朝", "IPAMincho"},
                          {"@ＭＳ 明朝", "IPAMincho"},         {"ＭＳ Ｐ明朝", "IPAPMincho"},
                          {"ＨＧ丸ｺﾞｼｯｸM-PRO", "IPAexGothic"}, {"Arial", "DejaVu Sans"},
                          {"Times New Roman", "DejaVu Serif"}};
    for (const Case& c : cases) {
        // A font a window makes with the Windows name itself, not through makeFont.
        QFont asked(QString::fromUtf8(c.windows));
        asked.setPointSizeF(9);
        EXPECT_EQ(QFontInfo(asked).family(), QString::fromLatin1(c.face)) << c.windows;
    }
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("IPAGothic")));
    // Every window that names no font: "MS UI Gothic" 9 points.
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("IPAexGothic"));
    EXPECT_EQ(QApplication::font().pointSizeF(), 9.0);
    EXPECT_EQ(QFontInfo(QFont()).family(), QStringLiteral("IPAexGothic"));
    // The programs a program starts get the desktop's own font language.
    EXPECT_FALSE(qEnvironmentVariableIsSet("FC_LANG"));
}
