/*
 * Moves card-withdrawal rows between the yearly database and kakei().BunkatuRec, the shared record
 * through which callers pass data in and out. A caller hands an open query's handle to
 * SubBunkatuFirst, then steps with FncBunkatuNext until it returns false; each row read overwrites
 * the record. For writing, the record is filled first and then sent by the insert or update.
 * FncBunkatuWhere takes its values from the same record, so reading another row before building a
 * condition changes that condition.
 */
#include "homeledger/data/basIOBunkatu.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOBunkatu {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.Bunkatu; }
using namespace ledgersql;

// The record as "column=value" in the table's column order.
QList<common::SqlAssignment> columns(const BunkatuRecord& r)
{
    // FncBunkatuInsert sends these values without column names, so a swapped pair here would land
    // in the wrong columns.
    QList<common::SqlAssignment> out;
    auto add = [&](const QString& column, int64_t value) { out << assign(column, bnum(value)); };
    add("HmkType", r.HmkType);
    add("HmkSeqCd", r.HmkSeqCd);
    add("SuitouDate", r.SuitouDate);
    add("SuitouSeqNo", r.SuitouSeqNo);
    add("CreditCd", r.CreditCd);
    add("BunkatuSeqNo", r.BunkatuSeqNo);
    add("HikiDate", r.HikiDate);
    add("BunkatuPrice", r.BunkatuPrice);
    add("TotalNum", r.TotalNum);
    return out;
}
}  // namespace

void SubBunkatuFirst(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeiData.get(), handle);
    SubBunkatuRead();
}

void SubBunkatuRead()
{
    // Without a valid cursor the record keeps its former content.
    if (!moduleCursor().valid()) return;
    BunkatuRecord& r = kakei().BunkatuRec;
    // Fields are fetched by position 0-8, so the query must select all nine columns in table
    // order.
    r.HmkType = moduleCursor().u8(0);
    r.HmkSeqCd = moduleCursor().i32(1);
    r.SuitouDate = moduleCursor().i32(2);
    r.SuitouSeqNo = moduleCursor().i32(3);
    r.CreditCd = moduleCursor().i16(4);
    r.BunkatuSeqNo = moduleCursor().i16(5);
    r.HikiDate = moduleCursor().i32(6);
    r.BunkatuPrice = moduleCursor().i32(7);
    r.TotalNum = moduleCursor().i16(8);
}

void SubBunkatuClear() { kakei().BunkatuRec = BunkatuRecord{}; }

bool FncBunkatuNext(int16_t handle)
{
    if (!kakei().DbKakeiData || !kakei().DbKakeiData->RCNext(handle)) return false;
    moduleCursor().take(kakei().DbKakeiData.get(), handle);
    SubBunkatuRead();
    return true;
}

bool FncBunkatuUpdate(const QString& condition)
{
    return kakei().DbKakeiData &&
           kakei().DbKakeiData->FncUpdateBound(kTable, columns(kakei().BunkatuRec), condition);
}

bool FncBunkatuInsert()
{
    return kakei().DbKakeiData &&
           kakei().DbKakeiData->FncInsertBound(kTable, {}, valuesOf(columns(kakei().BunkatuRec)));
}

QString FncBunkatuWhere(int16_t selector)
{
    const BunkatuRecord& r = kakei().BunkatuRec;
    const QString& op = kakei().JokenOpe;
    auto period = [&] {
        // With HikiDate 100 and JokenToDate 200, "<==>" gives "HikiDate>=100 AND HikiDate<=200",
        // both ends included. Any other operator is pasted in as it stands, and JokenToDate is
        // ignored.
        if (op == QLatin1String("<==>"))
            return "HikiDate>=" + num(r.HikiDate) + " AND HikiDate<=" + num(kakei().JokenToDate);
        return "HikiDate" + op + num(r.HikiDate);
    };
    switch (selector) {
        case 3:
            // Only period() understands "<==>"; selectors 3 and 6 need a plain SQL operator, which
            // is applied to each column separately.
            return "SuitouDate" + op + num(r.SuitouDate) + " AND SuitouSeqNo" + op +
                   num(r.SuitouSeqNo) + " AND BunkatuSeqNo" + op + num(r.BunkatuSeqNo);
        case 6:
            return "SuitouSeqNo" + op + num(r.SuitouSeqNo) + " AND SuitouDate" + op +
                   num(r.SuitouDate);
        case 7:
            return period();
        case 8:
            return period() + " AND CreditCd=" + num(r.CreditCd);
        default:
            return unknownSelector("basIOBunkatu", selector);
    }
}

}  // namespace basIOBunkatu
}  // namespace homeledger
