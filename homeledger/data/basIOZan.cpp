/*
 * Moves opening balances between the table and the shared buffer kakei().ZanRec. SubZanFirst
 * attaches the module cursor to an open handle and SubZanRead copies the row; the update, the
 * insert and the condition builder take their values from the same buffer, which must be filled
 * first.
 */
#include "homeledger/data/basIOZan.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOZan {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.Zan; }
using namespace ledgersql;
}  // namespace

void SubZanFirst(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeiData.get(), handle);
    SubZanRead();
}

void SubZanRead()
{
    // Account comes first and balance second, by position; an invalid cursor leaves ZanRec
    // unchanged.
    if (!moduleCursor().valid()) return;
    kakei().ZanRec.KouzaCd = moduleCursor().i16(0);
    kakei().ZanRec.StartBalance = moduleCursor().i32(1);
}

void SubZanClear() { kakei().ZanRec = ZanRecord{}; }

// Writes both columns, the account code included, so ZanRec must hold the right KouzaCd even when
// only the balance changes.
bool FncZanUpdate(const QString& condition)
{
    const QList<common::SqlAssignment> set =
        QList<common::SqlAssignment>{assign("KouzaCd", bnum(kakei().ZanRec.KouzaCd)),
                                     assign("StartBalance", bnum(kakei().ZanRec.StartBalance))};
    return kakei().DbKakeiData && kakei().DbKakeiData->FncUpdateBound(kTable, set, condition);
}

bool FncZanInsert()
{
    return kakei().DbKakeiData &&
           kakei().DbKakeiData->FncInsertBound(
               kTable, {},
               QVariantList{bnum(kakei().ZanRec.KouzaCd), bnum(kakei().ZanRec.StartBalance)});
}

QString FncZanWhere(int16_t selector)
{
    switch (selector) {
        case 0:
            return "KouzaCd" + kakei().JokenOpe + num(kakei().ZanRec.KouzaCd);
        case 1:
            return "StartBalance" + kakei().JokenOpe + num(kakei().ZanRec.StartBalance);
        default:
            return unknownSelector("basIOZan", selector);
    }
}

// A missing connection gives -1 as well, so a caller can tell it from 0, a count without rows.
int32_t FncZanCount(const QString& condition)
{
    return kakei().DbKakeiData ? kakei().DbKakeiData->GetRcCount(kTable, condition) : -1;
}

}  // namespace basIOZan
}  // namespace homeledger
