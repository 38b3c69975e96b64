/*
 * Draws line graphs in user units that put the plot area at 0 to 100 both ways, whatever the size
 * of the target rectangle. SubGraphScale settles the value range first, and FncScaleCount divides
 * it into steps. SubFillGraphGap can then make a series relative to the new minimum, with negative
 * numbers standing for missing values. A frame routine, SubGolfGraphDraw or SubDrawGraphAxis, must
 * come before the line routines on the same GraphBox, because only the frame routines call Scale.
 * Card kind and line colour come from the shared card state.
 */
#include "common/cards/basGraph.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>

#include "common/cards/CardsState.h"
#include "platform/vb/Vb.h"

namespace common::cards {

GraphBox::GraphBox(QPainter& painter, const QRectF& target) : m_painter(painter), m_target(target)
{
}

void GraphBox::Scale(double left, double top, double right, double bottom)
{
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
}

// Linear mapping from user units to the target rectangle. With a scale of -15 to 115 on a target
// 260 wide, x = 0 lands 30 from its left edge. A bottom smaller than the top makes larger y values
// go up. Left and right, and top and bottom, must differ, since their differences are divisors.
QPointF GraphBox::map(double x, double y) const
{
    const double px = m_target.left() + (x - m_left) / (m_right - m_left) * m_target.width();
    const double py = m_target.top() + (y - m_top) / (m_bottom - m_top) * m_target.height();
    return {px, py};
}

double GraphBox::textWidth(const QString& value) const
{
    // Measured for the painter's own device, so labels keep their spacing on a printer whose
    // resolution is not the screen's.
    const QFontMetricsF metrics(m_painter.font(), m_painter.device());
    return metrics.horizontalAdvance(value) / m_target.width() * std::abs(m_right - m_left);
}

double GraphBox::textHeight(const QString& value) const
{
    Q_UNUSED(value);
    // Signed as the scale runs: negative where the value axis points up, so that "y + half the
    // text height" puts a label's middle on its line in either direction.
    const QFontMetricsF metrics(m_painter.font(), m_painter.device());
    return metrics.height() / m_target.height() * (m_bottom - m_top);
}

void GraphBox::line(double x1, double y1, double x2, double y2, const QColor& color, double width,
                    Qt::PenStyle style)
{
    QPen pen(color);
    pen.setWidthF(width);
    pen.setStyle(style);
    m_painter.setPen(pen);
    m_painter.drawLine(map(x1, y1), map(x2, y2));
}

void GraphBox::text(double x, double y, const QString& value)
{
    m_painter.setPen(Qt::black);
    const QFontMetricsF metrics(m_painter.font(), m_painter.device());
    const QPointF at = map(x, y);
    // drawText takes the baseline, so the ascent is added to make (x, y) the top-left corner.
    m_painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), value);
}

void GraphBox::circle(double x, double y, double radius, const QColor& color)
{
    const QPointF centre = map(x, y);
    // The radius is converted along x only and used both ways; the two axes have different scales,
    // and converting each would give an ellipse.
    const QPointF edge = map(x + radius, y);
    const double r = std::abs(edge.x() - centre.x());
    m_painter.setPen(QPen(color, 1));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawEllipse(centre, r, r);
}

