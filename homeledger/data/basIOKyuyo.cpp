/*
 * Reads and writes five kinds of records that are linked by KyuyoCd, partly together with
 * KyuyoCdSub or KyuyoHmkSeqNo. The first three namespaces work on DbKakeiset, the Date and Data
 * ones on DbKakeiData, so a handle must come from the matching connection. Each namespace has its
 * own cursor and its own shared record, which lets a caller walk one table while reading another.
 * Conditions and writes take their values from the shared record, which therefore has to be filled
 * beforehand.
 */
#include "homeledger/data/basIOKyuyo.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace {
using namespace ledgersql;
// The module's record cursors live in the state object, so one reset clears them.
KakeiState::RecordCursors& cursors() { return kakei().Cursors; }

// Common step of the Next functions. The connection stays owned by the state object, being passed
// by reference. On false neither the cursor nor the caller's record has changed, because the
// callers read only after success.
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
    cursors().Kyuyo.take(kakei().DbKakeiset.get(), handle);
    SubKyuyoRead();
}
void SubKyuyoRead()
{
    // Nothing is assigned without a valid cursor; call SubKyuyoClear beforehand if leftovers of an
    // earlier row would matter.
    if (!cursors().Kyuyo.valid()) return;
    kakei().KyuyoRec.KyuyoCd = cursors().Kyuyo.i16(0);
    kakei().KyuyoRec.KyuyoNm = cursors().Kyuyo.str(1);
    kakei().KyuyoRec.BankCd = cursors().Kyuyo.i16(2);
}
void SubKyuyoClear() { kakei().KyuyoRec = KyuyoRecord{}; }
bool FncKyuyoNext(int16_t handle)
{
    if (!next(kakei().DbKakeiset, cursors().Kyuyo, handle)) return false;
    SubKyuyoRead();
    return true;
}
// Selector 0 is the one accepted value; any other returns false before the database is reached.
// KyuyoCd is written too, so to renumber 3 to 5 the condition must be built while the record still
// holds 3, and 5 stored afterwards.
bool FncKyuyoUpdate(const QString& condition, uint8_t selector)
{
    if (selector != 0) return false;
    const QList<common::SqlAssignment> set =
        QList<common::SqlAssignment>{assign("KyuyoCd", bnum(kakei().KyuyoRec.KyuyoCd)),
                                     assign("KyuyoNm", btext(kakei().KyuyoRec.KyuyoNm)),
                                     assign("BankCd", bnum(kakei().KyuyoRec.BankCd))};
    return kakei().DbKakeiset && kakei().DbKakeiset->FncUpdateBound(kTable, set, condition);
}
bool FncKyuyoInsert()
{
    return kakei().DbKakeiset &&
           kakei().DbKakeiset->FncInsertBound(
               kTable, {},
               QVariantList{bnum(kakei().KyuyoRec.KyuyoCd), btext(kakei().KyuyoRec.KyuyoNm),
                            bnum(kakei().KyuyoRec.BankCd)});
}
QString FncKyuyoWhere(int16_t selector)
{
    switch (selector) {
        case 0:
            return "KyuyoCd" + kakei().JokenOpe + num(kakei().KyuyoRec.KyuyoCd);
        case 1:
            // A sort clause without a condition: putting WHERE in front of it would make invalid
            // SQL.
            return QStringLiteral("ORDER BY KyuyoCd");
        case 2:
            // Two separate operators allow a search for the same name under another code: with
            // JokenOpe "<>" and JokenOpe2 "=", code 3 is excluded while the name has to match.
            return "KyuyoCd" + kakei().JokenOpe + num(kakei().KyuyoRec.KyuyoCd) + " AND KyuyoNm" +
                   kakei().JokenOpe2 + text(kakei().KyuyoRec.KyuyoNm);
        default:
            return unknownSelector("basIOKyuyo", selector);
    }
}
}  // namespace basIOKyuyo

