#pragma once

#include <QRect>

class QWidget;

namespace platform::ui {

// Where the window system shows a top-level window with its frame, as the X server holds the
// window manager's frame around it: the frame the family sees, even while Qt's own idea of the
// frame's borders is still the one it read before the manager finished the frame. Qt's frame
// geometry where there is no X server (offscreen) or no frame.
QRect systemFrameGeometry(const QWidget* window);

// Where the window's own area lies inside the manager's frame (the frame's left and top borders),
// as the window system holds it: a frame keeps it wherever it is moved, so a place for the frame
// is the window's own place less it, whatever the manager is doing meanwhile. None where there
// is no X server or no frame.
QPoint systemFrameOffset(const QWidget* window);

}  // namespace platform::ui
