/*
 * Runs the backup and restore jobs of the areas other than the ledger. The per-area functions
 * describe what to handle in an ArchiveJob and pass it to FncBackupOne or FncRecoverOne, which
 * carry out the steps and report failures through the BackupUi. A backup goes from the data root
 * through a fresh work folder to the chosen folder; a restore goes from the chosen file through a
 * staging folder to the live data and then to its copies. Restores hold the restore lock while
 * they run, and the work folder goes when the job returns. A restored address book that is new
 * also needs a folder and a list row, which are journaled and undone together.
 */
#include "suiteutil/backup/BackupJobs.h"

#include <QFile>
#include <QFileInfo>

#include "common/db/clsDBIO.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupLists.h"
#include "suiteutil/backup/BackupMessages.h"
#include "suiteutil/backup/CardSetMerge.h"
#include "suiteutil/backup/SafeRestore.h"
#include "suiteutil/data/JobJournal.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basAutoBack.h"
#include "suiteutil/data/basFileControl.h"

namespace suiteutil::backup {
namespace {

// A diary's or health record's code as its folder ("Nikk" or "Kenk", then the code) gives it.
QString folderCode(const QString& folder)
{
    // Trailing slashes go first so that they don't end up in the code: "Nikk12/" becomes "Nikk12"
    // and then "12". A name of four characters or fewer gives an empty code.
    QString name = folder;
    while (name.endsWith(u'/')) name.chop(1);
    return name.mid(4);
}

using namespace common::basModalShow;

// Whatever the data root's layer refused on the way (a link, a FIFO… where the job's files
// belong) is told first, naming it.
int16_t tell(const BackupUi& ui, const QString& text, int32_t buttons = vbOKOnly)
{
    const QString refused = platform::dataroot::takeNotice();
    const QString shown = refused.isEmpty() ? text : refused + QStringLiteral("\n\n") + text;
    // Without a msgBox each question counts as answered Yes, so a job run without a window
    // overwrites an existing backup of the same name.
    return ui.msgBox ? ui.msgBox(shown, buttons) : int16_t(vbYes);
}

// Mirrors the restored files into the data root's "backup/" copies; failures are ignored, the
// next start-up backup pass makes them again.
void refreshCopies(const QString& dataFolder, const QStringList& names)
{
    const QString live = utility().DataRoot + dataFolder;
    const QString copies = utility().BackupFolder() + dataFolder;
    for (const QString& name : names) {
        // The folder is made for each name, not once, because a name may carry a sub-folder that
        // the copies don't have yet. When it can't be made, only that file is skipped.
        if (!platform::dataroot::makeFolder(QFileInfo(copies + name).path() + u'/')) continue;
        const QString copy = platform::paths::resolve(copies + name);
        basFileControl::FncFileCopy(platform::paths::resolve(live + name), copy);
    }
}

}  // namespace

int FncBackupOne(const QString& destination, const ArchiveJob& job, int32_t overwriteButtons,
                 const BackupUi& ui)
{
    const QString work = SubMakeWorkFolder(job.area, {});
    // Declared before the first return, so declining the overwrite or failing later removes the
    // work folder too.
    const WorkFolderCleanup cleanup(work);
    const QString dest = platform::paths::withSlash(destination);
    if (QFileInfo::exists(dest + job.backupName)) {
        // The question comes before any copying or packing, so a No costs no work and leaves the
        // earlier backup as it was.
        const int16_t answer =
            tell(ui, msg::FncOverwriteQuestion(dest, job.backupName), overwriteButtons);
        // Cancel stops the whole series in FncBackupItems, while No skips this one archive. Any
        // other answer than Yes counts as No, so nothing is overwritten without a clear Yes.
        if (answer == vbCancel) return -2;
        if (answer != vbYes) return -1;
    }
    if (work.isEmpty()) {
        tell(ui, msg::kCopyFailed);
        return 0;
    }
    const int32_t copied = FncCopyFileList(job.files, utility().DataRoot + job.dataFolder, work);
    if (copied != 0) {
        // Code 53 means that a listed file is missing, which for a book or diary usually just
        // means nothing was entered yet; the job's own text says so. Jobs without such a text,
        // like the numbered items, show the general copy failure.
        tell(ui,
             copied == 53 && !job.noDataMessage.isEmpty() ? job.noDataMessage : msg::kCopyFailed);
        return 0;
    }
    // A failure to make the archive and a failure to write it where the family keeps its backups
    // are told apart: the second asks them to look at that place.
    if (!QFileInfo(platform::paths::resolve(dest)).isDir()) {
        tell(ui, msg::kBackupCopyFailed);
        return 0;
    }
    const int packed = FncPackAndDeliver(
        work, job.archiveName, platform::paths::resolve(dest) + u'/' + job.backupName, job.tree);
    if (packed != 0) {
        tell(ui, packed == 1 ? msg::kBackupFailed : msg::kBackupCopyFailed);
        return 0;
    }
    return 1;
}

bool FncBackupItems(const QString& destination, int16_t area, const QList<int>& items,
                    const BackupUi& ui)
{
    // Cancel is offered only when there are further items to call off; for a single item it would
    // mean the same as No.
    const int32_t buttons = items.size() > 1 ? vbYesNoCancel : vbYesNo;
    int done = 0;
    // With items 1, 2 and 3, where 1 is written, 2 is answered No and 3 Cancel, done is 1 and the
    // answer is true. If 2 fails instead, the answer is false at once and 3 is not tried, but the
    // archive of 1 stays.
    for (int n : items) {
        const ItemFiles item = SubGetItemFiles(area, n);
        // The tree flag is true because an item's list may name sub-folders, whose paths the
        // restore needs to put the files back in place.
        ArchiveJob job{
            area, SubGetAreaFolder(area), item.files, item.archiveName, item.backupName, true,
            {},   QString::number(n)};
        const int result = FncBackupOne(destination, job, buttons, ui);
        if (result == 0) return false;
        if (result == -2) break;
        if (result == 1) ++done;
    }
    return done > 0;
}

bool FncBackupAddress(const QString& destination, int32_t addressCd, const QString& name,
                      const BackupUi& ui)
{
    // The brackets in the backup name matter: FncRecoverAddress takes the name of a new book from
    // between them.
    ArchiveJob job{AreaAddress,
                   FncAddressFolder(addressCd),
                   SubSetAreaFiles(AreaAddress, {}),
                   QStringLiteral("address.lzh"),
                   QStringLiteral("住所録(") + FncFileNameSafe(name.trimmed()) + ").lzh",
                   false,
                   msg::kNoAddressData,
                   QString::number(addressCd)};
    // Only a written archive counts as true, so a declined overwrite answers false just as a
    // failure does, though without a failure message.
    return FncBackupOne(destination, job, vbYesNo, ui) == 1;
}

bool FncBackupNikki(const QString& destination, const QString& diaryFolder, const QString& name,
                    const QString& year, const BackupUi& ui)
{
    // The year must stand as four characters directly after "日記", since FncRecoverNikki reads it
    // back from that place. The data file uses its last two: "2024" packs "nikki24.mdb".
    ArchiveJob job{AreaDiary,
                   utility().OrbPath + diaryFolder,
                   SubSetAreaFiles(AreaDiary, year),
                   QStringLiteral("Nikki") + year + ".lzh",
                   QStringLiteral("日記") + year + u'(' + FncFileNameSafe(name.trimmed()) + ").lzh",
                   false,
                   msg::kNoDiaryData,
                   folderCode(diaryFolder)};
    return FncBackupOne(destination, job, vbYesNo, ui) == 1;
}

bool FncBackupKenkou(const QString& destination, const QString& healthFolder, const QString& name,
                     const BackupUi& ui)
{
    // Health records are a single file without a year, so one backup covers the whole record and a
    // later one under the same name asks before replacing it.
    ArchiveJob job{AreaHealth,
                   utility().OrbPath + healthFolder,
                   SubSetAreaFiles(AreaHealth, {}),
                   QStringLiteral("kenkou.lzh"),
                   QStringLiteral("健康(") + FncFileNameSafe(name.trimmed()) + ").lzh",
                   false,
                   msg::kNoHealthData,
                   folderCode(healthFolder)};
    return FncBackupOne(destination, job, vbYesNo, ui) == 1;
}

// The live data is not written before FncReplaceFiles; each earlier return leaves it as it was. Of
// the job, only the area, the file list, the data folder and the item code are used here, and the
// archive is found by backupFile.
bool FncRecoverOne(const QString& source, const QString& backupFile, const ArchiveJob& job,
                   const BackupUi& ui, const BeforeCheck& beforeCheck)
{
    // Held for the whole run: no program's start acts on this restore's journal meanwhile.
    QString busy;
    // FncRecoverAddress calls this with its own lock already held, so its restores depend on
    // FncRestoreLock granting a nested call as well.
    const auto lock = JobJournal::FncRestoreLock(&busy);
    if (!lock) {
        tell(ui, busy);
        return false;
    }
    const QString work = SubMakeWorkFolder(job.area, {});
    // Declared after the lock and therefore destroyed before it: the work folder is removed while
    // the lock is still held.
    const WorkFolderCleanup cleanup(work);
    if (work.isEmpty()) {
        tell(ui, msg::kRecoverProcessFailed);
        return false;
    }
    // A sub-folder of its own keeps the unpacked files apart from what a hook puts into the work
    // folder, such as "Merge/" in FncRecoverItems.
    const QString staged = work + QStringLiteral("data/");
    QString error;
    // Unpacked straight from the chosen file; only what passes every check reaches the data.
    if (!FncLzhUnpack(platform::paths::resolve(platform::paths::withSlash(source) + backupFile),
                      staged, &error)) {
        tell(ui, msg::kRecoverProcessFailed + (error.isEmpty() ? QString() : u'\n' + error));
        return false;
    }
    // The hook runs before the list is expanded and the databases are checked, so whatever it
    // changes in the staged files is checked too. It has told the user itself, hence no message
    // here.
    if (beforeCheck && !beforeCheck(work, staged)) return false;
    const QStringList names = FncExpandFileList(staged, job.files);
    // An empty list counts as damaged; otherwise an archive with none of the item's files would
    // pass as a successful restore that replaced nothing.
    if (names.isEmpty() || !FncCheckDatabases(staged, names)) {
        tell(ui, msg::kDamaged);
        return false;
    }
    if (!FncReplaceFiles(staged, utility().DataRoot + job.dataFolder, names,
                         {job.area, job.itemCode}, &error)) {
        tell(ui, FncReplaceFailureText(error, msg::kCopyFailed));
        return false;
    }
    // Comes after the live files are in place and can't turn the result into a failure, because
    // the data itself is already restored.
    refreshCopies(job.dataFolder, names);
    return true;
}

bool FncRecoverItems(const QString& source, int16_t area, int n, const BackupUi& ui)
{
    const ItemFiles item = SubGetItemFiles(area, n);
    ArchiveJob job{
        area, SubGetAreaFolder(area), item.files, item.archiveName, item.backupName, true,
        {},   QString::number(n)};
    int32_t box = 0;
    int16_t kind = 0;
    BeforeCheck merge;
    // box and kind are filled by FncAddedCardKind and mean something only when it answers true.
    // For other items merge stays empty and FncRecoverOne skips the hook.
    if ((area == AreaBelongings || area == AreaRecords || area == AreaSafe) &&
        FncAddedCardKind(item.backupName, box, kind)) {
        // ui is captured by reference, which holds because FncRecoverOne calls the hook before it
        // returns; the hook must not be kept for later.
        merge = [&ui, box, kind, area](const QString& work, const QString& staged) {
            const QString settings = QStringLiteral("ZozUravi.dir");
            const QString live =
                platform::paths::resolve(utility().DataRoot + SubGetAreaFolder(area) + settings);
            // With no settings in the backup, or none live, there is nothing to merge, and the
            // unpacked files are restored as they are.
            if (!QFileInfo::exists(staged + settings) || !QFileInfo(live).isFile()) return true;
            const QString mergeFolder = work + QStringLiteral("Merge/");
            // The merge works on a copy of the live settings, so a failure halfway leaves the live
            // file unchanged.
            if (!platform::dataroot::makeFolder(mergeFolder) ||
                basFileControl::FncFileCopy(live, mergeFolder + settings) != 0) {
                tell(ui, msg::kRecoverProcessFailed);
                return false;
            }
            if (!FncMergeCardSet(staged, mergeFolder, box, kind)) return false;
            // The merged file takes the place of the backup's in the staging folder, so the normal
            // check and replacement carry it to the live data with the other files.
            if (basFileControl::FncFileCopy(mergeFolder + settings, staged + settings) != 0) {
                tell(ui, msg::kRecoverProcessFailed);
                return false;
            }
            return true;
        };
    }
    return FncRecoverOne(source, item.backupName, job, ui, merge);
}

bool FncRecoverAddress(const QString& source, const QString& fileName, int32_t existingCd,
                       const BackupUi& ui, int32_t* newCd)
{
    // Held for the whole run, the new book's list row included.
    QString busy;
    const auto lock = JobJournal::FncRestoreLock(&busy);
    if (!lock) {
        tell(ui, busy);
        return false;
    }
    const bool existing = existingCd > 0;
    // The next number is chosen with the lock already held, so another restore can't pick the same
    // one before this book's row is stored.
    const int32_t code = existing ? existingCd : FncNextAddressCd();
    // Set before anything is restored, so newCd holds a number even when the restore fails;
    // callers must go by the returned bool.
    if (newCd) *newCd = code;
    const QString folder = FncAddressFolder(code);
    const QString live = utility().DataRoot + folder;
    // A new book is refused when its folder already exists. undoNew relies on this: it deletes the
    // whole folder, which must therefore hold nothing from before this run.
    if (!existing && QFileInfo::exists(platform::paths::resolve(live))) {
        tell(ui, msg::FncDuplicateAddress(live));
        return false;
    }
    // A new book's folder is journaled before the restore makes it: a kill before its row is
    // stored leaves no folder of an unlisted book after the next start.
    QString bookFolder = live;
    // With the slash left on, QFileInfo would give an empty fileName: "a/b/" has path "a/b" and no
    // name, while "a/b" splits into "a" and "b" as the journal needs.
    if (bookFolder.endsWith(u'/')) bookFolder.chop(1);
    const QString parent =
        platform::paths::withSlash(platform::paths::resolve(QFileInfo(bookFolder).path()));
    const QString bookName = QFileInfo(bookFolder).fileName();
    if (!existing && !JobJournal::FncCreateBegin(parent, QStringLiteral("address"), bookName,
                                                 QString::number(code))) {
        tell(ui, msg::kRecoverProcessFailed);
        return false;
    }
    // Takes back a new book after a failure and leaves an existing one alone. The journal entry
    // ends only when the folder is gone; if deleting fails it stays, so the next start can still
    // deal with the folder.
    const auto undoNew = [&] {
        if (existing) return;
        basFileControl::DeleteOptions options;
        options.removeFolder = true;
        options.removeSubFolders = true;
        if (!QFileInfo::exists(platform::paths::resolve(live)) ||
            basFileControl::FncDeleteFolder(live, options))
            JobJournal::FncCreateEnd(parent, bookName);
    };
    ArchiveJob job{AreaAddress,
                   folder,
                   SubSetAreaFiles(AreaAddress, {}),
                   QStringLiteral("address.lzh"),
                   fileName,
                   false,
                   {},
                   QString::number(code)};
    if (!FncRecoverOne(source, fileName, job, ui)) {
        undoNew();
        return false;
    }
    // An existing book already has its row in the list, so restoring its data completes the job.
    if (existing) return true;

    QString name = QStringLiteral("住所録") + QString::number(code);
    // "住所録(family).lzh" has its brackets at 3 and 10, so the six characters from 4 give "family".
    // With "()" close is just open + 1, the test fails and the numbered default name stays.
    const int open = int(fileName.indexOf(u'('));
    const int close = int(fileName.indexOf(u')'));
    if (open >= 0 && close > open + 1) name = fileName.mid(open + 1, close - open - 1);
    common::clsDBIO db;
    const QString orb = utility().DataRoot + utility().OrbPath;
    bool ok = db.DbOpenWt(orb, QStringLiteral("SetAdd.mdb")) &&
              db.FncInsertBound(QStringLiteral("住所録設定"),
                                {QStringLiteral("ActiveFlg"), QStringLiteral("AddressCd"),
                                 QStringLiteral("AddressNm")},
                                {0, code, name});
    // Closed whether or not the insert worked, before FncPackAndClearMarker or undoNew goes on.
    db.DbClose();
    if (!ok) {
        undoNew();
        tell(ui, msg::kRecoverProcessFailed);
        return false;
    }
    // If this step fails, the stored row is deleted before the folder, so that the list does not
    // point at a book whose files are already gone.
    if (!basAutoBack::FncPackAndClearMarker(QStringLiteral("SetAdd.mdb"), utility().DataRoot,
                                            utility().OrbPath, {})) {
        common::clsDBIO undo;
        if (undo.DbOpenWt(orb, QStringLiteral("SetAdd.mdb")))
            undo.DbDelete(QStringLiteral("住所録設定"),
                          QStringLiteral("AddressCd=") + QString::number(code));
        undo.DbClose();
        undoNew();
        tell(ui, msg::kRecoverProcessFailedHalf);
        return false;
    }
    // Ended last, when folder and row both stand; until then the journal still marks the book as
    // unfinished.
    if (!existing) JobJournal::FncCreateEnd(parent, bookName);
    return true;
}

bool FncRecoverNikki(const QString& source, const QString& fileName, const QString& diaryFolder,
                     const BackupUi& ui)
{
    // Counted in CP932 bytes, where "日記" takes four: "日記2024(family).lzh" gives bytes 4 to 7,
    // "2024", and so "nikki24.mdb". Text there that is no number becomes "0" through toInt.
    const QString year = platform::text::fromCp932(platform::text::toCp932(fileName).mid(4, 4));
    ArchiveJob job{AreaDiary,
                   utility().OrbPath + diaryFolder,
                   SubSetAreaFiles(AreaDiary, QString::number(year.toInt())),
                   QStringLiteral("Nikki") + year + ".lzh",
                   fileName,
                   false,
                   {},
                   folderCode(diaryFolder)};
    return FncRecoverOne(source, fileName, job, ui);
}

bool FncRecoverKenkou(const QString& source, const QString& fileName, const QString& healthFolder,
                      const BackupUi& ui)
{
    // The file name only locates the archive; which record is replaced depends on healthFolder
    // alone, so the caller must pair the two correctly.
    ArchiveJob job{AreaHealth,
                   utility().OrbPath + healthFolder,
                   SubSetAreaFiles(AreaHealth, {}),
                   QStringLiteral("kenkou.lzh"),
                   fileName,
                   false,
                   {},
                   folderCode(healthFolder)};
    return FncRecoverOne(source, fileName, job, ui);
}

}  // namespace suiteutil::backup
