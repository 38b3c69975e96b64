#include "homeledger/data/basIOKyuyo.h"

#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

KyuyoRecord KyuyoRec;
KyuyoSyuruiRecord KyuyoSyuruiRec;
KyuyoHimokuRecord KyuyoHimokuRec;
KyuyoDateRecord KyuyoDateRec;
KyuyoDataRecord KyuyoDataRec;

namespace {
using namespace ledgersql;
Cursor g_kyuyo, g_syurui, g_himoku, g_date, g_data;

bool next(std::unique_ptr<common::clsDBIO>& db, Cursor& cursor, int16_t handle)
{
    if (!db || !db->RCNext(handle)) return false;
    cursor.take(db.get(), handle);
    return true;
}
}  // namespace

namespace basIOKyuyo {
void SubKyuyoFirst(int16_t handle)
{
    g_kyuyo.take(DbKakeiset.get(), handle);
    SubKyuyoRead();
}
void SubKyuyoRead()
{
    if (!g_kyuyo.valid()) return;
    KyuyoRec.KyuyoCd = g_kyuyo.i16(0);
    KyuyoRec.KyuyoNm = g_kyuyo.str(1);
    KyuyoRec.BankCd = g_kyuyo.i16(2);
}
void SubKyuyoClear() { KyuyoRec = KyuyoRecord{}; }
bool FncKyuyoNext(int16_t handle)
{
    if (!next(DbKakeiset, g_kyuyo, handle)) return false;
    SubKyuyoRead();
    return true;
}
bool FncKyuyoUpdate(const QString& condition, uint8_t selector)
{
    if (selector != 0) return false;
    const QString set =
        setList({"KyuyoCd=" + num(KyuyoRec.KyuyoCd), "KyuyoNm=" + text(KyuyoRec.KyuyoNm),
                 "BankCd=" + num(KyuyoRec.BankCd)});
    return DbKakeiset && DbKakeiset->DbUpdate(kTable, set, condition);
}
bool FncKyuyoInsert()
{
    return DbKakeiset &&
           DbKakeiset->DbInsert(kTable, QStringList{num(KyuyoRec.KyuyoCd), text(KyuyoRec.KyuyoNm),
                                                    num(KyuyoRec.BankCd)}
                                            .join(','));
}
QString FncKyuyoWhere(int16_t selector)
{
    switch (selector) {
        case 0:
            return "KyuyoCd" + JokenOpe + num(KyuyoRec.KyuyoCd);
        case 1:
            return QStringLiteral("ORDER BY KyuyoCd");
        case 2:
            return "KyuyoCd" + JokenOpe + num(KyuyoRec.KyuyoCd) + " AND KyuyoNm" + JokenOpe2 +
                   text(KyuyoRec.KyuyoNm);
        default:
            return unknownSelector("basIOKyuyo", selector);
    }
}
}  // namespace basIOKyuyo

namespace basIOKyuyoSyurui {
void SubKyuyoSyuruiFirst(int16_t handle)
{
    g_syurui.take(DbKakeiset.get(), handle);
    SubKyuyoSyuruiRead();
}
void SubKyuyoSyuruiRead()
{
    if (!g_syurui.valid()) return;
    KyuyoSyuruiRec.KyuyoCd = g_syurui.i16(0);
    KyuyoSyuruiRec.KyuyoCdSub = g_syurui.i16(1);
    KyuyoSyuruiRec.KyuyoNmSub = g_syurui.str(2);
}
bool FncKyuyoSyuruiUpdate(const QString& condition)
{
    const KyuyoSyuruiRecord& r = KyuyoSyuruiRec;
    const QString set = setList({"KyuyoCd=" + num(r.KyuyoCd), "KyuyoCdSub=" + num(r.KyuyoCdSub),
                                 "KyuyoNmSub=" + text(r.KyuyoNmSub)});
    return DbKakeiset && DbKakeiset->DbUpdate(kTable, set, condition);
}
bool FncKyuyoSyuruiInsert()
{
    const KyuyoSyuruiRecord& r = KyuyoSyuruiRec;
    return DbKakeiset &&
           DbKakeiset->DbInsert(
               kTable,
               QStringList{num(r.KyuyoCd), num(r.KyuyoCdSub), text(r.KyuyoNmSub)}.join(','));
}
QString FncKyuyoSyuruiWhere(int16_t selector)
{
    const KyuyoSyuruiRecord& r = KyuyoSyuruiRec;
    switch (selector) {
        case 0:
            return "KyuyoCd" + JokenOpe + num(r.KyuyoCd) + " AND KyuyoCdSub" + JokenOpe +
                   num(r.KyuyoCdSub);
        case 1:
            return "KyuyoCd" + JokenOpe + num(r.KyuyoCd);
        default:
            return unknownSelector("basIOKyuyoSyurui", selector);
    }
}
}  // namespace basIOKyuyoSyurui

