#pragma once

#include <QString>
#include <cstdint>

#include "common/db/clsDBIO.h"
#include "organizer/data/CardColumns.h"
#include "organizer/data/CardRecords.h"

// The table module of the clothes (kind 305, 衣類メイン): the card record lives in seiri(); delete
// and update take a condition without the word WHERE ("RecSeqCd=" and the number; an empty delete
// condition empties the table, an empty update condition fails), insert writes the record as a new
// row, read copies the current row of an open result into the record. They work on the kind's open
// connection (organizer::basMDBIoOrb), answer false when it is not open or the statement fails
// (the reason in its DBErrMsg), and never show a message.
namespace organizer::basMDBIrui {

const cardcolumns::Columns<IruiRecord>& IruiColumns();
bool FncIruiDelete(const QString& condition);
bool FncIruiUpdate(const QString& condition);
bool FncIruiInsert();
void SubIruiRead(common::clsDBIO& db, int16_t handle);

}  // namespace organizer::basMDBIrui
