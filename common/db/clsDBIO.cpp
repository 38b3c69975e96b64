/*
 * Wraps one engine connection with numbered read handles, error texts, change markers and
 * transactions. A successful open sets m_db and frees the handles; rcOpen then hands out slots
 * from 1 up, GetData and RCNext work on them and RcClose frees them, while slot 0 serves the count
 * and maximum queries. Text statements go through DbExecute and bound ones through executeBound,
 * and both write the marker after success. Opens, statements, queries and reads clear the last
 * error first, so it must be read before the next call. Transactions run in the shared Workspace,
 * with m_transFlag holding this instance's part.
 */
#include "common/db/clsDBIO.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"

Q_LOGGING_CATEGORY(lcDbio, "suite.common.db")

namespace common {

using platform::jet::Database;
using platform::jet::Error;
using platform::jet::Workspace;

namespace {

// The wrapper's own messages go with error number 0, so for these failures the message tells what
// happened, not the number.
const QString kNotOpen = QStringLiteral("データベースが開かれていません");
const QString kNoHandle = QStringLiteral("ﾚｺｰﾄﾞをこれ以上開けません");
const QString kNotBusy = QStringLiteral("指定されたレコードは開かれていません");
constexpr int32_t kSubscriptOutOfRange = 9;

QString quotedPath(const QString& path) { return u'"' + path + u'"'; }

// Takes a bare condition without the keyword; an empty one gives no clause at all, so the
// statement covers the whole table.
QString whereClause(const QString& condition)
{
    return condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition;
}

// Where a database file lies on disk: "\" becomes "/", and an existing file is found whatever
// the letter case of its name.
QString diskPath(const QString& folder, const QString& file)
{
    // Folder and file are joined as they are: the folder needs its last separator, or holds the
    // full path while the file part is empty.
    return platform::paths::resolve(platform::paths::fromWindows(folder + file));
}

// The change marker of a database path: its folder, the file name up to its first ".", and
// ".pre" — also for connections opened with the full path as the folder and no file part.
QString markerFor(const QString& dbPath)
{
    const QFileInfo fi(dbPath);
    const QString name = fi.fileName();
    // The cut is at the first dot, not the last: "Card.mdb" gives "Card.pre", and "a.b.mdb" gives
    // "a.pre".
    const qsizetype dot = name.indexOf(u'.');
    return fi.dir().filePath((dot < 0 ? name : name.left(dot)) + QStringLiteral(".pre"));
}

void touchMarker(const QString& marker)
{
    // Only the marker's existence is ever tested, so an existing one is left as it is.
    // Through the data root's rule: a link, a FIFO or a device by the marker's name is kept
    // (and told), never written through or waited on.
    const platform::dataroot::Kind kind = platform::dataroot::kindOf(marker);
    if (kind == platform::dataroot::Kind::Other) platform::dataroot::refuse(marker);
    if (kind != platform::dataroot::Kind::Missing) return;
    QFile f;
    // A marker that cannot be made is only logged: the statement that led here has already run and
    // still reports success.
    if (!platform::dataroot::openFile(f, marker, QIODevice::WriteOnly)) {
        qCWarning(lcDbio) << "change marker cannot be written:" << marker;
        return;
    }
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd H:mm:ss"));
    f.write(QStringLiteral("[]\r\n=%1\r\n").arg(stamp).toUtf8());
}

}  // namespace

clsDBIO::clsDBIO() = default;

clsDBIO::~clsDBIO()
{
    // A transaction that its instance never ended is rolled back, as the engine does when
    // its workspace goes away, so it cannot swallow the statements of the rest of the run.
    if (m_transFlag == 1) DBRollbackTrans();
}

void clsDBIO::clearError()
{
    m_errNo = 0;
    m_errMsg.clear();
}

// Builds own message + number + carriage return + label. RcClose with an invalid handle on an open
// database gives "9", the carriage return and "RcClose 失敗".
void clsDBIO::setError(int32_t number, const QString& ownMessage, const QString& label)
{
    m_errNo = number;
    m_errMsg = ownMessage + QString::number(number) + QChar(13) + label;
}

QString clsDBIO::markerPath() const
{
    // An empty path means that no marker is due: nothing is open, or the connection is read-only.
    if (!m_db || m_db->readOnly()) return QString();
    return markerFor(m_db->path());
}

void clsDBIO::writeMarker()
{
    // One access() call per statement: the marker is there after every successful statement,
    // also when something removed it while the file was open.
    if (m_markerFile.isEmpty()) {
        // The path is worked out once per open and kept in the encoded form that access() takes.
        // openImpl and DbClose empty it, so a marker path never carries over to the next database.
        const QString marker = markerPath();
        if (marker.isEmpty()) return;
        m_markerFile = QFile::encodeName(marker);
    }
    if (::access(m_markerFile.constData(), F_OK) == 0) return;
    touchMarker(QFile::decodeName(m_markerFile));
}

bool clsDBIO::openImpl(const QString& folder, const QString& file, bool readOnly)
{
    clearError();
    Error e;
    // The new database is opened into a local first, so the present connection is still there if
    // this fails. A failed open for writing leaves that connection and its handles in use; a
    // failed read-only open drops them below.
    auto db = Database::open(diskPath(folder, file), readOnly, &e);
    if (!db) {
        qCDebug(lcDbio) << "open failed:" << e.number << e.text;
        setError(e.number, QString(),
                 QStringLiteral("dbOpen 失敗  [") + folder + QStringLiteral("],[") + file + u']');
        if (readOnly) {
            for (int h = 1; h <= kMaxHandles; ++h) m_rs[size_t(h)].reset();
            m_db.reset();
            m_markerFile.clear();
        }
        return false;
    }
    m_db = std::move(db);
    m_markerFile.clear();
    // In m_flags, 0 is a free handle and -1 one in use. Slot 0 is never handed out; its -1 stands
    // for an open database.
    m_flags.fill(0);
    m_flags[0] = -1;
    for (auto& rs : m_rs) rs.reset();
    m_fileName = file;
    m_folder = folder;
    // m_baseName follows only opens for writing; a read-only open leaves the earlier name in
    // place.
    if (!readOnly) {
        const qsizetype dot = file.indexOf(u'.');
        m_baseName = dot < 0 ? file : file.left(dot);
    }
    return true;
}

bool clsDBIO::DbOpenWt(const QString& folder, const QString& file)
{
    return openImpl(folder, file, false);
}

bool clsDBIO::DbOpen(const QString& folder, const QString& file)
{
    return openImpl(folder, file, true);
}

bool clsDBIO::DbExecute(const QString& sql)
{
    clearError();
    // A lambda, so that the label text is put together only when a statement fails.
    const auto label = [&] { return QStringLiteral("DbExecute 失敗　[") + sql + u']'; };
    if (!m_db) {
        setError(0, kNotOpen, label());
        return false;
    }
    Error e;
    QString external;
    // Zeroed before the engine runs, so the count of an earlier statement is not taken for this
    // one's.
    m_rowsAffected = 0;
    if (!m_db->execute(sql, &e, &m_rowsAffected, &external)) {
        qCDebug(lcDbio) << "statement failed:" << e.number << e.text;
        setError(e.number, QString(), label());
        return false;
    }
    // Success alone decides, not the row count: a statement that changed no row marks the database
    // as well.
    writeMarker();
    // A statement that wrote into another file marks that file as well, so its next backup
    // holds the change.
    if (!external.isEmpty()) touchMarker(markerFor(external));
    return true;
}

bool clsDBIO::DbClose()
{
    clearError();
    if (!m_db) {
        setError(0, kNotOpen, QStringLiteral("DbClose 失敗"));
        return false;
    }
    // The recordsets are released before the database they were opened on, and every handle number
    // becomes free; numbers still held by callers mean nothing after this.
    for (int h = 1; h <= kMaxHandles; ++h) {
        m_rs[size_t(h)].reset();
        m_flags[size_t(h)] = 0;
    }
    m_rs[0].reset();
    m_db.reset();
    m_markerFile.clear();
    m_flags[0] = 0;
    return true;
}

// values is SQL text put in as it stands, so the caller writes the literals with their quotes, in
// the table's column order. FncInsertBound takes plain values instead.
bool clsDBIO::DbInsert(const QString& table, const QString& values)
{
    return DbExecute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES(") + values +
                     u')');
}

bool clsDBIO::DbInsertE(const QString& table, const QString& columns, const QString& values)
{
    return DbExecute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" ( ") + columns +
                     QStringLiteral(" ) ") + QStringLiteral(" VALUES(") + values + u')');
}

