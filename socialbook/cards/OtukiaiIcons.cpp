/*
 * Draws the background of the card sheet and the 32 × 32 tool icons with QPainter, from fixed
 * shapes and colours. A tool icon is described in one place, toolIconAhead, as a picture name with
 * a function that draws it. toolIcon asks PicturesAhead for the finished pixmap of such a
 * description, and SubDrawAhead hands over a list of the same descriptions beforehand, so name and
 * drawing stay in step on both paths. Inside the drawing function, draw picks the shapes by index
 * and borrows the outlines of page and disk. cardPage stands apart from this path.
 */
#include "socialbook/cards/OtukiaiIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "socialbook/cards/PicturesAhead.h"

namespace socialbook::OtukiaiIcons {

// The frame and the ruled lines are measured from the edges, so another size keeps the margins
// while the lines stay 28 pixels apart.
QImage cardPage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(255, 253, 246));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(214, 160, 150), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(5, 5, width - 10, height - 10), 12, 12);
    p.setPen(QPen(QColor(244, 226, 220), 1));
    // Keeps 16 pixels clear at the foot. At the default height of 398 the lines run from 46 to
    // 354, twelve in number, since the next, 382, is no longer below 398 - 16.
    for (int y = 46; y < height - 16; y += 28) p.drawLine(18, y, width - 18, y);
    // Painting ends before the return, because the painter's own destructor would run only after
    // the return value is built.
    p.end();
    return image;
}

namespace {

// Leaves a white brush and a pen 1.5 wide in the painter, so the caller's next strokes use these
// unless it sets its own.
void page(QPainter& p, const QColor& ink)
{
    QPainterPath sheet;
    sheet.moveTo(7, 4);
    sheet.lineTo(19, 4);
    sheet.lineTo(25, 10);
    sheet.lineTo(25, 28);
    sheet.lineTo(7, 28);
    sheet.closeSubpath();
    p.setBrush(Qt::white);
    p.setPen(QPen(ink, 1.5));
    p.drawPath(sheet);
}

void disk(QPainter& p, const QColor& ink)
{
    p.setBrush(ink.lighter(170));
    p.setPen(QPen(ink, 1.5));
    p.drawRoundedRect(QRectF(5, 5, 22, 22), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(10, 5, 12, 8));
    p.drawRect(QRectF(9, 18, 14, 9));
}

void draw(QPainter& p, int index, const QColor& ink)
{
    // The starting pen for the cases that set none. Its round caps make the single points of icons
    // 6 and 13 show as dots.
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (index) {
        case 0:
            page(p, ink);
            p.drawLine(QPointF(12, 17), QPointF(20, 17));
            p.drawLine(QPointF(16, 13), QPointF(16, 21));
            break;
        case 1:
            disk(p, ink);
            // The red is fixed and not derived from ink, so this mark would keep its colour in a
            // greyed twin too.
            p.setPen(QPen(QColor(200, 60, 60), 2.5));
            p.drawLine(QPointF(22, 2), QPointF(22, 10));
            p.drawLine(QPointF(18, 6), QPointF(26, 6));
            break;
        case 2:
            disk(p, ink);
            break;
        case 3:
            page(p, ink);
            p.setPen(QPen(QColor(200, 60, 60), 2.5));
            p.drawLine(QPointF(11, 13), QPointF(21, 23));
            p.drawLine(QPointF(21, 13), QPointF(11, 23));
            break;
        case 4:
            p.setBrush(Qt::white);
            p.drawRect(QRectF(10, 4, 12, 8));
            p.setBrush(ink.lighter(160));
            p.drawRoundedRect(QRectF(4, 12, 24, 11), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(9, 20, 14, 8));
            break;
        case 5: {
            p.setBrush(ink);
            const QPointF left[] = {{3, 16}, {13, 8}, {13, 24}};
            const QPointF right[] = {{29, 16}, {19, 8}, {19, 24}};
            p.drawPolygon(left, 3);
            p.drawPolygon(right, 3);
            break;
        }
        case 11:
        case 12: {
            // One half of the page button lit: back (11) or on (12).
            const QPointF left[] = {{3, 16}, {13, 8}, {13, 24}};
            const QPointF right[] = {{29, 16}, {19, 8}, {19, 24}};
            p.setBrush(index == 11 ? QColor(220, 110, 60) : ink.lighter(190));
            p.drawPolygon(left, 3);
            p.setBrush(index == 12 ? QColor(220, 110, 60) : ink.lighter(190));
            p.drawPolygon(right, 3);
            break;
        }
        case 6:
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(4, 4, 24, 24));
            // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock,
            // so 0 and 180 * 16 give the upper half.
            p.drawArc(QRectF(11, 8, 10, 9), 0, 180 * 16);
            p.drawLine(QPointF(21, 12.5), QPointF(16, 18));
            p.drawPoint(QPointF(16, 23));
            break;
        case 7:
            p.setBrush(ink.lighter(170));
            p.drawRect(QRectF(7, 4, 16, 24));
            p.setBrush(ink);
            p.drawEllipse(QRectF(18, 15, 3, 3));
            break;
        case 10:
            p.setBrush(QColor(250, 210, 90));
            p.drawChord(QRectF(7, 5, 18, 22), 0, 180 * 16);
            p.drawRect(QRectF(7, 16, 18, 6));
            p.drawEllipse(QRectF(14, 23, 4, 4));
            break;
        case 13:
            for (int y = 8; y <= 24; y += 8) {
                p.drawPoint(QPointF(6, y));
                p.drawLine(QPointF(11, y), QPointF(27, y));
            }
            break;
        case 20:
            p.setBrush(QColor(255, 244, 170));
            p.drawRect(QRectF(6, 5, 20, 22));
            p.drawLine(QPointF(10, 12), QPointF(22, 12));
            p.drawLine(QPointF(10, 18), QPointF(22, 18));
            break;
        case 21:
            p.setBrush(ink.lighter(170));
            p.drawEllipse(QRectF(5, 6, 8, 8));
            p.drawEllipse(QRectF(18, 8, 7, 7));
            p.drawChord(QRectF(2, 15, 14, 16), 0, 180 * 16);
            p.drawChord(QRectF(16, 17, 12, 13), 0, 180 * 16);
            break;
        case 30:
            p.setBrush(QColor(120, 160, 210));
            p.drawRoundedRect(QRectF(6, 4, 20, 24), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(10, 9, 12, 6));
            break;
        case 31:
        case 32:
            p.setBrush(index == 31 ? QColor(230, 120, 130) : QColor(120, 190, 130));
            p.drawRect(QRectF(5, 13, 22, 15));
            p.drawRect(QRectF(3, 9, 26, 5));
            p.drawLine(QPointF(16, 9), QPointF(16, 28));
            p.drawArc(QRectF(9, 3, 7, 7), 0, 360 * 16);
            p.drawArc(QRectF(16, 3, 7, 7), 0, 360 * 16);
            break;
        default:
            break;
    }
}

