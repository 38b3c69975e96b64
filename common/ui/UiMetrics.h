#pragma once

#include <QFont>
#include <QRect>
#include <QString>

// Screen measures of the window framework: twips per pixel and the suite's fonts.
namespace common::ui {

// Twips per pixel of the screen (15 at 96 dots per inch, 12 with large fonts).
double twipsPerPixel();
// A rectangle given in twips, in pixels.
QRect twipsRect(double left, double top, double width, double height);
// The suite's font for a Windows font name, at a point size.
QFont suiteFont(const QString& windowsName, double pointSize, bool bold = false);

}  // namespace common::ui
