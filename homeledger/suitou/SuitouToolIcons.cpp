/*
 * Paints the tool bar pictures in code on a transparent 32 by 32 pixmap. FncToolIcon picks one
 * drawing function by index and hands it the painter; all coordinates are pixels of that square.
 * Later shapes cover earlier ones, so the order of the drawing calls is part of each picture.
 */
#include "homeledger/suitou/SuitouToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace homeledger::suitou {
namespace {

const QColor kLine(0x2E, 0x3B, 0x55);
const QColor kSheet(0xFD, 0xFD, 0xF8);
const QColor kBlue(0x4A, 0x86, 0xC8);
const QColor kGreen(0x4E, 0xA0, 0x5A);
const QColor kOrange(0xE8, 0x8A, 0x2E);

// Leaves its own pen and brush set in the painter, so a caller must choose its own again before
// drawing anything else.
void page(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kLine, 1.4));
    p.setBrush(kSheet);
    p.drawRoundedRect(r, 1.5, 1.5);
}

void magnifier(QPainter& p)
{
    page(p, QRectF(3, 2, 18, 24));
    p.setPen(QPen(QColor(0xB0, 0xB8, 0xC8), 1));
    for (qreal y = 7; y < 24; y += 4) p.drawLine(QPointF(6, y), QPointF(18, y));
    p.setPen(QPen(kLine, 2));
    // The alpha of 180 lets the sheet's ruled lines show faintly through the lens, which is why
    // the lens is drawn after them.
    p.setBrush(QColor(0xC8, 0xE0, 0xF8, 180));
    p.drawEllipse(QPointF(19, 17), 6.5, 6.5);
    p.setPen(QPen(kLine, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 22), QPointF(29.5, 27.5));
}

void printer(QPainter& p)
{
    page(p, QRectF(9, 2, 14, 10));
    p.setPen(QPen(kLine, 1.4));
    p.setBrush(QColor(0x9C, 0xA8, 0xBA));
    // The body starts at y 11 and covers the lower edge of the sheet above, which ends at 12, so
    // the paper seems to go into it. The second sheet is drawn after the body and lies over its
    // front.
    p.drawRoundedRect(QRectF(2.5, 11, 27, 12), 2.5, 2.5);
    p.setBrush(kGreen);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(25, 15), 1.6, 1.6);
    page(p, QRectF(8, 19, 16, 11));
    p.setPen(QPen(QColor(0xB0, 0xB8, 0xC8), 1));
    p.drawLine(QPointF(11, 24), QPointF(21, 24));
    p.drawLine(QPointF(11, 27), QPointF(18, 27));
}

