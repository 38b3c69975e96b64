/*
 * Reads and writes the quick-input list through the shared buffer kakei().AssistRec.
 * SubAssistFirst and FncAssistNext point the module cursor at the current row and SubAssistRead
 * copies it. The condition, the update and the insert are then built as SQL text from that buffer,
 * so it must be filled before they are called.
 */
#include "homeledger/data/basIoSuitouAssist.h"

#include "common/db/SqlText.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"

namespace homeledger::basIoSuitouAssist {

namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.SuitouAssist; }
}  // namespace

void SubAssistFirst(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubAssistRead();
}

void SubAssistRead()
{
    // Positions 0 to 5 follow the table's column order, which FncAssistValues repeats for the
    // insert; a changed column has to be changed in both.
    if (!moduleCursor().valid()) return;
    AssistRecord& r = kakei().AssistRec;
    r.AssistSeqCd = moduleCursor().i32(0);
    r.HmkType = moduleCursor().u8(1);
    r.HmkSeqCd = moduleCursor().i32(2);
    r.Price = moduleCursor().i32(3);
    r.SMemo = moduleCursor().str(4);
    r.AssistCount = moduleCursor().i32(5);
}

bool FncAssistNext(int16_t handle)
{
    if (!kakei().DbKakeiset || !kakei().DbKakeiset->RCNext(handle)) return false;
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubAssistRead();
    return true;
}

QString FncAssistWhere(int16_t selector)
{
    if (selector != 0) return ledgersql::unknownSelector("basIoSuitouAssist", selector);
    return "AssistSeqCd" + kakei().JokenOpe + QString::number(kakei().AssistRec.AssistSeqCd);
}

bool FncAssistUpdate(const QString& condition, uint8_t selector)
{
    // Any selector other than 1 is refused before a statement is built.
    if (selector != 1 || !kakei().DbKakeiset) return false;
    const AssistRecord& r = kakei().AssistRec;
    // The remark is the one text value, so it alone is quoted: a remark of Joe's becomes
    // SMemo='Joe''s'. AssistSeqCd and the item key are not rewritten.
    const QString set = "Price=" + QString::number(r.Price) + ",SMemo='" +
                        common::FncSqlQuote(r.SMemo) +
                        "',AssistCount=" + QString::number(r.AssistCount);
    return kakei().DbKakeiset->DbUpdate(kTable, set, condition);
}

QString FncAssistValues()
{
    const AssistRecord& r = kakei().AssistRec;
    return QString::number(r.AssistSeqCd) + "," + QString::number(r.HmkType) + "," +
           QString::number(r.HmkSeqCd) + "," + QString::number(r.Price) + ",'" +
           common::FncSqlQuote(r.SMemo) + "'," + QString::number(r.AssistCount);
}

bool FncAssistInsert()
{
    return kakei().DbKakeiset && kakei().DbKakeiset->DbInsert(kTable, FncAssistValues());
}

}  // namespace homeledger::basIoSuitouAssist
