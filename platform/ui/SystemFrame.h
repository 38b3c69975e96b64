#pragma once

#include <QRect>

class QWidget;

namespace platform::ui {

// Where the window system shows a top-level window with its frame, as the X server holds the
// window manager's frame around it: the frame the family sees, even while Qt's own idea of the
// frame's borders is still the one it read before the manager finished the frame. Qt's frame
// geometry where there is no X server (offscreen) or no frame.
QRect systemFrameGeometry(const QWidget* window);

// Where the window system shows the top-left corner of the window's own area, inside the
// manager's frame; Qt's idea of it where there is no X server.
QPoint systemWindowPosition(const QWidget* window);

}  // namespace platform::ui
