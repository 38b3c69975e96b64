#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <functional>

class QGraphicsView;
class QLabel;
class QPainter;
class QWidget;

// A picture a window's own code draws (a chart drawn into an image, a heading drawn into a
// pixmap) reaches the screen as pixels: nothing that measures a window's texts can read it. The
// window keeps its drawing beside the control that shows the picture, and the look-and-fit check
// runs it once more into a device that keeps each text with its box, so the texts of the picture
// are measured as a person sees them. Nothing runs the drawing unless the check asks.
//
// The check finds it as a child object named kObjectName of the control, through its invokable
// methods "place()" (QRect: where the picture shows in the control) and "draw(QPainter*, QSize)".
namespace platform::probehook {

using PictureDraw = std::function<void(QPainter&, const QSize&)>;

inline constexpr char kPictureDrawingName[] = "lumora6_pictureDrawing";

// Keeps draw as the drawing of the picture shows shows, in place (by default: a label's pixmap
// where the label aligns it, else the whole control); a drawing kept before is replaced.
void keepPictureDrawing(QWidget* shows, PictureDraw draw, std::function<QRect()> place = {});

// The drawing kept for shows (empty when none).
PictureDraw pictureDrawing(const QWidget* shows);

// Keeps as the drawing of view (a chart) the view's own rendering of what it shows now, so a
// chart's labels, leaders and axis numbers are measured in whatever mode the window is in.
void keepViewDrawing(QGraphicsView* view);

// Draws a picture of size with draw on fill, shows it in label and keeps draw as its drawing.
void showDrawnPicture(QLabel* label, const QSize& size, const PictureDraw& draw,
                      const QColor& fill = Qt::transparent);

}  // namespace platform::probehook
