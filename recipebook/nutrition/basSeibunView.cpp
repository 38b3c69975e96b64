/*
 * Puts the computed nutrient sums, standards and fulfilment ratios in front of the user: as grid
 * rows, as a choice of standard sets, and as a radar chart on screen or on paper. The grid reads
 * sums and upper limits from the shared recipe state, so these must be computed before it is
 * filled. Both chart routines thin the list with FncChartList and then take the spoke ends and the
 * polygon from FncChartGeometry, where end i belongs to list element i + 1. The screen chart
 * measures its names and spreads them apart before drawing, while the printed one places each name
 * at fixed offsets from its spoke.
 */
#include "recipebook/nutrition/basSeibunView.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/print/clsPrint.h"
#include "common/text/basMoji.h"
#include "common/text/basSuji.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/Color.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/nutrition/NutritionMessages.h"
#include "recipebook/shell/basFrPos.h"

namespace recipebook::nutrition::basSeibun {
namespace {

// The table is indexed by nutrient number, so 0, negative numbers and numbers past its end give an
// empty text.
QString markOf(int16_t n)
{
    const auto& t = ryori().SeibunTbl;
    return n >= 1 && size_t(n) < t.size() ? t[size_t(n)].StMark : QString();
}
QString unitOf(int16_t n)
{
    const auto& t = ryori().SeibunTbl;
    return n >= 1 && size_t(n) < t.size() ? t[size_t(n)].StTaniNm : QString();
}

}  // namespace

// Row 0 is left untouched and row i shows list element i. Mode 0 fills standard, intake and ratio
// in columns 2 to 4, mode 1 puts the intake in column 2, and another mode gets just mark and unit.
void SubSetSeibunGrid(platform::flexgrid::FlexGrid& grid, const SeibunList& list, int mode)
{
    grid.setRedraw(false);
    const auto& s = ryori();
    SeibunArray ratios{};
    if (mode == 0) SubCalcJyusokuRitsu(s.SeibunSumTbl, ratios);
    const int n = list.empty() ? 0 : int(list.size()) - 1;
    grid.setRows(n + 1);
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    grid.setColAlignment(2, right);
    if (mode == 0) grid.setColAlignment(3, right);
    for (int i = 1; i <= n; ++i) {
        const int16_t nu = list[size_t(i)];
        grid.setTextMatrix(i, 0, markOf(nu));
        grid.setTextMatrix(i, 1, unitOf(nu));
        // Such a number keeps its row, but must not index the 47-element arrays below.
        if (nu < 1 || nu > 46) continue;
        // The sum goes through its display text and back, so the limit is tested against the
        // figure the user reads. With one decimal place, a sum of 10.04 and a limit of 10 compare
        // as 10.0 and 10, and no star appears.
        const double d = FncFormatSeibun(s.SeibunSumTbl[size_t(nu)], nu).toDouble();
        // A limit of 0 or -9 means there is none, hence the test for above 0.
        const float upper = s.KijunSeibunUTbl[size_t(nu)];
        const QString intake =
            (upper > 0 && float(d) > upper ? QStringLiteral("*") : QString()) + FncPlainNumber(d);
        if (mode == 0) {
            grid.setTextMatrix(i, 2, FncKijunText(FncShownKijun(nu), nu));
            grid.setTextMatrix(i, 3, intake);
            grid.setTextMatrix(i, 4, FncPlainNumber(double(ratios[size_t(nu)])));
        } else if (mode == 1) {
            grid.setTextMatrix(i, 2, intake);
        }
    }
    if (n >= 1) grid.setTopRow(1);
    grid.setRedraw(true);
}

// Returns the index to select, or -1 for an empty combo, and leaves the selecting to the caller.
// KijunSetList is refilled in step with the items, so a combo index is also an index into that
// list.
int FncSetKijunCombo(QComboBox* combo)
{
    combo->clear();
    auto& list = ryori().KijunSetList;
    list.clear();
    const QString kijunCd = QString::number(
        basFrPos::FncGetEnvInt(QStringLiteral("MAIN"), QStringLiteral("KIJUNCD"), 1));
    std::vector<KijunChoice> items;
    if (!FncReadKijunSets(items))
        common::basModalShow::FncMsgBox(msg::kError, common::basModalShow::vbOKOnly, QString());
    int result = 0;
    for (const KijunChoice& c : items) {
        combo->addItem(c.text);
        list.push_back(c.key);
        // The search runs on after a hit, so the last item with the stored number wins; without a
        // hit the first item stays.
        if (QString::number(c.key.KkIdNo1) == kijunCd) result = combo->count() - 1;
    }
    return combo->count() == 0 ? -1 : result;
}

// Computes positions without drawing, so screen and print share it in their own units. An empty
// list gives no ends and no polygon.
ChartGeometry FncChartGeometry(const SeibunArray& ratios, const SeibunList& list, double cx,
                               double cy, double R)
{
    ChartGeometry g;
    g.cx = cx;
    g.cy = cy;
    g.R = R;
    const int n = list.empty() ? 0 : int(list.size()) - 1;
    for (int i = 1; i <= n; ++i) {
        // The first spoke points straight up and the others follow clockwise, as y grows downward:
        // four nutrients give up, right, down, left. The constants are rounded, so a vertical
        // spoke's x can differ slightly from cx.
        const double a = (i - 1) * 6.28318 / n - 1.570795;
        g.ends.emplace_back(cx + R * std::cos(a), cy + R * std::sin(a));
        const int16_t nu = list[size_t(i)];
        // A number outside 1-46 puts its point at the centre but keeps its spoke, so that the
        // indexes still match the list.
        const double r = nu >= 1 && nu <= 46 ? double(ratios[size_t(nu)]) : 0.0;
        // Ratios are percentages: 100 lies on the circle, 50 halfway out, and 450 is held at three
        // radii.
        const double v = std::min(r * 0.01, 3.0);
        g.polygon.emplace_back(cx + std::cos(a) * R * v, cy + R * v * std::sin(a));
    }
    // The first point is repeated at the end, so joining neighbours closes the outline.
    if (!g.polygon.empty()) g.polygon.push_back(g.polygon.front());
    return g;
}

// Nutrient 2 gives way when 1 is listed too, so the pair takes one spoke: {0, 1, 2, 5} becomes {0,
// 1, 5}, while {0, 2, 5} stays as it is.
SeibunList FncChartList(const SeibunList& list)
{
    // The search skips the unused element 0, and the condition keeps the start from passing the
    // end of an empty list.
    const bool kcal = std::find(list.begin() + (list.empty() ? 0 : 1), list.end(), 1) != list.end();
    SeibunList out;
    for (size_t i = 0; i < list.size(); ++i)
        if (i == 0 || !(kcal && list[i] == 2)) out.push_back(list[i]);
    return out;
}

// Gives 0 for a spoke on the vertical, 1 for right of it and 2 for left. Both values are rounded
// first, since the computed x of a vertical spoke is rarely exactly cx.
int FncLabelSide(double cx, double x, int digits, int preDigits)
{
    const double c = common::basSuji::FncRound(cx, digits, preDigits);
    const double e = common::basSuji::FncRound(x, digits, preDigits);
    if (c == e) return 0;
    return e > c ? 1 : 2;
}

// Moves the boxes in place. The order matters: top and bottom names settle first, because the side
// names are then arranged around them.
void FncSpreadLabels(std::vector<ChartLabel>& labels, const QRectF& picture, double gap)
{
    // Boxes closer than the gap count as colliding, even if they do not touch.
    auto apart = [gap](const QRectF& a, const QRectF& b) {
        return !a.adjusted(-gap, -gap, gap, gap).intersects(b);
    };
    // The names at the top and the bottom stay, inside the picture; a side's name that runs
    // into one of them moves outward, away from the vertical spoke.
    for (ChartLabel& l : labels) {
        if (l.side != 0) continue;
        if (l.box.bottom() > picture.bottom()) l.box.moveBottom(picture.bottom());
        if (l.box.top() < picture.top()) l.box.moveTop(picture.top());
    }
    for (ChartLabel& l : labels) {
        if (l.side == 0) continue;
        for (const ChartLabel& fixed : labels) {
            if (fixed.side != 0 || apart(fixed.box, l.box)) continue;
            // Half a line's height apart, so that the two names do not read as one.
            const double space = std::max(gap, fixed.box.height() / 2);
            if (l.side == 1)
                l.box.moveLeft(fixed.box.right() + space);
            else
                l.box.moveRight(fixed.box.left() - space);
        }
    }
    // Each side's names top to bottom: a name that runs into one above it moves down below it;
    // names pushed past the picture's bottom then move up again, each above the next.
    for (const int side : {1, 2}) {
        std::vector<ChartLabel*> column;
        for (ChartLabel& l : labels)
            if (l.side == side) column.push_back(&l);
        // The column holds pointers into labels, so sorting it leaves the labels' own order alone;
        // equal heights keep list order.
        std::stable_sort(
            column.begin(), column.end(),
            [](const ChartLabel* a, const ChartLabel* b) { return a->box.top() < b->box.top(); });
        for (size_t i = 0; i < column.size(); ++i) {
            QRectF& box = column[i]->box;
            for (const ChartLabel& fixed : labels)
                if (fixed.side == 0 && !apart(fixed.box, box) &&
                    fixed.box.center().y() < box.center().y())
                    box.moveTop(fixed.box.bottom() + gap);
            // Moving below one name can run into another already placed, so the check repeats
            // until nothing collides. Each move goes downward, which ends the loop.
            for (bool moved = true; moved;) {
                moved = false;
                for (size_t j = 0; j < i; ++j)
                    if (!apart(column[j]->box, box)) {
                        box.moveTop(column[j]->box.bottom() + gap);
                        moved = true;
                    }
            }
        }
        auto across = [](const QRectF& a, const QRectF& b) {
            return a.left() < b.right() && b.left() < a.right();
        };
        // Runs from the lowest name up, so each limit rests on names already settled. With the
        // bottom at 1000, a gap of 15 and boxes 850-950 and 965-1065, the lower moves to 900-1000
        // and the upper to 785-885.
        for (size_t i = column.size(); i-- > 0;) {
            QRectF& box = column[i]->box;
            double limit = picture.bottom();
            for (const ChartLabel& fixed : labels)
                if (fixed.side == 0 && fixed.box.center().y() > box.center().y() &&
                    across(fixed.box, box))
                    limit = std::min(limit, fixed.box.top() - gap);
            for (size_t j = i + 1; j < column.size(); ++j)
                if (across(column[j]->box, box))
                    limit = std::min(limit, column[j]->box.top() - gap);
            if (box.bottom() > limit) box.moveBottom(limit);
        }
        for (ChartLabel* l : column)
            if (l->box.top() < picture.top()) l->box.moveTop(picture.top());
    }
    // Never past the picture's sides.
    for (ChartLabel& l : labels) {
        if (l.box.right() > picture.right()) l.box.moveRight(picture.right());
        if (l.box.left() < picture.left()) l.box.moveLeft(picture.left());
    }
}

// Draws in a space of scaleWidth by scaleHeight twips, to which the painter must already be
// mapped. The painter's pen, brush and font are restored at the end.
void SubDrawBalanceChart(const SeibunArray& ratios, const SeibunList& nutrients, QPainter& p,
                         double scaleWidth, double scaleHeight)
{
    const SeibunList list = FncChartList(nutrients);
    const double cx = scaleWidth / 2, cy = scaleHeight / 2;
    p.save();
    p.fillRect(QRectF(0, 0, scaleWidth, scaleHeight), Qt::white);
    const double tpp = 15.0;  // one pixel of the pen in twips
    auto font = [&](double points) {
        QFont f(QStringLiteral("ＭＳ ゴシック"));
        // A point is 20 twips, so 9 points become a size of 180 in the painter's units.
        f.setPixelSize(std::max(1, int(points * 20)));
        p.setFont(f);
    };
    font(9);
    p.setPen(QPen(Qt::black, tpp));
    p.drawPoint(QPointF(cx, cy));
    // Half the centre's distance from the side, and no more than leaves the captions above
    // and below the circle room inside the picture (a card's picture is lower than wide).
    const double radius = std::max(1.0, std::min(cx * 0.5, cy - 220));
    const ChartGeometry g = FncChartGeometry(ratios, list, cx, cy, radius);
    for (const QPointF& e : g.ends) p.drawPoint(e);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(cx, cy), g.R, g.R);
    // Each spoke's name where it belongs beside the spoke's end; the names are then laid out
    // (FncSpreadLabels) so that no two of them run into each other on a small picture.
    std::vector<ChartLabel> labels;
    for (size_t i = 0; i < g.ends.size(); ++i) {
        const QPointF e = g.ends[i];
        p.drawLine(QPointF(cx, cy), e);
        ChartLabel label;
        label.text = markOf(list[i + 1]);
        const bool longMark = common::basMoji::FncLenB(label.text) > 6;
        label.side = FncLabelSide(cx, e.x(), 1, 0);
        label.points = longMark ? (label.side == 2 ? 7.8 : 8) : 9;
        // The font must be set before the name is measured below, as boundingRect uses the
        // painter's current font.
        font(label.points);
        const bool above = e.y() < cy;
        const double x = e.x(), y = e.y();
        QRectF box;
        if (label.side == 0) {
            label.align = Qt::AlignCenter;
            box = above ? QRectF(x - 300, y - 170, 600, 150) : QRectF(x - 300, y + 100, 600, 50);
        } else if (label.side == 1) {
            label.align = Qt::AlignLeft | Qt::AlignVCenter;
            box = above ? QRectF(x + 25, y - 120, 0, 100) : QRectF(x + 25, y + 50, 0, 100);
        } else {
            label.align = Qt::AlignRight | Qt::AlignVCenter;
            box = above ? QRectF(x - 25, y - 150, 0, 130) : QRectF(x - 25, y - 50, 0, 200);
        }
        // The side boxes have no width and serve as anchors: the text grows away from the spoke
        // according to its alignment. The measured rectangle replaces the anchor, so the spreading
        // works with real text sizes.
        label.box = p.boundingRect(box, label.align | Qt::TextDontClip, label.text);
        labels.push_back(label);
    }
    FncSpreadLabels(labels, QRectF(0, 0, scaleWidth, scaleHeight), tpp);
    for (const ChartLabel& label : labels) {
        // The painter still has the font of the last name measured, so each name sets its own
        // again.
        font(label.points);
        p.drawText(label.box, label.align | Qt::TextDontClip, label.text);
    }
    const QColor magenta(255, 0, 255);
    p.setPen(QPen(magenta, 2 * tpp));
    // Stopping one short skips the repeated closing point; adding to i, not subtracting from the
    // unsigned size, also keeps an empty polygon from wrapping round.
    for (size_t i = 0; i + 1 < g.polygon.size(); ++i) p.drawPoint(g.polygon[i]);
    for (size_t i = 0; i + 1 < g.polygon.size(); ++i) p.drawLine(g.polygon[i], g.polygon[i + 1]);
    p.restore();
}

