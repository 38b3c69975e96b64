/*
 * Records files, folders and registry values before they change, then either undoes the records
 * from last to first or drops them. Begin opens the journal, the Save methods and MakePath append
 * entries, and Rollback or Commit closes it. While it is closed, Save reports success and keeps
 * nothing, so callers need no separate path for running without a journal.
 */
#include "liveupgrade/CInstallJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "liveupgrade/CUpdaterRegistry.h"

namespace liveupgrade {

namespace {
// Entries are matched by path text, so relative and dotted spellings get one form. Links are not
// resolved: a link is recorded as itself, not as its target.
QString absolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void setTimesAndRights(const QString& path, const QDateTime& modified,
                       QFileDevice::Permissions permissions)
{
    // The time is set through a handle opened for writing, so a read-only original is made
    // writable for that moment.
    QFile::setPermissions(path, permissions | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    QFile file(path);
    if (file.open(QIODevice::ReadWrite | QIODevice::Append))
        file.setFileTime(modified, QFileDevice::FileModificationTime);
    file.close();
    QFile::setPermissions(path, permissions);
}
}  // namespace

bool CInstallJournal::Begin(const QString& backupFolder)
{
    if (m_Open) return true;
    m_Folder = QDir(backupFolder).absolutePath() + QLatin1Char('/');
    QDir(m_Folder).removeRecursively();
    if (!QDir().mkpath(m_Folder)) return false;
    m_Entries.clear();
    m_Open = true;
    return true;
}

bool CInstallJournal::Recorded(Entry::Kind kind, const QString& path) const
{
    for (const Entry& e : m_Entries)
        if (e.kind == kind && e.path == path) return true;
    return false;
}

bool CInstallJournal::Save(const QString& path)
{
    if (!m_Open) return true;
    const QString full = absolute(path);
    // Only the first state counts. A second copy would hold the already changed file, and Rollback
    // would bring that back.
    if (Recorded(Entry::File, full)) return true;
    Entry entry;
    entry.kind = Entry::File;
    entry.path = full;
    const QFileInfo info(full);
    // Links are tested first because isDir and exists look at the target: a dangling link would
    // pass for a missing file.
    if (info.isSymLink()) {
        entry.existed = true;
        entry.link = true;
        entry.value = info.symLinkTarget();
    } else if (info.isDir()) {
        // Folders are never replaced by files here: the caller fails on its own.
        return false;
    } else if (info.exists()) {
        entry.existed = true;
        // The entry count names the copy: with three entries recorded it is "3". Entries are only
        // appended while the journal is open, so no number repeats.
        entry.backup = m_Folder + QString::number(m_Entries.size());
        entry.modified = info.lastModified();
        entry.permissions = info.permissions();
        QFile::remove(entry.backup);
        if (!QFile::copy(full, entry.backup)) return false;
    }
    // A path that does not exist also gets an entry, with existed false, which tells Rollback to
    // delete what was created there.
    m_Entries.push_back(entry);
    return true;
}

bool CInstallJournal::MakePath(const QString& folder)
{
    QStringList missing;
    QString level = absolute(folder);
    // Climbs until a level exists. If only /a exists, /a/b/c gives the list /a/b, /a/b/c, which is
    // the order mkdir needs.
    while (!QFileInfo(level).exists() && !QFileInfo(level).isSymLink()) {
        missing.prepend(level);
        const QString parent = QFileInfo(level).path();
        if (parent == level) break;
        level = parent;
    }
    for (const QString& f : missing) {
        if (!QDir().mkdir(f)) return false;
        // Noted only after mkdir succeeded, so Rollback removes no folder that was there before.
        if (m_Open) {
            Entry entry;
            entry.kind = Entry::CreatedFolder;
            entry.path = f;
            m_Entries.push_back(entry);
        }
    }
    return QFileInfo(folder).isDir();
}

void CInstallJournal::SaveRemovedFolder(const QString& folder)
{
    if (!m_Open) return;
    Entry entry;
    entry.kind = Entry::RemovedFolder;
    entry.path = absolute(folder);
    m_Entries.push_back(entry);
}

void CInstallJournal::SaveRegistryValue(const QString& fullPath)
{
    if (!m_Open || Recorded(Entry::Registry, fullPath)) return;
    Entry entry;
    entry.kind = Entry::Registry;
    entry.path = fullPath;
    // A value that cannot be read counts as absent, and Rollback then deletes it.
    entry.existed = CUpdaterRegistry().GetStringAt(fullPath, entry.value) == 0;
    m_Entries.push_back(entry);
}

bool CInstallJournal::Rollback(QStringList* touched)
{
    bool ok = true;
    // Backwards, so files put into a new folder are gone before rmdir, which removes only empty
    // folders, reaches it.
    for (auto it = m_Entries.crbegin(); it != m_Entries.crend(); ++it) {
        const Entry& e = *it;
        switch (e.kind) {
            case Entry::File: {
                if (touched) *touched << e.path;
                const QFileInfo now(e.path);
                if (now.isSymLink() || now.isFile())
                    ok = QFile::remove(e.path) && ok;
                else if (now.isDir())
                    ok = QDir().rmdir(e.path) && ok;
                if (!e.existed) break;
                if (e.link) {
                    // The action stands left of "&& ok" so that it still runs after an earlier
                    // step has failed.
                    ok = QFile::link(e.value, e.path) && ok;
                } else if (QFile::rename(e.backup, e.path)) {
                    setTimesAndRights(e.path, e.modified, e.permissions);
                } else {
                    ok = false;
                }
                break;
            }
            case Entry::CreatedFolder:
                if (QFileInfo(e.path).isDir()) ok = QDir().rmdir(e.path) && ok;
                break;
            case Entry::RemovedFolder:
                if (!QFileInfo(e.path).isDir()) ok = QDir().mkdir(e.path) && ok;
                break;
            case Entry::Registry:
                if (e.existed)
                    ok = CUpdaterRegistry().SetStringAt(e.path, e.value) == 0 && ok;
                else
                    CUpdaterRegistry().DeleteValueAt(e.path);
                break;
        }
    }
    m_Entries.clear();
    m_Open = false;
    // The backups stay when something could not be put back, so nothing is lost.
    if (ok) QDir(m_Folder).removeRecursively();
    return ok;
}

void CInstallJournal::Commit()
{
    m_Entries.clear();
    m_Open = false;
    // QDir takes an empty path as the current folder, so a Commit without a Begin must not get to
    // the removal.
    if (!m_Folder.isEmpty()) QDir(m_Folder).removeRecursively();
}

}  // namespace liveupgrade