namespace basGraph {

QColor FncPaletteColor(int16_t number)
{
    static const QRgb palette[16] = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    // A number outside 0 to 15 gives black instead of reading past the table.
    return QColor(palette[number >= 0 && number < 16 ? number : 0]);
}

void SubGraphScale(float& maximum, float& minimum)
{
    namespace vb = platform::vb;
    if (maximum == 0 || minimum == 999) return;
    if (maximum == minimum) {
        // A single value has no range, so one is made around it: 72 gives 50 to 90, and 15 gives 0
        // to 30.
        maximum = float(vb::Fix(double(maximum) / 10) * 10 + 20);
        minimum = maximum > 40 ? maximum - 40 : 0;
        return;
    }
    const double d = double(maximum) - double(minimum);
    const double oldMax = maximum;
    // For small ranges the minimum drops by 0.1 and the maximum is counted from the new minimum,
    // so the order of the two lines matters. Values 36.5 to 36.8 become 36.4 to 36.9, a range of
    // 0.5.
    if (d + 0.1 <= 0.2) {
        minimum = float(double(minimum) - 0.1);
        maximum = float(double(minimum) + 0.2);
    } else if (d + 0.1 <= 0.5) {
        minimum = float(double(minimum) - 0.1);
        maximum = float(double(minimum) + 0.5);
    } else if (d + 0.1 <= 1) {
        minimum = float(double(minimum) - 0.1);
        maximum = float(double(minimum) + 1);
    } else if (d <= 2) {
        minimum = float(vb::Int(minimum) - 1);
        maximum = minimum + 3;
        // Three units above the lowered minimum may not reach the top value: 70.5 to 72.5 gives 69
        // to 72, so the maximum goes up to 73.
        if (maximum < oldMax) maximum += 1;
    } else if (d <= 10) {
        minimum = float(vb::Int(minimum));
        maximum = float(vb::Int(maximum) + 1);
    } else {
        minimum = float(vb::Int(double(minimum) / 10) * 10);
        // A maximum already on a ten still moves up by ten: 72 to 100 becomes 70 to 110.
        maximum = float(vb::Int(double(maximum) / 10) * 10 + 10);
    }
    // The lowering above can pass zero; the axis does not start below it.
    if (minimum < 0) minimum = 0;
}

int16_t FncScaleCount(float maximum, float minimum)
{
    const double d = double(maximum) - double(minimum);
    double steps = 0;
    // One step per ten units above a range of 20, one per unit above 2, and one per tenth
    // otherwise: a range of 30 gives 3 steps, 12 gives 12 and 0.5 gives 5. More than 30 steps are
    // replaced by 5.
    if (d > 20)
        steps = d / 10;
    else if (d > 2)
        steps = d;
    else
        steps = d * 10;
    const int16_t count = int16_t(platform::vb::Round(steps));
    return count > 30 ? int16_t(5) : count;
}

namespace {
// Every how many slots a column label is drawn: each label one slot wide when they fit, else
// every 2nd, 5th or 10th from the first, so that no label runs into the next (a month's 31
// days on a narrow graph).
int labelStride(int count, double step, GraphBox& box, const std::function<int(int)>& labelOf)
{
    double widest = 0;
    for (int i = 1; i <= count; ++i)
        if (const int label = labelOf(i); label != 0)
            widest = std::max(widest, std::abs(box.textWidth(QString::number(label))));
    // Half a digit's width is kept free between neighbouring labels. With 31 slots a step is about
    // 3.2 units, so labels needing 5 units are drawn at every 2nd slot.
    const double room = widest + std::abs(box.textWidth(QStringLiteral("0"))) / 2;
    for (int stride : {1, 2, 5, 10})
        if (stride * step >= room) return stride;
    // When even every 10th is too tight, a stride of the whole count leaves just the first label.
    return std::max(1, count);
}
}  // namespace

void SubGolfGraphDraw(int16_t count, float maximum, float minimum, GraphBox& box,
                      const std::vector<int16_t>& labels)
{
    const bool golf = cardState().CardType == 401;
    if (golf)
        box.Scale(-9, 120, 109, -15);
    else
        box.Scale(-15, 120, 115, -15);
    const QColor black = Qt::black;
    box.line(0, 0, 0, 100, black, 1);
    box.line(0, 0, 100, 0, black, 1);
    const int16_t n = FncScaleCount(maximum, minimum);
    // Without a range the axes stay but no grid is drawn; the divisions by n below rely on this.
    if (n == 0) return;
    for (int i = 0; i <= n; ++i) {
        const double y = i * 100.0 / n;
        box.line(-1, y, 0, y, black, 1);
        box.line(0, y, 100, y, black, 1, Qt::DotLine);
        const float value = minimum + (maximum - minimum) * float(i) / float(n);
        const QString label = platform::vb::SingleToString(value);
        // Starting one text width and 3 units left of the axis lines the labels up on their right
        // edges.
        box.text(-box.textWidth(label) - 3, y + 5 + box.textHeight(label) / 2, label);
    }
    if (count <= 0) return;
    const double step = 100.0 / count;
    for (int i = 1; i <= count; ++i) box.line(step * i, 0, step * i, 100, black, 1, Qt::DotLine);
    const auto labelOf = [&](int i) {
        // Golf labels count from the first row in view: a label of 3 with firstRow 5 is drawn as
        // 7. An index past the end of labels is read as 0.
        return golf ? (size_t(i) < labels.size() ? labels[size_t(i)] : 0) + box.firstRow - 1 : i;
    };
    const int stride = labelStride(count, step, box, labelOf);
    for (int i = 1; i <= count; ++i) {
        const int label = (i - 1) % stride == 0 ? labelOf(i) : 0;
        if (label != 0) {
            const QString text = QString::number(label);
            // The text starts a tenth of a slot and a quarter of its own width left of the slot's
            // line, with its top just under the axis.
            box.text(step * i - 10.0 / count - box.textWidth(text) / 4, -2, text);
        }
        box.line(step * i, -1, step * i, 2, black, 1);
    }
}

void SubDrawGraphAxis(int16_t count, float maximum, float minimum, GraphBox& box,
                      const std::vector<int16_t>& labels)
{
    box.Scale(-15, 120, 115, -15);
    const QColor black = Qt::black;
    box.line(0, 0, 0, 100, black, 1);
    box.line(0, 0, 100, 0, black, 1);
    const int16_t n = FncScaleCount(maximum, minimum);
    if (n <= 0 || count < 1) return;
    for (int k = 0; k <= n; ++k) {
        const double y = k * 100.0 / n;
        box.line(-1, y, 0, y, black, 1);
        box.line(0, y, 100, y, black, 1, Qt::DotLine);
        const float value = minimum + (maximum - minimum) * float(k) / float(n);
        const QString label = platform::vb::SingleToString(value);
        box.text(-box.textWidth(label) - 3, y + 5 + box.textHeight(label) / 2, label);
    }
    const double step = 100.0 / count;
    for (int i = 1; i <= count; ++i) box.line(step * i, 0, step * i, 100, black, 1, Qt::DotLine);
    const bool years = cardState().CardType == 210;
    const auto labelOf = [&](int i) {
        return years ? (size_t(i) < labels.size() ? labels[size_t(i)] : 0) : i;
    };
    // Measured after Scale has been set, because textWidth answers in units of the current scale.
    const int stride = labelStride(count, step, box, labelOf);
    for (int i = 1; i <= count; ++i) {
        const int label = (i - 1) % stride == 0 ? labelOf(i) : 0;
        if (label != 0) {
            const QString text = QString::number(label);
            box.text(step * i - 10.0 / count - box.textWidth(text) / 4, -2, text);
        }
        box.line(step * i, -1, step * i, 2, black, 1);
    }
}

void SubFillGraphGap(std::vector<float>& series, float minimum, int16_t count, int16_t& points)
{
    points = 0;
    if (count < 1) return;
    if (series.size() < size_t(count) + 1) series.resize(size_t(count) + 1, 0.0F);
    int first = 0;
    for (int i = 1; i <= count; ++i) {
        if (series[size_t(i)] > 0) {
            first = i;
            break;
        }
        // Pushes an empty slot well below zero, which the drawing routines read as missing: with a
        // minimum of 40, a 0 becomes -90.
        series[size_t(i)] = series[size_t(i)] - 50 - minimum;
    }
    if (first == 0) return;
    points = 1;
    // The window and the pages pass at most 31 slots.
    if (first > 31) return;
    series[size_t(first)] -= minimum;
    int last = first;
    for (int j = first + 1; j <= count; ++j) {
        float& v = series[size_t(j)];
        if (v == 0) {
            // Provisional: a later recorded value overwrites it with a bridge value, so only the
            // slots after the last recorded one stay negative.
            v = -50 - minimum;
        } else if (v > 0) {
            v -= minimum;
            ++points;
            // Both ends are already relative to the minimum. With 10 in slot 2 and 40 in slot 5
            // the step is 10, slots 3 and 4 become 20 and 30, and points grows by 3.
            const float step = (v - series[size_t(last)]) / float(j - last);
            for (int k = 1; last + k < j; ++k) {
                series[size_t(last + k)] = series[size_t(last)] + float(k) * step;
                ++points;
            }
            last = j;
        }
    }
}

namespace {
float valueAt(const std::vector<float>& values, int index)
{
    // An index outside the series reads as -1, so callers treat it like a missing value.
    return index >= 0 && size_t(index) < values.size() ? values[size_t(index)] : -1.0F;
}
}  // namespace

void SubDrawLineGraph(int16_t count, const std::vector<float>& values, float span, GraphBox& box,
                      int16_t& points)
{
    const bool health = cardState().CardType == 210;
    int c = count;
    if (health) {
        if (count == 0) return;
        if (count > 10) c = 11;
    }
    if (count == 0) return;
    int i = 1;
    while (i <= c && valueAt(values, i) < 0) ++i;
    if (i > c || i > 31) return;
    const QColor color = basGraph::FncPaletteColor(cards().GraphColor);
    const double stepX = 100.0 / count;
    double x = health ? (points > 1 ? 0.0 : stepX * (i - 1)) : stepX * i;
    // Values become a percentage of the span, so 30 of 40 is drawn at 75; a span of 0 puts them on
    // the axis instead of dividing by zero.
    double y = span == 0 ? 0 : valueAt(values, i) * 100.0 / span;
    if (points == 1) {
        box.circle(x, y, 0.5, color);
        return;
    }
    const int last = int(values.size()) - 1;
    // A run of n points has n - 1 segments, so drawing ends when points is down to 1 or the series
    // runs out.
    for (int j = health ? 2 : i + 1; points > 1 && j <= c + 1 && j <= last; ++j) {
        const double nx = x + stepX;
        const double ny = span == 0 ? 0 : valueAt(values, j) * 100.0 / span;
        if (valueAt(values, j - 1) >= 0 && valueAt(values, j) >= 0) {
            box.line(x, y, nx, ny, color, 2);
            --points;
        }
        // The position moves on even when no segment was drawn, so values after a gap keep their
        // own slots.
        x = nx;
        y = ny;
    }
}

void SubDrawLineGraphSeries(int16_t count, const std::vector<float>& values, float span,
                            GraphBox& box, int16_t points)
{
    if (count == 0) return;
    const int c = std::min<int>(points, 10);
    int i = 1;
    while (i <= c && valueAt(values, i) < 0) ++i;
    if (i > c) return;
    const QColor color = basGraph::FncPaletteColor(cards().GraphColor);
    const double stepX = 100.0 / count;
    double x = stepX * i;
    double y = span == 0 ? 0 : valueAt(values, i) * 100.0 / span;
    for (int j = i + 1; j <= c; ++j) {
        // A missing value is passed over without moving x: with a count of 10, values 5, missing,
        // 7 in slots 1 to 3 are drawn at 10 and 20.
        if (valueAt(values, j) < 0) continue;
        const double nx = x + stepX;
        const double ny = span == 0 ? 0 : valueAt(values, j) * 100.0 / span;
        box.line(x, y, nx, ny, color, 2);
        x = nx;
        y = ny;
    }
    // A single point has no segment, so a small circle makes it visible.
    if (points == 1) box.circle(x, y, 0.5, color);
}

}  // namespace basGraph

}  // namespace common::cards
