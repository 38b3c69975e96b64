#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "dailylog/data/NikkaRecords.h"

// The statements behind the health view's cards and dialogs, on the current person's
// "Kenkou.mdb", "SetKenko.mdb" and the read-only "Dnavi.mdb". Reads fill the state's records
// (KenkouRekiRec, KenkouSindanRec, KenkouSetRec); writes take what those records hold. No
// message is shown here: failures come back as false.
namespace dailylog::health::basKenkouCards {

// Card kinds: 211 the history 健康暦, 212 the checks 健康診断.
// The largest RecSeqCd of the kind's table plus 1 (1 for an empty table).
int32_t FncNextCardCode(int16_t kind);
// Inserts or updates (by RecSeqCd=code) the kind's record in one transaction.
bool FncInsertCard(int16_t kind);
bool FncUpdateCard(int16_t kind, int32_t code);
bool FncDeleteCard(int16_t kind, int32_t code);
// Reads one card into the kind's record; false when there is none.
bool FncReadCard(int16_t kind, int32_t code);
// Every history entry, oldest first; false when the read failed.
bool FncKirokuList(QList<KenkouRekiRecord>& entries);
// The stored checks by date (RecSeqCd and date only).
struct SindanKey
{
    int32_t RecSeqCd = 0;
    int16_t Year = 0;
    int16_t Month = 0;
    int16_t Day = 0;
};
QList<SindanKey> FncSindanList();
// The check before (direction 0) or after (1) the one given by date and code, or the latest /
// earliest when code is 0; read into the check record. False when there is none.
bool FncSindanPage(int16_t direction, int32_t date, int32_t code);

// The guide values of the person into KenkouSetRec; false when the person has no row.
bool FncReadGoals(int32_t kenkouSeqCd);

// The exercise table: names by number, and kcal per 10 minutes for a sex and weight class.
QString FncExerciseName(int16_t type, int16_t no);
bool FncExerciseKcal(int16_t type, int16_t no, int16_t sex, int16_t weight, float& kcal10);
QStringList FncExerciseNames();
QList<float> FncExerciseKcals(int16_t sex, int16_t weight);

}  // namespace dailylog::health::basKenkouCards
