#include "homeledger/graphs/PieLabels.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/LineInBox.h"

namespace homeledger::pielabels {
namespace {

constexpr double kPi = 3.14159265358979323846;
// How far off the slice's edge an arm starts.
constexpr double kGap = 5;

// The glyphs of a label fill the middle of its box: an arm through that part crosses its text.
QRectF core(const QRectF& box)
{
    return box.adjusted(0, box.height() * 0.15, 0, -box.height() * 0.15);
}

bool crosses(const Placed& arm, const QRectF& box)
{
    const QRectF c = core(box);
    return platform::ui::lengthInside(QLineF(arm.start, arm.elbow), c) > 1 ||
           platform::ui::lengthInside(QLineF(arm.elbow, arm.end), c) > 1;
}

// How many ways a and b run into each other.
int clashes(const Placed& a, const Placed& b)
{
    int n = 0;
    const QRectF both = a.box.adjusted(-1, -1, 1, 1).intersected(b.box);
    if (both.width() > 0 && both.height() > 0) ++n;
    if (crosses(a, b.box)) ++n;
    if (crosses(b, a.box)) ++n;
    return n;
}

}  // namespace

Placed place(const Label& label, const QPointF& center, double radius, double factor)
{
    double angle = std::fmod(std::fmod(label.angle, 360) + 360, 360);
    const double edge = angle * kPi / 180;
    Placed p;
    // The arm starts a little off the slice's edge.
    p.start = center + QPointF(std::sin(edge), -std::cos(edge)) * (radius + kGap);
    // An arm never points straight down: near the bottom it leans ten degrees aside.
    if (angle > 170 && angle < 180) angle = 170;
    if (angle > 180 && angle < 190) angle = 190;
    const double a = angle * kPi / 180;
    p.elbow = p.start + QPointF(std::sin(a), -std::cos(a)) * (radius * factor);
    // Labels of the right half read away from the pie to the right, of the left half to the left.
    const bool right = angle < 180;
    p.end = p.elbow + QPointF(right ? label.text.width() : -label.text.width(), 0);
    const double left = right ? p.elbow.x() : p.end.x();
    p.box =
        QRectF(left, p.elbow.y() - label.text.height(), label.text.width(), label.text.height());
    return p;
}

std::vector<double> armFactors(const std::vector<Label>& labels, const QPointF& center,
                               double radius, const QRectF& room, double usual, bool* clear)
{
    std::vector<double> factors(labels.size(), usual);
    std::vector<Placed> placed;
    if (clear) *clear = radius > 0;
    if (radius <= 0) return factors;
    // From the labels beside the pie's middle to those over and under it: a label's box reads
    // away from the pie across the arms of the labels nearer the top or bottom, so those take
    // the longer arms.
    std::vector<size_t> order(labels.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::abs(std::cos(labels[a].angle * kPi / 180)) <
               std::abs(std::cos(labels[b].angle * kPi / 180));
    });
    // Arms from the usual length up, a third of a label's height apart.
    for (const size_t index : order) {
        const Label& label = labels[index];
        const double step = std::max(0.02, label.text.height() / 3 / radius);
        double best = usual;
        int fewest = std::numeric_limits<int>::max();
        for (double f = usual; f <= usual + 3.0; f += step) {
            const Placed p = place(label, center, radius, f);
            // A label past the room's edge is cut or not drawn at all.
            int n = room.contains(p.box) ? 0 : 100;
            for (const Placed& other : placed) n += clashes(p, other);
            if (n < fewest) {
                fewest = n;
                best = f;
            }
            if (n == 0) break;
        }
        if (fewest > 0 && clear) *clear = false;
        factors[index] = best;
        placed.push_back(place(label, center, radius, best));
    }
    return factors;
}

}  // namespace homeledger::pielabels
