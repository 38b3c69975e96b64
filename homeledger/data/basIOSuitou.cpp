/*
 * Loads, inserts and selects cash-book rows through the shared SuitouRec buffer. Reading runs from
 * an open DbKakeiData handle through SubSuitouFirst and FncSuitouNext, which fill the buffer and
 * translate the stored RevoFlg into two separate flags; FncSuitouInsert translates them back.
 * FncSuitouWhere builds conditions from the buffer together with JokenOpe and JokenToDate. Insert
 * and condition building both leave their text in IoSuitouText, so each call replaces what the
 * previous one left there.
 */
#include "homeledger/data/basIOSuitou.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOSuitou {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.Suitou; }
using namespace ledgersql;
}  // namespace

void SubSuitouFirst(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeiData.get(), handle);
    SubSuitouRead();
}

// Nineteen columns are read by position, which ties this method to the table's column order and to
// the value list in FncSuitouInsert. An invalid cursor leaves the whole buffer untouched, work
// fields included.
void SubSuitouRead()
{
    if (!moduleCursor().valid()) return;
    SuitouRecord& r = kakei().SuitouRec;
    const Cursor& c = moduleCursor();
    r.HmkType = c.u8(0);
    r.HmkSeqCd = c.i32(1);
    r.SuitouDate = c.i32(2);
    r.CreditCd = c.i16(3);
    r.KouzaCd = c.i16(4);
    r.SuitouSeqNo = c.i32(5);
    r.HmkBunryo = c.i32(6);
    r.HmkTaniNm = c.str(7);
    r.Price = c.i32(8);
    r.RevoFlg = c.u8(9);
    r.PackCd = c.i16(10);
    r.PackBunryo = c.i32(11);
    r.PullDate = c.i32(12);
    r.PullChkFlg = c.isNull(13) ? 0 : c.u8(13);
    r.SMemo = c.str(14);
    r.SyuruiFlg = c.u8(15);
    r.OrgFlg = c.u8(16);
    r.TenkiCd = c.i16(17);
    r.DispNo = c.i32OrZero(18);
    // The column packs two facts into one number. A stored 2 becomes BonusFlg 1 with RevoFlg 0,
    // while 0 or 1 stays in RevoFlg with BonusFlg 0, so callers test the two flags separately.
    if (r.RevoFlg == 2) {
        r.BonusFlg = 1;
        r.RevoFlg = 0;
    } else {
        r.BonusFlg = 0;
    }
    // These fields have no column. As the buffer is reused for each row, values left from the
    // previous one would otherwise appear to belong to this row.
    r.EditFlg = 0;
    r.RowZandaka = 0;
    r.RevoRowNo = 0;
    r.BunkatuNo = 0;
    r.DispPackNm = QString();
    r.DispHmkNm = QString();
    r.DispKouzaNm = QString();
}

bool FncSuitouNext(int16_t handle)
{
    if (!kakei().DbKakeiData || !kakei().DbKakeiData->RCNext(handle)) return false;
    moduleCursor().take(kakei().DbKakeiData.get(), handle);
    SubSuitouRead();
    return true;
}

void SubSuitouClear() { kakei().SuitouRec = SuitouRecord{}; }

bool FncSuitouInsert()
{
    SuitouRecord& r = kakei().SuitouRec;
    // This undoes the split made by SubSuitouRead and must come before both value lists are built.
    // Since the 2 stays in the buffer, a caller that reuses it for a row without a bonus has to
    // reset RevoFlg as well as BonusFlg.
    if (r.BonusFlg == 1) r.RevoFlg = 2;
    // The module text keeps the value list as the statement would spell it; the row itself is
    // written with its values bound.
    kakei().IoSuitouText =
        QStringList{num(r.HmkType),  num(r.HmkSeqCd),    num(r.SuitouDate), num(r.CreditCd),
                    num(r.KouzaCd),  num(r.SuitouSeqNo), num(r.HmkBunryo),  text(r.HmkTaniNm),
                    num(r.Price),    num(r.RevoFlg),     num(r.PackCd),     num(r.PackBunryo),
                    num(r.PullDate), num(r.PullChkFlg),  text(r.SMemo),     num(r.SyuruiFlg),
                    num(r.OrgFlg),   num(r.TenkiCd),     num(r.DispNo)}
            .join(',');
    // The order must match the table's columns, since no names are passed, and also the text list
    // above, so a new column has to be added to both.
    const QVariantList values{
        bnum(r.HmkType),  bnum(r.HmkSeqCd),    bnum(r.SuitouDate), bnum(r.CreditCd),
        bnum(r.KouzaCd),  bnum(r.SuitouSeqNo), bnum(r.HmkBunryo),  btext(r.HmkTaniNm),
        bnum(r.Price),    bnum(r.RevoFlg),     bnum(r.PackCd),     bnum(r.PackBunryo),
        bnum(r.PullDate), bnum(r.PullChkFlg),  btext(r.SMemo),     bnum(r.SyuruiFlg),
        bnum(r.OrgFlg),   bnum(r.TenkiCd),     bnum(r.DispNo)};
    return kakei().DbKakeiData && kakei().DbKakeiData->FncInsertBound(kTable, {}, values);
}

