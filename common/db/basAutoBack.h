#pragma once

#include <QString>
#include <cstdint>

// The backup copies of changed databases and the repair at the start after a run that broke
// off. A data file's place is three texts joined as they are: the data root, the area folder
// (ending in "/") and a sub-folder (ending in "/", or empty); its backup copy lies at the same
// place under data root + "backup/".
//
// A change marker (a name containing ".pre") belongs to the database of the same base name in
// its folder, whatever that database's extension (".mdb", ".dir", ".adb"); ".mdb" is taken when
// several match.
namespace common::basAutoBack {

// Compacts and backs up every database of one folder that carries a change marker, deleting
// the marker of each one done. Mode 1 also deletes, silently, a marker whose database is gone.
// true when every marker was handled; a failed compaction or copy keeps its marker and makes
// the result false, and the pass goes on. A database that another process has open is
// skipped with a log line: its marker stays for a later pass and the result is not changed.
bool FncPreBackup(const QString& dataRoot, const QString& area, const QString& subFolder,
                  uint8_t mode);

// The start-up repair of one folder: FncPreBackup first, and only when that fails, looks at
// every database whose marker is still there. One that is damaged (it does not open with the
// key, or its integrity check finds faults) or gone is restored from its backup copy; a sound
// one stays as it is, with its marker, and only a log line (its failed compaction has shown
// its message). false when a database cannot be restored, or cannot be read to tell.
bool FncRepairFolder(const QString& dataRoot, const QString& area, const QString& subFolder,
                     uint8_t mode);

// Replaces one database by its backup copy, telling the user. The data file it replaces (and
// its journal) is kept beside it under its name + ".damaged-" + date and time, never deleted.
// Without a usable backup copy the user is told to contact support and nothing changes
// (false). A data file that another process has open is left as it is (false, a log line, no
// message); so is one that cannot be put aside.
bool FncRestoreMdb(const QString& mdbName, const QString& dataRoot, const QString& area,
                   const QString& subFolder);

// Copies one database into the backup folder (levels created as needed). The older copy is
// replaced only by a complete new one. false when the copy cannot be made.
bool SubAutoBackCopy(const QString& mdbName, const QString& dataRoot, const QString& area,
                     const QString& subFolder);

// The database that a marker name in a folder belongs to ("" when none exists): the part
// before the first ".pre", then a file of that base name.
QString databaseOfMarker(const QString& folder, const QString& markerName);

}  // namespace common::basAutoBack
