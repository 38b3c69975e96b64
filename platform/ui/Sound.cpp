/*
 * Hands a sound file to the first installed command-line player, run as a process of its own.
 */
#include "platform/ui/Sound.h"

#include <QFileInfo>
#include <QLatin1String>
#include <QProcess>
#include <QStandardPaths>

namespace platform::ui {

void PlaySoundFile(const QString& file)
{
    if (!QFileInfo::exists(file)) return;
    for (const char* player : {"pw-play", "paplay", "aplay"}) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(player));
        if (program.isEmpty()) continue;
        // Detached, so the sound plays on after the program ends.
        QProcess::startDetached(program, {file});
        return;
    }
}

}  // namespace platform::ui
