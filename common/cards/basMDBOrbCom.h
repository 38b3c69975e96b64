#pragma once

#include <QString>
#include <cstdint>

#include "common/db/clsDBIO.h"

// The memo, picture and choice-item tables that every card database shares: メモ (RecSeqCd,
// CardMemo), 画像 (RecSeqCd, PhotoName, the path of a picture file that stays where the user
// keeps it) and 選択入力項目 (KubunCd, Name). Each operation works on the connection it is
// given; none opens, closes or cuts anything, and none shows a message: a false result leaves
// its reason in the connection's DBErrMsg.
//
// The texts come from the caller (the card in view keeps them as CardState.MemoText and
// CardState.PhotoNm) and are written as bound values, so any character is stored as typed.
// The records MemoRec, PhotoRec and SelectItemRec live in cardsData().
namespace common::cards::basMDBOrbCom {

// Stores the memo of the card: an update of its メモ row when it has one, else an insert.
bool FncMemoSave(clsDBIO& db, int32_t recSeqCd, const QString& memoText);
// The same for the picture path in 画像.
bool FncPhotoSave(clsDBIO& db, int32_t recSeqCd, const QString& photoPath);
// The memo, then (only when that succeeded) the picture; true when both were stored.
bool FncMemoPhotoSave(clsDBIO& db, int32_t recSeqCd, const QString& memoText,
                      const QString& photoPath);
// The same on the card in view: the texts come from, and the reads leave them in,
// CardState.MemoText and CardState.PhotoNm (common::cards::cardState()).
bool FncMemoSave(clsDBIO& db, int32_t recSeqCd);
bool FncPhotoSave(clsDBIO& db, int32_t recSeqCd);
bool FncMemoPhotoSave(clsDBIO& db, int32_t recSeqCd);
bool FncMemoRead(clsDBIO& db, int32_t recSeqCd);
bool FncPhotoRead(clsDBIO& db, int32_t recSeqCd);

// Deletes the card's メモ rows; when that fails, false and 画像 is left alone. Otherwise deletes
// its 画像 rows and answers true whatever that second delete gave.
bool FncMemoPhotoDelete(clsDBIO& db, int32_t recSeqCd);

// Reads the card's row into MemoRec (cleared when there is none or the query fails) and hands
// back its text cut before the first NUL (and trimmed); true when a row was found.
bool FncMemoRead(clsDBIO& db, int32_t recSeqCd, QString& memoText);
bool FncPhotoRead(clsDBIO& db, int32_t recSeqCd, QString& photoPath);

void SubMemoRecRead(clsDBIO& db, int16_t handle);
void SubPhotoRecRead(clsDBIO& db, int16_t handle);
void SubMemoRecClear();
void SubPhotoRecClear();

// Choice lists: condition without the word WHERE; an empty condition deletes every row.
void SubSelectItemRead(clsDBIO& db, int16_t handle);
bool FncSelectItemDelete(clsDBIO& db, const QString& condition);
// Sets KubunCd and Name of the matching rows from SelectItemRec (an empty condition fails).
bool FncSelectItemUpdate(clsDBIO& db, const QString& condition);
// Inserts SelectItemRec as a new row.
bool FncSelectItemInsert(clsDBIO& db);

}  // namespace common::cards::basMDBOrbCom
