/*
 * Draws the pictures of the side frames' bars with vector shapes instead of loading image files.
 * Each command id is matched to shapes on a 16 × 16 grid, and CommandGlyph scales that grid to the
 * cell size asked for. CommandStrip sets such cells side by side, and IconGlyphs stacks an enabled
 * strip over a disabled one. The column order is the order of the ids, so a bar and its picture
 * have to be built from the same list. Faces and background do not depend on any command. Nothing
 * is cached: a call paints its pixmap anew.
 */
#include "postcardprint/app/CommandPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include "postcardprint/app/Lane2Pictures.h"

namespace postcardprint::pictures {

namespace {

// Colours of the glyphs.
const QColor kInk(0x30, 0x30, 0x38);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kBlue(0x2C, 0x5C, 0xB0);
const QColor kRed(0xC8, 0x28, 0x28);
const QColor kYellow(0xF0, 0xC0, 0x40);
const QColor kGreen(0x3A, 0x8A, 0x3A);

// Draws a sheet of paper; when folded, the top right corner is cut off and a grey triangle is laid
// in the cut. The fold is 35 % of the width: the 10 wide sheet of the "new" glyph, from x = 3 to
// 13, gets a fold of 3.5, so the cut runs from (9.5, 1.5) to (13, 5). Without a fold f is 0 and
// the two corner points fall together, which leaves a plain rectangle. Pen and brush stay changed
// afterwards, so callers set their own before drawing on.
void page(QPainter& p, const QRectF& r, bool folded = true)
{
    QPainterPath path;
    const qreal f = folded ? r.width() * 0.35 : 0;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - f, r.top());
    path.lineTo(r.right(), r.top() + f);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kPaper);
    p.drawPath(path);
    if (folded) {
        p.setBrush(QColor(0xD8, 0xD8, 0xE0));
        p.drawPolygon(
            QPolygonF({QPointF(r.right() - f, r.top()), QPointF(r.right() - f, r.top() + f),
                       QPointF(r.right(), r.top() + f)}));
    }
}

void frameBox(QPainter& p)
{
    p.setPen(QPen(kInk, 0.8, Qt::DashLine));
    p.setBrush(kPaper);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
}

// The pixel size is taken from the height of the rectangle in grid units, cut to a whole number,
// and grows with the painter's scale: a 12 high box gives 24 pixel text in a 32 pixel cell. Text
// is drawn with the pen, hence the colour is set there and not on the brush. Where the named font
// is not installed, Qt puts another in its place.
void letter(QPainter& p, const QString& text, const QRectF& r, bool bold, bool italic,
            const QColor& colour = kInk, bool serif = true)
{
    QFont f(serif ? QStringLiteral("IPAMincho") : QStringLiteral("IPAGothic"));
    f.setPixelSize(int(r.height()));
    f.setBold(bold);
    f.setItalic(italic);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// Draws an arrow head 5 units wide whose left edge is at x whichever way it points, so that
// callers can place both directions by the same rule. For x = 5.5 pointing right, the base is at
// 5.5 and the tip at 10.5; pointing left, the two change places.
void triangle(QPainter& p, qreal x, bool right)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    const qreal tip = right ? x + 5 : x, base = right ? x : x + 5;
    p.drawPolygon(QPolygonF({QPointF(base, 3), QPointF(tip, 8), QPointF(base, 13)}));
}

void bar(QPainter& p, qreal x)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRect(QRectF(x, 3, 1.6, 10));
}

void disk(QPainter& p)
{
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(1.5, 1.5, 12, 13), 1, 1);
    p.setBrush(kPaper);
    p.drawRect(QRectF(4, 1.5, 7, 5));
    p.setBrush(QColor(0xC8, 0xC8, 0xD0));
    p.drawRect(QRectF(4, 9, 7, 5.5));
}

// The lens is centred on (6, 6), and so are the strokes in it. The horizontal stroke is drawn for
// both signs; plus only adds the vertical one.
void magnifier(QPainter& p, bool plus)
{
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(QColor(0xE0, 0xF0, 0xFF));
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    p.setPen(QPen(kBlue, 1.4));
    p.drawLine(QPointF(3.8, 6), QPointF(8.2, 6));
    if (plus) p.drawLine(QPointF(6, 3.8), QPointF(6, 8.2));
}