namespace basIOKyuyoHimoku {
void SubKyuyoHimokuFirst(int16_t handle)
{
    g_himoku.take(DbKakeiset.get(), handle);
    SubKyuyoHimokuRead();
}
void SubKyuyoHimokuRead()
{
    if (!g_himoku.valid()) return;
    KyuyoHimokuRecord& r = KyuyoHimokuRec;
    r.KyuyoCd = g_himoku.i16(0);
    r.KyuyoCdSub = g_himoku.i16(1);
    r.KyuyoHmkSeqNo = g_himoku.i16(2);
    r.HmkType = g_himoku.u8(3);
    r.HmkSeqCd = g_himoku.i32(4);
    r.BankCd = g_himoku.i16(5);
    r.HmkNm = QString();
    r.EditFlg = 0;
}
bool FncKyuyoHimokuNext(int16_t handle)
{
    if (!next(DbKakeiset, g_himoku, handle)) return false;
    SubKyuyoHimokuRead();
    return true;
}
bool FncKyuyoHimokuInsert()
{
    const KyuyoHimokuRecord& r = KyuyoHimokuRec;
    return DbKakeiset &&
           DbKakeiset->DbInsert(kTable,
                                QStringList{num(r.KyuyoCd), num(r.KyuyoCdSub), num(r.KyuyoHmkSeqNo),
                                            num(r.HmkType), num(r.HmkSeqCd), num(r.BankCd)}
                                    .join(','));
}
QString FncKyuyoHimokuWhere(int16_t selector)
{
    const KyuyoHimokuRecord& r = KyuyoHimokuRec;
    const QString& op = JokenOpe;
    const QString kind =
        "KyuyoCd" + op + num(r.KyuyoCd) + " AND KyuyoCdSub" + op + num(r.KyuyoCdSub);
    switch (selector) {
        case 0:
            return kind + " AND HmkType" + op + num(r.HmkType) + " ORDER BY KyuyoHmkSeqNo";
        case 1:
            return "KyuyoCd" + op + num(r.KyuyoCd);
        case 2:
            return kind;
        case 3:
            return kind + " ORDER BY KyuyoHmkSeqNo";
        default:
            return unknownSelector("basIOKyuyoHimoku", selector);
    }
}
}  // namespace basIOKyuyoHimoku

