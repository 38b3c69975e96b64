/*
 * Paints simple patterns into a QImage, sized in fractions of the shorter side so that they scale
 * with the picture. Draw fills the image white, sets pen and brush, seeds the scatter generator
 * and lets one case of its switch paint the motif; heart and star use whatever pen and brush it
 * has set. DrawKindBackground picks a motif and colour by kind, has Draw paint the whole card,
 * blanks the middle and outlines the stamp's place and postal-code boxes on top.
 */
#include "Designs.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace postcardprint::designs {

namespace {

// A small deterministic generator, so that every build draws the same pictures.
class Scatter
{
public:
    explicit Scatter(unsigned seed) : m_state(seed * 2654435761u + 1) {}
    int next(int bound)
    {
        // A linear congruential step modulo 2 to the 32nd. Its lowest bits repeat in short cycles,
        // so the result is taken from bit 8 upwards. The state moves on even when the bound is not
        // positive.
        m_state = m_state * 1103515245u + 12345u;
        return bound <= 0 ? 0 : int((m_state >> 8) % unsigned(bound));
    }

private:
    unsigned m_state;
};

// Two mirrored curves join the point at c.y + r to the dip at c.y - r / 2, in the painter's
// current brush and pen.
void heart(QPainter& p, QPointF c, double r)
{
    QPainterPath path;
    path.moveTo(c.x(), c.y() + r);
    path.cubicTo(c.x() - 2 * r, c.y() - 0.2 * r, c.x() - 0.8 * r, c.y() - 1.6 * r, c.x(),
                 c.y() - 0.5 * r);
    path.cubicTo(c.x() + 0.8 * r, c.y() - 1.6 * r, c.x() + 2 * r, c.y() - 0.2 * r, c.x(),
                 c.y() + r);
    p.drawPath(path);
}

// Ten corners 36 degrees apart alternate between r and 0.45 r. The sine is subtracted because y
// grows downwards, so corner 0, at 90 degrees, is the top tip.
void star(QPainter& p, QPointF c, double r)
{
    QPolygonF poly;
    for (int i = 0; i < 10; ++i) {
        const double a = M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        poly << QPointF(c.x() + rr * std::cos(a), c.y() - rr * std::sin(a));
    }
    p.drawPolygon(poly);
}

}  // namespace

QImage Draw(Motif motif, QColor colour, QSize pixels)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = pixels.width(), h = pixels.height();
    // 200 by 296 pixels give 200 / 12 = 16. The floor of 4 keeps the loop steps and the divisions
    // by unit * unit away from zero on tiny images.
    const int unit = std::max(4, std::min(w, h) / 12);
    const QColor pale =
        QColor::fromHsv(colour.hsvHue(), std::max(20, colour.hsvSaturation() / 3), 250);
    Scatter scatter(unsigned(motif) + unsigned(colour.rgb()));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    switch (motif) {
        case Motif::Plain:
            break;
        case Motif::Dots:
            // With unit 16 the rows lie at y = 8, 24, 40; even rows start at x = 8 and odd ones at
            // 16, half a step over.
            for (int y = unit / 2; y < h; y += unit)
                for (int x = (y / unit) % 2 ? unit : unit / 2; x < w; x += unit)
                    p.drawEllipse(QPointF(x, y), unit / 6.0, unit / 6.0);
            break;
        case Motif::Waves: {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(colour, std::max(1, unit / 8)));
            for (int y = unit; y < h; y += unit) {
                QPainterPath path;
                path.moveTo(0, y);
                for (int x = 0; x <= w; x += 2)
                    path.lineTo(x, y + unit / 4.0 * std::sin(x * 2 * M_PI / (unit * 2)));
                p.drawPath(path);
            }
            break;
        }
        case Motif::Snow:
            p.fillRect(image.rect(), pale);
            p.setPen(QPen(Qt::white, std::max(1, unit / 10)));
            // Two flakes for each unit square of the area: 200 by 296 with unit 16 gives 231 * 2 =
            // 462, each of three lines crossing at 60 degrees.
            for (int i = 0; i < w * h / (unit * unit) * 2; ++i) {
                const QPointF c(scatter.next(w), scatter.next(h));
                const double r = unit / 4.0 + scatter.next(unit / 4 + 1);
                for (int k = 0; k < 3; ++k) {
                    const double a = k * M_PI / 3;
                    p.drawLine(QPointF(c.x() - r * std::cos(a), c.y() - r * std::sin(a)),
                               QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)));
                }
            }
            break;
        case Motif::Petals:
            for (int i = 0; i < w * h / (unit * unit); ++i) {
                p.save();
                p.translate(scatter.next(w), scatter.next(h));
                p.rotate(scatter.next(360));
                p.drawEllipse(QPointF(0, 0), unit / 3.0, unit / 6.0);
                p.restore();
            }
            break;
        case Motif::Hearts:
            for (int i = 0; i < w * h / (unit * unit) / 2; ++i)
                heart(p, QPointF(scatter.next(w), scatter.next(h)), unit / 4.0);
            break;
        case Motif::Stars:
            p.fillRect(image.rect(), pale);
            for (int i = 0; i < w * h / (unit * unit) / 2; ++i)
                star(p, QPointF(scatter.next(w), scatter.next(h)), unit / 3.0);
            break;
        case Motif::Stripes:
            p.setPen(QPen(pale.darker(115), unit / 3.0));
            // Each line climbs at 45 degrees from the bottom edge to the top, so the first must
            // start h left of the image to cover the upper left corner.
            for (int x = -h; x < w; x += unit) p.drawLine(x, h, x + h, 0);
            break;
        case Motif::Border:
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(colour, std::max(1, unit / 6)));
            p.drawRect(QRectF(unit / 2.0, unit / 2.0, w - unit, h - unit));
            p.setPen(QPen(colour, 1));
            p.drawRect(QRectF(unit * 0.8, unit * 0.8, w - unit * 1.6, h - unit * 1.6));
            break;
        case Motif::Trees:
            for (int i = 0; i < w * h / (unit * unit) / 3; ++i) {
                const int x = scatter.next(w), y = scatter.next(h);
                p.setBrush(colour);
                p.drawPolygon(QPolygon({QPoint(x, y - unit / 2), QPoint(x - unit / 3, y + unit / 3),
                                        QPoint(x + unit / 3, y + unit / 3)}));
                p.setBrush(QColor(200, 40, 40));
                p.drawEllipse(QPointF(x + unit / 2.0, y), unit / 10.0, unit / 10.0);
            }
            break;
        case Motif::Grid:
            p.setPen(QPen(colour, 1));
            // Eight uprights and seven cross lines bound 7 columns by 6 rows. Rounding aside, 1/3
            // plus 17/30 of the height ends at 9/10, where the uprights end.
            for (int c = 0; c <= 7; ++c)
                p.drawLine(w / 10 + c * (w * 8 / 10) / 7, h / 3, w / 10 + c * (w * 8 / 10) / 7,
                           h * 9 / 10);
            for (int r = 0; r <= 6; ++r)
                p.drawLine(w / 10, h / 3 + r * (h * 17 / 30) / 6, w * 9 / 10,
                           h / 3 + r * (h * 17 / 30) / 6);
            break;
        case Motif::Confetti:
            for (int i = 0; i < w * h / (unit * unit) * 2; ++i) {
                // The hue is random, so the colour argument counts here only through the seed.
                p.setBrush(QColor::fromHsv(scatter.next(360), 150, 240));
                p.drawRect(scatter.next(w), scatter.next(h), unit / 5 + 1, unit / 3 + 1);
            }
            break;
        case Motif::Leaves:
            for (int i = 0; i < w * h / (unit * unit); ++i) {
                p.save();
                p.translate(scatter.next(w), scatter.next(h));
                p.rotate(scatter.next(360));
                QPainterPath leaf;
                leaf.moveTo(-unit / 3.0, 0);
                leaf.quadTo(0, -unit / 4.0, unit / 3.0, 0);
                leaf.quadTo(0, unit / 4.0, -unit / 3.0, 0);
                p.drawPath(leaf);
                p.restore();
            }
            break;
    }
    return image;
}

