#include "common/ui/SkinCanvas.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <cmath>

#include "common/ui/basFrmDisp.h"

namespace common {

namespace {

// The layers by widget. A layer is painted in place, so painting a piece never copies it.
QHash<const QWidget*, QPixmap>& layers()
{
    static QHash<const QWidget*, QPixmap> all;
    return all;
}

// Shows the layer of every widget that has one, at the start of the widget's own painting.
class LayerPainter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            auto it = layers().constFind(widget);
            if (it != layers().constEnd() && !it->isNull()) {
                QPainter p(widget);
                p.drawPixmap(0, 0, *it);
            }
        }
        return false;
    }
};

LayerPainter* layerPainter()
{
    static LayerPainter* painter = new LayerPainter;
    return painter;
}

// The widget's layer, made on first use and grown with the widget.
QPixmap& layerOf(QWidget* target)
{
    auto it = layers().find(target);
    if (it == layers().end()) {
        it = layers().insert(target, QPixmap());
        QObject::connect(target, &QObject::destroyed, [target] { layers().remove(target); });
        if (!qobject_cast<PictureBox*>(target)) target->installEventFilter(layerPainter());
    }
    const QSize size = target->size().expandedTo(QSize(1, 1));
    if (it->size() != size) {
        QPixmap grown(size);
        grown.fill(Qt::transparent);
        if (!it->isNull()) {
            QPainter p(&grown);
            p.drawPixmap(0, 0, *it);
        }
        *it = grown;
    }
    return *it;
}

bool whole(double v) { return v == std::floor(v); }

// The destination takes the source pixel for pixel: same size, whole-pixel places.
bool isOneToOne(const QRectF& place, const QRectF& source, const QPixmap& picture)
{
    return picture.devicePixelRatio() == 1.0 && place.width() == source.width() &&
           place.height() == source.height() && whole(place.x()) && whole(place.y()) &&
           whole(source.x()) && whole(source.y()) && whole(source.width()) &&
           whole(source.height());
}

}  // namespace

namespace SkinCanvas {

void clear(QWidget* target)
{
    if (!target) return;
    layerOf(target).fill(Qt::transparent);
    target->update();
}

void paintPicture(QWidget* target, const QPixmap& picture, double left, double top, double width,
                  double height, const QRectF& sourceTwips)
{
    if (!target || picture.isNull()) return;
    const double tx = basFrmDisp::TwipsPerPixelX();
    const double ty = basFrmDisp::TwipsPerPixelY();
    QPixmap& layer = layerOf(target);
    const double w = width < 0 ? picture.width() : width / tx;
    const double h = height < 0 ? picture.height() : height / ty;
    QRectF source(0, 0, picture.width(), picture.height());
    if (!sourceTwips.isEmpty()) {
        source = QRectF(sourceTwips.left() / tx, sourceTwips.top() / ty, sourceTwips.width() / tx,
                        sourceTwips.height() / ty);
    }
    const QRectF place(left / tx, top / ty, w, h);
    {
        QPainter p(&layer);
        // Smoothing matters only where the picture is scaled or falls between pixels; a piece
        // drawn one to one comes out the same without it, and the smooth path costs the first
        // large piece several milliseconds.
        if (!isOneToOne(place, source, picture)) p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(place, picture, source);
    }
    target->update();
}

void line(QWidget* target, double x1, double y1, double x2, double y2, const QColor& color)
{
    if (!target) return;
    const double tx = basFrmDisp::TwipsPerPixelX();
    const double ty = basFrmDisp::TwipsPerPixelY();
    QPixmap& layer = layerOf(target);
    {
        QPainter p(&layer);
        p.setPen(QPen(color, 1));
        p.drawLine(QPointF(x1 / tx, y1 / ty), QPointF(x2 / tx, y2 / ty));
    }
    target->update();
}

QPixmap layer(QWidget* target) { return target ? layers().value(target) : QPixmap(); }

}  // namespace SkinCanvas

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void PictureBox::setBackColor(const QColor& color)
{
    m_backColor = color;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_backColor);
    if (!m_picture.isNull()) p.drawPixmap(0, 0, m_picture);
    const QPixmap layer = SkinCanvas::layer(this);
    if (!layer.isNull()) p.drawPixmap(0, 0, layer);
}

}  // namespace common
