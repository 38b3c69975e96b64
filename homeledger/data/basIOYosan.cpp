/*
 * Reads, inserts, queries and replaces budget rows through one shared record buffer,
 * kakei().YosanRec. SubYosanFirst and FncYosanNext attach the module cursor to an open handle and
 * SubYosanRead copies the row into the buffer. FncYosanInsert and FncYosanWhere work the other way
 * and take their values from it, so a caller fills the buffer, and JokenOpe for a condition,
 * beforehand. The handle stays the caller's to close.
 */
#include "homeledger/data/basIOYosan.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOYosan {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.Yosan; }
using namespace ledgersql;
}  // namespace

void SubYosanFirst(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeiData.get(), handle);
    SubYosanRead();
}

void SubYosanRead()
{
    // Columns are taken by position, so the select must deliver month, kind, item and price in
    // that order. Without a valid cursor the buffer keeps its former contents.
    if (!moduleCursor().valid()) return;
    kakei().YosanRec.YosanMonth = moduleCursor().i16(0);
    kakei().YosanRec.HmkType = moduleCursor().u8(1);
    kakei().YosanRec.HmkSeqCd = moduleCursor().i32(2);
    kakei().YosanRec.YosanPrice = moduleCursor().i32(3);
}

void SubYosanClear() { kakei().YosanRec = YosanRecord{}; }

bool FncYosanNext(int16_t handle)
{
    if (!kakei().DbKakeiData || !kakei().DbKakeiData->RCNext(handle)) return false;
    moduleCursor().take(kakei().DbKakeiData.get(), handle);
    SubYosanRead();
    return true;
}

bool FncYosanInsert()
{
    const YosanRecord& r = kakei().YosanRec;
    return kakei().DbKakeiData &&
           kakei().DbKakeiData->FncInsertBound(kTable, {},
                                               QVariantList{bnum(r.YosanMonth), bnum(r.HmkType),
                                                            bnum(r.HmkSeqCd), bnum(r.YosanPrice)});
}

QString FncYosanWhere(int16_t selector)
{
    const YosanRecord& r = kakei().YosanRec;
    const QString& op = kakei().JokenOpe;
    switch (selector) {
        case 0:
            return "HmkType" + op + num(r.HmkType);
        case 1:
            // Ignores JokenOpe and the buffer. The bare OR needs brackets when a caller joins it
            // to another condition with AND.
            return QStringLiteral("HmkType = 0  OR  HmkType = 1");
        case 2:
            return "YosanMonth" + op + num(r.YosanMonth) + " AND HmkType" + op + num(r.HmkType) +
                   " AND HmkSeqCd" + op + num(r.HmkSeqCd);
        case 3:
            return "HmkType" + op + num(r.HmkType) + " AND HmkSeqCd" + op + num(r.HmkSeqCd) +
                   " AND YosanMonth" + op + num(r.YosanMonth);
        default:
            return unknownSelector("basIOYosan", selector);
    }
}

// Builds its condition from the arguments alone, so YosanRec, JokenOpe and the module cursor stay
// as they were.
int32_t FncYosanPrice(int16_t month, uint8_t hmkType, int32_t hmkSeqCd)
{
    if (!kakei().DbKakeiData) return 0;
    const QString where = QStringLiteral("WHERE YosanMonth=") + QString::number(month) +
                          QStringLiteral(" AND HmkType=") + QString::number(hmkType) +
                          QStringLiteral(" AND HmkSeqCd=") + QString::number(hmkSeqCd);
    const int16_t h =
        kakei().DbKakeiData->RcOpen(QStringLiteral("SELECT YosanPrice"), "FROM " + kTable, where);
    if (h <= 0) return 0;
    const int32_t amount = int32_t(
        ledgersql::toInteger(kakei().DbKakeiData->GetData(h, QStringLiteral("YosanPrice"), 0)));
    kakei().DbKakeiData->RcClose(h);
    return amount;
}

bool FncYosanDeleteAll()
{
    return kakei().DbKakeiData && kakei().DbKakeiData->DbDelete(kTable, QString());
}

// Each early return leaves before the commit, so the guard rolls back the delete and the inserts
// together. YosanRec ends up holding the last row tried, and an empty list just empties the table.
bool FncYosanReplaceAll(const std::vector<YosanRecord>& rows)
{
    if (!kakei().DbKakeiData) return false;
    common::TransactionGuard tx(*kakei().DbKakeiData);
    if (!tx.ok() || !FncYosanDeleteAll()) return false;
    for (const YosanRecord& r : rows) {
        kakei().YosanRec = r;
        if (!FncYosanInsert()) return false;
    }
    return tx.commit();
}

}  // namespace basIOYosan
}  // namespace homeledger
