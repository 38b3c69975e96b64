#include "infopanel/data/PanelDatabase.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "infopanel/data/modConfig.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"

namespace infopanel {

QString PanelDatabase::path() { return modConfig::paths().panelFolder + fileName(); }

bool PanelDatabase::ensureExists()
{
    const QString target = path();
    if (QFileInfo::exists(target)) return true;
    const QString source = platform::paths::resolve(modConfig::paths().dataRoot +
                                                    QStringLiteral("Def/Panel/") + fileName());
    if (!QFileInfo::exists(source)) return false;
    platform::paths::makePath(modConfig::paths().panelFolder);
    return platform::paths::copyFile(source, target);
}

bool PanelDatabase::lock()
{
    if (m_lockFd >= 0) return true;
    const QByteArray file =
        QFile::encodeName(modConfig::paths().panelFolder + QStringLiteral("PanelDat.ldb"));
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_lockFd = fd;
    return true;
}

void PanelDatabase::unlock()
{
    if (m_lockFd < 0) return;
    ::flock(m_lockFd, LOCK_UN);
    ::close(m_lockFd);
    m_lockFd = -1;
}

PanelDatabase::Opened PanelDatabase::openOrRecreate()
{
    close();
    m_aside.clear();
    if (!lock()) return Opened::Locked;
    ensureExists();
    auto db = std::make_unique<common::clsDBIO>();
    if (db->DbOpenWt(modConfig::paths().panelFolder, fileName())) {
        m_db = std::move(db);
        return Opened::Yes;
    }
    // Held by this panel alone, the file does not open: it is damaged (or no database at all).
    // It is kept under a name of its own, never overwritten, and the panel starts on a new one.
    const QString file = path();
    if (!QFileInfo::exists(file)) {
        unlock();
        return Opened::No;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = file + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = file + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(file, aside) || !ensureExists()) {
        unlock();
        return Opened::No;
    }
    m_aside = aside;
    auto fresh = std::make_unique<common::clsDBIO>();
    if (!fresh->DbOpenWt(modConfig::paths().panelFolder, fileName())) {
        unlock();
        return Opened::No;
    }
    m_db = std::move(fresh);
    return Opened::Recreated;
}

void PanelDatabase::close()
{
    if (m_db) m_db->DbClose();
    m_db.reset();
    unlock();
}

}  // namespace infopanel
