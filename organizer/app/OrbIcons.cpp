/*
 * Paints the organizer's pictures with QPainter at run time. Tool and kind icons are described in
 * a 32 x 32 square, and a scale set on the painter turns that into the wanted pixel size, so their
 * coordinates do not depend on it. A thin wrapper round the painter holds the choice between full
 * colour and grey, which lets one set of drawing steps serve both looks. Button icons go through
 * an icon engine that draws on first request and then keeps the result. The sort mark, the balloon
 * and the card page are drawn directly in pixels.
 */
#include "organizer/app/OrbIcons.h"

#include <QAbstractButton>
#include <QFont>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/ui/DefaultSkin.h"
#include "common/ui/basFrmDisp.h"

namespace organizer::OrbIcons {

namespace {

// Draws in a 32 x 32 square; colours go grey for the faded look.
class Pen
{
public:
    // Keeps a reference to the painter, so the painter must outlive this object; picture and
    // kindIcon both declare it after their painter, which gives that order.
    Pen(QPainter& p, bool faded) : m_p(p), m_faded(faded) {}

    // Maps brightness into the light band 150 to 240 when faded: black gives 150, white gives 150
    // + 90 = 240, and kInk, whose grey value is 41, gives 150 + 14 = 164. Transparency is dropped
    // on the way, so the slightly clear lens of the search icon is opaque in its grey form.
    QColor c(const QColor& colour) const
    {
        if (!m_faded) return colour;
        const int g = 150 + qGray(colour.rgb()) * 90 / 255;
        return QColor(g, g, g);
    }
    // The pen stays in force until the next call, so a drawing calls this again only where colour
    // or width changes. Widths are in units of the 32-unit square and grow with the picture.
    void line(const QColor& colour, double width)
    {
        m_p.setPen(QPen(c(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // The brush stays in force too: a closed shape drawn later without a new fill takes this one.
    void fill(const QColor& colour) { m_p.setBrush(c(colour)); }
    void noFill() { m_p.setBrush(Qt::NoBrush); }
    QPainter& p() { return m_p; }

private:
    QPainter& m_p;
    bool m_faded;
};

const QColor kInk(40, 40, 48);

// Draws a white card with ruled lines. The rules start 5 below the top edge and stop at least 3
// short of the bottom: for the search card (y 4, h 22) they fall at 9, 13, 17 and 21. The thin
// grey pen and the white brush are left set, so a caller chooses its own before drawing on.
void sheet(Pen& d, double x, double y, double w, double h)
{
    d.line(kInk, 1.5);
    d.fill(Qt::white);
    d.p().drawRect(QRectF(x, y, w, h));
    d.line(QColor(150, 150, 160), 1);
    for (double ly = y + 5; ly < y + h - 3; ly += 4)
        d.p().drawLine(QPointF(x + 3, ly), QPointF(x + w - 3, ly));
}

// The head is built from the direction of the shaft and its perpendicular, so it fits an arrow at
// any angle. The exit arrow from (14, 16) to (29, 16) has direction (1, 0) and side (0, 1), which
// puts the barbs at (23, 21) and (23, 11).
void arrow(Pen& d, const QColor& colour, QPointF from, QPointF to)
{
    d.line(colour, 3);
    d.p().drawLine(from, to);
    // The length is held to at least 1, so equal end points give a zero direction instead of a
    // division by zero.
    const QPointF dir =
        (to - from) / std::max(1.0, std::hypot(to.x() - from.x(), to.y() - from.y()));
    const QPointF side(-dir.y(), dir.x());
    // An open polyline is stroked but not filled, so the brush the caller left set does not show
    // here.
    d.p().drawPolyline(QPolygonF({to - dir * 6 + side * 5, to, to - dir * 6 - side * 5}));
}

// The pixel size counts in units of the 32-unit square, because the painter's scale applies to
// text as well: 18 in a 24-pixel icon comes out at 13.5 pixels. Font and pen stay changed on the
// painter afterwards.
void glyph(Pen& d, const QColor& colour, const QRectF& box, const QString& text, int px)
{
    QFont f = d.p().font();
    f.setBold(true);
    f.setPixelSize(px);
    d.p().setFont(f);
    d.p().setPen(d.c(colour));
    d.p().drawText(box, Qt::AlignCenter, text);
}

// The lower plate spans x 8 to 24 and y 18 to 28, with its middle at (16, 23); the plus of SaveNew
// is centred on that point. Moving the plate means moving the marks of both save icons.
void floppy(Pen& d, const QColor& body)
{
    d.line(kInk, 1.5);
    d.fill(body);
    d.p().drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    d.fill(Qt::white);
    d.p().drawRect(QRectF(9, 4, 14, 9));
    d.fill(QColor(200, 200, 210));
    d.p().drawRect(QRectF(8, 18, 16, 10));
}

// Draws one kind into the square. Shapes are laid down from back to front, so within a case the
// order of the calls decides what covers what. Each case sets its own pen and brush, directly or
// through sheet or floppy. There is no default, so a new Kind needs a case here or its picture
// stays empty.
void draw(Pen& d, Kind kind)
{
    QPainter& p = d.p();
    switch (kind) {
        case Kind::Search:  // a magnifier over a card
            sheet(d, 3, 4, 18, 22);
            d.line(kInk, 2.5);
            // The alpha of 200 lets the rules of the card show faintly through the lens.
            d.fill(QColor(200, 230, 255, 200));
            p.drawEllipse(QRectF(12, 10, 12, 12));
            d.line(QColor(120, 80, 40), 4);
            p.drawLine(QPointF(22, 21), QPointF(28, 28));
            break;
        case Kind::Print:  // a printer with its sheet
            d.line(kInk, 1.5);
            d.fill(Qt::white);
            p.drawRect(QRectF(9, 3, 14, 10));
            d.fill(QColor(120, 130, 150));
            p.drawRoundedRect(QRectF(3, 12, 26, 12), 3, 3);
            d.fill(Qt::white);
            p.drawRect(QRectF(9, 20, 14, 9));
            d.fill(QColor(90, 200, 90));
            p.drawEllipse(QRectF(23, 15, 3, 3));
            break;
        case Kind::Settings: {  // a gear
            d.line(kInk, 1.5);
            d.fill(QColor(150, 160, 180));
            // One upright tooth is drawn eight times, turned by 45 degrees more each time about
            // the centre (16, 16). For i = 2 the turn is 90 degrees and the tooth points right,
            // ending at x 29. The save and restore pair keeps the turns from adding up and returns
            // the origin to the corner for the discs below.
            for (int i = 0; i < 8; ++i) {
                p.save();
                p.translate(16, 16);
                p.rotate(45.0 * i);
                p.drawRect(QRectF(-2.5, -13, 5, 6));
                p.restore();
            }
            // The disc has radius 10 and comes after the teeth, which reach from 7 to 13 out from
            // the centre, so it hides their inner ends and leaves 3 units showing.
            p.drawEllipse(QRectF(6, 6, 20, 20));
            d.fill(Qt::white);
            p.drawEllipse(QRectF(12, 12, 8, 8));
            break;
        }
        case Kind::CardShow:  // a card with a photo corner
            d.line(kInk, 1.5);
            d.fill(QColor(255, 248, 225));
            p.drawRoundedRect(QRectF(3, 6, 26, 20), 2, 2);
            d.fill(QColor(130, 190, 240));
            p.drawRect(QRectF(18, 10, 8, 8));
            d.line(QColor(120, 120, 130), 1.5);
            // The text lines end at x 15, clear of the photo that starts at 18.
            for (double y : {11.0, 15.0, 19.0, 22.0}) p.drawLine(QPointF(6, y), QPointF(15, y));
            break;
        case Kind::Help:  // a question mark in a circle
            d.line(QColor(30, 80, 160), 1.5);
            d.fill(QColor(60, 120, 200));
            p.drawEllipse(QRectF(4, 4, 24, 24));
            glyph(d, Qt::white, QRectF(4, 4, 24, 24), QStringLiteral("?"), 18);
            break;
        case Kind::Exit:  // a door with an arrow leaving it
            d.line(kInk, 1.5);
            d.fill(QColor(170, 120, 70));
            p.drawRect(QRectF(5, 4, 13, 24));
            d.fill(QColor(240, 210, 90));
            p.drawEllipse(QRectF(14, 15, 2.5, 2.5));
            // The shaft starts inside the door, whose right edge is at x 18, and is drawn last so
            // that it runs over the frame and the knob.
            arrow(d, QColor(200, 30, 30), QPointF(14, 16), QPointF(29, 16));
            break;
        case Kind::Graph:  // three bars over a base line
            d.line(kInk, 1.5);
            d.fill(QColor(220, 70, 70));
            // The three bars all end at y 27 (16 + 11, 7 + 20, 12 + 15), one unit above the base
            // line, so a change to a bar's top needs the opposite change to its height.
            p.drawRect(QRectF(5, 16, 6, 11));
            d.fill(QColor(60, 140, 220));
            p.drawRect(QRectF(13, 7, 6, 20));
            d.fill(QColor(70, 170, 80));
            p.drawRect(QRectF(21, 12, 6, 15));
            p.drawLine(QPointF(3, 28), QPointF(29, 28));
            break;
        case Kind::New:  // a blank card with a star
            sheet(d, 5, 3, 20, 26);
            d.line(QColor(200, 150, 0), 1);
            d.fill(QColor(255, 210, 40));
            {
                QPolygonF star;
                // Ten points 36 degrees apart, in turn on an outer radius of 7 and an inner one of
                // 3, make the five-pointed star round (23, 9). The start angle of -90 degrees
                // points up because y grows downwards: i = 0 gives (23, 2), and i = 1 gives about
                // (24.8, 6.6).
                for (int i = 0; i < 10; ++i) {
                    const double r = i % 2 == 0 ? 7 : 3;
                    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
                    star << QPointF(23 + r * std::cos(a), 9 + r * std::sin(a));
                }
                p.drawPolygon(star);
            }
            break;
        case Kind::SaveNew:  // a disk with a plus
            floppy(d, QColor(60, 120, 200));
            d.line(QColor(30, 150, 60), 3);
            p.drawLine(QPointF(16, 19.5), QPointF(16, 26.5));
            p.drawLine(QPointF(12.5, 23), QPointF(19.5, 23));
            break;
        case Kind::SaveOver:  // a disk with a pencil line
            floppy(d, QColor(60, 120, 200));
            d.line(QColor(200, 90, 20), 2.5);
            p.drawLine(QPointF(11, 25), QPointF(21, 21));
            break;
        case Kind::Delete:  // a waste bin
            d.line(kInk, 1.5);
            d.fill(QColor(170, 180, 190));
            p.drawRect(QRectF(6, 7, 20, 3));
            p.drawRect(QRectF(13, 4, 6, 3));
            p.drawPolygon(
                QPolygonF({QPointF(8, 10), QPointF(24, 10), QPointF(22, 29), QPointF(10, 29)}));
            d.line(QColor(90, 100, 110), 1.5);
            // The ribs keep clear of the slanting walls, which narrow the bin from 16 units at the
            // top to 12 at the foot.
            for (double x : {12.5, 16.0, 19.5}) p.drawLine(QPointF(x, 13), QPointF(x, 26));
            break;
        case Kind::List: {  // a table of rows
            d.line(kInk, 1.5);
            d.fill(Qt::white);
            p.drawRect(QRectF(4, 5, 24, 22));
            d.fill(QColor(120, 180, 110));
            // The header band shares the table's left, top and width so that the outlines
            // coincide. The column line further down starts at the band's lower edge, y 10, and
            // leaves the band undivided.
            p.drawRect(QRectF(4, 5, 24, 5));
            d.line(QColor(120, 120, 130), 1);
            for (double y : {14.0, 18.0, 22.0}) p.drawLine(QPointF(4, y), QPointF(28, y));
            p.drawLine(QPointF(12, 10), QPointF(12, 27));
            break;
        }
        case Kind::Close:  // a cross in a window
            d.line(kInk, 1.5);
            d.fill(QColor(235, 235, 240));
            p.drawRoundedRect(QRectF(4, 4, 24, 24), 3, 3);
            d.line(QColor(200, 40, 40), 3.5);
            p.drawLine(QPointF(10, 10), QPointF(22, 22));
            p.drawLine(QPointF(22, 10), QPointF(10, 22));
            break;
        case Kind::Back:  // a triangle pointing left
        case Kind::Forward: {
            d.line(QColor(20, 100, 60), 1.5);
            d.fill(QColor(60, 170, 100));
            // Forward is the mirror image of back about x 16: matching x values add up to 32 (24
            // and 8, 7 and 25). A change to one triangle needs the mirrored change in the other.
            const bool back = kind == Kind::Back;
            p.drawPolygon(back ? QPolygonF({QPointF(24, 5), QPointF(24, 27), QPointF(7, 16)})
                               : QPolygonF({QPointF(8, 5), QPointF(8, 27), QPointF(25, 16)}));
            break;
        }
        case Kind::Memo:  // a note with a pencil
            d.line(kInk, 1.5);
            d.fill(QColor(255, 245, 150));
            p.drawPolygon(QPolygonF(
                {QPointF(4, 4), QPointF(26, 4), QPointF(26, 21), QPointF(19, 28), QPointF(4, 28)}));
            d.line(QColor(160, 140, 60), 1);
            for (double y : {10.0, 14.0, 18.0}) p.drawLine(QPointF(8, y), QPointF(22, y));
            d.line(QColor(200, 90, 20), 3);
            p.drawLine(QPointF(13, 25), QPointF(29, 9));
            break;
        case Kind::Score:  // a score sheet with a flag
            sheet(d, 4, 4, 18, 24);
            d.line(kInk, 1.5);
            p.drawLine(QPointF(25, 6), QPointF(25, 28));
            d.fill(QColor(220, 50, 50));
            p.drawPolygon(QPolygonF({QPointF(25, 6), QPointF(31, 9), QPointF(25, 12)}));
            break;
        case Kind::Picture:  // a photo with a mountain and the sun
            d.line(kInk, 1.5);
            d.fill(QColor(190, 225, 255));
            p.drawRect(QRectF(3, 6, 26, 20));
            d.fill(QColor(255, 200, 40));
            p.drawEllipse(QRectF(20, 9, 5, 5));
            d.fill(QColor(80, 150, 80));
            p.drawPolygon(QPolygonF({QPointF(4, 25), QPointF(13, 13), QPointF(20, 21),
                                     QPointF(23, 18), QPointF(28, 25)}));
            break;
        case Kind::Password:  // a key
            d.line(QColor(140, 100, 0), 1.5);
            d.fill(QColor(240, 200, 60));
            p.drawEllipse(QRectF(3, 9, 13, 13));
            p.drawRect(QRectF(15, 14, 14, 4));
            p.drawRect(QRectF(23, 18, 3, 5));
            p.drawRect(QRectF(18, 18, 3, 4));
            // The hole in the key's ring is painted, not cut out, so it stays white whatever
            // colour the button has.
            d.fill(Qt::white);
            p.drawEllipse(QRectF(6.5, 13, 5, 5));
            break;
        case Kind::RowDelete:  // a row struck out
            d.line(kInk, 1.5);
            d.fill(Qt::white);
            p.drawRect(QRectF(4, 10, 24, 12));
            d.line(QColor(200, 30, 30), 3);
            // The cross runs from y 8 to 24 while the row spans 10 to 22, so its ends stick out
            // above and below.
            p.drawLine(QPointF(8, 8), QPointF(24, 24));
            p.drawLine(QPointF(24, 8), QPointF(8, 24));
            break;
        case Kind::Belongings:  // a cardboard box
            d.line(QColor(110, 70, 30), 1.5);
            d.fill(QColor(215, 160, 95));
            p.drawRect(QRectF(4, 12, 24, 16));
            d.fill(QColor(235, 185, 120));
            p.drawPolygon(
                QPolygonF({QPointF(4, 12), QPointF(9, 5), QPointF(23, 5), QPointF(28, 12)}));
            d.line(QColor(110, 70, 30), 2);
            p.drawLine(QPointF(16, 5), QPointF(16, 28));
            break;
        case Kind::Records:  // a bound notebook with a pen
            d.line(kInk, 1.5);
            d.fill(QColor(70, 130, 190));
            p.drawRoundedRect(QRectF(5, 3, 19, 26), 2, 2);
            d.fill(Qt::white);
            p.drawRect(QRectF(10, 8, 11, 6));
            d.line(QColor(200, 40, 40), 3);
            p.drawLine(QPointF(20, 28), QPointF(29, 12));
            break;
        case Kind::SafeKeeper:  // a safe with its dial
            d.line(kInk, 1.5);
            d.fill(QColor(110, 115, 125));
            p.drawRoundedRect(QRectF(3, 4, 26, 24), 2, 2);
            d.fill(QColor(160, 165, 175));
            p.drawRect(QRectF(6, 7, 20, 18));
            d.fill(QColor(230, 200, 80));
            p.drawEllipse(QRectF(11, 11, 10, 10));
            d.line(kInk, 1.5);
            p.drawLine(QPointF(16, 12), QPointF(16, 16));
            break;
    }
}

}  // namespace

QPixmap picture(Kind kind, int size, bool faded)
{
    QPixmap pixmap(size, size);
    // A new pixmap holds undefined pixels, so it is cleared before anything is drawn; what the
    // drawing leaves free then lets the button show through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit square onto the pixmap: size 64 gives a factor of 2, size 24 gives 0.75.
    // Dividing by 32.0 matters, since whole-number division would turn any size below 32 into 0.
    p.scale(size / 32.0, size / 32.0);
    Pen d(p, faded);
    draw(d, kind);
    // Painting is ended before the pixmap is handed out, so that no painter is still active on it
    // at the return.
    p.end();
    return pixmap;
}

namespace {

// An icon whose two drawings are made when a button first asks for them: a window builds many
// icons it does not show yet (hidden boxes, a card window behind the list), and the greyed twin
// is needed only for a command that cannot run. The answers are those of an icon holding the
// drawing as its normal pixmap and the grey one as its disabled pixmap.
class DrawnIconEngine : public QIconEngine
{
public:
    // Only stores the two values; the drawing waits until a method below calls drawn.
    DrawnIconEngine(Kind kind, int size) : m_kind(kind), m_size(size) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The inner icon does the painting. drawn has already chosen one that holds a pixmap for
        // the mode and has made it if it was missing.
        drawn(mode).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // Answers from the stored size alone, so asking for it, as a layout may do, draws nothing. The
    // size is never enlarged, only shrunk in proportion: a 32-pixel icon asked for 48 x 40 stays
    // 32 x 32, and asked for 24 x 16 becomes 16 x 16.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        QSize actual(m_size, m_size);
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The ratio is fixed at 1.0 so that the inner icon takes the size as plain pixels and does
        // not multiply it by the screen's own ratio.
        return drawn(mode).pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return drawn(mode).availableSizes(mode, state);
    }
    // Says no even before anything is drawn, because an icon that reports itself null is treated
    // as absent and its drawing would then not be asked for.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("OrbIcons"); }
    // The copy shares the pixmaps made so far, since QIcon shares its data, and draws for itself
    // only what is still missing. The caller owns the new engine.
    QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

private:
    // Every mode but the disabled one takes the normal drawing, so the grey one is drawn only
    // when a disabled button asks.
    const QIcon& drawn(QIcon::Mode mode)
    {
        // The normal drawing is made first in either case, because the icon with the grey twin is
        // built upon it. The references returned here point at members and last only as long as
        // this engine.
        if (m_plain.isNull()) m_plain.addPixmap(picture(m_kind, m_size, false), QIcon::Normal);
        if (mode != QIcon::Disabled) return m_plain;
        if (m_full.isNull()) {
            // Adding the grey pixmap to the copy leaves m_plain as it was, since QIcon detaches
            // when it is written to. The normal drawing is shared by both icons and not made a
            // second time.
            m_full = m_plain;
            m_full.addPixmap(picture(m_kind, m_size, true), QIcon::Disabled);
        }
        return m_full;
    }

    Kind m_kind;
    int m_size;
    QIcon m_plain;
    QIcon m_full;
};

}  // namespace

// The QIcon takes ownership of the engine, so it is not deleted here.
QIcon icon(Kind kind, int size) { return QIcon(new DrawnIconEngine(kind, size)); }

// Does nothing for a null button, so callers may pass the result of a search straight in. A button
// that is neither a tool button nor a push button gets the icon and the tool tip but keeps its
// caption and look.
void dress(QAbstractButton* button, Kind kind, int iconPx)
{
    if (!button) return;
    // Read before a push button's text is cleared below. Dressing the same push button again finds
    // an empty caption and so leaves the tool tip and accessible name of the first time in place.
    const QString caption = button->text();
    if (!caption.isEmpty()) {
        button->setToolTip(caption);
        button->setAccessibleName(caption);
    }
    button->setIcon(icon(kind, iconPx));
    button->setIconSize(QSize(iconPx, iconPx));
    if (auto* tool = qobject_cast<QToolButton*>(button)) {
        tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
        tool->setAutoRaise(true);
    } else if (auto* push = qobject_cast<QPushButton*>(button)) {
        push->setText(QString());
        push->setFlat(true);
    }
}

// Index 0 has no case of its own and reaches New through the default, as do 8 and 9; a new tool
// index therefore shows the New picture until it gets a case.
Kind cardToolKind(int index)
{
    switch (index) {
        case 1:
            return Kind::SaveNew;
        case 2:
            return Kind::SaveOver;
        case 3:
            return Kind::Delete;
        case 4:
            return Kind::Print;
        case 5:
            return Kind::List;
        case 6:
            return Kind::Help;
        case 7:
            return Kind::Close;
        case 10:
            return Kind::Back;
        case 11:
            return Kind::Forward;
        case 12:
            return Kind::Password;
        default:
            return Kind::New;
    }
}

QPixmap sortMark(bool ascending)
{
    QPixmap pixmap(9, 9);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 70), 1));
    p.setBrush(QColor(60, 60, 70));
    // The half-pixel coordinates put the tip at 4.5, the exact middle of the 9-pixel width, so the
    // antialiased mark comes out symmetrical.
    p.drawPolygon(ascending ? QPolygonF({QPointF(4.5, 1), QPointF(8.5, 8), QPointF(0.5, 8)})
                            : QPolygonF({QPointF(0.5, 1), QPointF(8.5, 1), QPointF(4.5, 8)}));
    p.end();
    return pixmap;
}

// Shares the pen and the 32-unit square with the tool icons but has no grey form. The title is
// used only by the default branch; kinds 301 to 306 have fixed drawings that ignore it.
QPixmap kindIcon(int16_t kind, const QString& title, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    Pen d(p, false);
    switch (kind) {
        case 301:  // books: a closed book
            d.line(kInk, 1.5);
            d.fill(QColor(200, 70, 60));
            p.drawRoundedRect(QRectF(6, 3, 20, 26), 2, 2);
            d.fill(QColor(250, 240, 220));
            p.drawRect(QRectF(22, 5, 4, 22));
            break;
        case 302:  // music: a note
            d.line(kInk, 2.5);
            d.fill(QColor(60, 60, 160));
            p.drawEllipse(QRectF(6, 20, 9, 7));
            p.drawLine(QPointF(14.5, 23), QPointF(14.5, 5));
            p.drawLine(QPointF(14.5, 5), QPointF(25, 10));
            break;
        case 303:  // video: a film frame
            d.line(kInk, 1.5);
            d.fill(QColor(50, 50, 55));
            p.drawRect(QRectF(3, 7, 26, 18));
            d.fill(QColor(200, 225, 255));
            p.drawRect(QRectF(9, 10, 14, 12));
            break;
        case 304:  // software: a disc
            d.line(kInk, 1.5);
            d.fill(QColor(190, 200, 230));
            p.drawEllipse(QRectF(3, 3, 26, 26));
            d.fill(Qt::white);
            p.drawEllipse(QRectF(13, 13, 6, 6));
            break;
        case 305:  // clothes: a shirt
            d.line(kInk, 1.5);
            d.fill(QColor(110, 170, 220));
            p.drawPolygon(
                QPolygonF({QPointF(11, 4), QPointF(3, 9), QPointF(6, 15), QPointF(9, 13),
                           QPointF(9, 28), QPointF(23, 28), QPointF(23, 13), QPointF(26, 15),
                           QPointF(29, 9), QPointF(21, 4), QPointF(16, 8)}));
            break;
        case 306:  // small items: a small box
            // Reuses the box of the tool icon through the same pen, so a change to that drawing
            // changes this tab as well.
            draw(d, Kind::Belongings);
            break;
        default: {  // a badge in the box's colour with the kind's first character
            QColor colour(120, 160, 120);
            // The base colour goes by the hundreds, then part of each range is lightened: 405
            // stays blue, 408 becomes light blue, 307 light green, 509 light purple. A number
            // above 511 keeps the green base and is lightened too. The lightening comes last
            // because it works on the colour chosen before it.
            if (kind >= 401 && kind <= 410) colour = QColor(70, 130, 190);
            if (kind >= 501 && kind <= 511) colour = QColor(130, 110, 150);
            if ((kind >= 307 && kind <= 310) || (kind >= 407 && kind <= 410) || kind >= 508)
                colour = colour.lighter(130);
            d.line(colour.darker(140), 1.5);
            d.fill(colour);
            p.drawRoundedRect(QRectF(3, 3, 26, 26), 6, 6);
            // Leading blanks are trimmed so that the badge does not show an empty first character;
            // a blank title leaves the badge without a letter.
            glyph(d, Qt::white, QRectF(3, 3, 26, 26), title.trimmed().left(1), 18);
            break;
        }
    }
    p.end();
    return pixmap;
}

void paintToolStrip(QWidget* strip, int slots)
{
    if (!strip) return;
    namespace sk = common::DefaultSkin;
    // The order is shared by three places: the position here gives the number in the label's name
    // and the place of the label in the drawing call below.
    const sk::Piece kinds[5] = {sk::Piece::ToolLeft, sk::Piece::ToolSlot, sk::Piece::ToolSeparator,
                                sk::Piece::ToolFill, sk::Piece::ToolRight};
    QLabel* pieces[5] = {};
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("imgToolBase_%1").arg(i);
        // Labels are found again by name, so painting anew after each resize reuses the five
        // pieces instead of adding more. The strip owns them.
        pieces[i] = strip->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
        if (pieces[i]) continue;
        pieces[i] = new QLabel(strip);
        pieces[i]->setObjectName(name);
        pieces[i]->setPixmap(sk::piece(kinds[i]));
        // A label outside a layout does not take the size of its picture by itself, so it is set
        // here.
        pieces[i]->resize(pieces[i]->pixmap().size());
        pieces[i]->hide();
    }
    // The separator and the right end are drawn as tall as their pictures' places: those stand
    // as tall as the strip, which is taller than the pictures, so no white shows below them.
    for (int i : {2, 4}) pieces[i]->resize(pieces[i]->width(), strip->height());
    common::basFrmDisp::SubDrawToolBar(strip, pieces[0], pieces[1], pieces[2], pieces[3], pieces[4],
                                       int16_t(slots));
    strip->update();
}

