#pragma once

#include <cstdint>

class QWidget;

// Keeping a window above the others around a question. Only the X11 window system lets a
// program place its window above all others; elsewhere the window is just shown.
namespace socialbook::basMenu {

// 1: shown and kept above the other windows, not activated; 0: shown, back in the normal
// order; any other mode: nothing.
void SubTopMostShow(QWidget* form, int16_t mode);

}  // namespace socialbook::basMenu
