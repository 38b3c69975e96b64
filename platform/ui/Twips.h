#pragma once

#include <QFont>
#include <QString>

class QWidget;

// Twips are 1/1440 inch; conversions use the screen's logical dots per inch.
namespace platform::ui {

double twipsPerPixelX();
double twipsPerPixelY();
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
int pixelsToTwipsX(double pixels);
int pixelsToTwipsY(double pixels);

// The font family that stands in for a Windows font name ("ＭＳ 明朝", "MS P Gothic",
// "ＭＳ Ｐゴシック", "@ＭＳ 明朝" …): the IPA fonts, through one table. Unknown names pass through.
QString substituteFontFamily(const QString& windowsName);
// Makes the program's fonts the suite's by name, the same whatever the desktop's language: a
// font made with a Windows name ("ＭＳ ゴシック", a QFont of its own or one a window is given)
// gets the face of the table above, never the face fontconfig prefers for the locale (under
// ja_JP.UTF-8 its default face is IPAゴシック, under C.UTF-8 DejaVu Sans), and the application's
// font, which every window that names no font of its own uses, is "MS UI Gothic" 9 points.
// Called right after the application object is made (startProgram; the tests' main).
void useSuiteFonts();
// A QFont of the substituted family at the given point size.
QFont makeFont(const QString& windowsName, double pointSize, bool bold = false, bool italic = false,
               bool underline = false, bool strikeOut = false);

}  // namespace platform::ui
