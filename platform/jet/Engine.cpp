// Connections, the workspace transaction and whole-file operations of the engine.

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

#include "platform/jet/Engine_p.h"
#include "platform/jet/Jet.h"
#include "platform/jet/JetSql.h"
#include "platform/paths/Paths.h"
#include "platform/starttrace/StartTrace.h"
#include "platform/vb/Vb.h"

Q_LOGGING_CATEGORY(lcJet, "suite.platform.db")

namespace platform::jet {

using namespace detail;

namespace {

void setError(Error* error, int number, const QString& text)
{
    if (error) {
        error->number = number;
        error->text = text;
    }
}

void setSqliteError(Error* error, sqlite3* db, int rc, const QString& where)
{
    int number = rc;
    QString text =
        db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT) {
        number = kErrNotADatabase;
        text =
            QStringLiteral("データベースではないか、壊れているか、キーが違います (%1)").arg(text);
    }
    setError(error, number, where.isEmpty() ? text : where + QStringLiteral(": ") + text);
}

QString canonicalPath(const QString& path)
{
    const QFileInfo fi(path);
    const QString c = fi.canonicalFilePath();
    return c.isEmpty() ? fi.absoluteFilePath() : c;
}

// Runs one statement that returns no rows (internal statements: BEGIN, PRAGMA, ATTACH …).
int run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Runs a statement with text parameters (ATTACH ? AS x KEY ?).
int runBound(sqlite3* db, const QByteArray& sql, const QList<QByteArray>& args)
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
int verifyReadable(sqlite3* db, const char* schema, const QString& path)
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
int takeSharedUse(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    for (int waited = 0; waited <= kBusyTimeoutMs; waited += 20) {
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return -1;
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

// Finishes the undo of a commit over several files that a process left unfinished (it was
// killed, or could not put a file back); defined with the commit below.
bool finishInterruptedCommit(const QString& path, Error* error);

}  // namespace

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

namespace {

struct WorkspaceState
{
    int depth = 0;
    // A commit of the outermost level failed: the transaction may only be rolled back, so a
    // second commit never writes the files the failed one left uncommitted on their own.
    bool mustRollBack = false;
    std::vector<std::shared_ptr<Connection>> joined;
};

WorkspaceState& ws()
{
    static auto* s = new WorkspaceState;
    return *s;
}

QByteArray savepointSql(const char* verb, int level)
{
    return QByteArray(verb) + " jet_level" + QByteArray::number(level);
}

}  // namespace

std::shared_ptr<Connection> Connection::acquire(const QString& pathIn, bool create, Error* error)
{
    const QString path = canonicalPath(pathIn);
    if (auto existing = registry().value(path).lock()) {
        if (create) {
            setError(error, kErrReadOnly, QStringLiteral("ファイルは既に存在します: ") + pathIn);
            return nullptr;
        }
        return existing;
    }
    const bool exists = QFileInfo(path).isFile();
    if (!create && !exists) {
        setError(error, kErrFileNotFound, QStringLiteral("ファイルが見つかりません: ") + pathIn);
        return nullptr;
    }
    if (create && QFileInfo::exists(path)) {
        setError(error, kErrReadOnly, QStringLiteral("ファイルは既に存在します: ") + pathIn);
        return nullptr;
    }
    if (create) {
        // A journal left by another file of the same name would be played into the new one.
        QFile::remove(path + QStringLiteral("-journal"));
    } else if (!finishInterruptedCommit(path, error)) {
        return nullptr;
    }
    // Before SQLite opens it, so that both look at the same file.
    const int useFd = create ? -1 : takeSharedUse(path);
    if (!create && useFd < 0) {
        setError(error, SQLITE_BUSY,
                 QStringLiteral("ファイルは別のプロセスで置き換え中です: ") + pathIn);
        return nullptr;
    }
    auto open = [&](const QByteArray& key, sqlite3** out) -> int {
        sqlite3* db = nullptr;
        const int flags =
            SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
        int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_key(db, key.constData(), key.size());
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            sqlite3_extended_result_codes(db, 0);
            rc = create ? run(db, "PRAGMA user_version = 1") : verifyReadable(db, "main", path);
        }
        if (rc != SQLITE_OK) {
            if (error) setSqliteError(error, db, rc, QStringLiteral("開けません: ") + pathIn);
            sqlite3_close_v2(db);
            return rc;
        }
        *out = db;
        return SQLITE_OK;
    };
    sqlite3* db = nullptr;
    int rc = SQLITE_NOTADB;
    if (create) {
        // A file of its own key gets it from the start, never the suite's.
        rc = open(ownkey::covers(path) && ownkey::hasKey() ? keysFor(path).front() : rawKey(), &db);
    } else {
        // The own key of a covered file, the suite's raw key, then the password itself (a file
        // keyed elsewhere, with its own salt).
        for (const QByteArray& key : keysFor(path)) {
            rc = open(key, &db);
            if (rc == SQLITE_OK || (rc != SQLITE_NOTADB && rc != SQLITE_CORRUPT)) break;
        }
        if (rc != SQLITE_OK && (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) &&
            ownkey::covers(path) && !ownkey::hasKey())
            setError(error, kErrKeyNeeded, QStringLiteral("パスワードが必要です: ") + pathIn);
    }
    if (rc != SQLITE_OK) {
        if (useFd >= 0) ::close(useFd);
        return nullptr;
    }
    run(db, "PRAGMA journal_mode = DELETE");
    // Changes stay in memory until the commit, so the file on disk keeps its committed state
    // throughout a transaction: a commit over several files copies it to put it back.
    run(db, "PRAGMA cache_spill = OFF");
    if (!registerFunctions(db)) {
        setError(error, SQLITE_ERROR, QStringLiteral("関数を登録できません"));
        sqlite3_close_v2(db);
        if (useFd >= 0) ::close(useFd);
        return nullptr;
    }
    auto c = std::shared_ptr<Connection>(new Connection);
    c->m_db = db;
    c->m_useFd = create ? takeSharedUse(path) : useFd;
    c->m_path = canonicalPath(path);
    registry().insert(c->m_path, c);
    if (platform::starttrace::enabled())
        platform::starttrace::mark("open", QFileInfo(path).fileName().toUtf8().constData());
    return c;
}

QString Connection::resolveExternal(const QString& pathGiven, QString* why)
{
    const QString pathIn = platform::paths::resolve(platform::paths::fromWindows(pathGiven));
    if (QFileInfo(pathIn).isRelative()) {
        *why = QStringLiteral("絶対パスではありません");
        return QString();
    }
    const QString path = canonicalPath(pathIn);
    if (path == m_path) return QStringLiteral("main");
    if (const auto it = m_attached.constFind(path); it != m_attached.constEnd()) return *it;
    if (!QFileInfo(path).isFile()) {
        *why = QStringLiteral("ファイルが見つかりません");
        return QString();
    }
    if (m_levels > 0) {
        *why = QStringLiteral("トランザクション中は新しいファイルを開けません");
        return QString();
    }
    // Keep a few files attached for the next statement; the oldest leaves first.
    while (m_attachOrder.size() >= 6) {
        const QString old = m_attachOrder.takeFirst();
        const QByteArray det = "DETACH DATABASE " + m_attached.take(old).toUtf8();
        run(m_db, det.constData());
    }
    const QString alias = QStringLiteral("jet_ext%1").arg(m_nextAlias++);
    const QByteArray sql = "ATTACH DATABASE ? AS " + alias.toUtf8() + " KEY ?";
    const QByteArray file = path.toUtf8();
    int rc = SQLITE_NOTADB;
    for (const QByteArray& key : keysFor(path)) {
        rc = runBound(m_db, sql, {file, key});
        if (rc == SQLITE_OK) rc = verifyReadable(m_db, alias.toUtf8().constData(), path);
        if (rc == SQLITE_OK) break;
        run(m_db, ("DETACH DATABASE " + alias.toUtf8()).constData());
    }
    if (rc != SQLITE_OK) {
        *why = QString::fromUtf8(sqlite3_errmsg(m_db));
        run(m_db, ("DETACH DATABASE " + alias.toUtf8()).constData());
        return QString();
    }
    m_attached.insert(path, alias);
    m_attachOrder << path;
    return alias;
}

bool Connection::join(Error* error)
{
    WorkspaceState& s = ws();
    // Before the first change: a commit over several files that another process left
    // unfinished is undone first, so nothing is written on top of half of it.
    if (m_levels == 0 && !finishInterruptedCommit(m_path, error)) return false;
    if (s.depth == 0 || m_levels == s.depth) return true;
    if (m_levels == 0) {
        const int rc = run(m_db, "BEGIN");
        if (rc != SQLITE_OK) {
            setSqliteError(error, m_db, rc, QStringLiteral("トランザクションを開始できません"));
            return false;
        }
        m_levels = 1;
        // The workspace holds the connection until the transaction ends, even when every
        // Database on it closes before.
        s.joined.push_back(registry().value(m_path).lock());
    }
    while (m_levels < s.depth) {
        const int rc = run(m_db, savepointSql("SAVEPOINT", m_levels + 1).constData());
        if (rc != SQLITE_OK) {
            setSqliteError(error, m_db, rc, QStringLiteral("トランザクションを開始できません"));
            return false;
        }
        ++m_levels;
    }
    return true;
}

bool Connection::endLevel(bool commit, Error* error)
{
    int rc = SQLITE_OK;
    if (m_levels == 1) {
        rc = run(m_db, commit ? "COMMIT" : "ROLLBACK");
        if (rc != SQLITE_OK && !commit && sqlite3_get_autocommit(m_db)) rc = SQLITE_OK;
    } else if (commit) {
        rc = run(m_db, savepointSql("RELEASE", m_levels).constData());
    } else {
        rc = run(m_db, savepointSql("ROLLBACK TO", m_levels).constData());
        if (rc == SQLITE_OK) rc = run(m_db, savepointSql("RELEASE", m_levels).constData());
    }
    if (rc != SQLITE_OK) {
        setSqliteError(error, m_db, rc,
                       commit ? QStringLiteral("コミットできません")
                              : QStringLiteral("ロールバックできません"));
        return false;
    }
    --m_levels;
    if (m_levels == 0) m_writtenSchemas.clear();
    return true;
}

bool Connection::prepare(const QString& jetSql, bool forRead, bool readOnlyHandle,
                         sqlite3_stmt** st, Translation* tr, Error* error)
{
    QString why;
    const auto resolver = [this](const QString& p, QString* w) { return resolveExternal(p, w); };
    if (!translateJetSql(jetSql, resolver, tr, &why)) {
        setError(error, kErrSyntax, why);
        return false;
    }
    if (forRead && !tr->isSelect) {
        setError(error, kErrSyntax, QStringLiteral("SELECT 文ではありません"));
        return false;
    }
    if (readOnlyHandle && !tr->isSelect) {
        setError(error, kErrReadOnly,
                 QStringLiteral("読み取り専用で開かれたデータベースは更新できません"));
        return false;
    }
    if (!tr->writtenExternal.isEmpty()) {
        // Another connection of this process that holds changes of the open transaction on
        // that file would block this one until the busy timeout; fail at once instead.
        auto other =
            find(platform::paths::resolve(platform::paths::fromWindows(tr->writtenExternal)));
        if (other && other.get() != this && other->m_levels > 0) {
            setError(
                error, kErrReadOnly,
                QStringLiteral("トランザクション中に更新したファイルへは IN で書き込めません"));
            return false;
        }
    }
    if (!tr->isSelect && !join(error)) return false;
    if (!tr->writtenExternal.isEmpty() && m_levels > 0) {
        const QString target = canonicalPath(
            platform::paths::resolve(platform::paths::fromWindows(tr->writtenExternal)));
        const QString schema = m_attached.value(target);
        if (!schema.isEmpty()) m_writtenSchemas.insert(schema);
    }
    const QByteArray sql = tr->sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, sql.constData(), sql.size(), st, &tail);
    if (rc != SQLITE_OK) {
        setSqliteError(error, m_db, rc, QString());
        sqlite3_finalize(*st);
        *st = nullptr;
        return false;
    }
    if (!*st) {
        setError(error, kErrSyntax, QStringLiteral("SQL文が空です"));
        return false;
    }
    if (readOnlyHandle && !sqlite3_stmt_readonly(*st)) {
        sqlite3_finalize(*st);
        *st = nullptr;
        setError(error, kErrReadOnly,
                 QStringLiteral("読み取り専用で開かれたデータベースは更新できません"));
        return false;
    }
    return true;
}

