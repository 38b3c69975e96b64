#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "addressbook/data/addressbookrec.h"
#include "platform/text/CsvText.h"

// CSV in and out: splitting lines, records from fields, the import loop with its limit, paste,
// and the writers of the hand-over file, the plain export and the clipboard form. Files are
// CP932 with CR LF line ends.
namespace addressbook {

class recstore_c;

using CsvMapping = std::array<int, kItemCount>;  // item -> column, negative = none

// Mode flags of the CSV work, set by the callers.
struct CsvFlags
{
    bool clipboard = false;        // rows carry all 82 items
    bool handOverMode = false;     // the open book came from a hand-over file
    bool limitReached = false;     // set by the readers when the record limit stopped them
    QString replacementHonorific;  // written for "(既定値)" in the plain export
    QString handOverPaths[2];      // the two paths of a hand-over file's first line
    // Set by the readers: the rows that could not be read, and a Japanese refusal when the
    // file is no text at all (the reader then returns -1).
    std::vector<platform::text::CsvRowError> unreadRows;
    QString refusal;
    // Set by the writers: the characters CP932 cannot hold, written as "?".
    int unholdable = 0;
};

enum CsvSkip : int { kOlderTableFormat = -800, kOlderTextFormat = -900 };

// The older line formats an additional read takes: the third version's ".qla" file, the phone
// book ".sft" and the text data file (an ".ead" whose first line names it).
enum class OlderTextKind { Qla, Sft, TextData };
// The column table of an older line format; with officeSide the postal code, address,
// telephone, fax and joint names read into the office items.
CsvMapping OlderTextMapping(OlderTextKind kind, bool officeSide);
// The format code ReadCsvFile takes for the kind.
int OlderTextFormatCode(OlderTextKind kind);
// True when the ".ead" file's first line (at most 1,024 bytes) names a text data file; other
// ".ead" files are the second version's, which cannot be converted.
bool IsTextDataFile(const QString& path);

// Splits at tabs when the line has a tab and no comma, else at commas. A quoted field runs to
// the closing quote; a backslash before a quote or a backslash, and a doubled quote, read as
// that one character.
QStringList SplitCsvLine(const QString& line, int max);
// The quoting a CSV text was written with: backslashes for the hand-over file and the plain
// export, else a spreadsheet's.
platform::text::CsvQuoting CsvQuotingOf(const QString& text);
// The end messages: the rows a read could not take, the characters a write could not hold;
// "" when there is nothing to tell.
QString CsvReadNotice(const CsvFlags& flags);
QString CsvWriteNotice(const CsvFlags& flags);
void NewRecordDefaults(addressbookrec_c& record, int origin);
int BuildRecordFromFields(const QStringList& fields, const CsvMapping& mapping, int mode,
                          recstore_c& store, CsvFlags& flags);
// The last AddRecord result, -1 when the file cannot be opened; flags.limitReached when the
// limit stopped the reading.
int ReadCsvFile(const QString& path, int skip, int mappedColumns, const CsvMapping& mapping,
                recstore_c& store, CsvFlags& flags);
// What a paste answers when the memory for the clipboard's text runs out.
constexpr int kPasteNoMemory = -9;
// Text of lines of 82 fields each (the clipboard form). The last AddRecord result, or
// kPasteNoMemory when memory ran out while the text was read (the records added before stay).
int PasteRecords(const QString& text, recstore_c& store, CsvFlags& flags);
QString ClipboardText(const std::vector<addressbookrec_c>& records);

// The mapping that reads the plain export and the hand-over layout back.
CsvMapping PlainLayoutMapping();
CsvMapping HandOverLayoutMapping();
// The layout a hand-over file's title line gives (at most 128 titles, compared exactly): each
// known title maps its item to its column, up to and including "レコードフラグ". counted gets
// the number of titles up to there (all that were read when it is missing): the records' own
// columns, after which a record line carries the classification names. A line that names no
// known column gives the book's own layout of 76 columns.
CsvMapping HandOverMappingFromTitles(const QStringList& titles, int* counted);
CsvMapping IdentityMapping();

// The 41 items a user can assign to CSV columns, in the assignment menu's order.
struct CsvAssignment
{
    const char16_t* name;
    int item;
};
const std::array<CsvAssignment, 41>& CsvAssignmentTable();
// Column i holds the item of assignment entry i (columns 41 and up hold none).
CsvMapping DefaultCsvAssignment();
// Gives a column the item of an entry (41: none); the column's former item and the entry's
// former column are given up, so each item has one column and each column one item at most.
void AssignCsvColumn(CsvMapping& mapping, int column, int entry);
// The assignment entry of the item a column holds, -1 when none.
int AssignedCsvEntry(const CsvMapping& mapping, int column);
// The fields of the first line after skip lines (at most 256); false when the file cannot be
// read. A file with fewer lines gives no fields.
bool ReadCsvSample(const QString& path, int skip, QStringList* fields, QString* refusal = nullptr);
// The Japanese refusal for a name that is no regular file (a FIFO, a device, a folder): such a
// name is never opened, since reading a FIFO waits for a writer for good. Empty for a regular
// file and for a name that does not exist (the caller's own failure tells that).
QString NonRegularFileRefusal(const QString& path);
// The title line of a hand-over file after its record columns: the 32 classification columns'
// titles, kept to be written back, then the suite's extraction conditions (name, then "mask
// bits all" in hexadecimal), added to the book's conditions so that they go back too.
void TakeHandOverTitles(const QStringList& titles, recstore_c& store);

QString EscapeHandOver(const QString& text);
QString EscapePlain(const QString& text);
QString PlainHeaderLine(const recstore_c& store);
QString PlainRecordLine(const addressbookrec_c& record, const CsvFlags& flags);
QString HandOverRecordLine(const addressbookrec_c& record);
// The whole book (plain, or in hand-over mode the hand-over file); 0 / -1.
int WriteAddressFileCsv(recstore_c& store, const QString& path, CsvFlags& flags);
// The records at the given 1-based visible positions, in that order; 0 / -1.
int WriteSelectedCsv(recstore_c& store, const std::vector<int>& positions, const QString& path,
                     CsvFlags& flags);

}  // namespace addressbook
