#pragma once

#include <fcntl.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "platform/dataroot/DataRoot.h"

// Files the family chose by a dialog (a picture to add, a file to import) and the pictures the
// programs show from the data root, reached through the layer like every other file there.
namespace platform::dataroot {

// The path the layer is given for a file the family chose: below the data root as given (every
// level is looked at without following a link there), elsewhere with its links resolved, since
// the family chose it; so only the file itself must be a plain file.
inline QString chosenPath(const QString& path)
{
    if (path.isEmpty() || isBelowRoot(path)) return path;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// True when path names a plain file that can be opened for reading. A folder is no file, and
// nothing is told of it; a link, a FIFO, a socket or a device is refused (noted, told at the
// next notice) without opening it.
inline bool canRead(const QString& path)
{
    if (path.isEmpty() || kindOf(path) == Kind::Folder) return false;
    const int fd = openFile(path, O_RDONLY);
    if (fd < 0) return false;
    QFile f;
    return f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

}  // namespace platform::dataroot