// Draws two overlapping squares, the back one first so that the front one covers it. The blue one
// stands for the moved frame: in front when frontFilled is set, behind otherwise.
void stacked(QPainter& p, bool frontFilled)
{
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(frontFilled ? kPaper : kBlue);
    p.drawRect(QRectF(1.5, 1.5, 8.5, 8.5));
    p.setBrush(frontFilled ? kBlue : kPaper);
    p.drawRect(QRectF(6, 6, 8.5, 8.5));
    if (!frontFilled) {
        // The back one shows through where the front one is empty.
        p.setBrush(kBlue);
        // This square is exactly the overlap: the back square ends at 1.5 + 8.5 = 10 and the front
        // one begins at 6, which leaves 4 units each way.
        p.drawRect(QRectF(6, 6, 4, 4));
    }
}

// The glyph on the 16 × 16 grid.
void drawGlyph(QPainter& p, int id)
{
    // The ids are the same command numbers that the prompts and the frames use. A new command
    // needs a case here, or its button stays blank; the default draws nothing and reports nothing.
    switch (id) {
        case 57600:  // new
            page(p, QRectF(3, 1.5, 10, 13));
            p.setPen(QPen(kYellow, 1.2));
            p.drawLine(QPointF(12, 9), QPointF(15, 9));
            p.drawLine(QPointF(13.5, 7.5), QPointF(13.5, 10.5));
            break;
        case 57601:  // open: a folder
            p.setPen(QPen(kInk, 0.8));
            p.setBrush(QColor(0xD0, 0x98, 0x30));
            p.drawPolygon(QPolygonF({QPointF(1, 3), QPointF(5, 3), QPointF(6.5, 4.5),
                                     QPointF(13, 4.5), QPointF(13, 13.5), QPointF(1, 13.5)}));
            p.setBrush(kYellow);
            p.drawPolygon(
                QPolygonF({QPointF(3, 7), QPointF(15, 7), QPointF(13, 13.5), QPointF(1, 13.5)}));
            break;
        case 57603:  // save
            disk(p);
            break;
        case 57604:  // save as: the disk and a pen
            disk(p);
            p.setPen(QPen(kRed, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(9, 12), QPointF(14.5, 6.5));
            p.setPen(QPen(kInk, 1));
            p.drawLine(QPointF(8, 13.5), QPointF(9, 12));
            break;
        case 57607:  // print: a printer with its sheet
            page(p, QRectF(4, 1.5, 8, 6), false);
            p.setPen(QPen(kInk, 0.8));
            p.setBrush(QColor(0xB8, 0xB8, 0xC4));
            p.drawRoundedRect(QRectF(1.5, 6.5, 13, 5.5), 1, 1);
            page(p, QRectF(4, 10, 8, 4.5), false);
            p.setPen(Qt::NoPen);
            p.setBrush(kGreen);
            p.drawEllipse(QRectF(11.5, 7.5, 1.6, 1.6));
            break;
        case 32794:  // picture frame: hills and a sun
            frameBox(p);
            p.setPen(Qt::NoPen);
            p.setBrush(kYellow);
            p.drawEllipse(QRectF(9, 3.5, 3.5, 3.5));
            p.setBrush(kGreen);
            p.drawPolygon(QPolygonF({QPointF(2.5, 13.5), QPointF(6.5, 7), QPointF(9.5, 11),
                                     QPointF(11, 9), QPointF(13.5, 13.5)}));
            break;
        case 32793:  // text frame
            frameBox(p);
            letter(p, QStringLiteral("文"), QRectF(2, 2, 12, 12), false, false);
            break;
        case 32780:  // address data frame: the postal mark
            frameBox(p);
            letter(p, QStringLiteral("〒"), QRectF(2, 2, 12, 12), true, false, kRed, false);
            break;
        case 32853:  // sender data frame: the sender
            frameBox(p);
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
            p.drawEllipse(QRectF(6, 3.5, 4, 4));
            // Qt counts angles in sixteenths of a degree, so 180 * 16 is half a turn. Only the
            // upper half of the 10 high ellipse is drawn, from y = 8 to the flat edge at y = 13,
            // which makes the shoulders.
            p.drawChord(QRectF(4, 8, 8, 10), 0, 180 * 16);
            break;
        case 57666:  // help
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            letter(p, QStringLiteral("?"), QRectF(2, 2, 12, 12), true, false, kPaper, false);
            break;
        case 57602:  // close
            page(p, QRectF(2, 1.5, 10, 13), false);
            p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(8, 8), QPointF(14, 14));
            p.drawLine(QPointF(14, 8), QPointF(8, 14));
            break;
        case 32776:  // first record
            // The parts are placed to follow one another closely: the bar covers 3 to 4.6, the
            // first arrow 5 to 10 and the second 9.5 to 14.5. The glyph of the last record uses
            // the same parts in reverse order.
            bar(p, 3);
            triangle(p, 5, false);
            triangle(p, 9.5, false);
            break;
        case 2774:  // previous record
            triangle(p, 5.5, false);
            break;
        case 32775:  // go to a record: a page and its number
            page(p, QRectF(2.5, 1.5, 11, 13), false);
            letter(p, QStringLiteral("#"), QRectF(3, 3, 10, 10), true, false, kBlue, false);
            break;
        case 2773:  // next record
            triangle(p, 5.5, true);
            break;
        case 32777:  // last record
            triangle(p, 1.5, true);
            triangle(p, 6, true);
            bar(p, 11.5);
            break;
        case 57696:  // font
            letter(p, QStringLiteral("A"), QRectF(0, 0, 11, 15), false, false);
            letter(p, QStringLiteral("a"), QRectF(8, 6, 8, 9), false, false, kBlue);
            break;
        case 32789:  // bold
            letter(p, QStringLiteral("B"), QRectF(1, 1, 14, 14), true, false, kInk, false);
            break;
        case 32791:  // italic
            letter(p, QStringLiteral("I"), QRectF(1, 1, 14, 14), false, true);
            break;
        case 32790:  // underline
            letter(p, QStringLiteral("U"), QRectF(1, 0, 14, 13), false, false);
            p.setPen(QPen(kBlue, 1.4));
            p.drawLine(QPointF(3, 14.5), QPointF(13, 14.5));
            break;
        case 32792:  // vertical writing: a column of text and its direction
            letter(p, QStringLiteral("縦"), QRectF(0, 0, 12, 12), false, false);
            p.setPen(QPen(kBlue, 1.2));
            p.drawLine(QPointF(13.5, 2), QPointF(13.5, 14));
            p.drawLine(QPointF(11.5, 12), QPointF(13.5, 14.5));
            p.drawLine(QPointF(15.5, 12), QPointF(13.5, 14.5));
            break;
        case 32855:  // horizontal writing: a line of text and its direction
            letter(p, QStringLiteral("横"), QRectF(2, 0, 12, 12), false, false);
            p.setPen(QPen(kBlue, 1.2));
            p.drawLine(QPointF(2, 14), QPointF(14, 14));
            p.drawLine(QPointF(12, 12), QPointF(14.5, 14));
            p.drawLine(QPointF(12, 16), QPointF(14.5, 14));
            break;
        case 32809:  // to the front
            stacked(p, true);
            break;
        case 32810:  // to the back
            stacked(p, false);
            break;
        case 57635:  // cut: scissors
            p.setPen(QPen(kInk, 1.2));
            p.drawLine(QPointF(4.5, 1.5), QPointF(10, 10.5));
            p.drawLine(QPointF(11.5, 1.5), QPointF(6, 10.5));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kRed, 1.4));
            p.drawEllipse(QRectF(2, 10, 4.5, 4.5));
            p.drawEllipse(QRectF(9.5, 10, 4.5, 4.5));
            break;
        case 57634:  // copy: two sheets
            page(p, QRectF(1.5, 1.5, 8.5, 10), false);
            page(p, QRectF(6, 5, 8.5, 10), false);
            break;
        case 57637:  // paste: a clipboard and a sheet
            p.setPen(QPen(kInk, 0.8));
            p.setBrush(QColor(0xB8, 0x80, 0x40));
            p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12.5), 1, 1);
            p.setBrush(QColor(0xC0, 0xC0, 0xC8));
            p.drawRect(QRectF(4, 1, 5, 3));
            page(p, QRectF(7, 6, 7.5, 9), false);
            break;
        case 116:  // zoom in
            magnifier(p, true);
            break;
        case 117:  // zoom out
            magnifier(p, false);
            break;
        default:
            break;
    }
}

