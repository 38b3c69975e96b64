#include "postcardprint/app/Lane2Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace postcardprint::pictures {

namespace {

void paintBand(QPixmap& p)
{
    QPainter painter(&p);
    QLinearGradient g(0, 0, 0, p.height());
    g.setColorAt(0, QColor(0xFF, 0xF6, 0xD8));
    g.setColorAt(1, QColor(0xE8, 0xC8, 0x8C));
    painter.fillRect(p.rect(), g);
    painter.setPen(QColor(0xB0, 0x84, 0x3C));
    painter.drawLine(0, p.height() - 1, p.width(), p.height() - 1);
}

}  // namespace

QPixmap Band(int width, int height)
{
    QPixmap p(width, height);
    paintBand(p);
    return p;
}

QPixmap StripLeft()
{
    QPixmap p(kStripLeftWidth, kStripHeight);
    paintBand(p);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    // A small postcard with a red stamp box, then the program's name.
    painter.setPen(QPen(QColor(0x8A, 0x5A, 0x20), 1.5));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(12, 8, 26, 38));
    painter.setPen(QPen(QColor(0xD0, 0x30, 0x30), 1));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) painter.drawRect(QRectF(15 + i * 6, 11, 5, 6));
    painter.setPen(QColor(0x6A, 0x3A, 0x10));
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(22);
    f.setBold(true);
    painter.setFont(f);
    painter.drawText(QRect(48, 0, 280, 53), Qt::AlignVCenter | Qt::AlignLeft,
                     QString::fromUtf8("はがき印刷"));
    return p;
}

QPixmap StripTile()
{
    QPixmap p(56, kStripHeight);
    paintBand(p);
    return p;
}

QPixmap StripRight()
{
    QPixmap p(kStripRightWidth, kStripHeight);
    paintBand(p);
    QPainter painter(&p);
    painter.setPen(QColor(0xB0, 0x84, 0x3C));
    painter.drawLine(11, 0, 11, 53);
    return p;
}

namespace {

// The face's art on a transparent ground.
QImage launcherArt(int button)
{
    const int width = button == 4 ? 79 : 56;
    QImage p(width, 48, QImage::Format_ARGB32);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(p.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient g(0, 0, 0, 48);
    g.setColorAt(0, QColor(0xFF, 0xFB, 0xEE));
    g.setColorAt(1, QColor(0xF0, 0xD8, 0xA0));
    painter.setPen(QPen(QColor(0x9A, 0x6A, 0x2A), 1));
    painter.setBrush(g);
    painter.drawRoundedRect(face, 6, 6);
    const QColor ink(0x5A, 0x34, 0x10);
    painter.setPen(QPen(ink, 2));
    switch (button) {
        case 0:  // an open book
            painter.setBrush(Qt::white);
            painter.drawRect(QRectF(14, 12, 13, 22));
            painter.drawRect(QRectF(29, 12, 13, 22));
            break;
        case 1:  // a card with address lines
            painter.setBrush(Qt::white);
            painter.drawRect(QRectF(19, 8, 18, 30));
            painter.setPen(QPen(QColor(0xD0, 0x30, 0x30), 1));
            painter.drawRect(QRectF(22, 11, 12, 4));
            painter.setPen(QPen(ink, 1.5));
            painter.drawLine(QPointF(31, 19), QPointF(31, 34));
            painter.drawLine(QPointF(25, 19), QPointF(25, 34));
            break;
        case 2:  // a card with a picture
            painter.setBrush(Qt::white);
            painter.drawRect(QRectF(19, 8, 18, 30));
            painter.setBrush(QColor(0xE0, 0x60, 0x40));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPointF(28, 20), 5, 5);
            painter.setBrush(QColor(0x40, 0x90, 0x50));
            painter.drawRect(QRectF(21, 28, 14, 7));
            break;
        case 3: {  // a person
            painter.setBrush(QColor(0xF8, 0xE0, 0xC0));
            painter.drawEllipse(QPointF(28, 16), 6, 6);
            QPainterPath body;
            body.moveTo(17, 38);
            body.quadTo(28, 18, 39, 38);
            body.closeSubpath();
            painter.drawPath(body);
            break;
        }
        default:  // a door
            painter.setBrush(QColor(0xC8, 0x9A, 0x60));
            painter.drawRect(QRectF(30, 8, 20, 32));
            painter.setBrush(ink);
            painter.drawEllipse(QPointF(45, 25), 1.5, 1.5);
            break;
    }
    return p;
}

}  // namespace

QPixmap LauncherPicture(int button)
{
    const QImage art = launcherArt(button);
    QImage bitmap(art.width(), 2 * art.height(), QImage::Format_RGB32);
    // Where the art is mostly opaque the picture has its colour and the mask is black; elsewhere
    // the picture is black and the mask white, so that the strip shows through.
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x) {
            const QColor c = art.pixelColor(x, y);
            const bool opaque = c.alpha() >= 128;
            bitmap.setPixel(x, y, opaque ? qRgb(c.red(), c.green(), c.blue()) : qRgb(0, 0, 0));
            bitmap.setPixel(x, art.height() + y, opaque ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return QPixmap::fromImage(bitmap);
}

QPixmap FrameBackground()
{
    QPixmap p(3 * kFrameCellWidth, 3 * kFrameCellHeight);
    QPainter painter(&p);
    // The strip's warm band, a dark line round the outside and a light bevel inside it, so
    // that the corners and edges join into one border however far the edges are repeated.
    QLinearGradient g(0, 0, 0, p.height());
    g.setColorAt(0, QColor(0xF8, 0xE8, 0xC0));
    g.setColorAt(1, QColor(0xE8, 0xC8, 0x8C));
    painter.fillRect(p.rect(), g);
    painter.setPen(QColor(0xB0, 0x84, 0x3C));
    painter.drawRect(p.rect().adjusted(0, 0, -1, -1));
    painter.setPen(QColor(0xFF, 0xFA, 0xEC));
    painter.drawRect(p.rect().adjusted(1, 1, -2, -2));
    painter.setPen(QColor(0xD8, 0xB0, 0x6C));
    painter.drawRect(p.rect().adjusted(4, 4, -5, -5));
    return p;
}

}  // namespace postcardprint::pictures
