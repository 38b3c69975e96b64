#pragma once

#include <QPixmap>

// The pictures of the postcard program's strip and buttons, drawn by code for the project.
namespace postcardprint::pictures {

// The strip's left part (334 × 53), its middle tile (56 × 53) and its right end (12 × 53).
constexpr int kStripHeight = 53;
constexpr int kStripLeftWidth = 334;
constexpr int kStripRightWidth = 12;
// The strip's band (light above, darker below, a line at the foot) in any size.
QPixmap Band(int width, int height);
QPixmap StripLeft();
QPixmap StripTile();
QPixmap StripRight();
// A launcher button's picture: 0 address book, 1 address side, 2 picture side, 3 sender,
// 4 exit (wider). Its upper half (48 high) is the picture, black where the background shows;
// its lower half the mask, black where the picture is opaque and white elsewhere.
QPixmap LauncherPicture(int button);
// The side frames' background around the view: 3 x 3 cells of 70 x 69 (corners, edges and a
// centre that is never drawn).
constexpr int kFrameCellWidth = 70;
constexpr int kFrameCellHeight = 69;
QPixmap FrameBackground();

}  // namespace postcardprint::pictures
