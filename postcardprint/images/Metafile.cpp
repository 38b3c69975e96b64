/*
 * Plays the records of an enhanced metafile into a rectangle of a QPainter. After the signature
 * check, play() builds a Player, whose run() takes the picture frame and the reference device's
 * scale from the header, then passes the records one at a time to record(). That either changes
 * the drawing state (mapping, selected pen, brush and font, clip, path) or draws with it, so the
 * result depends on the order of the records. Coordinates go from logical units to the reference
 * device, then to the target rectangle, then through the transform the painter had on entry.
 * Clipping is kept apart from that chain, as a region in the painter's untransformed coordinates.
 */
#include "postcardprint/images/Metafile.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "postcardprint/images/CDib.h"
#include "postcardprint/images/MetafileRecords.h"

namespace postcardprint::metafile {

namespace {

using namespace records;

// Red sits in the lowest byte, the reverse of a QRgb, so the value cannot be given to QColor
// whole: 0x000000FF is pure red and 0x00FF0000 pure blue.
QColor colourRef(uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// A brush of a picture: its pixels, each one unit of the reference device. A monochrome one
// takes the text colour for its 0 pixels and the background colour for its 1 pixels when it
// is drawn.
struct Pattern
{
    QImage image;
    bool mono = false;
};

// An entry of the handle table. The kind tells which of the other fields count: the pen, the brush
// with its pattern, or the font with its height and escapement. Selecting copies them into the
// state, so deleting the object later leaves what is already selected as it was.
struct Object
{
    enum Kind { None, Pen, Brush, Font } kind = None;
    QPen pen;
    QBrush brush;
    Pattern pattern;
    QFont font;
    int fontHeight = 0;
    int escapement = 0;
};

// What a save record keeps and a restore record brings back. The object table and the path under
// construction are outside it, so a restore does not touch them. The initial values hold until a
// record changes them: one logical unit to one device unit, a thin black pen, a white brush, and
// an opaque white background.
struct State
{
    int mapMode = MM_TEXT;
    QPointF windowOrg{0, 0}, viewportOrg{0, 0};
    QSizeF windowExt{1, 1}, viewportExt{1, 1};
    QPen pen{QColor(Qt::black), 0};
    QBrush brush{QColor(Qt::white)};
    // A whole Object rather than a QFont, because text() also needs the logical height and the
    // escapement, which are not stored in the QFont.
    Object font;
    QColor textColour = Qt::black;
    QColor backColour = Qt::white;
    bool opaque = true;
    Qt::FillRule fill = Qt::OddEvenFill;
    uint32_t textAlign = 0;
    QPointF current{0, 0};
    // When this image is not null it takes precedence over the brush above, so selecting another
    // brush has to reset or replace it too.
    Pattern pattern;  // the brush's picture, when the brush has one
    // The clipping region in the painter's untransformed coordinates; none clips until a
    // clipping record sets one.
    bool clipped = false;
    QRegion clip;
};

// The interpreter for one playback. It keeps a reference to the painter and takes that painter's
// transform at construction as its base, so the caller must have set the transform before and the
// painter must outlive the call.
class Player
{
public:
    Player(QPainter& painter, const QRectF& target, const Colours& colours)
        : m_painter(painter), m_target(target), m_colours(colours), m_base(painter.transform())
    {
        m_state.font.kind = Object::Font;
        m_state.font.font = QFont(QStringLiteral("IPAGothic"));
        m_state.font.fontHeight = 12;
    }

    bool run(const QByteArray& bits);

private:
    // Colours pass through here when they are used, not when a record sets them, so the state
    // holds the metafile's own values and a colour is converted once.
    QColor colour(const QColor& c) const { return m_colours.colour ? m_colours.colour(c) : c; }
    QTransform logicalToDevice() const;
    QTransform deviceToTarget() const;
    QTransform logicalToTarget() const { return logicalToDevice() * deviceToTarget(); }
    void apply();
    // Clipping: a rectangle or a region in the painter's untransformed coordinates, combined
    // with the present clip; applyClip limits what is drawn next (within a painter save).
    QRegion regionOf(const QRectF& rect, const QTransform& to) const;
    QRegion everything() const;
    void combine(const QRegion& region, uint32_t mode);
    void clipRegion(const Bytes& r);
    // The region is empty too when no clip is set, so the flag has to be tested with it: an empty
    // region hides everything only while clipping is on.
    bool clippedOut() const { return m_state.clipped && m_state.clip.isEmpty(); }
    void applyClip();
    Pattern patternOf(const Bytes& r, bool mono) const;
    QBrush patternBrush() const;
    void draw(const QPainterPath& path, bool fill, bool stroke);
    QPolygonF points(const Bytes& r, qsizetype at, uint32_t count, bool small) const;
    void record(uint32_t type, const Bytes& r);
    void text(const Bytes& r);
    void picture(const Bytes& r, QRectF dest, QRect source, qsizetype offBmi, qsizetype cbBmi,
                 qsizetype offBits, qsizetype cbBits, uint32_t rop);
    void select(uint32_t handle);
    // A new object under its handle; the table holds as many as a metafile's 16-bit count.
    void keep(uint32_t handle, const Object& object)
    {
        // With the table full, a handle already in it can still be replaced. A new one is dropped,
        // and selecting it later changes nothing.
        if (m_objects.size() < 65536 || m_objects.count(handle)) m_objects[handle] = object;
    }
    QPainterPath arc(const Bytes& r, int kind) const;

    QPainter& m_painter;
    QRectF m_target;
    Colours m_colours;
    QTransform m_base;
    QRectF m_frame;             // the picture frame in the reference device's units
    QSizeF m_unitsPerMm{1, 1};  // the reference device's units in a millimetre
    State m_state;
    std::vector<State> m_saved;
    std::map<uint32_t, Object> m_objects;
    // While this is set, shapes are gathered into the path instead of being painted, and text and
    // pictures are skipped. The path stays in logical units and is mapped when it is filled,
    // stroked or made into a clip.
    bool m_inPath = false;
    QPainterPath m_path;
};

// Builds scale and offset so that the window origin lands on the viewport origin. With window
// extent 100, viewport extent 200, window origin 10 and viewport origin 5, the scale is 2 and the
// offset 5 - 20 = -15, so logical 10 maps to 5.
QTransform Player::logicalToDevice() const
{
    const State& s = m_state;
    double sx = 1, sy = 1;
    switch (s.mapMode) {
        case MM_ISOTROPIC:
        case MM_ANISOTROPIC: {
            // A zero window extent would divide by zero, so that axis keeps a scale of 1.
            sx = s.windowExt.width() ? s.viewportExt.width() / s.windowExt.width() : 1;
            sy = s.windowExt.height() ? s.viewportExt.height() / s.windowExt.height() : 1;
            // Both axes take the smaller scale but keep their own signs, so an upward y axis stays
            // upward: 2 and -3 become 2 and -2.
            if (s.mapMode == MM_ISOTROPIC) {
                const double m = std::min(std::abs(sx), std::abs(sy));
                sx = std::copysign(m, sx);
                sy = std::copysign(m, sy);
            }
            break;
        }
        case MM_LOMETRIC:
        case MM_HIMETRIC:
        case MM_LOENGLISH:
        case MM_HIENGLISH:
        case MM_TWIPS: {
            // Millimetres in a logical unit, times the reference device's units in one; y up.
            static const double mm[] = {0, 0, 0.1, 0.01, 0.254, 0.0254, 25.4 / 1440};
            // The table is indexed by the map mode itself, and the case labels above keep the
            // index within it. At 4 device units a millimetre, a mode of 0.1 mm gives 0.4 across
            // and -0.4 down. These modes ignore the window and viewport extents but still use both
            // origins.
            sx = mm[s.mapMode] * m_unitsPerMm.width();
            sy = -mm[s.mapMode] * m_unitsPerMm.height();
            break;
        }
        default:
            break;
    }
    return QTransform(sx, 0, 0, sy, s.viewportOrg.x() - s.windowOrg.x() * sx,
                      s.viewportOrg.y() - s.windowOrg.y() * sy);
}

// Stretches the picture frame over the target, each axis by itself, so the proportions change when
// the two shapes differ. The frame's top left corner goes to the target's top left corner.
QTransform Player::deviceToTarget() const
{
    const double fx = m_frame.width() ? m_target.width() / m_frame.width() : 1;
    const double fy = m_frame.height() ? m_target.height() / m_frame.height() : 1;
    return QTransform(fx, 0, 0, fy, m_target.left() - m_frame.left() * fx,
                      m_target.top() - m_frame.top() * fy);
}

// QTransform products apply the left factor first: logical units to the target, then the painter's
// original transform. This replaces the painter's transform rather than adding to it, so it can be
// called repeatedly without piling up.
void Player::apply() { m_painter.setTransform(logicalToTarget() * m_base); }

namespace {
// Coordinates far outside any page are held at a bound that a region can take.
int bounded(double v) { return int(std::clamp(std::round(v), -double(1 << 24), double(1 << 24))); }
}  // namespace

// Maps a rectangle and rounds its edges to whole coordinates: edges at 2.4 and 5.6 become 2 and 6,
// which covers columns 2 to 5. A rectangle that rounds to no width or height gives an empty
// region. Under a rotating transform the result is the bounding box of the turned rectangle.
QRegion Player::regionOf(const QRectF& rect, const QTransform& to) const
{
    // As the system clips: the left and top edges inside, the right and bottom edges outside.
    const QRectF r = to.mapRect(rect.normalized());
    const int left = bounded(r.left()), top = bounded(r.top());
    const int right = bounded(r.right()), bottom = bounded(r.bottom());
    if (right <= left || bottom <= top) return QRegion();
    return QRegion(left, top, right - left, bottom - top);
}

// Stands for the unlimited clip when a first clipping record has to be combined with something.
// The margin of one unit on each side keeps rounding from cutting the target's own edge.
QRegion Player::everything() const { return regionOf(m_target.adjusted(-1, -1, 1, 1), m_base); }

// Merges a region into the clip by the record's mode and switches clipping on. With no clip set,
// the start is the whole target, so excluding a rectangle leaves everything around it. An unknown
// mode returns early and leaves the clip as it was.
void Player::combine(const QRegion& region, uint32_t mode)
{
    QRegion present = m_state.clipped ? m_state.clip : everything();
    switch (mode) {
        case RGN_AND:
            present &= region;
            break;
        case RGN_OR:
            present |= region;
            break;
        case RGN_XOR:
            present ^= region;
            break;
        case RGN_DIFF:
            present -= region;
            break;
        case RGN_COPY:
            present = region;
            break;
        default:
            return;
    }
    // A region of more pieces than any picture needs is held by its bounds.
    if (present.rectCount() > 20000) present = QRegion(present.boundingRect());
    m_state.clip = present;
    m_state.clipped = true;
}

// Reads a region record: byte count at 8, mode at 12, the region's header at 16 and its rectangles
// from 48, 16 bytes each. A malformed record leaves the present clip alone.
void Player::clipRegion(const Bytes& r)
{
    const uint32_t size = r.u32(8), mode = r.u32(12);
    // Copying with no region data removes the clip. That differs from copying a region that holds
    // no rectangles, which goes on to combine() and hides everything drawn after it.
    if (mode == RGN_COPY && size == 0) {
        m_state.clipped = false;
        m_state.clip = QRegion();
        return;
    }
    // The region's header, then its rectangles, in the reference device's units.
    if (size < 32 || !r.has(16, size) || r.u32(16) != 32) return;
    const uint32_t count = r.u32(24);
    // The count comes from the data, so it is checked against the bytes that are there before
    // memory is reserved. The product is taken in 64 bits so that it cannot wrap. A size of 64
    // leaves room for (64 - 32) / 16 = 2 rectangles.
    if (count > 100000 || qint64(count) * 16 > qint64(size) - 32) return;
    const QTransform to = deviceToTarget() * m_base;
    QVector<QRect> pieces;
    pieces.reserve(int(count));
    QRegion region;
    for (uint32_t i = 0; i < count; ++i) {
        const qsizetype at = 48 + qsizetype(i) * 16;
        // Region rectangles are in device units, so they skip the logical mapping, unlike the
        // rectangles of the intersect and exclude records.
        const QRegion piece = regionOf(
            QRectF(QPointF(r.i32(at), r.i32(at + 4)), QPointF(r.i32(at + 8), r.i32(at + 12))), to);
        if (!piece.isEmpty()) pieces.append(piece.boundingRect());
    }
    region.setRects(pieces.constData(), int(pieces.size()));
    // setRects takes rectangles that do not overlap; others are joined one by one.
    if (region.rectCount() != pieces.size()) {
        region = QRegion();
        for (const QRect& piece : pieces) region |= piece;
    }
    combine(region, mode);
}

// Must be called inside a painter save and before the drawing transform is set, because it resets
// the transform: the region is already in untransformed coordinates and would otherwise be mapped
// twice. Intersecting keeps the limit to the target that run() has set.
void Player::applyClip()
{
    if (!m_state.clipped) return;
    m_painter.resetTransform();
    m_painter.setClipRegion(m_state.clip, Qt::IntersectClip);
}

// Builds a brush tile from the bitmap inside a brush record, whose header and bits are placed by
// offsets from the record's start. Whatever cannot be read, or is too large, gives a Pattern with
// a null image, and the callers then fall back to the plain brush.
Pattern Player::patternOf(const Bytes& r, bool mono) const
{
    Pattern pattern;
    const qsizetype offBmi = r.u32(16), cbBmi = r.u32(20), offBits = r.u32(24), cbBits = r.u32(28);
    if (cbBmi < 40 || !r.has(offBmi, cbBmi) || !r.has(offBits, cbBits)) return pattern;
    // The header with its colour table and the pixel bits may lie apart in the record; a packed
    // DIB needs them one straight after the other.
    QByteArray packed(r.data + offBmi, cbBmi);
    packed.append(r.data + offBits, cbBits);
    const auto dib = CDib::fromPacked(packed);
    if (!dib) return pattern;
    const QImage image = dib->toImage();
    // A brush's picture is a small tile; one of more than a million pixels is none.
    if (image.isNull() || qint64(image.width()) * image.height() > (1 << 20)) return pattern;
    if (!mono) {
        pattern.image = image.convertToFormat(QImage::Format_RGB32);
        return pattern;
    }
    // Which pixels are 0: for a picture of one bit a pixel its bits themselves, whatever its
    // colour table says; for a deeper one the dark pixels.
    QImage bits(image.size(), QImage::Format_Indexed8);
    bits.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    const int width = image.width(), height = image.height();
    // DIB rows are padded to 4 bytes: a row of 10 one-bit pixels takes 4 bytes, one of 33 takes 8.
    const qsizetype stride = ((qsizetype(width) + 31) / 32) * 4;
    const bool oneBit =
        r.u16(offBmi + 14) == 1 && r.u32(offBmi + 16) == 0 && r.has(offBits, stride * height);
    // A negative height in the header means the rows run from the top. Otherwise the first stored
    // row is the bottom one, and in a tile 8 high the output row 0 is read from stored row 7.
    const bool topDown = r.i32(offBmi + 8) < 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        uchar* out = bits.scanLine(y);
        const qsizetype row = offBits + stride * (topDown ? y : height - 1 - y);
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // The leftmost pixel is the highest bit of its byte: x = 10 is read from byte 1 with a
        // shift of 5.
        for (int x = 0; x < width; ++x)
            out[x] = oneBit ? (r.u8(row + x / 8) >> (7 - x % 8)) & 1 : qGray(in[x]) < 128 ? 0 : 1;
    }
    pattern.image = bits;
    pattern.mono = true;
    return pattern;
}

// Makes the brush afresh for each fill, since a monochrome tile follows the text and background
// colours in force at that moment. Those are converted by colour(); other tiles go through the
// image conversion, so neither kind is converted twice.
QBrush Player::patternBrush() const
{
    QImage tile = m_state.pattern.image;
    if (m_state.pattern.mono) {
        tile.setColorTable({colour(m_state.textColour).rgb(), colour(m_state.backColour).rgb()});
        tile = tile.convertToFormat(QImage::Format_RGB32);
    } else if (m_colours.image) {
        tile = m_colours.image(tile);
    }
    QBrush brush(tile);
    // The tile lies on the reference device's units, from its origin, whatever the mapping.
    const QTransform device = logicalToDevice();
    // The painter's transform will also act on the brush. Undoing the logical mapping here leaves
    // just the step from device to target, so a pixel of the tile stays one device unit. A mapping
    // with a zero scale has no inverse, and the tile is then left untransformed.
    if (device.isInvertible()) brush.setTransform(device.inverted());
    return brush;
}

// The common end of the shape records. Inside a path the shape is just added to it; otherwise it
// is painted with the current state, the inside first so that the outline lies on top. The path is
// in logical units.
void Player::draw(const QPainterPath& path, bool fill, bool stroke)
{
    if (m_inPath) {
        m_path.addPath(path);
        return;
    }
    if (clippedOut()) return;
    m_painter.save();
    applyClip();
    apply();
    QPainterPath p = path;
    // The fill rule is taken from the state at painting time, so a rule carried by the path itself
    // has no effect.
    p.setFillRule(m_state.fill);
    if (fill && !m_state.pattern.image.isNull()) {
        m_painter.fillPath(p, patternBrush());
    } else if (fill && m_state.brush.style() != Qt::NoBrush) {
        QBrush b = m_state.brush;
        b.setColor(colour(b.color()));
        // Hatched brushes leave gaps between their lines. In opaque mode the background colour
        // goes under them first; in transparent mode what was drawn before shows through.
        if (b.style() != Qt::SolidPattern && m_state.opaque)
            m_painter.fillPath(p, colour(m_state.backColour));
        m_painter.fillPath(p, b);
    }
    if (stroke && m_state.pen.style() != Qt::NoPen) {
        QPen pen = m_state.pen;
        pen.setColor(colour(pen.color()));
        m_painter.strokePath(p, pen);
    }
    m_painter.restore();
}

// Reads pairs of 16-bit or 32-bit coordinates starting at a byte offset. The result is empty when
// the record does not hold them all, and callers take that as nothing to draw. Comparing the count
// with the record's size first keeps the multiplication small.
QPolygonF Player::points(const Bytes& r, qsizetype at, uint32_t count, bool small) const
{
    QPolygonF out;
    const qsizetype step = small ? 4 : 8;
    if (count > uint32_t(r.size) || !r.has(at, qsizetype(count) * step)) return out;
    out.reserve(int(count));
    for (uint32_t i = 0; i < count; ++i) {
        const qsizetype p = at + qsizetype(i) * step;
        out << (small ? QPointF(r.i16(p), r.i16(p + 2)) : QPointF(r.i32(p), r.i32(p + 4)));
    }
    return out;
}

void Player::select(uint32_t handle)
{
    // The high bit marks a stock object, which is not in the table: numbers 0 to 5 are brushes and
    // 6 to 8 pens, and the rest leave the state alone. 0x80000005 selects the empty brush, so
    // shapes are then drawn without a fill.
    if (handle & 0x80000000u) {
        // A stock brush has to clear the tile left by an earlier brush, since draw() would prefer
        // that tile. Stock pens must not touch it.
        if ((handle & 0xFF) <= 5) m_state.pattern = Pattern();
        switch (handle & 0xFF) {
            case 0:
                m_state.brush = QBrush(QColor(255, 255, 255));
                break;
            case 1:
                m_state.brush = QBrush(QColor(192, 192, 192));
                break;
            case 2:
                m_state.brush = QBrush(QColor(128, 128, 128));
                break;
            case 3:
                m_state.brush = QBrush(QColor(64, 64, 64));
                break;
            case 4:
                m_state.brush = QBrush(QColor(0, 0, 0));
                break;
            case 5:
                m_state.brush = QBrush(Qt::NoBrush);
                break;
            case 6:
                m_state.pen = QPen(QColor(255, 255, 255), 0);
                break;
            case 7:
                m_state.pen = QPen(QColor(0, 0, 0), 0);
                break;
            case 8:
                m_state.pen = QPen(Qt::NoPen);
                break;
            default:
                break;
        }
        return;
    }
    const auto it = m_objects.find(handle);
    if (it == m_objects.end()) return;
    const Object& o = it->second;
    if (o.kind == Object::Pen) m_state.pen = o.pen;
    if (o.kind == Object::Brush) {
        m_state.brush = o.brush;
        m_state.pattern = o.pattern;
    }
    if (o.kind == Object::Font) m_state.font = o;
}

// The low four bits of the style choose the line pattern and the higher ones are ignored: 0x10201
// gives 1, a dashed line. Values beyond the table are drawn solid. Widths up to 1, negative ones
// included, become a one-pixel line that does not grow with the mapping.
QPen penOf(uint32_t style, int width, uint32_t colourRefValue)
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                          Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
                                          Qt::SolidLine};
    const uint32_t s = style & 0x0F;
    QPen pen(colourRef(colourRefValue), std::max(0, width));
    pen.setStyle(s < 7 ? styles[s] : Qt::SolidLine);
    pen.setCosmetic(width <= 1);
    if (width <= 1) pen.setWidth(1);
    return pen;
}

