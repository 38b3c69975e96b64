#include "common/cards/basMDBFamily.h"

#include "platform/familyctl/FamilyRegistry.h"
#include "platform/paths/Paths.h"

namespace common::cards::basMDBFamily {

namespace {
QString text(clsDBIO& db, int16_t h, const QString& column)
{
    return db.GetData(h, column, QString()).toString();
}
int64_t number(clsDBIO& db, int16_t h, const QString& column)
{
    return db.GetData(h, column, 0).toLongLong();
}
}  // namespace

void SubFamilyRead(KazokuMember& m, clsDBIO& db, int16_t h)
{
    m.KazokuCd = int32_t(number(db, h, QStringLiteral("KazokuCd")));
    m.KazokuNm = text(db, h, QStringLiteral("KazokuNm"));
    m.BirthRekiFlg = uint8_t(number(db, h, QStringLiteral("BirthRekiFlg")));
    m.BirthDate = int32_t(number(db, h, QStringLiteral("BirthDate")));
    m.SexFlg = uint8_t(number(db, h, QStringLiteral("SexFlg")));
    m.IconCd = int16_t(number(db, h, QStringLiteral("IconCd")));
    m.DispNo = int32_t(number(db, h, QStringLiteral("DispNo")));
    m.OLDKenkouCd = int32_t(number(db, h, QStringLiteral("OLDKenkouCd")));
    m.OLDKenkouNm = text(db, h, QStringLiteral("OLDKenkouNm"));
    m.OLDNikkiCd = int32_t(number(db, h, QStringLiteral("OLDNikkiCd")));
    m.OLDNikkiNm = text(db, h, QStringLiteral("OLDNikkiNm"));
    m.OLDRKijyunCd = int32_t(number(db, h, QStringLiteral("OLDRKijyunCd")));
    m.OLDRKijyunNm = text(db, h, QStringLiteral("OLDRKijyunNm"));
    m.OLDKojinCd = int32_t(number(db, h, QStringLiteral("OLDKojinCd")));
    m.OLDKojinNm = text(db, h, QStringLiteral("OLDKojinNm"));
}

void SubFamilyNmRead(clsDBIO& db, int16_t h)
{
    cardsData().gFamilyNm = text(db, h, QStringLiteral("FamilyNm"));
}

void FncFamilyRead(const QString& folder)
{
    CardsData& d = cardsData();
    d.gKazoku.clear();
    d.gKazokuCount = 0;
    platform::familyctl::FncEnsureRegistry(folder);
    clsDBIO db;
    if (!db.DbOpen(platform::paths::withSlash(platform::paths::fromWindows(folder)),
                   QStringLiteral("Family.mdb"))) {
        d.gKazokuCount = -1;
        return;
    }
    int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 家族名"), QString());
    if (h > 0) {
        SubFamilyNmRead(db, h);
        db.RcClose(h);
    }
    h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 家族メンバー"),
                  QStringLiteral("WHERE DispNo<>-1 ORDER BY DispNo"));
    if (h < 0) {
        d.gKazokuCount = -1;
    } else if (h > 0) {
        do {
            KazokuMember m;
            SubFamilyRead(m, db, h);
            d.gKazoku.push_back(m);
            ++d.gKazokuCount;
        } while (db.RCNext(h));
        db.RcClose(h);
    }
    db.DbClose();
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

}  // namespace common::cards::basMDBFamily
