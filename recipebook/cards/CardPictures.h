#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

// The pictures of the supplied recipe cards, drawn rather than shipped: a photo of each supplied
// recipe and an introduction picture of each author.
namespace recipebook::cards::pictures {

// An author at the stove in a chef's hat and apron; the author number picks the colours.
QImage authorPortrait(int author, QSize size);

// Writes the photo of every supplied card (drawn by photo with a seed of its own) into
// photoFolder and the introduction pictures into introFolder, under the names the recipe
// templates store; false when a folder cannot be made or a file cannot be written.
bool writeCardPictures(const QString& photoFolder, const QString& introFolder,
                       const std::function<QImage(int seed, QSize size)>& photo);

}  // namespace recipebook::cards::pictures
