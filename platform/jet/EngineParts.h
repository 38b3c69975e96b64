#pragma once

// The file-local helpers of Engine, shared by the files its sections are spread over.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <limits>

#include "platform/dataroot/DataRoot.h"
#include "platform/jet/Engine_p.h"
#include "platform/jet/Jet.h"
#include "platform/jet/JetSql.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/starttrace/StartTrace.h"
#include "platform/vb/Vb.h"

Q_DECLARE_LOGGING_CATEGORY(lcJet)

namespace platform::jet::Engine_parts {

using namespace detail;

inline void setError(Error* error, int number, const QString& text)
{
    if (error) {
        error->number = number;
        error->text = text;
    }
}

inline void setSqliteError(Error* error, sqlite3* db, int rc, const QString& where)
{
    int number = rc;
    QString text =
        db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT) {
        number = kErrNotADatabase;
        text =
            QStringLiteral("データベースではないか、壊れているか、キーが違います (%1)").arg(text);
    } else if ((rc & 0xff) == SQLITE_CANTOPEN && db && sqlite3_system_errno(db) == EMLINK) {
        // Refused by the checked open: the file shares its bytes with a file elsewhere.
        text = QStringLiteral("ほかの場所と共有されたファイル（ハードリンク）のため開きません");
    }
    setError(error, number, where.isEmpty() ? text : where + QStringLiteral(": ") + text);
}

inline QString canonicalPath(const QString& path)
{
    const QFileInfo fi(path);
    const QString c = fi.canonicalFilePath();
    return c.isEmpty() ? fi.absoluteFilePath() : c;
}

