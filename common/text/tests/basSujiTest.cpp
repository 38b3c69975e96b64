#include <gtest/gtest.h>

#include <QLineEdit>

#include "common/text/basSuji.h"

namespace {

using namespace common;

struct RoundCase
{
    const char* name;
    double value;
    int a;
    int b;
    double expected;
};

class FncRoundTest : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(FncRoundTest, HalvesGoTowardsPlusInfinity)
{
    const RoundCase& c = GetParam();
    EXPECT_DOUBLE_EQ(basSuji::FncRound(c.value, c.a, c.b), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FncRoundTest,
                         ::testing::Values(RoundCase{"PositiveHalf", 1.25, 1, 1, 1.3},
                                           RoundCase{"NegativeHalf", -1.25, 1, 1, -1.2},
                                           RoundCase{"BelowHalf", 1.24, 1, 1, 1.2},
                                           RoundCase{"WholeHalf", 2.5, 0, 0, 3},
                                           RoundCase{"NegativeWholeHalf", -2.5, 0, 0, -2},
                                           RoundCase{"ThreeDecimals", 12.3456, 3, 3, 12.346},
                                           RoundCase{"Zero", 0, 1, 1, 0},
                                           RoundCase{"TwoSteps", 1.249, 1, 2, 1.3}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

class FncRoundUpTest : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(FncRoundUpTest, LooksOnlyDownToTheFinerDigit)
{
    const RoundCase& c = GetParam();
    EXPECT_DOUBLE_EQ(basSuji::FncRoundUp(c.value, c.a, c.b), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FncRoundUpTest,
                         ::testing::Values(RoundCase{"Whole", 12.0, 0, 1, 12},
                                           RoundCase{"OneTenth", 12.1, 0, 1, 13},
                                           RoundCase{"BelowFinerDigit", 12.05, 0, 1, 12},
                                           RoundCase{"NinetyNine", 12.99, 0, 1, 13},
                                           RoundCase{"Negative", -12.1, 0, 1, -12}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

class FncRoundDownTest : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(FncRoundDownTest, Floors)
{
    const RoundCase& c = GetParam();
    EXPECT_DOUBLE_EQ(basSuji::FncRoundDown(c.value, c.a), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FncRoundDownTest,
                         ::testing::Values(RoundCase{"NegativeTenth", -0.1, 0, 0, -1},
                                           RoundCase{"NegativeHalf", -1.5, 0, 0, -2},
                                           RoundCase{"Positive", 1.99, 0, 0, 1},
                                           RoundCase{"OneDecimal", 1.99, 1, 0, 1.9},
                                           RoundCase{"Exact", 3, 0, 0, 3}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(KeyFilters, NumOnly2AdmitsThePointOnlyForFlagOne)
{
    const struct
    {
        int16_t key;
        int16_t flag;
        int16_t expected;
    } cases[] = {
        {'5', 0, '5'},
        {'0', 0, '0'},
        {'9', 0, '9'},
        {8, 0, 8},
        {'.', 1, '.'},
        {'.', -1, 0},
        {'.', 0, 0},
        {'.', 2, 0},
        {'a', 1, 0},
        {'-', 1, 0},
        {9, 1, 0},
        {13, 1, 0},
        {static_cast<int16_t>(0x8250), 1, 0},  // full-width 1
    };
    for (const auto& c : cases) {
        int16_t key = c.key;
        basSuji::SubKeyNumOnly2(key, c.flag);
        EXPECT_EQ(key, c.expected) << "key " << c.key << " flag " << c.flag;
    }
}

TEST(KeyFilters, TabKeyCancelStopsOnlyTab)
{
    for (int16_t code : {9, 8, 13, 65, 37}) {
        int16_t key = code;
        basSuji::SubTabKeyCancel(key);
        EXPECT_EQ(key, code == 9 ? 0 : code);
    }
}

struct NumTextCase
{
    const char* text;
    bool kept;
};

class NumTextCheckTest : public ::testing::TestWithParam<NumTextCase>
{
};

TEST_P(NumTextCheckTest, EmptiesTheBoxUnlessTheTextIsA32BitNumber)
{
    QLineEdit box;
    box.setText(QString::fromUtf8(GetParam().text));
    basSuji::SubNumTextCheck(&box);
    EXPECT_EQ(box.text(), GetParam().kept ? QString::fromUtf8(GetParam().text) : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumTextCheckTest,
    ::testing::Values(NumTextCase{"123", true}, NumTextCase{"-45", true}, NumTextCase{" 7 ", true},
                      NumTextCase{"1,234,567", true}, NumTextCase{"12.5", true},
                      NumTextCase{"+3", true}, NumTextCase{"2147483647", true},
                      NumTextCase{"-2147483648", true}, NumTextCase{"2147483648", false},
                      NumTextCase{"-2147483649", false}, NumTextCase{"abc", false},
                      NumTextCase{"12a", false}, NumTextCase{"-", false}, NumTextCase{"   ", false},
                      NumTextCase{"", false}));

}  // namespace
