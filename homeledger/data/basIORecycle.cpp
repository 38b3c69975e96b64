#include "homeledger/data/basIORecycle.h"

#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

RecycleRecord RecycleRec;

namespace basIORecycle {
namespace {
ledgersql::Cursor g_cursor;
using namespace ledgersql;
}  // namespace

void SubRecycleFirst(int16_t handle)
{
    g_cursor.take(DbKakeiset.get(), handle);
    SubRecycleRead();
}

void SubRecycleRead()
{
    if (!g_cursor.valid()) return;
    RecycleRec.RecycleCd = g_cursor.i16(0);
    RecycleRec.RecycleNm = g_cursor.str(1);
    RecycleRec.RecycleDispNo = g_cursor.i16(2);
}

bool FncRecycleNext(int16_t handle)
{
    if (!DbKakeiset || !DbKakeiset->RCNext(handle)) return false;
    g_cursor.take(DbKakeiset.get(), handle);
    SubRecycleRead();
    return true;
}

bool FncRecycleInsert()
{
    const RecycleRecord& r = RecycleRec;
    return DbKakeiset &&
           DbKakeiset->DbInsert(
               kTable,
               QStringList{num(r.RecycleCd), text(r.RecycleNm), num(r.RecycleDispNo)}.join(','));
}

}  // namespace basIORecycle
}  // namespace homeledger