// Style 0 is solid, 1 is no brush and 2 is hatched. A hatch number beyond the six known ones gives
// a solid brush of the same colour.
QBrush brushOf(uint32_t style, uint32_t colourRefValue, uint32_t hatch)
{
    if (style == 1) return QBrush(Qt::NoBrush);
    if (style == 2) {
        static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                 Qt::FDiagPattern, Qt::BDiagPattern,
                                                 Qt::CrossPattern, Qt::DiagCrossPattern};
        return QBrush(colourRef(colourRefValue), hatch < 6 ? hatches[hatch] : Qt::SolidPattern);
    }
    // The picture brushes come in records of their own; a logical brush that only names one
    // takes a middle grey.
    if (style != 0) return QBrush(QColor(128, 128, 128));
    return QBrush(colourRef(colourRefValue));
}

// Reads the bounding box at 8, the start point at 24 and the end point at 32. The two points need
// not lie on the ellipse, as they only give directions from its centre. A box without area gives
// an empty path.
QPainterPath Player::arc(const Bytes& r, int kind) const
{
    const QRectF box =
        QRectF(QPointF(r.i32(8), r.i32(12)), QPointF(r.i32(16), r.i32(20))).normalized();
    QPainterPath path;
    if (box.isEmpty()) return path;
    const QPointF c = box.center();
    // The angle of a point on the ellipse, counter-clockwise from three o'clock as drawn.
    auto angle = [&](qsizetype at) {
        // Scaling y by width over height turns the ellipse into a circle, since arcTo takes its
        // angles that way. In a box 200 by 100 centred on (100, 50), the point (200, 0) gives
        // atan2(100, 100), which is 45 degrees.
        return std::atan2(-(r.i32(at + 4) - c.y()) * box.width() / box.height(),
                          r.i32(at) - c.x()) *
               180 / M_PI;
    };
    const double start = angle(24);
    double sweep = angle(32) - start;
    // The arc runs counter-clockwise from start to end: from 90 to 0 degrees the difference of -90
    // becomes a sweep of 270. Equal angles give the full ellipse.
    if (sweep <= 0) sweep += 360;
    if (kind == EMR_PIE) {
        path.moveTo(c);
        path.arcTo(box, start, sweep);
        path.closeSubpath();
    } else {
        path.arcMoveTo(box, start);
        path.arcTo(box, start, sweep);
        if (kind == EMR_CHORD) path.closeSubpath();
    }
    return path;
}

