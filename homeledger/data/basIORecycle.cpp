/*
 * Reads and inserts recycling kinds through the shared RecycleRec buffer. SubRecycleFirst binds
 * the cursor to an open DbKakeiset query and loads its row; FncRecycleNext advances the handle,
 * binds again and loads, or returns false when it cannot advance. FncRecycleInsert writes what the
 * buffer holds at that moment.
 */
#include "homeledger/data/basIORecycle.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIORecycle {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.Recycle; }
using namespace ledgersql;
}  // namespace

void SubRecycleFirst(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubRecycleRead();
}

// The reads go by position: code, name, display number. An invalid cursor leaves RecycleRec as it
// was.
void SubRecycleRead()
{
    if (!moduleCursor().valid()) return;
    kakei().RecycleRec.RecycleCd = moduleCursor().i16(0);
    kakei().RecycleRec.RecycleNm = moduleCursor().str(1);
    kakei().RecycleRec.RecycleDispNo = moduleCursor().i16(2);
}

bool FncRecycleNext(int16_t handle)
{
    if (!kakei().DbKakeiset || !kakei().DbKakeiset->RCNext(handle)) return false;
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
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
