/*
 * Paints window, tab and print artwork with QPainter, so no image files are loaded. Each picture
 * function creates its own pixmap or image, fills it first because a new one has undefined
 * contents, paints from back to front and returns it by value. Only constant colour tables outlive
 * a call, so the same arguments give the same picture. The pixmap functions need a running
 * QGuiApplication; writeCollectionPhotos saves what dishPhoto paints on a QImage.
 */
#include "recipebook/collections/CollectionPictures.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace recipebook::collections::pictures {

QPixmap fridgeBackground(QSize size)
{
    QPixmap pm(size);
    pm.fill(QColor(232, 246, 250));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A fridge on the left: two doors and their handles.
    const int w = size.width() / 4, h = size.height() * 8 / 10;
    // Integer arithmetic: a size of 240 x 200 gives w = 60, h = 160 and a body starting at (10,
    // 20).
    const QRect body(size.width() / 24, size.height() / 10, w, h);
    p.setPen(QPen(QColor(90, 140, 170), 2));
    p.setBrush(QColor(250, 252, 255));
    p.drawRoundedRect(body, 10, 10);
    p.drawLine(body.left(), body.top() + h / 3, body.right(), body.top() + h / 3);
    p.setBrush(QColor(90, 140, 170));
    // The upper door is h / 3 tall, so taking off 24 leaves 12 pixels above and below the handle:
    // 29 high for h = 160. A picture height under 94 would leave no handle height.
    p.drawRoundedRect(QRect(body.right() - 14, body.top() + 12, 5, h / 3 - 24), 2, 2);
    p.drawRoundedRect(QRect(body.right() - 14, body.top() + h / 3 + 12, 5, h / 3), 2, 2);
    // A few foods on the shelves.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 120, 90));
    p.drawEllipse(QPoint(body.left() + w / 4, body.top() + h * 2 / 3), 9, 9);
    p.setBrush(QColor(250, 220, 90));
    p.drawEllipse(QPoint(body.left() + w / 2, body.top() + h * 2 / 3 + 4), 8, 6);
    p.setBrush(QColor(120, 190, 110));
    p.drawEllipse(QPoint(body.left() + w / 3, body.top() + h * 5 / 6), 11, 7);
    return pm;
}

QPixmap kindTab(int index, int look, QSize size)
{
    static const QColor colours[] = {QColor(236, 150, 120), QColor(150, 190, 110),
                                     QColor(240, 200, 100), QColor(140, 170, 220),
                                     QColor(200, 150, 210), QColor(240, 140, 160)};
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The colours repeat after six, index 6 taking the first again. The index must not be
    // negative, since % keeps the sign.
    QColor c = colours[index % 6];
    if (look == 1) c = c.darker(130);
    if (look == 2) c = c.lighter(115);
    // The inset leaves room for the 3 pixel outline of look 2, half of which lies outside the
    // rectangle.
    const QRect r = pm.rect().adjusted(2, 2, -2, -2);
    p.setPen(QPen(look == 2 ? QColor(200, 40, 60) : c.darker(150), look == 2 ? 3 : 1));
    p.setBrush(c);
    p.drawRoundedRect(r, 8, 8);
    // A plate with a bowl: the same for every kind, the colour tells them apart.
    p.setBrush(Qt::white);
    p.setPen(QPen(c.darker(160), 1));
    // The shorter side limits the plate: a 64 x 36 tab gives r = 60 x 32 and d = 21, so radii of
    // 10 and 7.
    const int d = std::min(r.width(), r.height()) * 2 / 3;
    p.drawEllipse(r.center(), d / 2, d / 3);
    p.setBrush(c.lighter(140));
    p.drawEllipse(r.center() - QPoint(0, d / 10), d / 4, d / 6);
    return pm;
}

