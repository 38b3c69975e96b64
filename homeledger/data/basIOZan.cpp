#include "homeledger/data/basIOZan.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOZan {
namespace {
ledgersql::Cursor g_cursor;
using namespace ledgersql;
}  // namespace

void SubZanFirst(int16_t handle)
{
    g_cursor.take(kakei().DbKakeiData.get(), handle);
    SubZanRead();
}

void SubZanRead()
{
    if (!g_cursor.valid()) return;
    kakei().ZanRec.KouzaCd = g_cursor.i16(0);
    kakei().ZanRec.StartBalance = g_cursor.i32(1);
}

void SubZanClear() { kakei().ZanRec = ZanRecord{}; }

bool FncZanUpdate(const QString& condition)
{
    const QString set = setList({"KouzaCd=" + num(kakei().ZanRec.KouzaCd),
                                 "StartBalance=" + num(kakei().ZanRec.StartBalance)});
    return kakei().DbKakeiData && kakei().DbKakeiData->DbUpdate(kTable, set, condition);
}

bool FncZanInsert()
{
    return kakei().DbKakeiData &&
           kakei().DbKakeiData->DbInsert(
               kTable, num(kakei().ZanRec.KouzaCd) + "," + num(kakei().ZanRec.StartBalance));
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

int32_t FncZanCount(const QString& condition)
{
    return kakei().DbKakeiData ? kakei().DbKakeiData->GetRcCount(kTable, condition) : -1;
}

}  // namespace basIOZan
}  // namespace homeledger
