#pragma once

#include <QLineF>
#include <QRectF>
#include <algorithm>

// Geometry of lines and boxes that what draws labels and what measures them share: how much of
// a line runs through a box (a label's leader through another label).
namespace platform::ui {

// The length of line inside box: the line cut by each side of the box in turn.
inline double lengthInside(const QLineF& line, const QRectF& box)
{
    const double p[4] = {-line.dx(), line.dx(), -line.dy(), line.dy()};
    const double q[4] = {line.x1() - box.left(), box.right() - line.x1(), line.y1() - box.top(),
                         box.bottom() - line.y1()};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return 0;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return 0;
    }
    return (t1 - t0) * line.length();
}

}  // namespace platform::ui