namespace {

// Binds one value the way a literal of the same value would be stored (Database::executeBound).
bool bindValue(sqlite3_stmt* st, int index, const QVariant& v, Error* error)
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

}  // namespace

bool Connection::runPrepared(const QString& shape, const QVariantList& values, Error* error,
                             int* affected, QString* writtenFile)
{
    sqlite3_stmt* st = m_statements.value(shape);
    bool cached = st != nullptr;
    if (!st) {
        Translation tr;
        if (!prepare(shape, false, false, &st, &tr, error)) return false;
        if (sqlite3_bind_parameter_count(st) != values.size()) {
            sqlite3_finalize(st);
            setError(error, kErrSyntax, QStringLiteral("値の数が一致しません"));
            return false;
        }
        if (tr.writtenExternal.isEmpty()) {
            if (m_statements.size() >= 64) clearStatementCache();
            m_statements.insert(shape, st);
            cached = true;
        } else if (writtenFile) {
            *writtenFile = tr.writtenExternal;
        }
    } else if (!join(error)) {
        return false;
    }
    const auto done = [&] {
        if (cached) {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        } else {
            sqlite3_finalize(st);
        }
    };
    for (int i = 0; i < values.size(); ++i) {
        if (!bindValue(st, i + 1, values[i], error)) {
            if (error && !*error) setSqliteError(error, m_db, sqlite3_errcode(m_db), QString());
            done();
            if (writtenFile) writtenFile->clear();
            return false;
        }
    }
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) setSqliteError(error, m_db, rc, QString());
    done();
    if (rc != SQLITE_DONE) {
        if (writtenFile) writtenFile->clear();
        return false;
    }
    if (affected) *affected = sqlite3_changes(m_db);
    return true;
}