// Runs one statement that returns no rows (internal statements: BEGIN, PRAGMA, ATTACH …).
inline int run(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Runs a statement with text parameters (ATTACH ? AS x KEY ?).
inline int runBound(sqlite3* db, const QByteArray& sql, const QList<QByteArray>& args)
{
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), sql.size(), &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    for (int i = 0; i < args.size(); ++i)
        sqlite3_bind_text(st, i + 1, args[i].constData(), args[i].size(), SQLITE_TRANSIENT);
    rc = sqlite3_step(st);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

// Reads the schema so that a wrong key or a file that is not a database shows now, then
// checks that the file holds every page its header counts (a cut file fails here).
inline int verifyReadable(sqlite3* db, const char* schema, const QString& path)
{
    const QByteArray q = QByteArray("SELECT count(*) FROM \"") + schema + "\".sqlite_master";
    int rc = run(db, q.constData());
    if (rc != SQLITE_OK) return rc;
    sqlite3_stmt* st = nullptr;
    const QByteArray pc = QByteArray("PRAGMA \"") + schema + "\".page_count";
    const QByteArray ps = QByteArray("PRAGMA \"") + schema + "\".page_size";
    qint64 pages = 0, size = 0;
    if (sqlite3_prepare_v2(db, pc.constData(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        pages = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    if (sqlite3_prepare_v2(db, ps.constData(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        size = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    const qint64 fileSize = QFileInfo(path).size();
    if (pages > 0 && fileSize < pages * size) return SQLITE_CORRUPT;
    return SQLITE_OK;
}

// Takes the shared use lock of a file (see ExclusiveUse), waiting while another process
// replaces the file; -1 when the file stays locked for the busy timeout or cannot be opened.
// The descriptor is of the file that is at the path once the lock is held.
inline int takeSharedUse(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    for (int waited = 0; waited <= kBusyTimeoutMs; waited += 20) {
        // Through the checked open: a FIFO put by the name since it was looked at would hold
        // a blocking open here.
        const int fd = platform::dataroot::openForLibrary(name.constData(), O_RDONLY, 0);
        if (fd < 0) return -1;
        struct stat kind
        {
        };
        if (::fstat(fd, &kind) != 0 || !S_ISREG(kind.st_mode)) {
            ::close(fd);
            return -1;
        }
        if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
            struct stat held
            {
            }, now{};
            if (::fstat(fd, &held) == 0 && ::stat(name.constData(), &now) == 0 &&
                held.st_ino == now.st_ino && held.st_dev == now.st_dev)
                return fd;
        }
        ::close(fd);  // locked for a replacement, or already replaced: try the file anew
        QThread::msleep(20);
    }
    return -1;
}

// Every file SQLite opens goes through the data root layer's open for a library: a database,
// its journal or a copy that is a hard link to a file elsewhere (or no plain file at all) is
// refused for writing, looked at on the very descriptor SQLite would use, so nothing a family
// member planted by a name is written through. Told to the family as the layer's other
// refusals are. Installed once, before the first open.
inline int checkedOpen(const char* path, int flags, int mode)
{
    return platform::dataroot::openForLibrary(path, flags, mode_t(mode));
}

inline void ensureCheckedOpens()
{
    static const bool installed = [] {
        sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
        const bool ok =
            vfs && vfs->iVersion >= 3 && vfs->xSetSystemCall &&
            vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&checkedOpen)) ==
                SQLITE_OK;
        if (!ok) qWarning("the database files' open cannot be checked");
        return ok;
    }();
    (void)installed;
}

// Finishes the undo of a commit over several files that a process left unfinished (it was
// killed, or could not put a file back); defined with the commit below.
bool finishInterruptedCommit(const QString& path, Error* error);

}  // namespace platform::jet::Engine_parts

namespace platform::jet {

using namespace detail;
using namespace Engine_parts;

// One SQLite connection to one file, shared by every Database of the process on that file.
class Connection
{
public:
    ~Connection()
    {
        clearStatementCache();
        if (m_db) sqlite3_close_v2(m_db);
        if (m_useFd >= 0) ::close(m_useFd);
        registry().remove(m_path);
    }

    static std::shared_ptr<Connection> acquire(const QString& path, bool create, Error* error);
    static std::shared_ptr<Connection> find(const QString& path)
    {
        return registry().value(canonicalPath(path)).lock();
    }
    static int count() { return int(registry().size()); }

    sqlite3* db() const { return m_db; }
    const QString& path() const { return m_path; }
    int levels() const { return m_levels; }

    // The schema under which another file is reachable; attaches it when needed.
    QString resolveExternal(const QString& path, QString* why);

    // Joins the workspace transaction before the first change in it.
    bool join(Error* error);
    bool endLevel(bool commit, Error* error);
    // After a failed COMMIT that SQLite answered by rolling back itself: out of the transaction.
    void leftTransaction()
    {
        m_levels = 0;
        m_writtenSchemas.clear();
    }
    // The files this connection changed in the open transaction: (schema, path), main first.
    QList<QPair<QString, QString>> writtenFiles() const
    {
        QList<QPair<QString, QString>> files{{QStringLiteral("main"), m_path}};
        for (auto it = m_attached.cbegin(); it != m_attached.cend(); ++it)
            if (m_writtenSchemas.contains(it.value())) files.append({it.value(), it.key()});
        return files;
    }

    bool prepare(const QString& jetSql, bool forRead, bool readOnlyHandle, sqlite3_stmt** st,
                 Translation* tr, Error* error);

    // Runs an action query whose values are "?" placeholders, binding values in order,
    // through a statement prepared once per shape (one that writes into another file is
    // prepared each time, so the transaction sees that file written).
    bool runPrepared(const QString& shape, const QVariantList& values, Error* error, int* affected,
                     QString* writtenFile);
    void clearStatementCache()
    {
        for (sqlite3_stmt* st : std::as_const(m_statements)) sqlite3_finalize(st);
        m_statements.clear();
    }

private:
    static QHash<QString, std::weak_ptr<Connection>>& registry()
    {
        // Never destroyed: module-level connections may close after static destruction began.
        static auto* r = new QHash<QString, std::weak_ptr<Connection>>;
        return *r;
    }

    sqlite3* m_db = nullptr;
    QString m_path;
    int m_levels = 0;  // workspace levels this connection has open (0: not in the transaction)
    QHash<QString, QString> m_attached;  // canonical path → schema name
    QStringList m_attachOrder;
    int m_nextAlias = 1;
    QHash<QString, sqlite3_stmt*> m_statements;  // shape → prepared INSERT, kept reset
    QSet<QString> m_writtenSchemas;              // attached schemas written in the open transaction
    int m_useFd = -1;  // holds the shared use lock of the file (ExclusiveUse)
};

}  // namespace platform::jet

namespace platform::jet::Engine_parts {

struct WorkspaceState
{
    int depth = 0;
    // A commit of the outermost level failed: the transaction may only be rolled back, so a
    // second commit never writes the files the failed one left uncommitted on their own.
    bool mustRollBack = false;
    std::vector<std::shared_ptr<Connection>> joined;
};

inline WorkspaceState& ws()
{
    static auto* s = new WorkspaceState;
    return *s;
}

inline QByteArray savepointSql(const char* verb, int level)
{
    return QByteArray(verb) + " jet_level" + QByteArray::number(level);
}

}  // namespace platform::jet::Engine_parts

namespace platform::jet::Engine_parts {

// Binds one value the way a literal of the same value would be stored (Database::executeBound).
inline bool bindValue(sqlite3_stmt* st, int index, const QVariant& v, Error* error)
{
    if (!v.isValid() || v.typeId() == QMetaType::Nullptr)
        return sqlite3_bind_null(st, index) == SQLITE_OK;
    switch (v.typeId()) {
        case QMetaType::Bool:
            return sqlite3_bind_int64(st, index, v.toBool() ? -1 : 0) == SQLITE_OK;
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
            return sqlite3_bind_int64(st, index, v.toLongLong()) == SQLITE_OK;
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qulonglong u = v.toULongLong();
            if (u > qulonglong(std::numeric_limits<qlonglong>::max())) break;
            return sqlite3_bind_int64(st, index, qlonglong(u)) == SQLITE_OK;
        }
        case QMetaType::Float:
            // The shortest decimal form, as the literal of a Single is written.
            return sqlite3_bind_double(st, index,
                                       platform::vb::SingleToString(v.toFloat()).toDouble()) ==
                   SQLITE_OK;
        case QMetaType::Double:
            return sqlite3_bind_double(st, index, v.toDouble()) == SQLITE_OK;
        case QMetaType::QString: {
            const QByteArray u = v.toString().toUtf8();
            return sqlite3_bind_text(st, index, u.constData(), int(u.size()), SQLITE_TRANSIENT) ==
                   SQLITE_OK;
        }
        case QMetaType::QDate:
        case QMetaType::QDateTime: {
            const QDateTime dt =
                v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
            if (!dt.isValid()) return sqlite3_bind_null(st, index) == SQLITE_OK;
            const QByteArray u = dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            return sqlite3_bind_text(st, index, u.constData(), int(u.size()), SQLITE_TRANSIENT) ==
                   SQLITE_OK;
        }
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            return sqlite3_bind_blob(st, index, b.constData(), int(b.size()), SQLITE_TRANSIENT) ==
                   SQLITE_OK;
        }
        default:
            break;
    }
    setError(error, kErrSyntax,
             QStringLiteral("結び付けられない値です: ") + QString::fromLatin1(v.typeName()));
    return false;
}

}  // namespace platform::jet::Engine_parts

namespace platform::jet::Engine_parts {

// A connection of its own, outside the shared registry, for work on a file that is closed.
// usedKey receives the key that opened it.
inline sqlite3* openPrivate(const QString& path, Error* error, QByteArray* usedKey = nullptr)
{
    ensureCheckedOpens();
    if (!QFileInfo(path).isFile()) {
        setError(error, kErrFileNotFound, QStringLiteral("ファイルが見つかりません: ") + path);
        return nullptr;
    }
    if (!finishInterruptedCommit(path, error)) return nullptr;
    for (const QByteArray& key : keysFor(path)) {
        sqlite3* db = nullptr;
        // CREATE lets an attached copy be made; the file itself was found above.
        int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_key(db, key.constData(), key.size());
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            rc = verifyReadable(db, "main", path);
        }
        if (rc == SQLITE_OK) {
            registerFunctions(db);
            if (usedKey) *usedKey = key;
            return db;
        }
        setSqliteError(error, db, rc, QStringLiteral("開けません: ") + path);
        sqlite3_close_v2(db);
        if (rc != SQLITE_NOTADB && rc != SQLITE_CORRUPT) return nullptr;
    }
    if (ownkey::covers(canonicalPath(path)) && !ownkey::hasKey())
        setError(error, kErrKeyNeeded, QStringLiteral("パスワードが必要です: ") + path);
    return nullptr;
}

inline bool integrityOk(sqlite3* db, const char* schema, Error* error)
{
    sqlite3_stmt* st = nullptr;
    const QByteArray q = QByteArray("PRAGMA \"") + schema + "\".integrity_check";
    int rc = sqlite3_prepare_v2(db, q.constData(), -1, &st, nullptr);
    QString first;
    if (rc == SQLITE_OK) {
        if ((rc = sqlite3_step(st)) == SQLITE_ROW)
            first = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) {
        setSqliteError(error, db, rc, QStringLiteral("整合性を確認できません"));
        return false;
    }
    if (first != u"ok") {
        setError(error, kErrNotADatabase, QStringLiteral("データベースが壊れています: ") + first);
        return false;
    }
    return true;
}

// Table names and row counts of one schema, to compare a copy with its original.
inline QList<QPair<QString, qint64>> tableCounts(sqlite3* db, const QByteArray& schema)
{
    QList<QPair<QString, qint64>> result;
    sqlite3_stmt* st = nullptr;
    // like() is Jet's here ('%' is a plain character), so internal tables are skipped below.
    const QByteArray all =
        "SELECT name FROM \"" + schema + "\".sqlite_master WHERE type='table' ORDER BY name";
    if (sqlite3_prepare_v2(db, all.constData(), -1, &st, nullptr) != SQLITE_OK) return result;
    QStringList names;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QString n =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        if (!n.startsWith(QStringLiteral("sqlite_"))) names << n;
    }
    sqlite3_finalize(st);
    for (const QString& n : names) {
        QString quoted = n;
        quoted.replace(u'"', QStringLiteral("\"\""));
        const QByteArray cq = "SELECT count(*) FROM \"" + schema + "\".\"" + quoted.toUtf8() + "\"";
        qint64 count = -1;
        if (sqlite3_prepare_v2(db, cq.constData(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            count = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        result.append({n, count});
    }
    return result;
}

}  // namespace platform::jet::Engine_parts

namespace platform::jet::Engine_parts {

// Copies src into a new dst keyed with newKey; an empty newKey keeps the key src opened with.
inline bool exportInto(const QString& src, const QString& dst, const QByteArray& newKey,
                       Error* error)
{
    if (error) error->clear();
    if (Connection::find(src)) {
        setError(error, kErrReadOnly, QStringLiteral("データベースが開かれたままです: ") + src);
        return false;
    }
    if (QFileInfo::exists(dst)) {
        setError(error, kErrReadOnly, QStringLiteral("ファイルは既に存在します: ") + dst);
        return false;
    }
    // The copy is made empty first with the rights of the file it copies (a new one with the
    // suite's), so it never exists with the rights of the process umask, not even for a moment:
    // it usually takes the place of that file.
    {
        const int fd = ::open(QFile::encodeName(dst).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            setError(error, kErrReadOnly, QStringLiteral("ファイルを作れません: ") + dst);
            return false;
        }
        ::close(fd);
        if (!platform::recovery::giveRightsOf(dst, src)) {
            QFile::remove(dst);
            setError(error, kErrReadOnly, QStringLiteral("ファイルの権限を設定できません: ") + dst);
            return false;
        }
    }
    QByteArray srcKey;
    sqlite3* db = openPrivate(src, error, &srcKey);
    if (!db) {
        QFile::remove(dst);
        return false;
    }
    bool ok = false;
    int rc = runBound(db, "ATTACH DATABASE ? AS jet_compact KEY ?",
                      {dst.toUtf8(), newKey.isEmpty() ? srcKey : newKey});
    if (rc == SQLITE_OK) rc = run(db, "SELECT sqlcipher_export('jet_compact')");
    if (rc == SQLITE_OK) {
        // The copy is checked before anyone relies on it: whole, and the same tables with
        // the same numbers of rows.
        ok = integrityOk(db, "jet_compact", error);
        if (ok && tableCounts(db, "main") != tableCounts(db, "jet_compact")) {
            setError(error, kErrNotADatabase,
                     QStringLiteral("最適化したファイルの内容が一致しません"));
            ok = false;
        }
    } else {
        setSqliteError(error, db, rc, QStringLiteral("最適化できません"));
    }
    run(db, "DETACH DATABASE jet_compact");
    sqlite3_close_v2(db);
    if (!ok) {
        QFile::remove(dst);
        QFile::remove(dst + QStringLiteral("-journal"));
    }
    return ok;
}

}  // namespace platform::jet::Engine_parts

namespace platform::jet::Engine_parts {

const QString kUndoSuffix = QStringLiteral("-undo");
const QString kUndoSetSuffix = QStringLiteral("-undoset");
const QString kCommitListSuffix = QStringLiteral("-commit");

inline bool syncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A new file, made afresh: whatever was at path (a link someone left there) is removed, never
// followed. Its rights are the suite's for the folder.
inline bool writeSynced(const QString& path, const QByteArray& bytes, int* lockedFd = nullptr)
{
    const QByteArray name = QFile::encodeName(path);
    ::unlink(name.constData());
    const mode_t mode = platform::recovery::fileModeFor(QFileInfo(path).absolutePath());
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return false;
    ::fchmod(fd, mode);
    bool ok = !lockedFd || ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (ok) ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    if (ok) ok = ::fsync(fd) == 0;
    if (ok && lockedFd) {
        *lockedFd = fd;
        return true;
    }
    ::close(fd);
    return ok;
}

// Copies a database file into another one (its copy) through SQLite's backup, which takes
// the locks of both and rolls back a hot journal of the destination first.
inline int restoreFrom(const QString& copy, const QString& original, sqlite3* destination,
                       const char* schema)
{
    Error e;
    sqlite3* src = nullptr;
    for (const QByteArray& key : keysFor(original)) {
        int rc = sqlite3_open_v2(copy.toUtf8().constData(), &src,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_key(src, key.constData(), key.size());
        if (rc == SQLITE_OK) rc = verifyReadable(src, "main", copy);
        if (rc == SQLITE_OK) break;
        sqlite3_close_v2(src);
        src = nullptr;
        if (rc != SQLITE_NOTADB && rc != SQLITE_CORRUPT) return rc;
    }
    if (!src) return SQLITE_CANTOPEN;
    sqlite3_backup* b = sqlite3_backup_init(destination, schema, src, "main");
    int rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(destination);
    const int fin = b ? sqlite3_backup_finish(b) : SQLITE_OK;
    if (rc == SQLITE_DONE) rc = fin;
    sqlite3_close_v2(src);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

inline void removeUndoFiles(const QString& path)
{
    QFile::remove(path + kUndoSuffix);
    QFile::remove(path + kUndoSetSuffix);
}

// The records of a commit over several files, read and written by the shared recovery
// record reader. A file's "-undoset" names the commit list: "list<TAB><name>" when the list
// is in the file's own folder, "far<TAB><path>" otherwise. The list says "prepare" or
// "commit", then names each file: "file<TAB><name>" in the list's folder, "far<TAB><path>" in
// another one. The folders are shared by the household, so a record found there is trusted
// only as far as the files it names name it back: a list is taken only when it names the file
// whose undo set led to it, and a file of the list is touched only when its own undo set names
// the list.
const std::vector<platform::recovery::Shape> kUndoSetShape = {{QStringLiteral("list"), 1},
                                                              {QStringLiteral("far"), 1, true}};
const std::vector<platform::recovery::Shape> kCommitListShape = {{QStringLiteral("prepare"), 0},
                                                                 {QStringLiteral("commit"), 0},
                                                                 {QStringLiteral("file"), 1},
                                                                 {QStringLiteral("far"), 1, true}};

inline QString folderOfFile(const QString& path) { return QFileInfo(path).absolutePath(); }

// How a record names file from the folder of the record at recordPath.
inline platform::recovery::Entry entryFor(const QString& file, const QString& recordPath,
                                          const QString& nearKind)
{
    if (folderOfFile(file) == folderOfFile(recordPath))
        return {nearKind, {QFileInfo(file).fileName()}};
    return {QStringLiteral("far"), {QFileInfo(file).absoluteFilePath()}};
}

// The file an entry of the record at recordPath names.
inline QString fileOf(const platform::recovery::Entry& e, const QString& recordPath)
{
    if (e.kind == u"far") return e.names.front();
    return folderOfFile(recordPath) + u'/' + e.names.front();
}

// The commit list the undo set of path names: Missing (no undo set), or Ok with *list set,
// or a refusal (reported, nothing touched).
inline platform::recovery::Status undoSetList(const QString& path, QString* list)
{
    namespace rec = platform::recovery;
    const QString setFile = path + kUndoSetSuffix;
    const rec::ReadResult r = rec::read(setFile, kUndoSetShape);
    if (r.status == rec::Status::Missing) return r.status;
    QString why = r.why;
    if (r.ok() && r.record.size() == 1) {
        *list = fileOf(r.record.front(), setFile);
        if (list->endsWith(kCommitListSuffix)) return rec::Status::Ok;
        why = QStringLiteral("not a commit list: ") + *list;
    } else if (r.ok()) {
        why = QStringLiteral("not one list");
    }
    rec::noteRefused(setFile, why);
    return rec::Status::Refused;
}

// Whether the undo set of file names list (and so file belongs to the commit of that list).
inline bool namesList(const QString& file, const QString& list)
{
    QString named;
    return undoSetList(file, &named) == platform::recovery::Status::Ok &&
           QFileInfo(named).absoluteFilePath() == QFileInfo(list).absoluteFilePath();
}

// Opens the commit list a file's "-undoset" names and locks it. -1 when there is none (the
// commit finished), -2 when its process still holds it, -3 when it is no plain file (a link).
inline int lockCommitList(const QString& list)
{
    const QByteArray name = QFile::encodeName(list);
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) return errno == ENOENT ? -1 : -3;
        struct stat held
        {
        }, now{};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return -3;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -2;
        }
        if (::lstat(name.constData(), &now) == 0 && held.st_ino == now.st_ino &&
            held.st_dev == now.st_dev)
            return fd;
        ::close(fd);  // replaced (the commit moved on) or removed meanwhile: look again
    }
    return -2;
}

// The list's state and files, each checked: the list names path, every file is a plain file
// with a plain-file copy where it must be put back. Empty files with *why set when refused.
inline QStringList commitListFiles(int fd, const QString& list, const QString& path,
                                   bool* committing, QString* why)
{
    namespace rec = platform::recovery;
    QFile listFile;
    QByteArray bytes;
    if (listFile.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        bytes = listFile.read(1 << 20);
    listFile.close();
    const rec::ReadResult r = rec::parse(bytes, kCommitListShape);
    *why = r.why;
    if (!r.ok()) return {};
    if (r.record.empty() || !r.record.front().names.isEmpty()) {
        *why = QStringLiteral("no state");
        return {};
    }
    *committing = r.record.front().kind == u"commit";
    QStringList files;
    for (size_t i = 1; i < r.record.size(); ++i) {
        const rec::Entry& e = r.record[i];
        const QString file = fileOf(e, list);
        if (e.names.isEmpty() ||
            rec::kindOf(folderOfFile(file), QFileInfo(file).fileName()) == rec::Kind::Other) {
            *why = QStringLiteral("not a state or a plain file: ") + file;
            return {};
        }
        files << file;
    }
    if (!files.contains(QFileInfo(path).absoluteFilePath()) && !files.contains(path)) {
        *why = QStringLiteral("the list does not name ") + path;
        return {};
    }
    return files;
}

inline bool finishInterruptedCommit(const QString& path, Error* error)
{
    ensureCheckedOpens();
    namespace rec = platform::recovery;
    QString list;
    const rec::Status set = undoSetList(path, &list);
    if (set == rec::Status::Missing || set == rec::Status::Refused) return true;
    const int fd = lockCommitList(list);
    if (fd == -1) {
        // No list: the commit finished, and only its cleaning up was cut short.
        removeUndoFiles(path);
        return true;
    }
    if (fd == -3) {
        rec::noteRefused(path + kUndoSetSuffix, QStringLiteral("the list is no plain file"));
        return true;
    }
    // The committing process still runs: it finishes or undoes its commit itself, and
    // SQLite's locks keep its files from everyone else until then.
    if (fd == -2) return true;
    // A refusal is reported for the undo set that led here: its folder is the one the family
    // is told to look at, even when the list it names lies elsewhere.
    bool committing = false;
    QString why;
    const QStringList listed = commitListFiles(fd, list, path, &committing, &why);
    if (listed.isEmpty()) {
        rec::noteRefused(path + kUndoSetSuffix, list + QStringLiteral(": ") + why);
        ::close(fd);
        return true;
    }
    // Only the files whose own undo set names this list are the commit's. Once "commit" was
    // written every file had its undo set and copy: one without is none of this commit's.
    QStringList lines;
    for (const QString& file : listed) {
        if (namesList(file, list)) {
            if (!committing ||
                rec::kindOf(folderOfFile(file), QFileInfo(file + kUndoSuffix).fileName()) ==
                    rec::Kind::File)
                lines << file;
            else
                why = QStringLiteral("no plain copy of ") + file;
        } else if (committing) {
            why = QStringLiteral("a file that does not name the list: ") + file;
        }
        if (committing && !lines.contains(file)) {
            rec::noteRefused(path + kUndoSetSuffix, list + QStringLiteral(": ") + why);
            ::close(fd);
            return true;
        }
    }
    bool ok = true;
    if (committing) {
        qCWarning(lcJet) << "undoing a commit over" << lines.size()
                         << "files that a process left unfinished";
        for (const QString& file : std::as_const(lines)) {
            sqlite3* db = nullptr;
            int rc = sqlite3_open_v2(file.toUtf8().constData(), &db,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
            if (rc == SQLITE_OK) {
                sqlite3_busy_timeout(db, kBusyTimeoutMs);
                for (const QByteArray& key : keysFor(file)) {
                    rc = sqlite3_key(db, key.constData(), key.size());
                    if (rc == SQLITE_OK) rc = run(db, "SELECT count(*) FROM sqlite_master");
                    if (rc != SQLITE_NOTADB && rc != SQLITE_CORRUPT) break;
                }
                if (rc == SQLITE_OK) rc = restoreFrom(file + kUndoSuffix, file, db, "main");
            }
            sqlite3_close_v2(db);
            if (rc != SQLITE_OK) {
                setError(error, rc, QStringLiteral("中断したコミットを元に戻せません: ") + file);
                ok = false;
                break;
            }
        }
    }
    // Before "commit" was written no file had committed: the copies are only dropped.
    if (ok) {
        ::unlink(QFile::encodeName(list).constData());
        for (const QString& file : std::as_const(lines)) removeUndoFiles(file);
        removeUndoFiles(path);
    }
    ::close(fd);
    return ok;
}

}  // namespace platform::jet::Engine_parts