namespace basIOKyuyoDate {
void SubKyuyoDateFirst(int16_t handle)
{
    g_date.take(DbKakeiData.get(), handle);
    SubKyuyoDateRead();
}
void SubKyuyoDateRead()
{
    if (!g_date.valid()) return;
    KyuyoDateRec.KyuyoType = g_date.u8(0);
    KyuyoDateRec.KyuyoCd = g_date.i16(1);
    KyuyoDateRec.KyuyoCdSub = g_date.i16(2);
    KyuyoDateRec.KyuyoDate = g_date.i32(3);
}
void SubKyuyoDateClear() { KyuyoDateRec = KyuyoDateRecord{}; }
bool FncKyuyoDateNext(int16_t handle)
{
    if (!next(DbKakeiData, g_date, handle)) return false;
    SubKyuyoDateRead();
    return true;
}
bool FncKyuyoDateUpdate(const QString& condition, uint8_t selector)
{
    const KyuyoDateRecord& r = KyuyoDateRec;
    QString set;
    if (selector == 0)
        set = setList({"KyuyoType=" + num(r.KyuyoType), "KyuyoCd=" + num(r.KyuyoCd),
                       "KyuyoCdSub=" + num(r.KyuyoCdSub), "KyuyoDate=" + num(r.KyuyoDate)});
    else if (selector == 1)
        set = "KyuyoCdSub=" + num(r.KyuyoCdSub);
    else
        return false;
    return DbKakeiData && DbKakeiData->DbUpdate(kTable, set, condition);
}
bool FncKyuyoDateInsert()
{
    const KyuyoDateRecord& r = KyuyoDateRec;
    return DbKakeiData &&
           DbKakeiData->DbInsert(kTable, QStringList{num(r.KyuyoType), num(r.KyuyoCd),
                                                     num(r.KyuyoCdSub), num(r.KyuyoDate)}
                                             .join(','));
}
QString FncKyuyoDateWhere(int16_t selector)
{
    const KyuyoDateRecord& r = KyuyoDateRec;
    const QString& op = JokenOpe;
    const QString s0 = "KyuyoType" + op + num(r.KyuyoType);
    const QString s1 = s0 + " AND KyuyoCd" + op + num(r.KyuyoCd);
    switch (selector) {
        case 0:
            return s0;
        case 1:
            return s1;
        case 2:
            return s1 + " AND KyuyoDate" + op + num(r.KyuyoDate);
        case 3:
            return "KyuyoDate BETWEEN " + num(r.KyuyoDate) + "01 AND " + num(r.KyuyoDate) + "31" +
                   " AND KyuyoType" + op + num(r.KyuyoType) + " AND KyuyoCd" + op + num(r.KyuyoCd) +
                   " ORDER BY KyuyoDate";
        case 4:
            return s1 + " ORDER BY KyuyoDate";
        default:
            return unknownSelector("basIOKyuyoDate", selector);
    }
}
}  // namespace basIOKyuyoDate

namespace basIOKyuyoData {
void SubKyuyoDataFirst(int16_t handle, uint8_t mode)
{
    g_data.take(DbKakeiData.get(), handle);
    SubKyuyoDataRead(mode);
}
void SubKyuyoDataRead(uint8_t mode)
{
    if (!g_data.valid()) return;
    if (mode == 1) {
        KyuyoDataRec.KyuyoPrice = g_data.i32(0);
        return;
    }
    if (mode != 0) return;
    KyuyoDataRec.KyuyoType = g_data.u8(0);
    KyuyoDataRec.KyuyoCd = g_data.i16(1);
    KyuyoDataRec.KyuyoDate = g_data.i32(2);
    KyuyoDataRec.KyuyoHmkSeqNo = g_data.i16(3);
    KyuyoDataRec.KyuyoPrice = g_data.i32(4);
}
void SubKyuyoDataClear() { KyuyoDataRec = KyuyoDataRecord{}; }
bool FncKyuyoDataNext(int16_t handle)
{
    if (!next(DbKakeiData, g_data, handle)) return false;
    SubKyuyoDataRead(0);
    return true;
}
bool FncKyuyoDataInsert()
{
    const KyuyoDataRecord& r = KyuyoDataRec;
    return DbKakeiData &&
           DbKakeiData->DbInsert(kTable,
                                 QStringList{num(r.KyuyoType), num(r.KyuyoCd), num(r.KyuyoDate),
                                             num(r.KyuyoHmkSeqNo), num(r.KyuyoPrice)}
                                     .join(','));
}
QString FncKyuyoDataWhere(int16_t selector)
{
    const KyuyoDataRecord& r = KyuyoDataRec;
    const QString& op = JokenOpe;
    const QString s0 = "KyuyoType" + op + num(r.KyuyoType);
    const QString s1 = s0 + " AND KyuyoCd" + op + num(r.KyuyoCd);
    const QString s2 = s1 + " AND KyuyoDate" + op + num(r.KyuyoDate);
    switch (selector) {
        case 0:
            return s0;
        case 1:
            return s1;
        case 2:
            return s2;
        case 3:
            return s2 + " AND KyuyoHmkSeqNo" + op + num(r.KyuyoHmkSeqNo);
        default:
            return unknownSelector("basIOKyuyoData", selector);
    }
}
}  // namespace basIOKyuyoData

}  // namespace homeledger
