// The cash book's routines on a ledger built from the templates (SQLCipher files): reading a
// month of 300 rows (the row list alone, and the window with its grid, balances and month
// totals), writing the month back in one transaction through the window's save, and switching
// the window between two months of 300 rows with the month selector.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <memory>

#include "bench/ledgerseed/LedgerSeed.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/cashbook/SuitouBook.h"
#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/kakeibo.h"

using namespace homeledger;
using namespace bench;

namespace {

constexpr int kRows = 300;

void putMonth(int year, int month, int32_t& seq)
{
    for (int i = 0; i < kRows; ++i) {
        SuitouRecord r = ledgerseed::monthRow(year, month, i, kRows, seq);
        const bool income = i % 25 == 0;
        const HimokuTbl& items = income ? kakei().HimokuInTbl : kakei().HimokuOutTbl;
        r.HmkType = income ? 0 : 1;
        r.HmkSeqCd = items[size_t(1 + i % tblCount(items))].HmkSeqCd;
        ledgerseed::insertRow(r);
    }
}

// A ledger like the one the shell opens: list, master and yearly databases from the
// templates, the accounting year April 2005 to March 2006, 300 rows in April and in May.
void openLedger()
{
    static bool done = false;
    if (done) return;
    done = true;
    ledgerseed::openCashYear2005();
    basHimoku::SubLoadHimokuTbl();
    int32_t seq = 0;
    putMonth(2005, 4, seq);
    putMonth(2005, 5, seq);
    ledgerseed::failOnMessages();
}

std::unique_ptr<frmSuitouG> s_window;

frmSuitouG& window() { return ledgerseed::shownWindow(s_window); }

void BM_BookLoadMonth(benchmark::State& state)
{
    openLedger();
    SuitouBook book;
    for (auto _ : state) {
        if (!book.SubKikanLoad(20050401, 20050430) || book.SuitouCnt != kRows)
            state.SkipWithError("month not read");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_WindowLoadMonth(benchmark::State& state)
{
    openLedger();
    frmSuitouG& w = window();
    for (auto _ : state) {
        w.SubKikanLoad(20050401, 20050430);
        if (w.book().SuitouCnt != kRows) state.SkipWithError("month not read");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The save the user answers "はい" to: every row of the month is written back in one
// transaction, then the revolving rows are read again.
void BM_WindowSaveMonth(benchmark::State& state)
{
    openLedger();
    frmSuitouG& w = window();
    w.findChild<QComboBox*>("cboDate")->setCurrentIndex(0);
    for (auto _ : state) {
        state.PauseTiming();
        for (int16_t i = 1; i <= w.book().SuitouCnt; ++i) {
            SuitouRecord& r = w.book().SuitouTbl[size_t(i)];
            r.Price += 1;
            r.EditFlg = 1;
        }
        w.book().SetChanged();
        state.ResumeTiming();
        if (w.SuitoHozon() != 0) state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The month selector moved between April and May: load, grid, balances and month totals.
void BM_WindowPeriodSwitch(benchmark::State& state)
{
    openLedger();
    frmSuitouG& w = window();
    auto* combo = w.findChild<QComboBox*>("cboDate");
    int index = 0;
    for (auto _ : state) {
        index = 1 - index;
        combo->setCurrentIndex(index);
        if (w.book().SuitouCnt != kRows) state.SkipWithError("month not read");
    }
}

}  // namespace

BENCHMARK(BM_BookLoadMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowLoadMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowSaveMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowPeriodSwitch)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return ledgerseed::runLedgerBenchmarks(argc, argv, [] { s_window.reset(); });
}
