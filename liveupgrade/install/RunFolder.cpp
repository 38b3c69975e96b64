#include "liveupgrade/install/RunFolder.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <filesystem>

namespace liveupgrade {

namespace {

const char kLockName[] = "run.lock";

bool removeTree(const QString& folder)
{
    std::error_code e;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(folder).toStdString()), e);
    return !e;
}

bool realFolder(const QString& path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

RunFolder::RunFolder(const QString& base)
{
    for (int attempt = 0; attempt < 10 && m_Path.isEmpty(); ++attempt) {
        // mkdtemp draws its name from the system's randomness, so two updaters started from
        // one parent never pick the same one.
        QByteArray pattern = QFile::encodeName(base + QStringLiteral("/new-XXXXXX"));
        if (!::mkdtemp(pattern.data())) return;
        const QString fresh = QFile::decodeName(pattern);
        const QByteArray lock = QFile::encodeName(fresh + u'/' + QLatin1String(kLockName));
        m_Lock = ::open(lock.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        const QString run =
            QFileInfo(fresh).path() + QStringLiteral("/run-") + QFileInfo(fresh).fileName().mid(4);
        // Never over another run's folder, not even an empty one.
        if (m_Lock >= 0 && ::flock(m_Lock, LOCK_EX | LOCK_NB) == 0 &&
            ::renameat2(AT_FDCWD, pattern.constData(), AT_FDCWD, QFile::encodeName(run).constData(),
                        RENAME_NOREPLACE) == 0) {
            m_Path = run;
            return;
        }
        if (m_Lock >= 0) ::close(m_Lock);
        m_Lock = -1;
        removeTree(fresh);
    }
}

RunFolder::~RunFolder()
{
    if (!m_Path.isEmpty()) removeTree(m_Path);
    if (m_Lock >= 0) ::close(m_Lock);
}

int RunFolder::RemoveEnded(const QString& base)
{
    int removed = 0;
    const QDir dir(base);
    const QStringList names = dir.entryList({QStringLiteral("run-*"), QStringLiteral("new-*")},
                                            QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString folder = dir.absoluteFilePath(name);
        if (!realFolder(folder)) continue;  // a link: what it leads to is not ours
        if (name.startsWith(u"new-")) {
            // A run killed while it made its folder; a start making one now is far younger.
            if (QFileInfo(folder).lastModified().secsTo(QDateTime::currentDateTime()) > 3600 &&
                removeTree(folder))
                ++removed;
            continue;
        }
        const QByteArray lock = QFile::encodeName(folder + u'/' + QLatin1String(kLockName));
        const int fd = ::open(lock.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno != ENOENT) continue;
        // Held while the folder goes, so a run cannot take it meanwhile.
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;  // a running updater's
        }
        if (removeTree(folder)) ++removed;
        if (fd >= 0) ::close(fd);
    }
    return removed;
}

}  // namespace liveupgrade
