#pragma once

#include <cstdint>

// The value axis of the ledger's graphs: the bounds, widened outward to whole tens, and a tick
// step taken from the decade in which the range of the data lies. Pure: no state, no control,
// no error.
namespace homeledger::basComGraph {

// Whole yen. upper is the smallest multiple of 10 not below max; lower the largest multiple
// of 10 not above a negative min, the smallest not below a min of 0 or more. A bound that would
// leave the 32-bit range is held at that range's end. The step follows max - min (unrounded):
// 1 up to 10, then 5 × 10^(e-1) or 10^e for 10^e < range ≤ 10^(e+1) with e from 1 to 7, and 1
// for a range above 100,000,000. max and min are not changed.
void SubAxisScaleL(int32_t max, int32_t min, float& step, int32_t& upper, int32_t& lower);

// Single values, the same bounds; the decade runs from 10^-2 and everything is compared in
// single precision, so a range of 0.01 or less steps by 0.5 and one above 100,000,000 by 1.
void SubAxisScale(float max, float min, float& step, float& upper, float& lower);

}  // namespace homeledger::basComGraph
