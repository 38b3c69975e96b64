/*
 * Converts between logical and device units and keeps a QPainter's transform in step with the same
 * mapping. Changes of mapping go through setMapping(), which repairs zero window extents and then
 * calls applyToPainter(); the conversions read m_mapping directly, so they also work in a context
 * without a painter. save() and restore() keep the mapping, the text state and the painter's own
 * state together. Colours and pictures pass through GrayOf() when the device is set to grey.
 */
#include "postcardprint/base/DrawContext.h"

#include <cstdlib>

namespace postcardprint {

int MulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    const long long num = static_cast<long long>(a) * b;
    long long q = num / c;
    const long long rem = num % c;
    // The division above truncates toward zero, so a remainder of half the divisor or more moves
    // the quotient one step away from zero: 7 × 1 ÷ 2 gives 3, remainder 1, and becomes 4; -7 × 1
    // ÷ 2 becomes -4.
    if (std::llabs(rem) * 2 >= std::llabs(static_cast<long long>(c)))
        q += ((num < 0) != (c < 0)) ? -1 : 1;
    return static_cast<int>(q);
}

namespace {
Mapping tenthMillimetres(int dpiX, int dpiY)
{
    Mapping m;
    // 254 tenths of a millimetre are one inch, which covers dpi device dots. At 96 dpi, 100 units
    // (10 mm) convert to 100 × 96 ÷ 254 = 37 dots.
    m.windowExt = QSize(254, 254);
    m.viewportExt = QSize(dpiX, dpiY);
    return m;
}
}  // namespace

QRgb GrayOf(QRgb colour)
{
    // Each product is truncated by itself, as the palette's entries are made.
    const int grey =
        int(qRed(colour) * 0.3) + int(qGreen(colour) * 0.59) + int(qBlue(colour) * 0.11);
    // White comes out as 76 + 150 + 28 = 254, not 255, because of the separate truncation.
    return qRgba(grey, grey, grey, qAlpha(colour));
}

QColor DrawContext::deviceColour(const QColor& colour) const
{
    if (!m_gray) return colour;
    return QColor::fromRgba(GrayOf(colour.rgba()));
}

QImage DrawContext::deviceImage(const QImage& image) const
{
    if (!m_gray || image.isNull()) return image;
    // Both formats hold one QRgb per pixel with colours not premultiplied by alpha, which the loop
    // below relies on. The conversion works on a copy, so the caller's picture keeps its colours.
    QImage grey = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                : QImage::Format_RGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) line[x] = GrayOf(line[x]);
    }
    return grey;
}

DrawContext::DrawContext(QPainter* painter, int dpiX, int dpiY, DeviceKind kind)
    : m_painter(painter),
      m_dpiX(dpiX),
      m_dpiY(dpiY),
      m_kind(kind),
      m_mapping(tenthMillimetres(dpiX, dpiY))
{
    // Replaces any world transform the painter already had.
    applyToPainter();
}

DrawContext::DrawContext(int dpiX, int dpiY, DeviceKind kind)
    : m_dpiX(dpiX), m_dpiY(dpiY), m_kind(kind), m_mapping(tenthMillimetres(dpiX, dpiY))
{
}

void DrawContext::setMapping(const Mapping& m)
{
    m_mapping = m;
    // The window extents are divisors in LPtoDP() and applyToPainter(), so a zero becomes 1.
    // Viewport extents may stay zero; the reverse conversions put 1 in their place when they
    // divide.
    if (m_mapping.windowExt.width() == 0) m_mapping.windowExt.setWidth(1);
    if (m_mapping.windowExt.height() == 0) m_mapping.windowExt.setHeight(1);
    applyToPainter();
}

void DrawContext::setDeviceUnits()
{
    Mapping m = m_mapping;
    m.windowExt = m.viewportExt;
    m.windowOrg = m.viewportOrg;
    setMapping(m);
}

