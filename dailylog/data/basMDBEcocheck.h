#pragma once

#include <QString>
#include <cstdint>

namespace common {
class clsDBIO;
}

// The eco check's tables of "EcoCheck.mdb" (kind 207), written from and read into the row
// buffers of the state (EcoDayRec, EcoMonthRec, EcoMemoGrid, EcoMemoListRec). Every write returns
// whether its statement ran; none opens or closes the connection, shows a message or begins a
// transaction: callers that write several rows as one change hold a TransactionGuard.
// Values are bound, so apostrophes and any other character are stored exactly as given.
namespace dailylog::basMDBEcocheck {

bool FncInsertEcoDay();
// Mode 0 sets the memo and Ryo1-Ryo9 from EcoDayRec and Ryo10, Ryo11 to 0; mode 1 sets the
// memo alone. Another mode, or an empty condition, changes nothing and is false.
bool FncUpdateEcoDay(const QString& condition, int16_t mode);
bool FncInsertEcoMonth();
// The 35 cells of the pattern as MemoNo 1-35, week by week; false at the first failed row
// (the rows before it stay unless the caller's transaction rolls them back).
bool FncInsertEcoMemo();
bool FncInsertMemoList();
// Sets MemoCd and EcoMemo from EcoMemoListRec on the rows under the condition.
bool FncUpdateMemoList(const QString& condition);
// Each removes the rows of its table under the condition, every row when it is empty.
bool FncDeleteEcoDay(const QString& condition);
bool FncDeleteEcoMonth(const QString& condition);
bool FncDeleteEcoMemo(const QString& condition);
bool FncDeleteMemoList(const QString& condition);

// Readers of the current row of an open result; a Null field reads as 0 or "". An amount that
// does not fit 16 bits is clamped to the nearest 16-bit value.
void SubGetEcoDay(common::clsDBIO& db, int16_t handle);
void SubGetEcoMonth(common::clsDBIO& db, int16_t handle);
// MemoCd into EcoMemoGrid[week][weekday]; week 1-5 and weekday 1-7, others are ignored.
void SubGetEcoMemoCell(common::clsDBIO& db, int16_t handle, int week, int weekday);
void SubGetMemoList(common::clsDBIO& db, int16_t handle);

}  // namespace dailylog::basMDBEcocheck
