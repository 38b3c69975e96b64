#pragma once

#include <QPixmap>
#include <cstdint>

class QWidget;

// A picture of a window as the screen shows it, made by rendering the window and its children
// into a picture of the asked size (in pixels). area -1 takes the client area, which is all a
// Qt widget has. An absent window or an empty size gives a null picture.
namespace panelctl {

QPixmap capture_window(QWidget* window, int16_t area, int width, int height);

}  // namespace panelctl
