#include "homeledger/graphs/PieLabels.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace homeledger::pielabels {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGap = 4;    // the leader starts this far off the slice's edge
constexpr double kArm = 10;   // and first runs this far out along the slice's middle
constexpr double kRun = 30;   // the column stands this far beyond the pie's edge
constexpr double kApart = 2;  // between two labels of a column

double distanceTo(const QPointF& p, const QLineF& line)
{
    const QPointF d = line.p2() - line.p1();
    const double length2 = QPointF::dotProduct(d, d);
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - line.p1(), d) / length2, 0.0, 1.0) : 0;
    return QLineF(p, line.p1() + d * t).length();
}

bool onRight(double angle) { return angle < 180; }

double normal(double angle) { return std::fmod(std::fmod(angle, 360) + 360, 360); }

QPointF out(const QPointF& center, double angle, double distance)
{
    const double a = angle * kPi / 180;
    return center + QPointF(std::sin(a), -std::cos(a)) * distance;
}

// The tops of a column's boxes, in its order from the top: each as near its wanted top as the
// room and the boxes above and below allow. False when the boxes together are taller than room.
bool spread(std::vector<double>& tops, const std::vector<double>& heights, double top,
            double bottom)
{
    const size_t n = tops.size();
    if (n == 0) return true;
    const double needed =
        std::accumulate(heights.begin(), heights.end(), 0.0) + kApart * double(n - 1);
    if (needed > bottom - top) {
        // Not room for all: evenly from the top, overlapping as little as may be.
        const double step = n > 1 ? (bottom - top - heights.back()) / double(n - 1) : 0;
        for (size_t i = 0; i < n; ++i) tops[i] = top + step * double(i);
        return false;
    }
    // Down from the top, each below the one before; then up from the bottom, each above the
    // one after; then down again for any the second pass lifted past the room's top.
    for (size_t i = 0; i < n; ++i) {
        const double floor = i == 0 ? top : tops[i - 1] + heights[i - 1] + kApart;
        tops[i] = std::max(tops[i], floor);
    }
    for (size_t i = n; i-- > 0;) {
        const double ceiling = i + 1 == n ? bottom - heights[i] : tops[i + 1] - heights[i] - kApart;
        tops[i] = std::min(tops[i], ceiling);
    }
    for (size_t i = 0; i < n; ++i) {
        const double floor = i == 0 ? top : tops[i - 1] + heights[i - 1] + kApart;
        tops[i] = std::max(tops[i], floor);
    }
    return true;
}

}  // namespace

Layout layOut(const std::vector<Label>& labels, const QPointF& center, double largest,
              double smallest, const QRectF& room)
{
    Layout layout;
    layout.spots.resize(labels.size());
    // The pie leaves its columns the room of their widest label.
    double right = 0, left = 0;
    for (const Label& label : labels) {
        double& widest = onRight(normal(label.angle)) ? right : left;
        widest = std::max(widest, label.text.width());
    }
    double radius = largest;
    if (right > 0) radius = std::min(radius, room.right() - center.x() - kGap - kRun - right);
    if (left > 0) radius = std::min(radius, center.x() - room.left() - kGap - kRun - left);
    layout.radius = std::max(radius, smallest);
    const double r = layout.radius;

    for (const bool side : {true, false}) {
        std::vector<size_t> column;
        for (size_t i = 0; i < labels.size(); ++i)
            if (onRight(normal(labels[i].angle)) == side) column.push_back(i);
        // From the top down: the slices' order around the pie on each half.
        auto wantedTop = [&](size_t i) {
            return out(center, normal(labels[i].angle), r + kGap + kArm).y() -
                   labels[i].text.height() / 2;
        };
        std::stable_sort(column.begin(), column.end(),
                         [&](size_t a, size_t b) { return wantedTop(a) < wantedTop(b); });
        std::vector<double> tops, heights;
        for (const size_t i : column) {
            tops.push_back(wantedTop(i));
            heights.push_back(labels[i].text.height());
        }
        if (!spread(tops, heights, room.top(), room.bottom())) layout.clear = false;
        const double edge = side ? center.x() + r + kGap + kRun : center.x() - r - kGap - kRun;
        for (size_t j = 0; j < column.size(); ++j) {
            const Label& label = labels[column[j]];
            Spot& spot = layout.spots[column[j]];
            const double width = label.text.width();
            spot.box = QRectF(side ? edge : edge - width, tops[j], width, label.text.height());
            const double angle = normal(label.angle);
            spot.start = out(center, angle, r + kGap);
            spot.bend = out(center, angle, r + kGap + kArm);
            spot.end = QPointF(edge, spot.box.center().y());
            // A label pushed far from its slice's height would have its leader cross the pie:
            // the leader first goes straight out sideways to beside the pie.
            const double beside = r + kGap + kArm;
            spot.turn = spot.bend;
            if (distanceTo(center, QLineF(spot.bend, spot.end)) < r + kGap)
                spot.turn = QPointF(center.x() + (side ? beside : -beside), spot.bend.y());
            if (!room.contains(spot.box)) layout.clear = false;
        }
    }
    return layout;
}

}  // namespace homeledger::pielabels