// ---- Recordset ----

Recordset::Recordset(QStringList names, std::vector<QVariant> cells, int columns)
    : m_names(std::move(names)), m_cells(std::move(cells)), m_columns(columns)
{
}

bool Recordset::moveNext()
{
    if (m_row < rowCount()) ++m_row;
    return !eof();
}

int Recordset::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant Recordset::value(const QString& name, bool* found) const
{
    const int i = fieldIndex(name);
    if (i < 0 || eof()) {
        if (found) *found = false;
        return QVariant();
    }
    if (found) *found = true;
    return m_cells[size_t(m_row) * m_columns + i];
}

QVariant Recordset::value(int index) const
{
    if (index < 0 || index >= m_columns || eof()) return QVariant();
    return m_cells[size_t(m_row) * m_columns + index];
}

void Recordset::close()
{
    m_cells.clear();
    m_cells.shrink_to_fit();
    m_row = 0;
}

// ---- Database ----

Database::Database(std::shared_ptr<Connection> connection, bool readOnly)
    : m_connection(std::move(connection)), m_readOnly(readOnly)
{
}

Database::~Database() = default;

std::unique_ptr<Database> Database::open(const QString& path, bool readOnly, Error* error)
{
    if (error) error->clear();
    auto c = Connection::acquire(path, false, error);
    if (!c) return nullptr;
    return std::unique_ptr<Database>(new Database(std::move(c), readOnly));
}

