#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// Comma-separated text as both books read it: bytes in, rows and the rows that could not be
// read out. The separator is decided for the whole text from all its records: the tab when
// some record holds a tab outside its quoted fields and every record holding a comma there
// holds a tab too (a tab-separated file keeps the commas in its fields), else the comma; a
// quoted field may hold line breaks (a quote still open at the
// end names its row, and reading goes on at the line after the row's first); empty lines give no
// row.
namespace platform::text {

// How a quoted field writes a double quote.
enum class CsvQuoting {
    // The suite's own files: a backslash before a double quote or a backslash stands for that
    // character, a doubled double quote for one double quote too; text between a closing quote and
    // the next separator is ignored; blanks before a field
    // are skipped in the comma form.
    Book,
    // What spreadsheets write (RFC 4180): a doubled double quote is one, a backslash is itself;
    // text after a closing quote and blanks before a
    // field belong to the field.
    Spreadsheet,
};

struct CsvRow
{
    int line = 0;  // the physical line (from 1) the record begins on
    QStringList fields;
};

struct CsvRowError
{
    int line = 0;
    QString reason;  // Japanese, for the user
};

struct CsvTable
{
    std::vector<CsvRow> rows;
    std::vector<CsvRowError> errors;
    // Not empty when the bytes are no text a CSV can be read from (a Japanese message); then
    // there are no rows.
    QString refusal;
};

// The text of a CSV file: a UTF-8 or UTF-16 byte-order mark is honoured (and dropped), UTF-16
// without a mark is recognised by its zero bytes, valid UTF-8 reads as UTF-8, anything else as
// CP932. Other bytes holding zeros are refused with a Japanese message in refusal.
QString DecodeCsvBytes(const QByteArray& bytes, QString* refusal);

// At most maxFields fields a row (more are dropped); skipLines physical lines are passed over
// first.
CsvTable ReadCsv(const QByteArray& bytes, CsvQuoting quoting, int maxFields = 256,
                 int skipLines = 0);
CsvTable ReadCsvText(const QString& text, CsvQuoting quoting, int maxFields = 256,
                     int skipLines = 0);

// A field in double quotes for the suite's own files: a backslash and a double quote inside
// get a backslash before them, so the field reads back as it was.
QString CsvQuoteBook(const QString& text);

// "読み込めなかった行：2 行（5, 9 行目）" for the errors (the first ten lines named), or "" when
// there are none.
QString CsvErrorSummary(const std::vector<CsvRowError>& errors);

// How many characters of the text CP932 cannot hold (each is written as "?").
int Cp932UnholdableCount(const QString& text);

}  // namespace platform::text
