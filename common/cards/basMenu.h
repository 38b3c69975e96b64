#pragma once

#include <cstdint>

class QWidget;

// The end of an application of the card services when its main window goes, and keeping a
// window above the others while the card windows close.
namespace common::cards::basMenu {

// Nothing while the window collection still holds a window. Otherwise the dialogs and windows
// are closed; unless one refused, the shared pick lists are closed and the end step of the
// operation check runs. True when the application ended.
bool SubAppEnd(QWidget* mainForm);

// -1 keeps the window above the others, 0 puts it back into the normal order, without moving,
// resizing or activating it; the window is shown. Only where the window system lets a program
// order its windows (X11); elsewhere nothing changes.
void SubTopMost(QWidget* form, int16_t mode);

}  // namespace common::cards::basMenu
