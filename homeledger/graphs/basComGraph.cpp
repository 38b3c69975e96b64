/*
 * Works out the bounds and tick step of a graph's value axis, once for whole numbers and once for
 * single-precision values. Both versions widen the bounds to tens, then find the decade of the
 * unrounded range and take a full or half decade as the step.
 */
#include "homeledger/graphs/basComGraph.h"

#include <cmath>
#include <limits>

namespace homeledger::basComGraph {

namespace {

int32_t held(int64_t value)
{
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(value);
}

// Ceiling and floor of value / 10 for whole numbers, without the rounding of a division.
int64_t tensUp(int64_t value) { return value >= 0 ? (value + 9) / 10 : -((-value) / 10); }
// Division truncates toward zero, so a negative value is negated first: -41 gives -5 here and -4
// in tensUp.
int64_t tensDown(int64_t value) { return value >= 0 ? value / 10 : -((-value + 9) / 10); }

}  // namespace

void SubAxisScaleL(int32_t max, int32_t min, float& step, int32_t& upper, int32_t& lower)
{
    upper = held(tensUp(max) * 10);
    lower = held((min < 0 ? tensDown(min) : tensUp(min)) * 10);

    const int64_t range = int64_t(max) - int64_t(min);
    // 0 means no decade matched.
    int e = 0;
    int64_t power = 10;  // 10^i
    for (int i = 1; i <= 7; ++i, power *= 10) {
        if (power < range && range <= power * 10) {
            e = i;
            break;
        }
    }
    if (e == 0) {
        step = 1;
        return;
    }
    int64_t decade = 1;
    for (int i = 0; i < e; ++i) decade *= 10;
    // A range of 430 has decade 100 and steps by 50; 730 steps by 100.
    step = range <= 5 * decade ? float(5 * decade / 10) : float(decade);
}

void SubAxisScale(float max, float min, float& step, float& upper, float& lower)
{
    upper = float(std::ceil(double(max) / 10) * 10);
    lower = float((min < 0 ? std::floor(double(min) / 10) : std::ceil(double(min) / 10)) * 10);

    const float range = max - min;
    // Powers of ten as Singles, from 10^-3 (index 0) to 10^8 (index 11).
    static const float powers[] = {0.001f, 0.01f, 0.1f, 1.0f, 10.0f, 100.0f,
                                   1e3f,   1e4f,  1e5f, 1e6f, 1e7f,  1e8f};
    // The offset lets the exponent -3, reached through e - 1, fall on index 0.
    auto pow10 = [](int i) { return powers[i + 3]; };
    int e = 0;
    for (int i = -2; i <= 7; ++i) {
        if (pow10(i) < range && range <= pow10(i + 1)) {
            e = i;
            break;
        }
    }
    const float decade = pow10(e);
    step = range <= 5.0f * decade ? 5.0f * pow10(e - 1) : decade;
}

}  // namespace homeledger::basComGraph
