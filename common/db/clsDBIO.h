#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/jet/Jet.h"

namespace common {

// One "column = value" of clsDBIO::FncUpdateBound.
struct SqlAssignment
{
    QString column;
    QVariant value;
};

// The one gateway of a desktop application to its databases. One instance holds one
// connection to one file, opened writable or read-only with the suite's database password;
// it runs statements, counts and maxima, keeps up to 50 result sets behind the handles 1-50,
// copies rows between tables and files, and brackets work in the process-wide workspace
// transaction.
//
// No member shows a message or throws: results carry the failure (false, -1, or the caller's
// default for GetData) and the last failure stays in DBErrNo()/DBErrMsg(). Every statement
// that succeeds on a writable connection leaves the database's change marker (base name +
// ".pre" beside the file), which the backup pass relies on. Used from one thread.
//
// Statements are in Jet's dialect; the class adds no quoting to what callers join.
class clsDBIO
{
public:
    static constexpr int kMaxHandles = 50;

    clsDBIO();
    ~clsDBIO();
    clsDBIO(const clsDBIO&) = delete;
    clsDBIO& operator=(const clsDBIO&) = delete;

    // Opens folder + file (joined as given) writable, shared with every other clsDBIO of the
    // process that has the same file open, so a transaction begun by any instance covers it.
    // A wrong key, a damaged file or one that is not a database returns false and leaves the
    // previous connection as it was.
    bool DbOpenWt(const QString& folder, const QString& file);
    // The same, read-only: every statement through it fails and it never marks the file. On
    // failure the instance has no database afterwards.
    bool DbOpen(const QString& folder, const QString& file);
    // Runs one action query; on success writes the change marker. A statement that fails
    // changes nothing and writes no marker.
    bool DbExecute(const QString& sql);
    // The rows the last successful action query wrote: a row that would repeat a key is
    // skipped without an error, so a caller that must know counts them here.
    int DbRowsAffected() const { return m_rowsAffected; }
    // Closes every busy handle and the database.
    bool DbClose();
    // "INSERT INTO " + table + " VALUES(" + values + ")"
    bool DbInsert(const QString& table, const QString& values);
    // "INSERT INTO " + table + " ( " + columns + " ) " + " VALUES(" + values + ")"
    bool DbInsertE(const QString& table, const QString& columns, const QString& values);
    // "UPDATE " + table + " SET " + setList + " WHERE " + condition. An empty condition fails
    // and changes nothing.
    bool DbUpdate(const QString& table, const QString& setList, const QString& condition);
    // The same INSERT and UPDATE with the values bound instead of written into the text:
    // nothing quotes them, and no text of a value is read back as a literal, so apostrophes,
    // wildcards and any other character are stored exactly as given. Values are stored as
    // platform::jet::Database::executeBound says (invalid QVariant = Null, QString "" = '',
    // QDate/QDateTime as a date literal, float in its shortest decimal form, bool -1/0).
    //
    // "INSERT INTO " + table + [" (" + columns + ")"] + " VALUES(?, …)": with no columns the
    // values are in the table's column order. The number of values must equal the number of
    // columns (or of the table's columns); otherwise it fails and changes nothing.
    bool FncInsertBound(const QString& table, const QStringList& columns,
                        const QVariantList& values);
    // "UPDATE " + table + " SET a=?, b=? WHERE " + whereSql, binding the assignments' values
    // and then whereValues to the "?" of whereSql in order. whereSql is Jet text that the
    // caller built (its own literals stay as they are). An empty whereSql, an empty list of
    // assignments, or a count of whereValues other than the "?" in whereSql fails and changes
    // nothing.
    //
    // Both succeed and fail as DbExecute does (change marker on success; DBErrNo/DBErrMsg on
    // failure, whose text holds the statement with its "?" but never a bound value).
    bool FncUpdateBound(const QString& table, const QList<SqlAssignment>& assignments,
                        const QString& whereSql, const QVariantList& whereValues = {});
    // "DELETE FROM " + table (+ " WHERE " + condition). An empty condition deletes every row.
    bool DbDelete(const QString& table, const QString& condition);
    // COUNT(*) of the table under the condition; -1 when no database is open or on failure.
    int32_t GetRcCount(const QString& table, const QString& condition);
    // Opens selectPart + " " + fromPart + " " + condition in the lowest free handle.
    // The handle (1-50) positioned on the first row; 0 for an empty result (no handle used);
    // -1 on failure (no database, all 50 handles busy, engine error).
    int16_t RcOpen(const QString& selectPart, const QString& fromPart, const QString& condition);
    // The same with "?" placeholders in the condition bound to values in order: a value taken
    // from the family's typing is never written into the statement. The failure text holds
    // the statement with its "?", never a bound value.
    int16_t RcOpenBound(const QString& selectPart, const QString& fromPart,
                        const QString& condition, const QVariantList& values);
    // Frees a handle; closing a free handle is true; a handle outside 1-50 is false.
    bool RcClose(int16_t handle);
    // The field of the handle's current row; defaultValue when it is Null, the handle is not
    // busy, the field does not exist or there is no current row (the latter three set the
    // failure record).
    QVariant GetData(int16_t handle, const QString& fieldName, const QVariant& defaultValue);
    // Next row; false at the end (the handle stays busy), when not busy, or on failure.
    bool RCNext(int16_t handle);
    QString DBErrMsg() const { return m_errMsg; }
    int32_t DBErrNo() const { return m_errNo; }