std::unique_ptr<Database> Database::create(const QString& path, Error* error)
{
    if (error) error->clear();
    auto c = Connection::acquire(path, true, error);
    if (!c) return nullptr;
    return std::unique_ptr<Database>(new Database(std::move(c), false));
}

QString Database::path() const { return m_connection->path(); }

bool Database::execute(const QString& jetSql, Error* error, int* affected, QString* writtenFile)
{
    if (writtenFile) writtenFile->clear();
    if (error) error->clear();
    if (m_readOnly) {
        setError(error, kErrReadOnly,
                 QStringLiteral("読み取り専用で開かれたデータベースは更新できません"));
        return false;
    }
    InsertShape shape;
    if (splitInsertValues(jetSql, &shape))
        return m_connection->runPrepared(shape.shape, shape.values, error, affected, nullptr);
    sqlite3_stmt* st = nullptr;
    Translation tr;
    if (!m_connection->prepare(jetSql, false, false, &st, &tr, error)) return false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        setSqliteError(error, m_connection->db(), rc, QString());
        sqlite3_finalize(st);
        return false;
    }
    sqlite3_finalize(st);
    if (affected) *affected = sqlite3_changes(m_connection->db());
    if (writtenFile) *writtenFile = tr.writtenExternal;
    return true;
}

