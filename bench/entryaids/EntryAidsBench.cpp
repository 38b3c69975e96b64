// The entry aids on a ledger built from the templates (SQLCipher files): preparing and showing
// the card-style entry dialog for a row (lists copied, combos and item tree filled), and the
// use-by search over ten year files (1996-2005) of 360 rows each, 3,600 rows in all, every
// tenth with a use-by date inside the search window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <memory>

#include "bench/ledgerseed/LedgerSeed.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/JidouBook.h"
#include "homeledger/entryaids/SuitouSearch.h"
#include "homeledger/entryaids/basPullDateChk.h"
#include "homeledger/entryaids/basSuitouInput.h"
#include "homeledger/entryaids/frmSuitouDialog.h"
#include "platform/jet/Jet.h"

using namespace homeledger;
using namespace bench;

namespace {

// putYear gives each of the ten year files 360 rows, and putBusyYear raises the 2005 file alone to
// kSearchRows: 360 + 3,240 = 3,600. The searches by item and by remark count their throughput
// against that one file.
constexpr int kYears = 10;
constexpr int kRowsPerYear = 360;
constexpr int kSearchRows = 3600;

// Adds one row a day from 1 January, so 360 rows of 2005 end on 26 December. The file must already
// hold the table, as openLedger copies the template first. A failure ends the program through
// qFatal, so no benchmark runs on a half-filled ledger.
void putYear(const QString& path, int year)
{
    platform::jet::Error error;
    auto db = platform::jet::Database::open(path, false, &error);
    if (!db) qFatal("cannot open %s", qPrintable(path));
    auto& ws = platform::jet::Workspace::instance();
    if (!ws.beginTrans(&error)) qFatal("no transaction");
    for (int i = 0; i < kRowsPerYear; ++i) {
        const QDate d = QDate(year, 1, 1).addDays(i);
        // Dates are stored as plain numbers, year * 10000 + month * 100 + day: 12 April 2005
        // becomes 20050412.
        const int ymd = d.year() * 10000 + d.month() * 100 + d.day();
        // Every tenth row of the last year is a food whose date lies in the window.
        const int pull = (year == 2005 && i % 10 == 0) ? 20051231 : (i % 10 == 0 ? ymd + 3 : 0);
        // %3 stands twice in the text and one arg call fills both places, so the row's sequence
        // number and its display number are the same. The values follow the table's column order,
        // with the use-by date as the thirteenth.
        const QString sql =
            QString("INSERT INTO 出納帳 VALUES(1,%1,%2,0,0,%3,0,'',100,0,0,0,%4,0,'',1,0,0,%3)")
                .arg(1 + i % 5)
                .arg(ymd)
                .arg(i + 1)
                .arg(pull);
        if (!db->execute(sql, &error)) qFatal("insert failed");
    }
    if (!ws.commitTrans(&error)) qFatal("commit failed");
}

// The rest of a busy year in the last year file: 3,600 rows in all, ten a day, with remarks.
void putBusyYear(const QString& path)
{
    platform::jet::Error error;
    auto db = platform::jet::Database::open(path, false, &error);
    if (!db) qFatal("cannot open %s", qPrintable(path));
    auto& ws = platform::jet::Workspace::instance();
    if (!ws.beginTrans(&error)) qFatal("no transaction");
    // Starts at 360, where putYear stopped, so the row numbers i + 1 run on from 361 to 3600
    // without repeating one. The day is i % 360, which adds nine rows to each of the 360 days that
    // already have one.
    for (int i = kRowsPerYear; i < kSearchRows; ++i) {
        const QDate d = QDate(2005, 1, 1).addDays(i % 360);
        const int ymd = d.year() * 10000 + d.month() * 100 + d.day();
        // The use-by column is a fixed 0 here, so these rows add nothing to the 36 foods that
        // BM_PullDateSearch expects.
        const QString sql =
            QString("INSERT INTO 出納帳 VALUES(1,%1,%2,0,0,%3,0,'',100,0,0,0,0,0,'%4',1,0,0,%3)")
                .arg(1 + i % 5)
                .arg(ymd)
                .arg(i + 1)
                .arg(i % 100 == 0 ? QStringLiteral("xaby") : QStringLiteral("買物%1").arg(i));
        // The remark "xaby" goes to rows 400, 500 and so on to 3500, which makes 32.
        // BM_SearchByRemark looks for "ab" and checks for that number, so changing the row range
        // or the step of 100 means changing the check too.
        if (!db->execute(sql, &error)) qFatal("insert failed");
    }
    if (!ws.commitTrans(&error)) qFatal("commit failed");
}

// Builds the ledger on the first call and leaves it open for the benchmarks after it. They share
// its rows, so a benchmark that writes must put the ledger back as it found it.
void openLedger()
{
    static bool done = false;
    if (done) return;
    done = true;
    ledgerseed::copyLedgerFiles(ledgerseed::kList | ledgerseed::kSettings | ledgerseed::kItems);
    kakei().CurDataYear = 2005;
    for (int y = 2005 - kYears + 1; y <= 2005; ++y) {
        // The file name takes the last two digits of the year, padded with a zero: 1996 gives
        // kakei96.mdb and 2005 gives kakei05.mdb.
        const QString path =
            kakei().KakeiFolder + QStringLiteral("kakei%1.mdb").arg(y % 100, 2, 10, QChar('0'));
        QFile::copy(ledgerseed::templates() + "kakeidat.mdb", path);
        putYear(path, y);
        if (y == 2005) putBusyYear(path);
    }
    if (!basFileIO::FncOpenKakeibo() || !basFileIO::FncOpenKakeiset() ||
        !basFileIO::FncOpenKakeiData())
        qFatal("cannot open the ledger");
    kakei().JokenOpe = "=";
    kakei().NendoFrDate = 20050101;
    kakei().NendoToDate = 20051231;
    basKeisan::SubMakeQuerySuitou();
    // Fixes today's date at 28 December 2005, three days before the use-by date 20051231 that
    // putYear gives every tenth row of 2005. With the real date, the number of foods found would
    // depend on the day of the run.
    kakeibo::SubSetClock([] { return QDate(2005, 12, 28); });
    basSuitouInput::SubLoadKouzaList();
    basSuitouInput::SubLoadCreditList();
    basSuitouInput::SubLoadTaniList();
    basSuitouInput::SubLoadPackList();
    basSuitouInput::SubLoadBikouList();
    ledgerseed::failOnMessages();
}

// What a ledger window does on a click in card mode: hand the row over, show, prepare.
void BM_CardOpen(benchmark::State& state)
{
    openLedger();
    // The dialog is built once, outside the loop, so its construction is not measured, just the
    // handing over, showing and filling.
    auto card = std::make_unique<frmSuitouDialog>();
    SuitouRecord row;
    row.HmkType = 1;
    row.HmkSeqCd = 1;
    row.SuitouDate = 20050412;
    row.Price = 1200;
    for (auto _ : state) {
        card->SubSetSuitouRec(row);
        card->ProSuitouType = 0;
        card->ProFrDate = 20050401;
        card->ProToDate = 20050430;
        card->show();
        card->SubDispSuitou();
        // Handles the events still waiting, so the work they bring falls inside the measured time.
        // Hiding the dialog afterwards makes the next show() a real one.
        QApplication::processEvents();
        card->hide();
    }
}

void BM_PullDateSearch(benchmark::State& state)
{
    openLedger();
    std::vector<basPullDateChk::PullDateRecord> list;
    for (auto _ : state) {
        int32_t from = 0, to = 0;
        // 360 / 10 = 36 foods are expected, all from the 2005 file: the use-by numbers in the
        // older files lie before 2005.
        if (basPullDateChk::FncPullDateCheck(list, 1, from, to) != kRowsPerYear / 10)
            state.SkipWithError("foods not found");
    }
    state.SetItemsProcessed(state.iterations() * kYears * kRowsPerYear);
}

// Registering a monthly expense (twelve rows posted) and deleting it again.
void BM_JidouRegister(benchmark::State& state)
{
    openLedger();
    JidouRecord rent;
    rent.JidouDay = 25;
    rent.StartMonth = 1;
    rent.HmkType = 1;
    rent.HmkSeqCd = 1;
    rent.Price = 65000;
    for (auto _ : state) {
        int32_t n = 0;
        // The operator || fixes the order: FncRegister runs first and sets n, the number FncDelete
        // then needs, and a failed registration skips the deletion. Deleting in the same iteration
        // keeps the posted rows from piling up and slowing later iterations and searches.
        if (JidouBook::FncRegister(rent, 0, n) != JidouBook::Result::Done ||
            JidouBook::FncDelete(n) != JidouBook::Result::Done)
            state.SkipWithError("entry not stored");
    }
}

void BM_SearchByItem(benchmark::State& state)
{
    openLedger();
    const SuitouSearch::Pick pick{1, 1, 1, 2};  // one item
    for (auto _ : state) {
        const auto hits = SuitouSearch::FncByItem(pick, 20050101, false, {});
        benchmark::DoNotOptimize(hits.size());
    }
    state.SetItemsProcessed(state.iterations() * kSearchRows);
}

void BM_SearchByRemark(benchmark::State& state)
{
    openLedger();
    for (auto _ : state) {
        if (SuitouSearch::FncByRemark(QStringLiteral("ab"), 20050101, false, {}).size() != 32)
            state.SkipWithError("remarks not found");
    }
    state.SetItemsProcessed(state.iterations() * kSearchRows);
}

}  // namespace

BENCHMARK(BM_JidouRegister)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchByItem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchByRemark)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PullDateSearch)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return ledgerseed::runLedgerBenchmarks(argc, argv); }
