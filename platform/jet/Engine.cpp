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

#include "platform/dataroot/DataRoot.h"
#include "platform/jet/EngineParts.h"
#include "platform/jet/Engine_p.h"
#include "platform/jet/Jet.h"
#include "platform/jet/JetSql.h"
#include "platform/paths/Paths.h"
#include "platform/starttrace/StartTrace.h"
#include "platform/vb/Vb.h"

// Opens encrypted SQLite files for callers that speak Jet SQL, and runs their statements and
// nested transactions. A Database holds one shared Connection per file; its SQL is translated in
// prepare(), which attaches other files a statement names, and results come back as a Recordset
// held in memory. The workspace keeps one transaction depth for all connections, and a connection
// enters it late, at its first write, through join(). Commit and rollback then act on the joined
// connections whose own level equals that depth.
Q_LOGGING_CATEGORY(lcJet, "suite.platform.db")

namespace platform::jet {

using namespace detail;

using namespace Engine_parts;

// Hands out one connection per canonical path: a live one is shared through the weak registry,
// otherwise the file is opened and registered. With create set, an existing file is an error
// rather than something to open. On failure it returns null and has closed or released what it
// took on the way.
std::shared_ptr<Connection> Connection::acquire(const QString& pathIn, bool create, Error* error)
{
    ensureCheckedOpens();
    // Below the data root a database is reached without following a link at any level, and
    // nothing but a plain file is opened (a FIFO or a device would hold the program, a link
    // would have it write elsewhere): what stands there is kept and told.
    const platform::dataroot::Kind kind =
        platform::dataroot::kindOf(QFileInfo(pathIn).absoluteFilePath());
    if (kind == platform::dataroot::Kind::Other || kind == platform::dataroot::Kind::Folder) {
        platform::dataroot::refuse(QFileInfo(pathIn).absoluteFilePath());
        setError(error, kErrFileNotFound,
                 QStringLiteral("データベースではないものがあるため開けません: ") + pathIn);
        return nullptr;
    }
    const QString path = canonicalPath(pathIn);
    if (auto existing = registry().value(path).lock()) {
        if (create) {
            setError(error, kErrReadOnly, QStringLiteral("ファイルは既に存在します: ") + pathIn);
            return nullptr;
        }
        return existing;
    }
    // The two tests differ on purpose: opening needs a regular file, while creating is refused
    // when anything at all stands at the path, a folder included.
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
        // The new file has the suite's rights from the start (SQLite would make it with the
        // process umask's): the user's alone, or the household's in a folder it shares.
        const QByteArray name = QFile::encodeName(path);
        const mode_t mode = platform::recovery::fileModeFor(QFileInfo(path).absolutePath());
        // O_EXCL makes this fail if something appeared at the path since the check above. The mode
        // given here is cut by the umask, so fchmod sets it again in full. SQLite later opens the
        // empty file as a new database.
        const int fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            setError(error, kErrReadOnly, QStringLiteral("ファイルを作れません: ") + pathIn);
            return nullptr;
        }
        ::fchmod(fd, mode);
        ::close(fd);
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
    // Tries one key on a fresh handle and gives the handle out only on success. SQLite may return
    // a handle even when opening fails, so the error text is read from it first and it is closed
    // afterwards.
    auto open = [&](const QByteArray& key, sqlite3** out) -> int {
        sqlite3* db = nullptr;
        const int flags =
            SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
        int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
        // The key must be set before anything reads or writes a page. Setting it does not test it:
        // a wrong key shows only at the first read, which is why verifyReadable follows.
        if (rc == SQLITE_OK) rc = sqlite3_key(db, key.constData(), key.size());
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            sqlite3_extended_result_codes(db, 0);
            // A new file gets a write at once, so its first page is stored under the key just set.
            // An existing file is read instead, to prove the key.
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
            // Only "not a database" and "corrupt" can mean a wrong key, so only these go on to the
            // next one. Another failure, such as SQLITE_BUSY, would be the same with any key and
            // ends the loop.
            if (rc == SQLITE_OK || (rc != SQLITE_NOTADB && rc != SQLITE_CORRUPT)) break;
        }
        // When no key fits a covered file and its own key is not known yet, the SQLite error is
        // replaced by one that lets the caller ask for the password.
        if (rc != SQLITE_OK && (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) &&
            ownkey::covers(path) && !ownkey::hasKey())
            setError(error, kErrKeyNeeded, QStringLiteral("パスワードが必要です: ") + pathIn);
    }
    // The lambda has closed its handle already, so what remains is the shared use and, when
    // creating, the empty file made above, which would block the next attempt to create it.
    if (rc != SQLITE_OK) {
        if (useFd >= 0) ::close(useFd);
        if (create) QFile::remove(path);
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
    // The registry key and m_path must be the same string, because join() finds the owning pointer
    // of its connection by looking up m_path here.
    registry().insert(c->m_path, c);
    if (platform::starttrace::enabled())
        platform::starttrace::mark("open", QFileInfo(path).fileName().toUtf8().constData());
    return c;
}

