#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

// The leftovers of killed runs of the address book. A run's working folder holds its working
// database and a lock that the run holds while it goes; a run that ended by a signal or a crash
// leaves both, and the lock is free. Such a folder that still holds records nobody saved is
// kept for the family (the next start offers it back); it goes only when it holds nothing to
// lose or the family declines it.
namespace addressbook {

// "<process number>-": the part of a working folder's and a save's temporary name that names
// the run that made it.
QString RunTag();
// The folder the working folders are made in: "Drafts/addressbook/" in the family's data root
// (reached through its layer), where a logout and a reboot keep it; without a data root the
// user's runtime folder, or the temporary folder when the session has none.
QString WorkFolderBase();
// Makes a fresh working folder for this run in base ("lumora6-addressbook-<run>-XXXXXX"); ""
// when it cannot.
QString MakeWorkFolder(const QString& base);
// The name of the lock file inside a working folder, and of the working database.
QString WorkLockName();
QString WorkDatabaseName();
// Takes the lock of a fresh working folder for this run: the descriptor, -1 when it failed.
int LockWorkFolder(const QString& folder);

// A working folder of an ended run that holds records nobody saved.
struct WorkLeftover
{
    QString folder;
    QString database;
    QDateTime leftAt;  // the last write into the working database
    int records = 0;   // records of the book (those deleted not counted)
};
// The ended runs' folders in base that hold records nobody saved, the latest first. Only
// folders of this account, plain (no link), and whose run is known to have ended.
std::vector<WorkLeftover> FindWorkLeftovers(const QString& base);
// Removes one leftover folder (after it was taken back or declined); false when it is not an
// ended run's folder of this account.
bool RemoveWorkLeftover(const QString& folder);
// Removes the working folders ("lumora6-addressbook-<run>-XXXXXX") of ended runs in the folder
// that hold nothing to offer back (no records, the book saved as it stands, or a copy no reader
// can open); the number removed.
int RemoveLeftoverWorkFolders(const QString& base);
// Removes the half-written saves beside the book (".<book>.<run>-<8 hex>" and the database
// engine's "-journal", "-wal" and "-shm" files beside them) of ended runs; the number removed.
int RemoveLeftoverSaves(const QString& bookPath);

}  // namespace addressbook
