#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The one way the programs reach a file below the family's data root. The household shares the
// data root, so whatever stands in it is outside input: any member's account may have put a
// link, a FIFO, a socket or a device where a file or a folder of the suite belongs. Every name
// below the root is therefore resolved beneath the root without following a link at any level
// (openat2 with RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS, or, where the kernel lacks it, a walk of
// O_NOFOLLOW opens from the root's descriptor). Whatever is not a plain file where a file is
// expected, or not a real folder where a folder is, is refused: kept as it is, never followed
// or opened, logged, and told to the family in Japanese naming it (takeNotice()). Every open is
// non-blocking until fstat shows a plain file. A file with more than one link is replaced by
// rename, never written in place, so the other names keep their bytes.
//
// The root itself may be a link (a data root named through one): setRoot() resolves it once at
// start, and everything below it follows the rule. A path outside the root (a backup folder of
// the family's choice) has its folder taken as given and only its last name checked.
//
// Paths are absolute, "/"-separated, spelled as the rest of the suite spells them (the root as
// given or as resolved, either form).
namespace platform::dataroot {

// What stands at a name, never looked through.
enum class Kind {
    Missing,  // nothing by that name
    File,     // a plain file (any number of links)
    Folder,   // a real folder
    Other,    // a link, a FIFO, a socket, a device, or a level on the way that is none of ours
};

// Resolves root once (a link is followed here, and only here) and keeps a descriptor of it;
// answers the resolved root ending in "/", or "" when it is no folder. The same root given
// again keeps the first resolution.
QString setRoot(const QString& root);
// The resolved root ("" before setRoot()); clearRoot() forgets it (tests).
QString root();
void clearRoot();
// Tests: resolve by the walk of O_NOFOLLOW opens, as on a kernel without openat2.
void setWalkOnly(bool walk);
// True when path lies at or below the root (either spelling).
bool isBelowRoot(const QString& path);

Kind kindOf(const QString& path);
// The identity of a plain file: "<size>-<SHA-256 of its bytes>", or "" when it is no plain file
// (what recovery checks before it moves or removes a file a job recorded).
QString identityOf(const QString& path);

// Opens a plain file (flags of open(2); O_CREAT makes a new one with fileModeFor() its folder).
// Answers the descriptor (blocking again), or -1: nothing there, the file system failed, or
// something else stands there (refused and noted). A write to a file with more than one link
// is refused (errno EMLINK): such a file is replaced by rename (replaceFile(), copyFile()).
int openFile(const QString& path, int flags);
// openFile() into a QFile that owns the descriptor.
bool openFile(QFile& file, const QString& path, QIODevice::OpenMode mode);
// open(2) for a library that names and opens its files itself (the database engine), by the
// path it gives: the open is non-blocking and follows no link at the last name when it writes,
// and the descriptor it got is looked at with fstat before it is handed back (blocking again).
// A write open of anything but a plain file with a single link is refused (noted, errno EMLINK
// for a file with other links, else EINVAL), and so is the read-only open of the same path that
// follows at once on the same thread (the library's fallback), so such a file is not opened at
// all. A FIFO or a socket is refused for reading too; folders, devices and the like may be read.
int openForLibrary(const char* path, int flags, mode_t mode);
// The bytes of a plain file of at most maxBytes; false when there is none or it is larger.
bool readFile(const QString& path, QByteArray* bytes, qint64 maxBytes = qint64(1) << 30);

// Makes folder and every missing level (each with folderModeFor() its parent). True when it
// stands as a real folder; false when a level is anything else (refused and noted).
bool makeFolder(const QString& folder);
// Removes a plain file (a missing one is no failure); anything else is refused and kept.
bool removeFile(const QString& path);
// Removes folder and everything in it; never leaves it. A link, FIFO, socket or device met
// inside is kept (noted), and so are the folders that hold it; keep(relative path) keeps more.
// True when the folder is gone (or was not there); a link where the folder is is kept.
bool removeTree(const QString& folder, const std::function<bool(const QString&)>& keep = {});
// Removes the plain files of folder (keep(name) keeps some) and, with sub, its real
// sub-folders' trees; the folder stays.
bool emptyFolder(const QString& folder, bool sub, const std::function<bool(const QString&)>& keep);
// Removes an empty real folder.
bool removeEmptyFolder(const QString& folder);

struct Item
{
    QString name;
    Kind kind = Kind::Missing;
};
// The entries of a real folder (none of "." and ".."), by name; empty when it is no folder.
std::vector<Item> list(const QString& folder);
// The names of the entries of that kind.
QStringList names(const QString& folder, Kind kind);

// Copies source (a plain file) to target: a new file beside target is written, flushed and
// renamed over it, so a target with other links is replaced, never written through. The copy
// gets target's rights when target was a plain file, else fileModeFor() its folder. False with
// target as it was on any failure; a source or target that is no plain file is refused. The
// copy holds at most as many bytes as the source had when it was opened. Without replace, a
// file at target is kept and the copy fails.
bool copyFile(const QString& source, const QString& target, bool replace = true);

// Replaces the file at path whole with bytes, as replaceFile() does (a new file of its own
// beside it, "<name>.new-XXXXXX", synced, renamed over path, the folder synced), with the
// folder resolved beneath the root and the name looked at without following a link: a link, a
// FIFO, a socket, a device or a folder at path, or a level on the way that is no real folder,
// is refused (kept, noted) and nothing is written. The new file has the rights of the plain file
// it replaces (owner's and group's read and write at most), or fileModeFor() its folder; a file
// with other links is replaced by the rename, so the other names keep their bytes. False, with
// path as it was, on any failure.
bool replaceFileBelow(const QString& path, const QByteArray& bytes, QString* why = nullptr);

// rename(2) within the data root: from must be a plain file or a real folder, to missing or of
// the same kind; then both folders are flushed (a step of the step hook).
bool rename(const QString& from, const QString& to);

// The rights the suite gives a new file of folder: 0660 where the household group shares the
// folder (set-group-ID), else 0600; and a new folder's: 02770 there, else 0700.
mode_t fileModeFor(const QString& folder);
mode_t folderModeFor(const QString& folder);

// Notes a refused entry (logged; its path kept for takeNotice()). what: a Japanese word for
// what stands there, or "" to have it found.
void refuse(const QString& path, const QString& what = {});
// The Japanese message naming every refused entry since the last call ("" when none); the list
// is emptied.
QString takeNotice();
// The lines of a notice not yet told in this run, now counted as told: a refusal that comes
// again (a file opened again after a start's dialog) is told once, whoever tells it.
QString notToldYet(const QString& notice);
// Called, on the thread that refused, each time refuse() notes a line the notice does not hold
// yet (after the note, outside the layer's lock): a program that has told its start's notice
// tells what is refused later as it comes. An empty function ends it.
void setNoticeListener(std::function<void()> listener);
// The Japanese word for what stands at path ("リンク", "FIFO", …).
QString whatIs(const QString& path);

}  // namespace platform::dataroot
