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

// The statements the three measurement updates run: every value is a number of the record,
// written as text (Singles in their shortest form, "60.2"), items joined by ", ".
QString FncDayUpdateSql(const QString& condition, uint8_t flag);
QString FncMonthUpdateSql(const QString& condition, uint8_t flag);
QString FncYearUpdateSql(const QString& condition, uint8_t flag);

// The history 健康暦 and the checks 健康診断. The reads copy the current row of an open result
// into the state's record; a Null column reads 0 (the memo ""). Mode 1 of the check read takes
// RecSeqCd and the date only and leaves every other field as it was.
void SubGetKirokuData(common::clsDBIO& db, int16_t handle);
void SubGetSindanData(common::clsDBIO& db, int16_t handle, uint8_t mode);
// Every column, the key included, from the record; the memo is bound, never joined into text.
bool FncUpdateKirokuData(const QString& condition);
bool FncUpdateSindanData(const QString& condition);
// An empty condition deletes every row of the table.
bool FncDeleteKirokuData(const QString& condition);
bool FncDeleteSindanData(const QString& condition);

}  // namespace dailylog::basMDBKenkou

// The health settings 健康設定 of "SetKenko.mdb" (kind 213), through KenkouSetRec.
namespace dailylog::basMDBKenkoSet {

// Sets GoalUseFlg to 1 (a new person's guide values show in the graph), then inserts the row.
bool FncInsertKenkouSet();
// Sets GoalUseFlg to 1, then writes by mode: 1 the six guide values and GoalUseFlg, 2
// StartYearTani, 3 DNaviWeight, 5 DNaviUseFlg; any other mode every column.
bool FncUpdateKenkouSet(const QString& condition, int16_t mode);
// The statement FncUpdateKenkouSet runs for modes 1, 2, 3 and 5 (GoalUseFlg set to 1 first).
QString FncKenkouSetUpdateSql(const QString& condition, int16_t mode);
// Copies columns of the current row into the record by mode (0 all, 1 the guide values, 2
// StartYearTani, 4 DNaviWeight and DNaviUseFlg), then sets GoalUseFlg to 1 whatever the column
// held. A Null reads 0, "" for KenkouNm and 1 for DNaviUseFlg.
void SubReadKenkoSetRow(common::clsDBIO& db, int16_t handle, int16_t mode);
bool FncDeleteKenkouSet(const QString& condition);
void SubClearKenkouSet();

}  // namespace dailylog::basMDBKenkoSet
