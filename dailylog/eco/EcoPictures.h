#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

// The eco check's own pictures, drawn here: the item icons over the day grid's columns and the
// marks of the meter strip.
namespace dailylog::eco::EcoPictures {

// The grey of the boxes the item icons stand in.
inline const QColor kIconGround{192, 192, 192};

// The icon of item 1-9 (rubbish, steel can, aluminium can, plastic bottle, glass bottle, food
// tray, paper carton, kerosene, petrol) on its grey ground, `size` pixels.
QPixmap FncItemIcon(int item, QSize size);

// The marks of the meter strip, black lettering on a clear ground so that the strip's colour
// shows through: the cubic metre after the water and gas readings, and the words of the CO2
// total.
QPixmap FncCubicMetreMark(QSize size);
QPixmap FncCo2Mark(QSize size);

}  // namespace dailylog::eco::EcoPictures
