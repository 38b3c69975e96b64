#include "dailylog/eco/EcoPictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/ui/Twips.h"

namespace dailylog::eco::EcoPictures {
namespace {

// The icons are drawn on a 34 x 31 grid (510 x 465 twips at 15 twips a pixel) and scaled.
constexpr double kDesignW = 34;
constexpr double kDesignH = 31;

const QColor kOutline(40, 40, 40);

QFont letterFont(double pixels, bool bold = true)
{
    QFont f = platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9, bold);
    f.setPixelSize(std::max(1, int(pixels)));
    return f;
}

// An upright can: body, a lid ellipse and two letters naming its metal.
void drawCan(QPainter& p, const QColor& body, const QColor& letters, const QString& metal)
{
    const QRectF side(10, 5, 14, 22);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(body);
    p.drawRoundedRect(side, 2, 2);
    p.setBrush(QColor(225, 225, 225));
    p.drawEllipse(QRectF(10, 3, 14, 4));
    p.setPen(letters);
    p.setFont(letterFont(7));
    p.drawText(side.adjusted(0, 3, 0, 0), Qt::AlignCenter, metal);
}

// A bottle with a narrow neck and a cap.
void drawBottle(QPainter& p, const QColor& glass, const QColor& cap)
{
    QPainterPath b;
    b.moveTo(14.5, 3);
    b.lineTo(19.5, 3);
    b.lineTo(19.5, 9);
    b.cubicTo(24, 11, 24, 12, 24, 15);
    b.lineTo(24, 27);
    b.quadTo(24, 29, 22, 29);
    b.lineTo(12, 29);
    b.quadTo(10, 29, 10, 27);
    b.lineTo(10, 15);
    b.cubicTo(10, 12, 10, 11, 14.5, 9);
    b.closeSubpath();
    p.setPen(QPen(kOutline, 1));
    p.setBrush(glass);
    p.drawPath(b);
    p.setBrush(cap);
    p.drawRect(QRectF(14, 2, 6, 3));
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    p.drawLine(QPointF(12.5, 16), QPointF(12.5, 26));
}

void drawIcon(QPainter& p, int item)
{
    switch (item) {
        case 1: {  // a tied rubbish bag
            QPainterPath bag;
            bag.moveTo(15, 9);
            bag.cubicTo(5, 12, 5, 28, 11, 28);
            bag.lineTo(23, 28);
            bag.cubicTo(29, 28, 29, 12, 19, 9);
            bag.closeSubpath();
            p.setPen(QPen(kOutline, 1));
            p.setBrush(QColor(235, 240, 245));
            p.drawPath(bag);
            p.drawLine(QPointF(14, 4), QPointF(17, 9));
            p.drawLine(QPointF(20, 4), QPointF(17, 9));
            p.setBrush(QColor(250, 210, 60));
            p.drawEllipse(QRectF(15, 7.5, 4, 3));
            break;
        }
        case 2:
            drawCan(p, QColor(200, 40, 40), Qt::white, QStringLiteral("St"));
            break;
        case 3:
            drawCan(p, QColor(210, 215, 225), QColor(30, 30, 30), QStringLiteral("Al"));
            break;
        case 4:
            drawBottle(p, QColor(190, 230, 250), QColor(30, 110, 210));
            break;
        case 5:
            drawBottle(p, QColor(40, 140, 70), QColor(200, 170, 60));
            break;
        case 6: {  // a shallow food tray seen from above
            QPainterPath rim;
            rim.moveTo(3, 13);
            rim.lineTo(31, 13);
            rim.lineTo(27, 25);
            rim.lineTo(7, 25);
            rim.closeSubpath();
            p.setPen(QPen(kOutline, 1));
            p.setBrush(Qt::white);
            p.drawPath(rim);
            p.setBrush(QColor(230, 230, 230));
            p.drawRect(QRectF(8, 15.5, 18, 7));
            break;
        }
        case 7: {  // a paper carton with its gable top
            p.setPen(QPen(kOutline, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(10, 11, 14, 18));
            QPainterPath gable;
            gable.moveTo(10, 11);
            gable.lineTo(13, 5);
            gable.lineTo(21, 5);
            gable.lineTo(24, 11);
            gable.closeSubpath();
            p.setBrush(QColor(60, 120, 220));
            p.drawPath(gable);
            p.drawRect(QRectF(13, 3, 8, 2));
            p.setBrush(QColor(60, 120, 220));
            p.drawRect(QRectF(10, 20, 14, 4));
            break;
        }
        case 8: {  // a red kerosene tank with its spout
            p.setPen(QPen(kOutline, 1));
            p.setBrush(QColor(220, 40, 30));
            p.drawRoundedRect(QRectF(7, 10, 20, 18), 2, 2);
            p.setBrush(QColor(220, 40, 30).darker(130));
            p.drawRect(QRectF(11, 6, 8, 4));
            p.setBrush(QColor(240, 200, 40));
            p.drawRect(QRectF(21, 6, 4, 4));
            p.setPen(QPen(Qt::white, 1.5));
            p.drawLine(QPointF(10, 15), QPointF(24, 15));
            break;
        }
        default: {  // a petrol pump with its hose
            p.setPen(QPen(kOutline, 1));
            p.setBrush(QColor(40, 150, 60));
            p.drawRect(QRectF(8, 5, 13, 23));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(10, 8, 9, 6));
            p.setBrush(QColor(60, 60, 60));
            p.drawRect(QRectF(6, 27, 17, 2));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(40, 40, 40), 1.5));
            QPainterPath hose;
            hose.moveTo(21, 10);
            hose.cubicTo(28, 10, 28, 20, 26, 22);
            p.drawPath(hose);
            p.setBrush(QColor(60, 60, 60));
            p.drawRect(QRectF(24, 20, 4, 3));
            break;
        }
    }
}

