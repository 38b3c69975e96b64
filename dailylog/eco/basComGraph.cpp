#include "dailylog/eco/basComGraph.h"

#include <cmath>

namespace dailylog::basComGraph {

void SubAxisScaleBand(float largest, float smallest, float& step, float& upper)
{
    // Rounding only the whole part would give 120 for 120.5, below the bar it must hold.
    upper = float(std::ceil(double(largest) / 10.0) * 10.0);
    const float span = largest - smallest;
    if (span < 0) return;
    if (span < 1)
        step = 0.1f;
    else if (span < 2)
        step = 0.2f;
    else if (span < 10)
        step = 0.5f;
    else if (span < 20)
        step = 2;
    else if (span < 100)
        step = 5;
    else if (span < 200)
        step = 20;
    else {
        // The bands go on as 2, 5 and 10 times a power of ten: 200 gives 50, 1000 gives 200.
        const double power = std::pow(10.0, std::floor(std::log10(double(span))));
        const double lead = double(span) / power;
        step = float(lead < 2 ? 0.2 * power : lead < 5 ? 0.5 * power : power);
    }
}

}  // namespace dailylog::basComGraph