bool clsDBIO::DbUpdate(const QString& table, const QString& setList, const QString& condition)
{
    // " WHERE " is always there: an empty condition is a statement the engine refuses.
    return DbExecute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + setList +
                     QStringLiteral(" WHERE ") + condition);
}

bool clsDBIO::executeBound(const QString& shape, const QVariantList& values, const QString& label)
{
    clearError();
    // shape holds only the "?" places, so the bound values do not appear in the error text.
    const auto fullLabel = [&] { return label + QStringLiteral(" 失敗　[") + shape + u']'; };
    if (!m_db) {
        setError(0, kNotOpen, fullLabel());
        return false;
    }
    Error e;
    QString external;
    if (!m_db->executeBound(shape, values, &e, nullptr, &external)) {
        qCDebug(lcDbio) << "bound statement failed:" << e.number << e.text;
        setError(e.number, QString(), fullLabel());
        return false;
    }
    writeMarker();
    if (!external.isEmpty()) touchMarker(markerFor(external));
    return true;
}

bool clsDBIO::FncInsertBound(const QString& table, const QStringList& columns,
                             const QVariantList& values)
{
    const QString label = QStringLiteral("FncInsertBound");
    // Without a column list the values have to follow the table's own columns. With one, both
    // counts must agree; a mismatch is refused here as a syntax error and never reaches the
    // engine.
    if (values.isEmpty() || (!columns.isEmpty() && columns.size() != values.size())) {
        clearError();
        setError(platform::jet::kErrSyntax, QString(),
                 label + QStringLiteral(" 失敗　[") + table + u']');
        return false;
    }
    QString shape = QStringLiteral("INSERT INTO ") + table;
    if (!columns.isEmpty()) shape += QStringLiteral(" (") + columns.join(QLatin1Char(',')) + u')';
    shape += QStringLiteral(" VALUES(");
    // One "?" per value: table T with columns a and b gives "INSERT INTO T (a,b) VALUES(?,?)".
    for (qsizetype i = 0; i < values.size(); ++i)
        shape += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
    shape += u')';
    return executeBound(shape, values, label);
}

