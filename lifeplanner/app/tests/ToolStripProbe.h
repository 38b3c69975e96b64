#pragma once

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "common/ui/SkinCanvas.h"

// What a person sees of a sheet's tool strip, read from its pixels.
namespace lifeplanner::toolstrip {

// The colour of one side of an icon's frame on the strip, by name: "white", "black", or "strip"
// where the strip's own painted picture shows.
inline QString side(const QImage& shown, const QImage& painted, QPoint at)
{
    const QColor c = shown.pixelColor(at);
    if (c == painted.pixelColor(at)) return QStringLiteral("strip");
    if (c == QColor(Qt::white)) return QStringLiteral("white");
    if (c == QColor(Qt::black)) return QStringLiteral("black");
    return c.name();
}

// The frame around icon as it shows on strip: top/left/bottom/right, where the frame's lines
// stand one pixel in from the icon's top and left, on the first column past its 56-pixel slot
// and two pixels above its bottom.
inline QString frame(QWidget* strip, QWidget* icon)
{
    QApplication::processEvents();
    const QImage shown = strip->grab().toImage();
    const QImage painted = common::SkinCanvas::layer(strip).toImage();
    const int l = icon->x();
    const int t = icon->y();
    const int w = icon->width() - 1;  // the slot
    const int h = icon->height();
    return side(shown, painted, {l + w / 2, t + 1}) + "/" +
           side(shown, painted, {l + 1, t + h / 2}) + "/" +
           side(shown, painted, {l + w / 2, t + h - 2}) + "/" +
           side(shown, painted, {l + w, t + h / 2});
}

// The top-left corner of the first pixel of icon's picture that differs from the strip's
// painted picture, in strip coordinates; (-1, -1) when none does.
inline QPoint picture(QWidget* strip, QWidget* icon)
{
    QApplication::processEvents();
    const QImage shown = strip->grab().toImage();
    const QImage painted = common::SkinCanvas::layer(strip).toImage();
    const QRect inside = icon->geometry().adjusted(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (shown.pixelColor(x, y) != painted.pixelColor(x, y)) return {x, y};
    return {-1, -1};
}

}  // namespace lifeplanner::toolstrip
