/*
 * Lists, finds and reads files whose names on disk may be CP932 bytes, using system calls on raw
 * bytes where Qt's own names would not reach them. rawPath is the centre: it turns a shown path
 * into disk bytes level by level, comparing with listRaw's entries where the UTF-8 bytes do not
 * exist. openPlainFile opens what rawPath finds, and readPlainFile, onlyItsBytesName and
 * ReadableCopy build on it. An empty result from rawPath means that no single match was found, so
 * callers test for it before using the bytes.
 */
#include "platform/paths/ByteNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/text/Cp932.h"

namespace platform::paths {

QString shownName(const QByteArray& raw)
{
    return text::isValidUtf8(raw) ? QString::fromUtf8(raw) : text::fromCp932(raw);
}

QString shownPath(const QByteArray& raw)
{
    // Splitting raw bytes is sound in CP932 too: the second byte of a character is 0x40 or higher,
    // so it cannot be mistaken for "/" (0x2F).
    const QList<QByteArray> levels = raw.split('/');
    QStringList shown;
    shown.reserve(levels.size());
    for (const QByteArray& level : levels) shown << shownName(level);
    return shown.join(QLatin1Char('/'));
}

namespace {

std::vector<ByteNameEntry> listRaw(const QByteArray& folder)
{
    std::vector<ByteNameEntry> entries;
    const int fd =
        ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return entries;
    // From here the DIR owns fd and closedir closes it; fd stays usable for fstatat while dir
    // lives. Only when fdopendir fails must fd be closed by hand.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(fd), &::closedir);
    if (!dir) {
        ::close(fd);
        return entries;
    }
    while (const dirent* e = ::readdir(dir.get())) {
        const QByteArray name(e->d_name);
        if (name == "." || name == "..") continue;
        ByteNameEntry entry;
        entry.raw = name;
        entry.shown = shownName(name);
        struct stat st
        {
        };
        // The first call looks at the entry itself, the second at what a link points to. A
        // dangling link fails the second, so it is still listed, with link set and the other
        // fields at their defaults.
        entry.link = ::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
        if (::fstatat(fd, e->d_name, &st, 0) == 0) {
            entry.plainFile = S_ISREG(st.st_mode);
            entry.folder = S_ISDIR(st.st_mode);
            entry.size = qint64(st.st_size);
            entry.modified = QDateTime::fromSecsSinceEpoch(qint64(st.st_mtim.tv_sec))
                                 .addMSecs(qint64(st.st_mtim.tv_nsec / 1000000));
        }
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(),
              [](const ByteNameEntry& a, const ByteNameEntry& b) { return a.shown < b.shown; });
    return entries;
}

// Uses lstat, so a dangling link counts as existing.
bool existsAsIs(const QByteArray& path)
{
    struct stat st
    {
    };
    return ::lstat(path.constData(), &st) == 0;
}

}  // namespace

std::vector<ByteNameEntry> listByteNames(const QString& folder)
{
    // The empty folder is mapped to "." here because rawPath answers an empty path with empty
    // bytes, which the next line takes as failure.
    const QByteArray raw = folder.isEmpty() ? QByteArray(".") : rawPath(folder);
    if (raw.isEmpty()) return {};
    return listRaw(raw);
}

QByteArray rawPath(const QString& shownPath)
{
    if (shownPath.isEmpty()) return {};
    const QStringList levels = shownPath.split(QLatin1Char('/'));
    QByteArray raw;
    for (qsizetype i = 0; i < levels.size(); ++i) {
        const QString& level = levels[i];
        // The separator goes in before the level is looked up: "/data/x" splits into "", "data"
        // and "x", and raw grows from "" to "/data" to "/data/x".
        if (i > 0) raw += '/';
        // The root's "", a doubled or trailing "/", "." and ".." are the path's own.
        if (level.isEmpty() || level == QLatin1String(".") || level == QLatin1String("..")) {
            raw += level.toUtf8();
            continue;
        }
        const QByteArray asIs = level.toUtf8();
        // An exact UTF-8 name wins over a CP932 entry shown the same, and it spares listing the
        // folder.
        if (existsAsIs(raw + asIs)) {
            raw += asIs;
            continue;
        }
        const QByteArray folder = raw.isEmpty() ? QByteArray(".") : raw;
        QByteArray found;
        int matches = 0;
        for (const ByteNameEntry& e : listRaw(folder)) {
            if (e.shown != level) continue;
            found = e.raw;
            ++matches;
        }
        if (matches != 1) return {};
        raw += found;
    }
    return raw;
}

int openPlainFile(const QString& shownPath, OpenState* state)
{
    OpenState ignored;
    OpenState& told = state ? *state : ignored;
    const QByteArray raw = rawPath(shownPath);
    if (raw.isEmpty()) {
        told = OpenState::Missing;
        return -1;
    }
    // No wait for a FIFO's writer, no link taken for the file it names.
    const int fd = ::open(raw.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // With O_NOFOLLOW a link at the last level fails with ELOOP, and opening a socket fails
        // with ENXIO.
        told = errno == ENOENT                                       ? OpenState::Missing
               : errno == ELOOP || errno == ENXIO || errno == EISDIR ? OpenState::NotPlain
                                                                     : OpenState::Failed;
        return -1;
    }
    struct stat st
    {
    };
    // A folder opens read-only without error, so it is this check that turns it away.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        told = OpenState::NotPlain;
        ::close(fd);
        return -1;
    }
    // Reading waits for the file's bytes again, as a plain file's reading always does.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    told = OpenState::Opened;
    return fd;
}