namespace basIOKyuyoSyurui {
void SubKyuyoSyuruiFirst(int16_t handle)
{
    cursors().KyuyoSyurui.take(kakei().DbKakeiset.get(), handle);
    SubKyuyoSyuruiRead();
}
void SubKyuyoSyuruiRead()
{
    // Keeps the earlier record when the cursor is not valid.
    if (!cursors().KyuyoSyurui.valid()) return;
    kakei().KyuyoSyuruiRec.KyuyoCd = cursors().KyuyoSyurui.i16(0);
    kakei().KyuyoSyuruiRec.KyuyoCdSub = cursors().KyuyoSyurui.i16(1);
    kakei().KyuyoSyuruiRec.KyuyoNmSub = cursors().KyuyoSyurui.str(2);
}
bool FncKyuyoSyuruiUpdate(const QString& condition)
{
    const KyuyoSyuruiRecord& r = kakei().KyuyoSyuruiRec;
    // Both codes are written along with the name, so a condition that matches several rows would
    // give all of them the same pair of codes.
    const QList<common::SqlAssignment> set = QList<common::SqlAssignment>{
        assign("KyuyoCd", bnum(r.KyuyoCd)), assign("KyuyoCdSub", bnum(r.KyuyoCdSub)),
        assign("KyuyoNmSub", btext(r.KyuyoNmSub))};
    return kakei().DbKakeiset && kakei().DbKakeiset->FncUpdateBound(kTable, set, condition);
}
bool FncKyuyoSyuruiInsert()
{
    const KyuyoSyuruiRecord& r = kakei().KyuyoSyuruiRec;
    return kakei().DbKakeiset &&
           kakei().DbKakeiset->FncInsertBound(
               kTable, {}, QVariantList{bnum(r.KyuyoCd), bnum(r.KyuyoCdSub), btext(r.KyuyoNmSub)});
}
QString FncKyuyoSyuruiWhere(int16_t selector)
{
    const KyuyoSyuruiRecord& r = kakei().KyuyoSyuruiRec;
    switch (selector) {
        // Selector 0 addresses one KyuyoCd and KyuyoCdSub pair, selector 1 everything under a
        // KyuyoCd, whatever its KyuyoCdSub.
        case 0:
            return "KyuyoCd" + kakei().JokenOpe + num(r.KyuyoCd) + " AND KyuyoCdSub" +
                   kakei().JokenOpe + num(r.KyuyoCdSub);
        case 1:
            return "KyuyoCd" + kakei().JokenOpe + num(r.KyuyoCd);
        default:
            return unknownSelector("basIOKyuyoSyurui", selector);
    }
}
}  // namespace basIOKyuyoSyurui

