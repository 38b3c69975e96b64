#include <gtest/gtest.h>

#include "common/text/basMoji.h"
#include "common/text/basMojiOld.h"

namespace {

using namespace common;

struct TextCase
{
    const char* name;
    const char* input;
    const char* expected;
};

class SqlQuoteTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(SqlQuoteTest, DoublesEveryApostropheAndNothingElse)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(basMoji::FncSqlQuote(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, SqlQuoteTest,
                         ::testing::Values(TextCase{"Empty", "", ""},
                                           TextCase{"TwoApostrophes", "''", "''''"},
                                           TextCase{"Inner", "a'b'c", "a''b''c"},
                                           TextCase{"NoApostrophe", "家計簿 100%", "家計簿 100%"},
                                           TextCase{"Edges", "'家'", "''家''"},
                                           TextCase{"DoubleQuoteStays", "a\"b", "a\"b"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct LenCase
{
    const char* text;
    int bytes;
};

class LenBTest : public ::testing::TestWithParam<LenCase>
{
};

TEST_P(LenBTest, CountsCp932Bytes)
{
    EXPECT_EQ(basMoji::FncLenB(QString::fromUtf8(GetParam().text)), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, LenBTest,
                         ::testing::Values(LenCase{"家計簿", 6}, LenCase{"ｶｹｲﾎﾞ", 5},
                                           LenCase{"A家", 3}, LenCase{"", 0},
                                           LenCase{"　", 2},         // full-width blank
                                           LenCase{"費目･内訳", 9},  // U+FF65 is half-width
                                           LenCase{"C:\\DATA", 7},
                                           LenCase{"😀", 1}));  // not in CP932: counted as "?"

struct CutCase
{
    const char* name;
    const char* text;
    int limit;
    const char* expected;
};

class CutByteTest : public ::testing::TestWithParam<CutCase>
{
};

TEST_P(CutByteTest, KeepsWholeLeadingCharactersWithinTheLimit)
{
    const CutCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    const QString expected = QString::fromUtf8(c.expected);
    EXPECT_EQ(basMoji::FncCutByte(text, c.limit), expected);
    QString out = QStringLiteral("previous");
    basMoji::SubCutByte(text, c.limit, out);
    EXPECT_EQ(out, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CutByteTest,
                         ::testing::Values(CutCase{"KanjiOddLimit", "家計簿", 5, "家計"},
                                           CutCase{"StopsBeforeSplit", "ab家c", 3, "ab"},
                                           CutCase{"TakesWholeKanji", "ab家c", 4, "ab家"},
                                           CutCase{"FitsWhole", "abc", 5, "abc"},
                                           CutCase{"BlanksOnly", "   ", 5, ""},
                                           CutCase{"LeadingBlanksKept", "  ab", 10, "  ab"},
                                           CutCase{"OneKanjiLimitOne", "家", 1, ""},
                                           CutCase{"LimitZero", "abc", 0, ""},
                                           CutCase{"LimitNegative", "abc", -1, ""},
                                           CutCase{"HalfWidthKana", "ｶｹｲﾎﾞ", 3, "ｶｹｲ"},
                                           CutCase{"ExactFit", "家計", 4, "家計"},
                                           CutCase{"UnmappableCountsOne", "a😀b", 2, "a😀"},
                                           CutCase{"TrailingBlankCut", "家計 簿", 5, "家計 "}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ByteFunctions, LeftBMayCutInsideACharacterAndDropsTheLoneByte)
{
    EXPECT_EQ(basMoji::FncLeftB(QStringLiteral("家計"), 3), QStringLiteral("家"));
    EXPECT_EQ(basMoji::FncLeftB(QStringLiteral("家計"), 4), QStringLiteral("家計"));
    EXPECT_EQ(basMoji::FncLeftB(QStringLiteral("家計"), 10), QStringLiteral("家計"));
    EXPECT_EQ(basMoji::FncLeftB(QStringLiteral("abc"), 0), QString());
}

TEST(ByteFunctions, RightMidAndInStrCountBytes)
{
    EXPECT_EQ(basMoji::FncRightB(QStringLiteral("ab家計"), 4), QStringLiteral("家計"));
    EXPECT_EQ(basMoji::FncRightB(QStringLiteral("ab"), 5), QStringLiteral("ab"));
    EXPECT_EQ(basMoji::FncMidB(QStringLiteral("ab家計c"), 3, 2), QStringLiteral("家"));
    EXPECT_EQ(basMoji::FncMidB(QStringLiteral("ab家計c"), 7, 5), QStringLiteral("c"));
    EXPECT_EQ(basMoji::FncInStrB(QStringLiteral("ab家計c"), QStringLiteral("計")), 5);
    EXPECT_EQ(basMoji::FncInStrB(QStringLiteral("ab家計c"), QStringLiteral("c")), 7);
    EXPECT_EQ(basMoji::FncInStrB(QStringLiteral("ab家計c"), QStringLiteral("x")), 0);
}

TEST(ByteFunctions, CutNullStopsAtTheFirstNul)
{
    const QString withNul = QStringLiteral(" 家計 ") + QChar(0) + QStringLiteral("garbage");
    EXPECT_EQ(basMoji::FncCutNull(withNul), QStringLiteral("家計"));
    EXPECT_EQ(basMoji::FncCutNull(QStringLiteral(" ab ")), QStringLiteral("ab"));
    EXPECT_EQ(basMojiOld::FncCutNullB(withNul), QStringLiteral(" 家計 "));
    EXPECT_EQ(basMojiOld::FncCutNullB(QStringLiteral("ab")), QStringLiteral("ab"));
}

TEST(Removal, RemovesEveryOccurrenceAndIgnoresAnEmptySearch)
{
    QString card = QStringLiteral("1234 5678　9012-3456");
    basMoji::FncDelStr(card, QStringLiteral(" "));
    basMoji::FncDelStr(card, QStringLiteral("　"));
    EXPECT_EQ(basMoji::FncDelStr(card, QStringLiteral("-")), QStringLiteral("1234567890123456"));
    EXPECT_EQ(card, QStringLiteral("1234567890123456"));

    QString amount = QStringLiteral("1,234,567");
    basMojiOld::SubRemoveStr(amount, QStringLiteral(","));
    EXPECT_EQ(amount, QStringLiteral("1234567"));
    QString unchanged = QStringLiteral("abc");
    EXPECT_EQ(basMojiOld::FncStrCut(unchanged, QString()), QStringLiteral("abc"));
    QString crlf = QStringLiteral("a\r\nb\r\n");
    EXPECT_EQ(basMojiOld::FncStrCut(crlf, QStringLiteral("\r\n")), QStringLiteral("ab"));
}

struct SplitCase
{
    const char* text;
    int lastIndex;
    QStringList parts;
};

TEST(Split, ElementsAndLastIndex)
{
    const SplitCase cases[] = {
        {"C:\\DATA\\", 2, {"C:", "DATA", ""}},
        {"abc", 0, {"abc"}},
        {"\\a", 1, {"", "a"}},
        {"", 0, {""}},
        {"家\\計\\簿", 2, {"家", "計", "簿"}},
    };
    for (const SplitCase& c : cases) {
        QStringList parts{QStringLiteral("stale")};
        int last = -5;
        basMojiOld::SubSplit(parts, QString::fromUtf8(c.text), last, QStringLiteral("\\"));
        EXPECT_EQ(last, c.lastIndex) << c.text;
        EXPECT_EQ(parts, c.parts) << c.text;
    }
}

struct DateCase
{
    int32_t ymd;
    int16_t kind;
    const char* expected;
};

class DateFormatTest : public ::testing::TestWithParam<DateCase>
{
};

TEST_P(DateFormatTest, FormatsByKind)
{
    const DateCase& c = GetParam();
    EXPECT_EQ(basMoji::FncDateFormat(c.ymd, c.kind), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    FirstOfApril2005, DateFormatTest,
    ::testing::Values(DateCase{20050401, 1, "2005年04月01日"},
                      DateCase{20050401, 2, "2005年4月1日"}, DateCase{20050401, 3, "2005年"},
                      DateCase{20050401, 4, "04月01日"}, DateCase{20050401, 5, "4月1日"},
                      DateCase{20050401, 6, "金"}, DateCase{20050401, 7, "金曜日"},
                      DateCase{20050401, 8, "2005/04/01"}, DateCase{20050401, 9, "4/1"},
                      DateCase{20050401, 10, "1"}, DateCase{20050401, 11, "2005年4月"},
                      DateCase{20050401, 12, "2005年4月1日　金曜日"},
                      DateCase{20050401, 13, "2005年04月01日　金曜日"},
                      DateCase{20050401, 0, "20050401"}, DateCase{20050401, 14, "20050401"},
                      DateCase{20050401, -1, "20050401"}));

INSTANTIATE_TEST_SUITE_P(
    RollOver, DateFormatTest,
    ::testing::Values(DateCase{20050231, 1, "2005年03月03日"},
                      DateCase{20050231, 2, "2005年3月3日"}, DateCase{20050231, 4, "03月03日"},
                      DateCase{20050231, 5, "3月3日"}, DateCase{20050231, 6, "木"},
                      DateCase{20050231, 7, "木曜日"}, DateCase{20050231, 8, "2005/03/03"},
                      DateCase{20050231, 9, "3/3"}, DateCase{20050231, 10, "3"},
                      DateCase{20050231, 11, "2005年3月"},
                      DateCase{20050231, 12, "2005年3月3日　木曜日"},
                      DateCase{20050231, 13, "2005年03月03日　木曜日"},
                      DateCase{20050431, 1, "2005年05月01日"}, DateCase{20041231, 7, "金曜日"}));

TEST(DateFormat, ANumberThatIsNoDateComesBackAsItsDigits)
{
    EXPECT_EQ(basMoji::FncDateFormat(0, 1), QStringLiteral("0"));
    EXPECT_EQ(basMoji::FncDateFormat(1231, 2), QStringLiteral("1231"));
}

TEST(Metrics, VerticalScrollBarWidthIsPositiveTwips)
{
    const int32_t width = basMoji::FncVScrollWidth();
    EXPECT_GT(width, 0);
    EXPECT_EQ(width % 15, 0) << "at 96 dpi a pixel is 15 twips";
}

}  // namespace
