#include "setuphelpers/privlauncher/FolderPermissions.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <cerrno>
#include <cstdio>

#include "platform/registry/Registry.h"
#include "platform/text/Cp932.h"

namespace setuphelpers {

namespace {
const QString kTitle = QStringLiteral("Lumora6 権限取得");
}

QString FolderPermissions::HouseholdGroup()
{
    QString name;
    platform::registry::getString(platform::registry::Root::LocalMachine,
                                  platform::registry::kSuiteKey, QStringLiteral("HouseholdGroup"),
                                  name);
    return name.isEmpty() ? QStringLiteral("users") : name;
}

void FolderPermissions::Log(const QString& line)
{
    if (m_Silent || logFile.isEmpty()) return;
    QFile file(logFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(platform::text::toCp932(line));
}

bool FolderPermissions::Show(const QString& text, bool ask, bool error)
{
    if (m_Silent) return true;
    if (message) return message(text, kTitle, ask);
    QMessageBox box(
        ask ? QMessageBox::Question : (error ? QMessageBox::Critical : QMessageBox::NoIcon), kTitle,
        text, ask ? (QMessageBox::Ok | QMessageBox::Cancel) : QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

void FolderPermissions::Failed(const QString& path)
{
    Log(QStringLiteral("失敗: ") + path + QStringLiteral("\r\n"));
    m_Failed = true;
}

bool FolderPermissions::Grant(int fd, const QString& path, bool folder)
{
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        Failed(path);
        return false;
    }
    bool ok = true;
    if (st.st_gid != m_Gid && ::fchown(fd, static_cast<uid_t>(-1), m_Gid) != 0) ok = false;
    // The owner keeps their rights, the group gains read and write, and the machine's other
    // accounts lose whatever an earlier layout gave them: the family's data is the household's.
    mode_t mode = (st.st_mode & S_IRWXU) | S_IRGRP | S_IWGRP;
    if (folder) mode |= S_IXGRP | S_ISGID;
    if (::fchmod(fd, mode) != 0) ok = false;
    auto bits = [](mode_t m) {
        return QString::fromLatin1((m & 4) ? "r" : "-") + QLatin1Char((m & 2) ? 'w' : '-') +
               QLatin1Char((m & 1) ? 'x' : '-');
    };
    const QString perms = folder ? QStringLiteral("rwx") : QStringLiteral("rw-");
    const QString text = QStringLiteral("user::%1,group::%2,group:%3:%2,mask::%2,other::---")
                             .arg(bits((st.st_mode >> 6) & 7), perms, group);
    acl_t acl = acl_from_text(text.toUtf8().constData());
    if (!acl || acl_set_fd(fd, acl) != 0) ok = false;
    if (acl) acl_free(acl);
    if (folder) {
        // The default list has no call by handle: the handle's own name in /proc names exactly
        // the folder that was opened.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        const QString def =
            QStringLiteral("user::rwx,group::rwx,group:%1:rwx,mask::rwx,other::---").arg(group);
        acl_t dacl = acl_from_text(def.toUtf8().constData());
        if (!dacl || acl_set_file(self.constData(), ACL_TYPE_DEFAULT, dacl) != 0) ok = false;
        if (dacl) acl_free(dacl);
    }
    if (!ok) Failed(path);
    return ok;
}

namespace {

QString cleanAbsolute(const QString& value)
{
    QString path = QDir::fromNativeSeparators(value);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    return path;
}

bool isSameOrInside(const QString& path, const QString& folder)
{
    if (folder.isEmpty()) return false;
    return path == folder ||
           path.startsWith(folder == QLatin1String("/") ? folder : folder + QLatin1Char('/'));
}

// Every home folder this machine knows, as written and as the file system resolves it.
QStringList homeFolders()
{
    QStringList homes{qEnvironmentVariable("HOME"), QDir::homePath()};
    ::setpwent();
    while (const struct passwd* pw = ::getpwent())
        if (pw->pw_dir) homes << QFile::decodeName(pw->pw_dir);
    ::endpwent();
    QStringList out;
    for (const QString& h : homes) {
        if (h.isEmpty()) continue;
        out << cleanAbsolute(h);
        const QString canonical = QFileInfo(h).canonicalFilePath();
        if (!canonical.isEmpty()) out << canonical;
    }
    out.removeDuplicates();
    return out;
}

// Whether the folder may hold the data root or lie on its way: owned by root or by the user
// the suite is installed for, and writable by no one else. Above the data root's own folder a
// folder everyone may write is let through only with the sticky bit (as "/tmp"), which keeps
// others from renaming or replacing what lies in it.
bool trustedFolder(const struct stat& st, uid_t owner, bool nearest)
{
    if (st.st_uid != 0 && st.st_uid != owner) return false;
    if (!(st.st_mode & S_IWOTH)) return true;
    return !nearest && (st.st_mode & S_ISVTX);
}

}  // namespace

uid_t FolderPermissions::InstallUser()
{
    struct stat st;
    const QByteArray store =
        QFile::encodeName(platform::registry::storeFile(platform::registry::Root::LocalMachine));
    return ::stat(store.constData(), &st) == 0 ? st.st_uid : ::getuid();
}

QString FolderPermissions::CheckDataRoot(const QString& value, const QString& installFolder)
{
    return CheckDataRoot(value, installFolder, InstallUser());
}

QString FolderPermissions::CheckDataRoot(const QString& value, const QString& installFolder,
                                         uid_t owner)
{
    const QString path = cleanAbsolute(value);
    if (!path.startsWith(QLatin1Char('/')) || path == QLatin1String("/")) return QString();
    // No "." or ".." level and no doubled separator: the path is already in its clean form.
    if (QDir::cleanPath(path) != path) return QString();
    // A link anywhere on the way makes the resolved folder differ from the one named.
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink() || info.canonicalFilePath() != path) return QString();
    // The data root itself: the install user's (or root's), neither sticky nor writable by
    // others, as the data preparation makes it; and no one else may change the way to it.
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        (st.st_mode & (S_ISVTX | S_IWOTH)) || (st.st_uid != 0 && st.st_uid != owner))
        return QString();
    bool nearest = true;
    for (QString level = QFileInfo(path).path();; level = QFileInfo(level).path()) {
        if (::lstat(QFile::encodeName(level).constData(), &st) != 0 ||
            !trustedFolder(st, owner, nearest))
            return QString();
        nearest = false;
        if (level == QLatin1String("/")) break;
    }
    for (const QString& home : homeFolders())
        if (isSameOrInside(home, path)) return QString();
    const QString install = cleanAbsolute(installFolder);
    const QString installCanonical = QFileInfo(install).canonicalFilePath();
    for (const QString& p : {install, installCanonical})
        if (!p.isEmpty() && (isSameOrInside(path, p) || isSameOrInside(p, path))) return QString();
    // The data root is recognised by its templates folder, which the install step lays out.
    const auto entries = QDir(path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& entry : entries)
        if (entry.fileName().compare(QLatin1String("Def"), Qt::CaseInsensitive) == 0 &&
            !entry.isSymLink())
            return path;
    return QString();
}

bool FolderPermissions::GrantFolderTree(const QString& root)
{
    if (group.isEmpty()) group = HouseholdGroup();
    const struct group* g = ::getgrnam(group.toUtf8().constData());
    if (!g) {
        Failed(root);
        return false;
    }
    m_Gid = g->gr_gid;
    const bool before = m_Failed;
    m_Failed = false;
    const QString top = cleanAbsolute(root);
    const int rootFd =
        ::open(QFile::encodeName(top).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (rootFd < 0) {
        m_Failed = before;
        return false;
    }
    // The folder opened must be the one named: no link was followed on the way to it.
    const QString opened =
        QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(rootFd)).symLinkTarget();
    struct stat rootStat;
    if (opened != top || ::fstat(rootFd, &rootStat) != 0) {
        ::close(rootFd);
        m_Failed = before;
        return false;
    }
    // Only what the suite made is changed: objects of the data root's owner. Another user's
    // file is left as it is and another user's folder is not entered.
    const uid_t owner = rootStat.st_uid;
    Grant(rootFd, top, true);

    // Depth first with one open handle per level; every object is opened relative to its
    // folder's handle without following links, so nothing outside the tree is reached even
    // when the tree changes during the walk. Hidden entries (names starting with ".") are
    // left alone.
    struct Level
    {
        int fd;
        DIR* dir;
        QString path;
    };
    QList<Level> stack;
    auto push = [&](int fd, const QString& path) {
        const int listFd = ::dup(fd);
        DIR* dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
        if (!dir) {
            if (listFd >= 0) ::close(listFd);
            ::close(fd);
            Failed(path);
            return;
        }
        stack.append(Level{fd, dir, path});
    };
    push(rootFd, top);
    while (!stack.isEmpty()) {
        Level& level = stack.last();
        errno = 0;
        const struct dirent* entry = ::readdir(level.dir);
        if (!entry) {
            ::closedir(level.dir);
            ::close(level.fd);
            stack.removeLast();
            continue;
        }
        const QByteArray name(entry->d_name);
        if (name.startsWith('.')) continue;
        const QString path = level.path + QLatin1Char('/') + QFile::decodeName(name);
        struct stat st;
        if (::fstatat(level.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISLNK(st.st_mode) || st.st_uid != owner) continue;
        if (S_ISDIR(st.st_mode)) {
            if (st.st_dev != rootStat.st_dev)
                continue;  // another file system mounted inside the tree
            const int fd = ::openat(level.fd, name.constData(),
                                    O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            struct stat folder;
            if (fd < 0) {
                Failed(path);
                continue;
            }
            if (::fstat(fd, &folder) != 0 || folder.st_uid != owner) {
                ::close(fd);  // replaced by another user's folder since it was listed
                continue;
            }
            Grant(fd, path, true);
            if (stack.size() <= kMaxDepth)
                push(fd, path);
            else
                ::close(fd);
        } else if (S_ISREG(st.st_mode)) {
            const int fd = ::openat(level.fd, name.constData(),
                                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd < 0) {
                Failed(path);
                continue;
            }
            struct stat opened;
            if (::fstat(fd, &opened) != 0) {
                Failed(path);
            } else if (opened.st_uid != owner) {
                // Replaced by another user's file since it was listed: left alone.
            } else if (!S_ISREG(opened.st_mode) || opened.st_nlink != 1) {
                // A second name of the same file may lie outside the tree.
                Failed(path);
            } else {
                Grant(fd, path, false);
            }
            ::close(fd);
        }
    }
    const bool ok = !m_Failed;
    m_Failed = m_Failed || before;
    return ok;
}

int FolderPermissions::Run(bool silent)
{
    m_Silent = silent;
    m_Failed = false;
    if (!silent && !logFile.isEmpty()) {
        QFile file(logFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.close();
    }
    if (!Show(QStringLiteral("Lumora6のデータファイルに対する\n権限を取得します。よろしいですか？"),
              true, false))
        return Refuse(QStringLiteral("権限の取得を取り消しました"));
    QString install, data;
    namespace reg = platform::registry;
    reg::getString(reg::Root::LocalMachine, reg::kSuiteKey, QStringLiteral("Path"), install);
    if (install.isEmpty()) {
        Log(QStringLiteral("インストールフォルダがありません\n"));
        Show(QStringLiteral("インストールフォルダがありません"), false, true);
        return Refuse(QStringLiteral("インストールフォルダがありません"));
    }
    // The program folder is not opened up: programs stay writable by their owner only.
    reg::getString(reg::Root::LocalMachine, reg::kSuiteKey, QStringLiteral("DataPath"), data);
    if (data.isEmpty()) {
        Log(QStringLiteral("データフォルダがありません\n"));
        Show(QStringLiteral("データフォルダがありません"), false, true);
        return Refuse(QStringLiteral("データフォルダがありません"));
    }
    const QString root = CheckDataRoot(data, install);
    if (root.isEmpty()) {
        // The value may have been written by anyone: nothing is changed.
        Log(QStringLiteral("データフォルダが正しくありません: ") + data + QStringLiteral("\r\n"));
        Show(QStringLiteral("データフォルダが正しくありません"), false, true);
        return Refuse(QStringLiteral("データフォルダが正しくありません: ") + data);
    }
    GrantFolderTree(root);
    if (m_Failed || !GivenToHousehold(root)) {
        Show(QStringLiteral("Lumora6のデータファイルに対する\n権限の取得に失敗しました"), false,
             true);
        return Refuse(QStringLiteral("権限の取得に失敗しました: ") + root);
    }
    Show(QStringLiteral("Lumora6のデータファイルに対する権限を取得しました"), false, false);
    return 0;
}

bool FolderPermissions::GivenToHousehold(const QString& root) const
{
    struct stat st;
    return ::stat(QFile::encodeName(root).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_gid == m_Gid && (st.st_mode & S_ISGID) && (st.st_mode & S_IRWXG) == S_IRWXG &&
           !(st.st_mode & S_IRWXO);
}

int FolderPermissions::Refuse(const QString& why)
{
    // Said on the error output as well, silent or not: the install step reports it.
    const QByteArray line = (QStringLiteral("privlauncher: ") + why + u'\n').toLocal8Bit();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    return 1;
}

}  // namespace setuphelpers
