#pragma once

#include <QImage>
#include <QString>

namespace lifeplanner::StickerPictures {

// Reads the sticker pictures of a folder on a pool thread while the start goes on, so that the
// palette, built just after the first window is shown, finds them decoded. Only the files found
// when the reading starts are read; calling it again for the same folder does nothing.
void preload(const QString& folder);

// The picture read ahead for `path`, when that file is still the one that was read (the same
// size and time of change); a null image otherwise, and the caller reads the file itself.
// Waits for a reading still going on.
QImage take(const QString& path);

}  // namespace lifeplanner::StickerPictures