// The date comes from the argument, not from SuitouRec, so the number can be fetched before the
// buffer is filled.
int32_t FncSuitouNextDispNo(int32_t date)
{
    return basFileIO::FncNewCodeData("DispNo", kTable, " WHERE SuitouDate=" + num(date));
}

QString FncSuitouWhere(int16_t selector)
{
    const SuitouRecord& r = kakei().SuitouRec;
    const QString& op = kakei().JokenOpe;
    const QString to = num(kakei().JokenToDate);
    const QString date = num(r.SuitouDate);
    const QString range = "SuitouDate>=" + date + " AND SuitouDate<=" + to;
    // Joins a limit on SyuruiFlg with a date test; the caller's text already ends in the
    // comparison sign.
    auto periodOf = [&](const QString& syurui) {
        QString s = syurui + num(r.SyuruiFlg);
        // "<==>" is a marker for a period and not an operator to put into the statement. With
        // SyuruiFlg 1, SuitouDate 20240401 and JokenToDate 20240430, selector 7 gives SyuruiFlg<=1
        // AND SuitouDate>=20240401 AND SuitouDate<=20240430; with "=" it gives SyuruiFlg<=1 AND
        // SuitouDate=20240401.
        if (op == QLatin1String("<==>")) return s + " AND " + range;
        return s + " AND SuitouDate" + op + date;
    };
    switch (selector) {
        case 0:
        case 9:
            kakei().IoSuitouText = "SuitouDate" + op + date;
            break;
        case 1:
            kakei().IoSuitouText = "SyuruiFlg>0 AND SuitouDate<=" + date;
            break;
        case 2:
            kakei().IoSuitouText = range;
            break;
        case 3:
            // JokenOpe applies to HmkType alone; the item code is compared with a fixed "=".
            kakei().IoSuitouText =
                "HmkType" + op + num(r.HmkType) + " AND HmkSeqCd=" + num(r.HmkSeqCd);
            break;
        case 4:
            // Here JokenOpe governs both the type and the item code, while the period keeps its
            // fixed, inclusive ends.
            kakei().IoSuitouText = "HmkType" + op + num(r.HmkType) + " AND HmkSeqCd" + op +
                                   num(r.HmkSeqCd) + " AND (" + range + ")";
            break;
        case 5:
            kakei().IoSuitouText = "HmkType=" + num(r.HmkType) +
                                   " AND HmkSeqCd=" + num(r.HmkSeqCd) + " AND SuitouDate" + op +
                                   date;
            break;
        case 6:
            kakei().IoSuitouText = "SuitouDate" + op + date + " AND OrgFlg=" + num(r.OrgFlg) +
                                   " AND TenkiCd=" + num(r.TenkiCd);
            break;
        case 7:
            kakei().IoSuitouText = periodOf("SyuruiFlg<=");
            break;
        case 8:
            kakei().IoSuitouText = periodOf("SyuruiFlg>=");
            break;
        case 10: {
            // The remark is user text inside a LIKE pattern: its own wildcards match themselves.
            const QString escaped = common::FncLikeEscape(r.SMemo);
            // The asterisks are added after escaping, so they remain wildcards and the remark
            // matches anywhere in SMemo.
            kakei().IoSuitouText = "SuitouDate" + op + date + " AND SMemo LIKE '*" + escaped + "*'";
            break;
        }
        case 12:
            kakei().IoSuitouText = "OrgFlg=" + num(r.OrgFlg);
            break;
        case 13:
            kakei().IoSuitouText = range + " AND PackCd=" + num(r.PackCd);
            break;
        case 14:
            kakei().IoSuitouText = "OrgFlg=" + num(r.OrgFlg) + " AND TenkiCd=" + num(r.TenkiCd);
            break;
        case 15:
            kakei().IoSuitouText = "HmkType=" + num(r.HmkType) +
                                   " AND HmkSeqCd=" + num(r.HmkSeqCd) + " AND SuitouDate=" + date +
                                   " AND OrgFlg=" + num(r.OrgFlg) +
                                   " AND TenkiCd=" + num(r.TenkiCd);
            break;
        case 16:
            // The period is tested on PullDate, not SuitouDate: it runs from the buffer's PullDate
            // up to JokenToDate, both included.
            kakei().IoSuitouText = "PullChkFlg=" + num(r.PullChkFlg) +
                                   " AND PullDate>=" + num(r.PullDate) + " AND PullDate<=" + to;
            break;
        case 17:
            kakei().IoSuitouText = "HmkType=" + num(r.HmkType) +
                                   " AND HmkSeqCd=" + num(r.HmkSeqCd) + " AND SuitouDate=" + date +
                                   " AND CreditCd=" + num(r.CreditCd) +
                                   " AND SuitouSeqNo=" + num(r.SuitouSeqNo);
            break;
        case 18:
            kakei().IoSuitouText =
                range + " AND CreditCd=" + num(r.CreditCd) + " AND SyuruiFlg=" + num(r.SyuruiFlg);
            break;
        default:
            kakei().IoSuitouText = unknownSelector("basIOSuitou", selector);
            break;
    }
    return kakei().IoSuitouText;
}

}  // namespace basIOSuitou
}  // namespace homeledger
