#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <functional>
#include <vector>

// Pictures the first windows draw in code, drawn on Qt's thread pool while the windows are
// built: a window asks for a picture by its name and takes the one drawn ahead, waiting for it if
// it is still being drawn, or draws it itself when none was started. A picture with text is laid
// out in the application's font, so one drawn while another font was the application's is drawn
// again. Called from the main thread only; the drawing needs no widget and is the same whichever
// thread runs it.
namespace socialbook::PicturesAhead {

struct Ahead
{
    QString name;
    std::function<QImage()> draw;
};
// A transparent picture of the size (1 by 1 at least) in the format a transparent-filled pixmap
// takes, to draw a picture into on any thread: one drawn ahead is then the one drawn in place.
QImage FncCanvas(const QSize& size);

// Starts drawing the pictures one after another on one pool thread, in the order given, each
// under its name; a picture drawn or being drawn already is left out.
void SubDrawAhead(std::vector<Ahead> pictures);
// The picture under the name: the one drawn ahead, else draw() run here (and kept for the next
// asking).
QImage FncPicture(const QString& name, const std::function<QImage()>& draw);
// The same picture as the pixmap a window shows.
QPixmap FncPixmap(const Ahead& picture);

// Forgets every picture drawn, drawn ahead or read ahead (waiting for those still being made).
void SubForget();

// Starts reading the picture file on the thread pool, for a window about to be built with it.
void SubReadAhead(const QString& file);
// The picture read ahead from the file, waited for if still being read, when the file is still
// the one that was read (same size and time); else a null picture, and the window reads the file
// as it always does. A reading is handed out once.
QImage FncTakeRead(const QString& file);

}  // namespace socialbook::PicturesAhead
