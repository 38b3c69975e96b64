#pragma once

#include <QString>
#include <cstdint>

#include "common/db/clsDBIO.h"
#include "organizer/data/CardColumns.h"
#include "organizer/data/CardRecords.h"

// The table module of the grades cards (kind 404, 成績メイン), their grade rows (成績表) and the
// subject patterns (科目パターン, 科目パターン明細): the card record lives in seiri(); delete and
// update take a condition without the word WHERE ("RecSeqCd=" and the number; an empty delete
// condition empties the table, an empty update condition fails), insert writes the record as a new
// row, read copies the current row of an open result into the record. They work on the kind's open
// connection (organizer::basMDBIoOrb), answer false when it is not open or the statement fails
// (the reason in its DBErrMsg), and never show a message.
namespace organizer::basMDBSeiseki {

const cardcolumns::Columns<SeisekiRecord>& SeisekiColumns();
bool FncSeisekiDelete(const QString& condition);
bool FncSeisekiUpdate(const QString& condition);
bool FncSeisekiInsert();
void SubSeisekiRead(common::clsDBIO& db, int16_t handle);

// Grade rows (成績表): line index 1-23 of seiri().SeisekiHyoRow, written with the element's own
// RecSeqCd and RecSeqCdSub (the caller sets them first).
bool FncSeisekiHyoDelete(const QString& condition);
bool FncSeisekiHyoInsert(int index);
bool FncSeisekiHyoUpdate(const QString& condition, int index);
void SubSeisekiHyoRead(common::clsDBIO& db, int16_t handle, int index);

// Subject patterns: seiri().KamokuPattern, its 23 subjects in 科目パターン明細.
bool FncKamokuDelete(const QString& condition);
bool FncKamokuMeisaiDelete(const QString& condition);
bool FncKamokuInsert();
bool FncKamokuUpdate(const QString& condition);
// One 科目パターン明細 row: the pattern's code, index as KmkPtnCdSub, subject index.
bool FncKamokuMeisaiInsert(int index);
void SubKamokuRead(common::clsDBIO& db, int16_t handle);

}  // namespace organizer::basMDBSeiseki
