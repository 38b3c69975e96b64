/*
 * Opens and reads a chosen file; readChosen gets its file from openChosen, which leaves paths
 * below the root to openFile.
 */
#include "platform/dataroot/ChosenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dataroot/DataRoot.h"

namespace platform::dataroot {

bool openChosen(QFile& file, const QString& path)
{
    if (path.isEmpty()) return false;
    if (isBelowRoot(path)) return openFile(file, path, QIODevice::ReadOnly);
    // Non-blocking until fstat shows a plain file: a FIFO with no writer is never waited on.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st
    {
    };
    const int fl = ::fcntl(fd, F_GETFL);
    // The type is checked on the descriptor, not the name, so a later swap at the name changes
    // nothing.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || fl < 0 ||
        ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool readChosen(const QString& path, QByteArray* bytes, qint64 maxBytes)
{
    QFile file;
    if (!openChosen(file, path) || file.size() > maxBytes) return false;
    *bytes = file.read(maxBytes + 1);
    // One byte past the limit was asked for, so growth after the size check shows: with maxBytes
    // 10, 11 bytes give false.
    return bytes->size() <= maxBytes;
}

}  // namespace platform::dataroot
