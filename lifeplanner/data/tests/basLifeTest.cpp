#include <gtest/gtest.h>

#include "lifeplanner/data/basLife.h"

using lifeplanner::basLife::FncBonusCount;

TEST(BonusCount, CountsEachBonusMonthOfTheRunAcrossTheYearsEnd)
{
    struct Case
    {
        int start;
        int months;
        std::array<int16_t, 2> bonus;
        int expected;
    };
    const Case cases[] = {
        {11, 14, {12, 6}, 3},   // 11, 12, 1 … 12: 12 twice, 6 once
        {4, 420, {6, 12}, 70},  // 35 years, twice a year
        {4, 60, {12, 0}, 5},   {4, 60, {0, 0}, 0},
        {4, 0, {6, 12}, 0},    {1, 12, {-1, 3}, 1},  // a month of 0 or less counts nothing
        {12, 1, {12, 12}, 2},                        // the same month twice counts for each entry
    };
    for (const Case& c : cases)
        EXPECT_EQ(FncBonusCount(c.start, c.months, c.bonus), c.expected)
            << "start " << c.start << ", " << c.months << " months";
}
