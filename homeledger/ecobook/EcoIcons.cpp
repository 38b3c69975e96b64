/*
 * Draws the toolbar-like pictures in code instead of loading image files. Each call paints one
 * picture on a fresh transparent square of 48 by 48 pixels, picks the shapes by the enum value and
 * returns the result as an icon. Nothing is cached, and a running GUI application is needed, as
 * for any QPixmap.
 */
#include "homeledger/ecobook/EcoIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace homeledger::eco {

QIcon ecoIcon(EcoIcon which)
{
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor leaf(0x3C, 0x9A, 0x4A), dark(0x2E, 0x4A, 0x62);
    // This outline holds for every picture unless a branch sets its own pen.
    p.setPen(QPen(dark, 2));
    switch (which) {
        case EcoIcon::Totals:
        case EcoIcon::Graph:
            p.setBrush(leaf);
            p.drawRect(8, 28, 8, 14);
            p.drawRect(20, 18, 8, 24);
            p.drawRect(32, 10, 8, 32);
            // The graph picture is the totals picture with a red line on top, so a change to the
            // bars alters both.
            if (which == EcoIcon::Graph) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(QColor(0xD0, 0x40, 0x30), 3));
                p.drawPolyline(
                    QPolygon({QPoint(6, 24), QPoint(18, 14), QPoint(30, 20), QPoint(42, 6)}));
            }
            break;
        case EcoIcon::Print:
            p.setBrush(Qt::white);
            p.drawRect(14, 6, 20, 14);
            p.setBrush(QColor(0xB0, 0xC4, 0xD0));
            p.drawRoundedRect(6, 18, 36, 16, 3, 3);
            p.setBrush(Qt::white);
            p.drawRect(14, 28, 20, 14);
            break;
        case EcoIcon::Settings: {
            // Two mirrored curves meet again at the starting point (24, 6) and so form a closed
            // leaf; the line drawn afterwards is its stem.
            p.setBrush(leaf);
            QPainterPath path;
            path.moveTo(24, 6);
            path.cubicTo(44, 10, 42, 34, 24, 42);
            path.cubicTo(6, 34, 4, 10, 24, 6);
            p.drawPath(path);
            p.drawLine(24, 12, 24, 44);
            break;
        }
        case EcoIcon::Help:
            p.setBrush(QColor(0xF4, 0xE0, 0x80));
            p.drawEllipse(6, 6, 36, 36);
            p.setFont(QFont(QStringLiteral("DejaVu Sans"), 20, QFont::Bold));
            p.drawText(QRect(6, 6, 36, 36), Qt::AlignCenter, QStringLiteral("?"));
            break;
        case EcoIcon::Exit:
            p.setBrush(QColor(0xC8, 0x9C, 0x6A));
            p.drawRect(12, 6, 24, 36);
            p.setBrush(dark);
            p.drawEllipse(29, 24, 4, 4);
            break;
        case EcoIcon::Items:
            p.setBrush(Qt::white);
            p.drawRect(10, 6, 28, 36);
            // Draws three lines, at 14, 22 and 30; the next step, 38, is past the limit.
            for (int y = 14; y <= 34; y += 8) p.drawLine(15, y, 33, y);
            break;
    }
    return QIcon(pm);
}

}  // namespace homeledger::eco
