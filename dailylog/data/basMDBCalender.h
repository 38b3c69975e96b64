#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "common/db/clsDBIO.h"

// The calendar table カレンダー and the picture table カレンダーシール of "Calender.mdb", on the
// calendar connection of kind 201, through the rows CalenderRec and CalSealRec of the state.
// Values are bound, so a memo's apostrophes and any other character are stored as typed.
namespace dailylog::basMDBCalender {

// "CalDate=yyyymmdd AND CalCd=n": one slot of one day, without "WHERE".
QString FncCalJouken(int32_t date, int16_t calCd);
// Copies the current row of a result on カレンダー into CalenderRec (0 and "" for Null).
void SubReadCalenderRow(common::clsDBIO& db, int16_t handle);
// Copies the current row of a result on カレンダーシール into CalSealRec; mode 0 every
// column, mode 1 the file name only.
void SubReadCalSealRow(common::clsDBIO& db, int16_t handle, uint8_t mode);
// Updates the matching rows from CalenderRec: mode 0 every column, 1 PlanFlg and CalMemo,
// 2 SealNo, 3 PlanFlg; any other mode fails.
bool FncUpdateCalender(const QString& condition, uint8_t mode);
// Updates カレンダーシール from CalSealRec: mode 0 every column, 1 DispNo; others fail.
bool FncUpdateCalSeal(const QString& condition, uint8_t mode);
// Loads the palette of a kind (1 stickers, 2 weather): the codes and full paths of the rows
// with DispNo 0 or more in palette order whose bitmap exists in the folder. The count.
int16_t FncReadSealList(uint8_t sealFlg, QList<int16_t>& codes, QStringList& paths,
                        const QString& folder);
// The path stored beside the code in a loaded palette; "" when the code is not in it.
QString FncGetSealNm(const QList<int16_t>& codes, const QStringList& paths, int16_t code);
// Loads both palettes of the state from the sticker folder.
void SubLoadPalettes();
// The sticker folder: data folder + "Calbmp/".
QString FncSealFolder();

bool FncInsertCalender();
// Deletes the rows that match the condition (every row for an empty one).
bool FncDeleteCalender(const QString& condition);
bool FncInsertCalSeal();
bool FncDeleteCalSeal(const QString& condition);
// For a picture the user adds (kind 1 sticker, 2 weather): the next code among the user's
// pictures of that kind, at least 37 (7), and the next display number, at least 1001.
void SubNextSealCd(uint8_t sealFlg, int16_t& code, int16_t& dispNo);

}  // namespace dailylog::basMDBCalender