bool clsDBIO::FncUpdateBound(const QString& table, const QList<SqlAssignment>& assignments,
                             const QString& whereSql, const QVariantList& whereValues)
{
    const QString label = QStringLiteral("FncUpdateBound");
    // A blank condition is refused, so this method cannot update a whole table by accident.
    if (assignments.isEmpty() || whereSql.trimmed().isEmpty()) {
        clearError();
        setError(platform::jet::kErrSyntax, QString(),
                 label + QStringLiteral(" 失敗　[") + table + u']');
        return false;
    }
    QString shape = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ");
    // The values must stand in the order of the "?" marks: first the assignments, then the
    // condition. Assignments a and b with the condition "id=?" give "UPDATE T SET a=?,b=? WHERE
    // id=?" and the values a, b, id. The marks in whereSql are not counted against whereValues
    // here.
    QVariantList values;
    values.reserve(assignments.size() + whereValues.size());
    for (qsizetype i = 0; i < assignments.size(); ++i) {
        if (i > 0) shape += u',';
        shape += assignments[i].column + QStringLiteral("=?");
        values << assignments[i].value;
    }
    shape += QStringLiteral(" WHERE ") + whereSql;
    values << whereValues;
    return executeBound(shape, values, label);
}

// Unlike DbUpdate, an empty condition is accepted here and deletes every row of the table.
bool clsDBIO::DbDelete(const QString& table, const QString& condition)
{
    return DbExecute(QStringLiteral("DELETE FROM ") + table + whereClause(condition));
}

