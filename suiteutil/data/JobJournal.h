#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/recovery/RestoreJournal.h"

// The journals of the utility's jobs that replace or remove the family's files: a restore's
// replacement of an item's files and the deletion of a ledger or an address book. Each job
// writes its journal (through the suite's recovery-record reader and writer, platform/recovery)
// before its first rename and removes it after its last step; every rename is flushed to the
// disk. The next start of the utility finishes or undoes whatever a kill interrupted, so each
// item is wholly old or wholly new, and no ".restore-*" or ".deleting-*" is left.
//
// A journal lies in the folder whose entries it renames and names them by plain names only; a
// journal found there is outside input (the household shares the data root), and one that
// names anything else is left as found, touches nothing and is reported.
namespace suiteutil::JobJournal {

// The journal file of a folder's restore and of a folder's deletions.
inline const QString kRestoreJournal = platform::recovery::restore::kRestoreJournal;
inline const QString kDeleteJournal = QStringLiteral(".deleting-journal");

// Replaces folder's files names (plain names of files of folder; the ones not there yet are
// added) by the files sources (full paths, one for each name). Every new file is first copied
// beside its place as
// "<name>.restore-new" and flushed; the journal is written; each old file is set aside as
// "<name>.restore-old" and the new one renamed into place. A failure undoes what was done, so
// the folder holds all new files or all old ones; false with the reason in error.
// The journal names item (the area and the item's code), which must serve folder: the next
// start honours it in that folder only.
bool FncReplaceInFolder(const QStringList& sources, const QString& folder, const QStringList& names,
                        const platform::recovery::restore::Item& item, QString* error = nullptr);

// Finishes the restore a kill interrupted in folder, as its journal says: forward when every
// new file was staged, back while the job was undoing itself; leftover staged copies without a
// journal go. True when nothing is left to do (also when there was nothing). A journal of an
// item that folder does not serve is refused.
bool FncFinishRestore(const QString& folder);

// The data root's folder names the utility was started with (its "DirName.ini").
platform::recovery::restore::DataFolders FncDataFolders();

// A deletion of sub-folder name of parent: the folder is renamed aside (to name +
// ".deleting-" + a time stamp) after the journal (kind, name, the aside name and the item's
// code) was written, and is removed only after the item's row is gone. FncDeleteBegin answers
// the aside name, or "" when the journal or the rename failed (nothing changed then).
QString FncDeleteBegin(const QString& parent, const QString& kind, const QString& name,
                       const QString& code);
// Puts the folder back after a failed row deletion and removes the journal.
bool FncDeleteUndo(const QString& parent, const QString& name, const QString& aside);
// Removes the folder set aside and then the journal, once the row is gone.
bool FncDeleteFinish(const QString& parent, const QString& aside);

// A new item's folder (a restore into a new ledger or address book): the journal entry
// (kind + "-new", name, code) is written before the folder is made and dropped once the item's
// row is stored (FncCreateEnd), or after the folder was removed again on a failure.
bool FncCreateBegin(const QString& parent, const QString& kind, const QString& name,
                    const QString& code);
bool FncCreateEnd(const QString& parent, const QString& name);

// Finishes or undoes the deletions of kind a kill interrupted in parent (and removes the
// folder of a new item whose row never came): listed(code) tells
// whether the item's row is still there (its folder goes back) or gone (the folder set aside
// is removed). True when nothing is left to do.
bool FncFinishDeletions(const QString& parent, const QString& kind,
                        const std::function<bool(const QString& code)>& listed);

// FncFinishDeletions for the items listed in column of table in the list database
// parent + listFile (the ledger list, the address books' settings). Nothing is read when there
// is no journal; false while something is left (the list cannot be read, a folder cannot be
// moved), to be tried again at the next start.
bool FncFinishDeletionsOf(const QString& parent, const QString& kind, const QString& listFile,
                          const QString& table, const QString& column);

// Every restore journal (and leftover staged copy) in the data root's folders, three levels
// deep; the work folders under "Tmp/" and the crash-restore copies under "backup/" hold none.
// Under the restore lock, waited for a while: when a program's start holds it longer, nothing
// is finished at this start and the family is told.
void FncFinishRestores(const QString& dataRoot);

// The restore lock (platform::recovery::restore::RestoreLock) of the utility's data root, for
// a restore's whole run: a program's start that is finishing an interrupted restore is waited
// for a while. Null when it cannot be had, with what the family is to be told in message.
std::unique_ptr<platform::recovery::restore::RestoreLock> FncRestoreLock(QString* message);

// A job on an item (a backup, a restore, a deletion) is not done while a program that uses the
// item runs, in any account: the data root's presence tells, not this account's bus. The
// answer is the family's words naming the program (and the account, when it is another's), or
// "" when none of programs (bus names: "homeledger", …) runs. job: the job's Japanese word
// ("バックアップ", "リカバリ", "削除").
QString FncRefusalWhileRunning(const QStringList& programs, const QString& job);

// The Japanese name of a program of the suite by its bus name.
QString FncProgramTitle(const QString& program);

}  // namespace suiteutil::JobJournal