namespace basIOKyuyoHimoku {
void SubKyuyoHimokuFirst(int16_t handle)
{
    cursors().KyuyoHimoku.take(kakei().DbKakeiset.get(), handle);
    SubKyuyoHimokuRead();
}
void SubKyuyoHimokuRead()
{
    if (!cursors().KyuyoHimoku.valid()) return;
    KyuyoHimokuRecord& r = kakei().KyuyoHimokuRec;
    r.KyuyoCd = cursors().KyuyoHimoku.i16(0);
    r.KyuyoCdSub = cursors().KyuyoHimoku.i16(1);
    r.KyuyoHmkSeqNo = cursors().KyuyoHimoku.i16(2);
    r.HmkType = cursors().KyuyoHimoku.u8(3);
    r.HmkSeqCd = cursors().KyuyoHimoku.i32(4);
    r.BankCd = cursors().KyuyoHimoku.i16(5);
    // These two fields are not among the six columns read. They are reset so that the name and
    // edit mark of the previous row do not carry over; a caller that needs HmkNm sets it after
    // each read.
    r.HmkNm = QString();
    r.EditFlg = 0;
}
bool FncKyuyoHimokuNext(int16_t handle)
{
    if (!next(kakei().DbKakeiset, cursors().KyuyoHimoku, handle)) return false;
    SubKyuyoHimokuRead();
    return true;
}
// Stores the six table columns; HmkNm and EditFlg stay in memory.
bool FncKyuyoHimokuInsert()
{
    const KyuyoHimokuRecord& r = kakei().KyuyoHimokuRec;
    return kakei().DbKakeiset &&
           kakei().DbKakeiset->FncInsertBound(
               kTable, {},
               QVariantList{bnum(r.KyuyoCd), bnum(r.KyuyoCdSub), bnum(r.KyuyoHmkSeqNo),
                            bnum(r.HmkType), bnum(r.HmkSeqCd), bnum(r.BankCd)});
}
QString FncKyuyoHimokuWhere(int16_t selector)
{
    const KyuyoHimokuRecord& r = kakei().KyuyoHimokuRec;
    const QString& op = kakei().JokenOpe;
    // Shared start of selectors 0, 2 and 3. With "=", KyuyoCd 1 and KyuyoCdSub 2 it reads
    // "KyuyoCd=1 AND KyuyoCdSub=2".
    const QString kind =
        "KyuyoCd" + op + num(r.KyuyoCd) + " AND KyuyoCdSub" + op + num(r.KyuyoCdSub);
    switch (selector) {
        case 0:
            // The sort is part of the returned text, so nothing more can be added to the condition
            // with AND; selector 2 gives the same pair without a sort for that purpose or for
            // deletes and updates.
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
    // From here on the connection is DbKakeiData, not DbKakeiset.
    cursors().KyuyoDate.take(kakei().DbKakeiData.get(), handle);
    SubKyuyoDateRead();
}
void SubKyuyoDateRead()
{
    // An invalid cursor leaves the four fields untouched.
    if (!cursors().KyuyoDate.valid()) return;
    kakei().KyuyoDateRec.KyuyoType = cursors().KyuyoDate.u8(0);
    kakei().KyuyoDateRec.KyuyoCd = cursors().KyuyoDate.i16(1);
    kakei().KyuyoDateRec.KyuyoCdSub = cursors().KyuyoDate.i16(2);
    kakei().KyuyoDateRec.KyuyoDate = cursors().KyuyoDate.i32(3);
}
void SubKyuyoDateClear() { kakei().KyuyoDateRec = KyuyoDateRecord{}; }
bool FncKyuyoDateNext(int16_t handle)
{
    if (!next(kakei().DbKakeiData, cursors().KyuyoDate, handle)) return false;
    SubKyuyoDateRead();
    return true;
}
bool FncKyuyoDateUpdate(const QString& condition, uint8_t selector)
{
    const KyuyoDateRecord& r = kakei().KyuyoDateRec;
    QList<common::SqlAssignment> set;
    // Selector 0 writes the whole row, selector 1 changes KyuyoCdSub alone and leaves type, code
    // and date as stored. Other values return false without running anything.
    if (selector == 0)
        set = QList<common::SqlAssignment>{
            assign("KyuyoType", bnum(r.KyuyoType)), assign("KyuyoCd", bnum(r.KyuyoCd)),
            assign("KyuyoCdSub", bnum(r.KyuyoCdSub)), assign("KyuyoDate", bnum(r.KyuyoDate))};
    else if (selector == 1)
        set = {assign("KyuyoCdSub", bnum(r.KyuyoCdSub))};
    else
        return false;
    return kakei().DbKakeiData && kakei().DbKakeiData->FncUpdateBound(kTable, set, condition);
}
bool FncKyuyoDateInsert()
{
    const KyuyoDateRecord& r = kakei().KyuyoDateRec;
    return kakei().DbKakeiData &&
           kakei().DbKakeiData->FncInsertBound(kTable, {},
                                               QVariantList{bnum(r.KyuyoType), bnum(r.KyuyoCd),
                                                            bnum(r.KyuyoCdSub), bnum(r.KyuyoDate)});
}
QString FncKyuyoDateWhere(int16_t selector)
{
    const KyuyoDateRecord& r = kakei().KyuyoDateRec;
    const QString& op = kakei().JokenOpe;
    // Each string extends the one before, so a change to s0 or s1 reaches the selectors built on
    // them.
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
            // KyuyoDate must hold a year and month here, not a full date, because the day is
            // appended as digits: 202402 gives "BETWEEN 20240201 AND 20240231". The fixed 31 also
            // serves short months, as the numbers are merely compared. A full date in the record
            // would produce ten-digit bounds that match no eight-digit date.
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
    cursors().KyuyoData.take(kakei().DbKakeiData.get(), handle);
    SubKyuyoDataRead(mode);
}
// The mode has to fit the query: 0 expects the five table columns, 1 a single value in the first
// column. Any other mode reads nothing.
void SubKyuyoDataRead(uint8_t mode)
{
    if (!cursors().KyuyoData.valid()) return;
    if (mode == 1) {
        // Only the price is replaced; type, code, date and KyuyoHmkSeqNo keep what the caller put
        // there, for instance to build the condition.
        kakei().KyuyoDataRec.KyuyoPrice = cursors().KyuyoData.i32(0);
        return;
    }
    if (mode != 0) return;
    kakei().KyuyoDataRec.KyuyoType = cursors().KyuyoData.u8(0);
    kakei().KyuyoDataRec.KyuyoCd = cursors().KyuyoData.i16(1);
    kakei().KyuyoDataRec.KyuyoDate = cursors().KyuyoData.i32(2);
    kakei().KyuyoDataRec.KyuyoHmkSeqNo = cursors().KyuyoData.i16(3);
    kakei().KyuyoDataRec.KyuyoPrice = cursors().KyuyoData.i32(4);
}
void SubKyuyoDataClear() { kakei().KyuyoDataRec = KyuyoDataRecord{}; }
bool FncKyuyoDataNext(int16_t handle)
{
    if (!next(kakei().DbKakeiData, cursors().KyuyoData, handle)) return false;
    // Stepping uses mode 0, so it suits results with all five columns; a result meant for mode 1
    // would have its single value taken as KyuyoType.
    SubKyuyoDataRead(0);
    return true;
}
bool FncKyuyoDataInsert()
{
    const KyuyoDataRecord& r = kakei().KyuyoDataRec;
    return kakei().DbKakeiData &&
           kakei().DbKakeiData->FncInsertBound(
               kTable, {},
               QVariantList{bnum(r.KyuyoType), bnum(r.KyuyoCd), bnum(r.KyuyoDate),
                            bnum(r.KyuyoHmkSeqNo), bnum(r.KyuyoPrice)});
}
QString FncKyuyoDataWhere(int16_t selector)
{
    const KyuyoDataRecord& r = kakei().KyuyoDataRec;
    const QString& op = kakei().JokenOpe;
    // The conditions narrow step by step: type, then code, then date, and with selector 3 the
    // single KyuyoHmkSeqNo. JokenOpe is used in every comparison, so an operator other than "="
    // applies to all of them.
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