bool Database::executeBound(const QString& jetSql, const QVariantList& values, Error* error,
                            int* affected, QString* writtenFile)
{
    if (writtenFile) writtenFile->clear();
    if (error) error->clear();
    if (m_readOnly) {
        setError(error, kErrReadOnly,
                 QStringLiteral("読み取り専用で開かれたデータベースは更新できません"));
        return false;
    }
    return m_connection->runPrepared(jetSql, values, error, affected, writtenFile);
}

std::unique_ptr<Recordset> Database::openRecordset(const QString& jetSql, Error* error)
{
    if (error) error->clear();
    sqlite3_stmt* st = nullptr;
    Translation tr;
    if (!m_connection->prepare(jetSql, true, m_readOnly, &st, &tr, error)) return nullptr;
    const int columns = sqlite3_column_count(st);
    QStringList names;
    std::vector<ColumnType> types;
    for (int i = 0; i < columns; ++i) {
        names << QString::fromUtf8(sqlite3_column_name(st, i));
        types.push_back(columnTypeOf(sqlite3_column_decltype(st, i)));
    }
    std::vector<QVariant> cells;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) cells.push_back(columnValue(st, i, types[size_t(i)]));
    }
    if (rc != SQLITE_DONE) {
        setSqliteError(error, m_connection->db(), rc, QString());
        sqlite3_finalize(st);
        return nullptr;
    }
    sqlite3_finalize(st);
    return std::make_unique<Recordset>(std::move(names), std::move(cells), columns);
}

// ---- Workspace ----

Workspace& Workspace::instance()
{
    static auto* w = new Workspace;  // outlives module-level connections closing at exit
    return *w;
}

bool Workspace::beginTrans(Error* error)
{
    if (error) error->clear();
    WorkspaceState& s = ws();
    ++s.depth;
    for (auto& c : s.joined) {
        if (!c->join(error)) {
            // Leave no connection deeper than the others.
            for (auto& d : s.joined)
                if (d->levels() == s.depth) d->endLevel(false, nullptr);
            --s.depth;
            return false;
        }
    }
    m_active = true;
    return true;
}

