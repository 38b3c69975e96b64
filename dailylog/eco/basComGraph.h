#pragma once

// The value axis of the yearly CO2 chart.
namespace dailylog::basComGraph {

// upper: the largest value rounded up to the next multiple of ten (a multiple of ten stays), so
// the axis never ends below the largest value. step: from the span largest − smallest, in
// bands (0.1 below 1, 0.2 below 2, 0.5 below 10, 2 below 20, 5 below 100, 20 below 200, and
// beyond that a 2, 5 or 10 times a power of ten giving five to ten steps). A negative span
// leaves step as the caller set it.
void SubAxisScaleBand(float largest, float smallest, float& step, float& upper);

}  // namespace dailylog::basComGraph
