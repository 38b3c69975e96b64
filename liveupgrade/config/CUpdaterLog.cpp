#include "liveupgrade/config/CUpdaterLog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>

namespace liveupgrade {

namespace {

// Whether PATH is a folder of this account's own (made private here when it is new), reached
// without a link. The temporary folder is shared by every account of the machine, so a name
// there may be another account's folder or a link to somewhere else.
bool ownPrivateFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st
    {
    };
    if (::lstat(name.constData(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    return (st.st_mode & 077) == 0 || ::chmod(name.constData(), 0700) == 0;
}

}  // namespace

QString CLevelLog::FileName() const { return QStringLiteral("log.txt"); }

QString CLevelLog::LevelName(int level) const
{
    switch (level) {
        case FATAL:
            return QStringLiteral("FATAL");
        case ERROR:
            return QStringLiteral("ERROR");
        case WARNG:
            return QStringLiteral("WARNG");
        case INFOM:
            return QStringLiteral("INFOM");
        case TRACE:
            return QStringLiteral("TRACE");
        case DEBUG:
            return QStringLiteral("DEBUG");
        default:
            return QString();
    }
}

QString CLevelLog::NumberText(int number) const { return QStringLiteral("(%1)").arg(number); }

QString CLevelLog::TimeStamp() const
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd HH:mm:ss.zzz"));
}

QString CLevelLog::FormatLine(const QString& name, int level, int number,
                              const QString& message) const
{
    return QStringLiteral("[%1] %2 %3 %4 %5\r\n")
        .arg(TimeStamp(), LevelName(level), name, NumberText(number), message);
}

void CLevelLog::Put(int level, const QString& message)
{
    if (!IsEnabled(level)) return;
    Write(FormatLine(Name(), level, 0, message).toUtf8());
}

QString CLevelLog::LastFilePath() const
{
    QMutexLocker lock(&m_Lock);
    return m_LastPath;
}

void CLevelLog::Write(const QByteArray& line)
{
    QMutexLocker lock(&m_Lock);
    const QString path = FileName();
    if (path.isEmpty()) return;  // no folder of this account's own to log into
    m_LastPath = path;
    for (int attempt = 0; attempt < 20; ++attempt) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            const bool ok = file.write(line) == line.size();
            file.close();
            if (ok) return;
        }
        QThread::msleep(500);
    }
}

QString CUpdaterLog::FileName() const
{
    if (m_Folder.isEmpty()) return QString();
    return QStringLiteral("%1/OnlineUpdater%2.log")
        .arg(m_Folder, QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
}

QString CUpdaterLog::FormatLine(const QString& name, int level, int, const QString& message) const
{
    QString text = message;
    text.replace(QLatin1Char('\n'), QLatin1Char('/'));
    return QStringLiteral("[%1] %2 %3 %4\r\n").arg(TimeStamp(), LevelName(level), name, text);
}

void CUpdaterLog::Open(const QString& tempFolder)
{
    QString temp = tempFolder.isEmpty() ? QDir::tempPath() : tempFolder;
    if (!temp.endsWith(QLatin1Char('/'))) temp += QLatin1Char('/');
    {
        QMutexLocker lock(&m_Lock);
        m_Folder = temp + QStringLiteral("ORVANTA_OLUpdLog");
    }
    CreateFolder();
    if (!m_Folder.isEmpty()) RemoveOldFiles();
}

// The log folder is used only when it is this account's own. Where another account of the
// machine holds the name (or a link stands there), this account logs into a folder that
// carries its user id; with neither, nothing is logged rather than every line waiting on a
// folder it cannot write.
void CUpdaterLog::CreateFolder()
{
    QMutexLocker lock(&m_Lock);
    if (ownPrivateFolder(m_Folder)) return;
    const QString own = m_Folder + QStringLiteral("-%1").arg(::geteuid());
    m_Folder = ownPrivateFolder(own) ? own : QString();
}

void CUpdaterLog::SortPaths(QStringList& paths, bool descending)
{
    for (int i = 0; i + 1 < paths.size(); ++i) {
        int pick = i;
        for (int j = i + 1; j < paths.size(); ++j) {
            const int c = paths[j].toUtf8().compare(paths[pick].toUtf8());
            if (descending ? c > 0 : c < 0) pick = j;
        }
        if (pick != i) paths.swapItemsAt(i, pick);
    }
}

void CUpdaterLog::RemoveOldFiles()
{
    QDir dir(m_Folder);
    QStringList paths;
    const auto entries = dir.entryInfoList({QStringLiteral("OnlineUpdater*.log")},
                                           QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& info : entries) paths << info.absoluteFilePath();
    SortPaths(paths, true);
    for (int i = 3; i < paths.size(); ++i) QFile::remove(paths[i]);
}

}  // namespace liveupgrade
