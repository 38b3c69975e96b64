/*
 * Draws the tab column's pictures with QPainter as QImages, and turns them into pixmaps for
 * callers that want those. Because the images need no GUI thread, the whole set can be drawn ahead
 * on a helper thread. FncPrepareColumnPictures stores one such drawing with its scale and names,
 * and FncTakeColumnPictures collects it or starts a new one. That single slot has no lock, so both
 * calls belong on the GUI thread.
 */
#include "dailylog/app/NikkaTabPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "common/ui/TabColumnPictures.h"
#include "platform/ui/Preload.h"

namespace dailylog::NikkaTabPictures {
namespace {

// Used both in the column's colours and as the ground of the title picture, so the two match where
// they meet.
const QColor kColumn(152, 215, 254);
// The working area's colour: the front tab joins it.
const common::TabColumnPictures::Colours kColours{kColumn, QColor(159, 208, 255),
                                                  QColor(118, 178, 236), QColor(40, 90, 160)};

// The image as a picture in the very format it was drawn in.
QPixmap picture(QImage image)
{
    // NoOpaqueDetection leaves out the scan for transparent pixels, so an image with an alpha
    // channel is not reduced to an opaque pixmap.
    return QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
}

}  // namespace

int FncTabTop(int index) { return common::TabColumnPictures::FncTabTop(index); }

QImage FncColumnImage(int selected, double tx, double ty)
{
    return common::TabColumnPictures::FncColumnImage(selected, kColours, tx, ty);
}

QImage FncTabIconImage(int index, const QString& name, double tx, double ty)
{
    common::TabColumnPictures::IconCanvas icon = common::TabColumnPictures::FncIconCanvas(tx, ty);
    // A reference into the canvas: the painter draws straight into icon.image, so icon has to
    // outlive it.
    QImage& pm = icon.image;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = pm.width();
    const double h = pm.height();
    const double s = icon.square;  // the picture's square above the name
    const QRectF box = icon.box;
    const QPen ink(QColor(50, 60, 90), 1.5);
    p.setPen(ink);
    switch (index) {
        case 0: {  // a calendar leaf with its rings and a red day
            p.setBrush(Qt::white);
            p.drawRoundedRect(box.adjusted(0, 3, 0, 0), 2, 2);
            p.fillRect(QRectF(box.left() + 1, box.top() + 4, box.width() - 2, 5),
                       QColor(220, 60, 60));
            for (double x : {box.left() + box.width() * 0.3, box.left() + box.width() * 0.7})
                p.drawLine(QPointF(x, box.top()), QPointF(x, box.top() + 6));
            p.setPen(QPen(QColor(120, 120, 140), 1));
            // Four columns run from 4 inside the left edge to 4 inside the right: in a box 32 wide
            // they lie at 4, 12, 20 and 28.
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c)
                    p.drawPoint(QPointF(box.left() + 4 + c * (box.width() - 8) / 3,
                                        box.top() + 13 + r * (box.height() - 16) / 3));
            break;
        }
        case 1: {  // an open book
            const QPointF mid(box.center().x(), box.top() + 3);
            p.setBrush(QColor(255, 250, 235));
            p.drawPolygon(
                QPolygonF({mid, QPointF(box.left(), box.top()),
                           QPointF(box.left(), box.bottom() - 3), QPointF(mid.x(), box.bottom())}));
            p.drawPolygon(QPolygonF({mid, QPointF(box.right(), box.top()),
                                     QPointF(box.right(), box.bottom() - 3),
                                     QPointF(mid.x(), box.bottom())}));
            p.setPen(QPen(QColor(150, 150, 170), 1));
            // Dividing by 4.5 keeps the third line at two thirds of the height, clear of the lower
            // edge. Each line ends 2 lower at the spine, following the slope of the pages.
            for (int k = 1; k <= 3; ++k) {
                const double y = box.top() + k * box.height() / 4.5;
                p.drawLine(QPointF(box.left() + 3, y), QPointF(mid.x() - 3, y + 2));
                p.drawLine(QPointF(mid.x() + 3, y + 2), QPointF(box.right() - 3, y));
            }
            break;
        }
        case 2: {  // a leaf
            common::TabColumnPictures::SubDrawLeaf(p, box);
            p.drawLine(QPointF(box.left() + 2, box.bottom() - 2),
                       QPointF(box.right() - 4, box.top() + 4));
            break;
        }
        case 3: {  // a heart
            QPainterPath heart;
            const double cx = box.center().x();
            // The outline starts at the bottom tip, runs up the left side to the notch 30% down,
            // and returns by the right side with mirrored control points.
            heart.moveTo(cx, box.bottom() - 1);
            heart.cubicTo(box.left() - 2, box.center().y(), box.left() + 2, box.top() - 2, cx,
                          box.top() + box.height() * 0.3);
            heart.cubicTo(box.right() - 2, box.top() - 2, box.right() + 2, box.center().y(), cx,
                          box.bottom() - 1);
            p.setBrush(QColor(235, 80, 110));
            p.setPen(QPen(QColor(160, 30, 60), 1.5));
            p.drawPath(heart);
            break;
        }
        case 4: {  // three waves
            const QColor colours[3] = {QColor(220, 60, 60), QColor(40, 150, 60),
                                       QColor(50, 90, 210)};
            p.setBrush(Qt::NoBrush);
            // x / width * 2 runs from 0 to 2, times pi one full period across the box. Each k
            // shifts the wave by 0.33 pi, about 60 degrees, so the three stay apart. The sine is
            // subtracted because y grows downwards.
            for (int k = 0; k < 3; ++k) {
                QPainterPath wave;
                const double base = box.center().y();
                const double amp = box.height() * 0.35;
                wave.moveTo(box.left(), base);
                for (int x = 0; x <= int(box.width()); ++x)
                    wave.lineTo(box.left() + x,
                                base - amp * std::sin((x / box.width() * 2 + k * 0.33) * 3.14159));
                p.setPen(QPen(colours[k], 1.6));
                p.drawPath(wave);
            }
            break;
        }
        // Takes tab 5 and also any index outside 0-5, so a wrong index still gives a picture.
        default: {  // a fortune slip in its box
            p.setBrush(QColor(200, 60, 50));
            p.drawRoundedRect(QRectF(box.left() + 2, box.top() + box.height() * 0.35,
                                     box.width() - 4, box.height() * 0.65),
                              2, 2);
            // Drawn after the box so that it lies on top: the slip ends at 55% of the height while
            // the box begins at 35%.
            p.setBrush(QColor(255, 250, 230));
            p.drawRect(QRectF(box.center().x() - 3, box.top(), 6, box.height() * 0.55));
            break;
        }
    }
    // The painter arrives with the pen and brush the chosen case left behind, which differ from
    // tab to tab.
    common::TabColumnPictures::SubDrawIconName(p, name, w, h, s);
    return pm;
}