// Turns a file named inside a statement into the schema name SQLite knows it by: "main" for this
// connection's own file, the alias of one already attached, or a new alias. An empty result means
// failure, with the reason in why.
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
    // A file attached earlier is still found above during a transaction; only a new one is
    // refused. prepare() therefore translates before it joins, so the first write of a transaction
    // can still bring in a file.
    if (m_levels > 0) {
        *why = QStringLiteral("トランザクション中は新しいファイルを開けません");
        return QString();
    }
    // Keep a few files attached for the next statement; the oldest leaves first.
    while (m_attachOrder.size() >= 6) {
        // The order is that of attaching, not of last use, since a hit above does not move an
        // entry. With six attached, one leaves and the new one makes six again.
        const QString old = m_attachOrder.takeFirst();
        const QByteArray det = "DETACH DATABASE " + m_attached.take(old).toUtf8();
        run(m_db, det.constData());
    }
    // The counter goes up even when attaching fails, so an alias is not given to a second file
    // later.
    const QString alias = QStringLiteral("jet_ext%1").arg(m_nextAlias++);
    const QByteArray sql = "ATTACH DATABASE ? AS " + alias.toUtf8() + " KEY ?";
    const QByteArray file = path.toUtf8();
    int rc = SQLITE_NOTADB;
    for (const QByteArray& key : keysFor(path)) {
        // Path and key are bound as parameters, so a quote in a file name needs no escaping.
        rc = runBound(m_db, sql, {file, key});
        if (rc == SQLITE_OK) rc = verifyReadable(m_db, alias.toUtf8().constData(), path);
        if (rc == SQLITE_OK) break;
        // A wrong key may leave the alias attached, since the failure can come from the read and
        // not from ATTACH. It has to go before the next key is tried under the same alias.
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

// Brings this connection up to the workspace's depth. At depth 3 a connection at level 0 runs
// BEGIN, then SAVEPOINT for levels 2 and 3. Outside a transaction it starts nothing, and SQLite
// commits each statement by itself.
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

// Ends the innermost level: level 1 is the real transaction, deeper ones are savepoints named by
// their number. The level goes down only on success, so after a failure the same level can be
// ended again.
bool Connection::endLevel(bool commit, Error* error)
{
    int rc = SQLITE_OK;
    if (m_levels == 1) {
        rc = run(m_db, commit ? "COMMIT" : "ROLLBACK");
        // SQLite ends a transaction by itself after some errors, and ROLLBACK then fails for want
        // of one. Autocommit being on again shows that the changes are already undone, so this
        // counts as success.
        if (rc != SQLITE_OK && !commit && sqlite3_get_autocommit(m_db)) rc = SQLITE_OK;
    } else if (commit) {
        rc = run(m_db, savepointSql("RELEASE", m_levels).constData());
    } else {
        rc = run(m_db, savepointSql("ROLLBACK TO", m_levels).constData());
        // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE removes it, so
        // that the savepoints match m_levels again.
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

// Translates, checks and compiles one statement, in that order. A statement that is not a SELECT
// also joins the open transaction here, before it is compiled. On success the caller owns the
// statement in st and must finalize or cache it.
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
        // A connection at level 0 holds no changes of the transaction, so it does not stand in the
        // way.
        if (other && other.get() != this && other->m_levels > 0) {
            setError(
                error, kErrReadOnly,
                QStringLiteral("トランザクション中に更新したファイルへは IN で書き込めません"));
            return false;
        }
    }
    if (!tr->isSelect && !join(error)) return false;
    // The schemas written through an attachment are noted for as long as the transaction lasts;
    // endLevel() empties the set when level 0 is reached.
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
    // SQLite reports success with no statement when the text holds nothing but blanks or comments.
    if (!*st) {
        setError(error, kErrSyntax, QStringLiteral("SQL文が空です"));
        return false;
    }
    // The first check went by the translated text; this one asks SQLite whether the compiled
    // statement writes to a database.
    if (readOnlyHandle && !sqlite3_stmt_readonly(*st)) {
        sqlite3_finalize(*st);
        *st = nullptr;
        setError(error, kErrReadOnly,
                 QStringLiteral("読み取り専用で開かれたデータベースは更新できません"));
        return false;
    }
    return true;
}

// Runs a statement with bound values and keeps it compiled under its text, so a repeat with other
// values skips translation and compiling. It steps once, as it is meant for statements that return
// no rows.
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
        // A statement that writes to another file is not cached: the check for a blocking
        // connection and the note of the written schema are made in prepare(), so it has to pass
        // there each time.
        if (tr.writtenExternal.isEmpty()) {
            // At 64 entries the whole cache is emptied, rather than one entry picked to leave.
            if (m_statements.size() >= 64) clearStatementCache();
            m_statements.insert(shape, st);
            cached = true;
        } else if (writtenFile) {
            *writtenFile = tr.writtenExternal;
        }
    } else if (!join(error)) {
        return false;
    }
    // A cached statement is reset, which ends its hold on the database, and drops its values; one
    // that is not cached is destroyed. Each way out after this point must call it once.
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
            // bindValue may already have told a clearer error; SQLite's own is used only when it
            // has not.
            if (error && !*error) setSqliteError(error, m_db, sqlite3_errcode(m_db), QString());
            done();
            if (writtenFile) writtenFile->clear();
            return false;
        }
    }
    const int rc = sqlite3_step(st);
    // The error is taken before done(), because resetting or finalizing can change what the
    // connection reports.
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
    // The row stops one past the last, so further calls keep returning false instead of running
    // on.
    if (m_row < rowCount()) ++m_row;
    return !eof();
}

