/*
 * Checks the card rules as plain functions, with no window or database: reading keys, the tab a
 * reading belongs to, digits of postal codes and row paging. The tab test feeds keys from
 * FncYomiKey into FncCardTab, so it covers the two working together.
 */
#include <gtest/gtest.h>

#include "socialbook/cards/OtukiaiCardRules.h"
#include "socialbook/data/basOtukiai.h"

namespace socialbook::test {
namespace {

using namespace OtukiaiCardRules;

TEST(CardRules, ReadingKeyIsHiraganaOrEmpty)
{
    basOtukiai::SubSetKanaRows();
    // Full-width and half-width katakana both end as hiragana; the four half-width characters of
    // ﾔﾏﾀﾞ become three, as the voicing mark joins its kana. A leading Latin letter or digit
    // empties the key, but letters after kana stay as full-width capitals.
    const std::pair<const char*, const char*> cases[] = {{"やまだ", "やまだ"},
                                                         {"ヤマダ", "やまだ"},
                                                         {"ﾔﾏﾀﾞ", "やまだ"},
                                                         {"  かとう ", "かとう"},
                                                         {"abc", ""},
                                                         {"1ばん", ""},
                                                         {"", ""},
                                                         {"　", ""},
                                                         {"さとうAb", "さとうＡＢ"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(FncYomiKey(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(CardRules, TabsOfReadings)
{
    basOtukiai::SubSetKanaRows();
    EXPECT_EQ(FncCardTab(FncYomiKey(QStringLiteral("かとう"))), 2);
    EXPECT_EQ(FncCardTab(FncYomiKey(QStringLiteral("カトウ"))), 2);
    // A Latin reading has an empty key, so it lands on tab 11, the same as no reading at all.
    EXPECT_EQ(FncCardTab(FncYomiKey(QStringLiteral("Kato"))), 11);
    EXPECT_EQ(FncCardTab(QString()), 11);
    EXPECT_TRUE(FncTabHolds(2, QStringLiteral("かとう")));
    EXPECT_FALSE(FncTabHolds(1, QStringLiteral("かとう")));
    // Numbers such as 0 and 99 are answered with false for this reading instead of failing.
    EXPECT_FALSE(FncTabHolds(0, QStringLiteral("かとう")));
    EXPECT_FALSE(FncTabHolds(99, QStringLiteral("かとう")));
}

TEST(CardRules, DigitsOfPostalCodes)
{
    EXPECT_EQ(FncDigitsOnly(QStringLiteral("060-0042")), QStringLiteral("0600042"));
    // Full-width digits are kept as they are, not turned into ASCII, while the postal mark and the
    // long bar drop out.
    EXPECT_EQ(FncDigitsOnly(QStringLiteral("〒０６０ー００４２")),
              QStringLiteral("０６０００４２"));
    EXPECT_EQ(FncDigitsOnly(QStringLiteral("なし")), QString());
}

// Paging wraps at both ends; from no current row next goes to the first, previous to the last.
TEST(CardRules, PageRowsWrap)
{
    struct Case
    {
        int16_t r, last, dir, want;
    };
    // Direction 1 is next and 0 is previous. Row 5 with last row 4 is out of range and next takes
    // it to 0; with a single row, next stays on 0.
    const Case cases[] = {{4, 4, 1, 0},  {0, 4, 0, 4},  {2, 4, 1, 3}, {2, 4, 0, 1},
                          {-1, 4, 1, 0}, {-1, 4, 0, 4}, {5, 4, 1, 0}, {0, 0, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(FncPageRow(c.r, c.last, c.dir), c.want) << c.r << "," << c.last << "," << c.dir;
}

}  // namespace
}  // namespace socialbook::test
