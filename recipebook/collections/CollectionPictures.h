#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// The pictures of the collection, fridge and advice windows, drawn here rather than shipped:
// the fridge check's background, the six kind tabs in their three looks, and the ornament and
// background of the printed collection sheet.
namespace recipebook::collections::pictures {

QPixmap fridgeBackground(QSize size);
// look 0 normal, 1 pressed, 2 chosen.
QPixmap kindTab(int index, int look, QSize size);
QPixmap printOrnament();
QPixmap printBackground();

// A table seen from above with the dishes of one meal; the seed varies cloth, plates and food.
QImage dishPhoto(int seed, QSize size);
// The photos of the prepared collections (file name and seed), written into a folder; false
// when one cannot be written.
bool writeCollectionPhotos(const QString& folder);

}  // namespace recipebook::collections::pictures
