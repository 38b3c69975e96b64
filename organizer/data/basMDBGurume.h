#pragma once

#include <QString>
#include <cstdint>

#include "common/db/clsDBIO.h"
#include "organizer/data/CardColumns.h"
#include "organizer/data/CardRecords.h"

// The table module of the gourmet cards (kind 403, グルメメイン): the card record lives in seiri();
// delete and update take a condition without the word WHERE ("RecSeqCd=" and the number; an empty
// delete condition empties the table, an empty update condition fails), insert writes the record as
// a new row, read copies the current row of an open result into the record. They work on the kind's
// open connection (organizer::basMDBIoOrb), answer false when it is not open or the statement fails
// (the reason in its DBErrMsg), and never show a message.
namespace organizer::basMDBGurume {

const cardcolumns::Columns<GurumeRecord>& GurumeColumns();
bool FncGurumeDelete(const QString& condition);
bool FncGurumeUpdate(const QString& condition);
bool FncGurumeInsert();
void SubGurumeRead(common::clsDBIO& db, int16_t handle);

}  // namespace organizer::basMDBGurume
