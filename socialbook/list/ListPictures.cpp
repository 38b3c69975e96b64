/*
 * Paints the list window's pictures with QPainter instead of loading image files. Icon tiles are
 * described in small tables and pass through tileAhead, which pairs a key with a drawing function.
 * SubDrawAhead hands those pairs over early, and tile later asks for the same ones as pixmaps. The
 * topic picture, option strip and sort marks skip that path and are painted anew on each call.
 */
#include "socialbook/list/ListPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <vector>

#include "socialbook/cards/PicturesAhead.h"

namespace socialbook::ListPictures {
namespace {

struct Tile
{
    int size;
    QColor colour;
    // UTF-8 bytes, decoded with fromUtf8 before drawing, so this source must stay in UTF-8.
    const char* glyph;
};

const Tile kMainTabs[3] = {{32, QColor(0x3A, 0x8F, 0x5C), "住"},
                           {32, QColor(0xD0, 0x7A, 0x2C), "受"},
                           {32, QColor(0x4A, 0x74, 0xB8), "贈"}};

struct Look
{
    // Held explicitly because the numbers have a gap: there is no row for 6, which falls to
    // kNoWordTool.
    int index;
    Tile tile;
};
const Look kTools[] = {
    {0, {32, QColor(0x3A, 0x7C, 0xA5), "検"}}, {1, {32, QColor(0x5C, 0x5C, 0x8A), "印"}},
    {2, {32, QColor(0x7A, 0x6A, 0x3A), "並"}}, {3, {32, QColor(0x3A, 0x8F, 0x5C), "カ"}},
    {4, {32, QColor(0x8A, 0x5C, 0x8A), "？"}}, {5, {32, QColor(0x9A, 0x3A, 0x3A), "終"}},
    {7, {32, QColor(0xC0, 0x50, 0x40), "〒"}}, {8, {32, QColor(0x3A, 0x8F, 0x5C), "住"}}};
const Tile kNoWordTool = {32, QColor(Qt::gray), ""};
const Tile kDelete = {26, QColor(0x9A, 0x3A, 0x3A), "削"};

// A rounded tile in the colour with a word drawn on it, under its picture name. A tile is drawn
// once: the tab of the address book and the tool that goes to it show the same one, and so do
// the window's icon and the two tools without a word.
PicturesAhead::Ahead tileAhead(const Tile& t)
{
    // Copied into locals so that the drawing function owns its values and can run after this call
    // has returned.
    const int size = t.size;
    const QColor colour = t.colour;
    const QString glyph = QString::fromUtf8(t.glyph);
    // The key holds everything that varies in the drawing. Tab 0 and tool 8 both give
    // list.tile.32.ff3a8f5c.住 and so share a picture; a new Tile field that alters the look must
    // be added here too.
    return {QStringLiteral("list.tile.%1.%2.%3").arg(size).arg(colour.rgba(), 0, 16).arg(glyph),
            [=] {
                // A QImage, since drawing may happen on a pool thread, where a QPixmap is not
                // generally usable.
                QImage p = PicturesAhead::FncCanvas(QSize(size, size));
                QPainter g(&p);
                g.setRenderHint(QPainter::Antialiasing);
                g.setPen(QPen(colour.darker(150), 1.5));
                g.setBrush(colour);
                // The inset leaves room for the outline: at size 32 the rectangle runs from 1.5 to
                // 30.5, and the 1.5 wide pen reaches 0.75 further.
                g.drawRoundedRect(QRectF(1.5, 1.5, size - 3, size - 3), size / 6.0, size / 6.0);
                QFont f;
                f.setPixelSize(int(size * 0.5));
                f.setBold(true);
                g.setFont(f);
                g.setPen(Qt::white);
                g.drawText(QRect(0, 0, size, size), Qt::AlignCenter, glyph);
                // Ended by hand because g would otherwise still be painting on p when it is
                // returned.
                g.end();
                return p;
            }};
}

QPixmap tile(const Tile& t) { return PicturesAhead::FncPixmap(tileAhead(t)); }

}  // namespace

QPixmap topic(const QSize& size)
{
    QPixmap p(size);
    p.fill(QColor(0xA8, 0xF2, 0xC6));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x2E, 0x7D, 0x4F), 2));
    g.setBrush(QColor(0xFF, 0xF8, 0xE8));
    // The card scales with the picture, 140 by 60 at (30, 20) for a size of 200 by 100, but its
    // lines sit at fixed offsets of 12 and 22 pixels and need a height of at least 37 to fall
    // inside.
    const QRectF card(size.width() * 0.15, size.height() * 0.2, size.width() * 0.7,
                      size.height() * 0.6);
    g.drawRoundedRect(card, 4, 4);
    g.drawLine(card.topLeft() + QPointF(8, 12), card.topRight() + QPointF(-8, 12));
    g.drawLine(card.topLeft() + QPointF(8, 22), card.topRight() + QPointF(-20, 22));
    return p;
}

QIcon mainTab(int index)
{
    // An index outside 0 to 2 shows the first tab's icon rather than reading past the table.
    const int i = index < 0 || index > 2 ? 0 : index;
    return QIcon(tile(kMainTabs[i]));
}

QIcon tool(int index)
{
    for (const Look& l : kTools)
        if (l.index == index) return QIcon(tile(l.tile));
    return QIcon(tile(kNoWordTool));
}

void SubDrawAhead()
{
    std::vector<PicturesAhead::Ahead> pictures;
    for (const Tile& t : kMainTabs) pictures.push_back(tileAhead(t));
    // The tile shared by tab 0 and tool 8 enters the list twice under one key.
    for (const Look& l : kTools) pictures.push_back(tileAhead(l.tile));
    pictures.push_back(tileAhead(kNoWordTool));
    pictures.push_back(tileAhead(kDelete));
    PicturesAhead::SubDrawAhead(std::move(pictures));
}

QPixmap optionStrip(bool searched)
{
    QPixmap p(150, 20);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x60, 0x60, 0x60)));
    g.setBrush(searched ? QColor(0xFF, 0xE0, 0xA0) : QColor(0xD8, 0xF0, 0xD8));
    // The half-pixel offset centres the one-pixel outline on the outermost pixels of the 150 by 20
    // strip.
    g.drawRoundedRect(QRectF(0.5, 0.5, 149, 19), 6, 6);
    QFont f;
    f.setPixelSize(12);
    g.setFont(f);
    g.setPen(Qt::black);
    g.drawText(QRect(6, 0, 140, 20), Qt::AlignVCenter | Qt::AlignLeft,
               searched ? QStringLiteral("検索結果を表示中") : QStringLiteral("全件を表示中"));
    return p;
}

QIcon deleteIcon() { return QIcon(tile(kDelete)); }

QPixmap sortMark(bool ascending)
{
    QPixmap p(10, 10);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x40, 0x40, 0x40));
    QPainterPath path;
    if (ascending) {
        // y grows downwards, so the tip at y 1 points up; the other branch has its tip at y 9.
        path.moveTo(5, 1);
        path.lineTo(9, 8);
        path.lineTo(1, 8);
    } else {
        path.moveTo(1, 2);
        path.lineTo(9, 2);
        path.lineTo(5, 9);
    }
    path.closeSubpath();
    g.drawPath(path);
    return p;
}

}  // namespace socialbook::ListPictures
