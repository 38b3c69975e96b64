#pragma once

#include "liveupgrade/CUpdateList.h"

#include <atomic>

namespace liveupgrade {

class CUpdaterApp;
class CUpdateUnpacker;
class CUrlDownload;

// The download run: fetches what the chosen items name into the work folder's "UpdateTemp",
// accepts a file only when its MD5 and its SHA-256 match the signed list, and unpacks an
// item's archives once all of the item is in place.
class CUpdateDownloader
{
public:
    CUpdateDownloader(CUpdaterApp* app, CUrlDownload* downloader) : m_App(app), m_Downloader(downloader) {}

    void SetUnpacker(CUpdateUnpacker* unpacker) { m_Unpacker = unpacker; }
    int DownloadItems(UpdateItems& list);
    int DownloadItem(CUpdateItem& item);
    int UnpackItem(CUpdateItem& item);
    int ControlAction(CUpdateProcess& process);
    int GetProgress() const;

    // The file of a process: "UpdateTemp/<MD5 in upper-case hex>".
    QString FileNameOf(const CUpdateProcess& process) const;

private:
    bool Verified(const QString& file, const CUpdateProcess& process) const;

    CUpdaterApp* m_App;
    CUpdateUnpacker* m_Unpacker = nullptr;
    std::atomic<int> m_CompletedSize{0};
    CUrlDownload* m_Downloader;
};

}  // namespace liveupgrade