// Draws the bitmap of a blit record, or a plain fill when the record has none. The destination is
// in logical units and its width and height may be negative; the offsets count from the record's
// start.
void Player::picture(const Bytes& r, QRectF dest, QRect source, qsizetype offBmi, qsizetype cbBmi,
                     qsizetype offBits, qsizetype cbBits, uint32_t rop)
{
    if (m_inPath || clippedOut()) return;
    if (cbBmi <= 0) {
        // No picture: a fill by the raster operation alone.
        QBrush fillBrush;
        if (rop == BLACKNESS)
            fillBrush = QBrush(colour(Qt::black));
        else if (rop == WHITENESS)
            fillBrush = QBrush(colour(Qt::white));
        else if (rop == PATCOPY && !m_state.pattern.image.isNull())
            fillBrush = patternBrush();
        else if (rop == PATCOPY && m_state.brush.style() == Qt::SolidPattern)
            fillBrush = QBrush(colour(m_state.brush.color()));
        // A brush built without arguments has this style, so any operation not matched above ends
        // here without drawing.
        if (fillBrush.style() == Qt::NoBrush) return;
        m_painter.save();
        applyClip();
        apply();
        m_painter.fillRect(dest.normalized(), fillBrush);
        m_painter.restore();
        return;
    }
    if (!r.has(offBmi, cbBmi) || !r.has(offBits, cbBits)) return;
    QByteArray packed(r.data + offBmi, cbBmi);
    packed.append(r.data + offBits, cbBits);
    const auto dib = CDib::fromPacked(packed);
    if (!dib) return;
    QImage image = dib->toImage();
    if (image.isNull()) return;
    // Source rows count from the picture's bottom.
    if (source.width() > 0 && source.height() > 0)
        image = image.copy(source.x(), image.height() - source.y() - source.height(),
                           source.width(), source.height());
    // A negative width or height asks for a mirrored picture. The flip is done on the pixels
    // because the rectangle is normalized before drawing, which loses the sign.
    const bool mirrorX = dest.width() < 0, mirrorY = dest.height() < 0;
    if (mirrorX || mirrorY) image = image.mirrored(mirrorX, mirrorY);
    if (m_colours.image) image = m_colours.image(image);
    m_painter.save();
    applyClip();
    apply();
    // Multiplying keeps the page under white pixels and blackens it under black ones, as a bitwise
    // AND does at those two values. Lighten keeps the page under black pixels, as an OR does. A
    // mask followed by its picture therefore gives a cut-out shape.
    if (rop == SRCAND) m_painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    if (rop == SRCPAINT) m_painter.setCompositionMode(QPainter::CompositionMode_Lighten);
    m_painter.drawImage(dest.normalized(), image);
    m_painter.restore();
}

