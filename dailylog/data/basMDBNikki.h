#pragma once

#include <cstdint>

#include "common/db/clsDBIO.h"

// The diary settings 日記設定 of "SetNikki.mdb" (kinds 204/205) and one diary year's pages 日記,
// pictures 日記画像 and schedule entries 予定 (the open-diary connection, kinds 204/206), from the
// rows of the state. Dates in conditions are whole yyyymmdd numbers, so pages of years a century
// apart, which share one file, never meet.
namespace dailylog::basMDBNikki {

// Turns a non-empty password that is not yet a hash into its hash before it is written.
bool FncInsertNikkiSet();
// Every number and flag 0, the texts empty; NikkiSeqCd stays.
void SubClearNikkiSet();
bool FncInsertNikki();
bool FncInsertNikkiPhoto();
// DELETE on 日記 / 日記画像 with the condition (every row of the open year when empty).
bool FncDeleteNikki(const QString& condition);
bool FncDeleteNikkiPhoto(const QString& condition);
// UPDATE 日記 SET the date and text of the page row WHERE condition; an empty condition
// fails and changes nothing.
bool FncUpdateNikki(const QString& condition);
// UPDATE 予定 SET the date, code and text of the schedule row WHERE condition; an empty
// condition fails and changes nothing.
bool FncUpdateYotei(const QString& condition);
bool FncInsertYotei();
// The current row of a query on 予定 into the schedule row.
void SubReadYoteiRow(common::clsDBIO& db, int16_t handle);
// The current row of a "SELECT *" on 日記 / 日記画像 into the page or picture row.
void SubGetNikkiData(common::clsDBIO& db, int16_t handle);
void SubGetNikkiPhotoData(common::clsDBIO& db, int16_t handle);
// yyyymmdd of year, month and day (0 for 0, 0, 0) and back.
int32_t FncPackDate(int year, int month, int day);

}  // namespace dailylog::basMDBNikki
