#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

// The database engine the suite's routines expect of Jet, over SQLCipher.
//
// Files keep their own names (".mdb", ".adb", ".dir") and are SQLCipher databases keyed with the
// suite's database password. Statements arrive in Jet's SQL dialect and are translated on the
// way in (see JetSql.h). All connections of the process belong to one workspace: a transaction
// begun on the workspace covers every statement of every connection until it is committed or
// rolled back. Everything here is used from one thread.
namespace platform::jet {

// The engine's report of a failure: a number (an engine result code, or one of the numbers
// below for failures found here) and a text with the cause. Never holds the key.
struct Error
{
    int number = 0;
    QString text;
    void clear()
    {
        number = 0;
        text.clear();
    }
    explicit operator bool() const { return number != 0 || !text.isEmpty(); }
};

// Numbers for failures this layer finds itself (engine result codes are below 1000).
enum ErrorNumber : int {
    kErrNotOpen = 3420,       // no open database
    kErrReadOnly = 3027,      // the database is read-only
    kErrNotADatabase = 3343,  // not a database, damaged, or the wrong key
    kErrFileNotFound = 3024,  // the file does not exist
    kErrSyntax = 3075,        // a statement the translator cannot read
    kErrNoCurrentRow = 3021,  // no current row
    kErrItemNotFound = 3265,  // no field of that name
    kErrKeyNeeded = 3031,     // a file of its own key, and that key is not given in this process
};

// A forward-only result set. Its rows are read when it is opened, so an open result set holds
// no lock on the file and sees no later change.
class Recordset
{
public:
    Recordset(QStringList names, std::vector<QVariant> cells, int columns);
    bool eof() const { return m_row >= rowCount(); }
    // Moves to the next row; false when there is no current row afterwards.
    bool moveNext();
    int rowCount() const { return m_columns ? int(m_cells.size() / m_columns) : 0; }
    int fieldCount() const { return m_columns; }
    QString fieldName(int index) const { return m_names.value(index); }
    int fieldIndex(const QString& name) const;  // letter case ignored; -1 when missing
    // The value of the current row; a Null value is an invalid QVariant. found is false for
    // an unknown name or when there is no current row.
    QVariant value(const QString& name, bool* found = nullptr) const;
    QVariant value(int index) const;
    void close();

private:
    QStringList m_names;
    std::vector<QVariant> m_cells;
    int m_columns = 0;
    int m_row = 0;
};

class Connection;

// One open database file as one caller sees it. Callers that open the same file share one
// connection underneath, so the workspace transaction covers them all.
class Database
{
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing file (a missing file fails; create() makes new ones). readOnly
    // refuses every statement that would change the file. A file that is not a database, is
    // damaged or has another key fails with kErrNotADatabase.
    static std::unique_ptr<Database> open(const QString& path, bool readOnly, Error* error);
    // Creates a new, empty database file keyed with the suite's key (fails when it exists).
    static std::unique_ptr<Database> create(const QString& path, Error* error);

    // Runs one action query or DDL statement in Jet's dialect. Rows that would break a key are
    // skipped, as Jet's action queries do. affected receives the number of changed rows;
    // writtenFile the path of another file the statement wrote into through "IN 'file'".
    bool execute(const QString& jetSql, Error* error, int* affected = nullptr,
                 QString* writtenFile = nullptr);
    // Runs one action query in Jet's dialect whose values are "?" placeholders, binding the
    // values in order. The values never pass through the translator: nothing quotes them or
    // reads them back from text. The statement is translated as execute() does (so rows that
    // would break a key are skipped) and kept prepared per statement text. Values are stored
    // as literals of the same value would be: an invalid QVariant (or nullptr) is Null; bool
    // is -1/0 (True/False); every integer type a 64-bit integer (an unsigned one above the
    // signed range fails); float the double of its shortest decimal form (60.2f as 60.2);
    // double as it is; QString text (an empty or null QString is '', never Null); QDate and
    // QDateTime the text of a #date# literal ("yyyy-mm-dd hh:mm:ss"); QByteArray a blob.
    // Another type, or a count of values other than the placeholders', fails with kErrSyntax
    // and changes nothing.
    bool executeBound(const QString& jetSql, const QVariantList& values, Error* error,
                      int* affected = nullptr, QString* writtenFile = nullptr);
    // Runs a SELECT in Jet's dialect and reads its rows.
    std::unique_ptr<Recordset> openRecordset(const QString& jetSql, Error* error);
    // The same with "?" placeholders, binding the values in order as executeBound does: a
    // value is never read back as text of the statement, so whatever it holds it stays one
    // value (a LIKE pattern bound here keeps Jet's pattern rules). A count of values other
    // than the placeholders' fails with kErrSyntax and reads nothing.
    std::unique_ptr<Recordset> openRecordsetBound(const QString& jetSql, const QVariantList& values,
                                                  Error* error);