// Draws one string, stored as 16-bit characters at an offset from the record's start. The font
// size, alignment and background box are all worked out in the target's units, and only the anchor
// point goes through the logical mapping.
void Player::text(const Bytes& r)
{
    if (m_inPath || clippedOut()) return;
    const QPointF reference(r.i32(36), r.i32(40));
    const uint32_t count = r.u32(44);
    const uint32_t offString = r.u32(48);
    if (count == 0 || count > 32768 || !r.has(offString, qsizetype(count) * 2)) return;
    QString s;
    s.reserve(int(count));
    for (uint32_t i = 0; i < count; ++i) s.append(QChar(r.u16(offString + qsizetype(i) * 2)));
    const QTransform toTarget = logicalToTarget();
    // Text stands upright whichever way the axes run: it is drawn in the target's units at
    // the point its reference maps to.
    const QPointF at = toTarget.map((m_state.textAlign & 1) ? m_state.current : reference);
    const double scale = std::hypot(toTarget.m21(), toTarget.m22());
    QFont font = m_state.font.font;
    // The sign of the font height is dropped, and the vertical scale brings it to the target's
    // units: a height of -20 at a scale of 0.5 gives 10.
    const double height = std::abs(m_state.font.fontHeight) * scale;
    // A letter taller than twice the frame shows nothing of itself.
    if (height < 0.5 || height > 2 * std::max(m_target.width(), m_target.height())) return;
    font.setPixelSize(std::max(1, int(std::lround(height))));
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(s);
    double x = 0, y = 0;
    // Centring is the value 6, which includes the bit for right alignment (2), so it has to be
    // tested first. The vertical values below are alike: baseline is 24 and includes the bit for
    // bottom (8).
    const uint32_t horizontal = m_state.textAlign & 6;
    if (horizontal == 6)
        x = -width / 2;
    else if (horizontal == 2)
        x = -width;
    if ((m_state.textAlign & 24) == 24)
        y = 0;
    else if (m_state.textAlign & 8)
        y = -metrics.descent();
    else
        y = metrics.ascent();
    m_painter.save();
    applyClip();
    m_painter.setTransform(m_base);
    m_painter.translate(at);
    // The escapement is in tenths of a degree counter-clockwise, while QPainter turns clockwise
    // for positive angles: 900 becomes a turn of -90 degrees. Turning after the move to the anchor
    // makes the text pivot on that point.
    if (m_state.font.escapement) m_painter.rotate(-m_state.font.escapement / 10.0);
    m_painter.setFont(font);
    if (m_state.opaque)
        m_painter.fillRect(QRectF(x, y - metrics.ascent(), width, metrics.height()),
                           colour(m_state.backColour));
    m_painter.setPen(colour(m_state.textColour));
    m_painter.drawText(QPointF(x, y), s);
    m_painter.restore();
    // With this alignment bit the text starts at the current position and moves it on, so the next
    // string follows. The width is divided by the scale to get back to logical units.
    if (m_state.textAlign & 1) m_state.current.rx() += width / std::max(1e-9, scale);
}