bool Workspace::commitTrans(Error* error)
{
    if (error) error->clear();
    WorkspaceState& s = ws();
    if (s.depth == 0) {
        setError(error, kErrNotOpen, QStringLiteral("トランザクションが開始されていません"));
        return false;
    }
    if (s.mustRollBack) {
        setError(
            error, kErrReadOnly,
            QStringLiteral("コミットに失敗したトランザクションです。ロールバックしてください"));
        return false;
    }
    std::vector<std::shared_ptr<Connection>> ending;
    for (auto& c : s.joined)
        if (c->levels() == s.depth) ending.push_back(c);
    bool ok = true;
    if (s.depth == 1 && ending.size() > 1) {
        ok = commitAcrossFiles(ending, error);
    } else {
        // One file (SQLite commits it and its attached files whole), or an inner level that
        // only releases a savepoint. One that fails stays in the transaction, so the
        // caller's rollback still reaches it.
        for (auto& c : ending)
            if (!c->endLevel(true, error)) {
                ok = false;
                break;
            }
    }
    const auto dropEnded = [&s] {
        s.joined.erase(std::remove_if(s.joined.begin(), s.joined.end(),
                                      [](const auto& c) { return c->levels() == 0; }),
                       s.joined.end());
    };
    if (!ok) {
        if (s.depth == 1) s.mustRollBack = true;
        dropEnded();
        return false;
    }
    --s.depth;
    dropEnded();
    m_active = s.depth > 0;
    return true;
}

bool Workspace::rollback(Error* error)
{
    if (error) error->clear();
    WorkspaceState& s = ws();
    if (s.depth == 0) {
        setError(error, kErrNotOpen, QStringLiteral("トランザクションが開始されていません"));
        return false;
    }
    bool ok = true;
    for (auto& c : s.joined) {
        Error e;
        if (c->levels() == s.depth && !c->endLevel(false, &e)) {
            ok = false;
            if (error && !*error) *error = e;
        }
    }
    if (!ok) return false;
    --s.depth;
    if (s.depth == 0) s.mustRollBack = false;
    s.joined.erase(std::remove_if(s.joined.begin(), s.joined.end(),
                                  [](const auto& c) { return c->levels() == 0; }),
                   s.joined.end());
    m_active = s.depth > 0;
    return true;
}

int openConnectionCount() { return Connection::count(); }

// ---- Whole files ----

namespace {

// A connection of its own, outside the shared registry, for work on a file that is closed.
// usedKey receives the key that opened it.
sqlite3* openPrivate(const QString& path, Error* error, QByteArray* usedKey = nullptr)
{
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

bool integrityOk(sqlite3* db, const char* schema, Error* error)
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
QList<QPair<QString, qint64>> tableCounts(sqlite3* db, const QByteArray& schema)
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

}  // namespace

ExclusiveUse::ExclusiveUse(const QString& path)
{
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) {
        m_acquired = errno == ENOENT;
        return;
    }
    m_acquired = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
}

ExclusiveUse::~ExclusiveUse()
{
    if (m_fd >= 0) ::close(m_fd);
}

namespace {

// Copies src into a new dst keyed with newKey; an empty newKey keeps the key src opened with.
bool exportInto(const QString& src, const QString& dst, const QByteArray& newKey, Error* error)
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
    QByteArray srcKey;
    sqlite3* db = openPrivate(src, error, &srcKey);
    if (!db) return false;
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

}  // namespace

bool compactInto(const QString& src, const QString& dst, Error* error)
{
    return exportInto(src, dst, QByteArray(), error);
}

bool rekeyInto(const QString& src, const QString& dst, const QByteArray& newKey, Error* error)
{
    return exportInto(src, dst, newKey.isEmpty() ? rawKey() : newKey, error);
}