void DrawContext::applyToPainter()
{
    // A measuring context has no painter; its mapping serves the conversions alone.
    if (!m_painter) return;
    const auto& m = m_mapping;
    const double sx = double(m.viewportExt.width()) / m.windowExt.width();
    const double sy = double(m.viewportExt.height()) / m.windowExt.height();
    // The offset is the device position of logical (0, 0). The painter works with fractions,
    // whereas LPtoDP() cuts to whole units, so the two can differ by less than one device unit.
    QTransform t(sx, 0, 0, sy, m.viewportOrg.x() - m.windowOrg.x() * sx,
                 m.viewportOrg.y() - m.windowOrg.y() * sy);
    m_painter->setWorldTransform(t);
}

QPoint DrawContext::LPtoDP(QPoint p) const
{
    const auto& m = m_mapping;
    // The product is formed in 64 bits before dividing, so large coordinates do not overflow, and
    // the quotient is cut toward zero before the viewport origin is added.
    const long long x =
        (long long)(p.x() - m.windowOrg.x()) * m.viewportExt.width() / m.windowExt.width() +
        m.viewportOrg.x();
    const long long y =
        (long long)(p.y() - m.windowOrg.y()) * m.viewportExt.height() / m.windowExt.height() +
        m.viewportOrg.y();
    return QPoint(int(x), int(y));
}

QPoint DrawContext::DPtoLP(QPoint p) const
{
    const auto& m = m_mapping;
    const int vw = m.viewportExt.width() ? m.viewportExt.width() : 1;
    const int vh = m.viewportExt.height() ? m.viewportExt.height() : 1;
    const long long x =
        (long long)(p.x() - m.viewportOrg.x()) * m.windowExt.width() / vw + m.windowOrg.x();
    const long long y =
        (long long)(p.y() - m.viewportOrg.y()) * m.windowExt.height() / vh + m.windowOrg.y();
    return QPoint(int(x), int(y));
}

static QRect fromCorners(QPoint a, QPoint b)
{
    // Extents of opposite sign swap the corners, so they are sorted first. The larger corner is
    // exclusive, hence the - 1: corners (0, 0) and (96, 96) give a rectangle 96 wide whose right()
    // is 95. Corners that fall on the same point give an empty rectangle.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

// Rectangles are carried as (left, top, right, bottom) with right and bottom exclusive, as
// the platform's RECT is; QRect's inclusive corners are right - 1 and bottom - 1.
QRect DrawContext::LPtoDP(const QRect& r) const
{
    // left + width is the exclusive right edge; QRect::right() would be one unit short and the
    // error would be scaled with the mapping.
    return fromCorners(LPtoDP(r.topLeft()),
                       LPtoDP(QPoint(r.left() + r.width(), r.top() + r.height())));
}

QRect DrawContext::DPtoLP(const QRect& r) const
{
    return fromCorners(DPtoLP(r.topLeft()),
                       DPtoLP(QPoint(r.left() + r.width(), r.top() + r.height())));
}

QSize DrawContext::LPtoDPSize(QSize s) const
{
    const auto& m = m_mapping;
    // A size has no position, so the origins are left out. With a negative extent the result can
    // be negative.
    return QSize(int((long long)s.width() * m.viewportExt.width() / m.windowExt.width()),
                 int((long long)s.height() * m.viewportExt.height() / m.windowExt.height()));
}

QSize DrawContext::DPtoLPSize(QSize s) const
{
    const auto& m = m_mapping;
    const int vw = m.viewportExt.width() ? m.viewportExt.width() : 1;
    const int vh = m.viewportExt.height() ? m.viewportExt.height() : 1;
    return QSize(int((long long)s.width() * m.windowExt.width() / vw),
                 int((long long)s.height() * m.windowExt.height() / vh));
}

void DrawContext::save()
{
    // The two stacks grow and shrink together, so restore() need test just one of them. The grey
    // setting and the text log are not part of the saved state.
    m_saved.push_back(m_mapping);
    m_savedText.push_back(m_text);
    if (m_painter) m_painter->save();
}

void DrawContext::restore()
{
    // A restore without a matching save does nothing, and the painter's own stack is left alone
    // too.
    if (m_saved.empty()) return;
    m_mapping = m_saved.back();
    m_saved.pop_back();
    m_text = m_savedText.back();
    m_savedText.pop_back();
    if (m_painter) m_painter->restore();
    // Comes after the painter's restore, which brings back an older transform; setting it again
    // from m_mapping makes the two agree.
    applyToPainter();
}

}  // namespace postcardprint
