/*
 * Carries daily garbage amounts per packaging kind between the yearly database and the shared
 * record kakei().Dust2Rec. SubDust2First takes over an open query and loads its current row;
 * FncDust2Next advances, reloads the record and returns false when there is no connection or no
 * further row. Insert and update both draw on columns(), so a new column has to be added there and
 * in SubDust2Read.
 */
#include "homeledger/data/basIODust2.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIODust2 {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.Dust2; }
using namespace ledgersql;

// The record as "column=value" in the table's column order.
QList<common::SqlAssignment> columns(const Dust2Record& r)
{
    // The order matters to the insert, which drops the names and keeps the positions.
    QList<common::SqlAssignment> out;
    auto add = [&](const QString& column, const QVariant& value) { out << assign(column, value); };
    add("DustDate", bnum(r.DustDate));
    add("PackCd", bnum(r.PackCd));
    add("RecycleDustNum", bnum(r.RecycleDustNum));
    add("DumpDustNum", bnum(r.DumpDustNum));
    return out;
}
}  // namespace

void SubDust2First(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeiData.get(), handle);
    SubDust2Read();
}

void SubDust2Read()
{
    // An invalid cursor leaves the previous row's values in place.
    if (!moduleCursor().valid()) return;
    kakei().Dust2Rec.DustDate = moduleCursor().i32(0);
    kakei().Dust2Rec.PackCd = moduleCursor().i16(1);
    kakei().Dust2Rec.RecycleDustNum = moduleCursor().i32(2);
    kakei().Dust2Rec.DumpDustNum = moduleCursor().i32(3);
}

void SubDust2Clear() { kakei().Dust2Rec = Dust2Record{}; }

bool FncDust2Next(int16_t handle)
{
    if (!kakei().DbKakeiData || !kakei().DbKakeiData->RCNext(handle)) return false;
    moduleCursor().take(kakei().DbKakeiData.get(), handle);
    SubDust2Read();
    return true;
}

bool FncDust2Update(const QString& condition)
{
    // Date and kind are rewritten together with the amounts, so a condition that matches several
    // rows would give them all the same date and kind.
    return kakei().DbKakeiData &&
           kakei().DbKakeiData->FncUpdateBound(kTable, columns(kakei().Dust2Rec), condition);
}

bool FncDust2Insert()
{
    return kakei().DbKakeiData &&
           kakei().DbKakeiData->FncInsertBound(kTable, {}, valuesOf(columns(kakei().Dust2Rec)));
}

QString FncDust2Where(int16_t selector)
{
    const Dust2Record& r = kakei().Dust2Rec;
    const QString& op = kakei().JokenOpe;
    switch (selector) {
        case 0:
            return "DustDate" + op + num(r.DustDate);
        case 1:
            return "PackCd" + op + num(r.PackCd);
        case 2:
            // The operator applies to both columns here: ">=" with PackCd 3 also takes in kinds
            // above 3.
            return "DustDate" + op + num(r.DustDate) + " AND PackCd" + op + num(r.PackCd);
        case 3:
            // The kind is tied to "=" and only the date follows JokenOpe, so ">=" means this one
            // kind from the date onwards.
            return "PackCd=" + num(r.PackCd) + " AND DustDate" + op + num(r.DustDate);
        case 4:
            // JokenOpe plays no part; DustDate is the first day and JokenToDate the last, both
            // included.
            return "PackCd=" + num(r.PackCd) + " AND DustDate>=" + num(r.DustDate) +
                   " AND DustDate<=" + num(kakei().JokenToDate);
        default:
            return unknownSelector("basIODust2", selector);
    }
}

}  // namespace basIODust2
}  // namespace homeledger
