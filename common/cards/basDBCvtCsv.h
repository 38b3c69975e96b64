#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// What the imports of older CSV files share (the organizer, the daily log and the social book):
// the reading of the lines, the two line splitters and the keeping of a database aside while an
// import fills a new one.
namespace common::cards::basDBCvtCsv {

// One line of an older CSV file and its fields. The splitters follow the older versions' own
// rules, not RFC 4180: the first character of what is left of the line decides once per call
// whether fields are quoted; there is no escape for a quote inside a field; in quoted mode
// everything outside quote pairs is skipped, in plain mode every comma ends a field. Fields
// lose the blanks (spaces only) at both ends.
class CsvLine
{
public:
    QString gCsvLine;      // what is left of the line
    QStringList gCsvItem;  // the fields of the line or of the current part

    // Erases the fields and gives count empty slots.
    void SubRedim(int count);

    // Splits the whole line into slots 0, 1, … (at most 26 fields; the rest is ignored) and
    // consumes it. false when the line does not split: a plain field that is one quote alone,
    // or more fields than slots. Slots no field reaches stay empty.
    bool SubSplitCsvLine();
    // Takes the next count fields into slots 0 … count-1 and leaves the rest of the line for
    // the next part (one comma after the part is dropped). false as above.
    bool SubSplitCsvFields(int16_t count);

private:
    bool split(int limit, bool consumeRest);
};

// The lines of a CSV file after its title line, each decoded from CP932 (CR LF, CR and LF all
// end a line); false when the file cannot be read or is empty.
bool FncReadLines(const QString& path, QStringList& lines);

// The path without its last three characters ("…/Book.mdb" gives "…/Book.").
QString FncBaseName(const QString& path);
// Deletes the file when it exists; true when it is absent or was deleted.
bool FncDeleteIfExists(const QString& path);

// Keeps the database of the path (ending in "mdb") as base + "old" before an import: mode 0
// moves it there (the import then starts from the template), mode 1 copies it there (the
// import works on the live file; the copy is whole or absent). A database that does not exist
// needs nothing: true. false, and nothing changed, when the database is held open (by a window
// of this program or by another program), or when a copy or move fails.
//
// A set-aside file left from a run that broke off is never deleted: when its database is
// missing it is put back first (and then kept aside as asked); when both are there the job is
// refused (false), so neither the user's data nor the older copy is lost.
bool FncKeepOld(const QString& path, uint8_t mode);

// Puts the set-aside file back after a failed import: deletes the live database and renames
// base + "old" to base + "mdb". The live database is deleted only when a whole set-aside file
// (one that opens and passes its integrity check) is there to replace it; otherwise nothing
// changes and the answer is false. false too while the live database is held open.
bool FncRestoreOldMdb(const QString& path);

// At start: every set-aside file of the folder goes back in place of its database when the
// database is missing or when the last run broke off (brokeOff). Answers the number of files
// put back; a file that cannot go back stays where it is.
int FncRecoverOld(const QString& folder, bool brokeOff);

}  // namespace common::cards::basDBCvtCsv
