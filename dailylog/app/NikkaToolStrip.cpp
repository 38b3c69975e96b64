/*
 * Builds a strip of tool buttons, one slot for each entry of the list, and draws their pictures in
 * code. The base class lays out the slots; the constructor fills each with picture, tip and object
 * name and keeps the buttons in list order. Given a parent, it also sets up the background tiles
 * there.
 */
#include "dailylog/app/NikkaToolStrip.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QToolButton>
#include <cmath>
#include <vector>

#include "common/ui/BevelToolButton.h"

namespace dailylog {

NikkaToolStrip::NikkaToolStrip(const QList<Tool>& tools, QWidget* parent)
    : SkinToolStrip(FncSideBySide(int(tools.size())), QStringLiteral("imgToolIcon_%1"), parent)
{
    for (int i = 0; i < int(tools.size()); ++i) {
        const Tool& tool = tools[i];
        setIconPicture(i, FncToolPicture(tool.picture), tool.tip);
        QToolButton* b = icon(i);
        b->setObjectName(tool.name);
        // Appended in slot order, so icons()[i] is the button of tools[i]; callers can connect by
        // position.
        m_icons.append(b);
    }
    // Every view of the daily log tiles the skin below its strip.
    if (parent) new common::ui::SkinBackTiles(parent, this);
}

QPixmap NikkaToolStrip::FncToolPicture(ToolPicture picture)
{
    QPixmap pm(40, 36);
    // A new pixmap has undefined contents, so it must be cleared before anything is drawn around.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen ink(QColor(40, 60, 110), 2);
    p.setPen(ink);
    // There is no default: a new ToolPicture without a case here would give an empty, transparent
    // picture.
    switch (picture) {
        case ToolPicture::Print:  // a printer with its sheet
            p.setBrush(Qt::white);
            p.drawRect(12, 3, 16, 11);
            p.setBrush(QColor(200, 205, 215));
            p.drawRoundedRect(5, 13, 30, 13, 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(11, 22, 18, 11);
            p.drawLine(14, 27, 26, 27);
            break;
        case ToolPicture::List:  // a list of dated lines
            p.setBrush(QColor(255, 252, 225));
            p.drawRect(7, 3, 26, 30);
            // Gives four lines, at 10, 16, 22 and 28; the red mark is 3 high and starts 1.5 above,
            // so it is centred on its line.
            for (int y = 10; y <= 28; y += 6) {
                p.fillRect(QRectF(10, y - 1.5, 4, 3), QColor(220, 60, 60));
                p.drawLine(16, y, 29, y);
            }
            break;
        case ToolPicture::Notice: {  // an envelope: the contacts' notices
            p.setBrush(QColor(255, 240, 200));
            p.drawRect(4, 9, 32, 20);
            QPainterPath flap;
            flap.moveTo(4, 9);
            flap.lineTo(20, 21);
            flap.lineTo(36, 9);
            p.setBrush(Qt::NoBrush);
            p.drawPath(flap);
            p.setBrush(QColor(230, 70, 70));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(31, 8), 4.5, 4.5);
            break;
        }
        case ToolPicture::Help: {  // a question mark in a ring
            p.setBrush(QColor(225, 240, 255));
            p.drawEllipse(QPointF(20, 18), 14, 14);
            QPainterPath q;
            q.moveTo(15, 14);
            q.cubicTo(15, 7, 26, 7, 26, 13);
            q.cubicTo(26, 18, 20, 18, 20, 23);
            p.setBrush(Qt::NoBrush);
            // The round cap matters twice: it softens the ends of the hook, and it turns the
            // single point below into a round dot 3 wide.
            p.setPen(QPen(QColor(40, 60, 110), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(q);
            p.drawPoint(QPointF(20, 28));
            break;
        }
        case ToolPicture::Search: {  // a magnifying glass over a page
            p.setBrush(Qt::white);
            p.drawRect(6, 3, 20, 27);
            p.setPen(QPen(QColor(150, 150, 170), 1));
            for (int y = 9; y <= 24; y += 5) p.drawLine(9, y, 22, y);
            p.setPen(QPen(ink.color(), 2.5));
            // The glass is partly transparent, so the page's lines stay visible beneath it.
            p.setBrush(QColor(220, 240, 255, 180));
            p.drawEllipse(QPointF(24, 17), 7, 7);
            p.drawLine(QPointF(29, 22), QPointF(35, 29));
            break;
        }
        case ToolPicture::Settings: {  // a cog
            p.setBrush(QColor(200, 205, 215));
            QPainterPath cog;
            // Sixteen points, 22.5 degrees apart, alternate between radius 15 and 11, which makes
            // eight teeth. k = 0 gives (35, 18) and k = 1 about (30.2, 22.2).
            for (int k = 0; k < 16; ++k) {
                const double a = k * 3.14159265 / 8;
                const double r = k % 2 == 0 ? 15 : 11;
                const QPointF pt(20 + r * std::cos(a), 18 + r * std::sin(a));
                if (k == 0)
                    cog.moveTo(pt);
                else
                    cog.lineTo(pt);
            }
            cog.closeSubpath();
            p.drawPath(cog);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(20, 18), 4.5, 4.5);
            break;
        }
        case ToolPicture::End:  // an open door
            p.setBrush(QColor(235, 235, 235));
            p.drawRect(9, 3, 22, 30);
            p.setBrush(QColor(190, 140, 90));
            // The edge at x = 9 stays on the frame while the free edge runs from 7 to 35, lower at
            // both ends, so the door seems to swing towards the viewer.
            p.drawPolygon(
                QPolygonF({QPointF(9, 3), QPointF(21, 7), QPointF(21, 35), QPointF(9, 33)}));
            p.setBrush(ink.color());
            p.drawEllipse(QPointF(18, 20), 1.2, 1.2);
            break;
    }
    return pm;
}

}  // namespace dailylog
