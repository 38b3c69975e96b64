#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>

class QLabel;
class QPainter;
class QWidget;

// The drawn pictures of a main window's tab column that the applications share: the column
// strip with one tab brought to the front, and the name lettering under a tab icon. Any thread
// may draw them.
namespace common::TabColumnPictures {

// The colours of a column strip: the column itself, the front tab (the working area's colour,
// which it joins), the tabs behind, and the edges.
struct Colours
{
    QColor column;
    QColor front;
    QColor back;
    QColor edge;
};

// The six icon tops of a tab column in twips from the column's top; the strip begins 960 twips
// down, under the title.
inline constexpr std::array<int, 6> kIconTops{1140, 2100, 3060, 3960, 4920, 5820};

// Top of tab i (0-5) in the strip picture, in twips from the picture's top; every tab is 900
// twips high.
int FncTabTop(int index);
// A transparent picture of the size in twips.
QImage FncCanvas(double widthTwips, double heightTwips, double twipsPerPixelX,
                 double twipsPerPixelY);
// The strip below the title (1440 x 5715 twips) with tab `selected` in front, joined to the
// working area on its right; the other tabs stand back. Another `selected` puts none in front.
QImage FncColumnImage(int selected, const Colours& colours, double twipsPerPixelX,
                      double twipsPerPixelY);
// A tab icon's picture (840 x 750 twips) and the box its drawing stands in, above the name.
struct IconCanvas
{
    QImage image;
    double square = 0;  // the height of the picture's part above the name, in pixels
    QRectF box;
};
IconCanvas FncIconCanvas(double twipsPerPixelX, double twipsPerPixelY);
// A green leaf across the box; the painter keeps the leaf's pen and brush.
void SubDrawLeaf(QPainter& painter, const QRectF& box);
// The title picture's ground (1260 x 960 twips): white at the top to the column's colour.
QImage FncTopicGround(const QColor& column, double twipsPerPixelX, double twipsPerPixelY);
// Writes a tab's name under its picture, the lower part of an icon `width` x `height` pixels
// whose picture takes the top `pictureHeight` pixels; a long name gets smaller letters.
void SubDrawIconName(QPainter& painter, const QString& name, double width, double height,
                     double pictureHeight);

// The title pieces at the column's top: the title picture `imgTopic` (0,0 1260 x 960 twips),
// its edge `imgToolLeft` (1260,0 180 x 960) and the emblem `imgTopicSub` (270,120 840 x 720),
// which lies on the title picture; all empty, for the window to fill.
struct Title
{
    QLabel* imgTopic = nullptr;
    QLabel* imgToolLeft = nullptr;
    QLabel* imgTopicSub = nullptr;
};
Title FncMakeTitle(QWidget* column);
// The column's background pieces below the tabs, the skin's filler `imgMainTab2_0` (hidden: it
// is only painted from) and its bottom piece `imgMainTab2_1`, at the given tops in twips.
std::array<QLabel*, 2> FncMakeBasePieces(QWidget* column, int32_t tileTop = 0,
                                         int32_t bottomTop = 0);

}  // namespace common::TabColumnPictures
