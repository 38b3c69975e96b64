#pragma once

#include <QVariant>
#include <cstdint>
#include <functional>

#include "homeledger/data/SuitouRecord.h"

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
// Posts the automatic entry in the table module's buffer for one year from fromDate
// (yyyymmdd); false when an insert failed (the rows already posted stay).
bool SubJidouKinyu(int32_t fromDate);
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