// The radius comes from the height alone: height 10 and scale 0.6 give 3. The width just centres
// the chart.
void SubPrintBalanceChart(int labelMode, const SeibunArray& ratios, const SeibunList& nutrients,
                          float left, float top, float width, float height, float scale,
                          const SeibunArray& values, common::clsPrint& pr)
{
    const SeibunList list = FncChartList(nutrients);
    const double cx = left + width / 2.0, cy = top + height / 2.0;
    const double R = (height / 2.0) * scale;
    const float tpp = pr.TwipsPerPixelY();
    // Ten twips are turned into device pixels, so the line looks equally thick at different
    // resolutions: 2.5 twips per pixel give 4.
    pr.DrawWidth(tpp > 0 ? 10.f / tpp : 1.f);
    pr.DrawStyle(0);
    const ChartGeometry g = FncChartGeometry(ratios, list, cx, cy, R);
    pr.CircleA(float(cx), float(cy), float(R), platform::printer::rgbValue(0, 0, 0));
    pr.DrawWidth(1);
    pr.DrawStyle(1);
    for (size_t i = 0; i < g.ends.size(); ++i) {
        const float x = float(g.ends[i].x()), y = float(g.ends[i].y());
        pr.LineA(float(cx), float(cy), x, y, platform::printer::rgbValue(0, 0, 0));
        const int16_t nu = list[i + 1];
        QString label = markOf(nu);
        // In label mode 3 the name also carries its amount and unit; a number without an array
        // element keeps the bare mark.
        if (labelMode == 3 && nu >= 1 && nu <= 46)
            label += u':' + FncFormatSeibun(values[size_t(nu)], nu) + unitOf(nu);
        const bool above = y < cy;
        switch (FncLabelSide(cx, x, 1, 2)) {
            case 0:
                if (above)
                    pr.SubPrStrInrectCenter(x - 5.3f, y - 3, x + 5.3f, y - 0.4f, label);
                else
                    pr.SubPrStrInrectCenter(x - 5.3f, y + 1.8f, x + 5.3f, y + 2.6f, label);
                break;
            case 1:
                if (above)
                    pr.SubPrStrInrectLeft(x, y - 1.4f, y - 0.4f, label);
                else
                    pr.SubPrStrInrectLeft(x, y + 1.8f, y + 2.6f, label);
                break;
            default:
                if (above)
                    pr.SubPrStrInrectRight(x, y - 1.4f, y - 0.4f, label);
                else
                    pr.SubPrStrInrectRight(x, y + 1.8f, y + 2.6f, label);
                break;
        }
    }
    // The spokes were drawn with style 1, which the polygon would otherwise inherit.
    pr.DrawStyle(0);
    pr.DrawWidth(tpp > 0 ? 20.f / tpp : 2.f);
    for (size_t i = 0; i + 1 < g.polygon.size(); ++i)
        pr.LineA(float(g.polygon[i].x()), float(g.polygon[i].y()), float(g.polygon[i + 1].x()),
                 float(g.polygon[i + 1].y()), platform::printer::rgbValue(255, 0, 0));
}

}  // namespace recipebook::nutrition::basSeibun
