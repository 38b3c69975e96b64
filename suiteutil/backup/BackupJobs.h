#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "suiteutil/backup/KakeiBackup.h"

// The backups and restores of the areas other than the household ledger. A backup copies the
// item's files into the area's work folder, packs them and copies the archive into the chosen
// folder; the data files are only read. A restore unpacks the chosen backup file into the work
// folder, checks every database in it, and only then replaces the data files, all or none, and
// refreshes their crash-restore copies under the data root's "backup/".
namespace suiteutil::backup {

// One archive: what to pack from where, and under which names.
struct ArchiveJob
{
    int16_t area = 0;
    QString dataFolder;     // relative to the data root, ending in "/"
    QStringList files;      // entries of the data folder ("\sub" for a sub-folder)
    QString archiveName;    // in the work folder
    QString backupName;     // in the chosen folder
    bool tree = false;      // keep sub-folders' paths in the archive
    QString noDataMessage;  // shown when a listed file is missing ("" : the copy-failure text)
    QString itemCode;       // the item's code a restore's journal names (its item number,
                            // the book's number, the diary's folder code)
};

// Result of FncBackupOne: 1 written, 0 failed (message shown), -1 skipped by the user (No to
// the overwrite question), -2 cancelled (Cancel to it).
int FncBackupOne(const QString& destination, const ArchiveJob& job, int32_t overwriteButtons,
                 const BackupUi& ui);

// Checked items (numbers from 1) of an area 0-7; true when at least one archive was written and
// no item failed (a Cancel keeps what was written and answers true when something was).
bool FncBackupItems(const QString& destination, int16_t area, const QList<int>& items,
                    const BackupUi& ui);
bool FncBackupAddress(const QString& destination, int32_t addressCd, const QString& name,
                      const BackupUi& ui);
bool FncBackupNikki(const QString& destination, const QString& diaryFolder, const QString& name,
                    const QString& year, const BackupUi& ui);
bool FncBackupKenkou(const QString& destination, const QString& healthFolder, const QString& name,
                     const BackupUi& ui);

// Runs on the unpacked files of a restore (in staged, inside the work folder work) before they
// are checked; false ends the restore with nothing of the data touched (the hook has told the
// user what it had to).
using BeforeCheck = std::function<bool(const QString& work, const QString& staged)>;

// Restores source + backupFile (saved in the work folder as archiveName) into dataFolder.
bool FncRecoverOne(const QString& source, const QString& backupFile, const ArchiveJob& job,
                   const BackupUi& ui, const BeforeCheck& beforeCheck = {});

// Item n of area 0-7 from its backup file in source. An added card kind of the organizer's
// boxes (areas 2-4) brings its own rows of the card settings only: they are merged into a copy
// of the current "ZozUravi.dir", which is restored in place of the backup's.
bool FncRecoverItems(const QString& source, int16_t area, int n, const BackupUi& ui);
// An address book into book existingCd, or into a new book (existingCd < 1) named by the text
// between the brackets of the file name (else "住所録" + its number); the new book's folder and
// its row of 住所録設定 come only after its data passed. newCd receives the book's number.
bool FncRecoverAddress(const QString& source, const QString& fileName, int32_t existingCd,
                       const BackupUi& ui, int32_t* newCd = nullptr);
// A diary year (the four characters after "日記" in the file name) into the diary's folder.
bool FncRecoverNikki(const QString& source, const QString& fileName, const QString& diaryFolder,
                     const BackupUi& ui);
bool FncRecoverKenkou(const QString& source, const QString& fileName, const QString& healthFolder,
                      const BackupUi& ui);

}  // namespace suiteutil::backup
