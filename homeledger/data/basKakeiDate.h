#pragma once

#include <QString>
#include <cstdint>

// The ledger's yyyymmdd dates and day serials and the working date kept inside the data year.
// The month and day lists of the ledger windows are in homeledger/app/KakeiCombos.h.
namespace homeledger::basKakeiDate {

int32_t FncYmdFromDate(int32_t serial);
// Parts of a yyyymmdd value; 0 unless its decimal text has exactly eight characters.
int16_t FncGetDay(int32_t ymd);
int16_t FncGetMonth(int32_t ymd);
int16_t FncGetYear(int32_t ymd);
// Day serial with calendar roll-over (31 April is 1 May); 0 unless eight characters.
int32_t FncYmdToDate(int32_t ymd);

// Moves WorkDate into the data year and refreshes WorkYear and the passbook month.
void SubWorkDateInNendo();

}  // namespace homeledger::basKakeiDate
