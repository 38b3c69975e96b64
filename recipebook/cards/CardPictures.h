#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

// The pictures of the supplied recipe cards, drawn rather than shipped: a photo of each supplied
// recipe and an introduction picture of each author.
namespace recipebook::cards::pictures {

// The picture of a tool-bar command of the recipe card (index as the card's tool icons: 0
// search, 1 new, 2 add, 3 overwrite, 4 delete, 5 print, 6 help, 7 and 11 close, 8 the page
// button at rest, 9 its right half pointed at (next), 10 its left half (previous)).
QImage toolIcon(int index, QSize size);

// The pieces the tool bar is painted from: 0 left end, 1 command slot, 2 separator, 3 fill,
// 4 right end.
QImage toolBase(int part, QSize size);

// An author at the stove in a chef's hat and apron; the author number picks the colours.
QImage authorPortrait(int author, QSize size);

// Writes the photo of every supplied card (drawn by photo with a seed of its own) into
// photoFolder and the introduction pictures into introFolder, under the names the recipe
// templates store; false when a folder cannot be made or a file cannot be written.
bool writeCardPictures(const QString& photoFolder, const QString& introFolder,
                       const std::function<QImage(int seed, QSize size)>& photo);

}  // namespace recipebook::cards::pictures
