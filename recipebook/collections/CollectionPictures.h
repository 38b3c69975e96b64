#pragma once

#include <QPixmap>
#include <QSize>

// The pictures of the collection, fridge and advice windows, drawn here rather than shipped:
// the fridge check's background, the six kind tabs in their three looks, and the ornament and
// background of the printed collection sheet.
namespace recipebook::collections::pictures {

QPixmap fridgeBackground(QSize size);
// look 0 normal, 1 pressed, 2 chosen.
QPixmap kindTab(int index, int look, QSize size);
QPixmap printOrnament();
QPixmap printBackground();

}  // namespace recipebook::collections::pictures
