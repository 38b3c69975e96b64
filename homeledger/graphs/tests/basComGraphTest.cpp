// The value axis of the graphs: bounds to whole tens and the step of the range's decade.
#include <gtest/gtest.h>

#include "homeledger/graphs/basComGraph.h"

namespace homeledger {
namespace {

// One row of the whole-number table: max and min go in, and upper, lower and step are expected
// back. The name ends up in the test's name, so it must be unique and hold only letters and
// digits.
struct LongCase
{
    const char* name;
    int32_t max, min;
    int32_t upper, lower;
    float step;
};

class AxisScaleL : public ::testing::TestWithParam<LongCase>
{
};

TEST_P(AxisScaleL, BoundsAndStep)
{
    const LongCase& c = GetParam();
    const int32_t max = c.max, min = c.min;
    // No row expects -1 from any output, so one that the call leaves unwritten fails its
    // comparison.
    float step = -1;
    int32_t upper = -1, lower = -1;
    basComGraph::SubAxisScaleL(max, min, step, upper, lower);
    EXPECT_EQ(upper, c.upper);
    EXPECT_EQ(lower, c.lower);
    EXPECT_FLOAT_EQ(step, c.step);
}

// Bounds move outward to the next ten: 12345 gives 12350, -12345 gives -12350, and a max of -15
// goes up to -10. At the int32 limits the next ten would overflow, so the value itself stays. The
// step is a twentieth of the enclosing power of ten for ranges up to its half and a tenth above
// that: 11 gives 5, 60000 gives 10000. Past 100,000,000 it is 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisScaleL,
    ::testing::Values(LongCase{"Max12345", 12345, 0, 12350, 0, 5000},
                      LongCase{"Max12340StaysOnItsTen", 12340, 0, 12340, 0, 5000},
                      LongCase{"Max60000", 60000, 0, 60000, 0, 10000},
                      LongCase{"Max60001", 60001, 0, 60010, 0, 10000},
                      LongCase{"OnlyNegative", 0, -12345, 0, -12350, 5000},
                      LongCase{"NegativeMaxRoundsTowardZero", -15, -15, -10, -20, 1},
                      LongCase{"Max10", 10, 0, 10, 0, 1}, LongCase{"Max11", 11, 0, 20, 0, 5},
                      LongCase{"Max100", 100, 0, 100, 0, 10},
                      LongCase{"Max101", 101, 0, 110, 0, 50},
                      LongCase{"Max999995", 999995, 0, 1000000, 0, 100000},
                      LongCase{"Range100Million", 100000000, 0, 100000000, 0, 10000000},
                      LongCase{"Max150Million", 150000000, 0, 150000000, 0, 1},
                      LongCase{"OverflowMarkerHeldInRange", 2147483647, 0, 2147483647, 0, 1},
                      LongCase{"SmallestLongHeldInRange", 0, -2147483647 - 1, 0, -2147483647 - 1,
                               1}),
    [](const ::testing::TestParamInfo<LongCase>& info) { return std::string(info.param.name); });

struct SingleCase
{
    const char* name;
    float max, min;
    float upper, lower;
    float step;
};

class AxisScale : public ::testing::TestWithParam<SingleCase>
{
};

TEST_P(AxisScale, BoundsAndStep)
{
    const SingleCase& c = GetParam();
    float step = -1, upper = -1, lower = -1;
    basComGraph::SubAxisScale(c.max, c.min, step, upper, lower);
    EXPECT_FLOAT_EQ(upper, c.upper);
    EXPECT_FLOAT_EQ(lower, c.lower);
    EXPECT_FLOAT_EQ(step, c.step);
}

// The step follows the range before rounding: 0.5 gets a step of 0.05 although its upper bound is
// 10, and 4.5 to -2.3 spans 6.8, which gives 1. With nothing to show, both bounds stay 0 but the
// step is still above zero.
INSTANTIATE_TEST_SUITE_P(Cases, AxisScale,
                         ::testing::Values(SingleCase{"Half", 0.5f, 0, 10, 0, 0.05f},
                                           SingleCase{"ThreePointSeven", 3.7f, 0, 10, 0, 0.5f},
                                           SingleCase{"AcrossZero", 4.5f, -2.3f, 10, -10, 1},
                                           SingleCase{"Nothing", 0, 0, 0, 0, 0.5f},
                                           SingleCase{"Hundredths", 0.03f, 0, 10, 0, 0.005f},
                                           SingleCase{"Thousands", 4000, 0, 4000, 0, 500},
                                           SingleCase{"AboveLastDecade", 2e8f, 0, 2e8f, 0, 1}),
                         [](const ::testing::TestParamInfo<SingleCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace homeledger
