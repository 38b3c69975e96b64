#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "recipebook/nutrition/basSeibun.h"

class QComboBox;
class QPainter;

namespace common {
class clsPrint;
}
namespace platform::flexgrid {
class FlexGrid;
}

// The nutrient displays the windows share: the nutrient grid filled from the shared arrays,
// the standard-set choice, and the nutrient-balance radar chart on screen and on paper.
namespace recipebook::nutrition::basSeibun {

// Rows 1..N for the N nutrients of the list: mark, unit; mode 0 standard, intake and ratio,
// mode 1 the intake only ("*" in front of an intake above the upper limit).
void SubSetSeibunGrid(platform::flexgrid::FlexGrid& grid, const SeibunList& list, int mode);

// Fills the choice with every member's sets and KijunSetList alongside; the index to select
// (the last item whose KkIdNo1 equals the setting KIJUNCD, 0 when none does), -1 when the
// choice stayed empty. A store that does not open shows "ERROR".
int FncSetKijunCombo(QComboBox* combo);

// The chart's points: the centre, the radius, the spoke ends and the polygon through the
// ratios (each list entry one spoke, the first pointing up, then clockwise; ratios above 300 %
// drawn at 300 %).
struct ChartGeometry
{
    double cx = 0, cy = 0, R = 0;
    std::vector<QPointF> ends;
    std::vector<QPointF> polygon;
};
ChartGeometry FncChartGeometry(const SeibunArray& ratios, const SeibunList& list, double cx,
                               double cy, double R);

// The spokes of a chart for a nutrient list: energy in kJ is the energy in kcal again, and
// has no standard of its own, so a list with both draws one energy spoke (kcal).
SeibunList FncChartList(const SeibunList& list);

// Where a spoke's label goes: 0 a vertical spoke, 1 right of the centre, 2 left of it.
int FncLabelSide(double cx, double x, int digits, int preDigits);

// A spoke's name on the chart: its text, its size in points, the side of the centre it stands
// on (FncLabelSide), its alignment and the box it takes, in the painter's units.
struct ChartLabel
{
    QString text;
    double points = 9;
    int side = 0;
    int align = 0;
    QRectF box;
};

// Moves the names of a chart apart, at least gap from each other, inside picture: the names at
// the top and the bottom stay, a side's name that meets one of them moves outward, and each
// side's names stand one under the other where they would run into each other.
void FncSpreadLabels(std::vector<ChartLabel>& labels, const QRectF& picture, double gap);

// Draws the chart filling a box of the given size in twips on a painter whose unit is the twip.
void SubDrawBalanceChart(const SeibunArray& ratios, const SeibunList& list, QPainter& painter,
                         double scaleWidth, double scaleHeight);

// Draws the chart on the current page in millimetres. Label mode 0 the marks, 3 the marks
// with ":", the value and the unit name.
void SubPrintBalanceChart(int labelMode, const SeibunArray& ratios, const SeibunList& list,
                          float left, float top, float width, float height, float scale,
                          const SeibunArray& values, common::clsPrint& printer);

}  // namespace recipebook::nutrition::basSeibun
