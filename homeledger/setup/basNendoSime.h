#pragma once

#include <QString>
#include <cstdint>

// The year-end carry-over: the next data year's database is made from the template and takes
// the new start, the opening balances, the card instalments and revolving months that fall due
// from the new start, the budget and, in keep mode, the next year's own rows; the automatic
// entries are posted for the new year. All writes run in one transaction; on any failure the
// next year's file is put back exactly as it was (or removed when there was none), so both
// years stay as they were.
namespace homeledger::basNendoSime {

enum class Mode {
    Replace,  // the next year starts from the template
    Keep,     // the next year's rows from the new start on are kept
};

// The next year's file and its backup while a carry-over runs.
QString FncNextYearFile(int16_t oldDataYear);
QString FncBackupFile(int16_t oldDataYear);

// The cash balance at the last day of the open accounting year (0 when it overflows).
int32_t FncYearEndCash();

// The month an automatic entry starts in after it was carried to the year beginning on start
// (yyyymmdd): the month of its first posting date on or after the start.
int16_t FncNewStartMonth(int16_t startMonth, int16_t jidouDay, uint8_t jidouType, int32_t start);

// Runs the carry-over of the open data year (KakeiDataYear, its database open) to the next one
// beginning on start (yyyymmdd), with the given opening cash. The old year's database is open
// again afterwards and KakeiDataYear is unchanged; the caller switches years. false on any
// failure, with the cause in *error.
bool FncNendoSime(int32_t start, int32_t cash, Mode mode, QString* error = nullptr);

}  // namespace homeledger::basNendoSime
