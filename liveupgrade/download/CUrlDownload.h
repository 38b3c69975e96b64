#pragma once

#include <QString>
#include <atomic>

#include "liveupgrade/download/CDownloader.h"
#include "liveupgrade/download/CRasDialer.h"

namespace liveupgrade {

class CConnectSetting;
class CUpdaterLog;

// The updater's HTTP(S) downloader. Every call makes its own network access object in the
// calling thread, so the download and setup workers can use it; one download runs at a time.
class CUrlDownload : public CDownloader
{
public:
    explicit CUrlDownload(CUpdaterLog* log = nullptr) : m_Log(log) {}

    void SetLog(CUpdaterLog* log) { m_Log = log; }
    void SetConnectSettings(const CConnectSetting* settings);
    void SetProxy(const QString& address, int port);
    void SetDirect();

    int init() override;
    void Close() override;
    int IsConnected();
    int Connect();
    int Disconnect();

    // Bytes written, or -1 when no answer with status 200 arrived, the address is not an
    // http or https address, an https address redirects to anything but https, or redirects
    // went on for too long.
    int Download(const QString& url, const QString& file) override;
    int DownloadToMemory(const QString& url, QByteArray& data) override;
    int GetReadSize() const override { return m_BytesRead; }

    // Redirects followed within one call at most; the count keeps a server that always
    // redirects from holding the updater forever.
    static constexpr int kMaxRedirects = 5;
    // Milliseconds without progress after which a request is closed.
    int m_WatchdogMs = 20000;

private:
    CUpdaterLog* m_Log;
    int m_ReadBufferSize = 102400;
    CRasDialer m_Ras;
    int m_State = 0;
    std::atomic<int> m_BytesRead{0};
    const CConnectSetting* m_Settings = nullptr;
    QString m_ProxyText;
    QString m_ProxyHost;
    int m_ProxyPort = 0;
    int m_AccessType = 0;
    bool m_Open = false;
};

}  // namespace liveupgrade