    // Within the open database: optionally DbDelete(tableTo, condition) first, then
    // "INSERT INTO tableTo SELECT * FROM tableFrom" (+ " WHERE " + condition).
    bool RCCopy(const QString& tableTo, const QString& tableFrom, const QString& condition,
                bool deleteFirst);
    // Copies rows between two files given by full paths through this instance's connection,
    // which is left closed.
    bool RecCopy(const QString& pathTo, const QString& tableTo, const QString& pathFrom,
                 const QString& tableFrom, const QString& condition, bool deleteFirst);
    bool RecCopyEX(const QString& folderTo, const QString& fileTo, const QString& tableTo,
                   const QString& folderFrom, const QString& fileFrom, const QString& tableFrom,
                   const QString& condition, bool deleteFirst);
    // MAX(field) in the field's own type; int16_t 0 when there is no matching row, int16_t -1
    // on failure.
    QVariant GetRcMax(const QString& table, const QString& field, const QString& condition);
    // As RecCopy, but the delete and the INSERT run on the destination's connection.
    bool RecCopy2(const QString& pathTo, const QString& tableTo, const QString& pathFrom,
                  const QString& tableFrom, const QString& condition, bool deleteFirst);
    bool RecCopy2EX(const QString& folderTo, const QString& fileTo, const QString& tableTo,
                    const QString& folderFrom, const QString& fileFrom, const QString& tableFrom,
                    const QString& condition, bool deleteFirst);
    // The INSERT of RecCopy on the database already open; the last argument is ignored.
    bool RecOneCopy(const QString& pathTo, const QString& tableTo, const QString& pathFrom,
                    const QString& tableFrom, const QString& condition, int32_t ignored);

    // The workspace transaction. Begin through an instance that has begun one does nothing;
    // commit or rollback through an instance that has begun none does nothing and is true.
    // These never change the failure record. A commit that fails has already rolled the
    // transaction back when it returns false, so every file is as before it began; as the
    // engine does, every later commit through the instance answers false (nothing it would
    // "save" is there any more) until DBRollbackTrans() (true) or a new DBBeginTrans().
    bool DBCommitTrans();
    bool DBBeginTrans();
    bool DBRollbackTrans();

    // The result set behind a handle returned by RcOpen (nullptr for any other handle).
    platform::jet::Recordset* GetRecordSet(int16_t handle);
    // The engine database of the instance (nullptr before the first open / after a close).
    platform::jet::Database* FncGetDatabase();

    // Whether a database is open (the open flag of slot 0).
    bool isOpen() const { return m_flags[0] != 0; }
    // The change marker of this connection ("" for a read-only or closed one).
    QString markerPath() const;

private:
    bool openImpl(const QString& folder, const QString& file, bool readOnly);
    bool executeBound(const QString& shape, const QVariantList& values, const QString& label);
    // RcOpen, binding values when they are given.
    int16_t rcOpen(const QString& selectPart, const QString& fromPart, const QString& condition,
                   const QVariantList* values);
    void clearError();
    void setError(int32_t number, const QString& ownMessage, const QString& label);
    void writeMarker();
    bool validHandle(int16_t handle) const { return handle >= 1 && handle <= kMaxHandles; }
    bool copyThrough(const QString& openFolder, const QString& openFile, bool destinationOpen,
                     const QString& sourceFolder, const QString& sourceFile, const QString& pathTo,
                     const QString& tableTo, const QString& pathFrom, const QString& tableFrom,
                     const QString& condition, bool deleteFirst, const QString& label);

    std::unique_ptr<platform::jet::Database> m_db;
    std::array<int16_t, kMaxHandles + 1> m_flags{};
    int m_rowsAffected = 0;
    std::array<std::unique_ptr<platform::jet::Recordset>, kMaxHandles + 1> m_rs;
    QString m_fileName;
    QString m_baseName;
    QString m_folder;
    int16_t m_transFlag = 0;  // 1 in a transaction, 2 after a failed (rolled back) commit
    QString m_errMsg;
    int32_t m_errNo = 0;
    QByteArray m_markerFile;  // encoded path of the change marker, once known
};

// Joins or begins the workspace transaction through one clsDBIO and rolls it back unless
// committed, so an early return never writes half a change:
//     TransactionGuard tx(db);
//     if (!db.DbDelete(...)) return false;   // rolled back by the guard
//     return tx.commit();
// When the workspace already has a transaction (begun through any instance), the guard joins
// it and leaves commit and rollback to the one who began it.
class TransactionGuard
{
public:
    explicit TransactionGuard(clsDBIO& db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    // false when the transaction could not be begun.
    bool ok() const { return m_ok; }
    // Commits (when this guard began it); false when the commit failed (then rolled back).
    bool commit();
    void rollback();

private:
    clsDBIO& m_db;
    bool m_owner = false;
    bool m_ok = false;
    bool m_done = false;
};

}  // namespace common
