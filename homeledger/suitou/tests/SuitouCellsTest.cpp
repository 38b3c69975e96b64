// The cell editors' shared rules: columns found by what they hold and the keys a number cell
// takes.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "homeledger/suitou/SuitouCells.h"

namespace homeledger {
namespace {

// Lookups run both ways: a kind gives its column number, and a column number gives its kind or
// length. What has no entry answers 0 or None, as Bikou, column 0 and column 9 do here.
TEST(SuitouCells, ColumnsByWhatTheyHold)
{
    // The Day entry holds 3 and 2 in its third and fourth places, so the expected length of 2 ties
    // FncColLen to the fourth.
    const std::vector<SuitouColumn> cols = {{QStringLiteral("日付"), 1, 3, 2, SuitouCol::Day},
                                            {QStringLiteral("費目"), 2, 20, 20, SuitouCol::Himoku},
                                            {QStringLiteral("支出"), 3, 10, 9, SuitouCol::Out}};
    EXPECT_EQ(suitou::FncColOf(cols, SuitouCol::Out), 3);
    EXPECT_EQ(suitou::FncColOf(cols, SuitouCol::Bikou), 0);
    EXPECT_EQ(suitou::FncKindOf(cols, 2), SuitouCol::Himoku);
    EXPECT_EQ(suitou::FncKindOf(cols, 0), SuitouCol::None);
    EXPECT_EQ(suitou::FncColLen(cols, 1), 2);
    EXPECT_EQ(suitou::FncColLen(cols, 9), 0);
}

TEST(SuitouCells, NumberCellKeys)
{
    for (SuitouCol k : {SuitouCol::Month, SuitouCol::Day, SuitouCol::In, SuitouCol::Out,
                        SuitouCol::Bunryo, SuitouCol::PackBunryo})
        EXPECT_TRUE(suitou::FncIsNumberCol(k)) << int(k);
    for (SuitouCol k : {SuitouCol::None, SuitouCol::Himoku, SuitouCol::Bikou, SuitouCol::Tani,
                        SuitouCol::Kouza, SuitouCol::Pack, SuitouCol::PullDate, SuitouCol::Zandaka})
        EXPECT_FALSE(suitou::FncIsNumberCol(k)) << int(k);

    struct Case
    {
        int key;
        const char* rest;
        int expected;
    };
    // An accepted key comes back unchanged, a refused one as 0. Enter (13) and Backspace (8) pass
    // beside existing text; a minus passes while the rest is empty or blank, so with "3" it is
    // refused.
    for (const Case& c :
         {Case{'5', "12", '5'}, Case{'0', "", '0'}, Case{13, "12", 13}, Case{8, "12", 8},
          Case{'-', "", '-'}, Case{'-', " ", '-'}, Case{'-', "3", 0}, Case{'a', "", 0},
          Case{'.', "1", 0}, Case{0x3042, "", 0}})
        EXPECT_EQ(suitou::FncNumberKey(c.key, QString::fromUtf8(c.rest)), c.expected)
            << c.key << " '" << c.rest << "'";
}

}  // namespace
}  // namespace homeledger