// A new QPixmap has undefined contents, so it is filled before anything is painted on it. The
// transparent fill also gives it the alpha channel that the greying in CommandGlyph relies on.
QPixmap emptyCell(int w, int h)
{
    QPixmap cell(w, h);
    cell.fill(Qt::transparent);
    return cell;
}

}  // namespace

// Paints the glyph in full colour first, whatever the state, and derives the disabled look from
// that picture, so a glyph needs to be drawn only once in drawGlyph.
QPixmap CommandGlyph(int id, int size, bool enabled)
{
    QPixmap cell = emptyCell(size, size);
    {
        // The inner block ends this painter before the cell is returned or used as the source of
        // another painter.
        QPainter p(&cell);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // From here on the glyph code works in grid units: a 24 pixel cell gives a factor of 1.5,
        // and pen widths grow with it, 0.8 becoming 1.2 pixels.
        p.scale(size / 16.0, size / 16.0);
        drawGlyph(p, id);
    }
    if (enabled) return cell;
    // The shape alone, light grey, as a disabled button shows it.
    QPixmap grey = emptyCell(size, size);
    QPainter p(&grey);
    p.drawPixmap(0, 0, cell);
    // SourceIn keeps the alpha already in the pixmap and replaces only the colour. The fill
    // therefore reaches just the drawn shape, with its smooth edges, and the area around it stays
    // transparent. White parts such as paper turn grey as well.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(grey.rect(), QColor(0xA0, 0xA0, 0xA8));
    return grey;
}