// The icon under its picture name, with its drawing.
PicturesAhead::Ahead toolIconAhead(int index, bool disabled)
{
    // The name carries both values that change the picture: the greyed twin of 3 is
    // "card.toolIcon.3.1". The function captures them by copy because it can run after this call
    // has returned, and it paints a QImage because a QPixmap is not generally usable on a pool
    // thread.
    return {QStringLiteral("card.toolIcon.%1.%2").arg(index).arg(disabled ? 1 : 0), [=] {
                QImage image = PicturesAhead::FncCanvas(QSize(32, 32));
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing);
                draw(p, index, disabled ? QColor(170, 170, 170) : QColor(60, 70, 100));
                p.end();
                return image;
            }};
}

}  // namespace

QIcon toolIcon(int index, bool disabled)
{
    return QIcon(PicturesAhead::FncPixmap(toolIconAhead(index, disabled)));
}

void SubDrawAhead()
{
    // In the order the card window's building asks for them: the strip with the greyed twins of
    // 上書保存 and 削除, the memo and family icons, the kinds' icons.
    std::vector<PicturesAhead::Ahead> pictures;
    for (int index : {0, 1, 2, 3, 4, 5, 13, 10, 6, 7}) {
        pictures.push_back(toolIconAhead(index, false));
        // The twin follows its normal picture directly, so the list starts 0, 1, 2, greyed 2, 3,
        // greyed 3. The lit halves 11 and 12 are not in it and are drawn when toolIcon asks for
        // them.
        if (index == 2 || index == 3) pictures.push_back(toolIconAhead(index, true));
    }
    for (int index : {20, 21, 30, 31, 32}) pictures.push_back(toolIconAhead(index, false));
    PicturesAhead::SubDrawAhead(std::move(pictures));
}

}  // namespace socialbook::OtukiaiIcons
