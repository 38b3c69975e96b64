#pragma once

namespace common::basWinReDraw {

// Repaints, at once, every visible window of the application under the screen rectangle
// (pixels; right and bottom exclusive). True when something could be repainted or nothing
// lay there; false for an empty rectangle.
bool SubRedrawRect(int left, int top, int right, int bottom);

}  // namespace common::basWinReDraw