bool ownkey::applyTo(const QString& path, Error* error)
{
    const QByteArray key = ownKeyText();
    if (key.isEmpty()) {
        setError(error, kErrKeyNeeded, QStringLiteral("鍵がありません: ") + path);
        return false;
    }
    const QString work = path + QStringLiteral(".rekey");
    QFile::remove(work);
    if (!exportInto(path, work, key, error)) return false;
    if (::rename(QFile::encodeName(work).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(work);
        setError(error, kErrReadOnly, QStringLiteral("置き換えられません: ") + path);
        return false;
    }
    return true;
}

bool integrityCheck(const QString& path, Error* error)
{
    if (error) error->clear();
    if (auto c = Connection::find(path)) return integrityOk(c->db(), "main", error);
    sqlite3* db = openPrivate(path, error);
    if (!db) return false;
    const bool ok = integrityOk(db, "main", error);
    sqlite3_close_v2(db);
    return ok;
}

// ---- A commit over several files ----
//
// Each file has its own connection, so SQLite cannot commit them as one. The commit is made
// all or nothing this way. Every file is copied first to "<file>-undo" (its file on disk still
// holds the committed state: changes do not spill before the commit), and "<file>-undoset"
// beside it names the commit's list, "<first file>-commit", which names every file; the list
// is written last and stays locked (flock) while its process commits. The connections switch
// to exclusive locking, so a file that has committed stays locked against every other
// process until all have; then the files commit one by one, the largest last. The removal of
// the list is the point after which the commit stands; the copies go after it.
//
// When a file fails to commit (a reader that holds its lock past the busy timeout, a full
// disk, an I/O error), the files committed before it are put back from their copies through
// SQLite's backup, still under their lock, so no other process ever saw them changed; the
// failed file and those after it stay in the transaction for the caller's rollback. When the
// process dies between the first commit and the removal of the list, the list stays behind
// unlocked: the next open of, or write to, any of its files puts every file back from its
// copy before anything else (finishInterruptedCommit). A copy whose list is gone is stale and
// is removed.
namespace {

const QString kUndoSuffix = QStringLiteral("-undo");
const QString kUndoSetSuffix = QStringLiteral("-undoset");
const QString kCommitListSuffix = QStringLiteral("-commit");

bool syncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool writeSynced(const QString& path, const QByteArray& bytes, int* lockedFd = nullptr)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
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
int restoreFrom(const QString& copy, const QString& original, sqlite3* destination,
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

void removeUndoFiles(const QString& path)
{
    QFile::remove(path + kUndoSuffix);
    QFile::remove(path + kUndoSetSuffix);
}

// Opens the commit list a file's "-undoset" names and locks it. -1 when there is none (the
// commit finished), -2 when its process still holds it.
int lockCommitList(const QString& list)
{
    const QByteArray name = QFile::encodeName(list);
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -2;
        }
        struct stat held
        {
        }, now{};
        if (::fstat(fd, &held) == 0 && ::stat(name.constData(), &now) == 0 &&
            held.st_ino == now.st_ino && held.st_dev == now.st_dev)
            return fd;
        ::close(fd);  // replaced (the commit moved on) or removed meanwhile: look again
    }
    return -2;
}

bool finishInterruptedCommit(const QString& path, Error* error)
{
    const QString setFile = path + kUndoSetSuffix;
    if (::access(QFile::encodeName(setFile).constData(), F_OK) != 0) return true;
    QFile set(setFile);
    const QString list =
        set.open(QIODevice::ReadOnly) ? QString::fromUtf8(set.readAll()).trimmed() : QString();
    set.close();
    const int fd = list.isEmpty() ? -1 : lockCommitList(list);
    if (fd == -1) {
        // No list: the commit finished, and only its cleaning up was cut short.
        removeUndoFiles(path);
        return true;
    }
    // The committing process still runs: it finishes or undoes its commit itself, and
    // SQLite's locks keep its files from everyone else until then.
    if (fd == -2) return true;
    QFile listFile;
    QStringList lines;
    if (listFile.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        lines = QString::fromUtf8(listFile.readAll()).split(u'\n', Qt::SkipEmptyParts);
    listFile.close();
    const bool committing = !lines.isEmpty() && lines.takeFirst() == u"commit";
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

}  // namespace

bool Workspace::commitAcrossFiles(std::vector<std::shared_ptr<Connection>>& files, Error* error)
{
    const auto sizeOf = [](const Connection& c) {
        qint64 size = 0;
        for (const auto& f : c.writtenFiles()) size += QFileInfo(f.second).size();
        return size;
    };
    std::stable_sort(files.begin(), files.end(),
                     [&](const auto& a, const auto& b) { return sizeOf(*a) < sizeOf(*b); });
    struct Copy
    {
        Connection* connection;
        QString schema;
        QString file;
        QString copy;
    };
    std::vector<Copy> copies;
    for (auto& c : files)
        for (const auto& f : c->writtenFiles())
            copies.push_back({c.get(), f.first, f.second, f.second + kUndoSuffix});
    const QString listPath = files.front()->path() + kCommitListSuffix;
    const QByteArray listName = QFile::encodeName(listPath);
    QByteArray names;
    for (const Copy& c : copies) names += c.file.toUtf8() + '\n';
    // The list is written beside under another name and renamed, so that whoever finds it
    // finds it whole and locked; it says "prepare" while the copies are made and "commit"
    // once they all are.
    int listFd = -1;
    const auto writeList = [&](const QByteArray& state) {
        const QString temporary = listPath + QStringLiteral(".new");
        int fd = -1;
        if (writeSynced(temporary, state + '\n' + names, &fd) &&
            ::rename(QFile::encodeName(temporary).constData(), listName.constData()) == 0) {
            if (listFd >= 0) ::close(listFd);
            listFd = fd;
            return true;
        }
        if (fd >= 0) ::close(fd);
        QFile::remove(temporary);
        setError(error, kErrReadOnly, QStringLiteral("コミットの準備ができません: ") + listPath);
        return false;
    };
    const auto removeCopies = [&copies] {
        for (const Copy& c : copies) removeUndoFiles(c.file);
    };
    for (auto& c : files) run(c->db(), "PRAGMA locking_mode = EXCLUSIVE");
    bool ok = writeList("prepare");
    for (size_t i = 0; ok && i < copies.size(); ++i) {
        const Copy& c = copies[i];
        QFile::remove(c.copy);
        if (!writeSynced(c.file + kUndoSetSuffix, listPath.toUtf8()) ||
            !QFile::copy(c.file, c.copy) || !syncFile(c.copy)) {
            setError(error, kErrReadOnly, QStringLiteral("コミットの準備ができません: ") + c.file);
            ok = false;
        }
    }
    if (ok) ok = writeList("commit");
    size_t committed = 0;
    while (ok && committed < files.size()) {
        if (!files[committed]->endLevel(true, error)) {
            ok = false;
            // A COMMIT that failed on I/O may have rolled the file back by itself.
            if (sqlite3_get_autocommit(files[committed]->db())) files[committed]->leftTransaction();
            break;
        }
        ++committed;
    }
    bool putBack = true;
    if (!ok && committed > 0) {
        for (auto it = copies.rbegin(); it != copies.rend(); ++it) {
            if (it->connection->levels() != 0) continue;  // not committed: its rollback is enough
            const int rc = restoreFrom(it->copy, it->file, it->connection->db(),
                                       it->schema.toUtf8().constData());
            if (rc != SQLITE_OK) {
                qCCritical(lcJet) << "cannot put back" << it->file
                                  << "after a failed commit:" << rc;
                if (error) error->text += QStringLiteral("\n元に戻せなかったファイル: ") + it->file;
                putBack = false;
            }
        }
    }
    for (auto& c : files) {
        run(c->db(), "PRAGMA locking_mode = NORMAL");
        // A file out of its transaction gives its lock back at its next access.
        if (c->levels() == 0) run(c->db(), "SELECT count(*) FROM sqlite_master");
    }
    if (putBack) {
        // Every file is whole now, all committed or all as before: the list goes first, then
        // the copies it would have put back.
        if (listFd >= 0) ::unlink(listName.constData());
        removeCopies();
    }
    // A file that could not be put back keeps the list and the copies: the next open of any
    // of the files tries again.
    if (listFd >= 0) ::close(listFd);
    return ok;
}

}  // namespace platform::jet
