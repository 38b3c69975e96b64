#pragma once

#include <QDateTime>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <QVector>

namespace liveupgrade {

// Keeps what one update run changes, so that a failed run leaves the install folder and the
// suite's registry values as they were. Every change is announced before it is made: the
// journal copies a file that is about to be replaced, changed or removed into its backup
// folder (with its times and rights), notes a path that does not exist yet, the folders it
// creates and the registry values it overwrites. Rollback puts everything back in reverse
// order; Commit forgets the backups.
//
// What a program started by an update writes itself is not known to the journal.
class CInstallJournal
{
public:
    // Starts a journal whose backups lie in `backupFolder` (emptied first). A journal that
    // is already open stays open: the download run and the setup run of one update share it.
    bool Begin(const QString& backupFolder);
    bool IsOpen() const { return m_Open; }

    // Call before `path` is created, replaced, appended to or removed. False when the
    // original could not be kept; the caller must not go on then.
    bool Save(const QString& path);
    // Creates the folder and every missing level above it, noting each created level.
    bool MakePath(const QString& folder);
    // Call before an (empty) folder is removed.
    void SaveRemovedFolder(const QString& folder);
    // Call before a registry value ("HKEY_...\key\name") is written or deleted.
    void SaveRegistryValue(const QString& fullPath);

    // Puts everything back; false when something could not be restored. The journal is
    // closed afterwards. The paths it touched are returned through `touched`.
    bool Rollback(QStringList* touched = nullptr);
    // Keeps the changes and removes the backups.
    void Commit();

private:
    struct Entry
    {
        enum Kind { File, CreatedFolder, RemovedFolder, Registry } kind = File;
        QString path;
        bool existed = false;
        QString backup;  // file: copy of the original
        QString value;   // registry: the earlier value; link: its target
        bool link = false;
        QDateTime modified;
        QFileDevice::Permissions permissions;
    };

    bool Recorded(Entry::Kind kind, const QString& path) const;

    bool m_Open = false;
    QString m_Folder;
    QVector<Entry> m_Entries;
};

}  // namespace liveupgrade
