#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "common/db/clsDBIO.h"
#include "organizer/data/SeiriState.h"

// The settings database "ZozUravi.dir" (kind 600): which card kinds each box (MenuFlg 1
// belongings, 2 records, 3 safe keeper) shows as tabs and in which order (カード設定), the
// titles and item names of the four added lists of each box (入力項目名), and the password of
// the safe-keeper box (パスワード). The row operations work on the settings connection the
// caller opened (basMDBIoOrb::SubDBOpen(600)); the loads and saves open and close it
// themselves. Conditions come without the word WHERE.
//
// The password is stored as a salted hash (common::PasswordHash), never in the clear;
// passwords of older data are hashed on the way in.
namespace organizer::basMDBSetSeiri {

// Mode 0 sets TitleNm, DispFlg and DispTurnNo; 1 TitleNm only; 2 DispFlg and DispTurnNo.
bool FncCardSetUpdate(const QString& condition, const CardSetRecord& rec, uint8_t mode);
// Sets KoumokuNm1-9 of the matching 入力項目名 rows.
bool FncKoumokuNmUpdate(const QString& condition, const KoumokuNmRecord& rec);
// Inserts gKinkoPassWordFlg and gKinkoPassWord (the stored form) into パスワード.
bool FncPassWordInsert();
bool FncPassWordDelete(const QString& condition);

// Mode 0 copies all five columns, mode 1 TitleNm only.
void SubCardSetRead(common::clsDBIO& db, int16_t handle, CardSetRecord& rec, uint8_t mode);
void SubKoumokuNmRead(common::clsDBIO& db, int16_t handle, KoumokuNmRecord& rec);
// Copies KinkoPassWord and KinkoPassWordFlg into gKinkoPassWord and gKinkoPassWordFlg.
void SubPassWordRead(common::clsDBIO& db, int16_t handle);

// gTuikaTitle and gTuikaKoumokuNm of the box (lists without rows stay empty).
void SubKoumokuNmLoad(int32_t box);
// gCardSetTab and gCardSetCount: the shown tabs of the box by DispTurnNo, at most 7.
void SubCardTabLoad(int32_t box);
// Every カード設定 row of the box by DispTurnNo, shown or hidden (entries from index 1).
void SubCardSetLoadAll(std::vector<CardSetRecord>& rows, int16_t& count, int32_t box);
// Writes DispFlg and DispTurnNo of entries 1 … count back; results ignored.
void SubCardSetSave(const std::vector<CardSetRecord>& rows, int16_t count, int32_t box);

// The flag of the stored password (0 when there is none or its stored form is blank) and its
// stored form.
uint8_t FncPassWordRead(QString& stored);
// Replaces the stored password by the hash of the new one (an empty password stores an empty
// value) with the flag, delete and insert in one transaction: a failure keeps the previous
// password. false on failure.
// The box's files are re-keyed with it only through BoxRekey::FncChangeBoxPassword.
bool SubPassWordSave(const QString& newPassword, uint8_t flag);
// The same with the stored form already made (a hash, or empty).
bool SubPassWordSaveStored(const QString& storedForm, uint8_t flag);
// Whether a typed password matches the stored form (letter case counts).
bool FncPassWordMatch(const QString& typed, const QString& stored);

}  // namespace organizer::basMDBSetSeiri
