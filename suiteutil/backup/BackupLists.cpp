/*
 * Builds the choice lists of the backup window by querying the settings databases in the folder
 * orb() names, and works out folder names and next free numbers. The diary and health lists start
 * from the family registry and then look up a settings row per member, so a member without a row,
 * or a database that does not open, still gives an entry with default values. The address list has
 * no such second source and comes back empty when its database does not open. Each reader uses its
 * own connection and closes its record handles before that connection.
 */
#include "suiteutil/backup/BackupLists.h"

#include "common/cards/CardsData.h"
#include "common/cards/basMDBFamily.h"
#include "common/db/clsDBIO.h"
#include "suiteutil/data/UtilityState.h"

namespace suiteutil::backup {
namespace {

QString orb() { return utility().DataRoot + utility().OrbPath; }

// Three digits is a minimum width: 7 gives "007", while 1234 keeps all four digits.
QString digits3(int32_t code) { return QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0')); }

// Reads the registry again on each call, so the lists follow a change made to the family since the
// last one. The count decides: at zero or below the result is empty, whatever the vector holds.
std::vector<common::cards::KazokuMember> family()
{
    common::cards::basMDBFamily::FncFamilyRead(utility().ComFolder());
    if (common::cards::cardsData().gKazokuCount <= 0) return {};
    return common::cards::cardsData().gKazoku;
}

}  // namespace

QList<AddressListRec> SubReadAddressList()
{
    QList<AddressListRec> out;
    common::clsDBIO db;
    if (!db.DbOpen(orb(), QStringLiteral("SetAdd.mdb"))) return out;
    // A positive handle already stands on the first row, so the loop reads before it calls RCNext;
    // calling RCNext first would lose that row.
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 住所録設定"), {});
    if (h > 0) {
        do {
            out.append({db.GetData(h, QStringLiteral("AddressCd"), 0).toInt(),
                        db.GetData(h, QStringLiteral("AddressNm"), QString()).toString(),
                        uint8_t(db.GetData(h, QStringLiteral("ActiveFlg"), 0).toInt())});
        } while (db.RCNext(h));
        db.RcClose(h);
    }
    db.DbClose();
    return out;
}

QList<NikkiListRec> SubReadNikkiList()
{
    QList<NikkiListRec> out;
    common::clsDBIO db;
    // The result is kept instead of returning early, because the family diaries must be listed
    // even without the database.
    const bool open = db.DbOpen(orb(), QStringLiteral("SetNikki.mdb"));
    // Fills only what both kinds of diary take from their row. Code and name stay with the caller,
    // since a family member's come from the registry.
    const auto readRow = [&](int16_t h, NikkiListRec& r) {
        r.NikkiSeqCd = db.GetData(h, QStringLiteral("NikkiSeqCd"), 0).toInt();
        r.PassWordFlg = uint8_t(db.GetData(h, QStringLiteral("NikkiPassWordFlg"), 0).toInt());
        r.PassWord = db.GetData(h, QStringLiteral("NikkiPassWord"), QString()).toString();
    };
    for (const auto& m : family()) {
        // A new record per member keeps one member's password from passing to the next when the
        // next has no row.
        NikkiListRec r;
        r.KazokuFlg = 1;
        r.NikkiCd = m.KazokuCd;
        r.NikkiNm = m.KazokuNm;
        if (open) {
            const int16_t h = db.RcOpen(
                QStringLiteral("SELECT *"), QStringLiteral("FROM 日記設定"),
                QStringLiteral("WHERE KazokuFlg=1 AND NikkiCd=") + QString::number(m.KazokuCd));
            if (h > 0) {
                readRow(h, r);
                db.RcClose(h);
            }
        }
        out.append(r);
    }
    if (open) {
        // The second pass adds the other persons' diaries. They exist only as rows here, so their
        // code and name are read from the database too.
        const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 日記設定"),
                                    QStringLiteral("WHERE KazokuFlg=0 ORDER BY NikkiCd"));
        if (h > 0) {
            do {
                NikkiListRec r;
                r.KazokuFlg = 0;
                r.NikkiCd = db.GetData(h, QStringLiteral("NikkiCd"), 0).toInt();
                r.NikkiNm = db.GetData(h, QStringLiteral("NikkiNm"), QString()).toString();
                readRow(h, r);
                out.append(r);
            } while (db.RCNext(h));
            db.RcClose(h);
        }
        db.DbClose();
    }
    return out;
}

// Both pointers must be valid. The outputs are reset before anything can fail, so the early return
// also leaves flag 0 and an empty password.
void SubGetNikkiPass(uint8_t kazokuFlg, int32_t nikkiCd, uint8_t* passWordFlg, QString* passWord)
{
    *passWordFlg = 0;
    passWord->clear();
    common::clsDBIO db;
    if (!db.DbOpen(orb(), QStringLiteral("SetNikki.mdb"))) return;
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 日記設定"),
                                QStringLiteral("WHERE KazokuFlg=") + QString::number(kazokuFlg) +
                                    QStringLiteral(" AND NikkiCd=") + QString::number(nikkiCd));
    if (h > 0) {
        *passWordFlg = uint8_t(db.GetData(h, QStringLiteral("NikkiPassWordFlg"), 0).toInt());
        *passWord = db.GetData(h, QStringLiteral("NikkiPassWord"), QString()).toString();
        db.RcClose(h);
    }
    db.DbClose();
}