int Recordset::fieldIndex(const QString& name) const
{
    // Names are compared without regard to case, and of two columns with the same name the first
    // is found.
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
    // Cells lie row after row in one vector: with 3 columns, field 1 of row 2 is cell 2 * 3 + 1 =
    // 7. The size_t keeps the product from overflowing int.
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
    // An INSERT of plain values is split into its shape and the values, so a run of inserts that
    // differ only in values shares one compiled statement. Everything else is compiled anew below.
    if (splitInsertValues(jetSql, &shape))
        return m_connection->runPrepared(shape.shape, shape.values, error, affected, nullptr);
    sqlite3_stmt* st = nullptr;
    Translation tr;
    if (!m_connection->prepare(jetSql, false, false, &st, &tr, error)) return false;
    int rc;
    // Rows that a statement may return are dropped, but it has to be stepped to its end for all
    // its work to be done.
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
    // The text itself is the cache key, so values written into it instead of bound would make a
    // new entry each time.
    return m_connection->runPrepared(jetSql, values, error, affected, writtenFile);
}

std::unique_ptr<Recordset> Database::openRecordset(const QString& jetSql, Error* error)
{
    return openRecordsetWith(jetSql, nullptr, error);
}

std::unique_ptr<Recordset> Database::openRecordsetBound(const QString& jetSql,
                                                        const QVariantList& values, Error* error)
{
    return openRecordsetWith(jetSql, &values, error);
}

// Reads the whole result into memory and finalizes the statement before returning, so the
// Recordset keeps no read lock and does not depend on the connection. A failure midway gives null,
// not the rows read so far.
std::unique_ptr<Recordset> Database::openRecordsetWith(const QString& jetSql,
                                                       const QVariantList* bound, Error* error)
{
    if (error) error->clear();
    sqlite3_stmt* st = nullptr;
    Translation tr;
    if (!m_connection->prepare(jetSql, true, m_readOnly, &st, &tr, error)) return nullptr;
    // A text statement is run as it always was; a bound one must fill every placeholder.
    const QVariantList values = bound ? *bound : QVariantList();
    if (bound && sqlite3_bind_parameter_count(st) != values.size()) {
        sqlite3_finalize(st);
        setError(error, kErrSyntax, QStringLiteral("値の数が一致しません"));
        return nullptr;
    }
    for (int i = 0; i < values.size(); ++i) {
        if (!bindValue(st, i + 1, values[i], error)) {
            if (error && !*error)
                setSqliteError(error, m_connection->db(), sqlite3_errcode(m_connection->db()),
                               QString());
            sqlite3_finalize(st);
            return nullptr;
        }
    }
    const int columns = sqlite3_column_count(st);
    QStringList names;
    std::vector<ColumnType> types;
    for (int i = 0; i < columns; ++i) {
        names << QString::fromUtf8(sqlite3_column_name(st, i));
        // SQLite gives the declared type for a plain table column and null for an expression. It
        // is looked up once per column and then guides the conversion of each cell.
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

// Opens one more level. Connections already in the transaction follow at once; others catch up in
// join() at their first write, so a file that is only read gets no BEGIN.
bool Workspace::beginTrans(Error* error)
{
    if (error) error->clear();
    WorkspaceState& s = ws();
    // The depth goes up first because join() climbs to it; on failure it is put back below.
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

// Ends the innermost level by keeping its changes. Only at depth 1 does anything become final;
// deeper, the changes pass to the level outside.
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
    // Separate connections cannot be committed by SQLite as one, so the outermost commit over two
    // or more goes through its own procedure.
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
        // Some files may have been committed and others not, so a second commit is refused until
        // rollback() has brought the depth to 0.
        if (s.depth == 1) s.mustRollBack = true;
        dropEnded();
        return false;
    }
    --s.depth;
    // Letting go of a connection at level 0 can close it here, if the workspace was its last
    // holder.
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
    // A failure does not stop the loop: the other connections are still rolled back, and the first
    // error is the one told.
    for (auto& c : s.joined) {
        Error e;
        if (c->levels() == s.depth && !c->endLevel(false, &e)) {
            ok = false;
            if (error && !*error) *error = e;
        }
    }
    // The depth stays as it was, so another call reaches just the connections still at that level;
    // those already rolled back are lower and are passed over.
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

}  // namespace platform::jet