QPixmap CommandStrip(const std::vector<int>& ids, int size, bool enabled)
{
    int n = 0;
    // The comparison counts as 1 or 0, so the sum is the number of real commands without the gaps.
    for (int id : ids) n += id != 0;
    // The width is at least one cell, because a pixmap of width 0 is null and cannot be painted
    // on. A list without commands gives a single transparent cell. The ids {57600, 0, 57601} at
    // size 16 give 32 × 16, with cells at x = 0 and x = 16.
    QPixmap strip = emptyCell(std::max(1, n) * size, size);
    QPainter p(&strip);
    int x = 0;
    for (int id : ids) {
        // A gap takes no column. An unknown id does take one, left blank, so the columns after it
        // still match their buttons.
        if (id == 0) continue;
        p.drawPixmap(x, 0, CommandGlyph(id, size, enabled));
        x += size;
    }
    return strip;
}

// Both rows come from the same id list, so a button's enabled and disabled glyphs share a column
// and differ only by size in y. Three commands at size 16 give a picture of 48 × 32, with the
// disabled row starting at y = 16.
QPixmap IconGlyphs(const std::vector<int>& ids, int size)
{
    QPixmap both = emptyCell(std::max(1, CommandStrip(ids, size, true).width()), size * 2);
    QPainter p(&both);
    p.drawPixmap(0, 0, CommandStrip(ids, size, true));
    p.drawPixmap(0, size, CommandStrip(ids, size, false));
    return both;
}

// The order of the cells is fixed: 0 normal, 1 pushed, 2 disabled. The window that draws the
// buttons picks a face by its place, so the order cannot be changed here alone.
QPixmap IconFaces(int size)
{
    QPixmap faces = emptyCell(size * 3, size);
    QPainter p(&faces);
    const QColor light(0xFF, 0xFF, 0xFF), shadow(0x80, 0x80, 0x88);
    for (int cell = 0; cell < 3; ++cell) {
        const QRect r(cell * size, 0, size, size);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        const bool pushed = cell == 1;
        g.setColorAt(0, pushed ? QColor(0xC8, 0xD4, 0xE8) : QColor(0xFA, 0xFA, 0xFC));
        g.setColorAt(1, pushed ? QColor(0xE4, 0xEC, 0xF8) : QColor(0xDC, 0xDC, 0xE4));
        // The fill leaves a one pixel rim on each side for the edge lines drawn next.
        p.fillRect(r.adjusted(1, 1, -1, -1), cell == 2 ? QBrush(QColor(0xEC, 0xEC, 0xEE)) : g);
        // Raised (normal), sunken (pushed) or flat (disabled) edges.
        p.setPen(cell == 1 ? shadow : light);
        // QRect's right() and bottom() are the last pixels inside the cell, so the lines do not
        // touch the neighbouring face: with size 22, cell 1 runs from x = 22 to 43. The lower and
        // right lines come second and win at the corners they share with these.
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        p.setPen(cell == 1 ? light : (cell == 2 ? QColor(0xC8, 0xC8, 0xCC) : shadow));
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    }
    return faces;
}

// The band changes only from top to bottom, so each column of the 32 pixel tile is alike and the
// tile can be repeated sideways without a visible seam.
QPixmap IconBackground(int height) { return Band(32, height); }

}  // namespace postcardprint::pictures
