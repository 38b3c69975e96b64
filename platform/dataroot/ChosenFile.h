#pragma once

#include <fcntl.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "platform/dataroot/DataRoot.h"

// A file the family chose by a dialog (a picture to add, a file to import): it may lie below the
// data root or anywhere else. Below the root it is reached as every file there is (no link
// followed at any level); elsewhere the name is the family's own and is followed as given, a link
// included. Either way only a plain file is opened: a FIFO, a socket or a device is refused
// without the program waiting on it. The pictures the programs show from the data root are
// reached the same way.
namespace platform::dataroot {

// Opens path for reading; false when it is no plain file or cannot be read (a refusal below the
// root is noted as openFile() notes it; elsewhere the family named the file themselves).
bool openChosen(QFile& file, const QString& path);
// The bytes of such a file of at most maxBytes; false when there is none or it is larger.
bool readChosen(const QString& path, QByteArray* bytes, qint64 maxBytes);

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
