#include "socialbook/list/ListPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "socialbook/cards/PicturesAhead.h"

namespace socialbook::ListPictures {
namespace {

// A rounded tile in the colour with a word drawn on it. A tile is drawn once: the tab of the
// address book and the tool that goes to it show the same one, and so do the window's icon and
// the two tools without a word.
QPixmap tile(int size, const QColor& colour, const QString& glyph)
{
    const QString name =
        QStringLiteral("list.tile.%1.%2.%3").arg(size).arg(colour.rgba(), 0, 16).arg(glyph);
    const QImage image = PicturesAhead::FncPicture(name, [=] {
        // The format a transparent-filled pixmap takes.
        QImage p(size, size, QImage::Format_ARGB32_Premultiplied);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(colour.darker(150), 1.5));
        g.setBrush(colour);
        g.drawRoundedRect(QRectF(1.5, 1.5, size - 3, size - 3), size / 6.0, size / 6.0);
        QFont f;
        f.setPixelSize(int(size * 0.5));
        f.setBold(true);
        g.setFont(f);
        g.setPen(Qt::white);
        g.drawText(QRect(0, 0, size, size), Qt::AlignCenter, glyph);
        g.end();
        return p;
    });
    return QPixmap::fromImage(image, Qt::NoOpaqueDetection);
}

}  // namespace

QPixmap topic(const QSize& size)
{
    QPixmap p(size);
    p.fill(QColor(0xA8, 0xF2, 0xC6));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x2E, 0x7D, 0x4F), 2));
    g.setBrush(QColor(0xFF, 0xF8, 0xE8));
    const QRectF card(size.width() * 0.15, size.height() * 0.2, size.width() * 0.7,
                      size.height() * 0.6);
    g.drawRoundedRect(card, 4, 4);
    g.drawLine(card.topLeft() + QPointF(8, 12), card.topRight() + QPointF(-8, 12));
    g.drawLine(card.topLeft() + QPointF(8, 22), card.topRight() + QPointF(-20, 22));
    return p;
}

QIcon mainTab(int index)
{
    static const QColor colours[3] = {QColor(0x3A, 0x8F, 0x5C), QColor(0xD0, 0x7A, 0x2C),
                                      QColor(0x4A, 0x74, 0xB8)};
    static const char* const glyphs[3] = {"住", "受", "贈"};
    const int i = index < 0 || index > 2 ? 0 : index;
    return QIcon(tile(32, colours[i], QString::fromUtf8(glyphs[i])));
}

QIcon tool(int index)
{
    struct Look
    {
        int index;
        const char* glyph;
        QColor colour;
    };
    static const Look looks[] = {
        {0, "検", QColor(0x3A, 0x7C, 0xA5)}, {1, "印", QColor(0x5C, 0x5C, 0x8A)},
        {2, "並", QColor(0x7A, 0x6A, 0x3A)}, {3, "カ", QColor(0x3A, 0x8F, 0x5C)},
        {4, "？", QColor(0x8A, 0x5C, 0x8A)}, {5, "終", QColor(0x9A, 0x3A, 0x3A)},
        {7, "〒", QColor(0xC0, 0x50, 0x40)}, {8, "住", QColor(0x3A, 0x8F, 0x5C)}};
    for (const Look& l : looks)
        if (l.index == index) return QIcon(tile(32, l.colour, QString::fromUtf8(l.glyph)));
    return QIcon(tile(32, Qt::gray, QString()));
}

QPixmap optionStrip(bool searched)
{
    QPixmap p(150, 20);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x60, 0x60, 0x60)));
    g.setBrush(searched ? QColor(0xFF, 0xE0, 0xA0) : QColor(0xD8, 0xF0, 0xD8));
    g.drawRoundedRect(QRectF(0.5, 0.5, 149, 19), 6, 6);
    QFont f;
    f.setPixelSize(12);
    g.setFont(f);
    g.setPen(Qt::black);
    g.drawText(QRect(6, 0, 140, 20), Qt::AlignVCenter | Qt::AlignLeft,
               searched ? QStringLiteral("検索結果を表示中") : QStringLiteral("全件を表示中"));
    return p;
}

QIcon deleteIcon() { return QIcon(tile(26, QColor(0x9A, 0x3A, 0x3A), QStringLiteral("削"))); }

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
