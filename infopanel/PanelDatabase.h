#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

#include "common/db/clsDBIO.h"

namespace infopanel {

// The panel database "PanelDat.mdb" of the panel folder, which the memo and photo-album parts
// share. The panel holds it exclusively for its whole run: the lock file "PanelDat.ldb" beside
// it tells another copy (or another user of the same data root) that the file is in use.
class PanelDatabase
{
public:
    static QString fileName() { return QStringLiteral("PanelDat.mdb"); }
    // The full path in the panel folder.
    static QString path();
    // The suite ships the database as a template under the data root's "Def/Panel/"; a panel
    // folder without one gets a copy of it. False when there is neither.
    static bool ensureExists();

    // Opens the database writable and exclusively; false when it is missing, damaged or held
    // by another process.
    bool open();
    void close();
    bool isOpen() const { return m_db && m_db->isOpen(); }
    common::clsDBIO* db() const { return m_db.get(); }

private:
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<common::clsDBIO> m_db;
};

}  // namespace infopanel
