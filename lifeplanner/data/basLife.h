#pragma once

#include <array>
#include <cstdint>

namespace lifeplanner::basLife {

// How many of `months` consecutive months, beginning with `startMonth` (after 12 comes 1), fall
// on one of the two bonus months. A bonus month of 0 or less counts nothing; a run of 0 months
// counts 0.
int16_t FncBonusCount(int startMonth, int months, const std::array<int16_t, 2>& bonusMonths);

}  // namespace lifeplanner::basLife
