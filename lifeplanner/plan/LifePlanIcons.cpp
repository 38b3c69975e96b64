/*
 * Paints the tool bar and eraser pictures at run time from plain shapes. FncToolIcon picks a
 * drawing function by index and FncEraserIcon names its own; both hand it to draw, which prepares
 * a transparent pixmap and a painter scaled to the canvas. The drawing functions therefore work in
 * canvas units and need not know the requested size. Shapes painted later cover earlier ones, so
 * the order of calls within a function is part of its picture.
 */
#include "lifeplanner/plan/LifePlanIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace lifeplanner::LifePlanIcons {
namespace {

// Every icon is drawn on a 48 x 48 canvas and scaled by the painter.
void drawLoan(QPainter& p)
{
    // A house over a coin: the loan of a housing sticker.
    QPainterPath roof;
    roof.moveTo(6, 22);
    roof.lineTo(24, 6);
    roof.lineTo(42, 22);
    roof.closeSubpath();
    p.setBrush(QColor(0xd0, 0x50, 0x40));
    p.drawPath(roof);
    p.setBrush(QColor(0xf4, 0xe6, 0xc8));
    p.drawRect(11, 22, 26, 18);
    p.setBrush(QColor(0xe8, 0xb8, 0x30));
    // The coin spans 25 to 43 across and 27 to 45 down, exactly the rectangle the sign is centred
    // in below, so the two must move together.
    p.drawEllipse(QPointF(34, 36), 9, 9);
    p.setPen(QPen(QColor(0x80, 0x60, 0x10), 2));
    p.drawText(QRectF(25, 27, 18, 18), Qt::AlignCenter, QStringLiteral("¥"));
}

void drawPrint(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(14, 6, 20, 14);
    p.setBrush(QColor(0x70, 0x80, 0x90));
    // The body hides the lower edge of the sheet above it, and the sheet drawn next covers part of
    // the body.
    p.drawRoundedRect(6, 18, 36, 16, 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(13, 28, 22, 14);
    p.drawLine(17, 33, 31, 33);
    p.drawLine(17, 37, 31, 37);
}

void drawPersons(QPainter& p)
{
    p.setBrush(QColor(0x50, 0x80, 0xd0));
    p.drawEllipse(QPointF(17, 15), 6, 6);
    p.drawRoundedRect(8, 23, 18, 18, 6, 6);
    p.setBrush(QColor(0xe0, 0x60, 0x90));
    p.drawEllipse(QPointF(32, 19), 5, 5);
    p.drawRoundedRect(25, 26, 15, 15, 5, 5);
}

void drawStickers(QPainter& p)
{
    p.setBrush(QColor(0xff, 0xe0, 0x70));
    p.drawRoundedRect(6, 6, 16, 16, 3, 3);
    p.setBrush(QColor(0x90, 0xd0, 0x90));
    p.drawRoundedRect(26, 6, 16, 16, 3, 3);
    p.setBrush(QColor(0x90, 0xc0, 0xf0));
    p.drawRoundedRect(6, 26, 16, 16, 3, 3);
    p.setBrush(QColor(0xf0, 0xa0, 0xa0));
    p.drawRoundedRect(26, 26, 16, 16, 3, 3);
}

void drawHelp(QPainter& p)
{
    p.setBrush(QColor(0x40, 0x90, 0x60));
    p.drawEllipse(QPointF(24, 24), 18, 18);
    QFont font = p.font();
    // A pixel size counts in canvas units here, so the sign grows with the icon.
    font.setPixelSize(26);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(6, 6, 36, 36), Qt::AlignCenter, QStringLiteral("?"));
}

void drawEnd(QPainter& p)
{
    p.setBrush(QColor(0xa0, 0x70, 0x40));
    p.drawRect(12, 6, 22, 36);
    p.setBrush(QColor(0xf0, 0xd0, 0x40));
    p.drawEllipse(QPointF(29, 25), 2, 2);
    p.setPen(QPen(QColor(0xc0, 0x30, 0x30), 3));
    p.drawLine(36, 24, 45, 24);
    p.drawLine(41, 19, 45, 24);
    p.drawLine(41, 29, 45, 24);
}

void drawEraser(QPainter& p)
{
    QPainterPath body;
    body.moveTo(8, 30);
    body.lineTo(26, 12);
    body.lineTo(40, 26);
    body.lineTo(22, 44);
    body.closeSubpath();
    p.setBrush(QColor(0xf0, 0xf0, 0xf0));
    p.drawPath(body);
    QPainterPath band;
    // Both (15, 23) and (29, 37) lie on the long edges of the body, so the band ends flush with
    // its outline.
    band.moveTo(15, 23);
    band.lineTo(26, 12);
    band.lineTo(40, 26);
    band.lineTo(29, 37);
    band.closeSubpath();
    p.setBrush(QColor(0x40, 0x70, 0xc0));
    p.drawPath(band);
}

QPixmap draw(const QSize& size, void (*painter)(QPainter&))
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 48.0, size.height() / 48.0);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
    painter(p);
    return pixmap;
}

}  // namespace

QPixmap FncToolIcon(int index, const QSize& size)
{
    // The position in this table is the public icon index. Raising kToolIconCount without adding a
    // function here would leave a null pointer that the range check lets through.
    static void (*const painters[kToolIconCount])(QPainter&) = {
        drawLoan, drawPrint, drawPersons, drawStickers, drawHelp, drawEnd};
    if (index < 0 || index >= kToolIconCount) return QPixmap();
    return draw(size, painters[index]);
}

QPixmap FncEraserIcon(const QSize& size) { return draw(size, drawEraser); }

}  // namespace lifeplanner::LifePlanIcons
