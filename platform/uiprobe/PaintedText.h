#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

class QWidget;

// What a control paints itself, caught by painting it once into a device that draws nothing and
// keeps each text with the box it takes and the room the painter let it show in. A view or graph
// that draws its captions itself, or a grid cell a window draws or shortens itself, is measured as
// a person sees it: by what reaches the screen, not by what the control was told.
namespace platform::uiprobe {

struct PaintedText
{
    QString text;
    QRectF box;   // the text's line box in the control's coordinates
    QRectF room;  // the part of the control the painter let it show in (its clip)
};

struct PaintedPicture
{
    QList<PaintedText> texts;
    QList<QLineF> lines;  // lines and hairline rectangles it painted, in its coordinates
    // The segments of the open strokes it painted (a label's leader and underline, a polyline),
    // in its coordinates: what may run across a text.
    QList<QLineF> strokes;
    int pictures = 0;  // pixmaps and images it painted
};

// Paints control alone (not its children) into the recording device.
PaintedPicture recordPainting(QWidget* control);

// Runs draw on a painter of the recording device of size (the metrics of like's screen): what a
// window's drawing code paints into a picture it shows.
PaintedPicture recordDrawing(const QSize& size, const QWidget* like,
                             const std::function<void(QPainter&, const QSize&)>& draw);

// Paints control and every control under it; the texts only, with no places.
QList<QString> paintedTexts(QWidget* control);

}  // namespace platform::uiprobe
