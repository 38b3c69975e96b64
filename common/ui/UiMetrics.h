#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

// Screen measures of the window framework: twips per pixel and the suite's fonts.
namespace common::ui {

// Twips per pixel of the screen (15 at 96 dots per inch, 12 with large fonts).
double twipsPerPixel();
// A rectangle given in twips, in pixels.
QRect twipsRect(double left, double top, double width, double height);
// Where a caption stands above its field: one line of the caption's font high, ending where the
// field begins, so no part of its text lies under the field (a caption given the field's own
// spacing of 195 twips is shorter than a line of the suite's fonts); as wide as the field or
// its text, up to widest, so captions of fields side by side stay apart.
QRect captionAbove(const QFontMetrics& caption, const QString& text, const QRect& field,
                   int widest);
// The suite's font for a Windows font name, at a point size.
QFont suiteFont(const QString& windowsName, double pointSize, bool bold = false);

}  // namespace common::ui
