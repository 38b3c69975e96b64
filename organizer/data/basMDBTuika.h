#pragma once

#include <QString>
#include <cstdint>

#include "common/db/clsDBIO.h"
#include "organizer/data/CardColumns.h"
#include "organizer/data/CardRecords.h"

// The table module of the twelve added lists (追加項目 of the one added list open, kinds 307-310,
// 407-410, 508-511): the card record lives in seiri(); delete and update take a condition without
// the word WHERE ("RecSeqCd=" and the number; an empty delete condition empties the table, an empty
// update condition fails), insert writes the record as a new row, read copies the current row of an
// open result into the record. They work on the kind's open connection (organizer::basMDBIoOrb),
// answer false when it is not open or the statement fails (the reason in its DBErrMsg), and never
// show a message.
namespace organizer::basMDBTuika {

const cardcolumns::Columns<TuikaRecord>& TuikaColumns();
bool FncTuikaDelete(const QString& condition);
bool FncTuikaUpdate(const QString& condition);
bool FncTuikaInsert();
void SubTuikaRead(common::clsDBIO& db, int16_t handle);

}  // namespace organizer::basMDBTuika
