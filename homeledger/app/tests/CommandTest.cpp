/*
 * Tests how a comma-separated command is split into fields and how pairs of values are joined back
 * into one.
 */
#include <gtest/gtest.h>

#include "homeledger/app/basMain.h"

namespace homeledger {
namespace {

struct SplitCase
{
    const char* command;
    int count;
    std::vector<const char*> fields;
};

class SplitCommandTest : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitCommandTest, GivesTheFieldsAsWritten)
{
    const SplitCase& c = GetParam();
    QStringList fields;
    // Starts at -1 so that a count never written cannot pass for 0.
    int16_t count = -1;
    basMain::SubSplitCommand(fields, QString::fromUtf8(c.command), count);
    EXPECT_EQ(count, c.count);
    // Stops the test on a wrong size, since the loop below indexes both lists.
    ASSERT_EQ(fields.size(), qsizetype(c.fields.size()));
    for (size_t i = 0; i < c.fields.size(); ++i)
        EXPECT_EQ(fields[qsizetype(i)], QString::fromUtf8(c.fields[i]));
}

// A trailing comma ends the last field and does not open another: "14," gives one field and ","
// one empty field. Empty fields in the middle and blanks around the text are kept.
INSTANTIATE_TEST_SUITE_P(
    Commands, SplitCommandTest,
    ::testing::Values(SplitCase{"", 0, {}}, SplitCase{"14,", 1, {"14"}},
                      SplitCase{"20,1,2005,/x/,a.csv,", 5, {"20", "1", "2005", "/x/", "a.csv"}},
                      SplitCase{"20,1,,/x/,a.csv", 5, {"20", "1", "", "/x/", "a.csv"}},
                      SplitCase{" 14, /old/ ,4", 3, {" 14", " /old/ ", "4"}},
                      SplitCase{",", 1, {""}}, SplitCase{"a", 1, {"a"}}));

TEST(SplitCommand, FieldZeroComparesAsText)
{
    QStringList fields;
    int16_t count = 0;
    basMain::SubSplitCommand(fields, QStringLiteral(" 14,x"), count);
    EXPECT_NE(fields[0], QStringLiteral("14"));
}

// The number counts pairs, not fields, so 3 joins six values and 2 only the first four.
TEST(JoinCommand, JoinsTwiceThePairs)
{
    QString text;
    basMain::SubJoinCommand({"2", "0", "3", "1", "4", "1"}, text, 3);
    EXPECT_EQ(text, QStringLiteral("2,0,3,1,4,1"));
    basMain::SubJoinCommand({"2", "0", "3", "1", "4", "1"}, text, 2);
    EXPECT_EQ(text, QStringLiteral("2,0,3,1"));
}

}  // namespace
}  // namespace homeledger