// Returns -1 for a failure, so 0 is a real count. The query runs in slot 0, which takes no handle
// from the caller and works even when all of them are in use.
int32_t clsDBIO::GetRcCount(const QString& table, const QString& condition)
{
    clearError();
    const QString sql =
        QStringLiteral("SELECT COUNT(*) As xx FROM ") + table + whereClause(condition);
    const QString label = QStringLiteral("GetRcCount 失敗　[") + sql + u']';
    if (!m_db) {
        setError(0, kNotOpen, label);
        return -1;
    }
    Error e;
    m_rs[0] = m_db->openRecordset(sql, &e);
    if (!m_rs[0]) {
        setError(e.number, QString(), label);
        return -1;
    }
    bool found = false;
    const QVariant v = m_rs[0]->value(QStringLiteral("xx"), &found);
    m_rs[0].reset();
    if (!found) {
        setError(platform::jet::kErrItemNotFound, QString(), label);
        return -1;
    }
    return int32_t(v.toLongLong());
}

// condition is added as it stands, so it brings its own keyword (WHERE, ORDER BY), unlike the bare
// conditions of DbDelete or GetRcCount. The result is a handle above 0, 0 for no rows, or -1 for a
// failure.
int16_t clsDBIO::RcOpen(const QString& selectPart, const QString& fromPart,
                        const QString& condition)
{
    return rcOpen(selectPart, fromPart, condition, nullptr);
}

int16_t clsDBIO::RcOpenBound(const QString& selectPart, const QString& fromPart,
                             const QString& condition, const QVariantList& values)
{
    return rcOpen(selectPart, fromPart, condition, &values);
}

int16_t clsDBIO::rcOpen(const QString& selectPart, const QString& fromPart,
                        const QString& condition, const QVariantList* values)
{
    clearError();
    const QString sql = selectPart + u' ' + fromPart + u' ' + condition;
    const QString label = QStringLiteral("RcOpen 失敗　 [") + sql + u']';
    if (!m_db) {
        setError(0, kNotOpen, label);
        return -1;
    }
    // The lowest free slot is taken, so a closed handle's number soon comes back for another
    // query; a caller must not use a number after closing it.
    int handle = 0;
    for (int h = 1; h <= kMaxHandles; ++h) {
        if (m_flags[size_t(h)] == 0) {
            handle = h;
            break;
        }
    }
    if (handle == 0) {
        setError(0, kNoHandle, label);
        return -1;
    }
    Error e;
    auto rs = values ? m_db->openRecordsetBound(sql, *values, &e) : m_db->openRecordset(sql, &e);
    if (!rs) {
        qCDebug(lcDbio) << "query failed:" << e.number << e.text;
        setError(e.number, QString(), label);
        return -1;
    }
    if (rs->eof()) return 0;  // an empty result keeps its handle free
    m_rs[size_t(handle)] = std::move(rs);
    m_flags[size_t(handle)] = -1;
    return int16_t(handle);
}

bool clsDBIO::RcClose(int16_t handle)
{
    clearError();
    if (!m_db) {
        setError(0, kNotOpen, QStringLiteral("RcClose 失敗"));
        return false;
    }
    // Only the range is checked: closing a valid handle that is already free succeeds and changes
    // nothing.
    if (!validHandle(handle)) {
        setError(kSubscriptOutOfRange, QString(), QStringLiteral("RcClose 失敗"));
        return false;
    }
    m_rs[size_t(handle)].reset();
    m_flags[size_t(handle)] = 0;
    return true;
}

// The default comes back for a failure and for a Null alike. Only the failure leaves an error
// message, so a caller that has to tell them apart looks at that.
QVariant clsDBIO::GetData(int16_t handle, const QString& fieldName, const QVariant& defaultValue)
{
    clearError();
    const QString label = QStringLiteral("GetData 失敗 [") + fieldName + u']';
    if (!validHandle(handle) || m_flags[size_t(handle)] == 0 || !m_rs[size_t(handle)]) {
        setError(0, kNotBusy, label);
        return defaultValue;
    }
    const auto& rs = m_rs[size_t(handle)];
    if (rs->eof()) {
        setError(platform::jet::kErrNoCurrentRow, QString(), label);
        return defaultValue;
    }
    bool found = false;
    const QVariant v = rs->value(fieldName, &found);
    if (!found) {
        setError(platform::jet::kErrItemNotFound, QString(), label);
        return defaultValue;
    }
    return v.isValid() ? v : defaultValue;
}

