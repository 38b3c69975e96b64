/*
 * Paints the 32 by 32 toolbar pictures with QPainter when they are asked for, so no image files
 * are needed. A call checks the index, clears a pixmap to transparent, lets the matching case draw
 * on it in fixed pixel coordinates and wraps the result in a QIcon. The slip and printer pictures
 * share one helper for ruled paper. Nothing is kept between calls.
 */
#include "homeledger/salary/KyuyoToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace homeledger::salary {
namespace {

const QColor kInk(0x33, 0x44, 0x66);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kAccent(0x3F, 0x74, 0xC0);

// Leaves its grey pen and white brush set on the painter, so a caller sets its own before drawing
// anything else.
void sheet(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setPen(QPen(QColor(0xA0, 0xA8, 0xB8), 1));
    // Rules start 5 below the top and stop 2 short of the bottom: a sheet from 3 to 23 gets lines
    // at 8, 12, 16 and 20, one from 3 to 12 just the line at 8.
    for (qreal y = r.top() + 5; y < r.bottom() - 2; y += 4)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

}  // namespace

QIcon FncToolIcon(int index)
{
    if (index < 0 || index > 5) return QIcon();
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (index) {
        case 0:  // two slips, the second copied from the first
            sheet(p, QRectF(4, 3, 16, 20));
            sheet(p, QRectF(12, 9, 16, 20));
            break;
        case 1:  // a printer with a sheet coming out
            p.setPen(QPen(kInk, 1.5));
            p.setBrush(QColor(0xC8, 0xD0, 0xDC));
            p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
            sheet(p, QRectF(8, 3, 16, 9));
            sheet(p, QRectF(8, 20, 16, 9));
            break;
        case 2: {  // a gear
            QPainterPath gear;
            const QPointF c(16, 16);
            for (int i = 0; i < 16; ++i) {
                // Integer division pairs the points: 0 and 1 lie at radius 13, 2 and 3 at radius
                // 10, and so on, which gives four flat teeth.
                const qreal r = (i / 2) % 2 == 0 ? 13 : 10;
                const qreal a = i * M_PI / 8;
                const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
                i == 0 ? gear.moveTo(pt) : gear.lineTo(pt);
            }
            gear.closeSubpath();
            p.setPen(QPen(kInk, 1.5));
            p.setBrush(kAccent);
            p.drawPath(gear);
            p.setBrush(kPaper);
            p.drawEllipse(c, 4, 4);
            break;
        }
        case 3:  // a table of rows
            p.setPen(QPen(kInk, 1.5));
            p.setBrush(kPaper);
            p.drawRect(QRectF(3, 5, 26, 22));
            p.fillRect(QRectF(4, 6, 25, 5), kAccent);
            for (qreal y = 15; y < 27; y += 4) p.drawLine(QPointF(3, y), QPointF(29, y));
            p.drawLine(QPointF(12, 5), QPointF(12, 27));
            break;
        case 4: {  // a question mark in a circle
            p.setPen(QPen(kInk, 1.5));
            p.setBrush(QColor(0xFF, 0xE0, 0x70));
            p.drawEllipse(QRectF(3, 3, 26, 26));
            QPainterPath mark;
            mark.moveTo(11.5, 12.5);
            mark.cubicTo(11.5, 6.5, 21, 6.5, 21, 12);
            mark.cubicTo(21, 15.5, 16, 16, 16, 20);
            p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(mark);
            // The round pen, 3 wide, turns this single point into the dot under the mark.
            p.drawPoint(QPointF(16, 25));
            break;
        }
        case 5:  // a door with an arrow leaving
            p.setPen(QPen(kInk, 1.5));
            p.setBrush(QColor(0xB8, 0x8A, 0x5A));
            p.drawRect(QRectF(4, 3, 14, 26));
            p.setPen(QPen(QColor(0xC0, 0x30, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(14, 16), QPointF(28, 16));
            p.drawLine(QPointF(23, 11), QPointF(28, 16));
            p.drawLine(QPointF(23, 21), QPointF(28, 16));
            break;
        default:
            break;
    }
    p.end();
    return QIcon(pixmap);
}

}  // namespace homeledger::salary
