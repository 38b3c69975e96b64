/*
 * Rounds decimals by scaling with powers of ten, cutting with Int and scaling back.
 */
#include "common/text/basSujiRound.h"

#include <cmath>

#include "platform/vb/Vb.h"

namespace common::basSuji {

using platform::vb::Int;

double FncRound(double value, int d1, int d2)
{
    const double p2 = std::pow(10.0, d2);
    const double p1 = std::pow(10.0, d1);
    const double x = Int(value * p2 + 0.5) / p2;
    return Int(x * p1 + 0.5) / p1;
}

double FncRoundUp(double value, int d2, int d1)
{
    const double p1 = std::pow(10.0, d1);
    const double p2 = std::pow(10.0, d2);
    // With d2 = 0 and d1 = 1, 1.1 gives Int(20) / 10 = 2, but 1.01 gives Int(19.1) / 10 = 1.9, cut
    // to 1.
    const double x = Int(value * p1 + 9) / p1;
    return Int(x * p2) / p2;
}

double FncRoundDown(double value, int d)
{
    const double p = std::pow(10.0, d);
    return Int(value * p) / p;
}

}  // namespace common::basSuji
