#include "platform/dataroot/DataRoot.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <QStringDecoder>
#include <atomic>
#include <cerrno>

#include "platform/dataroot/DurableFile.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"

Q_LOGGING_CATEGORY(lcDataRoot, "suite.platform.dataroot")

namespace platform::dataroot {
namespace {

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

struct RootState
{
    QString given;     // as the caller spelled it, without the trailing "/"
    QString resolved;  // the real folder, without the trailing "/"
    int fd = -1;       // O_PATH descriptor of the real folder
};

QMutex& rootMutex()
{
    static QMutex m;
    return m;
}

RootState& rootState()
{
    static RootState s;
    return s;
}

QMutex& noticeMutex()
{
    static QMutex m;
    return m;
}

QStringList& refusedPaths()
{
    static QStringList list;
    return list;
}

// Told of every line refuse() notes anew (setNoticeListener()).
std::function<void()>& noticeListener()
{
    static std::function<void()> listener;
    return listener;
}

std::atomic<bool>& noOpenat2()
{
    static std::atomic<bool> flag{false};
    return flag;
}

QString clean(const QString& path)
{
    QString c = QDir::cleanPath(path);
    while (c.size() > 1 && c.endsWith(u'/')) c.chop(1);
    return c;
}

// A descriptor closed at the end of its scope.
struct Fd
{
    int fd = -1;
    Fd() = default;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& o) noexcept : fd(o.fd) { o.fd = -1; }
    Fd& operator=(Fd&& o) noexcept
    {
        if (this != &o) {
            reset();
            fd = o.fd;
            o.fd = -1;
        }
        return *this;
    }
    ~Fd() { reset(); }
    void reset()
    {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    int release()
    {
        const int f = fd;
        fd = -1;
        return f;
    }
    bool ok() const { return fd >= 0; }
};

// Opens the folder rel (levels separated by "/", none of them "..") beneath dirFd, following no
// link at any level.
int openFolderBeneath(int dirFd, const QByteArray& rel)
{
    const int flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    if (rel.isEmpty()) return ::openat(dirFd, ".", flags);
    if (!noOpenat2()) {
        struct open_how how
        {
        };
        how.flags = flags;
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        const long fd = ::syscall(SYS_openat2, dirFd, rel.constData(), &how, sizeof how);
        if (fd >= 0) return int(fd);
        if (errno != ENOSYS && errno != EPERM && errno != E2BIG) return -1;
        noOpenat2() = true;  // an older kernel or a filter: the walk below from now on
    }
    Fd current(::openat(dirFd, ".", flags));
    for (const QByteArray& level : rel.split('/')) {
        if (level.isEmpty() || level == ".") continue;
        if (level == "..") {
            errno = EXDEV;
            return -1;
        }
        Fd next(::openat(current.fd, level.constData(), flags | O_NOFOLLOW));
        if (!next.ok()) return -1;
        struct stat st
        {
        };
        if (::fstat(next.fd, &st) != 0 || !S_ISDIR(st.st_mode)) {
            errno = ELOOP;
            return -1;
        }
        current = std::move(next);
    }
    return current.release();
}

// Where a path's last name stands: its folder's descriptor, opened beneath the root (or, for a
// path outside it, as spelled), and the name. name is empty for the root itself.
struct Place
{
    Fd folder;
    QByteArray name;
    int error = 0;  // errno of the folder's resolution when it failed
    bool ok() const { return folder.ok(); }
};

Place placeOf(const QString& pathIn)
{
    Place p;
    const QString path = clean(pathIn);
    if (!path.startsWith(u'/')) {
        p.error = EINVAL;
        return p;
    }
    {
        QMutexLocker lock(&rootMutex());
        const RootState& r = rootState();
        for (const QString& base : {r.resolved, r.given}) {
            if (r.fd < 0 || base.isEmpty()) continue;
            if (path == base) {
                p.folder = Fd(::openat(r.fd, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
                return p;
            }
            if (!path.startsWith(base + u'/') && base != u"/") continue;
            const QString rel = base == u"/" ? path.mid(1) : path.mid(base.size() + 1);
            const qsizetype slash = rel.lastIndexOf(u'/');
            p.name = encoded(rel.mid(slash + 1));
            p.folder =
                Fd(openFolderBeneath(r.fd, slash < 0 ? QByteArray() : encoded(rel.left(slash))));
            if (!p.ok()) p.error = errno;
            return p;
        }
    }
    const qsizetype slash = path.lastIndexOf(u'/');
    p.name = encoded(path.mid(slash + 1));
    const QString folder = slash == 0 ? QStringLiteral("/") : path.left(slash);
    p.folder = Fd(::open(encoded(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!p.ok()) p.error = errno;
    return p;
}

Kind kindOfStat(const struct stat& st)
{
    if (S_ISREG(st.st_mode)) return Kind::File;
    if (S_ISDIR(st.st_mode)) return Kind::Folder;
    return Kind::Other;
}

// lstat of a place; Missing with errno ENOENT, Other for a folder on the way that is none.
Kind statPlace(const Place& p, struct stat* st)
{
    if (!p.ok()) return p.error == ENOENT ? Kind::Missing : Kind::Other;
    if (p.name.isEmpty()) return ::fstat(p.folder.fd, st) == 0 ? Kind::Folder : Kind::Other;
    if (::fstatat(p.folder.fd, p.name.constData(), st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Kind::Missing : Kind::Other;
    return kindOfStat(*st);
}

bool writes(int flags) { return (flags & O_ACCMODE) != O_RDONLY || (flags & O_TRUNC); }

mode_t modeIn(int folderFd, bool file)
{
    struct stat st
    {
    };
    const bool shared = ::fstat(folderFd, &st) == 0 && (st.st_mode & S_ISGID);
    if (file) return shared ? 0660 : 0600;
    return shared ? 02770 : 0700;
}

// The entries of an open folder, each with its kind (none of "." and "..").
std::vector<Item> entriesOf(int folderFd)
{
    std::vector<Item> out;
    const int copy = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0) return out;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return out;
    }
    while (dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name == "." || name == "..") continue;
        struct stat st
        {
        };
        Item item;
        // Decoded as the name is spelled: a name that begins with a byte-order mark keeps it
        // (as a file name decoder would drop it), so the name found opens and removes that file.
        item.name =
            QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)
                .decode(name);
        item.kind = ::fstatat(folderFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 ? kindOfStat(st)
                                                                                  : Kind::Missing;
        if (item.kind != Kind::Missing) out.push_back(item);
    }
    ::closedir(dir);
    std::sort(out.begin(), out.end(), [](const Item& a, const Item& b) { return a.name < b.name; });
    return out;
}

struct TreeRule
{
    std::function<bool(const QString&)> keep;  // relative path ("a/b", folders "a/")
    bool subFolders = true;
};

// Removes what folderFd holds by rule; true when the folder is empty afterwards. path is the
// folder's path for the log and the notice, rel its path relative to the tree's top.
bool clearIn(int folderFd, const QString& path, const QString& rel, const TreeRule& rule,
             bool files, bool* failed)
{
    bool empty = true;
    for (const Item& item : entriesOf(folderFd)) {
        const QString shown = path + u'/' + item.name;
        const QByteArray name = encoded(item.name);
        if (item.kind == Kind::Other) {
            refuse(shown);
            empty = false;
            continue;
        }
        if (item.kind == Kind::Folder) {
            const QString sub = rel + item.name + u'/';
            if (!rule.subFolders || (rule.keep && rule.keep(sub))) {
                empty = false;
                continue;
            }
            Fd child(::openat(folderFd, name.constData(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
            if (!child.ok()) {
                refuse(shown);
                empty = false;
                continue;
            }
            if (clearIn(child.fd, shown, sub, rule, true, failed) &&
                ::unlinkat(folderFd, name.constData(), AT_REMOVEDIR) == 0)
                continue;
            empty = false;
            continue;
        }
        if (!files || (rule.keep && rule.keep(rel + item.name))) {
            empty = false;
            continue;
        }
        if (::unlinkat(folderFd, name.constData(), 0) != 0) {
            qCWarning(lcDataRoot).noquote() << "cannot delete" << shown << ::strerror(errno);
            *failed = true;
            empty = false;
        }
    }
    return empty;
}

bool clearTree(const QString& folderIn, const TreeRule& rule, bool files, bool self)
{
    const QString folder = clean(folderIn);
    const Place p = placeOf(folder);
    struct stat st
    {
    };
    const Kind kind = statPlace(p, &st);
    if (kind == Kind::Missing) return true;
    if (kind != Kind::Folder) {
        refuse(folder);
        return false;
    }
    Fd fd(p.name.isEmpty()
              ? ::openat(p.folder.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)
              : ::openat(p.folder.fd, p.name.constData(),
                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd.ok()) {
        refuse(folder);
        return false;
    }
    bool failed = false;
    step("remove");
    const bool empty = clearIn(fd.fd, folder, QString(), rule, files, &failed);
    if (failed) return false;
    if (!self || !empty || p.name.isEmpty()) return !self || empty;
    return ::unlinkat(p.folder.fd, p.name.constData(), AT_REMOVEDIR) == 0 || errno == ENOENT;
}

// The Japanese word for what a stat shows.
QString wordFor(const struct stat& st)
{
    if (S_ISLNK(st.st_mode)) return QStringLiteral("リンク");
    if (S_ISFIFO(st.st_mode)) return QStringLiteral("名前付きパイプ（FIFO）");
    if (S_ISSOCK(st.st_mode)) return QStringLiteral("ソケット");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return QStringLiteral("デバイス");
    if (S_ISDIR(st.st_mode)) return QStringLiteral("フォルダ");
    if (S_ISREG(st.st_mode) && st.st_nlink > 1)
        return QStringLiteral("ほかの場所と共有されたファイル（ハードリンク）");
    return QStringLiteral("ファイル");
}

QString rootPathFor(const QString& path)
{
    QMutexLocker lock(&rootMutex());
    const RootState& r = rootState();
    for (const QString& base : {r.resolved, r.given}) {
        if (base.isEmpty()) continue;
        if (path == base || path.startsWith(base + u'/')) return base;
    }
    return {};
}

}  // namespace

QString setRoot(const QString& given)
{
    const QString spelled = clean(given);
    QMutexLocker lock(&rootMutex());
    RootState& r = rootState();
    // The same root again keeps its folder, unless that folder was removed or replaced since
    // (a data root made anew under a running program): then the new one is opened.
    if (r.fd >= 0 && r.given == spelled) {
        struct stat held
        {
        };
        struct stat now
        {
        };
        if (::fstat(r.fd, &held) == 0 && held.st_nlink > 0 &&
            ::stat(encoded(r.resolved).constData(), &now) == 0 && now.st_dev == held.st_dev &&
            now.st_ino == held.st_ino)
            return r.resolved == u"/" ? r.resolved : r.resolved + u'/';
    }
    const QString resolved = QFileInfo(spelled).canonicalFilePath();
    if (resolved.isEmpty() || !QFileInfo(resolved).isDir()) return {};
    const int fd = ::open(encoded(resolved).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {};
    if (r.fd >= 0) ::close(r.fd);
    r = {spelled, resolved, fd};
    if (spelled != resolved)
        qCInfo(lcDataRoot).noquote() << "the data root" << spelled << "is" << resolved;
    return resolved == u"/" ? resolved : resolved + u'/';
}

QString root()
{
    QMutexLocker lock(&rootMutex());
    const RootState& r = rootState();
    return r.fd < 0 ? QString() : platform::paths::withSlash(r.resolved);
}

void clearRoot()
{
    QMutexLocker lock(&rootMutex());
    RootState& r = rootState();
    if (r.fd >= 0) ::close(r.fd);
    r = {};
}

void setWalkOnly(bool walk) { noOpenat2() = walk; }

bool isBelowRoot(const QString& path) { return !rootPathFor(clean(path)).isEmpty(); }

Kind kindOf(const QString& path)
{
    struct stat st
    {
    };
    return statPlace(placeOf(path), &st);
}

QString identityOf(const QString& path)
{
    // Its size and the SHA-256 of its bytes: the same for the file a job wrote wherever a
    // rename (or a copy of the whole folder) took it, and for nothing else.
    QFile file;
    if (!openFile(file, path, QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return {};
    return QString::number(file.size()) + u'-' + QString::fromLatin1(hash.result().toHex());
}

int openFile(const QString& path, int flags)
{
    // An empty name names nothing: a caller whose folder or file is not set yet reads nothing,
    // and nothing was found that the family should be told about.
    if (path.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    const Place p = placeOf(path);
    // A file another process makes between the look and the open (two programs making the same
    // lock at once) is opened as the existing file it now is.
    for (int attempt = 0;; ++attempt) {
        struct stat st
        {
        };
        const Kind kind = statPlace(p, &st);
        if (kind == Kind::Missing && !(flags & O_CREAT)) {
            errno = ENOENT;
            return -1;
        }
        if (kind == Kind::Other || kind == Kind::Folder || p.name.isEmpty()) {
            refuse(path);
            errno = EINVAL;
            return -1;
        }
        if (kind == Kind::File && writes(flags) && st.st_nlink > 1) {
            refuse(path);
            errno = EMLINK;
            return -1;
        }
        const bool create = kind == Kind::Missing;
        int open = (flags & ~(O_TRUNC | O_CREAT | O_EXCL)) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        if (create) open |= O_CREAT | O_EXCL;
        Fd fd(::openat(p.folder.fd, p.name.constData(), open, 0600));
        if (!fd.ok()) {
            if (create && errno == EEXIST && attempt == 0) continue;
            // A link swapped in, a FIFO no one writes, or a file with other names that this
            // account may not read: another member's file linked in here, not the family's.
            const int error = errno;
            if (error == ELOOP || error == ENXIO ||
                (kind == Kind::File && st.st_nlink > 1 && (error == EACCES || error == EPERM)))
                refuse(path);
            errno = error;
            return -1;
        }
        struct stat now
        {
        };
        if (::fstat(fd.fd, &now) != 0 || !S_ISREG(now.st_mode) ||
            (writes(flags) && now.st_nlink > 1)) {
            refuse(path);
            errno = EINVAL;
            return -1;
        }
        if (create && ::fchmod(fd.fd, modeIn(p.folder.fd, true)) != 0) return -1;
        if ((flags & O_TRUNC) && !create && ::ftruncate(fd.fd, 0) != 0) return -1;
        const int fl = ::fcntl(fd.fd, F_GETFL);
        if (fl < 0 || ::fcntl(fd.fd, F_SETFL, fl & ~O_NONBLOCK) != 0) return -1;
        return fd.release();
    }
}

int openForLibrary(const char* path, int flags, mode_t mode)
{
    // The path a write was just refused for: the library tries it read-only next.
    thread_local QByteArray refusedWrite;
    thread_local int refusedErrno = 0;
    const bool write = writes(flags);
    if (!write && !refusedWrite.isEmpty() && refusedWrite == path) {
        refusedWrite.clear();
        errno = refusedErrno;
        return -1;
    }
    refusedWrite.clear();
    Fd fd(::open(path, flags | O_NONBLOCK | O_CLOEXEC | (write ? O_NOFOLLOW : 0), mode));
    if (!fd.ok()) {
        // A link at the name, or a FIFO that no one reads.
        if (write && (errno == ELOOP || errno == ENXIO)) {
            refusedErrno = errno;
            refuse(QFile::decodeName(path));
            refusedWrite = path;
            errno = refusedErrno;
            return -1;
        }
        // A file with other names that this account may not open: another member's file
        // linked in here, never taken for a missing one.
        const int error = errno;
        struct stat st
        {
        };
        if ((error == EACCES || error == EPERM) && ::lstat(path, &st) == 0 && S_ISREG(st.st_mode) &&
            st.st_nlink > 1) {
            refuse(QFile::decodeName(path), wordFor(st));
            if (write) {
                refusedErrno = error;
                refusedWrite = path;
            }
        }
        errno = error;
        return -1;
    }
    struct stat st
    {
    };
    if (::fstat(fd.fd, &st) != 0) return -1;
    // The library's stand-in for a closed standard descriptor is no file of the family's.
    const bool null = S_ISCHR(st.st_mode) && qstrcmp(path, "/dev/null") == 0;
    const bool plain = S_ISREG(st.st_mode) && st.st_nlink <= 1;
    const bool pipe = S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode);
    if ((write && !plain && !null) || pipe) {
        const QString shown = QFile::decodeName(path);
        refuse(shown, wordFor(st));
        refusedErrno = S_ISREG(st.st_mode) ? EMLINK : EINVAL;
        if (write) refusedWrite = path;
        errno = refusedErrno;
        return -1;
    }
    const int fl = ::fcntl(fd.fd, F_GETFL);
    if (fl < 0 || ::fcntl(fd.fd, F_SETFL, fl & ~O_NONBLOCK) != 0) return -1;
    return fd.release();
}

bool openFile(QFile& file, const QString& path, QIODevice::OpenMode mode)
{
    // Append writes, as QFile::open() takes it.
    if (mode & QIODevice::Append) mode |= QIODevice::WriteOnly;
    int flags = O_RDONLY;
    if ((mode & QIODevice::ReadWrite) == QIODevice::ReadWrite)
        flags = O_RDWR | O_CREAT;
    else if (mode & QIODevice::WriteOnly)
        flags = O_WRONLY | O_CREAT;
    if ((mode & QIODevice::Truncate) ||
        ((mode & QIODevice::WriteOnly) && !(mode & (QIODevice::Append | QIODevice::ReadOnly))))
        flags |= O_TRUNC;
    if (mode & QIODevice::Append) flags |= O_APPEND;
    const int fd = openFile(path, flags);
    if (fd < 0) return false;
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool readFile(const QString& path, QByteArray* bytes, qint64 maxBytes)
{
    QFile f;
    if (!openFile(f, path, QIODevice::ReadOnly)) return false;
    if (f.size() > maxBytes) return false;
    *bytes = f.read(maxBytes + 1);
    return bytes->size() <= maxBytes;
}

bool makeFolder(const QString& folderIn)
{
    const QString folder = clean(platform::paths::resolve(clean(folderIn)));
    if (!folder.startsWith(u'/')) return false;
    QString base = rootPathFor(folder);
    int rootFd = -1;
    if (!base.isEmpty()) {
        QMutexLocker lock(&rootMutex());
        rootFd = ::openat(rootState().fd, ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    } else {
        // Outside the root: the first existing folder on the way, as spelled, is the anchor.
        base = folder;
        while (base.size() > 1 && !QFileInfo(base).exists()) base = QFileInfo(base).path();
        rootFd = ::open(encoded(base).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (rootFd < 0) {
            refuse(base);
            return false;
        }
    }
    Fd current(rootFd);
    if (!current.ok()) return false;
    const QString rel =
        folder.size() > base.size() ? folder.mid(base == u"/" ? 1 : base.size() + 1) : QString();
    QString shown = base;
    for (const QString& level : rel.split(u'/', Qt::SkipEmptyParts)) {
        shown += u'/' + level;
        const QByteArray name = encoded(level);
        Fd next(
            ::openat(current.fd, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.ok() && errno == ENOENT) {
            if (::mkdirat(current.fd, name.constData(), 0700) != 0 && errno != EEXIST) return false;
            next = Fd(::openat(current.fd, name.constData(),
                               O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (next.ok()) ::fchmod(next.fd, modeIn(current.fd, false));
        }
        struct stat st
        {
        };
        if (!next.ok() || ::fstat(next.fd, &st) != 0 || !S_ISDIR(st.st_mode)) {
            refuse(shown);
            return false;
        }
        current = std::move(next);
    }
    return true;
}

bool removeFile(const QString& path)
{
    const Place p = placeOf(path);
    struct stat st
    {
    };
    const Kind kind = statPlace(p, &st);
    if (kind == Kind::Missing) return true;
    if (kind != Kind::File) {
        refuse(path);
        return false;
    }
    return ::unlinkat(p.folder.fd, p.name.constData(), 0) == 0 || errno == ENOENT;
}

bool removeTree(const QString& folder, const std::function<bool(const QString&)>& keep)
{
    TreeRule rule;
    rule.keep = keep;
    return clearTree(folder, rule, true, true);
}

bool emptyFolder(const QString& folder, bool sub, const std::function<bool(const QString&)>& keep)
{
    TreeRule rule;
    rule.keep = keep;
    rule.subFolders = sub;
    return clearTree(folder, rule, true, false);
}

bool removeEmptyFolder(const QString& folder)
{
    const Place p = placeOf(folder);
    struct stat st
    {
    };
    if (statPlace(p, &st) != Kind::Folder || p.name.isEmpty()) return false;
    return ::unlinkat(p.folder.fd, p.name.constData(), AT_REMOVEDIR) == 0;
}

std::vector<Item> list(const QString& folder)
{
    const Place p = placeOf(folder);
    struct stat st
    {
    };
    const Kind kind = statPlace(p, &st);
    if (kind == Kind::Missing) return {};
    if (kind != Kind::Folder) {
        refuse(folder);
        return {};
    }
    Fd fd(p.name.isEmpty()
              ? ::openat(p.folder.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)
              : ::openat(p.folder.fd, p.name.constData(),
                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd.ok()) return {};
    return entriesOf(fd.fd);
}

QStringList names(const QString& folder, Kind kind)
{
    QStringList out;
    for (const Item& item : list(folder))
        if (item.kind == kind) out << item.name;
    return out;
}

bool copyFile(const QString& source, const QString& target, bool replace)
{
    QFile in;
    if (!openFile(in, source, QIODevice::ReadOnly)) return false;
    // The copy holds at most the bytes the source had when it was opened: a file that grows
    // meanwhile (or anything that reads on and on) never fills the disk.
    struct stat held
    {
    };
    if (::fstat(in.handle(), &held) != 0 || !S_ISREG(held.st_mode)) return false;
    qint64 left = held.st_size;
    const Place p = placeOf(target);
    struct stat st
    {
    };
    const Kind kind = statPlace(p, &st);
    if (kind == Kind::File && !replace) return false;
    if (!p.ok() || p.name.isEmpty() || (kind != Kind::Missing && kind != Kind::File)) {
        if (p.ok() || p.error != ENOENT) refuse(target);
        return false;
    }
    const mode_t mode =
        kind == Kind::File && (st.st_mode & 0660) ? st.st_mode & 0660 : modeIn(p.folder.fd, true);
    // A name of the copy's own beside the target, renamed over it once whole.
    QByteArray temporary;
    Fd out;
    for (int attempt = 0; attempt < 20 && !out.ok(); ++attempt) {
        temporary =
            p.name + ".~copy-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        out = Fd(::openat(p.folder.fd, temporary.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!out.ok() && errno != EEXIST) return false;
    }
    if (!out.ok()) return false;
    const auto fail = [&] {
        ::unlinkat(p.folder.fd, temporary.constData(), 0);
        return false;
    };
    if (::fchmod(out.fd, mode) != 0) return fail();
    QByteArray block(1 << 20, Qt::Uninitialized);
    while (left > 0) {
        const qint64 n = in.read(block.data(), qMin<qint64>(block.size(), left));
        if (n < 0) return fail();
        if (n == 0) break;
        left -= n;
        step("write");
        qint64 done = 0;
        while (done < n) {
            const ssize_t w = ::write(out.fd, block.constData() + done, size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return fail();
            done += w;
        }
    }
    if (::fsync(out.fd) != 0) return fail();
    out.reset();
    step("rename");
    // Without replace, a file another program put at the name meanwhile is kept.
    if (::renameat2(p.folder.fd, temporary.constData(), p.folder.fd, p.name.constData(),
                    replace ? 0 : RENAME_NOREPLACE) != 0)
        return fail();
    syncFolder(QFileInfo(clean(target)).path());
    return true;
}

bool replaceFileBelow(const QString& path, const QByteArray& bytes, QString* why)
{
    const auto failed = [why](const QString& text) {
        if (why) *why = text;
        return false;
    };
    const Place p = placeOf(path);
    struct stat st
    {
    };
    const Kind kind = statPlace(p, &st);
    if (!p.ok() || p.name.isEmpty() || (kind != Kind::Missing && kind != Kind::File)) {
        if (p.ok() || p.error != ENOENT) refuse(path);
        return failed(QStringLiteral("refused ") + path);
    }
    const mode_t mode =
        kind == Kind::File && (st.st_mode & 0660) ? st.st_mode & 0660 : modeIn(p.folder.fd, true);
    // A name of its own beside the file, of the pattern the writers' leftovers are known by.
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray temporary;
    Fd out;
    for (int attempt = 0; attempt < 20 && !out.ok(); ++attempt) {
        temporary = p.name + ".new-";
        for (int i = 0; i < 6; ++i)
            temporary += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        out = Fd(::openat(p.folder.fd, temporary.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!out.ok() && errno != EEXIST) break;
    }
    if (!out.ok()) return failed(QStringLiteral("cannot create a file beside ") + path);
    bool ok = ::fchmod(out.fd, mode) == 0;
    qsizetype done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(out.fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            done += n;
    }
    ok = ok && ::fsync(out.fd) == 0;
    ok = ::close(out.release()) == 0 && ok;
    // What stands at the name is looked at again just before the rename: a link or a FIFO put
    // there meanwhile is kept, not replaced.
    struct stat now
    {
    };
    const Kind still = statPlace(p, &now);
    if (ok && still != Kind::Missing && still != Kind::File) {
        ::unlinkat(p.folder.fd, temporary.constData(), 0);
        refuse(path);
        return failed(QStringLiteral("refused ") + path);
    }
    ok = ok && ::renameat(p.folder.fd, temporary.constData(), p.folder.fd, p.name.constData()) == 0;
    if (!ok) {
        ::unlinkat(p.folder.fd, temporary.constData(), 0);
        return failed(QStringLiteral("cannot write ") + path);
    }
    Fd folder(::openat(p.folder.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.ok() || ::fsync(folder.fd) != 0)
        return failed(QStringLiteral("cannot sync the folder of ") + path);
    return true;
}

bool rename(const QString& from, const QString& to)
{
    const Place a = placeOf(from);
    const Place b = placeOf(to);
    struct stat sa
    {
    }, sb{};
    const Kind ka = statPlace(a, &sa);
    const Kind kb = statPlace(b, &sb);
    if (ka == Kind::Missing) return false;
    if (ka == Kind::Other || a.name.isEmpty() || b.name.isEmpty()) {
        refuse(from);
        return false;
    }
    if (!b.ok() || (kb != Kind::Missing && kb != ka)) {
        refuse(to);
        return false;
    }
    step("rename");
    if (::renameat(a.folder.fd, a.name.constData(), b.folder.fd, b.name.constData()) != 0)
        return false;
    bool ok = syncFolder(QFileInfo(clean(to)).path());
    if (QFileInfo(clean(from)).path() != QFileInfo(clean(to)).path())
        ok = syncFolder(QFileInfo(clean(from)).path()) && ok;
    return ok;
}

// The household's rule for new entries is the data rights' own.
mode_t fileModeFor(const QString& folder) { return platform::paths::fileModeIn(folder); }

mode_t folderModeFor(const QString& folder) { return platform::paths::folderModeIn(folder); }

QString whatIs(const QString& path)
{
    struct stat st
    {
    };
    if (::lstat(encoded(clean(path)).constData(), &st) != 0) return QStringLiteral("不明なもの");
    return wordFor(st);
}

void refuse(const QString& pathIn, const QString& whatIn)
{
    QString path = clean(pathIn);
    // The level that is to blame: the first one below the root that is no real folder.
    const QString base = rootPathFor(path);
    if (!base.isEmpty() && whatIn.isEmpty()) {
        const QString rel = path.mid(base.size());
        QString walk = base;
        const QStringList levels = rel.split(u'/', Qt::SkipEmptyParts);
        for (int i = 0; i < levels.size(); ++i) {
            walk += u'/' + levels.at(i);
            struct stat st
            {
            };
            if (::lstat(encoded(walk).constData(), &st) != 0) break;
            if (!S_ISDIR(st.st_mode) || S_ISLNK(st.st_mode)) {
                path = walk;
                break;
            }
        }
    }
    const QString what = whatIn.isEmpty() ? whatIs(path) : whatIn;
    qCWarning(lcDataRoot).noquote() << "refused and left as it is:" << path << "-" << what;
    const QString line = QStringLiteral(
                             "「%1」は%2です。このソフトが作ったものではないため、開かずにそのまま"
                             "残しました。ご家族で確かめてください。")
                             .arg(QDir::toNativeSeparators(path), what);
    std::function<void()> listener;
    {
        QMutexLocker lock(&noticeMutex());
        if (refusedPaths().contains(line)) return;
        refusedPaths() << line;
        listener = noticeListener();
    }
    if (listener) listener();
}

void setNoticeListener(std::function<void()> listener)
{
    QMutexLocker lock(&noticeMutex());
    noticeListener() = std::move(listener);
}

QString takeNotice()
{
    QMutexLocker lock(&noticeMutex());
    const QString text = refusedPaths().join(u'\n');
    refusedPaths().clear();
    return text;
}

QString notToldYet(const QString& notice)
{
    static QSet<QString> told;
    QMutexLocker lock(&noticeMutex());
    QStringList fresh;
    for (const QString& line : notice.split(u'\n', Qt::SkipEmptyParts)) {
        if (told.contains(line)) continue;
        told.insert(line);
        fresh << line;
    }
    return fresh.join(u'\n');
}

}  // namespace platform::dataroot
