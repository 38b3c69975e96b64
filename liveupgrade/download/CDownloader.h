/*
 * Lets a derived downloader override only what it supports: the defaults report failure, with -1
 * from both downloads and the read size, and 0 from init.
 */
#pragma once

#include <QByteArray>
#include <QString>

namespace liveupgrade {

// The downloader interface with its failure defaults.
class CDownloader
{
public:
    virtual ~CDownloader() = default;
    virtual int init() { return 0; }
    virtual void Close() {}
    virtual int Download(const QString& url, const QString& file)
    {
        (void)url;
        (void)file;
        return -1;
    }
    virtual int DownloadToMemory(const QString& url, QByteArray& data)
    {
        (void)url;
        (void)data;
        return -1;
    }
    virtual int GetReadSize() const { return -1; }
    virtual void SetDigestCheck(int mode) { m_DigestCheck = mode; }

protected:
    // CUrlDownload::Download compares the file with the server's digest only when this is 1.
    int m_DigestCheck = 0;
};

}  // namespace liveupgrade
