#pragma once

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

private:
    QString m_path;
};

}  // namespace platform::lzh
