/*
 * Draws frames and hanging tabs as one-pixel lines in light and shadow colours. Both drawing
 * functions keep a StateGuard for their whole run, so they may change pen and brush freely, and
 * both work inwards from the given rectangle, one ring for each step of depth.
 */
#include "addressbook/app/FrameDrawing.h"

#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <array>

namespace addressbook::FrameDrawing {

Pens::Pens(const QPalette& palette)
    : white(Qt::white),
      black(Qt::black),
      face(palette.color(QPalette::Button)),
      shadow(palette.color(QPalette::Dark))
{
}

namespace {

// Puts the painter's pen and brush back when the drawing ends.
class StateGuard
{
public:
    // Holds a reference, so the painter must outlive the guard. Font and other settings are not
    // saved.
    explicit StateGuard(QPainter& p) : m_p(p), m_pen(p.pen()), m_brush(p.brush()) {}
    ~StateGuard()
    {
        m_p.setPen(m_pen);
        m_p.setBrush(m_brush);
    }

private:
    QPainter& m_p;
    QPen m_pen;
    QBrush m_brush;
};

void polyline(QPainter& p, const QColor& colour, const QPoint* points, int count)
{
    // Width 0 is Qt's cosmetic pen: one pixel wide whatever the painter's scale.
    p.setPen(QPen(colour, 0));
    p.drawPolyline(points, count);
}

// The outline of a hanging tab: down the left side, along the bottom between the cut corners,
// and up the right side.
std::array<QPoint, 6> tabPoints(const Rect& r, int s)
{
    // DrawLowerTab relies on this order: points 0 and 1 are the left side, points 1 to 5 the rest.
    return {QPoint(r.left, r.top),         QPoint(r.left, r.bottom - s),
            QPoint(r.left + s, r.bottom),  QPoint(r.right - s, r.bottom),
            QPoint(r.right, r.bottom - s), QPoint(r.right, r.top)};
}

}  // namespace

// The outline lies on the rectangle as given and each ring one pixel further in, so r is changed
// for the caller: 0 to 10 with depth 2 ends as 2 to 8.
void DrawFrame3D(QPainter& p, const Pens& pens, Rect& r, int depth, bool raised, bool outline)
{
    const StateGuard guard(p);
    if (outline) {
        const QPoint box[] = {{r.left, r.bottom},
                              {r.left, r.top},
                              {r.right, r.top},
                              {r.right, r.bottom},
                              {r.left, r.bottom}};
        polyline(p, pens.black, box, 5);
    }
    for (int i = 0; i < depth; ++i) {
        ++r.left;
        ++r.top;
        --r.right;
        --r.bottom;
        const QPoint topLeft[] = {{r.left, r.bottom}, {r.left, r.top}, {r.right, r.top}};
        const QPoint bottomRight[] = {{r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
        polyline(p, raised ? pens.white : pens.shadow, topLeft, 3);
        // Drawn second, so this colour takes the two corners that both lines share.
        polyline(p, raised ? pens.shadow : pens.white, bottomRight, 3);
    }
}

void DrawLowerTab(QPainter& p, const Pens& pens, const Rect& r, int depth, int slope,
                  const QString& text, bool current)
{
    const StateGuard guard(p);
    Rect in = r;
    std::array<QPoint, 6> pts = tabPoints(in, slope);
    // The black sides start below the top strip, which is treated separately at the end.
    pts.front().ry() += depth;
    pts.back().ry() += depth;
    polyline(p, pens.black, pts.data(), 6);
    for (int i = 0; i < depth; ++i) {
        // The top stays where it is, as the tab has no upper edge of its own.
        ++in.left;
        --in.right;
        --in.bottom;
        pts = tabPoints(in, slope);
        polyline(p, pens.white, pts.data(), 2);
        polyline(p, pens.shadow, pts.data() + 1, 5);
    }
    // Computed afresh because with depth 0 the points still carry the shift made for the outline.
    pts = tabPoints(in, slope);
    // Moving the left side in by one keeps the fill off the innermost white line.
    pts[0].rx() += 1;
    pts[1].rx() += 1;
    p.setPen(Qt::NoPen);
    p.setBrush(pens.face);
    p.drawPolygon(pts.data(), 6);
    p.setPen(QPen(pens.black, 0));
    const QRect textBox(QPoint(r.left, r.top + depth), QPoint(r.right, r.bottom + depth));
    p.drawText(textBox, Qt::AlignCenter | Qt::TextSingleLine, text);
    // The face colour has been filled up to the top, which joins the current tab to the area
    // above. The others are closed off: with top 0 and depth 2, rows 0 and 1 turn to shadow and
    // row 2 is black.
    if (!current) {
        if (depth > 0)
            p.fillRect(QRect(QPoint(r.left + 1, r.top), QPoint(r.right - 1, r.top + depth - 1)),
                       pens.shadow);
        p.setPen(QPen(pens.black, 0));
        p.drawLine(r.left, r.top + depth, r.right, r.top + depth);
    }
}

}  // namespace addressbook::FrameDrawing
