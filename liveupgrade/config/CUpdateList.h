#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>
#include <memory>

namespace liveupgrade {

class CUpdaterLog;

// One step of an update item.
struct CUpdateProcess
{
    QString show;
    bool execute = false;  // "IsDownload": result of the last condition test
    QString downloadedFile;
    int number = 0;
    QString EntryType;
    QString LocalFilePath;
    QByteArray LocalFileDigest;     // MD5, 16 bytes
    QByteArray DownloadFileDigest;  // MD5, 16 bytes: names and checks the download
    QByteArray DownloadFileSha256;  // SHA-256, 32 bytes: what the signed list vouches for
    QString DownloadCondition;
    int DownloadSize = 0;
    QString DownloadURL;
    QString Description;
    QString Guidance;
    QString Parameter;
    bool nowait = false;
    bool noerror = false;
    std::vector<std::unique_ptr<CUpdateProcess>> processes;  // nested steps
    bool hasProcesses = false;
    QMap<QString, QString> params;

    QString GetParam(const QString& name) const { return params.value(name); }
};

struct CUpdateItem
{
    int number = 0;
    bool visible = false;
    bool requirement = false;
    bool selected = false;  // "DlSel"
    QString Description;
    QString Guidance;
    std::vector<std::unique_ptr<CUpdateProcess>> processes;
    bool hasProcesses = false;

    int ExecCount() const;
    int ExecSize() const;
};

using UpdateItems = std::vector<std::unique_ptr<CUpdateItem>>;

// Reads "updatelist.xml". The caller has checked the file's signature before.
//
// What the update service delivers: "_updatelist.zip" (encrypted with the suite's archive
// password) holds "updatetemp/updatelist.xml" and "updatetemp/updatelist.sig", the service's
// signature of the XML bytes (ECDSA or RSA over SHA-256, or Ed25519, DER as `openssl dgst
// -sha256 -sign` writes it). Every Process with a DownloadURL carries, besides its MD5
// `DownloadFileDigest`, a `DownloadFileSha256` of 64 hexadecimal digits; a download without
// one is never accepted.
class CUpdateList
{
public:
    explicit CUpdateList(CUpdaterLog* log = nullptr) : m_Log(log) {}
    void SetPath(const QString& path) { m_Path = path; }
    // The list (possibly empty), or null on failure.
    std::unique_ptr<UpdateItems> Load();

private:
    CUpdaterLog* m_Log;
    QString m_Path;
};
}  // namespace liveupgrade
