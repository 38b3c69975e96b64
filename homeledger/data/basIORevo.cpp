/*
 * Carries rows of the revolving schedule between DbKakeiData and the shared RevoRec buffer.
 * SubRevoFirst and FncRevoNext load rows through one cursor, while update and insert take their
 * values from a single column list built from the buffer. FncRevoWhere turns the same buffer, with
 * JokenOpe and JokenToDate, into condition text, so a caller sets those fields first.
 */
#include "homeledger/data/basIORevo.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIORevo {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.Revo; }
using namespace ledgersql;

// The record as "column=value" in the table's column order.
QList<common::SqlAssignment> columns(const RevoRecord& r)
{
    // FncRevoInsert drops the names and passes the values alone, so another order here would put
    // numbers into the wrong columns. SubRevoRead relies on the same order for its positions.
    QList<common::SqlAssignment> out;
    auto add = [&](const QString& column, int64_t value) { out << assign(column, bnum(value)); };
    add("CreditCd", r.CreditCd);
    add("HikiDate", r.HikiDate);
    add("DataFlg", r.DataFlg);
    add("simeDate", r.simeDate);
    add("RevoPrice", r.RevoPrice);
    add("RevoBalance", r.RevoBalance);
    return out;
}
}  // namespace

void SubRevoFirst(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeiData.get(), handle);
    SubRevoRead();
}

void SubRevoRead()
{
    if (!moduleCursor().valid()) return;
    RevoRecord& r = kakei().RevoRec;
    r.CreditCd = moduleCursor().i16(0);
    r.HikiDate = moduleCursor().i32(1);
    r.DataFlg = moduleCursor().i16(2);
    r.simeDate = moduleCursor().i32(3);
    r.RevoPrice = moduleCursor().i32(4);
    r.RevoBalance = moduleCursor().i32(5);
}

void SubRevoClear() { kakei().RevoRec = RevoRecord{}; }

bool FncRevoNext(int16_t handle)
{
    if (!kakei().DbKakeiData || !kakei().DbKakeiData->RCNext(handle)) return false;
    moduleCursor().take(kakei().DbKakeiData.get(), handle);
    SubRevoRead();
    return true;
}

// All six columns are rewritten, the key included, so RevoRec must hold the complete row and not
// just the changed fields.
bool FncRevoUpdate(const QString& condition)
{
    return kakei().DbKakeiData &&
           kakei().DbKakeiData->FncUpdateBound(kTable, columns(kakei().RevoRec), condition);
}

bool FncRevoInsert()
{
    return kakei().DbKakeiData &&
           kakei().DbKakeiData->FncInsertBound(kTable, {}, valuesOf(columns(kakei().RevoRec)));
}

QString FncRevoWhere(int16_t selector)
{
    const RevoRecord& r = kakei().RevoRec;
    const QString& op = kakei().JokenOpe;
    switch (selector) {
        case 0:
            return "CreditCd=" + num(r.CreditCd) + " AND HikiDate" + op + num(r.HikiDate);
        case 1:
            // Both ends of the period are included, and JokenOpe plays no part here.
            return "CreditCd=" + num(r.CreditCd) + " AND HikiDate>=" + num(r.HikiDate) +
                   " AND HikiDate<=" + num(kakei().JokenToDate);
        case 2:
            return "CreditCd" + op + num(r.CreditCd);
        case 3:
            // JokenOpe applies to the date alone: with "=", card 3, date 20240427 and flag 1 the
            // text is CreditCd=3 AND HikiDate=20240427 AND DataFlg=1.
            return "CreditCd=" + num(r.CreditCd) + " AND HikiDate" + op + num(r.HikiDate) +
                   " AND DataFlg=" + num(r.DataFlg);
        case 4:
            return "HikiDate" + op + num(r.HikiDate);
        default:
            return unknownSelector("basIORevo", selector);
    }
}

}  // namespace basIORevo
}  // namespace homeledger
