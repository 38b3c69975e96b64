#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

// A Jet database file opened read-only: its user tables in their stored order, and the rows
// of one table with every column as a value (text as QString, whole numbers as qint64,
// Single and Double as double, Date/Time as QDateTime, a NULL or an empty text as an invalid
// QVariant).
namespace platform::mdbread {

// True when the file's first bytes are a Jet (or ACE) database's.
bool LooksLikeJetFile(const QByteArray& head);

// The helper program that reads the files (in the suite's module folder). open() reads the whole
// file through it and keeps what it holds: a damaged file that crashes the reading library ends
// only the helper, and open() answers that the file cannot be read.
QString FncHelperPath();

class MdbFile
{
public:
    ~MdbFile();
    MdbFile(const MdbFile&) = delete;
    MdbFile& operator=(const MdbFile&) = delete;

    // Null with error set when the file cannot be read as a Jet database.
    static std::unique_ptr<MdbFile> open(const QString& path, QString* error);

    // The user tables (system tables left out) in the order the file lists them.
    QStringList tables() const;
    // The exact name of a table found without letter case, empty when there is none.
    QString findTable(const QString& name) const;
    // Column names of a table in their stored order; empty when it cannot be read.
    QStringList columns(const QString& table) const;
    // The row count the table's definition gives, -1 when it cannot be read.
    qint64 rowCount(const QString& table) const;
    // Calls back with each row in stored order until the callback answers false. False (and
    // the error) when the table cannot be read.
    using RowCallback = std::function<bool(const std::vector<QVariant>& row)>;
    bool forEachRow(const QString& table, const RowCallback& callback, QString* error) const;

private:
    struct Impl;
    explicit MdbFile(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

}  // namespace platform::mdbread
