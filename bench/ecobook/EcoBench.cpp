// The environmental totals' costliest run on a ledger built from the templates (SQLCipher
// files): 3,600 cash-book rows with packaging in each of two accounting years, a day of
// garbage for every day of both, five environmental items and ten packaging kinds. One run
// is the CO2 view from scratch, which first totals the kitchen garbage of both years.
#include <benchmark/benchmark.h>

#include <QFile>

#include "bench/ledgerseed/LedgerSeed.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/ecobook/KankyoTotals.h"

using namespace homeledger;
using namespace bench;

namespace {

constexpr int kRows = 3600;

void putYear(int year)
{
    common::clsDBIO* db = kakei().DbKakeiData.get();
    for (int i = 0; i < kRows; ++i) {
        SuitouRecord r;
        r.HmkType = 1;
        r.HmkSeqCd = 20 + i % 15;
        const int month = 4 + i % 12;
        r.SuitouDate = (month > 12 ? year + 1 : year) * 10000 +
                       (month > 12 ? month - 12 : month) * 100 + 1 + i % 28;
        r.SuitouSeqNo = i + 1;
        r.DispNo = i + 1;
        r.HmkBunryo = 1 + i % 9;
        r.Price = 100 + (i * 37) % 20000;
        r.PackCd = int16_t(i % 3 == 0 ? 1 + i % 10 : 0);
        r.PackBunryo = r.PackCd != 0 ? 1 + i % 4 : 0;
        r.SyuruiFlg = 1;
        ledgerseed::insertRow(r);
    }
    for (int d = 0; d < 365; ++d) {
        const QDate day = QDate(year, 4, 1).addDays(d);
        const QString ymd = day.toString("yyyyMMdd");
        db->DbExecute(
            "INSERT INTO 生粗大ごみ (DustDate,SmlDustNum,MdlDustNum,BigDustNum,SonotaDustNum)"
            " VALUES(" +
            ymd + ",1,0,1,0)");
        db->DbExecute("INSERT INTO 家庭ごみ VALUES(" + ymd + "," + QString::number(1 + d % 10) +
                      ",1,1)");
    }
}

void openLedger()
{
    static bool done = false;
    if (done) return;
    done = true;
    ledgerseed::copyLedgerFiles(ledgerseed::kSettings);
    QFile(kakei().KakeiFolder + "kakeiset.mdb")
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (!basFileIO::FncOpenKakeiset()) qFatal("cannot open the ledger");
    ledgerseed::seedYears(2004, 2005, putYear);
    ledgerseed::openYear(2005);
    kakei().NendoYear = 2005;
    kakei().NendoStartMonth = 4;
    kakei().NendoStartDay = 1;
    kakei().NendoFrDate = 20050401;
    kakei().NendoToDate = 20060331;
}

void BM_Co2ViewWithKitchenGarbage(benchmark::State& state)
{
    openLedger();
    for (auto _ : state) {
        eco::KankyoTotals totals;
        totals.computeCo2(true, true, true, 0);
        if (totals.table(4, 2).at(1, 1).isEmpty()) state.SkipWithError("no figures");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_Co2Redraw(benchmark::State& state)
{
    openLedger();
    eco::KankyoTotals totals;
    totals.computeCo2(true, true, true, 0);
    int basis = 0;
    for (auto _ : state) {
        totals.drawCo2(true, true, true, basis);
        basis = 1 - basis;
    }
}

}  // namespace

BENCHMARK(BM_Co2ViewWithKitchenGarbage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Co2Redraw)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return ledgerseed::runLedgerBenchmarks(argc, argv); }
