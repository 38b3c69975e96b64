#pragma once

#include <cstdint>

#include "common/db/clsDBIO.h"

// The settings rows of 日記設定 ("SetNikki.mdb", the settings connection), through the state's
// NikkiSetRec.
namespace dailylog::basMDBNikkiSet {

// The current row of a "SELECT *" on 日記設定 into NikkiSetRec (Null gives 0 or "").
void SubGetNikkiSetData(common::clsDBIO& db, int16_t handle);
// UPDATE 日記設定 WHERE condition, the columns of the mode from NikkiSetRec: 1 font and
// background, 3 password (hashed when not empty and not a hash yet) and its flag, 4 the name.
// False for any other mode or an empty condition.
bool FncUpdateNikkiSet(const QString& condition, uint8_t mode);

}  // namespace dailylog::basMDBNikkiSet
