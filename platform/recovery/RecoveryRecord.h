#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// Recovery records: the small files a job leaves in a folder so that the next start can finish
// or undo it after a kill (a stage folder's swap list, a database's undo set and commit list,
// a restore's list of renames). The folders they sit in are shared by the household, so a
// record found there is outside input: any member's account may have written it. A record is
// therefore only ever read through read()/parse() below, which take it only when every name in
// it is a plain file name of the folder the record serves (no "/", not "." or "..", not empty,
// no NUL or other control character, valid UTF-8); the caller derives every path from the
// folder and the name. A record that names anything else is refused as a whole: the caller
// leaves it where it is, touches no file because of it and reports it (noteRefused()), and the
// start shows takeRefusedNotice() to the family.
//
// Format (UTF-8 text): one entry a line, "kind<TAB>name<TAB>name…<LF>". The kind is a short
// word of the caller's (letters, digits, '-' and '_'); the names follow it. Every line ends
// with LF; an empty record has no line. write() replaces the record whole (a temporary file
// beside it, synced, renamed over it, the folder synced), so a reader never sees it cut
// short; parse() still tells a cut-short last line (CutShort) from a damaged one (Damaged)
// for callers whose records are appended to.
//
// Examples of callers' shapes:
//   stage list:   "0<TAB>live<TAB>built" / "1<TAB>live<TAB>built"
//   undo set:     "list<TAB>Book.mdb-commit"
//   commit list:  "prepare" or "commit", then "file<TAB>Book.mdb" per file (a file of another
//                 folder: "far<TAB>/abs/path", a kind with paths set)
//   restore list: "rename<TAB>old name<TAB>new name" (renames within one folder)
namespace platform::recovery {

// One line of a record.
struct Entry
{
    QString kind;
    QStringList names;
    bool operator==(const Entry&) const = default;
};

using Record = std::vector<Entry>;

// A kind the caller accepts and how many names its entries carry (-1: any number, at least
// one). With paths set, the names of that kind are clean absolute paths (isCleanPath()) instead
// of plain names: only for a record that must reach a file of another folder (a commit over
// databases of two folders), whose caller then takes such a path only when the file there
// carries a record of its own, in its own folder, that names this record back.
struct Shape
{
    QString kind;
    int names = 0;
    bool paths = false;
};

enum class Status {
    Ok,        // every line read and valid
    Missing,   // no record file
    CutShort,  // valid, but the last line has no LF (a writer killed while appending)
    Refused,   // a name is not a plain name of the folder, or the file is not a plain file
    Damaged,   // a line that cannot be read (bad UTF-8, unknown kind, wrong name count, empty)
};

struct ReadResult
{
    Status status = Status::Missing;
    Record record;     // the valid entries read (for CutShort: all but the cut line)
    int badLine = -1;  // 0-based line of the first fault, -1 when none
    QString why;       // for the log, in English
    bool ok() const { return status == Status::Ok; }
};

// True for a plain file name: not empty, not "." or "..", no '/', no NUL or control character
// (U+0000-U+001F, U+007F), at most 255 bytes in UTF-8.
bool isPlainName(const QString& name);

// True for an absolute path of plain names: starts with '/', every level isPlainName(), no
// empty level (no "//", no trailing '/').
bool isCleanPath(const QString& path);

// The record's bytes against the shapes (an empty list of shapes takes any kind, names
// checked all the same). Touches nothing.
ReadResult parse(const QByteArray& bytes, const std::vector<Shape>& shapes);

// Reads the record file at path: it must be a regular file, not a link (opened without
// following links), at most 1 MiB. Missing when there is none.
ReadResult read(const QString& path, const std::vector<Shape>& shapes);

// The bytes of a record, or empty with *why set when a kind or name is invalid (a name is
// either plain or a clean absolute path; the reader's shapes say which a kind takes).
QByteArray encode(const Record& record, QString* why = nullptr);

// Writes the record whole in place of the one at path (temporary file, fsync, rename, fsync of
// the folder). The file gets the suite's rights for the folder (fileModeFor()). False, with
// nothing at path changed, when a name is invalid or the file system fails.
bool write(const QString& path, const Record& record, QString* why = nullptr);

// platform::dataroot::replaceFile(): replaces the file at path whole with bytes, as write()
// does a record: a new file beside it, synced, renamed over path (a link found at path is
// replaced, never written through, as QSaveFile would), the folder synced. The new file has the
// rights of the plain file it replaces (owner's and group's read and write at most), or
// fileModeFor() its folder. False, with path as it was, when the file system fails.
bool replaceFile(const QString& path, const QByteArray& bytes, QString* why = nullptr);

// What a name of the folder is: Missing (nothing by that name), File (a regular file, not a
// link, with no other name), or Other (a link, a folder, a device, a file with another name
// elsewhere… which recovery never moves, removes or writes).
enum class Kind { Missing, File, Other };
Kind kindOf(const QString& folder, const QString& name);

// True when path is a real folder (not a link to one).
bool isRealFolder(const QString& path);

// The rights the suite gives a new file of its own in folder: 0660 where the household group
// shares the folder (a set-group-ID folder, as the install makes the data root), else 0600.
mode_t fileModeFor(const QString& folder);

// Gives file, before it is moved into place, the rights of the file it replaces (its mode and,
// where this account may, its group), or, when there is none (or a link stands there),
// fileModeFor() its folder. Never more than the owner's and group's read and write bits. False
// when they cannot be set.
bool giveRightsOf(const QString& file, const QString& replaced);

// Logs a refused record (its path and why) and keeps its folder for takeRefusedNotice().
void noteRefused(const QString& recordPath, const QString& why);

// Keeps a Japanese sentence telling the family what a start's recovery did (put an item back,
// finished it forward, undid it), naming the item; takeRefusedNotice() says it.
void noteAct(const QString& message);

// The Japanese message for the family naming every act of recovery (noteAct()), every folder
// whose records were refused since the
// last call, and every entry the data root's layer refused (platform::dataroot::takeNotice()),
// or empty when none was; the lists are emptied. untoldEntriesOnly leaves out the layer's entries
// told already in this run (platform::dataroot::notToldYet()), for a program's end that tells
// what its run refused after a start that told its own.
QString takeRefusedNotice(bool untoldEntriesOnly = false);

// The Japanese message for one folder (what takeRefusedNotice() says per folder).
QString refusedMessage(const QString& folder);

// (platform::dataroot::syncFolder().) Flushes a folder's entries to the disk; false when it
// cannot.
bool syncFolder(const QString& folder);

}  // namespace platform::recovery
