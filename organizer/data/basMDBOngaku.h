#pragma once

#include <QString>
#include <cstdint>

#include "common/db/clsDBIO.h"
#include "organizer/data/CardColumns.h"
#include "organizer/data/CardRecords.h"

// The table module of the music cards (kind 302, 音楽メイン): the card record lives in seiri();
// delete and update take a condition without the word WHERE ("RecSeqCd=" and the number; an empty
// delete condition empties the table, an empty update condition fails), insert writes the record as
// a new row, read copies the current row of an open result into the record. They work on the kind's
// open connection (organizer::basMDBIoOrb), answer false when it is not open or the statement fails
// (the reason in its DBErrMsg), and never show a message.
namespace organizer::basMDBOngaku {

const cardcolumns::Columns<OngakuRecord>& OngakuColumns();
bool FncOngakuDelete(const QString& condition);
bool FncOngakuUpdate(const QString& condition);
bool FncOngakuInsert();
void SubOngakuRead(common::clsDBIO& db, int16_t handle);

}  // namespace organizer::basMDBOngaku