// Carries out one record. Offsets count from the start of the record, so the first field after
// type and size is at 8. Unknown types are ignored and the playback goes on.
void Player::record(uint32_t type, const Bytes& r)
{
    State& s = m_state;
    switch (type) {
        case EMR_SETWINDOWEXTEX:
            s.windowExt = QSizeF(r.i32(8), r.i32(12));
            break;
        case EMR_SETWINDOWORGEX:
            s.windowOrg = QPointF(r.i32(8), r.i32(12));
            break;
        case EMR_SETVIEWPORTEXTEX:
            s.viewportExt = QSizeF(r.i32(8), r.i32(12));
            break;
        case EMR_SETVIEWPORTORGEX:
            s.viewportOrg = QPointF(r.i32(8), r.i32(12));
            break;
        case EMR_SETMAPMODE:
            s.mapMode = int(r.u32(8));
            break;
        case EMR_SETBKMODE:
            s.opaque = r.u32(8) == 2;
            break;
        case EMR_SETPOLYFILLMODE:
            s.fill = r.u32(8) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
            break;
        case EMR_SETTEXTALIGN:
            s.textAlign = r.u32(8);
            break;
        case EMR_SETTEXTCOLOR:
            s.textColour = colourRef(r.u32(8));
            break;
        case EMR_SETBKCOLOR:
            s.backColour = colourRef(r.u32(8));
            break;
        case EMR_MOVETOEX:
            s.current = QPointF(r.i32(8), r.i32(12));
            if (m_inPath) m_path.moveTo(s.current);
            break;
        case EMR_LINETO: {
            const QPointF to(r.i32(8), r.i32(12));
            if (m_inPath) {
                m_path.lineTo(to);
            } else {
                QPainterPath p(s.current);
                p.lineTo(to);
                draw(p, false, true);
            }
            s.current = to;
            break;
        }
        case EMR_SAVEDC:
            // The state is copied whole, clip included. The limit keeps a picture that saves
            // without restoring from using ever more memory.
            if (m_saved.size() < 1024) m_saved.push_back(s);
            break;
        case EMR_RESTOREDC: {
            const int32_t n = r.i32(8);
            // A negative number counts back from the newest save and a positive one names a save
            // by its place. With three saved, -1 takes the third, and 2 gives 3 - 2 + 1 = 2 steps
            // back, the second. The state taken and any newer ones are dropped. Zero gives one
            // step too many and is refused.
            const qsizetype back =
                n < 0 ? qsizetype(-qint64(n)) : qsizetype(m_saved.size()) - n + 1;
            if (back >= 1 && back <= qsizetype(m_saved.size())) {
                m_state = m_saved[m_saved.size() - size_t(back)];
                m_saved.resize(m_saved.size() - size_t(back));
            }
            break;
        }
        case EMR_SELECTOBJECT:
            select(r.u32(8));
            break;
        case EMR_INTERSECTCLIPRECT:
        case EMR_EXCLUDECLIPRECT:
            // A rectangle in logical units, fixed where the present mapping puts it.
            if (r.has(8, 16))
                combine(
                    regionOf(QRectF(QPointF(r.i32(8), r.i32(12)), QPointF(r.i32(16), r.i32(20))),
                             logicalToTarget() * m_base),
                    type == EMR_INTERSECTCLIPRECT ? RGN_AND : RGN_DIFF);
            break;
        case EMR_OFFSETCLIPRGN:
            if (s.clipped && r.has(8, 8)) {
                const QTransform to = logicalToTarget() * m_base;
                // Subtracting the mapped origin leaves just the scaled shift; mapping the offset
                // alone would add the origins' displacement as well.
                const QPointF by = to.map(QPointF(r.i32(8), r.i32(12))) - to.map(QPointF(0, 0));
                s.clip.translate(bounded(by.x()), bounded(by.y()));
            }
            break;
        case EMR_EXTSELECTCLIPRGN:
            clipRegion(r);
            break;
        case EMR_SELECTCLIPPATH: {
            // The path closed by the last path records, as its inside fills.
            m_inPath = false;
            // The clip is fixed by the mapping in force now; later mapping records do not move it.
            QPainterPath path = (logicalToTarget() * m_base).map(m_path);
            path.setFillRule(s.fill);
            // Only the part over the picture can show; the rest is cut off before the region
            // is made, so that no outline reaches far beyond the page.
            QPainterPath over;
            over.addRect(QRectF(everything().boundingRect()));
            const QPolygonF outline = path.intersected(over).toFillPolygon();
            QPolygon device;
            device.reserve(outline.size());
            for (const QPointF& p : outline) device << QPoint(bounded(p.x()), bounded(p.y()));
            combine(QRegion(device, s.fill), r.u32(8));
            m_path = QPainterPath();
            break;
        }
        case EMR_CREATEMONOBRUSH:
        case EMR_CREATEDIBPATTERNBRUSHPT: {
            Object o;
            o.kind = Object::Brush;
            o.pattern = patternOf(r, type == EMR_CREATEMONOBRUSH);
            // A picture that cannot be read leaves the middle grey the brush had before.
            o.brush = QBrush(QColor(128, 128, 128));
            keep(r.u32(8), o);
            break;
        }
        case EMR_DELETEOBJECT:
            m_objects.erase(r.u32(8));
            break;
        case EMR_CREATEPEN: {
            Object o;
            o.kind = Object::Pen;
            // The width is stored as a point, of which just the x part is used.
            o.pen = penOf(r.u32(12), r.i32(16), r.u32(24));
            keep(r.u32(8), o);
            break;
        }
        case EMR_EXTCREATEPEN: {
            Object o;
            o.kind = Object::Pen;
            o.pen = penOf(r.u32(28), r.i32(32), r.u32(40));
            keep(r.u32(8), o);
            break;
        }
        case EMR_CREATEBRUSHINDIRECT: {
            Object o;
            o.kind = Object::Brush;
            o.brush = brushOf(r.u32(12), r.u32(16), r.u32(20));
            keep(r.u32(8), o);
            break;
        }
        case EMR_EXTCREATEFONTINDIRECTW: {
            Object o;
            o.kind = Object::Font;
            o.fontHeight = r.i32(12);
            o.escapement = r.i32(20);
            QString face;
            for (int i = 0; i < 32; ++i) {
                // The face name has a fixed field of 32 characters and ends at the first zero, or
                // at the end of the field when it has none.
                const uint16_t c = r.u16(40 + i * 2);
                if (c == 0) break;
                face.append(QChar(c));
            }
            o.font = QFont(face.isEmpty() ? QStringLiteral("IPAGothic") : face);
            const int weight = r.i32(28);
            // Weights are reduced to two: 600 and above is bold, anything lighter is normal. The
            // size is not set here, as it depends on the mapping when the text is drawn.
            o.font.setWeight(weight >= 600 ? QFont::Bold : QFont::Normal);
            o.font.setItalic(r.u8(32) != 0);
            o.font.setUnderline(r.u8(33) != 0);
            o.font.setStrikeOut(r.u8(34) != 0);
            keep(r.u32(8), o);
            break;
        }
        case EMR_RECTANGLE:
        case EMR_ELLIPSE:
        case EMR_ROUNDRECT: {
            const QRectF box =
                QRectF(QPointF(r.i32(8), r.i32(12)), QPointF(r.i32(16), r.i32(20))).normalized();
            QPainterPath p;
            if (type == EMR_RECTANGLE)
                p.addRect(box);
            else if (type == EMR_ELLIPSE)
                p.addEllipse(box);
            else
                p.addRoundedRect(box, r.i32(24) / 2.0, r.i32(28) / 2.0);
            draw(p, true, true);
            break;
        }
        case EMR_ARC:
        case EMR_CHORD:
        case EMR_PIE:
            draw(arc(r, int(type)), type != EMR_ARC, true);
            break;
        case EMR_POLYGON:
        case EMR_POLYLINE:
        case EMR_POLYBEZIER:
        case EMR_POLYGON16:
        case EMR_POLYLINE16:
        case EMR_POLYBEZIER16:
        case EMR_POLYLINETO:
        case EMR_POLYLINETO16:
        case EMR_POLYBEZIERTO:
        case EMR_POLYBEZIERTO16: {
            // Of the types listed above, the 16-bit ones are numbered after all the 32-bit ones,
            // so one comparison tells the point size.
            const bool small = type >= EMR_POLYBEZIER16;
            const QPolygonF pts = points(r, 28, r.u32(24), small);
            if (pts.isEmpty()) break;
            const bool to = type == EMR_POLYLINETO || type == EMR_POLYLINETO16 ||
                            type == EMR_POLYBEZIERTO || type == EMR_POLYBEZIERTO16;
            const bool bezier = type == EMR_POLYBEZIER || type == EMR_POLYBEZIER16 ||
                                type == EMR_POLYBEZIERTO || type == EMR_POLYBEZIERTO16;
            QPainterPath p;
            int i = 0;
            // These types continue from the current position, so all their points are still to be
            // joined. The others start at their own first point, which the loop then skips.
            if (to) {
                p.moveTo(m_inPath ? m_path.currentPosition() : s.current);
            } else {
                p.moveTo(pts[0]);
                i = 1;
            }
            for (; i < pts.size(); ++i) {
                // A curve takes three points at a time: seven points make a start and two curves,
                // from points 1 to 3 and 4 to 6. Points left over at the end are joined by
                // straight lines.
                if (bezier && i + 2 < pts.size()) {
                    p.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
                    i += 2;
                } else {
                    p.lineTo(pts[i]);
                }
            }
            const bool polygon = type == EMR_POLYGON || type == EMR_POLYGON16;
            if (polygon) p.closeSubpath();
            if (to) s.current = pts.last();
            if (m_inPath && to) {
                // Joins the new piece to the open figure, so that closing it later closes the
                // whole outline. Adding it as a path of its own would begin a new figure.
                m_path.connectPath(p);
                break;
            }
            draw(p, polygon, true);
            break;
        }
        case EMR_POLYPOLYLINE:
        case EMR_POLYPOLYGON:
        case EMR_POLYPOLYLINE16:
        case EMR_POLYPOLYGON16: {
            const bool small = type >= EMR_POLYPOLYLINE16;
            const uint32_t polys = r.u32(24), total = r.u32(28);
            // Both counts are held against the record's size before they are used in an offset,
            // since the points begin after the table of per-figure counts.
            if (polys > uint32_t(r.size) / 4 || total > uint32_t(r.size)) break;
            const QPolygonF pts = points(r, 32 + qsizetype(polys) * 4, total, small);
            if (pts.isEmpty()) break;
            const bool polygon = type == EMR_POLYPOLYGON || type == EMR_POLYPOLYGON16;
            QPainterPath p;
            int at = 0;
            for (uint32_t k = 0; k < polys; ++k) {
                const uint32_t n = r.u32(32 + qsizetype(k) * 4);
                // An empty figure, or one that claims more points than are left, ends the loop;
                // the figures before it are still drawn.
                if (n == 0 || at + qsizetype(n) > pts.size()) break;
                p.moveTo(pts[at]);
                for (uint32_t i = 1; i < n; ++i) p.lineTo(pts[at + int(i)]);
                if (polygon) p.closeSubpath();
                at += int(n);
            }
            // The figures go out as one path, so the fill rule applies across them and an inner
            // polygon can cut a hole in an outer one.
            draw(p, polygon, true);
            break;
        }
        case EMR_BEGINPATH:
            m_inPath = true;
            m_path = QPainterPath();
            break;
        case EMR_ENDPATH:
            // Only the gathering stops. The path is kept for the fill, stroke or clip record that
            // follows.
            m_inPath = false;
            break;
        case EMR_CLOSEFIGURE:
            if (m_inPath) m_path.closeSubpath();
            break;
        case EMR_FILLPATH:
        case EMR_STROKEPATH:
        case EMR_STROKEANDFILLPATH:
            // Has to be cleared before drawing, or draw() would add the path to itself instead of
            // painting it.
            m_inPath = false;
            draw(m_path, type != EMR_STROKEPATH, type != EMR_FILLPATH);
            m_path = QPainterPath();
            break;
        case EMR_EXTTEXTOUTW:
            text(r);
            break;
        case EMR_STRETCHDIBITS:
            picture(r, QRectF(r.i32(24), r.i32(28), r.i32(72), r.i32(76)),
                    QRect(r.i32(32), r.i32(36), r.i32(40), r.i32(44)), r.u32(48), r.u32(52),
                    r.u32(56), r.u32(60), r.u32(68));
            break;
        case EMR_BITBLT:
        case EMR_STRETCHBLT: {
            const QRectF dest(r.i32(24), r.i32(28), r.i32(32), r.i32(36));
            const QRect source(r.i32(44), r.i32(48),
                               type == EMR_STRETCHBLT ? r.i32(100) : int(dest.width()),
                               type == EMR_STRETCHBLT ? r.i32(104) : int(dest.height()));
            picture(r, dest, source, r.u32(84), r.u32(88), r.u32(92), r.u32(96), r.u32(40));
            break;
        }
        default:
            break;
    }
}