// Writes the parts of a mark in a row, the letters shrunk until the row fits the box; each part
// is a text with its size relative to the main letters and its lift (a raise above the line is
// positive, a drop below it negative).
struct Piece
{
    QString text;
    double size;
    double lift;
};

QPixmap drawMark(QSize size, const std::initializer_list<Piece>& pieces)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    double pixels = size.height() * 0.8;
    const auto rowWidth = [&](double px) {
        double w = 0;
        for (const Piece& piece : pieces)
            w += QFontMetricsF(letterFont(px * piece.size)).horizontalAdvance(piece.text);
        return w;
    };
    while (pixels > 4 && rowWidth(pixels) > size.width() - 2) pixels -= 0.5;
    const QFontMetricsF main(letterFont(pixels));
    // The main letters stand centred in the box, upright and across.
    const double base = (size.height() + main.ascent() - main.descent()) / 2.0;
    double x = (size.width() - rowWidth(pixels)) / 2.0;
    for (const Piece& piece : pieces) {
        const QFont f = letterFont(pixels * piece.size);
        p.setFont(f);
        p.drawText(QPointF(x, base - piece.lift * pixels), piece.text);
        x += QFontMetricsF(f).horizontalAdvance(piece.text);
    }
    return pm;
}

}  // namespace

QPixmap FncItemIcon(int item, QSize size)
{
    QPixmap pm(size);
    pm.fill(kIconGround);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / kDesignW, size.height() / kDesignH);
    drawIcon(p, item);
    return pm;
}

QPixmap FncCubicMetreMark(QSize size)
{
    return drawMark(size, {{QStringLiteral("m"), 1.0, 0.0}, {QStringLiteral("3"), 0.6, 0.4}});
}

QPixmap FncCo2Mark(QSize size)
{
    return drawMark(size, {{QStringLiteral("CO"), 1.0, 0.0},
                           {QStringLiteral("2"), 0.6, -0.2},
                           {QStringLiteral("の排出量"), 1.0, 0.0}});
}

}  // namespace dailylog::eco::EcoPictures
