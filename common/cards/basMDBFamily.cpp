/*
 * Moves the household's records between Family.mdb and memory, and finds the picture file that
 * belongs to a seal code. FncFamilyRead and FncSealPicturePath each make sure the registry is
 * there, then open and close a connection of their own; the update, insert and numbering functions
 * work on the connection they are handed. A read walks the member table row by row through
 * SubFamilyRead and leaves the outcome in the shared cardsData(), where the count doubles as the
 * error signal.
 */
#include "common/cards/basMDBFamily.h"

#include <algorithm>

#include "platform/familyctl/FamilyRegistry.h"
#include "platform/paths/Paths.h"

namespace common::cards::basMDBFamily {

namespace {
QString text(clsDBIO& db, int16_t h, const QString& column)
{
    return db.GetData(h, column, QString()).toString();
}
// Reads with 0 as the default and hands back 64 bits; the caller's cast narrows the value, so the
// field's type sets the range that is kept.
int64_t number(clsDBIO& db, int16_t h, const QString& column)
{
    return db.GetData(h, column, 0).toLongLong();
}
}  // namespace

// Columns are fetched by name, so the handle's SELECT must yield all fifteen, in whatever order.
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

bool FncUpdateKazoku(clsDBIO& db, const KazokuMember& m, const QString& condition, uint8_t mode)
{
    // Positions in this list matter: the modes below pick columns by index, so an entry added
    // ahead of DispNo (index 6) would change what modes 1 to 3 write.
    const QList<SqlAssignment> all{
        {QStringLiteral("KazokuCd"), m.KazokuCd},
        {QStringLiteral("KazokuNm"), m.KazokuNm},
        {QStringLiteral("BirthRekiFlg"), int(m.BirthRekiFlg)},
        {QStringLiteral("BirthDate"), m.BirthDate},
        {QStringLiteral("SexFlg"), int(m.SexFlg)},
        {QStringLiteral("IconCd"), int(m.IconCd)},
        {QStringLiteral("DispNo"), m.DispNo},
        {QStringLiteral("OLDKenkouCd"), m.OLDKenkouCd},
        {QStringLiteral("OLDKenkouNm"), m.OLDKenkouNm},
        {QStringLiteral("OLDNikkiCd"), m.OLDNikkiCd},
        {QStringLiteral("OLDNikkiNm"), m.OLDNikkiNm},
        {QStringLiteral("OLDRKijyunCd"), m.OLDRKijyunCd},
        {QStringLiteral("OLDRKijyunNm"), m.OLDRKijyunNm},
        {QStringLiteral("OLDKojinCd"), m.OLDKojinCd},
        {QStringLiteral("OLDKojinNm"), m.OLDKojinNm},
    };
    QList<SqlAssignment> set;
    switch (mode) {
        case 0:
            set = all;
            break;
        case 1:
            // Takes indexes 1 to 6, KazokuNm through DispNo; the key at index 0 and the eight OLD
            // columns stay as stored.
            set = all.mid(1, 6);
            break;
        case 2:
            set = {all.at(6)};
            break;
        case 3:
            set = {all.at(5)};
            break;
        default:
            return false;
    }
    // Without a condition the update would put one member's values into the whole table, so blank
    // text is turned away before the database is touched.
    if (condition.trimmed().isEmpty()) return false;
    return db.FncUpdateBound(QStringLiteral("家族メンバー"), set, condition);
}

bool FncInsertKazoku(clsDBIO& db, const KazokuMember& m)
{
    // No column names are passed, so these values must stay in the table's own column order.
    return db.FncInsertBound(
        QStringLiteral("家族メンバー"), {},
        {m.KazokuCd, m.KazokuNm, int(m.BirthRekiFlg), m.BirthDate, int(m.SexFlg), int(m.IconCd),
         m.DispNo, m.OLDKenkouCd, m.OLDKenkouNm, m.OLDNikkiCd, m.OLDNikkiNm, m.OLDRKijyunCd,
         m.OLDRKijyunNm, m.OLDKojinCd, m.OLDKojinNm});
}

// Takes two separate maxima and reserves nothing: the numbers hold only until another row is
// inserted. With codes 1 and 4 at positions 3 and -1 it gives code 5 and position 4.
bool FncNextKazoku(clsDBIO& db, int32_t& kazokuCd, int32_t& dispNo)
{
    const QVariant code = db.GetRcMax(QStringLiteral("家族メンバー"), QStringLiteral("KazokuCd"),
                                      QStringLiteral("KazokuCd<>0"));
    // Both queries must succeed before either output is written, so a failure leaves the caller's
    // values alone.
    if (db.DBErrNo() != 0) return false;
    const QVariant disp = db.GetRcMax(QStringLiteral("家族メンバー"), QStringLiteral("DispNo"),
                                      QStringLiteral("KazokuCd<>0"));
    if (db.DBErrNo() != 0) return false;
    kazokuCd = int32_t(code.toLongLong()) + 1;
    // When the members are all hidden the maximum is -1; raising it to 0 first makes the new
    // position 1 instead of 0.
    dispNo = std::max<int32_t>(int32_t(disp.toLongLong()), 0) + 1;
    return true;
}

void FncFamilyRead(const QString& folder)
{
    CardsData& d = cardsData();
    // Cleared before anything can fail, so members of an earlier read never remain beside a count
    // of -1.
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
    // Hidden members carry DispNo -1 and are left out here.
    h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 家族メンバー"),
                  QStringLiteral("WHERE DispNo<>-1 ORDER BY DispNo"));
    // A negative handle is a failed query, 0 means no row and keeps the count at 0, and a positive
    // one already stands on the first row, which is why the loop reads before it calls RCNext.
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
    // The condition is built from a number alone, so it needs no quoting.
    const int16_t h = db.RcOpen(QStringLiteral("SELECT SealNm"), QStringLiteral("FROM 家族シール"),
                                QStringLiteral("WHERE SealCd=") + QString::number(sealCd));
    if (h > 0) {
        name = db.GetData(h, QStringLiteral("SealNm"), QString()).toString();
        db.RcClose(h);
    }
    // Closed before the name is judged, so none of the returns below leaves the connection open.
    db.DbClose();
    if (name.isEmpty()) return QString();
    // The registry lies in the shared data folder: a seal is a file of the seal folder itself,
    // never a name that reaches into another folder.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    const QString path = folder + QStringLiteral("FamBmp/") + name;
    return platform::paths::fileExists(path) ? platform::paths::resolve(path) : QString();
}

}  // namespace common::cards::basMDBFamily
