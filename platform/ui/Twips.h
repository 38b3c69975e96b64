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
// A QFont of the substituted family at the given point size.
QFont makeFont(const QString& windowsName, double pointSize, bool bold = false, bool italic = false,
               bool underline = false, bool strikeOut = false);

}  // namespace platform::ui
