#pragma once

#include <QString>
#include <memory>

#include "common/db/clsDBIO.h"

namespace infopanel {

// The panel database "PanelDat.mdb" of the panel folder, which the memo and photo-album parts
// share. The panel holds it exclusively for its whole run: a lock on the file "PanelDat.ldb"
// beside it tells another copy (or another user of the same data root) that the file is in use.
class PanelDatabase
{
public:
    PanelDatabase() = default;
    ~PanelDatabase() { close(); }
    PanelDatabase(const PanelDatabase&) = delete;
    PanelDatabase& operator=(const PanelDatabase&) = delete;

    static QString fileName() { return QStringLiteral("PanelDat.mdb"); }
    // The full path in the panel folder.
    static QString path();
    // The suite ships the database as a template in the install's own "Def/Panel/"; a panel
    // folder without one gets a copy of it. False when there is neither, or when something
    // other than a plain file stands at its name (refused, kept and told).
    static bool ensureExists();

    enum class Opened {
        Yes,        // opened, writable and held by this panel alone
        Locked,     // another panel holds it (another copy, or another user of the data root)
        Recreated,  // it did not open as a database: kept aside, and made anew from the template
        No,         // neither it nor a new one from the template opens
        Refused,    // a link, a FIFO, a device… stands at the folder, the lock or the database:
                    // kept as it is, and named by platform::dataroot::takeNotice()
    };
    // Opens the database writable and exclusively. A file that does not open as a database is
    // renamed beside it (asideFile() names the copy) and a new one is made from the template.
    Opened openOrRecreate();
    bool open() { return openOrRecreate() == Opened::Yes; }
    void close();
    // The damaged file's new name after a Recreated open.
    QString asideFile() const { return m_aside; }
    bool isOpen() const { return m_db && m_db->isOpen(); }
    common::clsDBIO* db() const { return m_db.get(); }

private:
    // 1: held; 0: another panel holds it; -1: it cannot be made or opened (refused when
    // anything other than a plain file of a single link stands there).
    int lock();
    void unlock();

    // The lock on "PanelDat.ldb": held by the open file itself, so any other process of any
    // user is refused while this one runs, and it goes with the process however that ends.
    int m_lockFd = -1;
    std::unique_ptr<common::clsDBIO> m_db;
    QString m_aside;
};

}  // namespace infopanel
