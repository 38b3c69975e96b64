#include "infopanel/PanelDatabase.h"

#include <QFile>
#include <QFileInfo>

#include "infopanel/modConfig.h"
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
    return QFile::copy(source, target);
}

bool PanelDatabase::open()
{
    close();
    ensureExists();
    const QString file = path();
    auto lock = std::make_unique<QLockFile>(modConfig::paths().panelFolder +
                                            QStringLiteral("PanelDat.ldb"));
    // A lock left by a copy that ended without closing is taken over (its process is gone).
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return false;
    auto db = std::make_unique<common::clsDBIO>();
    if (!db->DbOpenWt(modConfig::paths().panelFolder, fileName())) return false;
    m_lock = std::move(lock);
    m_db = std::move(db);
    return true;
}

void PanelDatabase::close()
{
    if (m_db) m_db->DbClose();
    m_db.reset();
    m_lock.reset();
}

}  // namespace infopanel
