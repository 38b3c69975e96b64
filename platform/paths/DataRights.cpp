#include "platform/paths/DataRights.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

namespace platform::paths {

namespace {

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

bool sharedFolder(const QString& folder)
{
    struct stat st
    {
    };
    return ::stat(encoded(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           (st.st_mode & S_ISGID);
}

QString folderOf(const QString& path)
{
    QString s = path;
    while (s.size() > 1 && s.endsWith(u'/')) s.chop(1);
    return QFileInfo(s).absolutePath();
}

// The rights an entry gets below a folder, shared or not.
mode_t wanted(mode_t type, bool shared)
{
    if (S_ISDIR(type)) return shared ? (S_ISGID | 0770) : 0700;
    return shared ? 0660 : 0600;
}

// Gives the entry open as fd its rights; counts a change.
void fit(int fd, const struct stat& st, bool shared, int* changed)
{
    const mode_t want = wanted(st.st_mode, shared);
    if ((st.st_mode & 07777) == want) return;
    if (::fchmod(fd, want) == 0 && changed) ++*changed;
}

// A folder below a folder of the data root, open as dirFd: its entries, then itself.
void tightenAt(int dirFd, int depth, int* changed)
{
    // A deeper tree than any the suite makes is left as it is rather than walked on and on.
    if (depth > 64) return;
    const int walkFd = ::dup(dirFd);
    if (walkFd < 0) return;
    DIR* dir = ::fdopendir(walkFd);
    if (!dir) {
        ::close(walkFd);
        return;
    }
    struct stat self
    {
    };
    const bool selfShared = ::fstat(dirFd, &self) == 0 && (self.st_mode & S_ISGID);
    while (struct dirent* e = ::readdir(dir)) {
        const char* name = e->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
        struct stat st
        {
        };
        if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode)) {
            // Opened without following a link and without waiting on anything, then checked to
            // be the same plain file before its rights are changed. A file with other names
            // keeps its rights: another name may lie outside the data root.
            const int fd =
                ::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd < 0) continue;
            struct stat now
            {
            };
            if (::fstat(fd, &now) == 0 && S_ISREG(now.st_mode) && now.st_nlink == 1 &&
                now.st_ino == st.st_ino && now.st_dev == st.st_dev)
                fit(fd, now, selfShared, changed);
            ::close(fd);
        } else if (S_ISDIR(st.st_mode)) {
            const int fd =
                ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) continue;
            struct stat now
            {
            };
            if (::fstat(fd, &now) == 0 && S_ISDIR(now.st_mode) && now.st_dev == self.st_dev) {
                // Its own rights first, so that a folder shared by the household gives its
                // entries the household's rights. A folder the household shares stays shared.
                fit(fd, now, selfShared || (now.st_mode & S_ISGID), changed);
                tightenAt(fd, depth + 1, changed);
            }
            ::close(fd);
        }
    }
    ::closedir(dir);
}

}  // namespace

mode_t fileModeIn(const QString& folder) { return wanted(S_IFREG, sharedFolder(folder)); }

mode_t folderModeIn(const QString& folder) { return wanted(S_IFDIR, sharedFolder(folder)); }

void useDataUmask(const QString& dataRoot) { ::umask(sharedFolder(dataRoot) ? 007 : 077); }

bool copyFile(const QString& from, const QString& to)
{
    // Opened without waiting on anything (a FIFO, a device), and copied only when it is a plain
    // file, at most as many bytes as it had then: a link to an endless device or a file that
    // grows meanwhile never fills the disk. The last name is never followed.
    const int in = ::open(encoded(from).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (in < 0) return false;
    QFile source;
    if (!source.open(in, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(in);
        return false;
    }
    struct stat held
    {
    };
    if (::fstat(in, &held) != 0 || !S_ISREG(held.st_mode)) return false;
    const int fl = ::fcntl(in, F_GETFL);
    if (fl < 0 || ::fcntl(in, F_SETFL, fl & ~O_NONBLOCK) != 0) return false;
    qint64 left = held.st_size;
    struct stat st
    {
    };
    if (::lstat(encoded(to).constData(), &st) == 0 || errno != ENOENT) return false;
    const mode_t mode = fileModeIn(folderOf(to));
    QByteArray part = encoded(to + QStringLiteral(".copy-XXXXXX"));
    const int fd = ::mkostemp(part.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, mode) == 0;
    char buffer[1 << 16];
    while (ok && left > 0) {
        const qint64 n = source.read(buffer, qMin<qint64>(sizeof buffer, left));
        if (n < 0) ok = false;
        if (n <= 0) break;
        left -= n;
        qint64 done = 0;
        while (ok && done < n) {
            const ssize_t w = ::write(fd, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0)
                ok = false;
            else
                done += w;
        }
    }
    ok = ::close(fd) == 0 && ok;
    // In place only when nothing has taken the name meanwhile.
    if (ok)
        ok = ::renameat2(AT_FDCWD, part.constData(), AT_FDCWD, encoded(to).constData(),
                         RENAME_NOREPLACE) == 0;
    if (!ok) ::unlink(part.constData());
    return ok;
}

bool fitRights(const QString& path)
{
    const int fd = ::open(encoded(path).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st
    {
    };
    bool ok = ::fstat(fd, &st) == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode));
    if (ok) {
        const bool shared =
            (S_ISDIR(st.st_mode) && (st.st_mode & S_ISGID)) || sharedFolder(folderOf(path));
        const mode_t want = wanted(st.st_mode, shared);
        ok = (st.st_mode & 07777) == want || ::fchmod(fd, want) == 0;
    }
    ::close(fd);
    return ok;
}

int tightenTree(const QString& root)
{
    QString s = root;
    while (s.size() > 1 && s.endsWith(u'/')) s.chop(1);
    // The root itself may be a link (the install records the path it was given): it is
    // resolved once, and nothing below it is followed.
    const int fd = ::open(encoded(s).constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    int changed = 0;
    struct stat st
    {
    };
    if (::fstat(fd, &st) == 0) {
        // The root keeps its group's set-group-ID bit: it is what makes it the household's.
        const bool shared = st.st_mode & S_ISGID;
        fit(fd, st, shared, &changed);
        tightenAt(fd, 0, &changed);
    }
    ::close(fd);
    return changed;
}

}  // namespace platform::paths
