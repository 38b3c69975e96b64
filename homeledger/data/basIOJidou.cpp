/*
 * Moves rows of the automatic-entry table between DbKakeiset and the shared JidouRec, one row at a
 * time. SubJidouFirst ties the module cursor to an opened handle and fills the record, and
 * FncJidouNext advances and refills it. Updates, inserts and conditions take their values from
 * that same record, so a caller fills JidouRec first; reading another row overwrites whatever was
 * not saved.
 */
#include "homeledger/data/basIOJidou.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOJidou {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.Jidou; }
using namespace ledgersql;
}  // namespace

void SubJidouFirst(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubJidouRead();
}

void SubJidouRead()
{
    // Without a valid cursor the record keeps its former values, so a caller cannot tell from
    // JidouRec alone that nothing was read.
    if (!moduleCursor().valid()) return;
    JidouRecord& r = kakei().JidouRec;
    const Cursor& c = moduleCursor();
    // Columns are taken by position: the query behind the handle must deliver these fourteen in
    // table order, as "SELECT *" does.
    r.JidouSeqNo = c.i32(0);
    r.JidouType = c.u8(1);
    r.JidouDay = c.i16(2);
    r.StartMonth = c.i16(3);
    r.JidouDate = c.i32(4);
    r.HmkType = c.u8(5);
    r.HmkSeqCd = c.i32(6);
    r.BankCd = c.i16(7);
    r.TenkiFlg = c.i16(8);
    r.HmkBunryo = c.i32(9);
    r.HmkTaniNm = c.str(10);
    r.Price = c.i32(11);
    r.KouzaHurikaeCd = c.i16(12);
    r.JMemo = c.str(13);
}

bool FncJidouNext(int16_t handle)
{
    if (!kakei().DbKakeiset || !kakei().DbKakeiset->RCNext(handle)) return false;
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubJidouRead();
    return true;
}

// The condition alone decides which rows change, and every match receives the same values.
// JidouSeqNo is left out of the set, so rows keep their number.
bool FncJidouUpdate(const QString& condition)
{
    const JidouRecord& r = kakei().JidouRec;
    const QList<common::SqlAssignment> set{
        assign("JidouType", bnum(r.JidouType)),   assign("JidouDay", bnum(r.JidouDay)),
        assign("StartMonth", bnum(r.StartMonth)), assign("JidouDate", bnum(r.JidouDate)),
        assign("HmkType", bnum(r.HmkType)),       assign("HmkSeqCd", bnum(r.HmkSeqCd)),
        assign("BankCd", bnum(r.BankCd)),         assign("TenkiFlg", bnum(r.TenkiFlg)),
        assign("HmkBunryo", bnum(r.HmkBunryo)),   assign("HmkTaniNm", btext(r.HmkTaniNm)),
        assign("Price", bnum(r.Price)),           assign("KouzaHurikaeCd", bnum(r.KouzaHurikaeCd)),
        assign("JMemo", btext(r.JMemo))};
    return kakei().DbKakeiset && kakei().DbKakeiset->FncUpdateBound(kTable, set, condition);
}

bool FncJidouInsert()
{
    const JidouRecord& r = kakei().JidouRec;
    // Same order as the column positions in SubJidouRead; a new column has to be added in both
    // places.
    const QVariantList values = QVariantList{
        bnum(r.JidouSeqNo),     bnum(r.JidouType), bnum(r.JidouDay),   bnum(r.StartMonth),
        bnum(r.JidouDate),      bnum(r.HmkType),   bnum(r.HmkSeqCd),   bnum(r.BankCd),
        bnum(r.TenkiFlg),       bnum(r.HmkBunryo), btext(r.HmkTaniNm), bnum(r.Price),
        bnum(r.KouzaHurikaeCd), btext(r.JMemo)};
    return kakei().DbKakeiset && kakei().DbKakeiset->FncInsertBound(kTable, {}, values);
}

// With JokenOpe "=" and JidouDay 25, selector 1 gives "JidouDay=25", without the word WHERE.
QString FncJidouWhere(int16_t selector)
{
    switch (selector) {
        case 0:
            return "JidouSeqNo" + kakei().JokenOpe + num(kakei().JidouRec.JidouSeqNo);
        case 1:
            return "JidouDay" + kakei().JokenOpe + num(kakei().JidouRec.JidouDay);
        default:
            return unknownSelector("basIOJidou", selector);
    }
}

}  // namespace basIOJidou
}  // namespace homeledger
