#pragma once

#include <QString>
#include <QStringList>

// A restore's replacement of an item's files in one folder, all or nothing across kills, and
// its recovery. The utility's restores replace through it, and every program that owns an item
// finishes an interrupted restore of its own folders at its start through the same code, so
// the item is wholly old or wholly new whichever program starts first.
//
// Every new file is first copied beside its place as "<name>.restore-new" and flushed; the
// journal ".restore-journal" is written, naming each file with the size and hash of its staged
// copy and of the file it replaces; each old file is set aside as "<name>.restore-old" and the
// new one renamed into place. Recovery moves or removes a file only when it is still the one
// the journal recorded; a journal naming anything else is left as found, touches nothing and
// is reported (platform::recovery::noteRefused()). Each act of recovery is told to the family
// (platform::recovery::noteAct()), naming the folder and its files.
namespace platform::recovery::restore {

inline const QString kRestoreJournal = QStringLiteral(".restore-journal");
inline const QString kNewSuffix = QStringLiteral(".restore-new");
inline const QString kOldSuffix = QStringLiteral(".restore-old");

// Replaces folder's files names (plain names; the ones not there yet are added) by the files
// sources (full paths, one for each name). False with the reason in error; the folder then
// holds all its old files.
bool replaceInFolder(const QStringList& sources, const QString& folder, const QStringList& names,
                     QString* error = nullptr);

// Finishes the restore a kill interrupted in folder, as its journal says: forward when every
// new file was staged, back while the job was undoing itself; leftover staged copies without a
// journal go. True when nothing is left to do (also when there was nothing).
bool finishRestore(const QString& folder);

// True when folder holds a restore journal or a staged copy of one (something to finish).
bool hasUnfinished(const QString& folder);

// Removes what a kill inside the journal writer left beside a journal of folder:
// "<journal>.new-XXXXXX" (six letters or digits), plain files only.
bool removeWriterLeftovers(const QString& folder, const QStringList& journals);

}  // namespace platform::recovery::restore
