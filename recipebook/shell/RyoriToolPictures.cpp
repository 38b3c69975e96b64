/*
 * Paints the tool-bar icons and background pieces into images of whatever size the caller asks
 * for. Icon shapes are mostly placed as fractions of width and height, while pen widths and a few
 * insets stay in fixed pixels. Both entry points prepare the background first and then pick the
 * details by index, so an unknown index still gives a usable image.
 */
#include "recipebook/shell/RyoriToolPictures.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>

namespace recipebook::toolpictures {

namespace {

// Fills a triangle whose base lies size away from the tip and is 1.6 times size high. With left
// set, tip (0, 0) and size 10 give base corners (10, -8) and (10, 8). The painter is left without
// a pen, so a caller that draws lines afterwards must set one.
void arrow(QPainter& p, QPointF tip, double size, bool left, const QColor& color)
{
    const double d = left ? size : -size;
    const QPointF points[] = {tip, tip + QPointF(d, -size * 0.8), tip + QPointF(d, size * 0.8)};
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(points, 3);
}

}  // namespace

QImage toolIcon(int index, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before the shapes are drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const QColor ink(90, 60, 40), paper(255, 252, 240), accent(214, 96, 60);
    const QRectF card(w * 0.22, h * 0.12, w * 0.56, h * 0.76);
    // Changes the painter's pen and brush, so each case that uses it sets its own afterwards.
    const auto drawCard = [&] {
        p.setPen(QPen(ink, 1.5));
        p.setBrush(paper);
        p.drawRoundedRect(card, 3, 3);
        p.setPen(QPen(ink.lighter(160), 1));
        // The rules sit at one, two and three fifths of the card's height, leaving the lower part
        // blank.
        for (int i = 1; i <= 3; ++i)
            p.drawLine(QPointF(card.left() + 4, card.top() + card.height() * i / 5),
                       QPointF(card.right() - 4, card.top() + card.height() * i / 5));
    };
    switch (index) {
        case 0: {  // a magnifier over a card
            drawCard();
            p.setPen(QPen(accent, 3));
            // Partly transparent, so the card's rules show through the lens.
            p.setBrush(QColor(255, 255, 255, 160));
            // Both radii come from the width, which keeps the lens round in an image that is not
            // square. At 32 by 28 the radius is 6.4, and the handle starts about 6 from the
            // centre, so the two join.
            p.drawEllipse(QPointF(w * 0.45, h * 0.45), w * 0.2, w * 0.2);
            p.drawLine(QPointF(w * 0.59, h * 0.59), QPointF(w * 0.8, h * 0.82));
            break;
        }
        case 1:  // a blank card with a star
            drawCard();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(240, 190, 40));
            p.drawEllipse(QPointF(card.right(), card.top() + 4), w * 0.12, w * 0.12);
            break;
        case 2:
        case 3: {  // a card going into a box (add) or a pen over a card (overwrite)
            drawCard();
            p.setPen(QPen(index == 2 ? QColor(60, 130, 70) : QColor(50, 90, 160), 3, Qt::SolidLine,
                          Qt::RoundCap));
            // Add is a green plus and overwrite a blue slanting stroke, both over the same card.
            if (index == 2) {
                p.drawLine(QPointF(w * 0.5, h * 0.35), QPointF(w * 0.5, h * 0.75));
                p.drawLine(QPointF(w * 0.3, h * 0.55), QPointF(w * 0.7, h * 0.55));
            } else {
                p.drawLine(QPointF(w * 0.35, h * 0.75), QPointF(w * 0.75, h * 0.3));
            }
            break;
        }
        case 4:  // a card crossed out
            drawCard();
            p.setPen(QPen(QColor(200, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(w * 0.3, h * 0.25), QPointF(w * 0.7, h * 0.75));
            p.drawLine(QPointF(w * 0.7, h * 0.25), QPointF(w * 0.3, h * 0.75));
            break;
        case 5:  // a printer
            p.setPen(QPen(ink, 1.5));
            p.setBrush(paper);
            p.drawRect(QRectF(w * 0.3, h * 0.12, w * 0.4, h * 0.3));
            // Painting order matters here: the body covers the foot of the upper sheet, and the
            // lower sheet is then painted over the body.
            p.setBrush(QColor(200, 190, 180));
            p.drawRoundedRect(QRectF(w * 0.15, h * 0.38, w * 0.7, h * 0.32), 4, 4);
            p.setBrush(paper);
            p.drawRect(QRectF(w * 0.3, h * 0.62, w * 0.4, h * 0.26));
            break;
        case 6: {  // a question mark in a circle
            p.setPen(QPen(QColor(50, 90, 160), 2));
            p.setBrush(QColor(225, 235, 250));
            p.drawEllipse(QPointF(w / 2, h / 2), w * 0.34, h * 0.34);
            QFont f = p.font();
            // A pixel size ties the glyph to the image and not to the screen's resolution: a
            // height of 28 gives 12.
            f.setPixelSize(int(h * 0.45));
            f.setBold(true);
            p.setFont(f);
            p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        case 7:
        case 11: {  // a door with an arrow going out
            p.setPen(QPen(ink, 1.5));
            p.setBrush(QColor(200, 150, 100));
            p.drawRect(QRectF(w * 0.2, h * 0.12, w * 0.36, h * 0.76));
            p.setPen(QPen(accent, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(w * 0.45, h * 0.5), QPointF(w * 0.82, h * 0.5));
            // At width 32 the head spans 24.96 to 28.8 and the shaft ends at 26.24, so the shaft's
            // end is hidden under the head.
            arrow(p, QPointF(w * 0.9, h * 0.5), w * 0.12, false, accent);
            break;
        }
        case 8:
        case 9:
        case 10: {  // two pages with an arrow on each side; the half pointed at lights up
            p.setPen(QPen(ink, 1.5));
            p.setBrush(paper);
            p.drawRect(QRectF(w * 0.32, h * 0.18, w * 0.36, h * 0.64));
            p.drawLine(QPointF(w * 0.5, h * 0.18), QPointF(w * 0.5, h * 0.82));
            const QColor rest(150, 130, 110);
            // Index 8 matches neither test, so both arrows keep the resting colour.
            arrow(p, QPointF(w * 0.06, h * 0.5), w * 0.16, true, index == 10 ? accent : rest);
            arrow(p, QPointF(w * 0.94, h * 0.5), w * 0.16, false, index == 9 ? accent : rest);
            break;
        }
        default:
            break;
    }
    return image;
}

QImage toolBase(int part, QSize size)
{
    // No clearing is needed in this opaque image, because the gradient covers every pixel.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    const double w = size.width(), h = size.height();
    // A warm strip, lighter at the top, with a darker line along the bottom.
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(255, 228, 196));
    g.setColorAt(1, QColor(240, 190, 140));
    p.fillRect(QRectF(0, 0, w, h), g);
    p.setPen(QColor(200, 140, 90));
    // Drawn before the switch for every part, so the bottom line runs on unbroken when pieces
    // stand side by side.
    p.drawLine(QPointF(0, h - 1), QPointF(w, h - 1));
    switch (part) {
        case 0:  // left end: a rounded edge
        case 4:
            p.setPen(QColor(210, 150, 100));
            // The edge lies on the outermost column: x = 0 for part 0, and x = 2 for part 4 at
            // width 3.
            p.drawLine(QPointF(part == 0 ? 0 : w - 1, 0), QPointF(part == 0 ? 0 : w - 1, h));
            break;
        case 1:  // a slot: a faint recess behind the command
            // Light on the left and dark on the right, each 6 pixels short of top and bottom: at
            // height 64 they run from 6 to 58.
            p.setPen(QColor(255, 244, 230));
            p.drawLine(QPointF(2, 6), QPointF(2, h - 6));
            p.setPen(QColor(226, 176, 130));
            p.drawLine(QPointF(w - 2, 6), QPointF(w - 2, h - 6));
            break;
        case 2:  // separator: a groove
            p.setPen(QColor(200, 140, 90));
            // The dark and light lines are one pixel apart, which makes the groove.
            p.drawLine(QPointF(w / 2 - 1, 8), QPointF(w / 2 - 1, h - 8));
            p.setPen(QColor(255, 244, 230));
            p.drawLine(QPointF(w / 2, 8), QPointF(w / 2, h - 8));
            break;
        // Part 3 stays plain, with all its columns alike, so it can be repeated or stretched
        // sideways without a visible seam.
        default:
            break;
    }
    return image;
}

}  // namespace recipebook::toolpictures