bool readPlainFile(const QString& shownPath, QByteArray* bytes, qint64 maxBytes, OpenState* state)
{
    bytes->clear();
    OpenState ignored;
    OpenState& told = state ? *state : ignored;
    const int fd = openPlainFile(shownPath, &told);
    if (fd < 0) return false;
    char buffer[65536];
    for (;;) {
        qint64 want = qint64(sizeof buffer);
        // With maxBytes 100000 and full reads, want is 65536, then 34464, then 0, which ends the
        // loop. A limit of 0 opens the file and returns true with no bytes.
        if (maxBytes >= 0) want = std::min(want, maxBytes - bytes->size());
        if (want <= 0) break;
        const ssize_t n = ::read(fd, buffer, size_t(want));
        if (n < 0 && errno == EINTR) continue;
        // Bytes already read are dropped, so a failure does not leave part of a file with the
        // caller.
        if (n < 0) {
            told = OpenState::Failed;
            bytes->clear();
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        bytes->append(buffer, qsizetype(n));
    }
    ::close(fd);
    return true;
}

bool onlyItsBytesName(const QString& path)
{
    // exists() follows links and is false for a dangling one, hence the separate isSymLink() test.
    if (path.isEmpty() || QFileInfo(path).exists() || QFileInfo(path).isSymLink()) return false;
    const int fd = openPlainFile(path);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

QByteArray diskPath(const QString& path)
{
    const QByteArray asQt = QFile::encodeName(path);
    if (asQt.isEmpty() || existsAsIs(asQt)) return asQt;
    const QByteArray raw = rawPath(path);
    // Raw is also empty when two entries are shown alike; Qt's spelling is returned then too.
    return raw.isEmpty() ? asQt : raw;
}

ReadableCopy::ReadableCopy(const QString& shownPath)
{
    QByteArray bytes;
    if (!onlyItsBytesName(shownPath) || !readPlainFile(shownPath, &bytes)) return;
    // Held locally until the copy is complete: an early return destroys it, which removes the
    // folder and leaves m_path empty.
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid()) return;
    const QString copy = folder->filePath(QFileInfo(shownPath).fileName());
    const QByteArray target = QFile::encodeName(copy);
    const int fd =
        ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += n;
    }
    // close can report a write error that came late, so its result counts as well as the byte
    // count.
    const bool closed = ::close(fd) == 0;
    if (!closed || written != bytes.size()) return;  // the folder goes, with what was written
    m_folder = std::move(folder);
    m_path = copy;
}

// Defined here because the header only declares QTemporaryDir, and unique_ptr needs the complete
// type to delete it.
ReadableCopy::~ReadableCopy() = default;

bool readChosenFile(const QString& path, QByteArray* bytes, qint64 maxBytes)
{
    bytes->clear();
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        *bytes = maxBytes < 0 ? f.readAll() : f.read(maxBytes);
        return true;
    }
    // Something that has Qt's name but does not open is a failure; the search by bytes is only for
    // a name Qt finds nothing under.
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) return false;
    return readPlainFile(path, bytes, maxBytes);
}

}  // namespace platform::paths
