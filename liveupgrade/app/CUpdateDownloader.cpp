/*
 * Takes the chosen items from download to installed files in three stages. DownloadItems drives
 * them: DownloadItem fetches and checks the files of one item, UnpackItem opens the archives of
 * the items that came through, and InstallStaged moves the unpacked tree into place under the
 * journal. The stages are linked by downloadedFile, set while fetching and read while unpacking,
 * and by the application's set of verified files. A stage that reports failure ends the run before
 * the next begins; a failure during the move is undone through the journal.
 */
#include "liveupgrade/app/CUpdateDownloader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "liveupgrade/app/CUpdaterApp.h"
#include "liveupgrade/config/CFileDigest.h"
#include "liveupgrade/download/CUpdateChecker.h"
#include "liveupgrade/download/CUpdateUnpacker.h"
#include "liveupgrade/download/CUrlDownload.h"
#include "platform/paths/Paths.h"

namespace liveupgrade {

QString CUpdateDownloader::FileNameOf(const CUpdateProcess& process) const
{
    // The name comes from the expected digest, not the URL, so a file already on disk can be
    // matched to its process. A 16-byte digest gives a name of 32 hex digits.
    return m_App->WorkFolder() + QStringLiteral("UpdateTemp/") +
           CFileDigest::ToHex(process.DownloadFileDigest);
}

bool CUpdateDownloader::Verified(const QString& file, const CUpdateProcess& process) const
{
    // Only 1 counts as a match; any other result of Compare is treated as a mismatch, and the
    // SHA-256 is then not computed at all.
    const int md5 = CFileDigest(&m_App->log).Compare(file, process.DownloadFileDigest);
    return md5 == 1 && CFileDigest::MatchesSha256(file, process.DownloadFileSha256);
}

// Turns a Control process into a code for DownloadItem: 1 go on, 2 skip the next process, 3 leave
// this item, 8 stop fetching further items, 9 fail. A condition that does not hold gives 1, and so
// does an unknown action.
int CUpdateDownloader::ControlAction(CUpdateProcess& process)
{
    if (!CUpdateChecker(&m_App->log, m_App->InstallFolder()).TestCondition(process)) return 1;
    const QString action = process.GetParam(QStringLiteral("Action")).toLower();
    if (action == QLatin1String("skip")) return 2;
    if (action == QLatin1String("next")) return 3;
    if (action == QLatin1String("abort")) return 8;
    if (action == QLatin1String("error")) return 9;
    return 1;
}

// Returns 1 when the item may be unpacked, 0 when a required file is missing, or the control code
// 3, 8 or 9. A failed file does not end the loop; the remaining processes are still tried.
int CUpdateDownloader::DownloadItem(CUpdateItem& item)
{
    CUpdaterLog& log = m_App->log;
    CUpdateChecker checker(&log, m_App->InstallFolder());
    int result = 1;
    for (size_t i = 0; i < item.processes.size(); ++i) {
        CUpdateProcess& p = *item.processes[i];
        if (!checker.CheckProcess(p)) continue;
        if (p.EntryType == QLatin1String("Control")) {
            const int action = ControlAction(p);
            if (action == 2) {
                // Together with the loop's own increment this passes over one process: a skip at
                // index 2 continues at index 4.
                ++i;
                continue;
            }
            if (action == 3 || action == 8 || action == 9) return action;
            continue;
        }
        if (p.DownloadURL.isEmpty()) continue;
        // A download the signed list does not vouch for is never accepted.
        if (p.DownloadFileDigest.size() != 16 || p.DownloadFileSha256.size() != 32) {
            log.Error(QStringLiteral("Missing download digest:No=%1:From=%2")
                          .arg(p.number)
                          .arg(p.DownloadURL));
            if (!p.noerror) result = 0;
            continue;
        }
        const QString file = FileNameOf(p);
        const bool exists = QFile::exists(file);
        log.Trace(QStringLiteral("Exist file(%1)=%2")
                      .arg(file, exists ? QStringLiteral("True") : QStringLiteral("False")));
        bool needed = true;
        if (exists) {
            needed = !Verified(file, p);
            log.Trace(needed ? QStringLiteral("Differential download file digest")
                             : QStringLiteral("Identical download file digest"));
        }
        bool done = false;
        // Four attempts at most. A file already on disk that matched is not fetched, but it is
        // verified once more here; should that fail, it is removed and the next attempt downloads
        // it.
        for (int attempt = 0; attempt < 4 && !done; ++attempt) {
            int length = 0;
            if (needed) {
                log.Trace(QStringLiteral("Downloading %1:From=%2").arg(file, p.DownloadURL));
                length = m_Downloader->Download(p.DownloadURL, file);
                log.Trace(QStringLiteral("Downloaded %1:From=%2").arg(file, p.DownloadURL));
            }
            if (Verified(file, p)) {
                log.Trace(QStringLiteral("Identical download file digest"));
                // Only bytes fetched now are counted; a reused file has length 0, and a negative
                // length is ignored.
                m_CompletedSize += length > 0 ? length : 0;
                log.Trace(QStringLiteral("m_CompletedSize=%1").arg(m_CompletedSize.load()));
                done = true;
            } else {
                log.Trace(QStringLiteral("Differential download file digest"));
                QFile::remove(file);
                log.Trace(QStringLiteral("Download retry[%1]").arg(attempt));
                needed = true;
            }
        }
        // Set even when every attempt failed. UnpackItem relies on the verified set, not on this
        // name, to tell whether the content was accepted.
        p.downloadedFile = file;
        if (done)
            m_App->AddVerifiedFile(file);
        else if (!p.noerror)
            result = 0;
    }
    return result;
}

int CUpdateDownloader::UnpackItem(CUpdateItem& item)
{
    for (auto& pp : item.processes) {
        CUpdateProcess& p = *pp;
        const bool packed = p.EntryType == QLatin1String("Append") ||
                            p.EntryType == QLatin1String("Execute") ||
                            p.EntryType == QLatin1String("Update");
        if (!packed || p.downloadedFile.isEmpty()) continue;
        bool ok = false;
        // A noerror file that failed its download ends up here with a name but no verified entry,
        // so it is not unpacked and the item still goes on.
        if (m_App->IsVerifiedFile(p.downloadedFile) && m_Unpacker)
            ok = m_Unpacker->Unpack(p.downloadedFile);
        m_App->log.Trace(
            QStringLiteral("Unpack:File=%1:Ret=%2")
                .arg(p.downloadedFile, ok ? QStringLiteral("True") : QStringLiteral("False")));
        if (!ok && !p.noerror) return 0;
        QFile::remove(p.downloadedFile);
    }
    return 1;
}

// Moves the staged tree into the target and stops at the first error, leaving a partial install
// for the caller to roll back. On success the journal stays open, so later steps can still be
// undone.
bool CUpdateDownloader::InstallStaged(const QString& staging, const QString& target)
{
    CInstallJournal& journal = m_App->journal;
    if (!journal.Begin(m_App->JournalFolder())) {
        m_App->log.Error(QStringLiteral("Install error:Journal=%1").arg(m_App->JournalFolder()));
        return false;
    }
    // Folders first (shallow before deep), then the files, in a fixed order.
    QStringList folders, files;
    QDirIterator it(staging, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // A link to a folder is handled as a file, so the link itself is moved.
        const QString relative = QDir(staging).relativeFilePath(info.filePath());
        (info.isDir() && !info.isSymLink() ? folders : files) << relative;
    }
    // Sorting puts a parent before its children, since "a" is a prefix of "a/b".
    folders.sort();
    files.sort();
    for (const QString& folder : folders) {
        if (!journal.MakePath(target + folder)) {
            m_App->log.Error(QStringLiteral("Install error:Folder=%1").arg(target + folder));
            return false;
        }
    }
    for (const QString& file : files) {
        const QString destination = target + file;
        // The journal has to save the old file before it is removed below, or a rollback would
        // have nothing to restore.
        if (!journal.MakePath(QFileInfo(destination).absolutePath()) ||
            !journal.Save(destination)) {
            m_App->log.Error(QStringLiteral("Install error:File=%1").arg(destination));
            return false;
        }
        // QFile::rename does not overwrite, so the old file must go first. The link test is needed
        // because exists() follows links and is false for a dangling one.
        if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink())
            QFile::remove(destination);
        if (m_App->onUpdateStep) m_App->onUpdateStep(QStringLiteral("move ") + file);
        if (!QFile::rename(staging + file, destination)) {
            m_App->log.Error(QStringLiteral("Install error:File=%1").arg(destination));
            return false;
        }
        // The installed path gets its own entry, since the set is keyed by path and the archive's
        // entry does not cover it.
        m_App->AddVerifiedFile(destination);
        m_App->log.Trace(QStringLiteral("Installed %1").arg(destination));
    }
    return true;
}

