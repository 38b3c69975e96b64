#pragma once

#include <QString>

// The eco check's tables of "EcoCheck.mdb" (kind 207), from the rows of the state.
namespace dailylog::basMDBEcocheck {

bool FncInsertEcoDay();
bool FncInsertEcoMonth();
// The 35 cells of the month grid as MemoNo 1-35, row by row; false at the first failed row.
bool FncInsertEcoMemo();
bool FncInsertMemoList();
bool FncDeleteMemoList(const QString& condition);

}  // namespace dailylog::basMDBEcocheck
