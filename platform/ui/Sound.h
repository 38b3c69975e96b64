#pragma once

#include <QString>

namespace platform::ui {

// Plays a sound file through the desktop's player, beside any other sound, and returns at
// once. Without the file, a player or a sound device nothing is heard and nothing is said.
void PlaySoundFile(const QString& file);

}  // namespace platform::ui