int CUpdateDownloader::DownloadItems(UpdateItems& list)
{
    QDir().mkpath(m_App->WorkFolder() + QStringLiteral("UpdateTemp"));
    m_CompletedSize = 0;

    // Every file of every chosen item is fetched and verified before anything is unpacked.
    std::vector<CUpdateItem*> fetched;
    for (auto& itemPtr : list) {
        CUpdateItem& item = *itemPtr;
        if (!item.selected || item.ExecCount() <= 0) continue;
        m_App->log.Trace(QStringLiteral("Download item[%1]").arg(item.number));
        const int r = DownloadItem(item);
        // Code 3 matches no branch: the item is left out of unpacking and the loop goes on. Code 8
        // also leaves out its own item, but those fetched earlier are still installed.
        if (r == 1) {
            fetched.push_back(&item);
        } else if (r == 8) {
            break;
        } else if (r == 9 || r == 0) {
            // A file that could not be fetched or verified stops the update before anything
            // of it is installed.
            m_App->log.Error(QStringLiteral("Download error item[%1]").arg(item.number));
            return 0;
        }
    }
    // Without an unpacker the run ends here as a success, with the files only downloaded.
    if (!m_Unpacker || fetched.empty()) return 1;

    // The archives are unpacked into a staging folder of the work folder; only when all of
    // them are whole do their files move into the install folder.
    const QString target = platform::paths::withSlash(m_Unpacker->Folder());
    const QString staging = m_App->WorkFolder() + QStringLiteral("Staging/");
    QDir(staging).removeRecursively();
    QDir().mkpath(staging);
    // The unpacker is pointed at staging only for this loop; its own folder is put back below on
    // success and failure alike.
    m_Unpacker->SetFolder(staging);
    int result = 1;
    for (CUpdateItem* item : fetched) {
        if (!UnpackItem(*item)) {
            m_App->log.Error(QStringLiteral("Download error item[%1]").arg(item->number));
            result = 0;
            break;
        }
    }
    m_Unpacker->SetFolder(target);
    if (result == 1 && !InstallStaged(staging, target)) {
        QStringList touched;
        if (!m_App->journal.Rollback(&touched))
            m_App->log.Fatal(QStringLiteral("Install rollback incomplete:Folder=%1").arg(target));
        // After the rollback these paths no longer hold the update's content, so they must not
        // keep counting as verified.
        m_App->ForgetVerifiedFiles(touched);
        result = 0;
    }
    QDir(staging).removeRecursively();
    return result;
}

int CUpdateDownloader::GetProgress() const
{
    // Read once into a local, as the counter is atomic and may change between the log line and the
    // sum.
    const int completed = m_CompletedSize;
    const int reading = m_Downloader->GetReadSize();
    m_App->log.Trace(QStringLiteral("Downloading %1,%2").arg(completed).arg(reading));
    return completed + reading;
}

}  // namespace liveupgrade
