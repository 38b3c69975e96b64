// The item tree's costly roads on a ledger built from the templates (SQLCipher files): the
// in-use test that a deletion runs over every year file (ten files of 3,600 rows each, the
// item unused, so every file is read), and a reload of the expense tree ("ツリー閉じる").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

#include "bench/ledgerseed/LedgerSeed.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/masters/HimokuMaster.h"
#include "homeledger/masters/frmHimoku.h"

using namespace homeledger;
using namespace bench;

namespace {

constexpr int kYears = 10;
constexpr int kRows = 3600;

// Fills the open year database with a year of rows over the expense items 1-14.
void putYear(int year)
{
    for (int i = 0; i < kRows; ++i) {
        SuitouRecord r;
        r.HmkType = 1;
        r.HmkSeqCd = 1 + i % 14;
        r.SuitouDate = year * 10000 + (1 + i % 12) * 100 + 1 + i % 28;
        r.SuitouSeqNo = i + 1;
        r.DispNo = i + 1;
        r.Price = 100 + (i * 37) % 20000;
        r.SyuruiFlg = 1;
        ledgerseed::insertRow(r);
    }
}

void openLedger()
{
    static bool done = false;
    if (done) return;
    done = true;
    ledgerseed::copyLedgerFiles(ledgerseed::kList | ledgerseed::kSettings);
    kakei().SuitouIniPath = kakei().KakeiFolder + "suitou.ini";
    if (!basFileIO::FncOpenKakeibo() || !basFileIO::FncOpenKakeiset())
        qFatal("cannot open the ledger");
    ledgerseed::seedYears(2005 - kYears + 1, 2005, putYear);
    ledgerseed::openYear(2005);
    kakei().JokenOpe = "=";
    ledgerseed::failOnMessages();
}

// An expense item with two sub-items that no row uses: every file is read to its end.
void BM_HimokuUseCheckTenYears(benchmark::State& state)
{
    openLedger();
    static bool added = false;
    if (!added) {
        added = true;
        for (int32_t seq : {900, 901, 902}) {
            HimokuRecord r;
            r.HmkType = 1;
            r.HmkSeqCd = seq;
            r.HmkCd1 = 900;
            r.HmkCd2 = seq == 900 ? 0 : seq;
            r.HmkLevel = seq == 900 ? 0 : 1;
            r.HmkNm = QStringLiteral("未使用%1").arg(seq);
            if (!HimokuMaster::FncInsert(r)) qFatal("item not added");
        }
    }
    for (auto _ : state) {
        if (HimokuMaster::FncHimokuUseCheck(1, 0, {900, 900, 0}) != HimokuMaster::UseResult::Unused)
            state.SkipWithError("the unused item was found in use");
    }
    state.SetItemsProcessed(state.iterations() * kYears * kRows);
}

void BM_HimokuTreeReload(benchmark::State& state)
{
    openLedger();
    auto window = std::make_unique<frmHimoku>();
    window->setHensyu(1);
    window->show();
    QApplication::processEvents();
    auto* reload = window->findChild<QPushButton*>("cmdCloseTree");
    auto* tree = window->findChild<QTreeWidget*>("treTekiyou");
    for (auto _ : state) {
        reload->click();
        if (tree->topLevelItemCount() != 1) state.SkipWithError("tree not loaded");
    }
    window->hide();
}

}  // namespace

BENCHMARK(BM_HimokuUseCheckTenYears)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HimokuTreeReload)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return ledgerseed::runLedgerBenchmarks(argc, argv); }
