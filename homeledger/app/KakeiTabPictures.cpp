/*
 * Paints the pictures of the tab column: the column itself, one icon per tab and the topic
 * picture. The shared TabColumnPictures helpers supply the canvases from tx and ty, and this code
 * adds the colours and motifs. For an icon, the canvas comes with a box that the motif is drawn
 * in, and the name is added after the motif. Most positions are fractions of the box or image,
 * mixed with a few fixed pixel margins.
 */
#include "homeledger/app/KakeiTabPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

#include "common/ui/TabColumnPictures.h"

namespace homeledger::KakeiTabPictures {
namespace {

// Must stand before kColours, which copies it: globals within one file are initialised in the
// order they are written. The topic picture uses the same colour for its ground.
const QColor kColumn(0xA8, 0xF2, 0xC6);
// The front tab has the document area's colour, which it joins.
const common::TabColumnPictures::Colours kColours{kColumn, QColor(0xFC, 0xEB, 0xA5),
                                                  QColor(0x7C, 0xCF, 0x9C), QColor(40, 110, 70)};

}  // namespace

QImage FncColumnImage(int selected, double tx, double ty)
{
    return common::TabColumnPictures::FncColumnImage(selected, kColours, tx, ty);
}

QImage FncTabIconImage(int index, const QString& name, double tx, double ty)
{
    common::TabColumnPictures::IconCanvas icon = common::TabColumnPictures::FncIconCanvas(tx, ty);
    // A reference, so the painter draws on the canvas's own image rather than on a copy.
    QImage& pm = icon.image;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = pm.width();
    const double h = pm.height();
    const double s = icon.square;  // the picture's square above the name
    const QRectF box = icon.box;
    // The outline pen each motif starts with; cases that need finer or coloured lines replace it
    // after drawing their outline.
    p.setPen(QPen(QColor(50, 60, 90), 1.5));
    switch (index) {
        case 0: {  // a ruled book with a coin on it
            p.setBrush(QColor(255, 250, 235));
            p.drawRect(box.adjusted(0, 2, -4, 0));
            p.setPen(QPen(QColor(150, 150, 170), 1));
            for (int k = 1; k <= 3; ++k) {
                const double y = box.top() + 2 + k * box.height() / 4.5;
                p.drawLine(QPointF(box.left() + 3, y), QPointF(box.right() - 7, y));
            }
            p.setPen(QPen(QColor(160, 110, 20), 1.2));
            p.setBrush(QColor(240, 200, 60));
            // The centre lies one radius in from the right and bottom edges, so the coin touches
            // both without leaving the box.
            const double r = box.height() * 0.22;
            p.drawEllipse(QPointF(box.right() - r, box.bottom() - r), r, r);
            break;
        }
        case 1: {  // a passbook, closed, with its band
            p.setBrush(QColor(70, 120, 200));
            p.drawRoundedRect(box.adjusted(2, 0, -2, 0), 2, 2);
            // fillRect ignores the pen, so the band gets no outline of its own.
            p.fillRect(QRectF(box.left() + 3, box.center().y() - 2, box.width() - 6, 4),
                       QColor(240, 240, 250));
            break;
        }
        case 2: {  // a slip with a sum on it
            p.setBrush(Qt::white);
            p.drawRect(box.adjusted(3, 0, -3, 0));
            p.setPen(QPen(QColor(200, 60, 60), 1.2));
            p.drawLine(QPointF(box.left() + 6, box.top() + 5),
                       QPointF(box.right() - 6, box.top() + 5));
            p.setPen(QPen(QColor(120, 120, 140), 1));
            for (int k = 0; k < 3; ++k) {
                const double y = box.top() + 10 + k * (box.height() - 12) / 3;
                p.drawLine(QPointF(box.left() + 6, y), QPointF(box.right() - 6, y));
            }
            break;
        }
        case 3: {  // bars of a budget chart
            const QColor colours[3] = {QColor(220, 90, 60), QColor(60, 150, 80),
                                       QColor(60, 100, 210)};
            const double bw = box.width() / 4;
            for (int k = 0; k < 3; ++k) {
                // The remainder runs 1, 2, 0, so the bars reach 70, 95 and 45 percent of the box
                // height.
                const double bh = box.height() * (0.45 + 0.25 * ((k + 1) % 3));
                p.setBrush(colours[k]);
                // Each bar fills 0.8 of its step, leaving a gap of 0.2. The last one ends at 3.3
                // of the 4 steps, inside the box.
                p.drawRect(QRectF(box.left() + bw * 0.5 + k * bw, box.bottom() - bh, bw * 0.8, bh));
            }
            break;
        }
        case 4: {  // a leaf
            common::TabColumnPictures::SubDrawLeaf(p, box);
            break;
        }
        // Any index outside 0 to 4 gets this picture, so an icon is never empty. The roof fills
        // the upper half of the box; the walls fill the lower half, set in by 4 on each side.
        default: {  // a house
            const QPointF roof(box.center().x(), box.top());
            p.setBrush(QColor(200, 80, 60));
            p.drawPolygon(QPolygonF({roof, QPointF(box.right(), box.center().y()),
                                     QPointF(box.left(), box.center().y())}));
            p.setBrush(QColor(250, 235, 200));
            p.drawRect(QRectF(box.left() + 4, box.center().y(), box.width() - 8, box.height() / 2));
            break;
        }
    }
    common::TabColumnPictures::SubDrawIconName(p, name, w, h, s);
    return pm;
}

QImage FncTopicImage(double tx, double ty)
{
    QImage pm = common::TabColumnPictures::FncTopicGround(kColumn, tx, ty);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A stack of coins: the household's money.
    p.setPen(QPen(QColor(160, 110, 20), 1));
    p.setBrush(QColor(240, 200, 60));
    const double rx = pm.width() * 0.18;
    const double ry = pm.height() * 0.09;
    // Drawn from the bottom up, with centres at 0.78, 0.64, 0.50 and 0.36 of the height. Each coin
    // is 0.18 high but only 0.14 above the last, so it covers the upper rim of the one below and
    // the four read as a stack.
    for (int k = 0; k < 4; ++k)
        p.drawEllipse(QPointF(pm.width() * 0.5, pm.height() * (0.78 - k * 0.14)), rx, ry);
    return pm;
}

}  // namespace homeledger::KakeiTabPictures
