#include "platform/ini/Profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <cerrno>
#include <cstring>

#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"

Q_LOGGING_CATEGORY(lcIni, "suite.platform.ini")

namespace platform::ini {

namespace {

// The file as lines, kept as written so a write changes only the line it must. unreadable is
// set when the file exists but could not be read: such a file must never be rewritten from
// what little was read.
struct Lines
{
    QStringList lines;
    bool unreadable = false;
    // The file's bytes as read, null when there was no file: a write that would put back the
    // very same bytes leaves the file alone.
    QByteArray bytes;
};

QMutex& fileMutex()
{
    static QMutex m;
    return m;
}

// The files read in the thread's open batches, by the name they were asked for.
struct Batch
{
    int depth = 0;
    QHash<QString, Lines> files;
};

Batch& batch()
{
    thread_local Batch b;
    return b;
}

// The file's path as the data root's rule takes it: absolute (a relative name is taken from
// the process's current folder, as it always was).
QString absolutePath(const QString& file)
{
    const QString path = platform::paths::resolve(file);
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

Lines readFile(const QString& file)
{
    Lines l;
    // Through the data root's rule: a link, a FIFO or a device at the name (or on the way) is
    // refused and noted, never followed nor waited on; it reads as an unreadable file, so no
    // write replaces it either.
    const QString path = absolutePath(file);
    QFile f;
    if (!platform::dataroot::openFile(f, path, QIODevice::ReadOnly)) {
        l.unreadable = platform::dataroot::kindOf(path) != platform::dataroot::Kind::Missing;
        if (l.unreadable) qCWarning(lcIni) << "cannot read" << path;
        return l;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        qCWarning(lcIni) << "cannot read" << f.fileName() << f.errorString();
        l.unreadable = true;
        return l;
    }
    l.bytes = bytes.isNull() ? QByteArray("") : bytes;
    const QString text = platform::text::decodeUtf8OrCp932(bytes);
    l.lines = text.split(u'\n');
    for (QString& line : l.lines) {
        if (line.endsWith(u'\r')) line.chop(1);
    }
    if (!l.lines.isEmpty() && l.lines.last().isEmpty()) l.lines.removeLast();
    return l;
}

Lines readLines(const QString& file)
{
    Batch& b = batch();
    if (b.depth == 0) return readFile(file);
    auto it = b.files.constFind(file);
    if (it == b.files.constEnd()) it = b.files.insert(file, readFile(file));
    return *it;
}

// A write forgets everything the thread's batches read: the file may be known under other names.
void forgetBatchReads() { batch().files.clear(); }

bool writeLines(const QString& file, const Lines& l)
{
    QByteArray bytes;
    for (const QString& line : l.lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    // Writing back what the file holds (a setting stored again with its value) would only cost
    // a new file and a flush to disk.
    if (!l.bytes.isNull() && bytes == l.bytes) return true;
    QString path = absolutePath(file);
    const QFileInfo info(path);
    if (!platform::dataroot::makeFolder(info.absolutePath())) {
        qCWarning(lcIni) << "cannot create folder for" << path;
        return false;
    }
    // The folder may have been matched under another letter case.
    path = platform::paths::resolve(path);
    // Replaced whole by rename, the folder reached without following a link: a link another
    // account left at the name (or on the way) in a shared folder is kept and noted, never
    // written through (QSaveFile would write to what it leads to) nor replaced.
    QString why;
    if (!platform::dataroot::replaceFileBelow(path, bytes, &why)) {
        qCWarning(lcIni) << "cannot write" << path << why;
        return false;
    }
    return true;
}

// The read-change-replace of a writer holds an exclusive advisory lock on one lock file per
// folder (".inilock"), so that writers in other processes (every application writes
// "Operate.log" and the registry store) wait for each other instead of losing updates.
// Readers take no lock: a file is only ever replaced whole, by rename. One lock per folder
// rather than per file: a name derived from the INI file would carry ".pre" for a change
// marker and be taken for a marker itself.
//
// The lock file belongs to the user who made it: 0600, or 0660 in a folder the household
// shares (a set-group-ID folder, as the data root is made), never writable by others. The
// wait for the lock is bounded: a holder that keeps it past kLockWaitMs makes the write fail
// instead of freezing every writer of the folder.
class WriteLock
{
public:
    explicit WriteLock(const QString& file)
    {
        QString path = absolutePath(file);
        const QFileInfo info(path);
        if (!platform::dataroot::makeFolder(info.absolutePath())) {
            qCWarning(lcIni) << "cannot create folder for" << path;
            return;
        }
        const QString folder = platform::paths::resolve(info.absolutePath());
        const QString lockPath = folder + QStringLiteral("/.inilock");
        struct stat folderStat
        {
        };
        const bool shared = ::stat(QFile::encodeName(folder).constData(), &folderStat) == 0 &&
                            (folderStat.st_mode & S_ISGID) != 0;
        const mode_t mode = shared ? 0660 : 0600;
        // Through the data root's rule: a FIFO or a device at the lock's name is refused, never
        // waited on.
        m_fd = platform::dataroot::openFile(lockPath, O_RDWR | O_CREAT);
        if (m_fd < 0) {
            // A folder where no lock file can be made cannot take the new file either.
            qCWarning(lcIni) << "cannot open lock file" << lockPath << strerror(errno);
            return;
        }
        // The user's own lock file gets its rights exactly (the umask may have cut them, and
        // an older lock file was left writable by everyone); another member's stays as it is.
        struct stat st
        {
        };
        if (::fstat(m_fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 0777) != mode)
            ::fchmod(m_fd, mode);
        for (int waited = 0;; waited += kStepMs) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR) {
                qCWarning(lcIni) << "cannot lock" << lockPath << strerror(errno);
                break;
            }
            if (waited >= kLockWaitMs) {
                qCWarning(lcIni) << "lock" << lockPath << "held by another process for"
                                 << kLockWaitMs << "ms: write given up";
                break;
            }
            ::usleep(kStepMs * 1000);
        }
        ::close(m_fd);
        m_fd = -1;
    }
    ~WriteLock()
    {
        if (m_fd >= 0) ::close(m_fd);  // closing releases the lock
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    bool ok() const { return m_fd >= 0; }

private:
    static constexpr int kStepMs = 10;
    int m_fd = -1;
};

// "[name]" → name; other lines → null.
QString sectionOf(const QString& line)
{
    const QString t = line.trimmed();
    if (t.startsWith(u'[')) {
        const int end = t.indexOf(u']');
        if (end > 0) return t.mid(1, end - 1).trimmed();
        return t.mid(1).trimmed();  // "[name" without its bracket still names a section
    }
    return QString();
}

bool isSection(const QString& line) { return line.trimmed().startsWith(u'['); }

bool isComment(const QString& line) { return line.trimmed().startsWith(u';'); }

bool splitEntry(const QString& line, QString& key, QString& value)
{
    if (isSection(line) || isComment(line)) return false;
    const int eq = line.indexOf(u'=');
    if (eq < 0) return false;
    key = line.left(eq).trimmed();
    value = line.mid(eq + 1).trimmed();
    return true;
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Index of the section line, or -1.
int findSection(const Lines& l, const QString& section)
{
    for (int i = 0; i < l.lines.size(); ++i) {
        if (isSection(l.lines[i]) && same(sectionOf(l.lines[i]), section)) return i;
    }
    return -1;
}

// End (exclusive) of the section starting at line s.
int sectionEnd(const Lines& l, int s)
{
    int i = s + 1;
    while (i < l.lines.size() && !isSection(l.lines[i])) ++i;
    return i;
}

int findKey(const Lines& l, int s, const QString& key)
{
    const int end = sectionEnd(l, s);
    for (int i = s + 1; i < end; ++i) {
        QString k, v;
        if (splitEntry(l.lines[i], k, v) && same(k, key)) return i;
    }
    return -1;
}

bool lookup(const QString& file, const QString& section, const QString& key, QString& value)
{
    const Lines l = readLines(file);
    const int s = findSection(l, section);
    if (s < 0) return false;
    const int k = findKey(l, s, key);
    if (k < 0) return false;
    QString name;
    splitEntry(l.lines[k], name, value);
    return true;
}

QString stripQuotes(const QString& v)
{
    if (v.size() >= 2 &&
        ((v.startsWith(u'"') && v.endsWith(u'"')) || (v.startsWith(u'\'') && v.endsWith(u'\''))))
        return v.mid(1, v.size() - 2);
    return v;
}

}  // namespace

ReadBatch::ReadBatch() { ++batch().depth; }

ReadBatch::~ReadBatch()
{
    Batch& b = batch();
    if (--b.depth == 0) b.files.clear();
}

QString getString(const QString& file, const QString& section, const QString& key,
                  const QString& defaultValue, int bufferSize)
{
    QString value;
    QMutexLocker lock(&fileMutex());
    if (!lookup(file, section, key, value))
        value = defaultValue;
    else
        value = stripQuotes(value);
    return platform::text::cutCp932(value, bufferSize - 1);
}

int getInt(const QString& file, const QString& section, const QString& key, int defaultValue)
{
    QString value;
    {
        QMutexLocker lock(&fileMutex());
        if (!lookup(file, section, key, value)) return defaultValue;
    }
    value = stripQuotes(value).trimmed();
    if (value.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        bool ok = false;
        const qint64 v = value.mid(2).toLongLong(&ok, 16);
        return ok ? int(v) : 0;
    }
    int i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == u'-' || value[i] == u'+')) negative = value[i++] == u'-';
    qint64 v = 0;
    while (i < value.size() && value[i] >= u'0' && value[i] <= u'9') {
        v = v * 10 + (value[i].unicode() - u'0');
        if (v > 0xFFFFFFFFLL) break;
        ++i;
    }
    return int(negative ? -v : v);
}

namespace {

bool hasLineBreak(const QString& s) { return s.contains(u'\r') || s.contains(u'\n'); }

// One read-change-replace under the write lock. change returns false when there is nothing
// to write. A file that exists but cannot be read is left as it is: the write fails.
template <typename Change>
bool modify(const QString& file, Change change)
{
    // No file named: the lock and the file would land in the process's current folder.
    if (file.isEmpty()) {
        qCWarning(lcIni) << "no settings file named: write refused";
        return false;
    }
    QMutexLocker lock(&fileMutex());
    const WriteLock fileLock(file);
    if (!fileLock.ok()) return false;
    // A change starts from the file on disk, under the lock, never from a batch's copy.
    Lines l = readFile(file);
    if (l.unreadable) return false;
    if (!change(l)) return true;
    forgetBatchReads();
    return writeLines(file, l);
}

// Sets the key in the file's lines: a new section goes at the end, a new key after the
// section's last entry.
void setEntry(Lines& l, const QString& section, const QString& key, const QString& value)
{
    int s = findSection(l, section);
    if (s < 0) {
        l.lines << QStringLiteral("[%1]").arg(section);
        s = l.lines.size() - 1;
    }
    const QString entry = key + u'=' + value;
    const int k = findKey(l, s, key);
    if (k >= 0) {
        l.lines[k] = entry;
    } else {
        // After the section's last entry, before blank lines that separate sections.
        int at = sectionEnd(l, s);
        while (at > s + 1 && l.lines[at - 1].trimmed().isEmpty()) --at;
        l.lines.insert(at, entry);
    }
}

}  // namespace

bool validSection(const QString& section)
{
    return !hasLineBreak(section) && !section.contains(u']');
}

bool validKey(const QString& key)
{
    const QString t = key.trimmed();
    return !hasLineBreak(key) && !key.contains(u'=') && !t.startsWith(u'[') && !t.startsWith(u';');
}

bool validValue(const QString& value) { return !hasLineBreak(value); }

bool writeString(const QString& file, const QString& section, const QString& key,
                 const QString& value)
{
    if (!validSection(section) || !validKey(key) || !validValue(value)) {
        qCWarning(lcIni) << "refused entry for" << file;
        return false;
    }
    return modify(file, [&](Lines& l) {
        setEntry(l, section, key, value);
        return true;
    });
}

bool writeStrings(const QString& file, const QString& section,
                  const QList<std::pair<QString, QString>>& entries)
{
    if (!validSection(section)) {
        qCWarning(lcIni) << "refused entry for" << file;
        return false;
    }
    QList<std::pair<QString, QString>> accepted;
    accepted.reserve(entries.size());
    for (const auto& entry : entries) {
        if (validKey(entry.first) && validValue(entry.second))
            accepted << entry;
        else
            qCWarning(lcIni) << "refused entry for" << file;
    }
    if (accepted.isEmpty()) return entries.isEmpty();
    const bool written = modify(file, [&](Lines& l) {
        for (const auto& [key, value] : accepted) setEntry(l, section, key, value);
        return true;
    });
    return written && accepted.size() == entries.size();
}

bool deleteKey(const QString& file, const QString& section, const QString& key)
{
    if (!validSection(section) || !validKey(key)) return false;
    return modify(file, [&](Lines& l) {
        const int s = findSection(l, section);
        const int k = s < 0 ? -1 : findKey(l, s, key);
        if (k < 0) return false;
        l.lines.removeAt(k);
        return true;
    });
}

bool deleteSection(const QString& file, const QString& section)
{
    if (!validSection(section)) return false;
    return modify(file, [&](Lines& l) {
        const int s = findSection(l, section);
        if (s < 0) return false;
        const int end = sectionEnd(l, s);
        l.lines.erase(l.lines.begin() + s, l.lines.begin() + end);
        return true;
    });
}

bool sectionExists(const QString& file, const QString& section)
{
    QMutexLocker lock(&fileMutex());
    return findSection(readLines(file), section) >= 0;
}

bool ensureSection(const QString& file, const QString& section)
{
    if (!validSection(section)) return false;
    {
        // Most calls find the section: no lock and no write for them.
        QMutexLocker lock(&fileMutex());
        if (findSection(readLines(file), section) >= 0) return true;
    }
    return modify(file, [&](Lines& l) {
        if (findSection(l, section) >= 0) return false;
        l.lines << QStringLiteral("[%1]").arg(section);
        return true;
    });
}

QStringList sectionNames(const QString& file)
{
    QMutexLocker lock(&fileMutex());
    QStringList names;
    for (const QString& line : readLines(file).lines) {
        if (isSection(line)) names << sectionOf(line);
    }
    return names;
}

QStringList keyNames(const QString& file, const QString& section)
{
    QMutexLocker lock(&fileMutex());
    const Lines l = readLines(file);
    QStringList names;
    const int s = findSection(l, section);
    if (s < 0) return names;
    const int end = sectionEnd(l, s);
    for (int i = s + 1; i < end; ++i) {
        QString k, v;
        if (splitEntry(l.lines[i], k, v)) names << k;
    }
    return names;
}

}  // namespace platform::ini