bool clsDBIO::RCNext(int16_t handle)
{
    clearError();
    const QString label = QStringLiteral("RCNext 失敗 ");
    if (!validHandle(handle) || m_flags[size_t(handle)] == 0 || !m_rs[size_t(handle)]) {
        setError(0, kNotBusy, label);
        return false;
    }
    auto& rs = m_rs[size_t(handle)];
    // Moving on from beyond the last row is an error, while the step itself returns the engine's
    // answer and sets none.
    if (rs->eof()) {
        setError(platform::jet::kErrNoCurrentRow, QString(), label);
        return false;
    }
    return rs->moveNext();
}

bool clsDBIO::RCCopy(const QString& tableTo, const QString& tableFrom, const QString& condition,
                     bool deleteFirst)
{
    clearError();
    const QString label = QStringLiteral("RCcopy 失敗 ");
    // The same condition picks the rows to delete in the target and those to copy from the source,
    // so its columns must exist in both tables. No transaction is begun here; a caller that needs
    // both steps or neither begins one first.
    if (deleteFirst && !DbDelete(tableTo, condition)) {
        // Replaces the error that the inner call left, so the caller finds number 0 and this
        // method's label; the engine's number is only in the debug log.
        setError(0, QString(), label);
        return false;
    }
    if (!DbExecute(QStringLiteral("INSERT INTO ") + tableTo + QStringLiteral(" SELECT * FROM ") +
                   tableFrom + whereClause(condition))) {
        setError(0, QString(), label);
        return false;
    }
    return true;
}

// Copies rows between two database files over this instance's own connection, which is replaced on
// the way and closed at the end, so handles opened before are lost. The insert names both files by
// path; destinationOpen only chooses which of the two is open while it runs: the destination when
// true, the source when false.
bool clsDBIO::copyThrough(const QString& openFolder, const QString& openFile, bool destinationOpen,
                          const QString& sourceFolder, const QString& sourceFile,
                          const QString& pathTo, const QString& tableTo, const QString& pathFrom,
                          const QString& tableFrom, const QString& condition, bool deleteFirst,
                          const QString& label)
{
    // openFolder/openFile name the destination; the source is reached as pathFrom.
    const QString insert = QStringLiteral("INSERT INTO ") + tableTo + QStringLiteral(" IN ") +
                           quotedPath(pathTo) + QStringLiteral(" SELECT * FROM ") + tableFrom +
                           QStringLiteral(" IN ") + quotedPath(pathFrom) + whereClause(condition);
    const auto fail = [&] {
        // DbClose clears the error, so the message is set after it. A failed open for writing
        // keeps the earlier connection, and that one is closed here too.
        if (m_db) DbClose();
        setError(0, QString(), label);
        return false;
    };
    // The destination is opened first in both cases, because the delete runs on it.
    if (!DbOpenWt(openFolder, openFile)) return fail();
    if (deleteFirst && !DbDelete(tableTo + QStringLiteral(" IN ") + quotedPath(pathTo), condition))
        return fail();
    if (!destinationOpen) {
        DbClose();
        if (!DbOpenWt(sourceFolder, sourceFile)) return fail();
    }
    const bool ok = DbExecute(insert);
    DbClose();
    // The result was kept in ok because DbClose has cleared the error by now; the label is set
    // afresh.
    if (!ok) {
        setError(0, QString(), label);
        return false;
    }
    clearError();
    return true;
}

