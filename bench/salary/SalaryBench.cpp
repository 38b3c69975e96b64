// The salary slips on a ledger whose data year holds 3,600 cash-book rows (ten a day from
// 1 April) and a slip registered and posted on the 25th of every month: the pay-date list of
// each month with its "転記済み" marks (the posted check runs once per pay date), and the
// posting of one slip again over its earlier rows; the posted check of a definition that was
// never posted over ten year files of that size (every file is read), and the yearly list.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench/ledgerseed/LedgerSeed.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basKyuyo.h"
#include "homeledger/salary/KyuyoMaster.h"
#include "homeledger/salary/KyuyoSlip.h"

namespace {

using homeledger::kakei;
using homeledger::KyuyoItemRec;
using homeledger::salary::KyuyoSlip;

std::vector<KyuyoItemRec> slipItems()
{
    std::vector<KyuyoItemRec> items(3);
    items[0] = {1, 0, 101, 0, 300000, 0};
    items[1] = {2, 1, 102, 0, 40000, 0};
    items[2] = {3, 2, 1, 1, 20000, 0};
    return items;
}

bool makeLedger(const QString& root)
{
    QString error;
    if (!homeledger::KakeiTemplates::buildLedgerTemplates(root, &error)) return false;
    const QString tmpl = root + homeledger::KakeiTemplates::kFolder;
    const QString folder = root + "kakeibo/kakeibo1/";
    QDir().mkpath(folder);
    QFile::copy(tmpl + "Kakeibo.mdb", root + "kakeibo/Kakeibo.mdb");
    QFile::copy(tmpl + "kakeiset.mdb", folder + "kakeiset.mdb");
    QFile::copy(tmpl + "himokdef.mdb", folder + "himokdef.mdb");
    QFile::copy(tmpl + "kakeidat.mdb", folder + "kakei05.mdb");
    for (const QString& f : QDir(folder).entryList(QDir::Files))
        QFile(folder + f).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    kakei().DataRootPath = root;
    kakei().KakeiFolder = folder;
    kakei().CurDataYear = 2005;
    kakei().NendoYear = 2005;
    kakei().NendoFrDate = 20050401;
    kakei().NendoToDate = 20060331;
    if (!homeledger::basFileIO::FncOpenKakeibo() || !homeledger::basFileIO::FncOpenKakeiset() ||
        !homeledger::basFileIO::FncOpenKakeiData())
        return false;
    kakei().DbKakeiset->DbExecute(QStringLiteral("INSERT INTO 給与明細 VALUES(1,'太郎',0)"));
    if (!homeledger::basKyuyo::SubKyuyoHimokuMake(QString(), QStringLiteral("太郎"))) return false;
    bench::ledgerseed::putTenRowsADay(3600);
    const auto items = slipItems();
    for (int m = 0; m < 12; ++m) {
        const QDate d = QDate(2005, 4, 25).addMonths(m);
        const int ymd = d.year() * 10000 + d.month() * 100 + d.day();
        if (KyuyoSlip::registerSlip(0, 1, 1, ymd, items) != homeledger::salary::SlipResult::Ok ||
            KyuyoSlip::post(0, 1, QStringLiteral("太郎"), 0, ymd, items, nullptr) !=
                homeledger::salary::SlipResult::Ok)
            return false;
    }
    // Nine earlier years as large as this one, so that ten year files are there to check.
    for (int year = 1996; year <= 2004; ++year)
        if (!QFile::copy(folder + "kakei05.mdb",
                         folder + homeledger::basFileIO::FncKakeiDataFileName(year)))
            return false;
    return true;
}

void BM_PostedCheckTenYears(benchmark::State& state)
{
    for (auto _ : state) {
        if (homeledger::salary::KyuyoMaster::postedInAnyYear(2) ==
            homeledger::salary::KyuyoMaster::Posted::Yes) {
            state.SkipWithError("an unposted definition found posted");
            break;
        }
    }
}
BENCHMARK(BM_PostedCheckTenYears)->Unit(benchmark::kMillisecond);

void BM_YearlyList(benchmark::State& state)
{
    for (auto _ : state) {
        const auto rows = homeledger::salary::KyuyoMaster::listRows(0, 1);
        if (rows.size() != 12) {
            state.SkipWithError("pay dates missing");
            break;
        }
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_YearlyList)->Unit(benchmark::kMillisecond);

void BM_PayDatesOfEveryMonth(benchmark::State& state)
{
    for (auto _ : state) {
        size_t posted = 0;
        for (int m = 0; m < 12; ++m) {
            const QDate d = QDate(2005, 4, 1).addMonths(m);
            for (const auto& date : KyuyoSlip::payDates(0, 1, d.year(), d.month()))
                posted += date.posted ? 1 : 0;
        }
        if (posted != 12) {
            state.SkipWithError("posted marks missing");
            break;
        }
        benchmark::DoNotOptimize(posted);
    }
}
BENCHMARK(BM_PayDatesOfEveryMonth)->Unit(benchmark::kMillisecond);

void BM_PostAgain(benchmark::State& state)
{
    const auto items = slipItems();
    for (auto _ : state) {
        if (KyuyoSlip::post(0, 1, QStringLiteral("太郎"), 0, 20050925, items,
                            [] { return true; }) != homeledger::salary::SlipResult::Ok) {
            state.SkipWithError("posting failed");
            break;
        }
    }
}
BENCHMARK(BM_PostAgain)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LUMORA6_CONFIG_DIR", (home.path() + "/config").toUtf8());
    QApplication app(argc, argv);
    if (!makeLedger(home.path() + "/data/")) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    homeledger::basFileIO::SubDbCloseAll();
    return 0;
}
