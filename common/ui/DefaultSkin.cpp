/*
 * Paints the skin with QPainter, without image files. Both entry points pick a colour set by skin
 * name, draw on a new transparent pixmap of fixed size and return it; nothing is cached, so each
 * call paints again. The strip pieces share one gradient and the background tiles one line
 * pattern, which lets neighbours join. QPixmap needs a running GUI application, so neither may be
 * called before that exists.
 */
#include "common/ui/DefaultSkin.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace common::DefaultSkin {

namespace {

// The two colour sets: the default cool blue, and the warm skin's apricot.
struct Palette
{
    // Colours by role: bar for the strips, slotFace for a slot's plate, back for the paper tiles,
    // accent for icons and rings, tab for the main-tab column. The sets below are filled by
    // position, so moving a field here changes colours without any error.
    QColor barTop, barBottom, barLine, slotFace, backLight, backDark, accent, tab;
};

Palette paletteFor(const QString& skinName)
{
    // The match is exact: any other name, "Warm" with a capital among them, gets the blue set.
    if (skinName == QLatin1String("warm")) {
        return {QColor(255, 236, 205), QColor(240, 190, 130), QColor(190, 120, 60),
                QColor(255, 245, 228), QColor(255, 248, 236), QColor(246, 226, 200),
                QColor(214, 110, 40),  QColor(250, 214, 170)};
    }
    return {QColor(226, 238, 255), QColor(164, 196, 240), QColor(92, 128, 190),
            QColor(240, 246, 255), QColor(246, 250, 255), QColor(222, 234, 250),
            QColor(48, 104, 200),  QColor(196, 216, 246)};
}

QPixmap canvas(int w, int h)
{
    QPixmap pm(w, h);
    // A new pixmap's contents are undefined, so it is cleared before painting; what a piece leaves
    // unpainted stays see-through.
    pm.fill(Qt::transparent);
    return pm;
}

void barGradient(QPainter& p, const QRect& r, const Palette& c)
{
    // bottomLeft() is the last row inside the rectangle, so in a piece 48 high the gradient runs
    // from y = 0 to y = 47, and the base line drawn afterwards covers row 47.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.barTop);
    g.setColorAt(1, c.barBottom);
    p.fillRect(r, g);
    p.setPen(c.barLine);
    p.drawLine(r.bottomLeft(), r.bottomRight());
}

// A soft paper texture for the background tiles, the same at every tile edge so they join.
void paper(QPainter& p, const QRect& r, const Palette& c)
{
    // In a tile 69 high the lines stand at y = 5, 17, 29, 41, 53 and 65. They run the full width,
    // so they meet those of the tile beside it.
    p.fillRect(r, c.backLight);
    p.setPen(QPen(c.backDark, 1));
    for (int y = r.top() + 5; y < r.bottom(); y += 12) p.drawLine(r.left(), y, r.right(), y);
}

}  // namespace

