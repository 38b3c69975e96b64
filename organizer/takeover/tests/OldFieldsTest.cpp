/*
 * Checks how OldFields turns the bytes of a fixed-width record into text, codes, flags and
 * numbers. A record is built with OldRecord, its bytes are handed to an OldFields, and what comes
 * back is compared. Text and plain number reads have tests of their own, while the rules that
 * either convert or throw run as a table through one parameterised test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "organizer/takeover/OldFields.h"
#include "organizer/testsupport/OldDataWriter.h"

using namespace organizer::takeover;
using organizer::orbtest::OldRecord;

namespace {

TEST(OldFields, TextStopsAtNulAndLosesAsciiBlanksOnly)
{
    OldRecord r(30);
    r.text(0, 10, "  本 ").text(10, 10, "　全角　");
    r.raw(20, {'a', 'b', 0, 'c', ' ', ' ', ' ', ' ', ' ', ' '});
    const OldFields f(r.bytes());
    EXPECT_EQ(f.text(0, 10), "本");
    EXPECT_EQ(f.text(10, 10), "　全角　");
    EXPECT_EQ(f.text(20, 10), "ab");
    // The field starts on the last two bytes of the 30-byte record, both blanks, so trimming and
    // reading past the end are tested together.
    EXPECT_EQ(f.text(28, 10), "");  // beyond the record: zero bytes
}

struct RuleCase
{
    const char* name;
    const char* bytes;
    int width;
    std::function<int(const OldFields&)> rule;
    int expected;  // -1: the rule throws
};

class Rules : public ::testing::TestWithParam<RuleCase>
{
};

TEST_P(Rules, ConvertOrThrow)
{
    const RuleCase& c = GetParam();
    OldRecord r(c.width);
    r.text(0, c.width, QString::fromUtf8(c.bytes));
    const OldFields f(r.bytes());
    // Since -1 marks a throw, a rule whose real result is -1 cannot be put in the table.
    if (c.expected == -1)
        EXPECT_THROW(c.rule(f), OldFieldError);
    else
        EXPECT_EQ(c.rule(f), c.expected);
}

// Six zeros are the valid code 0, but six blanks are no code and throw. A blank flag splits the
// two readers: flag gives 0, strictFlag throws.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rules,
    ::testing::Values(
        RuleCase{"CodeWithZeros", "000123", 6, [](const OldFields& f) { return f.code(0); }, 123},
        RuleCase{"CodeZero", "000000", 6, [](const OldFields& f) { return f.code(0); }, 0},
        RuleCase{"CodeNotANumber", "12A456", 6, [](const OldFields& f) { return f.code(0); }, -1},
        RuleCase{"CodeBlank", "      ", 6, [](const OldFields& f) { return f.code(0); }, -1},
        RuleCase{"FlagBlank", " ", 1, [](const OldFields& f) { return int(f.flag(0)); }, 0},
        RuleCase{"FlagOne", "1", 1, [](const OldFields& f) { return int(f.flag(0)); }, 1},
        RuleCase{"StrictFlagBlank", " ", 1, [](const OldFields& f) { return int(f.strictFlag(0)); },
                 -1},
        RuleCase{"StrictFlagOne", "1", 1, [](const OldFields& f) { return int(f.strictFlag(0)); },
                 1},
        RuleCase{"TextNumber", "2005", 4,
                 [](const OldFields& f) { return int(f.textNumber(0, 4)); }, 2005},
        RuleCase{"TextNumberBlank", "    ", 4,
                 [](const OldFields& f) { return int(f.textNumber(0, 4)); }, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OldFields, NumbersAreLittleEndianAndUnitsStayInAByte)
{
    OldRecord r(16);
    r.i16(0, -2).i32(2, 123456789).f32(6, 61.25f).i16(10, 5).i16(12, 300);
    const OldFields f(r.bytes());
    EXPECT_EQ(f.int16(0), -2);
    EXPECT_EQ(f.int32(2), 123456789);
    EXPECT_FLOAT_EQ(f.single(6), 61.25f);
    EXPECT_EQ(f.unit(10), 5);
    // 300 is above 255, the most a byte can hold, so unit throws although the 16-bit number itself
    // is readable.
    EXPECT_THROW(f.unit(12), OldFieldError);
}

}  // namespace
