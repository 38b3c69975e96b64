// The book file's lock: an address book holds a lock on its open book's file until it closes
// it, and opens no book that another program holds so. Linux opens a file for anyone who may
// read it; the lock is what tells two programs (two accounts of the household sharing a book)
// that the book is in use, before both change it and one's work is lost.
//
// The lock is an open-file-description record lock on the file's first byte: the database
// engine's own locks (whole-file flock while a connection is open, record locks far beyond the
// first byte) are left alone, so the book still opens for reading in this and other programs,
// and the engine closing its own descriptors does not let go of it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "addressbook/data/recstore.h"
#include "platform/paths/ByteNames.h"

namespace addressbook {

namespace {

int openForLock(const QString& path, int mode)
{
    // Non-blocking and not through a link at the last name: a FIFO planted there does not wait.
    // A book named in CP932 bytes is found by them.
    const int fd = ::open(platform::paths::diskPath(path).constData(),
                          mode | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) return -1;
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sameFile(int a, int b)
{
    struct stat sa = {}, sb = {};
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

struct flock firstByte(short type)
{
    struct flock l = {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = 0;
    l.l_len = 1;
    return l;
}

}  // namespace

bool recstore_c::HeldElsewhere(const QString& path) const
{
    const int fd = openForLock(path, O_RDONLY);
    if (fd < 0) return false;  // nothing to hold; the open itself tells what is wrong
    bool held = false;
    if (!(m_bookLockFd >= 0 && sameFile(fd, m_bookLockFd))) {
        struct flock l = firstByte(F_WRLCK);
        held = ::fcntl(fd, F_OFD_GETLK, &l) == 0 && l.l_type != F_UNLCK;
    }
    ::close(fd);
    return held;
}

bool recstore_c::takeBookLock(const QString& path)
{
    // A book this account may only read is held for reading: another program still sees it
    // held.
    int fd = openForLock(path, O_RDWR);
    short type = F_WRLCK;
    if (fd < 0) {
        fd = openForLock(path, O_RDONLY);
        type = F_RDLCK;
    }
    if (fd < 0) return false;
    struct flock l = firstByte(type);
    if (::fcntl(fd, F_OFD_SETLK, &l) != 0) {
        ::close(fd);
        return false;
    }
    dropBookLock();
    m_bookLockFd = fd;
    return true;
}

void recstore_c::dropBookLock()
{
    if (m_bookLockFd >= 0) ::close(m_bookLockFd);
    m_bookLockFd = -1;
}

}  // namespace addressbook
