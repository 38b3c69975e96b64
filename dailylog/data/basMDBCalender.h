#pragma once

#include <QString>
#include <cstdint>

// The calendar table カレンダー and the picture table カレンダーシール of "Calender.mdb", on the
// calendar connection of kind 201, through the rows CalenderRec and CalSealRec of the state.
// Values are bound, so a memo's apostrophes and any other character are stored as typed.
namespace dailylog::basMDBCalender {

bool FncInsertCalender();
// Deletes the rows that match the condition (every row for an empty one).
bool FncDeleteCalender(const QString& condition);
bool FncInsertCalSeal();
bool FncDeleteCalSeal(const QString& condition);
// For a picture the user adds (kind 1 sticker, 2 weather): the next code among the user's
// pictures of that kind, at least 37 (7), and the next display number, at least 1001.
void SubNextSealCd(uint8_t sealFlg, int16_t& code, int16_t& dispNo);

}  // namespace dailylog::basMDBCalender