QPixmap printOrnament()
{
    QPixmap pm(60, 80);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 120, 130));
    QPainterPath leaf;
    leaf.moveTo(30, 5);
    // The two curves mirror each other about x = 30 (control points at 55 and 5) and meet at top
    // and bottom, which closes the shape for filling.
    leaf.cubicTo(55, 25, 55, 55, 30, 75);
    leaf.cubicTo(5, 55, 5, 25, 30, 5);
    p.drawPath(leaf);
    return pm;
}

QPixmap printBackground()
{
    QPixmap pm(680, 1050);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(236, 180, 180), 6));
    p.drawRoundedRect(pm.rect().adjusted(8, 8, -8, -8), 30, 30);
    p.setPen(QPen(QColor(250, 220, 220), 2));
    p.drawRoundedRect(pm.rect().adjusted(20, 20, -20, -20), 24, 24);
    return pm;
}

QImage dishPhoto(int seed, QSize size)
{
    static const QColor cloths[] = {QColor(238, 226, 205), QColor(214, 232, 222),
                                    QColor(236, 214, 214), QColor(220, 226, 240),
                                    QColor(244, 236, 206), QColor(226, 218, 236)};
    static const QColor foods[] = {
        QColor(250, 250, 245), QColor(226, 120, 70), QColor(120, 170, 80),  QColor(200, 150, 90),
        QColor(240, 200, 80),  QColor(180, 90, 60),  QColor(230, 230, 200), QColor(90, 140, 60)};
    QImage image(size, QImage::Format_RGB32);
    // The cloth repeats every 6 seeds and the foods every 8, so seeds 24 apart give the same
    // picture. A negative seed would index before the tables.
    image.fill(cloths[seed % 6]);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // Wood grain of the table along the bottom edge.
    p.setPen(QPen(cloths[seed % 6].darker(112), 1));
    // Seven lines at eighths of the height, each ending 4 pixels lower on the right: at height 200
    // the first runs from 25 to 29.
    for (int i = 1; i < 8; ++i) p.drawLine(QPointF(0, h * i / 8), QPointF(w, h * i / 8 + 4));
    // A main plate, a bowl of rice or bread, a soup bowl and a small dish.
    const QPointF centres[] = {
        {w * 0.38, h * 0.52}, {w * 0.78, h * 0.30}, {w * 0.78, h * 0.74}, {w * 0.14, h * 0.24}};
    // Radii depend on the height alone, so the dishes stay round and a wider image only spreads
    // them.
    const double radii[] = {h * 0.30, h * 0.17, h * 0.17, h * 0.12};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(170, 170, 170), 1));
        p.setBrush(i == 2 ? QColor(120, 60, 40) : Qt::white);
        p.drawEllipse(centres[i], radii[i], radii[i]);
        p.setPen(Qt::NoPen);
        // Neighbouring dishes take successive foods: seed 3 gives entries 1, 2, 3 and 4. The
        // smaller ellipse leaves the dish's rim visible.
        p.setBrush(foods[size_t((seed * 3 + i) % 8)]);
        p.drawEllipse(centres[i], radii[i] * 0.68, radii[i] * 0.6);
    }
    // Chopsticks.
    p.setPen(QPen(QColor(110, 70, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.06, h * 0.92), QPointF(w * 0.58, h * 0.90));
    p.drawLine(QPointF(w * 0.06, h * 0.96), QPointF(w * 0.58, h * 0.95));
    return image;
}

// The folder must end with a separator, because the name is simply appended. Seeds run from 0 to 6
// in the order of the names, so reordering them changes the pictures. The first failed save stops
// the loop and leaves the files already written.
bool writeCollectionPhotos(const QString& folder)
{
    const char* const names[] = {"kondt0101.png", "kondt0102.png", "kondt0201.png", "kondt0202.png",
                                 "kondt0301.png", "kondt0401.png", "kondt0501.png"};
    int seed = 0;
    for (const char* name : names)
        if (!dishPhoto(seed++, QSize(280, 200)).save(folder + QString::fromLatin1(name)))
            return false;
    return true;
}

}  // namespace recipebook::collections::pictures
