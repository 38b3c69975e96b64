/*
 * Reads and inserts the mirror rows of revolving purchases through the shared SuiRevRec buffer.
 * SubSuiRevFirst takes the handle of an open DbKakeiData query, and FncSuiRevNext continues until
 * it returns false. FncSuiRevWhere builds its text from the buffer and JokenOpe, so loading
 * another row changes the next condition.
 */
#include "homeledger/data/basIOSuiRev.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOSuiRev {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.SuiRev; }
using namespace ledgersql;
}  // namespace

void SubSuiRevFirst(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeiData.get(), handle);
    SubSuiRevRead();
}

void SubSuiRevRead()
{
    if (!moduleCursor().valid()) return;
    SuiRevRecord& r = kakei().SuiRevRec;
    r.HmkType = moduleCursor().u8(0);
    r.HmkSeqCd = moduleCursor().i32(1);
    r.SuitouDate = moduleCursor().i32(2);
    r.CreditCd = moduleCursor().i16(3);
    r.KouzaCd = moduleCursor().i16(4);
    r.SuitouSeqNo = moduleCursor().i32(5);
    r.Price = moduleCursor().i32(6);
    // The name is not a column of the table. Clearing it keeps the name set for an earlier row
    // from staying with this one.
    r.HmkNm = QString();
}

void SubSuiRevClear() { kakei().SuiRevRec = SuiRevRecord{}; }

bool FncSuiRevNext(int16_t handle)
{
    if (!kakei().DbKakeiData || !kakei().DbKakeiData->RCNext(handle)) return false;
    moduleCursor().take(kakei().DbKakeiData.get(), handle);
    SubSuiRevRead();
    return true;
}

bool FncSuiRevInsert()
{
    const SuiRevRecord& r = kakei().SuiRevRec;
    const QVariantList values =
        QVariantList{bnum(r.HmkType), bnum(r.HmkSeqCd),    bnum(r.SuitouDate), bnum(r.CreditCd),
                     bnum(r.KouzaCd), bnum(r.SuitouSeqNo), bnum(r.Price)};
    return kakei().DbKakeiData && kakei().DbKakeiData->FncInsertBound(kTable, {}, values);
}

QString FncSuiRevWhere(int16_t selector)
{
    const SuiRevRecord& r = kakei().SuiRevRec;
    const QString& op = kakei().JokenOpe;
    switch (selector) {
        case 0:
            return "CreditCd" + op + num(r.CreditCd);
        case 1:
            // The sort clause ends the text, so no further AND condition can be appended to it.
            return "CreditCd" + op + num(r.CreditCd) + " ORDER BY SuitouDate";
        case 6:
            // JokenOpe goes into all three comparisons, so "=" is needed to single out one row:
            // number 12, date 20240405 and card 3 give SuitouSeqNo=12 AND SuitouDate=20240405 AND
            // CreditCd=3.
            return "SuitouSeqNo" + op + num(r.SuitouSeqNo) + " AND SuitouDate" + op +
                   num(r.SuitouDate) + " AND CreditCd" + op + num(r.CreditCd);
        case 7:
            return "SuitouDate" + op + num(r.SuitouDate);
        default:
            return unknownSelector("basIOSuiRev", selector);
    }
}

}  // namespace basIOSuiRev
}  // namespace homeledger
