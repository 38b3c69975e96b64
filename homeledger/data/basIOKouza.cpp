/*
 * Exchanges account rows between DbKakeiset and the shared KouzaRec. A caller opens a query,
 * passes its handle to SubKouzaFirst and then repeats FncKouzaNext until it returns false, using
 * KouzaRec between the calls. FncKouzaUpdate, FncKouzaInsert and FncKouzaWhere work from the same
 * record, so reading and editing cannot be interleaved without saving first.
 */
#include "homeledger/data/basIOKouza.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOKouza {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.Kouza; }
using namespace ledgersql;
}  // namespace

void SubKouzaFirst(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubKouzaRead();
}

void SubKouzaRead()
{
    // With an invalid cursor nothing is assigned and the account read earlier stays in KouzaRec.
    if (!moduleCursor().valid()) return;
    KouzaRecord& r = kakei().KouzaRec;
    const Cursor& c = moduleCursor();
    // The ten positions assume the table's own column order; a query with fewer or rearranged
    // columns would fill the wrong fields.
    r.BankCd = c.i16(0);
    r.BankType = c.u8(1);
    r.BankNm = c.str(2);
    r.BranchNm = c.str(3);
    r.AccountNm = c.str(4);
    r.BankNo = c.str(5);
    r.StartBalance = c.i32(6);
    r.KMemo = c.str(7);
    r.CancelFlg = c.i16(8);
    r.DispNo = c.i16(9);
}

// The handle has to advance before the cursor takes it and the record is refilled. A false result
// leaves the previous account in place.
bool FncKouzaNext(int16_t handle)
{
    if (!kakei().DbKakeiset || !kakei().DbKakeiset->RCNext(handle)) return false;
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubKouzaRead();
    return true;
}

bool FncKouzaUpdate(const QString& condition)
{
    const KouzaRecord& r = kakei().KouzaRec;
    // BankCd is not among the assignments, so an account keeps its code; the condition has to pick
    // the row, for example with selector 1 of FncKouzaWhere.
    const QList<common::SqlAssignment> set{
        assign("BankType", bnum(r.BankType)),  assign("BankNm", btext(r.BankNm)),
        assign("BranchNm", btext(r.BranchNm)), assign("AccountNm", btext(r.AccountNm)),
        assign("BankNo", btext(r.BankNo)),     assign("StartBalance", bnum(r.StartBalance)),
        assign("KMemo", btext(r.KMemo)),       assign("CancelFlg", bnum(r.CancelFlg)),
        assign("DispNo", bnum(r.DispNo))};
    return kakei().DbKakeiset && kakei().DbKakeiset->FncUpdateBound(kTable, set, condition);
}

bool FncKouzaInsert()
{
    const KouzaRecord& r = kakei().KouzaRec;
    // BankCd comes first here, unlike in the update, because a new row needs its code; the order
    // is that of SubKouzaRead.
    const QVariantList values =
        QVariantList{bnum(r.BankCd),     bnum(r.BankType), btext(r.BankNm),      btext(r.BranchNm),
                     btext(r.AccountNm), btext(r.BankNo),  bnum(r.StartBalance), btext(r.KMemo),
                     bnum(r.CancelFlg),  bnum(r.DispNo)};
    return kakei().DbKakeiset && kakei().DbKakeiset->FncInsertBound(kTable, {}, values);
}

QString FncKouzaWhere(int16_t selector)
{
    const KouzaRecord& r = kakei().KouzaRec;
    switch (selector) {
        case 0:
            return "BankType" + kakei().JokenOpe + num(r.BankType);
        case 1:
            return "BankCd" + kakei().JokenOpe + num(r.BankCd);
        case 2:
            return "BankNm" + kakei().JokenOpe + text(r.BankNm);
        case 3:
            // One operator serves both comparisons. With "=" and zeros in the record this is
            // "BankType=0 AND CancelFlg=0"; with "<>" both parts would be negated.
            return "BankType" + kakei().JokenOpe + num(r.BankType) + " AND CancelFlg" +
                   kakei().JokenOpe + num(r.CancelFlg);
        default:
            return unknownSelector("basIOKouza", selector);
    }
}

}  // namespace basIOKouza
}  // namespace homeledger
