#pragma once

#include <QString>
#include <cstdint>

class QComboBox;

// The ledger's yyyymmdd dates and day serials, the month and day lists of the ledger windows,
// and the working date kept inside the data year.
namespace homeledger::basKakeiDate {

int32_t FncYmdFromDate(int32_t serial);
// Parts of a yyyymmdd value; 0 unless its decimal text has exactly eight characters.
int16_t FncGetDay(int32_t ymd);
int16_t FncGetMonth(int32_t ymd);
int16_t FncGetYear(int32_t ymd);
// Day serial with calendar roll-over (31 April is 1 May); 0 unless eight characters.
int32_t FncYmdToDate(int32_t ymd);

// Mode 0 the twelve accounting months of KikanTbl, mode 1 as SubSetMonthDayCombo, any other
// mode leaves the month combo empty.
void SubSetKikanCombo(QComboBox* monthCombo, QComboBox* dayCombo, int16_t mode);
// Calendar months of the data year (12, or 13 when the year starts inside a month) and the
// days 1-31.
void SubSetMonthDayCombo(QComboBox* monthCombo, QComboBox* dayCombo);
// One entry per day from..to: "2004年 2月28日", item data the day of month.
void SubSetDayCombo(QComboBox* combo, int32_t from, int32_t to);
// Adds the twelve accounting months without clearing the combo.
void SubSetKikanMonthCombo(QComboBox* combo);
// Moves WorkDate into the data year and refreshes WorkYear and the passbook month.
void SubWorkDateInNendo();

}  // namespace homeledger::basKakeiDate
