/*
 * Keeps a drawing function beside the widget that shows its picture, so that the picture can be
 * drawn again into another device. The function lives in a child object of the widget, found by
 * its name and destroyed with the widget. showDrawnPicture and keepViewDrawing both store theirs
 * through keepPictureDrawing, and pictureDrawing hands back a copy.
 */
#include "platform/probehook/PictureDrawing.h"

#include <QGraphicsView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStyle>

namespace platform::probehook {

// The drawing as the check asks for it, by name: the check lies in a plug-in of its own and
// shares no code with the program.
class PictureDrawingObject : public QObject
{
    Q_OBJECT
public:
    PictureDrawingObject(QWidget* shows, PictureDraw draw, std::function<QRect()> place)
        : QObject(shows), m_shows(shows), m_draw(std::move(draw)), m_place(std::move(place))
    {
        setObjectName(QLatin1String(kPictureDrawingName));
    }

    Q_INVOKABLE QRect place() const
    {
        if (m_place) return m_place();
        if (auto* label = qobject_cast<QLabel*>(m_shows); label && !label->pixmap().isNull()) {
            const QPixmap pix = label->pixmap();
            // The size on screen, not in pixels: a pixmap of 400 by 200 at a ratio of 2 covers 200
            // by 100.
            const QSize size = (QSizeF(pix.size()) / pix.devicePixelRatio()).toSize();
            if (label->hasScaledContents()) return label->contentsRect();
            return QStyle::alignedRect(
                label->layoutDirection(),
                QStyle::visualAlignment(label->layoutDirection(), label->alignment()), size,
                label->contentsRect());
        }
        return m_shows->rect();
    }

    Q_INVOKABLE void draw(QPainter* painter, const QSize& size) const
    {
        if (painter && m_draw) m_draw(*painter, size);
    }

    const PictureDraw& drawing() const { return m_draw; }

private:
    QWidget* m_shows;
    PictureDraw m_draw;
    std::function<QRect()> m_place;
};

namespace {

PictureDrawingObject* kept(const QWidget* shows)
{
    return shows ? shows->findChild<PictureDrawingObject*>(QLatin1String(kPictureDrawingName),
                                                           Qt::FindDirectChildrenOnly)
                 : nullptr;
}

}  // namespace

void keepPictureDrawing(QWidget* shows, PictureDraw draw, std::function<QRect()> place)
{
    if (!shows) return;
    // The old object goes first, so that a lookup by name finds only the new one.
    delete kept(shows);
    new PictureDrawingObject(shows, std::move(draw), std::move(place));
}

PictureDraw pictureDrawing(const QWidget* shows)
{
    const PictureDrawingObject* o = kept(shows);
    return o ? o->drawing() : PictureDraw();
}

void keepViewDrawing(QGraphicsView* view)
{
    // The stored function can be copied out and outlive the view; the guarded pointer then turns
    // it into a no-op.
    const QPointer<QGraphicsView> held = view;
    keepPictureDrawing(view, [held](QPainter& painter, const QSize& size) {
        if (held) held->render(&painter, QRectF(QPointF(0, 0), size), held->viewport()->rect());
    });
}

void showDrawnPicture(QLabel* label, const QSize& size, const PictureDraw& draw, const QColor& fill)
{
    if (!label) return;
    // An empty size would give a null pixmap, which cannot be painted on.
    QPixmap picture(size.expandedTo(QSize(1, 1)));
    picture.fill(fill);
    {
        // The inner block ends the painter before the label takes the pixmap.
        QPainter painter(&picture);
        draw(painter, picture.size());
    }
    label->setPixmap(picture);
    keepPictureDrawing(label, draw);
}

}  // namespace platform::probehook

#include "PictureDrawing.moc"
