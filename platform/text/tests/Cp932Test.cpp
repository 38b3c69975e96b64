/*
 * Fixes the expected results of the CP932 helpers: byte lengths and cuts, encoding and decoding,
 * width and kana conversion, and the clean-up of number text. Most tests compare literals read as
 * UTF-8 with an exact result, and the tests share no state.
 */
#include <gtest/gtest.h>

#include "platform/text/Cp932.h"

using namespace platform::text;

TEST(Cp932, LengthCountsHalfWidthAsOneAndOthersAsTwo)
{
    struct Case
    {
        const char* text;
        int bytes;
    };
    // A half-width voiced mark is a byte of its own, hence 5 for "ｶｹｲﾎﾞ". The emoji counts 1
    // because it is encoded as a single "?".
    const Case cases[] = {{"家計簿", 6},    {"ｶｹｲﾎﾞ", 5}, {"A家", 3}, {"", 0},
                          {"費目･内訳", 9}, {"\\", 1},    {"　", 2},  {"😀", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(cp932Length(QString::fromUtf8(c.text)), c.bytes) << c.text;
}

TEST(Cp932, CutNeverSplitsADoubleByteCharacter)
{
    struct Case
    {
        const char* text;
        int limit;
        const char* expected;
    };
    // In "ab家c" with limit 3 one byte is left, too few for 家; the cut ends there and does not pull
    // the "c" forward.
    const Case cases[] = {{"家計簿", 5, "家計"}, {"ab家c", 3, "ab"}, {"ab家c", 4, "ab家"},
                          {"abc", 5, "abc"},     {"家", 1, ""},      {"abc", 0, ""},
                          {"ｶｹｲ", 2, "ｶｹ"},      {"😀a", 1, "😀"}};
    for (const Case& c : cases)
        EXPECT_EQ(cutCp932(QString::fromUtf8(c.text), c.limit), QString::fromUtf8(c.expected))
            << c.text << " " << c.limit;
}

TEST(Cp932, RoundTripKeepsBackslashTildeAndKana)
{
    const QString text = QString::fromUtf8("C:\\DATA\\家計簿～ｶﾅ①");
    const QByteArray bytes = toCp932(text);
    // A CP932 trail byte can also be 0x5C, so this count suits only text without such characters.
    EXPECT_EQ(bytes.count('\\'), 2);
    EXPECT_EQ(fromCp932(bytes), text);
    EXPECT_EQ(toCp932(QString::fromUtf8("😀")), QByteArray("?"));
}

TEST(Cp932, DecodingBrokenBytesNeverFails)
{
    // A lead byte at the end without its trail byte is dropped.
    EXPECT_EQ(fromCp932(QByteArray("a\x88")), QStringLiteral("a"));
    EXPECT_FALSE(fromCp932(QByteArray("\x80\xFD\xFF")).isEmpty());
    // The third byte falls inside 計: leftBytes counts bytes, where cutCp932 would stop after 家.
    EXPECT_EQ(leftBytes(QString::fromUtf8("家計"), 3).size(), 3);
}

TEST(Cp932, FilesAreReadAsUtf8OrElseCp932)
{
    const QString text = QString::fromUtf8("家計簿");
    EXPECT_EQ(decodeUtf8OrCp932(text.toUtf8()), text);
    // These CP932 bytes are not valid UTF-8, which is what brings the fallback into play.
    EXPECT_EQ(decodeUtf8OrCp932(toCp932(text)), text);
    EXPECT_EQ(decodeUtf8OrCp932(QByteArray("\xEF\xBB\xBF") + text.toUtf8()), text);
}

TEST(Cp932, WidthAndKanaConversions)
{
    // A kana and its voiced mark join into one wide character, and part again when narrowed.
    EXPECT_EQ(toWide(QString::fromUtf8("ｶﾞｷﾞｸﾞA1 ﾊﾟ")), QString::fromUtf8("ガギグＡ１　パ"));
    EXPECT_EQ(toNarrow(QString::fromUtf8("ガＡ１　パ")), QString::fromUtf8("ｶﾞA1 ﾊﾟ"));
    EXPECT_EQ(toHiragana(QString::fromUtf8("カケイボ")), QString::fromUtf8("かけいぼ"));
    EXPECT_EQ(toKatakana(QString::fromUtf8("かけいぼ")), QString::fromUtf8("カケイボ"));
}

TEST(Cp932, NumberTextTakesFullWidthDigitsSignsAndSeparators)
{
    // Separators vanish and a wide blank becomes an ASCII one without being trimmed; other text
    // passes unchanged.
    const struct
    {
        const char* typed;
        const char* number;
    } cases[] = {
        {"３，０００", "3000"}, {"3,000", "3000"}, {"１、２３４", "1234"}, {"２．０", "2.0"},
        {"２.０", "2.0"},       {"２。５", "2.5"}, {"－５", "-5"},         {"ー５", "-5"},
        {"＋５", "+5"},         {"　７", " 7"},    {"12", "12"},           {"abc", "abc"},
        {"家計", "家計"},       {"−１", "-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toNumberText(QString::fromUtf8(c.typed)), QString::fromUtf8(c.number)) << c.typed;
}
