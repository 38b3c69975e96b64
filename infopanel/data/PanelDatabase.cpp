#include "infopanel/data/PanelDatabase.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDateTime>
#include <cerrno>

#include "infopanel/data/modConfig.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"

namespace infopanel {

QString PanelDatabase::path() { return modConfig::paths().panelFolder + fileName(); }

bool PanelDatabase::ensureExists()
{
    namespace dr = platform::dataroot;
    const QString target = path();
    const dr::Kind kind = dr::kindOf(target);
    if (kind == dr::Kind::File) return true;
    if (kind != dr::Kind::Missing) {
        dr::refuse(target);
        return false;
    }
    // The template comes from the install's own tree, never from the data root's "Def/".
    const QString install = platform::paths::installTemplates();
    if (install.isEmpty()) return false;
    const QString source =
        platform::paths::resolve(install + QStringLiteral("Panel/") + fileName());
    if (!dr::makeFolder(modConfig::paths().panelFolder)) return false;
    return dr::copyFile(source, target, false) || dr::kindOf(target) == dr::Kind::File;
}

int PanelDatabase::lock()
{
    if (m_lockFd >= 0) return 1;
    // A link, a FIFO or a device at the lock's name is kept and told, never opened.
    const int fd = platform::dataroot::openFile(
        modConfig::paths().panelFolder + QStringLiteral("PanelDat.ldb"), O_RDWR | O_CREAT);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return 0;
    }
    m_lockFd = fd;
    return 1;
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
    namespace dr = platform::dataroot;
    close();
    m_aside.clear();
    QString folder = modConfig::paths().panelFolder;
    while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
    if (dr::kindOf(folder) != dr::Kind::Folder && dr::kindOf(folder) != dr::Kind::Missing) {
        dr::refuse(folder);
        return Opened::Refused;
    }
    const int locked = lock();
    if (locked == 0) return Opened::Locked;
    if (locked < 0) return dr::kindOf(folder) == dr::Kind::Missing ? Opened::No : Opened::Refused;
    if (!ensureExists() && dr::kindOf(path()) != dr::Kind::Missing) {
        unlock();
        return Opened::Refused;
    }
    auto db = std::make_unique<common::clsDBIO>();
    if (db->DbOpenWt(modConfig::paths().panelFolder, fileName())) {
        m_db = std::move(db);
        return Opened::Yes;
    }
    // Held by this panel alone, the file does not open: it is damaged (or no database at all).
    // It is kept under a name of its own, never overwritten, and the panel starts on a new one.
    const QString file = path();
    if (dr::kindOf(file) != dr::Kind::File) {
        unlock();
        return Opened::No;
    }
    // A file of other names too (a hard link) is refused by the engine's open, not damaged: it
    // is kept, told, and never renamed or made anew.
    const int probe = dr::openFile(file, O_RDWR);
    if (probe < 0) {
        unlock();
        return errno == EMLINK || errno == EINVAL ? Opened::Refused : Opened::No;
    }
    ::close(probe);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = file + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; dr::kindOf(aside) != dr::Kind::Missing; ++n)
        aside = file + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!dr::rename(file, aside) || !ensureExists()) {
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
