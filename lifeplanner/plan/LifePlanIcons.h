#pragma once

#include <QPixmap>
#include <QSize>

// The pictures of the design sheet's tool bar, drawn by the program itself so that they need no
// files: 0 loan, 1 print, 2 plan settings, 3 sticker window, 4 help, 5 end.
namespace lifeplanner::LifePlanIcons {

inline constexpr int kToolIconCount = 6;

QPixmap FncToolIcon(int index, const QSize& size);
// The eraser of the sticker palette.
QPixmap FncEraserIcon(const QSize& size);

}  // namespace lifeplanner::LifePlanIcons
