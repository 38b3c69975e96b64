#include "dailylog/data/basMDBFamily.h"

#include "common/db/clsDBIO.h"
#include "platform/familyctl/FamilyRegistry.h"
#include "platform/paths/Paths.h"

namespace dailylog::basMDBFamily {
namespace {

QString code3(int32_t code) { return QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0')); }

}  // namespace

QString FncNikkiFolder(uint8_t flag, int32_t code)
{
    return QStringLiteral("Nikk") + QString::number(flag) + code3(code) + "/";
}

QString FncKenkouFolder(uint8_t flag, int32_t code)
{
    return QStringLiteral("Kenk") + QString::number(flag) + code3(code) + "/";
}

QString FncNikkiFileName(uint8_t flag, int32_t code)
{
    return QString::number(flag) + code3(code) + QStringLiteral("Nikk.mdb");
}

QString FncSealPicturePath(const QString& comFolder, int16_t sealCd)
{
    if (sealCd == 0) return QString();
    const QString folder = platform::paths::withSlash(comFolder);
    platform::familyctl::FncEnsureRegistry(folder);
    common::clsDBIO db;
    if (!db.DbOpen(folder, QStringLiteral("Family.mdb"))) return QString();
    QString name;
    const int16_t h = db.RcOpen(QStringLiteral("SELECT SealNm"), QStringLiteral("FROM 家族シール"),
                                QStringLiteral("WHERE SealCd=") + QString::number(sealCd));
    if (h > 0) {
        name = db.GetData(h, QStringLiteral("SealNm"), QString()).toString();
        db.RcClose(h);
    }
    db.DbClose();
    if (name.isEmpty()) return QString();
    const QString path = folder + QStringLiteral("FamBmp/") + name;
    return platform::paths::fileExists(path) ? platform::paths::resolve(path) : QString();
}

}  // namespace dailylog::basMDBFamily
