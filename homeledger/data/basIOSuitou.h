#pragma once

#include <QString>
#include <cstdint>

#include "homeledger/data/SuitouRecord.h"

// The cash book, table 出納帳 of the yearly database (connection DbKakeiData). Rows are never
// changed in place: a writer deletes the rows it rewrites and inserts them again, inside one
// transaction of DbKakeiData, so the module has no update.
namespace homeledger {

namespace basIOSuitou {

inline const QString kTable = QStringLiteral("出納帳");

void SubSuitouFirst(int16_t handle);
// A stored RevoFlg 2 reads as RevoFlg 0 with BonusFlg 1; empty texts, PullChkFlg and DispNo
// read as "" and 0; the work fields are reset.
void SubSuitouRead();
bool FncSuitouNext(int16_t handle);
void SubSuitouClear();
// Inserts the buffer; BonusFlg 1 stores RevoFlg 2 (and leaves 2 in the buffer).
bool FncSuitouInsert();
// Largest DispNo of the date plus one, 1 for a date without rows;
// basFileIO::kNewCodeFailed when the query fails.
int32_t FncSuitouNextDispNo(int32_t date);
// Selectors 0-10 and 12-18.
QString FncSuitouWhere(int16_t selector);

}  // namespace basIOSuitou
}  // namespace homeledger
