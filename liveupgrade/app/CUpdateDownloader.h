#pragma once

#include <atomic>

#include "liveupgrade/config/CUpdateList.h"

namespace liveupgrade {

class CUpdaterApp;
class CUpdateUnpacker;
class CUrlDownload;

// The download run: fetches what the chosen items name into the work folder's "UpdateTemp",
// accepts a file only when its MD5 and its SHA-256 match the signed list, and only when every
// chosen item is complete unpacks their archives into a staging folder and moves the files
// into the unpacker's folder (the install folder) under the application's install journal.
// Any failure leaves the install folder as it was.
class CUpdateDownloader
{
public:
    CUpdateDownloader(CUpdaterApp* app, CUrlDownload* downloader)
        : m_App(app), m_Downloader(downloader)
    {
    }

    void SetUnpacker(CUpdateUnpacker* unpacker) { m_Unpacker = unpacker; }
    int DownloadItems(UpdateItems& list);
    int DownloadItem(CUpdateItem& item);
    int UnpackItem(CUpdateItem& item);
    int ControlAction(CUpdateProcess& process);
    int GetProgress() const;

    // The file of a process: "UpdateTemp/<MD5 in upper-case hex>".
    QString FileNameOf(const CUpdateProcess& process) const;

private:
    bool InstallStaged(const QString& staging, const QString& target);
    bool Verified(const QString& file, const CUpdateProcess& process) const;

    CUpdaterApp* m_App;
    CUpdateUnpacker* m_Unpacker = nullptr;
    std::atomic<int> m_CompletedSize{0};
    CUrlDownload* m_Downloader;
};

}  // namespace liveupgrade