QImage FncTopicImage(double tx, double ty)
{
    QImage pm = common::TabColumnPictures::FncTopicGround(kColumn, tx, ty);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A morning sun over a line of hills: the day's routine.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 190, 60));
    // Both radii come from the height, so the sun stays round in a wide picture. It reaches 0.42 +
    // 0.22 = 64% down, about where the ridge passes below it.
    p.drawEllipse(QPointF(pm.width() * 0.68, pm.height() * 0.42), pm.height() * 0.22,
                  pm.height() * 0.22);
    // The path runs down to both bottom corners so that the fill covers all the ground beneath the
    // ridge.
    QPainterPath hills;
    hills.moveTo(0, pm.height());
    hills.lineTo(0, pm.height() * 0.72);
    hills.quadTo(pm.width() * 0.3, pm.height() * 0.45, pm.width() * 0.55, pm.height() * 0.7);
    hills.quadTo(pm.width() * 0.8, pm.height() * 0.55, pm.width(), pm.height() * 0.68);
    hills.lineTo(pm.width(), pm.height());
    p.setBrush(QColor(110, 185, 120));
    p.drawPath(hills);
    return pm;
}

QPixmap FncColumnPicture(int selected, double tx, double ty)
{
    return picture(FncColumnImage(selected, tx, ty));
}

QPixmap FncTabIcon(int index, const QString& name, double tx, double ty)
{
    return picture(FncTabIconImage(index, name, tx, ty));
}

QPixmap FncTopicPicture(double tx, double ty) { return picture(FncTopicImage(tx, ty)); }

namespace {

// One drawing started ahead, with the scale and names it was made for. A default-built one has an
// invalid future, which marks the slot as empty.
struct Prepared
{
    double tx = 0;
    double ty = 0;
    QStringList names;
    std::shared_future<ColumnPictures> pictures;
};

// Used on the GUI thread only.
Prepared& prepared()
{
    static Prepared p;
    return p;
}

std::shared_future<ColumnPictures> drawOnHelper(double tx, double ty, const QStringList& names)
{
    // Everything is captured by value, as the caller's list may be gone by the time the helper
    // runs.
    return platform::ui::onPool([tx, ty, names] {
        ColumnPictures made;
        made.topic = FncTopicImage(tx, ty);
        for (int i = 0; i < 6; ++i) {
            // value(i) gives an empty name when the list is shorter than six, where an index would
            // be out of range.
            made.icons[size_t(i)] = FncTabIconImage(i, names.value(i), tx, ty);
            made.columns[size_t(i)] = FncColumnImage(i, tx, ty);
        }
        return made;
    });
}

}  // namespace

void FncPrepareColumnPictures(double tx, double ty, const QStringList& names)
{
    // Replaces whatever was prepared before; an earlier drawing that was not taken can no longer
    // be collected.
    prepared() = Prepared{tx, ty, names, drawOnHelper(tx, ty, names)};
}

std::shared_future<ColumnPictures> FncTakeColumnPictures(double tx, double ty,
                                                         const QStringList& names)
{
    // Empties the slot whether or not the drawing fits, so a prepared set is handed out at most
    // once and its images are not kept alive here.
    Prepared ahead = std::exchange(prepared(), Prepared{});
    // The scales are compared exactly, so pass the very values used for preparing: 15.0 against
    // 15.001 already means drawing anew. The future may still be running; the caller waits when it
    // asks for the result.
    if (ahead.pictures.valid() && ahead.tx == tx && ahead.ty == ty && ahead.names == names)
        return ahead.pictures;
    return drawOnHelper(tx, ty, names);
}

}  // namespace dailylog::NikkaTabPictures
