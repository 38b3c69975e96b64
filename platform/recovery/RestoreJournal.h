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
//
// The journal names the item it restores (the utility's area and the item's code), and is
// honoured only in a folder that item serves: the folders come from the item's code and the
// names the install gives the data root's folders, never from the record. A journal that names
// an item of another folder, or lies anywhere but below the data root (a link on the way
// included) is refused and told, and nothing is moved or removed because of it. A journal that
// names no item is of the previous version's form: it is taken as the journal of the item whose
// folder it lies in (the same checks of every file follow), and anywhere else it is left with
// its files and the family is told what to look at.
namespace platform::recovery::restore {

inline const QString kRestoreJournal = QStringLiteral(".restore-journal");
// How replaceInFolder()'s error begins when an earlier restore of the folder, interrupted, could
// not be finished first (its journal refused: a link, a FIFO, a device, a record of another's):
// the true cause, for the family, in place of a copy's failure.
inline const QString kUnfinishedEarlier =
    QStringLiteral("前回のリカバリが途中のまま残っているため、リカバリをおこないませんでした。");
inline const QString kNewSuffix = QStringLiteral(".restore-new");
inline const QString kOldSuffix = QStringLiteral(".restore-old");

// An item of the backup utility as a restore journal names it: its area (the utility's area
// number) and its code: the number of a ledger (area 14) or an address book (11), the folder
// code of a diary (12) or a health record (13), "<flag><three digits>", the item's number in
// the other areas (0-7), whose folder does not depend on it.
struct Item
{
    int area = -1;
    QString code;
};

// The names of the data root's folders, as the install gives them ("DirName.ini"), each
// ending in "/".
struct DataFolders
{
    QString orb = QStringLiteral("orb/");
    QString com = QStringLiteral("com/");
    QString kakei = QStringLiteral("kakeibo/");
    QString ryori = QStringLiteral("ryori/");
    QString life = QStringLiteral("life/");
};

// The folders, relative to the data root and ending in "/", that item serves; empty for an
// item that is none of the utility's (an unknown area, a code of the wrong form).
QStringList foldersOf(const Item& item, const DataFolders& folders);

// True when folder is, below the data root (platform::dataroot::setRoot()) and reached without
// a link, one of the folders item serves (each level found whatever its letter case, as the
// suite finds them).
bool serves(const Item& item, const QString& folder, const DataFolders& folders);

// Replaces folder's files names (plain names; the ones not there yet are added) by the files
// sources (full paths, one for each name). False with the reason in error; the folder then
// holds all its old files.
// The journal names item, which must serve folder.
bool replaceInFolder(const QStringList& sources, const QString& folder, const QStringList& names,
                     const Item& item, const DataFolders& folders, QString* error = nullptr);

// Finishes the restore a kill interrupted in folder, as its journal says: forward when every
// new file was staged, back while the job was undoing itself; leftover staged copies without a
// journal go. True when nothing is left to do (also when there was nothing); false also for a
// journal refused (it names an item that folder does not serve, or none in a folder of no
// item).
bool finishRestore(const QString& folder, const DataFolders& folders = {});

// The lock of the data root's restores, the file ".restore.lock" in the data root (set by
// platform::dataroot::setRoot(); made with the household's rights, opened without following a
// link and without blocking): the utility holds it for the whole run of a restore, and every
// program's start takes it, without waiting, before it acts on an interrupted restore, so the
// two never act on the same journal at once (the utility checks that an item's program is not
// running only before its restore starts). flock(2), exclusive; held until the object goes. A
// process takes it once: a lock made while the process holds it is held at once.
inline const QString kRestoreLock = QStringLiteral(".restore.lock");

class RestoreLock
{
public:
    // Tries for up to waitMs milliseconds (0: once, not waiting).
    explicit RestoreLock(int waitMs = 0);
    ~RestoreLock();
    RestoreLock(const RestoreLock&) = delete;
    RestoreLock& operator=(const RestoreLock&) = delete;
    bool held() const { return m_held; }
    // Another process holds it (the utility in the middle of a restore).
    bool busy() const { return m_busy; }

private:
    bool m_held = false;
    bool m_busy = false;
};

// What the family is told when the lock is held elsewhere.
QString lockBusyMessage();

// What the start of every program that owns an item does before it reads any of it: the
// restore a kill interrupted in each of places (folders) is finished through finishRestore();
// when one cannot be, the family is told to start the utility (noteAct()) and false is
// answered: the program does not open the item. The caller shows takeRefusedNotice(). Before
// it acts on anything it takes the restore lock without waiting: when the utility holds it,
// nothing is touched, the family is told the utility is restoring, and false is answered.
bool finishAtStart(const QStringList& places, const DataFolders& folders);

// The whole of what a program's start does about interrupted restores, for a program whose
// items lie in places (folders relative to the data root, ending in "/"): dataRoot, as the
// install names it (perhaps through a link), is resolved once (platform::dataroot::setRoot()),
// each place is found below it whatever its letter case, as the program finds its files, and
// finishAtStart() runs on them. notice receives what the family is to be told
// (takeRefusedNotice(): what was finished or put back, what was refused, and that the utility
// must be started), empty when there was nothing. False when a restore could not be finished:
// the program then opens none of its items. A data root that is not there holds nothing to
// finish.
bool finishAtProgramStart(const QString& dataRoot, const QStringList& places,
                          const DataFolders& folders, QString* notice);

// True when folder holds a restore journal or a staged copy of one (something to finish).
bool hasUnfinished(const QString& folder);

// Removes what a kill inside the journal writer left beside a journal of folder:
// "<journal>.new-XXXXXX" (six letters or digits), plain files only.
bool removeWriterLeftovers(const QString& folder, const QStringList& journals);

}  // namespace platform::recovery::restore
