/*
 * Paints the tool bar's pictures into one image, a cell for each button, with a single set of
 * drawing functions for both strips. Strip picks the colours, moves the painter from cell to cell
 * and calls one glyph function in each; the glyphs draw in cell coordinates and know nothing of
 * their place.
 */
#include "addressbook/app/SubToolPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace addressbook::SubToolPictures {

namespace {

struct Inks
{
    QColor line;
    QColor paper;
    QColor blade;
    QColor board;
    QColor cross;
};

// A sheet with its upper right corner folded.
void sheet(QPainter& p, const Inks& ink, const QRectF& r)
{
    // The corner is cut by this much, and the two lines at the end draw the flap inside the cut.
    const qreal f = 3;
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - f, r.top());
    path.lineTo(r.right(), r.top() + f);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(ink.line, 1));
    p.setBrush(ink.paper);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - f, r.top()), QPointF(r.right() - f, r.top() + f));
    p.drawLine(QPointF(r.right() - f, r.top() + f), QPointF(r.right(), r.top() + f));
}

// The blades run towards each other and cross at x 8, a little above the two finger rings.
void scissors(QPainter& p, const Inks& ink)
{
    p.setPen(QPen(ink.blade, 1.4));
    p.drawLine(QPointF(5, 1.5), QPointF(9.5, 10));
    p.drawLine(QPointF(11, 1.5), QPointF(6.5, 10));
    p.setPen(QPen(ink.line, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2.5, 10, 4, 4));
    p.drawEllipse(QRectF(9.5, 10, 4, 4));
}

void copies(QPainter& p, const Inks& ink)
{
    // The order matters: the second sheet's paper covers part of the first. Coordinates ending in
    // .5 put a line one pixel wide exactly on a pixel row or column.
    sheet(p, ink, QRectF(1.5, 1.5, 8, 10));
    sheet(p, ink, QRectF(6.5, 4.5, 8, 10));
}

void paste(QPainter& p, const Inks& ink)
{
    p.setPen(QPen(ink.line, 1));
    p.setBrush(ink.board);
    // Board, clip and sheet are painted from back to front.
    p.drawRect(QRectF(1.5, 2.5, 10, 12));
    p.setBrush(ink.paper);
    p.drawRect(QRectF(4.5, 1.5, 4, 2));
    sheet(p, ink, QRectF(7.5, 6.5, 7, 8));
}

void remove(QPainter& p, const Inks& ink)
{
    p.setPen(QPen(ink.cross, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

}  // namespace

QPixmap Strip(bool enabled)
{
    const Inks ink =
        enabled ? Inks{QColor(0x30, 0x30, 0x38), QColor(0xFF, 0xFF, 0xFF), QColor(0x60, 0x70, 0x80),
                       QColor(0xB0, 0x80, 0x40), QColor(0xC8, 0x28, 0x28)}
                : Inks{QColor(0x80, 0x80, 0x80), QColor(0xE0, 0xE0, 0xE0), QColor(0x90, 0x90, 0x90),
                       QColor(0xB0, 0xB0, 0xB0), QColor(0x90, 0x90, 0x90)};
    QImage strip(kCell * kButtons, kCell, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    // The order must match the order of the buttons, as the index alone chooses the cell.
    void (*glyphs[kButtons])(QPainter&, const Inks&) = {scissors, copies, paste, remove};
    for (int i = 0; i < kButtons; ++i) {
        // Without save and restore the shifts would add up. Cell 2 starts at x 32, and the clip,
        // set after the shift, keeps its strokes out of the neighbouring cells.
        p.save();
        p.translate(i * kCell, 0);
        p.setClipRect(0, 0, kCell, kCell);
        glyphs[i](p, ink);
        p.restore();
    }
    // Painting has to be finished before the pixels are changed directly.
    p.end();
    if (!enabled) {
        // Antialiased edges of the greys stay grey.
        for (int y = 0; y < strip.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
            for (int x = 0; x < strip.width(); ++x) {
                // The pixels are premultiplied, and the grey is a weighted mean of the three
                // channels, so it does not exceed alpha and the pixel stays valid.
                const int g = qGray(line[x]);
                line[x] = qRgba(g, g, g, qAlpha(line[x]));
            }
        }
    }
    return QPixmap::fromImage(strip);
}

}  // namespace addressbook::SubToolPictures
