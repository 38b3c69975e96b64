/*
 * Runs painting code against a paint device that only takes notes and hands back what was painted
 * as data. Each entry function builds a RecordingDevice on its own stack and has a widget or a
 * callback paint on it. QPainter then reaches the RecordingEngine through paintEngine(), and the
 * engine's draw methods fill one PaintedPicture in paint order. The result is copied out before
 * the device, which owns the engine, goes away, so no recording carries over into the next.
 */
#include "platform/uiprobe/PaintedText.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <climits>

namespace platform::uiprobe {

namespace {

// AllFeatures tells QPainter that the engine handles transforms itself, so points arrive unmapped
// and must go through transform() before they are kept. With updateState empty, nothing is tracked
// between calls: transform and clip are read from the active painter at each draw.
class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++picture.pictures; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        ++picture.pictures;
    }
    // An open stroke (not a closed shape's outline) is kept segment by segment.
    void drawPath(const QPainterPath& path) override
    {
        const QTransform t = transform();
        for (const QPolygonF& part : path.toSubpathPolygons(t)) {
            // A closed part ends on its first point. The points (0,0), (5,0), (5,5) give two
            // segments; with a return to (0,0) they give none.
            if (part.size() < 2 || part.isClosed()) continue;
            for (qsizetype i = 1; i < part.size(); ++i)
                picture.strokes << QLineF(part[i - 1], part[i]);
        }
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (mode != PolylineMode) return;
        const QTransform t = transform();
        for (int i = 1; i < count; ++i) picture.strokes << t.map(QLineF(points[i - 1], points[i]));
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        if (mode != PolylineMode) return;
        const QTransform t = transform();
        for (int i = 1; i < count; ++i)
            picture.strokes << t.map(QLineF(QPointF(points[i - 1]), QPointF(points[i])));
    }

    void drawLines(const QLineF* lines, int count) override
    {
        const QTransform t = transform();
        for (int i = 0; i < count; ++i) picture.lines << t.map(lines[i]);
    }
    void drawLines(const QLine* lines, int count) override
    {
        const QTransform t = transform();
        for (int i = 0; i < count; ++i) picture.lines << t.map(QLineF(lines[i]));
    }
    // A rectangle one or two pixels thin is a line a person sees as one.
    void drawRects(const QRectF* rects, int count) override
    {
        const QTransform t = transform();
        for (int i = 0; i < count; ++i) {
            // Thinness is judged after mapping, so a scaled painter is measured at its final size.
            // A rectangle 1 wide and 20 high at (10,0) becomes the line x = 10.5 from 0 to 20; one
            // of 2 by 4 is dropped.
            const QRectF r = t.mapRect(rects[i]);
            if (r.width() <= 2 && r.height() > 4)
                picture.lines << QLineF(r.center().x(), r.top(), r.center().x(), r.bottom());
            else if (r.height() <= 2 && r.width() > 4)
                picture.lines << QLineF(r.left(), r.center().y(), r.right(), r.center().y());
        }
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF r(rects[i]);
            // Passed on unmapped, because the other overload applies the transform; mapping here
            // too would apply it twice.
            drawRects(&r, 1);
        }
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QString text = item.text();
        if (text.trimmed().isEmpty()) return;
        const QTransform t = transform();
        // The point given is on the baseline, so the top lies one ascent above it: baseline 20,
        // ascent 12 and descent 4 give a box from 8 to 24.
        const QRectF line(p.x(), p.y() - item.ascent(), item.width(),
                          item.ascent() + item.descent());
        QRectF room = bounds;
        // The clip comes in the painter's logical coordinates and is mapped to match the box.
        // Without a clip the whole device is the room.
        if (QPainter* pa = painter(); pa && pa->hasClipping())
            room = room.intersected(pa->transform().mapRect(pa->clipBoundingRect()));
        picture.texts << PaintedText{text, t.mapRect(line), room};
    }

    QTransform transform() const
    {
        QPainter* pa = painter();
        return pa ? pa->transform() : QTransform();
    }

    QRectF bounds;
    PaintedPicture picture;
};

// Borrows its resolution from the like widget, which it doesn't own and which must outlive it. The
// engine is mutable because paintEngine() is const yet must return a writable pointer.
class RecordingDevice : public QPaintDevice
{
public:
    RecordingDevice(const QSize& size, const QWidget* like) : m_size(size), m_like(like)
    {
        m_engine.bounds = QRectF(QPointF(0, 0), size);
    }
    ~RecordingDevice() override = default;
    QPaintEngine* paintEngine() const override { return &m_engine; }
    RecordingEngine& engine() { return m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
            case PdmWidth:
                return m_size.width();
            case PdmHeight:
                return m_size.height();
            case PdmWidthMM:
                // Whole-number form of pixels times 25.4 over dpi: 960 pixels at 96 dpi give 254
                // mm.
                return m_size.width() * 254 / (10 * m_like->logicalDpiX());
            case PdmHeightMM:
                return m_size.height() * 254 / (10 * m_like->logicalDpiY());
            case PdmNumColors:
                return INT_MAX;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmPhysicalDpiX:
                return m_like->logicalDpiX();
            case PdmDpiY:
            case PdmPhysicalDpiY:
                return m_like->logicalDpiY();
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(QPaintDevice::devicePixelRatioFScale());
            default:
                return 0;
        }
    }

private:
    QSize m_size;
    const QWidget* m_like;
    mutable RecordingEngine m_engine;
};

}  // namespace

PaintedPicture recordPainting(QWidget* control)
{
    if (!control || control->width() <= 0 || control->height() <= 0) return {};
    RecordingDevice device(control->size(), control);
    // Empty flags replace the default ones, which would also draw the window background and the
    // children.
    control->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return device.engine().picture;
}

PaintedPicture recordDrawing(const QSize& size, const QWidget* like,
                             const std::function<void(QPainter&, const QSize&)>& draw)
{
    if (size.isEmpty() || !like || !draw) return {};
    RecordingDevice device(size, like);
    {
        QPainter painter(&device);
        draw(painter, size);
    }
    return device.engine().picture;
}

QList<QString> paintedTexts(QWidget* control)
{
    QList<QString> out;
    if (!control || control->width() <= 0 || control->height() <= 0) return out;
    RecordingDevice device(control->size(), control);
    // Texts of child widgets land in the same list, in paint order and with repeats kept; blank
    // ones were already dropped by drawTextItem.
    control->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    for (const PaintedText& t : device.engine().picture.texts) out << t.text;
    return out;
}

}  // namespace platform::uiprobe
