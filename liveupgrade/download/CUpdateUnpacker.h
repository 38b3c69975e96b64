#pragma once

#include <QString>
#include <QStringList>

namespace liveupgrade {

class CUpdaterLog;

// Unpacks the update service's password-protected ZIP archives (traditional ZIP encryption),
// overwriting what is there. An archive with a member that would land outside the
// destination folder (an absolute name, a ".." level, a link) is refused as a whole before
// anything is written.
class CUpdateUnpacker
{
public:
    explicit CUpdateUnpacker(CUpdaterLog* log = nullptr) : m_Log(log) {}
    virtual ~CUpdateUnpacker() = default;

    void SetFolder(const QString& folder) { m_Folder = folder; }
    QString Folder() const { return m_Folder; }
    virtual bool Unpack(const QString& archive);

    // The files written by the last Unpack, as absolute paths.
    QStringList Written() const { return m_Written; }

    // The suite's archive password: the setting "ArchivePassword" of the suite's key.
    static QString ArchivePassword();

private:
    CUpdaterLog* m_Log;
    QString m_Folder;
    QStringList m_Written;
};

// 0 success, 1 success with warnings, other codes failure: 2 the archive cannot be opened,
// 3 a member would leave the folder, 4 a member cannot be read (wrong password, damage),
// 5 a file cannot be written.
int UnzipArchive(const QString& archive, const QString& folder, const QString& password,
                 QStringList* written = nullptr);

}  // namespace liveupgrade
