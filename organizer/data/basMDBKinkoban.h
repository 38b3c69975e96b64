#pragma once

#include <QString>
#include <cstdint>

#include "common/db/clsDBIO.h"
#include "organizer/data/CardColumns.h"
#include "organizer/data/CardRecords.h"

// The table module of the safe-keeper cards: deposits (501 預金メイン), payment cards (502
// カードメイン), shares (503 株券メイン), insurance (504 保険メイン), health-insurance cards (505
// 健康保険証メイン), pensions (506 年金メイン) and goods (507 物品メイン): the card record lives in
// seiri(); delete and update take a condition without the word WHERE ("RecSeqCd=" and the number;
// an empty delete condition empties the table, an empty update condition fails), insert writes the
// record as a new row, read copies the current row of an open result into the record. They work on
// the kind's open connection (organizer::basMDBIoOrb), answer false when it is not open or the
// statement fails (the reason in its DBErrMsg), and never show a message.
namespace organizer::basMDBKinkoban {

const cardcolumns::Columns<YokinRecord>& YokinColumns();
bool FncYokinDelete(const QString& condition);
bool FncYokinUpdate(const QString& condition);
bool FncYokinInsert();
void SubYokinRead(common::clsDBIO& db, int16_t handle);

const cardcolumns::Columns<CardRecord>& CardColumns();
bool FncCardDelete(const QString& condition);
bool FncCardUpdate(const QString& condition);
bool FncCardInsert();
void SubCardRead(common::clsDBIO& db, int16_t handle);

const cardcolumns::Columns<KabukenRecord>& KabukenColumns();
bool FncKabukenDelete(const QString& condition);
bool FncKabukenUpdate(const QString& condition);
bool FncKabukenInsert();
void SubKabukenRead(common::clsDBIO& db, int16_t handle);

const cardcolumns::Columns<HokenRecord>& HokenColumns();
bool FncHokenDelete(const QString& condition);
bool FncHokenUpdate(const QString& condition);
bool FncHokenInsert();
void SubHokenRead(common::clsDBIO& db, int16_t handle);

const cardcolumns::Columns<KenhoRecord>& KenhoColumns();
bool FncKenhoDelete(const QString& condition);
bool FncKenhoUpdate(const QString& condition);
bool FncKenhoInsert();
void SubKenhoRead(common::clsDBIO& db, int16_t handle);

const cardcolumns::Columns<NenkinRecord>& NenkinColumns();
bool FncNenkinDelete(const QString& condition);
bool FncNenkinUpdate(const QString& condition);
bool FncNenkinInsert();
void SubNenkinRead(common::clsDBIO& db, int16_t handle);

const cardcolumns::Columns<BuppinRecord>& BuppinColumns();
bool FncBuppinDelete(const QString& condition);
bool FncBuppinUpdate(const QString& condition);
bool FncBuppinInsert();
void SubBuppinRead(common::clsDBIO& db, int16_t handle);

}  // namespace organizer::basMDBKinkoban