bool clsDBIO::RecCopy(const QString& pathTo, const QString& tableTo, const QString& pathFrom,
                      const QString& tableFrom, const QString& condition, bool deleteFirst)
{
    clearError();
    // The full path goes in as the folder with an empty file name; the two are only joined, so the
    // same file is reached.
    return copyThrough(pathTo, QString(), false, pathFrom, QString(), pathTo, tableTo, pathFrom,
                       tableFrom, condition, deleteFirst, QStringLiteral("RecCopy 失敗 "));
}

bool clsDBIO::RecCopyEX(const QString& folderTo, const QString& fileTo, const QString& tableTo,
                        const QString& folderFrom, const QString& fileFrom,
                        const QString& tableFrom, const QString& condition, bool deleteFirst)
{
    clearError();
    // The folders need their last separator, as folderTo + fileTo also becomes the path quoted in
    // the statement.
    return copyThrough(folderTo, fileTo, false, folderFrom, fileFrom, folderTo + fileTo, tableTo,
                       folderFrom + fileFrom, tableFrom, condition, deleteFirst,
                       QStringLiteral("RecCopyEX 失敗 "));
}

// The result's type carries the outcome too: a failure gives a 16-bit -1, and a table without
// matching rows a 16-bit 0, since MAX over no rows is Null. Other results keep the type the engine
// gave.
QVariant clsDBIO::GetRcMax(const QString& table, const QString& field, const QString& condition)
{
    clearError();
    const QString sql =
        condition.isEmpty()
            ? QStringLiteral("SELECT MAX( ") + field + QStringLiteral(") As xx FROM ") + table
            : QStringLiteral("SELECT MAX(") + field + QStringLiteral(") As xx FROM ") + table +
                  QStringLiteral(" WHERE ") + condition;
    // A failure sets the result and the number only.
    if (!m_db) {
        m_errNo = platform::jet::kErrNotOpen;
        return QVariant::fromValue<int16_t>(-1);
    }
    Error e;
    m_rs[0] = m_db->openRecordset(sql, &e);
    if (!m_rs[0]) {
        m_errNo = e.number;
        return QVariant::fromValue<int16_t>(-1);
    }
    bool found = false;
    const QVariant v = m_rs[0]->value(QStringLiteral("xx"), &found);
    m_rs[0].reset();
    if (!found) {
        m_errNo = platform::jet::kErrItemNotFound;
        return QVariant::fromValue<int16_t>(-1);
    }
    return v.isValid() ? v : QVariant::fromValue<int16_t>(0);
}

bool clsDBIO::RecCopy2(const QString& pathTo, const QString& tableTo, const QString& pathFrom,
                       const QString& tableFrom, const QString& condition, bool deleteFirst)
{
    clearError();
    // true keeps the destination open for the insert, which is the one difference from RecCopy.
    return copyThrough(pathTo, QString(), true, pathFrom, QString(), pathTo, tableTo, pathFrom,
                       tableFrom, condition, deleteFirst, QStringLiteral("RecCopy2 失敗 "));
}

bool clsDBIO::RecCopy2EX(const QString& folderTo, const QString& fileTo, const QString& tableTo,
                         const QString& folderFrom, const QString& fileFrom,
                         const QString& tableFrom, const QString& condition, bool deleteFirst)
{
    clearError();
    return copyThrough(folderTo, fileTo, true, folderFrom, fileFrom, folderTo + fileTo, tableTo,
                       folderFrom + fileFrom, tableFrom, condition, deleteFirst,
                       QStringLiteral("RecCopy2EX 失敗 "));
}

// Runs on the connection that is already open and leaves it open with its handles, unlike the
// RecCopy family; without an open database it fails.
bool clsDBIO::RecOneCopy(const QString& pathTo, const QString& tableTo, const QString& pathFrom,
                         const QString& tableFrom, const QString& condition, int32_t)
{
    clearError();
    const QString insert = QStringLiteral("INSERT INTO ") + tableTo + QStringLiteral(" IN ") +
                           quotedPath(pathTo) + QStringLiteral(" SELECT * FROM ") + tableFrom +
                           QStringLiteral(" IN ") + quotedPath(pathFrom) + whereClause(condition);
    if (!DbExecute(insert)) {
        setError(0, QString(), QStringLiteral("RecOneCopy 失敗 "));
        return false;
    }
    return true;
}