QPixmap piece(Piece which, const QString& skinName)
{
    const Palette c = paletteFor(skinName);
    // One height for all strip pieces, so that gradients and base lines meet where two pieces
    // touch.
    constexpr int barH = 48;
    switch (which) {
        case Piece::ToolLeft: {
            QPixmap pm = canvas(34, barH);
            QPainter p(&pm);
            barGradient(p, pm.rect(), c);
            p.setPen(c.barLine);
            // Dark dots at y = 12, 17, 22, 27, 32 and 37; the white ones stand one pixel right and
            // down, which makes the dots look raised.
            for (int y = 12; y < barH - 10; y += 5) p.drawPoint(16, y);  // the grip
            p.setPen(Qt::white);
            for (int y = 13; y < barH - 10; y += 5) p.drawPoint(17, y);
            return pm;
        }
        case Piece::ToolSlot: {
            QPixmap pm = canvas(56, barH);
            QPainter p(&pm);
            barGradient(p, pm.rect(), c);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            // An alpha of 120 out of 255 lets the bar's gradient show through the plate.
            p.setBrush(QColor(c.slotFace.red(), c.slotFace.green(), c.slotFace.blue(), 120));
            p.drawRoundedRect(QRectF(4, 3, 48, 41), 6, 6);
            return pm;
        }
        case Piece::ToolSeparator: {
            QPixmap pm = canvas(13, barH);
            QPainter p(&pm);
            barGradient(p, pm.rect(), c);
            p.setPen(c.barLine);
            // A dark line with a white one beside it looks like a groove. Both end at y = 40,
            // clear of the base line at 47.
            p.drawLine(6, 6, 6, barH - 8);
            p.setPen(Qt::white);
            p.drawLine(7, 6, 7, barH - 8);
            return pm;
        }
        case Piece::ToolFill: {
            QPixmap pm = canvas(58, barH);
            QPainter p(&pm);
            barGradient(p, pm.rect(), c);
            return pm;
        }
        case Piece::ToolRight: {
            QPixmap pm = canvas(3, barH);
            QPainter p(&pm);
            barGradient(p, pm.rect(), c);
            p.setPen(c.barLine);
            // Column 2 is the last of the three, so this line closes the strip on the right.
            p.drawLine(2, 0, 2, barH);
            return pm;
        }
        case Piece::BackTop:
        case Piece::BackTopRight:
        case Piece::BackBody:
        case Piece::BackRight:
        case Piece::BackBottom:
        case Piece::BackBottomRight: {
            QPixmap pm = canvas(70, 69);
            QPainter p(&pm);
            paper(p, pm.rect(), c);
            // A corner sets two of these flags and gets both shades: BackBottomRight is shaded at
            // the right and at the bottom. BackBody sets none and stays plain paper.
            const bool topEdge = which == Piece::BackTop || which == Piece::BackTopRight;
            const bool rightEdge = which == Piece::BackTopRight || which == Piece::BackRight ||
                                   which == Piece::BackBottomRight;
            const bool bottomEdge = which == Piece::BackBottom || which == Piece::BackBottomRight;
            if (topEdge) {
                // The gradient spans the same ten rows as the band it fills, so the shade has
                // faded out where the band ends and leaves no step.
                QLinearGradient g(0, 0, 0, 10);
                g.setColorAt(0, c.backDark.darker(112));
                g.setColorAt(1, Qt::transparent);
                p.fillRect(0, 0, 70, 10, g);
            }
            if (bottomEdge) {
                // 69 - 10 = 59, so the band covers the last ten rows, 59 to 68.
                QLinearGradient g(0, 59, 0, 69);
                g.setColorAt(0, Qt::transparent);
                g.setColorAt(1, c.backDark.darker(112));
                p.fillRect(0, 59, 70, 10, g);
            }
            if (rightEdge) {
                QLinearGradient g(60, 0, 70, 0);
                g.setColorAt(0, Qt::transparent);
                g.setColorAt(1, c.backDark.darker(112));
                p.fillRect(60, 0, 10, 69, g);
            }
            return pm;
        }
        case Piece::TabTile: {
            QPixmap pm = canvas(90, 62);
            QPainter p(&pm);
            // The gradient runs across, not down, so tiles stacked in a column show no step
            // between them.
            QLinearGradient g(0, 0, 90, 0);
            g.setColorAt(0, c.tab.lighter(108));
            g.setColorAt(1, c.tab.darker(106));
            p.fillRect(pm.rect(), g);
            p.setPen(c.barLine);
            // Row 61 is the tile's last; the line divides it from whatever stands below and stops
            // short of both sides.
            p.drawLine(6, 61, 84, 61);
            return pm;
        }
        case Piece::TabBottom: {
            QPixmap pm = canvas(90, 11);
            QPainter p(&pm);
            QLinearGradient g(0, 0, 0, 11);
            g.setColorAt(0, c.tab);
            g.setColorAt(1, c.barLine);
            p.fillRect(pm.rect(), g);
            return pm;
        }
        case Piece::CardBack: {
            QPixmap pm = canvas(320, 200);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            // The light spot sits at the upper left. The farthest corner, (320, 200), is about 288
            // away, 90 percent of the radius, so even there the blend has not quite reached the
            // tab colour.
            QRadialGradient g(QPointF(80, 40), 320);
            g.setColorAt(0, c.backLight);
            g.setColorAt(1, c.tab);
            p.fillRect(pm.rect(), g);
            p.setPen(QPen(c.accent.lighter(150), 2));
            // Radii are 30, 52, 74, 96 and 118. The centre is 40 pixels from the right edge and 30
            // from the bottom, so the rings from the second on are cut off by the card's corner.
            for (int i = 0; i < 5; ++i)
                p.drawEllipse(QPointF(280, 170), 30.0 + i * 22, 30.0 + i * 22);
            return pm;
        }
    }
    // Reached only by a value outside the enumeration, which gives a null pixmap. The switch has
    // no default, so a compiler can warn when a new piece has no case.
    return QPixmap();
}

QPixmap toolIcon(int kind, const QString& skinName)
{
    const Palette c = paletteFor(skinName);
    QPixmap pm = canvas(40, 40);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // This pen outlines the shapes of each case unless the case sets its own. A brush set in a
    // case fills the shapes drawn after it.
    p.setPen(QPen(c.accent.darker(130), 1.5));
    switch (kind) {
        case 0:  // new: a sheet with a folded corner
            p.setBrush(Qt::white);
            // The corner at (31, 5) is cut away, and the two lines that follow draw it folded
            // inwards.
            p.drawPolygon(QPolygonF({QPointF(10, 5), QPointF(25, 5), QPointF(31, 11),
                                     QPointF(31, 35), QPointF(10, 35)}));
            p.drawLine(QPointF(25, 5), QPointF(25, 11));
            p.drawLine(QPointF(25, 11), QPointF(31, 11));
            break;
        case 1:  // open: a folder
            p.setBrush(QColor(250, 204, 90));
            p.drawRect(QRectF(6, 12, 28, 20));
            // The folder's tab reaches y = 13 and the body starts at 12, so the two overlap and
            // leave no gap.
            p.drawRect(QRectF(6, 8, 11, 5));
            break;
        case 2:  // save: a disk
            p.setBrush(c.accent);
            p.drawRoundedRect(QRectF(7, 7, 26, 26), 3, 3);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(12, 7, 16, 9));
            break;
        case 3:  // print: a printer
            p.setBrush(Qt::white);
            p.drawRect(QRectF(12, 6, 16, 10));
            p.setBrush(QColor(150, 150, 160));
            p.drawRoundedRect(QRectF(6, 15, 28, 13), 3, 3);
            p.setBrush(Qt::white);
            // Drawn after the body, so this sheet lies in front of it from y = 24, while the upper
            // sheet goes behind it at y = 15.
            p.drawRect(QRectF(12, 24, 16, 10));
            break;
        case 4:  // calendar
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 9, 26, 24));
            p.setBrush(QColor(234, 56, 1));
            p.drawRect(QRectF(7, 9, 26, 6));
            // A thinner pen for the days: x = 11, 17, 23 and 29 in rows y = 19, 24 and 29.
            p.setPen(QPen(c.accent.darker(130), 1));
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 4; ++j) p.drawPoint(QPointF(11 + j * 6, 19 + i * 5));
            break;
        default:
            p.setBrush(c.slotFace);
            p.drawRect(QRectF(8, 8, 24, 24));
            break;
    }
    return pm;
}

}  // namespace common::DefaultSkin
