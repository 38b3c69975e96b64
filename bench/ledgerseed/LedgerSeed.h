#pragma once

// The ledger a benchmark program works on, built once per program in a temporary data root
// from the ledger's own templates (real SQLCipher files, opened through the ledger's globals).
#include <QApplication>
#include <QString>
#include <functional>
#include <memory>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/SuitouRecord.h"

namespace bench::ledgerseed {

// The data root (with its trailing slash): a temporary folder removed at exit, with the
// templates built into it and the configuration folder pointed into it on first use.
QString root();
// The folder of the built templates.
QString templates();

// The files of a ledger that copyLedgerFiles puts in place.
enum LedgerFile { kList = 1, kSettings = 2, kItems = 4 };

// Points the ledger's globals at ledger 1 of the data root and copies the named files there
// from the templates (the ledger list into the ledger area, the rest into the ledger's folder).
void copyLedgerFiles(int files);
// Copies a fresh yearly database for YEAR into the ledger's folder, writable by its owner,
// and opens it as the current year.
void openFreshYear(int year);
// Opens YEAR's database as the current year.
void openYear(int year);
// Runs FILL in one transaction on the open yearly database.
void inTransaction(const std::function<void()>& fill);
// A fresh database for each year from FIRST to LAST, filled by FILL(year) in one transaction
// and closed.
void seedYears(int first, int last, const std::function<void(int)>& fill);

// The ledger the cash book's windows open: the list, the settings, the items and the year
// 2005 open, the usual query operators, the accounting year April 2005 to March 2006.
void openCashYear2005();

// Row I of ROWS spread over the days of a month of the cash book: its date, the next number
// of SEQ, a price, every third row with a unit and a memo, a plain entry. The caller gives it
// its item (and account).
homeledger::SuitouRecord monthRow(int year, int month, int i, int rows, int32_t& seq);
// ROWS cash-book rows written straight into the open yearly database in one transaction, ten
// a day from 1 April 2005 over twenty items, as a busy household's year.
void putTenRowsADay(int rows);
// Inserts R through the cash book's row writer; a refused row stops the run.
void insertRow(const homeledger::SuitouRecord& r);
// Any message box would stop a run: answer it by making the run fail.
void failOnMessages();

// The window of a cash-book benchmark, made on first use: saving without asking (as a new
// ledger does), at a size that shows the whole grid, shown and painted once.
template <class Window>
Window& shownWindow(std::unique_ptr<Window>& slot)
{
    if (!slot) {
        slot = std::make_unique<Window>();
        homeledger::kakei().HozonMode = 0;
        slot->resize(1200, 700);
        slot->show();
        QApplication::processEvents();
    }
    return *slot;
}

// The main of a ledger benchmark program: the windows offscreen, every case run, then
// BEFORE_CLOSE (what holds the ledger open, such as a window) and the ledger's files closed.
int runLedgerBenchmarks(int argc, char** argv, const std::function<void()>& beforeClose = {});

}  // namespace bench::ledgerseed