// Widths and heights below 8 are raised to 8, so the result can be larger than asked for. The body
// and the tail are built as two paths and joined, and the picture outside them stays transparent.
QPixmap balloon(int width, int height, Tail tail)
{
    QPixmap pixmap(std::max(width, 8), std::max(height, 8));
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel is kept free on each side so that the outline is not cut off at the edge.
    const double w = pixmap.width() - 2;
    const double h = pixmap.height() - 2;
    const double across = tail == Tail::Right ? w : h;
    // The tail takes a quarter of the side it points along, up to 10: a height of 65 gives min(10,
    // 63 / 4) = 10, a height of 30 gives 28 / 4 = 7, which leaves 21 for the body.
    const double t = std::min(10.0, across / 4);
    QPainterPath path;
    QPainterPath tip;
    switch (tail) {
        case Tail::Down:
            path.addRoundedRect(QRectF(1, 1, w, h - t), 8, 8);
            // In all three cases the tail's base lies a little inside the body; were it only to
            // touch the edge, joining the paths could leave a seam.
            tip.moveTo(w * 0.55, h - t - 1);
            tip.lineTo(w * 0.75, h + 1);
            tip.lineTo(w * 0.7, h - t - 1);
            break;
        case Tail::Right:
            path.addRoundedRect(QRectF(1, 1, w - t, h), 8, 8);
            tip.moveTo(w - t - 1, h * 0.55);
            tip.lineTo(w + 1, h * 0.75);
            tip.lineTo(w - t - 1, h * 0.75);
            break;
        case Tail::Up:
            path.addRoundedRect(QRectF(1, 1 + t, w, h - t), 8, 8);
            tip.moveTo(w * 0.55, t + 2);
            tip.lineTo(w * 0.75, 1);
            tip.lineTo(w * 0.7, t + 2);
            break;
    }
    tip.closeSubpath();
    p.setPen(QPen(QColor(180, 150, 60), 1.5));
    p.setBrush(QColor(255, 250, 200));
    // The union drops the edges inside the shape, so the outline runs round body and tail as one
    // line with no stroke between them.
    p.drawPath(path.united(tip));
    p.end();
    return pixmap;
}

QImage cardPage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(252, 250, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 185, 150), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(6, 6, width - 12, height - 12), 10, 10);
    p.setPen(QPen(QColor(230, 222, 200), 1));
    // Rules are 30 apart from y 40 and stay above height - 20: a page 600 high gets 18 of them,
    // the last at 550. A page no more than 60 high gets none.
    for (int y = 40; y < height - 20; y += 30) p.drawLine(20, y, width - 20, y);
    p.end();
    return image;
}

}  // namespace organizer::OrbIcons