void wrench(QPainter& p)
{
    // A spanner across a sheet of settings.
    page(p, QRectF(2, 2, 20, 26));
    p.setPen(QPen(kBlue, 2));
    // Draws three lines, at y 8, 14 and 20. The knob sits at x 14 on the middle one and at x 8 on
    // the others; its sheet-coloured filling hides the line behind it.
    for (qreal y = 8; y < 26; y += 6) {
        p.drawLine(QPointF(5, y), QPointF(18, y));
        p.setBrush(kSheet);
        p.drawEllipse(QPointF(y == 14 ? 14 : 8, y), 2, 2);
    }
    QPainterPath spanner;
    spanner.moveTo(13, 29);
    spanner.lineTo(24, 14);
    p.setPen(QPen(kLine, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(spanner);
    p.setBrush(kLine);
    p.setPen(Qt::NoPen);
    QPainterPath head;
    head.addEllipse(QPointF(25.5, 11), 5, 5);
    QPainterPath notch;
    notch.addRect(QRectF(24, 4, 3.5, 6.5));
    // Subtracting the rectangle cuts the jaw out of the round head, so the sheet or the
    // transparent ground shows through the gap.
    p.drawPath(head.subtracted(notch));
}

void calendarLeaf(QPainter& p)
{
    // A calendar sheet with a green leaf: the dates food keeps until.
    p.setPen(QPen(kLine, 1.4));
    p.setBrush(kSheet);
    p.drawRoundedRect(QRectF(2.5, 5, 22, 22), 2, 2);
    p.setBrush(QColor(0xD0, 0x44, 0x3C));
    p.drawRect(QRectF(2.5, 5, 22, 6));
    p.setPen(QPen(kLine, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 3), QPointF(8, 7));
    p.drawLine(QPointF(19, 3), QPointF(19, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x70, 0x78, 0x88));
    // Twelve day marks in three rows of four: x runs 5, 9.5, 14, 18.5 and y runs 14, 18, 22, which
    // keeps them inside the sheet and below the red band ending at 11. The leaf comes afterwards
    // and covers some of them.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) p.drawRect(QRectF(5 + c * 4.5, 14 + r * 4, 2.5, 2.5));
    QPainterPath leaf;
    leaf.moveTo(19, 29);
    leaf.cubicTo(19, 20, 25, 16, 30, 15);
    leaf.cubicTo(31, 22, 27, 29, 19, 29);
    p.setBrush(kGreen);
    p.setPen(QPen(QColor(0x2F, 0x6B, 0x38), 1));
    p.drawPath(leaf);
}

void helpBalloon(QPainter& p)
{
    QPainterPath balloon;
    balloon.addRoundedRect(QRectF(2.5, 3, 27, 20), 6, 6);
    QPainterPath tail;
    tail.moveTo(9, 21);
    tail.lineTo(7, 29);
    tail.lineTo(16, 22);
    p.setPen(QPen(kLine, 1.4));
    p.setBrush(QColor(0xE6, 0xF0, 0xFF));
    // The tail begins inside the balloon, whose bottom is at 23. Uniting the two paths gives one
    // outline; drawn separately, a line would cross the place where they join.
    p.drawPath(balloon.united(tail));
    p.setPen(QPen(kBlue, 3, Qt::SolidLine, Qt::RoundCap));
    // Without this the balloon's brush would also fill the open curve of the question mark.
    p.setBrush(Qt::NoBrush);
    QPainterPath mark;
    mark.moveTo(12, 10);
    mark.cubicTo(12, 5.5, 20, 5.5, 20, 10);
    mark.cubicTo(20, 13, 16, 13.5, 16, 16);
    p.drawPath(mark);
    p.drawPoint(QPointF(16, 19.5));
}

void endMark(QPainter& p)
{
    // A power switch: the ledger window ends.
    p.setPen(QPen(QColor(0xB8, 0x2E, 0x2E), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // starts at 125 degrees and sweeps 290, ending at 55, so a gap of 70 degrees stays open at the
    // top for the upright stroke.
    p.drawArc(QRectF(5, 6, 22, 22), (90 + 35) * 16, (360 - 70) * 16);
    p.drawLine(QPointF(16, 3.5), QPointF(16, 15));
}

void quickCard(QPainter& p)
{
    // Two stacked cards and a lightning bolt: entries at one click.
    page(p, QRectF(6, 3, 20, 14));
    page(p, QRectF(3, 9, 20, 14));
    p.setPen(QPen(QColor(0xB0, 0xB8, 0xC8), 1));
    p.drawLine(QPointF(6, 14), QPointF(19, 14));
    p.drawLine(QPointF(6, 18), QPointF(15, 18));
    QPainterPath bolt;
    bolt.moveTo(22, 12);
    bolt.lineTo(15.5, 22);
    bolt.lineTo(20.5, 22);
    bolt.lineTo(17, 30);
    bolt.lineTo(27.5, 18.5);
    bolt.lineTo(22, 18.5);
    bolt.lineTo(26, 12);
    bolt.closeSubpath();
    p.setPen(QPen(QColor(0x9A, 0x5A, 0x10), 1));
    p.setBrush(kOrange);
    p.drawPath(bolt);
}

}  // namespace

QIcon FncToolIcon(int index)
{
    if (index < 0 || index > 6) return QIcon();
    QPixmap pixmap(32, 32);
    // A new pixmap has undefined content, so it must be cleared before painting; the parts no
    // shape touches stay transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (index) {
        case 0:
            magnifier(p);
            break;
        case 1:
            printer(p);
            break;
        case 2:
            wrench(p);
            break;
        case 3:
            calendarLeaf(p);
            break;
        case 4:
            helpBalloon(p);
            break;
        case 5:
            endMark(p);
            break;
        // Only index 6 gets here, since the check at the top has turned away anything outside 0 to
        // 6.
        default:
            quickCard(p);
            break;
    }
    // The painter has to let go of the pixmap before the icon takes it.
    p.end();
    return QIcon(pixmap);
}

}  // namespace homeledger::suitou
