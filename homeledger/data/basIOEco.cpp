/*
 * Exchanges environmental items between the DbKakeiset connection and the shared record
 * kakei().EcoRec. A query handle goes to SubEcoFirst, then FncEcoNext walks on until it returns
 * false, and each row read replaces the one before. Both write functions send the whole record, so
 * a caller who wants to change one field must load the row first or the other columns are
 * overwritten with whatever the record holds.
 */
#include "homeledger/data/basIOEco.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOEco {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.Eco; }
using namespace ledgersql;

// The record as "column=value" in the table's column order.
QList<common::SqlAssignment> columns(const EcoRecord& r)
{
    // Values are inserted by position; this order also has to match the indexes in SubEcoRead.
    QList<common::SqlAssignment> out;
    auto add = [&](const QString& column, const QVariant& value) { out << assign(column, value); };
    add("DataType", bnum(r.DataType));
    add("KankyoHmkCd", bnum(r.KankyoHmkCd));
    add("KankyoHmkNm", btext(r.KankyoHmkNm));
    add("KankyoHmkTaniNm", btext(r.KankyoHmkTaniNm));
    // The two factors are floats and go through bsingle, not through bnum like the whole numbers;
    // SubEcoRead fetches them with f32 accordingly.
    add("Co2Keisu", bsingle(r.Co2Keisu));
    add("N2Keisu", bsingle(r.N2Keisu));
    add("HmkType", bnum(r.HmkType));
    add("HmkSeqCd", bnum(r.HmkSeqCd));
    add("Bunryo", bnum(r.Bunryo));
    return out;
}
}  // namespace

void SubEcoFirst(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubEcoRead();
}

void SubEcoRead()
{
    if (!moduleCursor().valid()) return;
    EcoRecord& r = kakei().EcoRec;
    const Cursor& c = moduleCursor();
    // The query must select all nine columns in table order, as only the index ties a value to its
    // field.
    r.DataType = c.u8(0);
    r.KankyoHmkCd = c.i16(1);
    r.KankyoHmkNm = c.str(2);
    r.KankyoHmkTaniNm = c.str(3);
    r.Co2Keisu = c.f32(4);
    r.N2Keisu = c.f32(5);
    r.HmkType = c.u8(6);
    r.HmkSeqCd = c.i32(7);
    r.Bunryo = c.i32(8);
}

bool FncEcoNext(int16_t handle)
{
    // The connection is tested before the step, and a failed step leaves cursor and record
    // untouched.
    if (!kakei().DbKakeiset || !kakei().DbKakeiset->RCNext(handle)) return false;
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubEcoRead();
    return true;
}

bool FncEcoUpdate(const QString& condition)
{
    return kakei().DbKakeiset &&
           kakei().DbKakeiset->FncUpdateBound(kTable, columns(kakei().EcoRec), condition);
}

bool FncEcoInsert()
{
    return kakei().DbKakeiset &&
           kakei().DbKakeiset->FncInsertBound(kTable, {}, valuesOf(columns(kakei().EcoRec)));
}

QString FncEcoWhere(int16_t selector)
{
    switch (selector) {
        case 0:
        case 1:
            return "DataType" + kakei().JokenOpe + num(kakei().EcoRec.DataType);
        case 4:
            // Item codes are looked up within a data type, so both columns are compared, each with
            // JokenOpe; "=" is needed to hit a single item.
            return "DataType" + kakei().JokenOpe + num(kakei().EcoRec.DataType) +
                   " AND KankyoHmkCd" + kakei().JokenOpe + num(kakei().EcoRec.KankyoHmkCd);
        default:
            return unknownSelector("basIOEco", selector);
    }
}

}  // namespace basIOEco
}  // namespace homeledger
