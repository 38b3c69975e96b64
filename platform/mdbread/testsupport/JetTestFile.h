#pragma once

#include <QString>
#include <QVariant>
#include <vector>

// Writes small Jet 4 database files (4 KB pages, text as UCS-2) for the tests: a catalog, the
// tables given with their columns and rows, and the page usage maps a reader walks. No indexes,
// no long values: enough for a reader to list the tables and read every row back. The tests of
// the readers and of the programs that take older files over write their files with it.
namespace platform::mdbread::testsupport {

enum class JetType : unsigned char {
    Byte = 0x02,
    Integer = 0x03,
    Long = 0x04,
    Double = 0x07,
    DateTime = 0x08,
    Text = 0x0A,
};

struct JetColumn
{
    QString name;
    JetType type = JetType::Text;
    int chars = 255;  // Text only: its width in characters
};

struct JetTable
{
    QString name;
    std::vector<JetColumn> columns;
    // One value per column; an invalid QVariant is NULL. Dates are QDateTime or QDate.
    std::vector<std::vector<QVariant>> rows;

    // Adds a row whose values are given by column name; columns not named stay NULL.
    void addRow(const std::vector<std::pair<QString, QVariant>>& values);
};

// Writes the tables in the given order (the catalog lists them so). False with a reason when a
// value does not fit its column or the file cannot be written.
bool WriteJetFile(const QString& path, const std::vector<JetTable>& tables, QString* error);

}  // namespace platform::mdbread::testsupport
