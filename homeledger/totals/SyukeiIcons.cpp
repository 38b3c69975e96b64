/*
 * Paints a tool icon from simple shapes on a transparent 32 by 32 pixmap and returns it as a
 * QIcon. Shapes are laid from back to front, later ones covering earlier ones, and each case
 * changes the pen or brush as it needs. A pixmap can only be made while the GUI application object
 * exists.
 */
#include "homeledger/totals/SyukeiIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace homeledger::SyukeiIcons {

QIcon icon(Kind kind, bool faded)
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Each colour used below goes through this function; a new shape has to do the same, or it
    // would stay coloured in the faded picture.
    const auto colour = [faded](const QColor& c) { return faded ? QColor(170, 170, 170) : c; };
    // This dark outline stays in force until a case sets a pen of its own.
    QPen pen(colour(QColor(40, 40, 40)), 2);
    p.setPen(pen);
    switch (kind) {
        case Kind::Run:  // a sum sign over a sheet
            p.setBrush(colour(QColor(255, 250, 220)));
            p.drawRect(5, 3, 22, 26);
            p.setPen(QPen(colour(QColor(0, 90, 170)), 3));
            p.drawPolyline(QPolygon(
                {QPoint(21, 9), QPoint(11, 9), QPoint(17, 16), QPoint(11, 23), QPoint(21, 23)}));
            break;
        case Kind::Graph:  // three bars
            p.setBrush(colour(QColor(220, 60, 60)));
            // The bars share one foot line at y 28: 16+12, 7+21 and 12+16.
            p.drawRect(5, 16, 6, 12);
            p.setBrush(colour(QColor(60, 140, 220)));
            p.drawRect(13, 7, 6, 21);
            p.setBrush(colour(QColor(70, 170, 80)));
            p.drawRect(21, 12, 6, 16);
            break;
        case Kind::Print:  // a printer with its sheet
            p.setBrush(colour(Qt::white));
            p.drawRect(9, 3, 14, 10);
            p.setBrush(colour(QColor(120, 120, 130)));
            // The body starts at y 12 and covers the lower edge of the upper sheet, which ends at
            // 13; the second sheet is drawn last so that it lies over the body.
            p.drawRoundedRect(3, 12, 26, 12, 3, 3);
            p.setBrush(colour(Qt::white));
            p.drawRect(9, 20, 14, 9);
            break;
        case Kind::Settings:  // a yen sign in a gear-like ring
            p.setBrush(colour(QColor(240, 200, 80)));
            p.drawEllipse(4, 4, 24, 24);
            p.setPen(QPen(colour(QColor(90, 60, 0)), 2));
            p.drawLine(11, 9, 16, 16);
            p.drawLine(21, 9, 16, 16);
            p.drawLine(16, 16, 16, 24);
            p.drawLine(12, 17, 20, 17);
            p.drawLine(12, 21, 20, 21);
            break;
        case Kind::Help: {  // a question mark in a circle
            p.setBrush(colour(QColor(60, 120, 200)));
            p.drawEllipse(4, 4, 24, 24);
            QFont f = p.font();
            f.setBold(true);
            // A size in pixels keeps the mark inside the 24 pixel circle whatever the screen's
            // resolution.
            f.setPixelSize(18);
            p.setFont(f);
            p.setPen(colour(Qt::white));
            p.drawText(QRect(4, 4, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        case Kind::End:  // a door with an arrow leaving it
            p.setBrush(colour(QColor(170, 120, 70)));
            p.drawRect(5, 4, 13, 24);
            p.setPen(QPen(colour(QColor(200, 30, 30)), 3));
            p.drawLine(14, 16, 28, 16);
            // The head's middle point is the end of the shaft, (28,16).
            p.drawPolyline(QPolygon({QPoint(23, 11), QPoint(28, 16), QPoint(23, 21)}));
            break;
        case Kind::RowDelete:  // a row struck out
            p.setBrush(colour(Qt::white));
            p.drawRect(4, 10, 24, 12);
            p.setPen(QPen(colour(QColor(200, 30, 30)), 3));
            p.drawLine(8, 8, 24, 24);
            p.drawLine(24, 8, 8, 24);
            break;
    }
    p.end();
    return QIcon(picture);
}

}  // namespace homeledger::SyukeiIcons
