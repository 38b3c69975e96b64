#pragma once

#include <QPoint>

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

// The height of the strip of a window that must stay on a screen: a title bar's.
int titleBarHeight();

}  // namespace platform::ui
