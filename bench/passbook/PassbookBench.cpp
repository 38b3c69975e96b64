// The passbook's routines on a ledger built from the templates (SQLCipher files): reading a
// month of 300 rows over three accounts (the rows alone, and the window with its balances and
// grid), writing the month back in one transaction through the window's save, and switching
// the window between two months of 300 rows with the month selector.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <memory>

#include "bench/ledgerseed/LedgerSeed.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/passbook/KouzaBook.h"
#include "homeledger/passbook/frmSuitouK.h"

using namespace homeledger;
using namespace bench;

namespace {

constexpr int kRows = 300;

void putMonth(int year, int month, int32_t& seq)
{
    for (int i = 0; i < kRows; ++i) {
        SuitouRecord r = ledgerseed::monthRow(year, month, i, kRows, seq);
        // Salaries in, withdrawals and transfers out, expenses paid from the accounts.
        const int kind = i % 10;
        const HimokuTbl& items = kind == 0 ? kakei().HimokuInTbl : kakei().HimokuOutTbl;
        r.HmkType = kind == 0 ? 0 : kind <= 2 ? 2 : 1;
        r.HmkSeqCd = kind == 1   ? 2
                     : kind == 2 ? 5
                                 : items[size_t(1 + i % tblCount(items))].HmkSeqCd;
        r.KouzaCd = int16_t(1 + i % 3);
        r.SyuruiFlg = r.HmkType == 2 && r.HmkSeqCd == 2 ? 2 : 3;
        ledgerseed::insertRow(r);
    }
}

// A ledger like the one the shell opens: list, master and yearly databases from the
// templates, the accounting year April 2005 to March 2006, three accounts, 300 rows in April and
// in May.
void openLedger()
{
    static bool done = false;
    if (done) return;
    done = true;
    ledgerseed::openCashYear2005();
    auto* set = kakei().DbKakeiset.get();
    set->DbExecute("INSERT INTO 口座 VALUES(1,0,'普通預金','','','',100000,'',0,1)");
    set->DbExecute("INSERT INTO 口座 VALUES(2,0,'貯蓄預金','','','',50000,'',0,2)");
    set->DbExecute("INSERT INTO 口座 VALUES(3,2,'カード','','','',0,'',0,3)");
    kakei().KouzaTbl = {KouzaListRec{0, "普通預金", 1, 100000, 0, ""},
                        KouzaListRec{0, "貯蓄預金", 2, 50000, 0, ""},
                        KouzaListRec{2, "カード", 3, 0, 0, ""}};
    basHimoku::SubLoadHimokuTbl();
    int32_t seq = 0;
    putMonth(2005, 4, seq);
    putMonth(2005, 5, seq);
    ledgerseed::failOnMessages();
}

std::unique_ptr<frmSuitouK> s_window;

frmSuitouK& window() { return ledgerseed::shownWindow(s_window); }

void BM_BookLoadMonth(benchmark::State& state)
{
    openLedger();
    KouzaBook book;
    for (auto _ : state) {
        if (!book.SubKouzaRead(1) || book.SuitouCnt != kRows) state.SkipWithError("month not read");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The month loaded and shown: balances before it, rows, running balances and the grid.
void BM_WindowLoadMonth(benchmark::State& state)
{
    openLedger();
    frmSuitouK& w = window();
    for (auto _ : state) {
        w.SubKouzaRedraw();
        if (w.book().SuitouCnt != kRows) state.SkipWithError("month not read");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Every row of the month written back in one transaction.
void BM_WindowSaveMonth(benchmark::State& state)
{
    openLedger();
    frmSuitouK& w = window();
    w.monthList()->setCurrentIndex(0);
    for (auto _ : state) {
        state.PauseTiming();
        for (int16_t i = 1; i <= w.book().SuitouCnt; ++i) w.book().Suitou[size_t(i)].Price += 1;
        w.book().SetChanged();
        state.ResumeTiming();
        if (w.SuitoHozon() != 0) state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The month selector moved between April and May.
void BM_WindowMonthSwitch(benchmark::State& state)
{
    openLedger();
    frmSuitouK& w = window();
    int index = 0;
    for (auto _ : state) {
        index = 1 - index;
        w.monthList()->setCurrentIndex(index);
        if (w.book().SuitouCnt != kRows) state.SkipWithError("month not read");
    }
}

}  // namespace

BENCHMARK(BM_BookLoadMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowLoadMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowSaveMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowMonthSwitch)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return ledgerseed::runLedgerBenchmarks(argc, argv, [] { s_window.reset(); });
}