QImage DrawKindBackground(int kind, QSize pixels)
{
    struct KindLook
    {
        int base;
        Motif motif;
        QColor colour;
    };
    static const KindLook looks[] = {
        {454, Motif::Border, QColor(200, 60, 60)},   {456, Motif::Leaves, QColor(120, 180, 90)},
        {458, Motif::Waves, QColor(90, 150, 220)},   {460, Motif::Dots, QColor(220, 80, 60)},
        {462, Motif::Border, QColor(80, 120, 200)},  {464, Motif::Border, QColor(200, 60, 60)},
        {466, Motif::Hearts, QColor(235, 120, 150)}, {468, Motif::Petals, QColor(245, 170, 190)},
    };
    // An odd kind is the landscape twin of the even one below it: 467 looks up 466.
    const int base = kind - (kind & 1);
    // A kind missing from the table keeps the look of 454.
    KindLook look = looks[0];
    for (const KindLook& l : looks)
        if (l.base == base) look = l;
    // The motif runs along the edges; the middle stays white for the addresses.
    QImage motif = Draw(look.motif, look.colour, pixels);
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const int edge = std::max(3, std::min(pixels.width(), pixels.height()) / 14);
    const QRect inner = image.rect().adjusted(edge, edge, -edge, -edge);
    // Only a strip of 1/14 of the shorter side survives the blanking. The inner line of Draw's
    // Border motif, at 0.8 / 12 = 1/15, just fits into it; a narrower edge would wipe it out.
    p.drawImage(0, 0, motif);
    p.fillRect(inner, Qt::white);
    // The stamp's place at the top left and the seven postal-code boxes at the top right, in
    // the kind's colour.
    p.setPen(QPen(look.colour, 1));
    const int unit = std::min(pixels.width(), pixels.height());
    p.drawRect(QRect(inner.left() + unit / 40, inner.top() + unit / 40, unit / 5, unit * 6 / 25));
    const int box = unit / 14;
    // Counted back from the right: with a shorter side of 200 a box is 14 by 18, the step is 15,
    // and the last box starts 15 + 5 = 20 left of the inner edge.
    for (int i = 0; i < 7; ++i)
        p.drawRect(QRect(inner.right() - (7 - i) * (box + 1) - unit / 40, inner.top() + unit / 20,
                         box, box * 4 / 3));
    return image;
}

}  // namespace postcardprint::designs
