// The totals window's costly runs on a ledger built from the templates (SQLCipher files) with
// 3,600 cash-book rows in each of two accounting years: the year run that saves its totals
// into 集計, the year run beside the previous year read through its own connection, and the
// trend run month by month beside the previous year.
#include <benchmark/benchmark.h>

#include <QDate>

#include "bench/ledgerseed/LedgerSeed.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/totals/SyukeiKikan.h"
#include "homeledger/totals/SyukeiSuii.h"

using namespace homeledger;
using namespace bench;

namespace {

constexpr int kRows = 3600;

// A year of rows over the expense items 1-14 and the income items 1-3, April to March.
void putYear(int year)
{
    for (int i = 0; i < kRows; ++i) {
        SuitouRecord r;
        r.HmkType = i % 10 == 0 ? 0 : 1;
        r.HmkSeqCd = r.HmkType == 0 ? 1 + i % 3 : 1 + i % 14;
        const int month = 4 + i % 12;
        r.SuitouDate = (month > 12 ? year + 1 : year) * 10000 +
                       (month > 12 ? month - 12 : month) * 100 + 1 + i % 28;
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
    for (int year : {2004, 2005}) {
        ledgerseed::openFreshYear(year);
        basKeisan::SubMakeQuerySuitou();
        ledgerseed::inTransaction([year] {
            putYear(year);
            kakei().DbKakeiData->DbExecute("INSERT INTO 開始情報 (DataYear,StartDate) VALUES(" +
                                           QString::number(year) + "," +
                                           QString::number(year * 10000 + 401) + ")");
        });
        basFileIO::SubCloseKakeiData();
    }
    ledgerseed::openYear(2005);
    kakei().NendoYear = 2005;
    kakei().NendoStartMonth = 4;
    kakei().NendoFrDate = 20050401;
    kakei().NendoToDate = 20060331;
    for (int n = 1; n <= 12; ++n) {
        const int m = (n + 2) % 12 + 1;
        const int y = n <= 9 ? 2005 : 2006;
        kakei().KikanTbl[size_t(n)] = KikanType{int16_t(y), int16_t(m), y * 10000 + m * 100 + 1,
                                                y * 10000 + m * 100 + QDate(y, m, 1).daysInMonth()};
    }
    basHimoku::SubLoadHimokuTbl();
    ledgerseed::failOnMessages();
}

void runYear(benchmark::State& state, int16_t hikaku, bool save)
{
    openLedger();
    const SyukeiMonths months = SyukeiKikan::FncMonths();
    SyukeiKikan::Choice c;
    c.KikanKind = 2;
    c.HikakuKind = hikaku;
    c.SaveYear = save;
    SyukeiKikanResult result;
    for (auto _ : state) {
        if (!SyukeiKikan::FncSyukei(c, months, result, [](const QString&) {}) || !result.SaveOk)
            state.SkipWithError("the run failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows * (hikaku == 0 ? 2 : 1));
}

void BM_YearRunWithSave(benchmark::State& state) { runYear(state, 1, true); }
void BM_YearRunBesidePreviousYear(benchmark::State& state) { runYear(state, 0, false); }

// The trend run: the twelve months of the open year, the budget and the twelve months of the
// previous year, with the year's sums.
void BM_TrendRunBesidePreviousYear(benchmark::State& state)
{
    openLedger();
    const SyukeiMonths months = SyukeiKikan::FncMonths();
    SyukeiSuii::SuiiTable actual, previous, budget;
    for (auto _ : state) {
        SyukeiSuii::SubSuiiJisseki(months, actual);
        SyukeiSuii::SubYosanSuii(months, budget);
        if (!SyukeiSuii::SubSuiiZennen(previous)) state.SkipWithError("no previous year");
        SyukeiSuii::SubSuiiSums(actual, previous, budget);
    }
    state.SetItemsProcessed(state.iterations() * kRows * 2);
}

}  // namespace

BENCHMARK(BM_TrendRunBesidePreviousYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearRunWithSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearRunBesidePreviousYear)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return ledgerseed::runLedgerBenchmarks(argc, argv); }
