#pragma once

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include "platform/dataroot/DataRoot.h"

namespace platform::lzh {

// A hidden folder of an extraction's own inside its destination (".unpack-…"), made through the
// data root's rule (never through a link) with the rights of a new folder there, and removed
// without leaving it when the extraction ends. path() is empty when it could not be made.
class Staging
{
public:
    explicit Staging(const QString& dest)
    {
        namespace dr = platform::dataroot;
        for (int attempt = 0; attempt < 20 && m_path.isEmpty(); ++attempt) {
            const QString path = dest + QStringLiteral(".unpack-") +
                                 QString::number(QRandomGenerator::global()->generate(), 36) + u'/';
            if (dr::kindOf(path) == dr::Kind::Missing && dr::makeFolder(path)) m_path = path;
        }
    }
    ~Staging()
    {
        if (!m_path.isEmpty()) platform::dataroot::removeTree(m_path);
    }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    const QString& path() const { return m_path; }

    // Opens a staged file for writing with the rights of a new file of dest from the start,
    // whatever the umask: it is moved there as it is.
    static bool openFor(QFile& out, const QString& staged, const QString& dest)
    {
        namespace dr = platform::dataroot;
        return dr::openFile(out, staged, QIODevice::WriteOnly) &&
               ::fchmod(out.handle(), dr::fileModeFor(dest)) == 0;
    }

private:
    QString m_path;
};

// A link, FIFO or device found where an unpacked folder or file goes: it is kept and told
// (platform::dataroot::refuse()), and the message that the archive was not unpacked is answered.
inline QString refusedPlace(const QString& at)
{
    platform::dataroot::refuse(at);
    return QStringLiteral("展開先の「%1」は%2のため、書庫を展開しませんでした。")
        .arg(QDir::toNativeSeparators(at), platform::dataroot::whatIs(at));
}

}  // namespace platform::lzh
