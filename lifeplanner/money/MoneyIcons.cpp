/*
 * Paints small pictures at run time with QPainter: a set of tool icons chosen by index, a
 * row-delete icon and a text button with a pressed look. The icons go through canvas, which
 * prepares a transparent pixmap and a scaled painter and then hands that painter to a drawing
 * function. The button skips canvas and works directly in pixels of the requested size. Nothing is
 * cached, so a call paints its pixmap anew.
 */
#include "lifeplanner/money/MoneyIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace lifeplanner::MoneyIcons {
namespace {

// Every icon is drawn on a 48 x 48 canvas and scaled by the painter.
void drawRePlan(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(8, 6, 28, 36);
    // The pen changes only after the sheet is drawn, so its outline keeps the black pen set by
    // canvas.
    p.setPen(QPen(QColor(0x40, 0x60, 0xa0), 2));
    for (int y = 14; y <= 30; y += 8) p.drawLine(13, y, 31, y);
    p.setPen(QPen(QColor(0xd0, 0x40, 0x40), 4));
    p.drawLine(26, 40, 42, 20);
}

void drawPrint(QPainter& p)
{
    // Painted back to front: the body hides the lower edge of the top sheet, and the bottom sheet
    // then covers part of the body.
    p.setBrush(Qt::white);
    p.drawRect(14, 6, 20, 14);
    p.setBrush(QColor(0x70, 0x80, 0x90));
    p.drawRoundedRect(6, 18, 36, 16, 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(13, 28, 22, 14);
}

void drawGraph(QPainter& p)
{
    p.drawLine(6, 42, 44, 42);
    p.drawLine(6, 42, 6, 6);
    p.setBrush(QColor(0, 0, 255));
    // Each bar's top and height add up to 42, the y of the horizontal axis, for example 26 + 16.
    p.drawRect(10, 26, 7, 16);
    p.setBrush(QColor(0, 255, 255));
    p.drawRect(20, 18, 7, 24);
    p.setBrush(QColor(255, 255, 0));
    p.drawRect(30, 12, 7, 30);
    p.setPen(QPen(QColor(255, 0, 0), 3));
    p.drawPolyline(QPolygonF({QPointF(10, 22), QPointF(22, 14), QPointF(34, 16), QPointF(44, 6)}));
}

void drawSavings(QPainter& p)
{
    p.setBrush(QColor(0xf0, 0xa0, 0xb0));
    p.drawEllipse(QRectF(6, 14, 34, 26));
    p.drawEllipse(QRectF(36, 22, 8, 8));
    p.setBrush(QColor(0xe8, 0xb8, 0x30));
    p.drawEllipse(QPointF(24, 9), 6, 6);
    p.setBrush(Qt::black);
    p.drawRect(18, 14, 12, 3);
}

void drawHelp(QPainter& p)
{
    p.setBrush(QColor(0x40, 0x90, 0xe0));
    p.drawEllipse(QRectF(6, 6, 36, 36));
    p.setPen(QPen(Qt::white));
    QFont f = p.font();
    // Counted in canvas units, so the glyph scales with the icon: 28 becomes 14 pixels at 24 x 24.
    f.setPixelSize(28);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(6, 6, 36, 36), Qt::AlignCenter, QStringLiteral("?"));
}

void drawEnd(QPainter& p)
{
    p.setBrush(QColor(0x90, 0x60, 0x30));
    p.drawRect(10, 6, 24, 36);
    p.setBrush(QColor(0xf0, 0xe0, 0xc0));
    p.drawRect(14, 10, 16, 32);
    p.setPen(QPen(QColor(0xd0, 0x40, 0x40), 3));
    p.drawLine(28, 24, 44, 24);
    p.drawLine(38, 18, 44, 24);
    p.drawLine(38, 30, 44, 24);
}

QPixmap canvas(const QSize& size, void (*draw)(QPainter&))
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Width and height scale separately, so a size that isn't square stretches the drawing. Pen
    // widths scale too: at 24 x 24 the 1.5 pen paints 0.75 pixels wide.
    p.scale(size.width() / 48.0, size.height() / 48.0);
    p.setPen(QPen(Qt::black, 1.5));
    draw(p);
    return pixmap;
}

}  // namespace

QPixmap FncToolIcon(int index, const QSize& size)
{
    // The position in this table is the index callers pass, so reordering entries changes which
    // icon they get. It needs at least kToolIconCount entries, since the check below tests only
    // that constant.
    static void (*const painters[])(QPainter&) = {drawRePlan,  drawPrint, drawGraph,
                                                  drawSavings, drawHelp,  drawEnd};
    // An index out of range yields a null pixmap.
    if (index < 0 || index >= kToolIconCount) return {};
    return canvas(size, painters[index]);
}

QPixmap FncLedgerButton(bool pressed, const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset of 1 leaves room for the outer half of the 2-pixel border.
    const QRectF box(1, 1, size.width() - 2, size.height() - 2);
    p.setPen(QPen(pressed ? QColor(0x60, 0x40, 0x20) : QColor(0xa0, 0x70, 0x30), 2));
    p.setBrush(pressed ? QColor(0xf0, 0xc8, 0x80) : QColor(0xff, 0xe8, 0xb0));
    p.drawRoundedRect(box.translated(pressed ? 1 : 0, pressed ? 1 : 0), 8, 8);
    p.setPen(Qt::black);
    QFont f = p.font();
    // A height of 40 gives 20-pixel text; below 20 the minimum of 10 applies.
    f.setPixelSize(std::max(10, size.height() / 2));
    f.setBold(true);
    p.setFont(f);
    // The text takes the same one-pixel shift as the box, so both move together when pressed.
    p.drawText(box.translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter,
               QStringLiteral("家計簿データ"));
    return pixmap;
}

QPixmap FncRowDeleteIcon(const QSize& size)
{
    // The lambda must stay without captures, because canvas takes a plain function pointer.
    return canvas(size, [](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawRect(4, 10, 40, 28);
        p.setBrush(QColor(0xc0, 0xd8, 0xff));
        p.drawRect(4, 20, 40, 9);
        p.setPen(QPen(QColor(0xd0, 0x20, 0x20), 4));
        p.drawLine(14, 16, 34, 33);
        p.drawLine(34, 16, 14, 33);
    });
}

}  // namespace lifeplanner::MoneyIcons
