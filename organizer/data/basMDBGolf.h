#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "common/db/clsDBIO.h"
#include "organizer/data/CardColumns.h"
#include "organizer/data/CardRecords.h"

// The table module of the golf cards (kind 401, ゴルフメイン) and their score sheets
// (ゴルフスコア): the card record lives in seiri(); delete and update take a condition without the
// word WHERE ("RecSeqCd=" and the number; an empty delete condition empties the table, an empty
// update condition fails), insert writes the record as a new row, read copies the current row of an
// open result into the record. They work on the kind's open connection (organizer::basMDBIoOrb),
// answer false when it is not open or the statement fails (the reason in its DBErrMsg), and never
// show a message.
namespace organizer::basMDBGolf {

const cardcolumns::Columns<GolfRecord>& GolfColumns();
bool FncGolfDelete(const QString& condition);
bool FncGolfUpdate(const QString& condition);
bool FncGolfInsert();
void SubGolfRead(common::clsDBIO& db, int16_t handle);

// Score rows (ゴルフスコア): line index 1-5 of seiri().GolfScoreRow. There is no update: a
// card's sheet is replaced as a whole (delete, then five inserts).
bool FncGolfScoreDelete(const QString& condition);
// Writes element index as a new row: RecSeqCd, RecSeqCdSub, PlayerNm, Handicap, the strokes of
// holes 1-18, the putts of holes 1-18 (the caller sets the element's keys first).
bool FncGolfScoreInsert(int index);
void SubGolfScoreRead(common::clsDBIO& db, int16_t handle, int index);
// The 40 column names of ゴルフスコア in table order.
const QStringList& GolfScoreColumnNames();

}  // namespace organizer::basMDBGolf