// Returns false when there is no picture or no area to scale from. Otherwise it returns true, even
// if the records break off early, and what was drawn until then stays.
bool Player::run(const QByteArray& bits)
{
    const Bytes all{bits.constData(), bits.size()};
    if (!isEnhanced(bits)) return false;
    const QRectF bounds(QPointF(all.i32(8), all.i32(12)), QPointF(all.i32(16), all.i32(20)));
    const QRectF frame(QPointF(all.i32(24), all.i32(28)), QPointF(all.i32(32), all.i32(36)));
    const double devW = all.i32(72), devH = all.i32(76), mmW = all.i32(80), mmH = all.i32(84);
    // At 1920 units over 480 mm the device has 4 units a millimetre, so a frame 10000 wide (100
    // mm) comes to 10000 * 4 / 100 = 400 units. Without usable sizes the factor stays 1.
    if (devW > 0 && devH > 0 && mmW > 0 && mmH > 0) m_unitsPerMm = QSizeF(devW / mmW, devH / mmH);
    // The frame (0.01 mm) in the reference device's units; the bounds when it has none.
    m_frame = frame.isEmpty() ? bounds
                              : QRectF(frame.left() * m_unitsPerMm.width() / 100,
                                       frame.top() * m_unitsPerMm.height() / 100,
                                       frame.width() * m_unitsPerMm.width() / 100,
                                       frame.height() * m_unitsPerMm.height() / 100);
    if (m_frame.isEmpty()) return false;
    m_painter.save();
    // Keeps all output within the target. It is set under the painter's original transform, and
    // the clips applied later intersect with it.
    m_painter.setClipRect(m_target, Qt::IntersectClip);
    qsizetype at = 0;
    for (int n = 0; n < 1000000; ++n) {
        const uint32_t type = all.u32(at), size = all.u32(at + 4);
        // A size below 8 could not cover its own type and size fields, and a zero would keep the
        // loop in place. Such a record, an unaligned one or one running past the end stops the
        // playback.
        if (size < 8 || size % 4 != 0 || !all.has(at, size)) break;
        if (type == EMR_EOF) break;
        if (type != EMR_HEADER) record(type, Bytes{bits.constData() + at, qsizetype(size)});
        at += size;
    }
    m_painter.restore();
    return true;
}

}  // namespace

// Looks at the header alone: the first record's type, its stated size and the signature at 40. The
// least size of 88 covers the device sizes that run() reads, up to offset 87.
bool isEnhanced(const QByteArray& bits)
{
    const Bytes b{bits.constData(), bits.size()};
    return b.u32(0) == EMR_HEADER && b.u32(4) >= 88 && b.u32(40) == kEmfSignature;
}

// False means that nothing was drawn, so a caller can put something else in the picture's place.
// The painter's state is the same after the call as before it.
bool play(const QByteArray& bits, QPainter& painter, const QRectF& target, const Colours& colours)
{
    if (!isEnhanced(bits) || target.isEmpty()) return false;
    Player player(painter, target, colours);
    return player.run(bits);
}

}  // namespace postcardprint::metafile
