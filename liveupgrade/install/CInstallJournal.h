#pragma once

#include <QDateTime>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <QVector>

namespace liveupgrade {

// Keeps what one update run changes, so that a failed or killed run leaves the install folder
// and the suite's registry values as they were. Every change is announced before it is made:
// the journal copies a file that is about to be replaced, changed or removed into its backup
// folder (with its times and rights), notes a path that does not exist yet, the folders it
// creates and the registry values it overwrites. Each note is written to the journal file in
// the backup folder, and reaches the disk, before the change it announces, so a run killed at
// any moment leaves a journal that Recover() plays back at the next start. Rollback puts
// everything back in reverse order; Commit forgets the backups. Putting back is repeatable: a
// recovery that is itself killed is finished by the next one.
//
// What a program started by an update writes itself is not known to the journal.
class CInstallJournal
{
public:
    // Starts a journal whose backups lie in `backupFolder` (emptied first; a journal a killed
    // run left there is played back first). A journal that is already open stays open: the
    // download run and the setup run of one update share it. False when the folder cannot be
    // made or a journal left there cannot be played back; nothing may be changed then.
    bool Begin(const QString& backupFolder);
    // Plays back a journal that a killed run left in `backupFolder`; true when there was none
    // or everything was put back (the folder is then gone). The paths it put back are
    // returned through `touched`.
    bool Recover(const QString& backupFolder, QStringList* touched = nullptr);
    // The reading half of Recover: takes the notes of a journal a killed run left in
    // `backupFolder` without acting on any of them, and changes nothing on disk. false when
    // there is none, or it is damaged (Damaged()): every line but a cut-short last one must
    // read, and every copy in the folder must belong to a note.
    bool ReadLeftJournal(const QString& backupFolder);
    // The notes ReadLeftJournal took.
    int NoteCount() const { return int(m_Entries.size()); }
    // One of them as a line of text ("kind|path|existed|backup|value|link|modified ms|
    // permissions", kind as its number, the time empty when the note holds none), for the checks
    // of the reading.
    QString NoteText(int n) const;
    // After a Recover() that answered false: whether the journal could not be read (a line
    // other than a cut-short last one, no header, or a copy that no note names). Nothing was
    // then put back or removed: every copy stays in the folder. Why() says what was wrong.
    bool Damaged() const { return m_Damaged; }
    const QString& Why() const { return m_Failure; }
    bool IsOpen() const { return m_Open; }

    // Call before `path` is created, replaced, appended to or removed. False when the
    // original could not be kept; the caller must not go on then.
    bool Save(const QString& path);
    // Creates the folder and every missing level above it, noting each created level.
    bool MakePath(const QString& folder);
    // Call before an (empty) folder is removed. False when the note could not be written.
    bool SaveRemovedFolder(const QString& folder);
    // Call before a registry value ("HKEY_...\key\name") is written or deleted. False when
    // the note could not be written.
    bool SaveRegistryValue(const QString& fullPath);

    // Puts everything back; false when something could not be restored. The journal is
    // closed afterwards. The paths it touched are returned through `touched`.
    bool Rollback(QStringList* touched = nullptr);
    // Keeps the changes and removes the backups.
    void Commit();

private:
    struct Entry
    {
        // A fixed underlying type: a note of no known kind reads as -1 while it is checked.
        enum Kind : int { File, CreatedFolder, RemovedFolder, Registry } kind = File;
        QString path;
        bool existed = false;
        QString backup;  // file: copy of the original
        QString value;   // registry: the earlier value; link: its target
        bool link = false;
        QDateTime modified;
        QFileDevice::Permissions permissions;
    };

    bool Recorded(Entry::Kind kind, const QString& path) const;
    // Appends the entry to the journal file and waits for the disk, then keeps it.
    bool Note(const Entry& entry);
    QString JournalFile() const;

    bool m_Open = false;
    bool m_Damaged = false;
    QString m_Failure;
    QString m_Folder;
    QVector<Entry> m_Entries;
};

}  // namespace liveupgrade
