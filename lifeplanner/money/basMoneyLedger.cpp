/*
 * Reads the household ledgers for the money plan: where they lie, which there are, whether one may
 * be shown, and the totals saved for its current year. The root folder leads to the ledger list, a
 * list record goes through the access check, and its code leads to the ledger's own folder and
 * year database. Nothing is kept between calls; each read opens its own database object and closes
 * it before returning. A read that fails gives an empty list, not an error.
 */
#include "lifeplanner/money/basMoneyLedger.h"

#include "common/db/PasswordHash.h"
#include "common/db/clsDBIO.h"
#include "platform/ini/DataFolders.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"

namespace lifeplanner::basMoneyLedger {

namespace vb = platform::vb;

QString FncLedgerRoot(const QString& appPath, const QString& dataRoot)
{
    // Both paths are joined as they stand, so they must end in a separator; the result ends in one
    // too, because the other functions append names to it directly.
    return dataRoot +
           platform::ini::dataFolderName(appPath + QStringLiteral("DirName.ini"),
                                         QStringLiteral("kakeiPath"), QStringLiteral("kakeibo")) +
           QLatin1Char('/');
}

std::vector<KakeiboRec> FncKakeiboList(const QString& root)
{
    std::vector<KakeiboRec> list;
    common::clsDBIO db;
    if (!db.DbOpen(root, QStringLiteral("Kakeibo.mdb"))) return list;
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 家計簿設定"),
                                QStringLiteral("ORDER BY KakeiCd"));
    if (h >= 1) {
        // The record is read before RCNext moves on, so the loop may only start with a valid
        // handle, 1 or more.
        do {
            KakeiboRec rec;
            rec.KakeiCd = int16_t(db.GetData(h, QStringLiteral("KakeiCd"), 0).toInt());
            rec.KakeiNm = db.GetData(h, QStringLiteral("KakeiNm"), QString()).toString();
            rec.PasswordFlg = uint8_t(db.GetData(h, QStringLiteral("PasswordFlg"), 0).toInt());
            rec.KakeiPass = db.GetData(h, QStringLiteral("KakeiPass"), QString()).toString();
            list.push_back(rec);
        } while (db.RCNext(h));
        db.RcClose(h);
    }
    db.DbClose();
    return list;
}

QString FncLedgerFolder(const QString& root, int16_t kakeiCd)
{
    // Code 3 gives root + "Kakeibo3/"; the closing slash lets file names be appended.
    return root + QStringLiteral("Kakeibo%1/").arg(kakeiCd);
}

int FncDataYear(const QString& ledgerFolder, int thisYear)
{
    const int year =
        platform::ini::getInt(ledgerFolder + QStringLiteral("Nendo.ini"), QStringLiteral("年度"),
                              QStringLiteral("年度"), thisYear);
    // A kept year outside 1 to 32767 counts as none.
    return year > 0 && year <= 32767 ? year : thisYear;
}

QString FncYearFileName(int year)
{
    // The last two characters are taken as text, so a leading zero stays: 2005 gives
    // "Kakei05.mdb".
    return QStringLiteral("Kakei") + QString::number(year).right(2) + QStringLiteral(".mdb");
}

// The order of the tests decides the answer: a missing ledger comes first, a ledger whose flag is
// not 1 opens whatever was typed, and blank input is told apart from a wrong password before any
// comparison.
Access FncAccess(const KakeiboRec* ledger, const QString& typed)
{
    if (!ledger) return Access::NoLedger;
    if (ledger->PasswordFlg != 1) return Access::Open;
    if (vb::Trim(typed).isEmpty()) return Access::NoPassword;
    // The ledger keeps its password as a salted hash; older data may still hold it in the clear.
    return common::PasswordHash::FncVerifyPassword(vb::Trim(typed), ledger->KakeiPass)
               ? Access::Open
               : Access::WrongPassword;
}

std::vector<TotalRow> FncYearTotals(const QString& root, int16_t kakeiCd, int thisYear, int type)
{
    std::vector<TotalRow> rows;
    const QString folder = FncLedgerFolder(root, kakeiCd);
    common::clsDBIO db;
    if (!db.DbOpen(folder, FncYearFileName(FncDataYear(folder, thisYear)))) return rows;
    // Accounts (type 2) are taken with any HmkSeqCd, while the other types leave out the rows
    // numbered 0 or less.
    const QString cond =
        type == 2 ? QStringLiteral("WHERE SyukeiMonth = 14 AND HmkType = 2 ORDER BY HmkSeqCd")
                  : QStringLiteral(
                        "WHERE SyukeiMonth = 14 AND HmkType = %1 AND HmkSeqCd > 0 "
                        "ORDER BY HmkSeqCd")
                        .arg(type);
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 集計"), cond);
    if (h >= 1) {
        do {
            TotalRow row;
            row.HmkNm = db.GetData(h, QStringLiteral("HmkNm"), QString()).toString();
            row.SyukeiPrice = db.GetData(h, QStringLiteral("SyukeiPrice"), 0).toInt();
            row.YosanPrice = db.GetData(h, QStringLiteral("YosanPrice"), 0).toInt();
            row.AccountNm = db.GetData(h, QStringLiteral("AccountNm"), QString()).toString();
            rows.push_back(row);
        } while (db.RCNext(h));
        db.RcClose(h);
    }
    db.DbClose();
    return rows;
}

}  // namespace lifeplanner::basMoneyLedger
