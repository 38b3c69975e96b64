/*
 * Fixes how CsvLine cuts a line into a given number of slots. A test puts the text in gCsvLine,
 * sizes gCsvItem with SubRedim and then splits, either the whole line or a number of fields, where
 * the remainder stays in gCsvLine for the next call. Text beginning with a quote is read by its
 * quoted parts alone, other text is cut at the commas.
 */
#include <gtest/gtest.h>

#include "common/cards/basDBCvtCsv.h"

using common::cards::basDBCvtCsv::CsvLine;

namespace {

struct SplitCase
{
    const char* name;
    QString line;
    int slots;
    bool ok;
    QStringList fields;  // the slots after the split (all of them)
};

class SplitLine : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitLine, FieldsAsTheOlderVersionsSplitThem)
{
    const SplitCase& c = GetParam();
    CsvLine csv;
    csv.gCsvLine = c.line;
    csv.SubRedim(c.slots);
    EXPECT_EQ(csv.SubSplitCsvLine(), c.ok);
    // The slots are compared only after a successful split; what a failed one leaves in them is
    // not laid down.
    if (c.ok) EXPECT_EQ(csv.gCsvItem, c.fields);
}

QStringList thirty()
{
    QStringList f;
    for (int i = 1; i <= 30; ++i) f << QString::number(i);
    return f;
}

// Plain mode cuts at a comma even inside quotes, so the last two fields of the fourth case come
// out as an empty one and one with its closing quote. Thirty fields fill only 26 slots and still
// succeed, while three fields for two slots fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitLine,
    ::testing::Values(
        SplitCase{"QuotedWithCommaAndEmpty", "\"ab\",\"c,d\",\"\"", 4, true, {"ab", "c,d", "", ""}},
        SplitCase{"QuotedSkipsUnquoted", "\"ab\",5,\"c\"", 3, true, {"ab", "c", ""}},
        SplitCase{"PlainTrimsAndUnquotes", "ab, c ,\"d\"", 3, true, {"ab", "c", "d"}},
        SplitCase{"PlainQuotedComma", "ab,\"c,d\"", 3, true, {"ab", "", "d\""}},
        SplitCase{"DoubledQuoteIsNoEscape", "\"a\"\"b\"", 2, true, {"a", "b"}},
        SplitCase{"EmptyLineFillsNothing", "", 2, true, {"", ""}},
        SplitCase{"ThirtyFieldsFillTwentySix", thirty().join(','), 30, true,
                  thirty().mid(0, 26) + QStringList({"", "", "", ""})},
        SplitCase{"MoreFieldsThanSlotsFails", "a,b,c", 2, false, {}},
        SplitCase{"LoneQuoteFieldFails", "a,\",b", 3, false, {}},
        SplitCase{"LoneQuoteLastFieldFails", "a,\"", 3, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SplitFields, PartsOfAQuotedLine)
{
    CsvLine csv;
    csv.gCsvLine = "\"a\",\"b\",\"c\",\"d\"";
    csv.SubRedim(2);
    ASSERT_TRUE(csv.SubSplitCsvFields(2));
    EXPECT_EQ(csv.gCsvItem, QStringList({"a", "b"}));
    // The comma behind the last field taken goes too, so the remainder begins with a quote and is
    // read in quoted mode again.
    EXPECT_EQ(csv.gCsvLine, "\"c\",\"d\"");
    csv.SubRedim(2);
    ASSERT_TRUE(csv.SubSplitCsvFields(2));
    EXPECT_EQ(csv.gCsvItem, QStringList({"c", "d"}));
}

TEST(SplitFields, PlainPartDropsOneCommaAfterIt)
{
    CsvLine csv;
    csv.gCsvLine = "a,b,,d";
    csv.SubRedim(2);
    ASSERT_TRUE(csv.SubSplitCsvFields(2));
    EXPECT_EQ(csv.gCsvItem, QStringList({"a", "b"}));
    // Taking b with its comma leaves a comma before d, and that one is dropped as well, so the
    // empty third field does not appear in the next part.
    EXPECT_EQ(csv.gCsvLine, "d");
    csv.SubRedim(3);
    ASSERT_TRUE(csv.SubSplitCsvFields(3));
    EXPECT_EQ(csv.gCsvItem, QStringList({"d", "", ""}));
    EXPECT_EQ(csv.gCsvLine, "");
}

TEST(SplitFields, EachPartDecidesItsOwnMode)
{
    CsvLine csv;
    // The first part begins with a quote, the remainder does not. Were quoted mode kept, b and c
    // would be skipped.
    csv.gCsvLine = "\"a\",b,c";
    csv.SubRedim(1);
    ASSERT_TRUE(csv.SubSplitCsvFields(1));
    EXPECT_EQ(csv.gCsvItem, QStringList({"a"}));
    csv.SubRedim(2);
    ASSERT_TRUE(csv.SubSplitCsvFields(2));
    EXPECT_EQ(csv.gCsvItem, QStringList({"b", "c"}));
}

TEST(BaseName, CutsTheLastThreeCharacters)
{
    // The dot stays, so a new extension can be put straight behind it.
    EXPECT_EQ(common::cards::basDBCvtCsv::FncBaseName("/d/orb/Book.mdb"), "/d/orb/Book.");
}

}  // namespace
