#include "homeledger/data/basIORecycle.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIORecycle {
namespace {
ledgersql::Cursor g_cursor;
using namespace ledgersql;
}  // namespace

void SubRecycleFirst(int16_t handle)
{
    g_cursor.take(kakei().DbKakeiset.get(), handle);
    SubRecycleRead();
}

void SubRecycleRead()
{
    if (!g_cursor.valid()) return;
    kakei().RecycleRec.RecycleCd = g_cursor.i16(0);
    kakei().RecycleRec.RecycleNm = g_cursor.str(1);
    kakei().RecycleRec.RecycleDispNo = g_cursor.i16(2);
}

bool FncRecycleNext(int16_t handle)
{
    if (!kakei().DbKakeiset || !kakei().DbKakeiset->RCNext(handle)) return false;
    g_cursor.take(kakei().DbKakeiset.get(), handle);
    SubRecycleRead();
    return true;
}

bool FncRecycleInsert()
{
    const RecycleRecord& r = kakei().RecycleRec;
    return kakei().DbKakeiset &&
           kakei().DbKakeiset->FncInsertBound(
               kTable, {},
               QVariantList{bnum(r.RecycleCd), btext(r.RecycleNm), bnum(r.RecycleDispNo)});
}

}  // namespace basIORecycle
}  // namespace homeledger
