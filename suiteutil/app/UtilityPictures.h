#pragma once

#include <QPixmap>
#include <QString>

// The pictures of the utility's windows, drawn at run time: a button face with a sign, the
// small picture of the busy windows and the version picture.
namespace suiteutil::pictures {

QPixmap FncButtonFace(int index, const QSize& size);
// Draws the six button faces of this size on a helper thread, so that the menu, built later,
// finds them drawn instead of drawing them while the family waits. The faces are the same
// either way. Call it from the program's start, after the application object is made.
void prepareButtonFaces(const QSize& size);
QPixmap FncBusyPicture(const QSize& size);
QPixmap FncVersionPicture(const QSize& size);

}  // namespace suiteutil::pictures
