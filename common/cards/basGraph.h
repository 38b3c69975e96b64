#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

class QPainter;

// The line graph of golf scores (and the daily log's health values): the value axis rounded to
// a readable range, its scale steps, the axes with grid and labels, and the polylines of one
// series each, drawn with QPainter on any surface (a window, a picture, a printed page).
namespace common::cards {

// The picture box of a graph: a rectangle of a painter with a user scale, as the drawing
// routines set it (left, top, right, bottom; the value axis points up).
class GraphBox
{
public:
    GraphBox(QPainter& painter, const QRectF& target);

    void Scale(double left, double top, double right, double bottom);
    QPointF map(double x, double y) const;
    // Text extents in the scale's units; the height carries the sign of the scale's direction
    // (negative when the value axis points up).
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;
    double scaleLeft() const { return m_left; }

    void line(double x1, double y1, double x2, double y2, const QColor& color, double width,
              Qt::PenStyle style = Qt::SolidLine);
    // Text with its top-left corner at (x, y).
    void text(double x, double y, const QString& value);
    void circle(double x, double y, double radius, const QColor& color);

    // Golf: the first score row in view of the golf window's grid (the game numbers start there).
    int firstRow = 1;

private:
    QPainter& m_painter;
    QRectF m_target;
    double m_left = 0, m_top = 0, m_right = 1, m_bottom = 1;
};

namespace basGraph {

// The standard 16-colour palette by number (0 black … 15 white).
QColor FncPaletteColor(int16_t number);
// Rounds the axis range in place; nothing when maximum is 0 or minimum 999 (no data).
void SubGraphScale(float& maximum, float& minimum);
// Scale steps of the value axis; 0 for no scale.
int16_t FncScaleCount(float maximum, float minimum);
// Scale, axes, grid, value labels and column labels (labels from index 1).
void SubGolfGraphDraw(int16_t count, float maximum, float minimum, GraphBox& box,
                      const std::vector<int16_t>& labels);
// One series in GraphColor, broken at missing values (below 0); values from index 1, already
// reduced by the axis minimum. points, the present values, is counted down while drawing.
void SubDrawLineGraph(int16_t count, const std::vector<float>& values, float span, GraphBox& box,
                      int16_t& points);
// The frame of a graph in the graph units (-15, 120)-(115, -15): both axes, and unless the
// range gives no division the value grid with its labels and the slot grid with its labels
// (1..count, or the labels from index 1 when the card kind is 210, a label 0 left out).
void SubDrawGraphAxis(int16_t count, float maximum, float minimum, GraphBox& box,
                      const std::vector<int16_t>& labels);
// Prepares values 1..count in place for drawing: recorded values (above 0) made relative to
// minimum, the gaps between two recorded values bridged by straight-line values, everything
// before the first and after the last recorded value negative (missing). points: the slots
// from the first to the last recorded value, 0 when none is recorded. The series needs room
// for count + 1 values.
void SubFillGraphGap(std::vector<float>& series, float minimum, int16_t count, int16_t& points);
// One series joined over missing values without a gap.
void SubDrawLineGraphSeries(int16_t count, const std::vector<float>& values, float span,
                            GraphBox& box, int16_t points);

}  // namespace basGraph

}  // namespace common::cards
