#pragma once

#include <QPixmap>
#include <QString>
#include <cstdint>

class QLabel;
class QWidget;

// Skinned drawing of windows: tool-bar strips, tiled backgrounds, the main-tab column, the
// frames around tool icons, and their scaling when the screen runs with large fonts. Places
// and sizes are in twips. Image controls are QLabels holding a picture; picture boxes and
// windows take the paint on their kept drawing layer (SkinCanvas).
namespace common::basFrmDisp {

// What the drawing needs of the screen and the window system, in twips.
struct ScreenMetrics
{
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    QString osName;          // "XP" for the one system with a taller standard window
    int32_t frameWidth = 0;  // twice the sizing frame's width
    int32_t frameHeight = 0;
    int32_t captionHeight = 0;      // the caption alone
    int32_t captionMenuHeight = 0;  // caption and menu bar
};
// The screen's measures (the platform's twips per pixel and the usual frame sizes) unless a
// test set others.
ScreenMetrics Metrics();
void SetMetrics(const ScreenMetrics& metrics);
void ResetMetrics();
double TwipsPerPixelX();
double TwipsPerPixelY();

// Set once at start-up (15 / twips per pixel X), read by every helper.
extern float PixelScale;
extern int32_t StdWinHeight;
extern int32_t StdWinWidth;
extern int32_t StdWinHeight2;
extern int32_t StdWinWidth2;
// 0 while no tool icon is pressed; the pressed strip's handle after a press.
extern int32_t ToolPressHwnd;

// Sets PixelScale from the screen and computes the four standard sizes.
void SubSetPixelScale();
void SubSetWindowSizes();

// Window width and height in twips as the sizing helpers count them: the client area plus
// the frame (and the caption, with the menu bar when the window has one).
int32_t FormWidth(const QWidget* form);
int32_t FormHeight(const QWidget* form);

void SubImageScale(QWidget* form, int16_t mode);
void SubImageScaleOne(QLabel* image);
void SubDrawToolBar(QWidget* strip, QLabel* left, QLabel* slot, QLabel* separator, QLabel* fill,
                    QLabel* right, int16_t slots);
// The frame helpers take any control standing on the strip: an image or a picture button.
void SubDrawImageFrame(QWidget* strip, QWidget* icon, const QPixmap& background);
void SubDrawBevel(QWidget* strip, QWidget* icon);
void SubDrawBevel2(QWidget* strip, QWidget* icon);
void SubDrawBevel3(QWidget* strip, QWidget* icon);
void SubFitControl(int16_t direction, int16_t withFrame, QWidget* form, QWidget* control,
                   int32_t start, int32_t margin, uint8_t withMenu);
float FncTabIconLeft(int16_t state);
void SubTileBackground(QWidget* target, int16_t topOffset, QLabel* top, QLabel* topRight,
                       QLabel* body, QLabel* right, QLabel* bottom, QLabel* bottomRight,
                       int16_t tileHeight, int16_t tileWidth, uint8_t noMenu);
void SubDrawMainTabBase(QWidget* column, int16_t topOffset, QLabel* tile, QLabel* bottom);

// Places in twips of a control inside its parent.
int32_t ControlLeft(const QWidget* control);
int32_t ControlTop(const QWidget* control);
int32_t ControlWidth(const QWidget* control);
int32_t ControlHeight(const QWidget* control);
void MoveControl(QWidget* control, double left, double top, double width = -1, double height = -1);

// The list window's sub tabs. The top of a sub-tab icon in twips: a selected tab (state 1)
// stands 2 pixels higher, an unselected one (0) where it is; any other state gives 0.
float FncTabIconTop(int16_t state, float top);
// With large fonts only (fewer than 15 twips a pixel): the images "imgTopic", "imgToolLeft1"
// and "imgToolLeft2" grow by the pixel factor, every image stretches its picture to its size
// and every picture box paints its picture again over its whole area.
void SubScaleListImages(QWidget* form);
// Tiles the area under topOffset (twips) with six pictures: the left column, the top row and
// the inside, the right column, and the bottom-left, bottom and bottom-right cells; the right
// column and the bottom row lie flush with the area's edges. tileSize in pixels.
void SubDrawSubTabBase(QWidget* target, int16_t topOffset, QLabel* left, QLabel* inner,
                       QLabel* right, QLabel* bottomLeft, QLabel* bottom, QLabel* bottomRight,
                       int16_t tileSize);

}  // namespace common::basFrmDisp
