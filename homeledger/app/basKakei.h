#pragma once

#include <QVariant>
#include <cstdint>
#include <functional>

#include "homeledger/data/SuitouRecord.h"
#include "homeledger/data/basIOJidou.h"

// Opening and closing a ledger, switching its data year, posting automatic entries and the
// end sequence of the main window.
namespace homeledger {

class frmMain;

namespace basKakei {

// Opens a ledger: a code below 0 means the active one (else the smallest code, which then
// stays not active). The code comes back as the ledger that was opened.
void SubOpenKakeibo(int16_t& kakeiCd);
// Reads the ledger's row into the ledger globals and sets its folder; nothing without a row.
bool FncReadKakeiboSet(int16_t kakeiCd);
// Rows of the ledger list; -1 when it cannot be counted.
int32_t FncKakeiboCount();
void SubClearActive();
void SubSetActive(int16_t kakeiCd);
void SubMainForeground();

}  // namespace basKakei

// The options of the open ledger's suitou.ini.
void SubReadOption();
// Switches the open data year; a year whose database does not open leaves the previous one
// open. Always 0.
int16_t FncNendoChange(int16_t year);
// Posts the automatic entry in the table module's buffer for the open data year, which starts
// on fromDate (yyyymmdd), in one transaction; false when a write failed (nothing stays).
// Each row goes into the file of the year that holds its bank day: an occurrence moved across
// the year's end goes into the neighbouring year's file, replacing that entry's row of the
// same day, or waits for the carry-over when that year has no file yet.
bool SubJidouKinyu(int32_t fromDate);
// The carry-over's part of the above: posts into the open (new) year the entry's occurrences
// of the old year whose bank day falls into the new year, replacing the entry's rows of those
// days. False when a write failed.
bool SubJidouCarryIn(int32_t oldYearStart, int32_t newYearStart);
// The other half, run on the old year before its closing balances are taken: posts into the
// open (old) year the occurrences of the new year's schedule (the entry's StartMonth already
// set for it) moved back before newYearStart, replacing the entry's rows of those days.
bool SubJidouCarryBack(int32_t newYearStart);
// Removes from the neighbouring years' files the rows that the entry, with the stored item
// type and account, posted there for the open year (yearStart), those dated before fromDate
// excepted; false when a delete failed.
bool SubJidouSpillDelete(const JidouRecord& entry, uint8_t hmkType, int16_t bankCd,
                         int32_t yearStart, int32_t fromDate = 0);
void SubJidouToSuitou(SuitouRecord& row);
// The end sequence of the main window's unload: stops while a tab window is still open or
// refuses; otherwise closes every dialog and tab window, runs the end job (while the ledger's
// databases are still open), closes every database and runs the end backup. True when it ran
// to the end.
bool SubMainEnd(frmMain* mainForm);
// The job of the end sequence that the program puts in (the use-by hand-over file); none
// without one.
void SubSetEndJob(std::function<void()> job);
// The FeliCa function's upkeep, put in by the program: the items and tables of a ledger that
// was opened or initialised, and the balance table of a data year that was opened or carried
// over to. Each runs only while the FeliCa option is on; nothing runs without them.
void SubSetFelicaJobs(std::function<void()> ledgerOpened, std::function<void()> yearOpened);
void SubFelicaLedgerJob();
void SubFelicaYearJob();

}  // namespace homeledger