    QString path() const;
    bool readOnly() const { return m_readOnly; }

private:
    Database(std::shared_ptr<Connection> connection, bool readOnly);
    // The rows of a SELECT, with the values bound when bound is given.
    std::unique_ptr<Recordset> openRecordsetWith(const QString& jetSql, const QVariantList* bound,
                                                 Error* error);
    std::shared_ptr<Connection> m_connection;
    bool m_readOnly = false;
};

// The process-wide workspace. A transaction begun here covers every statement of every
// connection, including connections opened while it runs, until commit or rollback. A commit
// over several files is all or nothing whenever a commit fails (a lock held past the busy
// timeout, a full disk, an I/O error): commitTrans then returns false, every file is as it
// was before the commit, and the transaction can then only be rolled back (every further
// commitTrans fails until rollback). A process killed in the middle of such a commit leaves
// copies beside the files; the next open of, or write to, any of them puts every file back
// as it was before the commit first, so the files are never left committed apart.
class Workspace
{
public:
    static Workspace& instance();
    bool beginTrans(Error* error);
    bool commitTrans(Error* error);
    bool rollback(Error* error);
    bool inTransaction() const { return m_active; }

private:
    friend class Connection;
    Workspace() = default;
    bool commitAcrossFiles(std::vector<std::shared_ptr<Connection>>& files, Error* error);
    bool m_active = false;
};

// Settings of the engine, read once per process.
// The suite's database password: HKEY_LOCAL_MACHINE "SOFTWARE\Orvanta\Lumora６" value
// "DbPassword" when present, else the suite's default (defined once, in Key.cpp).
QString databasePassword();
// Forgets the derived key, so the next open reads the password again (tests).
void resetKey();

// Files protected by a key of their own instead of the suite's (the organizer's safe-keeper
// box when it has a password). The owner names them by a rule on the canonical path; the key,
// derived by the owner from a password the user typed, lives in this process's memory only:
// it is never written anywhere and never kept beyond forgetKey() or the process. A file the
// rule covers is opened, attached and checked with the own key first, then with the suite's
// (a box without a password keeps the suite's key); when neither opens it and no own key is
// given, the failure is kErrKeyNeeded (not kErrNotADatabase), so that nobody takes the file
// for a damaged one. A covered file made by create() while an own key is given gets it.
namespace ownkey {
using Rule = std::function<bool(const QString& canonicalPath)>;
void setRule(Rule rule);
bool covers(const QString& path);
// keyText: SQLCipher's raw key form "x'<64 hex digits>'".
void setKey(const QByteArray& keyText);
void forgetKey();
bool hasKey();
// Gives a closed file that carries the suite's key the own key, in place: a checked copy with
// the own key replaces it in one rename. false (the file as it was) without an own key or on
// failure.
bool applyTo(const QString& path, Error* error);
}  // namespace ownkey
// How long a statement waits for another process's lock, in milliseconds.
constexpr int kBusyTimeoutMs = 5000;

// Use of a database file across processes. Every connection of every process of the suite
// holds a shared advisory lock (flock) on its file while it is open. Compaction and restore,
// which put a new file in place of the old one, first take this lock exclusively, without
// waiting: they never rename over a file that another process has open (its changes would
// go to the replaced file and be lost). Opening waits (up to the busy timeout) while a file
// is being replaced, then opens the new one.
class ExclusiveUse
{
public:
    // Tries once; a file that does not exist counts as free. Only a plain file is opened (a
    // link, FIFO, socket or device there is never followed or opened, and never free; the
    // open never waits).
    explicit ExclusiveUse(const QString& path);
    ~ExclusiveUse();
    ExclusiveUse(const ExclusiveUse&) = delete;
    ExclusiveUse& operator=(const ExclusiveUse&) = delete;
    bool acquired() const { return m_acquired; }

private:
    int m_fd = -1;
    bool m_acquired = false;
};

// Whole-file operations for backup and compaction. The file must not be open in this process.
// Copies the live content of src into a new file dst (which must not exist) and checks it.
bool compactInto(const QString& src, const QString& dst, Error* error);
// Compaction keeps the key the source opened with.
// PRAGMA integrity_check; true when the file is whole and opens with the key.
bool integrityCheck(const QString& path, Error* error);
// Copies the live content of src (opened with any key it may have, see ownkey) into a new
// file dst keyed with newKey (an own key's text; empty: the suite's key) and checks the copy
// as compactInto() does. src is never changed; a failure leaves no dst.
bool rekeyInto(const QString& src, const QString& dst, const QByteArray& newKey, Error* error);
// Closes every connection that no Database holds any more (none are kept now; kept for tests).
int openConnectionCount();

// The key by which the KANA collation orders readings: hiragana and katakana (half-width too)
// alike, small kana as their full-size kana, letters folded. Kana tabs use it so that a tab
// holds exactly what a search by reading finds.
QString kanaSortKey(const QString& text);

}  // namespace platform::jet
