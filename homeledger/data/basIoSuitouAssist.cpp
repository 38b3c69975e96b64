#include "homeledger/data/basIoSuitouAssist.h"

#include "common/db/SqlText.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"

namespace homeledger::basIoSuitouAssist {

namespace {
ledgersql::Cursor g_cursor;
}

void SubAssistFirst(int16_t handle)
{
    g_cursor.take(kakei().DbKakeiset.get(), handle);
    SubAssistRead();
}

void SubAssistRead()
{
    if (!g_cursor.valid()) return;
    AssistRecord& r = kakei().AssistRec;
    r.AssistSeqCd = g_cursor.i32(0);
    r.HmkType = g_cursor.u8(1);
    r.HmkSeqCd = g_cursor.i32(2);
    r.Price = g_cursor.i32(3);
    r.SMemo = g_cursor.str(4);
    r.AssistCount = g_cursor.i32(5);
}

bool FncAssistNext(int16_t handle)
{
    if (!kakei().DbKakeiset || !kakei().DbKakeiset->RCNext(handle)) return false;
    g_cursor.take(kakei().DbKakeiset.get(), handle);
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
    if (selector != 1 || !kakei().DbKakeiset) return false;
    const AssistRecord& r = kakei().AssistRec;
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