// m_transFlag is 0 for no transaction, 1 for one begun by this instance, and 2 for one whose
// commit failed and was rolled back. A second begin while it is 1 succeeds without nesting, so a
// single commit ends both.
bool clsDBIO::DBBeginTrans()
{
    if (m_transFlag == 1) return true;
    m_transFlag = 0;  // a new transaction after a failed commit: that one is over
    Error e;
    if (!Workspace::instance().beginTrans(&e)) {
        qCWarning(lcDbio) << "transaction not begun:" << e.number << e.text;
        return false;
    }
    m_transFlag = 1;
    return true;
}

bool clsDBIO::DBCommitTrans()
{
    if (m_transFlag == 2) return false;  // the failed commit's changes are gone
    // With nothing begun here a commit counts as done, even while another instance has a
    // transaction open in the Workspace.
    if (m_transFlag != 1) return true;
    Error e;
    if (!Workspace::instance().commitTrans(&e)) {
        qCWarning(lcDbio) << "commit failed:" << e.number << e.text;
        // A failed commit can only be rolled back; doing it here means no caller leaves it
        // open for a later commit to write what this one left.
        Error r;
        // When this rollback fails as well, the flag stays 1, so DBRollbackTrans or the destructor
        // can try again.
        if (Workspace::instance().rollback(&r))
            m_transFlag = 2;
        else
            qCWarning(lcDbio) << "rollback after the failed commit failed:" << r.number << r.text;
        return false;
    }
    m_transFlag = 0;
    return true;
}

// Ends state 2 without calling the engine: a second rollback there could hit a transaction that
// another instance has begun since. A failed rollback keeps the flag at 1.
bool clsDBIO::DBRollbackTrans()
{
    if (m_transFlag == 2) {
        m_transFlag = 0;  // rolled back already by the failed commit
        return true;
    }
    if (m_transFlag != 1) return true;
    Error e;
    if (!Workspace::instance().rollback(&e)) {
        qCWarning(lcDbio) << "rollback failed:" << e.number << e.text;
        return false;
    }
    m_transFlag = 0;
    return true;
}

// The recordset stays owned by this object: the pointer is good only until the handle is closed or
// the database is closed or opened anew.
platform::jet::Recordset* clsDBIO::GetRecordSet(int16_t handle)
{
    if (!validHandle(handle) || m_flags[size_t(handle)] == 0) return nullptr;
    return m_rs[size_t(handle)].get();
}

// Still owned here, and nullptr while nothing is open. Statements run directly on it bypass
// writeMarker and the error fields.
platform::jet::Database* clsDBIO::FncGetDatabase() { return m_db.get(); }

// ---- TransactionGuard ----

TransactionGuard::TransactionGuard(clsDBIO& db) : m_db(db)
{
    // The Workspace is asked, not m_db, because a transaction begun through another clsDBIO counts
    // too. Only the guard that begins one becomes its owner and may end it.
    if (Workspace::instance().inTransaction()) {
        m_ok = true;  // joins the transaction of whoever began it
    } else {
        m_ok = m_db.DBBeginTrans();
        m_owner = m_ok;
    }
}

// Does nothing after commit() or rollback(); leaving the scope earlier, by return or exception,
// undoes the owner's changes.
TransactionGuard::~TransactionGuard() { rollback(); }

bool TransactionGuard::commit()
{
    if (m_done) return m_ok;
    m_done = true;
    // A guard that joined writes nothing here; its changes become final only when the owner
    // commits. A repeated call returns the first outcome.
    if (!m_owner) return m_ok;
    if (m_db.DBCommitTrans()) return true;
    // Brings m_transFlag from 2 back to 0, or tries the rollback again if the one inside the
    // failed commit did not work.
    m_db.DBRollbackTrans();
    m_ok = false;
    return false;
}

void TransactionGuard::rollback()
{
    if (m_done) return;
    m_done = true;
    // A joined guard leaves the outer transaction open, so its caller has to pass the failure on
    // for the owner to roll back.
    if (m_owner) m_db.DBRollbackTrans();
}

}  // namespace common