QList<KenkouListRec> SubReadKenkouList()
{
    QList<KenkouListRec> out;
    common::clsDBIO db;
    const bool open = db.DbOpen(orb(), QStringLiteral("SetKenko.mdb"));
    for (const auto& m : family()) {
        // KazokuFlg keeps its default of 1, because this list holds family members only.
        KenkouListRec r;
        r.KenkouCd = m.KazokuCd;
        r.KenkouNm = m.KazokuNm;
        r.BirthDate = m.BirthDate;
        if (open) {
            const int16_t h = db.RcOpen(
                QStringLiteral("SELECT KenkouSeqCd, UseFlg"), QStringLiteral("FROM 健康設定"),
                QStringLiteral("WHERE KazokuFlg=1 AND KenkouCd=") + QString::number(m.KazokuCd));
            if (h > 0) {
                r.KenkouSeqCd = db.GetData(h, QStringLiteral("KenkouSeqCd"), 0).toInt();
                db.RcClose(h);
            }
        }
        out.append(r);
    }
    if (open) db.DbClose();
    return out;
}

// A bare folder name without any root: flag 1 and code 7 give "Nikk1007/".
QString FncNikkiFolder(uint8_t flag, int32_t code)
{
    return QStringLiteral("Nikk") + QString::number(flag) + digits3(code) + u'/';
}

QString FncKenkouFolder(uint8_t flag, int32_t code)
{
    return QStringLiteral("Kenk") + QString::number(flag) + digits3(code) + u'/';
}

// Unlike the two above, the number is not padded and OrbPath is included: code 3 ends in
// "Address3/". DataRoot still has to be put in front.
QString FncAddressFolder(int32_t code)
{
    return utility().OrbPath + QStringLiteral("Address") + QString::number(code) + u'/';
}

// Needs an open connection and leaves it open. Gaps are not filled: codes 1, 2 and 5 give 6.
// Nothing is reserved, so a second call before the new row is stored returns the same number.
// Table, condition and column are joined into the statement as they are and must be the program's
// own text.
int32_t FncNextCode(common::clsDBIO& db, const QString& table, const QString& condition,
                    const QString& column)
{
    const QString col = column.isEmpty() ? QStringLiteral("RecSeqCd") : column;
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT MAX(") + col + QStringLiteral(") AS MAXCODE"),
                  QStringLiteral("FROM ") + table, condition);
    int32_t max = 0;
    if (h > 0) {
        max = db.GetData(h, QStringLiteral("MAXCODE"), 0).toInt();
        db.RcClose(h);
    }
    return max + 1;
}

int32_t FncNextAddressCd()
{
    common::clsDBIO db;
    // Without the database the numbering starts at 1, the same as for an empty table.
    if (!db.DbOpen(orb(), QStringLiteral("SetAdd.mdb"))) return 1;
    const int32_t next =
        FncNextCode(db, QStringLiteral("住所録設定"), {}, QStringLiteral("AddressCd"));
    db.DbClose();
    return next;
}

}  // namespace suiteutil::backup
