#pragma once

#include <QString>
#include <cstdint>

#include "common/db/clsDBIO.h"
#include "dailylog/data/NikkaRecords.h"

// A person's health database "Kenkou.mdb" (kinds 208-212, the health connection): the day,
// month and year tables, the health history and the health checks, through the rows of the
// state. Updates take a condition without "WHERE"; flag 0 also writes the key column, flag 1
// leaves it.
namespace dailylog::basMDBKenkou {

void FncClearKenkouRec(KenkouRecord& record);
bool FncInsertDayData();
bool FncUpdateDayData(const QString& condition, uint8_t flag);
void SubGetDayData(common::clsDBIO& db, int16_t handle);
bool FncInsertMonthData();
bool FncKenkouUpdate(const QString& condition, uint8_t flag);
void SubReadKenkouRow(common::clsDBIO& db, int16_t handle);
bool FncKenkouYearInsert();
bool FncUpdateYearData(const QString& condition, uint8_t flag);
void SubGetYearData(common::clsDBIO& db, int16_t handle);
bool FncKenkouHistoryInsert();
bool FncKenkouCheckInsert();

}  // namespace dailylog::basMDBKenkou

// The health settings 健康設定 of "SetKenko.mdb" (kind 213), through KenkouSetRec.
namespace dailylog::basMDBKenkoSet {

// Sets GoalUseFlg to 1, then inserts the row.
bool FncInsertKenkouSet();
// Sets GoalUseFlg to 1; mode 2 writes StartYearTani only, any other mode every column.
bool FncUpdateKenkouSet(const QString& condition, int16_t mode);
bool FncDeleteKenkouSet(const QString& condition);
void SubClearKenkouSet();

}  // namespace dailylog::basMDBKenkoSet
