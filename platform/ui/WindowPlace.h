#pragma once

#include <QPoint>
#include <QSize>
#include <Qt>

class QCoreApplication;
class QRect;
class QWidget;

namespace platform::ui {

// Whether a window whose frame's top-left corner is at `topLeft` (pixels, virtual desktop) and
// whose frame is `width` pixels wide keeps its title bar on one of the screens, with room to
// grab it: the strip of a title bar's height along the window's top must show at least half its
// height and a title bar's height of its width on one screen. A saved place that fails this
// would open the window where the family cannot see or move it.
bool titleBarOnScreen(QPoint topLeft, int width);

// Where a window of `width` with the saved place opens: a coordinate past the screens' right or
// bottom edge takes the fallback's, and a place that then still hides the title bar is the
// fallback as a whole.
QPoint placeOnScreen(QPoint saved, int width, QPoint fallback);

// Where a window whose frame is `frame` pixels large and whose frame's top-left corner would be
// at `topLeft` opens: unchanged when the frame lies inside the work area of its screen (the
// screen less the desktop's panels), else moved the least way that puts it inside, when it
// fits there. A larger frame keeps its top-left corner on the work area.
QPoint placeInWorkArea(QPoint topLeft, QSize frame);

// The same inside a given area: unchanged when the frame lies inside it, else moved the least
// way that puts it inside; a frame larger than the area keeps its top-left corner on it.
QPoint placeInArea(QPoint topLeft, QSize frame, const QRect& area);

// The size of the window's frame on the screen: its own size with the borders and the title bar
// the window manager adds; before the window is first shown (when the manager has not framed it
// yet) those of a usual title bar and 4-pixel borders, around the size it will open at; for a
// window resizeFrameTo sized and the manager has not framed yet, the whole size it was given.
QSize frameSizeOf(const QWidget* window);

// Moves a top-level window that is about to open, or is open, so that its frame lies inside the
// work area (placeInWorkArea); a window that already does stays where it is. One not framed yet
// is looked at once more when the window manager has framed it.
void keepInWorkArea(QWidget* window);

// Keeps every top-level window the application shows (main windows, dialogs and message boxes,
// modal or not; not menus or tips) inside the work area as keepInWorkArea does, when it is
// shown and again each time its frame is seen to differ from the one last looked at: the
// window manager frames a window only after it is shown, on a busy desktop late, and a frame
// the guess missed would put the window's edge past the screen's. A window the family moves
// keeps its frame and so stays where it is put. The program's start installs it.
void keepWindowsInWorkArea(QCoreApplication& app);

// Sizes a top-level window so that the whole window, the window manager's frame included, is
// `whole`; one not framed yet is sized again when the manager has framed it (unless it is
// maximised or minimised by then).
void resizeFrameTo(QWidget* window, QSize whole);

// The rectangle of the whole window, the window manager's frame included, in its normal state
// (for a maximised or minimised window, the one it had before): what a window that remembers
// its place stores, so that placeFrameAt puts it back at exactly that rectangle. Stored as the
// window's own area and put back as the frame's, a place would move by the title bar's height
// at every start.
QRect normalFrameGeometry(const QWidget* window);

// Puts a top-level window's whole frame at `whole` (as normalFrameGeometry gave it) and keeps it
// inside the work area; a window not framed yet takes its size again once the manager has
// framed it (resizeFrameTo).
void placeFrameAt(QWidget* window, const QRect& whole);

// Keeps a top-level window from being made smaller than `whole`, the window manager's frame
// included, by a drag of its border as by the program (a stored place, a move asked by another
// program). The frame is known only once the manager has framed the window; until then, and on
// a desktop without frames, the window itself is held to `whole`. A window held at the smallest
// size stays at the smallest size when its frame becomes known.
void setMinimumFrameSize(QWidget* window, QSize whole);

// Turns a hint of a top-level window (kept in front, a title bar's box) on or off. Qt gives a
// widget whose window flags change a new window of the window system, and on a desktop with a
// window manager the new one opens with its client area where the old one's frame stood: a
// border's width and a title bar's height up and left of where it was, its title bar above the
// screen for a window at the top left. A window already made keeps its window of the window
// system and is told the new hint through it, so it stays where it is, as large, showing what it
// showed; a window not made yet takes the hint as any flag. A change of the window's type
// (Qt::WindowType_Mask) is left to Qt, which must make the window anew for it.
void setWindowHint(QWidget* window, Qt::WindowType hint, bool on);

// The height of the strip of a window that must stay on a screen: a title bar's.
int titleBarHeight();

}  // namespace platform::ui
