#include "liveupgrade/install/CInstallJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "liveupgrade/config/CUpdaterRegistry.h"

namespace liveupgrade {

namespace {
QString absolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void setTimesAndRights(const QString& path, const QDateTime& modified,
                       QFileDevice::Permissions permissions)
{
    // The "User" rights say what the current user may do; Qt would set them as the owner's.
    permissions &= ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    // The time is set through a handle opened for writing, so a read-only original is made
    // writable for that moment.
    QFile::setPermissions(path, permissions | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    QFile file(path);
    if (modified.isValid() && file.open(QIODevice::ReadWrite | QIODevice::Append))
        file.setFileTime(modified, QFileDevice::FileModificationTime);
    file.close();
    QFile::setPermissions(path, permissions);
}

// Waits until what was written to the file (or the names of a folder) is on the disk.
bool syncPath(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

const char* const kKinds[] = {"file", "mkdir", "rmdir", "registry"};

// The largest modification time a note holds, in milliseconds either side of 1970: what a double
// holds exactly (some 285,000 years).
constexpr double kLargestTime = 9007199254740992.0;

// The first line of every journal: a journal without it (emptied, or overwritten from its
// start) is damaged, never "nothing to undo".
const QByteArray kHeader = QByteArrayLiteral("{\"journal\":2}\n");

// A clean absolute path: '/' and levels that are plain names (no "." or "..", no empty level).
bool cleanAbsolute(const QString& path)
{
    if (!path.startsWith(u'/')) return false;
    for (const QString& level : path.mid(1).split(u'/'))
        if (level.isEmpty() || level == u"." || level == u".." || level.contains(QChar(0)))
            return false;
    return true;
}
}  // namespace

QString CInstallJournal::JournalFile() const { return m_Folder + QStringLiteral("journal"); }

bool CInstallJournal::Begin(const QString& backupFolder)
{
    if (m_Open) return true;
    if (!Recover(backupFolder)) return false;
    m_Folder = QDir(backupFolder).absolutePath() + QLatin1Char('/');
    QDir(m_Folder).removeRecursively();
    if (!QDir().mkpath(m_Folder)) return false;
    QFile::setPermissions(m_Folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile journal(JournalFile());
    if (!journal.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        journal.write(kHeader) != kHeader.size() || !journal.flush())
        return false;
    journal.close();
    if (!syncPath(JournalFile()) || !syncPath(m_Folder)) return false;
    m_Entries.clear();
    m_Open = true;
    return true;
}

bool CInstallJournal::Recover(const QString& backupFolder, QStringList* touched)
{
    if (m_Open) return true;
    const QString folder = QDir(backupFolder).absolutePath() + QLatin1Char('/');
    if (!QFile::exists(folder + QStringLiteral("journal"))) {
        // No journal: the run ended (its commit removes the journal first) or never began.
        QDir(folder).removeRecursively();
        return true;
    }
    if (!ReadLeftJournal(backupFolder)) return false;
    m_Open = true;
    return Rollback(touched);
}

QString CInstallJournal::NoteText(int n) const
{
    if (n < 0 || n >= m_Entries.size()) return {};
    const Entry& e = m_Entries[n];
    return QStringList{
        QString::number(int(e.kind)),
        e.path,
        QString::number(e.existed),
        e.backup,
        e.value,
        QString::number(e.link),
        e.modified.isValid() ? QString::number(e.modified.toMSecsSinceEpoch()) : QString(),
        QString::number(int(e.permissions))}
        .join(u'|');
}

bool CInstallJournal::ReadLeftJournal(const QString& backupFolder)
{
    if (m_Open) return false;
    m_Damaged = false;
    const QString folder = QDir(backupFolder).absolutePath() + QLatin1Char('/');
    QFile journal(folder + QStringLiteral("journal"));
    if (!journal.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = journal.readAll();
    journal.close();
    QVector<Entry> entries;
    QString fault;
    if (!bytes.startsWith(kHeader)) fault = QStringLiteral("no header");
    QList<QByteArray> lines = bytes.mid(kHeader.size()).split('\n');
    // Only the last line may be cut short (the note the kill interrupted: its change never
    // began); it is the piece after the last LF, empty when the journal ends whole.
    lines.removeLast();
    for (int n = 0; fault.isEmpty() && n < lines.size(); ++n) {
        const QJsonObject o = QJsonDocument::fromJson(lines[n]).object();
        Entry e;
        e.kind = Entry::Kind(-1);
        const QString kind = o.value(QStringLiteral("kind")).toString();
        for (int k = 0; k < 4; ++k)
            if (kind == QLatin1String(kKinds[k])) e.kind = Entry::Kind(k);
        e.path = o.value(QStringLiteral("path")).toString();
        e.existed = o.value(QStringLiteral("existed")).toBool();
        e.backup = o.value(QStringLiteral("backup")).toString();
        e.value = o.value(QStringLiteral("value")).toString();
        e.link = o.value(QStringLiteral("link")).toBool();
        // A time the journal never wrote (past the milliseconds a double holds exactly, as a
        // damaged note may give) is no time: the file put back keeps the time it has.
        const double modified = o.value(QStringLiteral("modified")).toDouble();
        if (std::fabs(modified) <= kLargestTime)
            e.modified = QDateTime::fromMSecsSinceEpoch(qint64(modified));
        e.permissions = QFileDevice::Permissions(o.value(QStringLiteral("permissions")).toInt());
        // Every note as Note() writes it: its number, a known kind, a clean path, and a
        // backup that is this folder's own copy of that number.
        const bool copy = e.kind == Entry::File && e.existed && !e.link;
        if (o.isEmpty() || o.value(QStringLiteral("n")).toInt(-1) != n || int(e.kind) < 0 ||
            (e.kind != Entry::Registry && !cleanAbsolute(e.path)) || e.path.isEmpty() ||
            (copy ? e.backup != folder + QString::number(n) : !e.backup.isEmpty()))
            fault = QStringLiteral("line %1 cannot be read").arg(n + 2);
        entries.push_back(e);
    }
    // Every copy in the folder belongs to a note, but for the one whose note the kill cut.
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                     QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!fault.isEmpty() || name == u"journal") continue;
        bool number = false;
        const int n = name.toInt(&number);
        if (!number || n < 0 || n > entries.size() || QString::number(n) != name ||
            !QFileInfo(folder + name).isFile() || QFileInfo(folder + name).isSymLink())
            fault = QStringLiteral("a copy no note names: ") + name;
    }
    m_Folder = folder;
    if (!fault.isEmpty()) {
        // Nothing is put back and nothing is removed: the copies are all the family has.
        m_Damaged = true;
        m_Entries.clear();
        m_Failure = fault;
        return false;
    }
    m_Entries = entries;
    return true;
}

bool CInstallJournal::Note(const Entry& entry)
{
    QJsonObject o{{QStringLiteral("n"), int(m_Entries.size())},
                  {QStringLiteral("kind"), QLatin1String(kKinds[entry.kind])},
                  {QStringLiteral("path"), entry.path},
                  {QStringLiteral("existed"), entry.existed},
                  {QStringLiteral("backup"), entry.backup},
                  {QStringLiteral("value"), entry.value},
                  {QStringLiteral("link"), entry.link},
                  {QStringLiteral("modified"), double(entry.modified.toMSecsSinceEpoch())},
                  {QStringLiteral("permissions"), int(entry.permissions)}};
    const QByteArray line = QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
    const int fd =
        ::open(QFile::encodeName(JournalFile()).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok =
        ::write(fd, line.constData(), size_t(line.size())) == line.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (ok) m_Entries.push_back(entry);
    return ok;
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
    if (Recorded(Entry::File, full)) return true;
    Entry entry;
    entry.kind = Entry::File;
    entry.path = full;
    const QFileInfo info(full);
    if (info.isSymLink()) {
        entry.existed = true;
        entry.link = true;
        entry.value = info.symLinkTarget();
    } else if (info.isDir()) {
        // Folders are never replaced by files here: the caller fails on its own.
        return false;
    } else if (info.exists()) {
        entry.existed = true;
        entry.backup = m_Folder + QString::number(m_Entries.size());
        entry.modified = info.lastModified();
        entry.permissions = info.permissions();
        QFile::remove(entry.backup);
        // The copy is whole on the disk before the note that names it.
        if (!QFile::copy(full, entry.backup) || !syncPath(entry.backup)) return false;
    }
    return Note(entry);
}

bool CInstallJournal::MakePath(const QString& folder)
{
    QStringList missing;
    QString level = absolute(folder);
    while (!QFileInfo(level).exists() && !QFileInfo(level).isSymLink()) {
        missing.prepend(level);
        const QString parent = QFileInfo(level).path();
        if (parent == level) break;
        level = parent;
    }
    for (const QString& f : missing) {
        if (m_Open) {
            Entry entry;
            entry.kind = Entry::CreatedFolder;
            entry.path = f;
            if (!Note(entry)) return false;
        }
        if (!QDir().mkdir(f)) return false;
    }
    return QFileInfo(folder).isDir();
}

bool CInstallJournal::SaveRemovedFolder(const QString& folder)
{
    if (!m_Open) return true;
    Entry entry;
    entry.kind = Entry::RemovedFolder;
    entry.path = absolute(folder);
    return Note(entry);
}

bool CInstallJournal::SaveRegistryValue(const QString& fullPath)
{
    if (!m_Open || Recorded(Entry::Registry, fullPath)) return true;
    Entry entry;
    entry.kind = Entry::Registry;
    entry.path = fullPath;
    entry.existed = CUpdaterRegistry().GetStringAt(fullPath, entry.value) == 0;
    return Note(entry);
}

bool CInstallJournal::Rollback(QStringList* touched)
{
    bool ok = true;
    for (auto it = m_Entries.crbegin(); it != m_Entries.crend(); ++it) {
        const Entry& e = *it;
        switch (e.kind) {
            case Entry::File: {
                if (touched) *touched << e.path;
                // A backup that is gone was put back by an earlier recovery that was cut
                // short: what lies at the path now is the original.
                if (e.existed && !e.link && !QFileInfo::exists(e.backup)) break;
                const QFileInfo now(e.path);
                if (now.isSymLink() || now.isFile())
                    ok = QFile::remove(e.path) && ok;
                else if (now.isDir())
                    ok = QDir().rmdir(e.path) && ok;
                if (!e.existed) break;
                if (e.link) {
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
    // The backups and the journal stay when something could not be put back, so nothing is
    // lost and the next start tries again.
    if (ok) {
        QFile::remove(JournalFile());
        QDir(m_Folder).removeRecursively();
    }
    return ok;
}

void CInstallJournal::Commit()
{
    m_Entries.clear();
    m_Open = false;
    if (m_Folder.isEmpty()) return;
    // The journal goes first: once it is gone, no later start puts anything back.
    QFile::remove(JournalFile());
    syncPath(m_Folder);
    QDir(m_Folder).removeRecursively();
}

}  // namespace liveupgrade
