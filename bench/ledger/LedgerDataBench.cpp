// Writing and reading back cash-book rows through the table module, beside the same work done
// directly on the engine (prepared texts, no record buffer): one month of 300 rows and one
// year of 3,600 rows, each replaced in one transaction as the ledger windows do.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench/ledgerseed/LedgerSeed.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOSuitou.h"
#include "platform/jet/Jet.h"

using namespace homeledger;
using namespace bench;

namespace {

// Opens a fresh yearly database of a ledger built from the templates, once per program.
void openLedger()
{
    // Both benchmarks run with two row counts, and each run calls this function. The flag keeps
    // one database open for all of them; writeRead empties the table itself, so no run depends on
    // the rows of another.
    static bool done = false;
    if (done) return;
    done = true;
    ledgerseed::copyLedgerFiles(0);
    ledgerseed::openFreshYear(2005);
}

// Spreads the rows over the 365 days from 1 April 2005: 0 gives 20050401, 364 gives 20060331, and
// 365 starts again at 20050401. As the year leads the number, sorting by it sorts by date.
int32_t ymdOfDay(int i)
{
    const QDate d = QDate(2005, 4, 1).addDays(i % 365);
    return d.year() * 10000 + d.month() * 100 + d.day();
}

// The sequence number rises by one each time the dates start over, so date and number together
// stay unique. Row 400 falls on 6 May 2005 with number 2, because row 35 already has number 1 on
// that day.
SuitouRecord makeRow(int i)
{
    SuitouRecord r;
    r.HmkType = uint8_t(i % 3);
    r.HmkSeqCd = 1 + i % 30;
    r.SuitouDate = ymdOfDay(i);
    r.SuitouSeqNo = 1 + i / 365;
    r.HmkTaniNm = (i % 2) ? "個" : "";
    r.Price = 100 + (i * 37) % 50000;
    r.SMemo = QString("メモ%1").arg(i);
    r.SyuruiFlg = 1;
    r.DispNo = r.SuitouSeqNo;
    return r;
}

void writeRead(benchmark::State& state, bool throughModule)
{
    openLedger();
    const int rows = int(state.range(0));
    std::vector<SuitouRecord> data;
    // The rows are made before the loop, so both ways write the same data and neither is charged
    // for making it.
    for (int i = 0; i < rows; ++i) data.push_back(makeRow(i));
    // The direct way uses the database the table module already has open, so the two differ in the
    // layer above the engine and not in the file or its settings.
    platform::jet::Database* db = kakei().DbKakeiData->FncGetDatabase();
    for (auto _ : state) {
        if (throughModule) {
            common::TransactionGuard tx(*kakei().DbKakeiData);
            // Emptying the table first keeps it at the same size in every iteration; otherwise it
            // would grow and the count check below would fail.
            kakei().DbKakeiData->DbDelete(basIOSuitou::kTable, QString());
            for (const SuitouRecord& r : data) {
                // FncSuitouInsert takes no arguments: the row reaches it through the shared record
                // buffer, which has to be filled before each call. This copy is part of the cost
                // being compared.
                kakei().SuitouRec = r;
                basIOSuitou::FncSuitouInsert();
            }
            tx.commit();
            int read = 0;
            const int16_t h = kakei().DbKakeiData->RcOpen("SELECT *", "FROM 出納帳",
                                                          "ORDER BY SuitouDate, DispNo");
            if (h > 0) {
                basIOSuitou::SubSuitouFirst(h);
                // The first row is already loaded by SubSuitouFirst, so it is counted before
                // moving on. This form would count one row even for an empty result, which is fine
                // here as at least 300 are written. If the opening fails, read stays 0 and the
                // check reports it.
                do {
                    ++read;
                } while (basIOSuitou::FncSuitouNext(h));
                kakei().DbKakeiData->RcClose(h);
            }
            if (read != rows) state.SkipWithError("rows lost");
        } else {
            platform::jet::Error error;
            platform::jet::Workspace::instance().beginTrans(&error);
            db->execute("DELETE FROM 出納帳", &error);
            for (const SuitouRecord& r : data) {
                // The texts go into the statement unescaped. That works because makeRow's units
                // and remarks contain neither a quote nor a percent sign, which a later arg call
                // could take for a place to fill.
                db->execute(QString("INSERT INTO 出納帳 "
                                    "VALUES(%1,%2,%3,0,0,%4,0,'%5',%6,0,0,0,0,0,'%7',1,0,0,%8)")
                                .arg(r.HmkType)
                                .arg(r.HmkSeqCd)
                                .arg(r.SuitouDate)
                                .arg(r.SuitouSeqNo)
                                .arg(r.HmkTaniNm)
                                .arg(r.Price)
                                .arg(r.SMemo)
                                .arg(r.DispNo),
                            &error);
            }
            platform::jet::Workspace::instance().commitTrans(&error);
            auto rs = db->openRecordset("SELECT * FROM 出納帳 ORDER BY SuitouDate, DispNo", &error);
            int read = 0;
            int64_t sum = 0;
            while (rs && !rs->eof()) {
                // Columns count from 0, so 8 is the price, the ninth value inserted above. Adding
                // it up makes the loop really read a column of each row.
                sum += rs->value(8).toLongLong();
                ++read;
                rs->moveNext();
            }
            benchmark::DoNotOptimize(sum);
            if (read != rows) state.SkipWithError("rows lost");
        }
    }
    // One item is a row both written and read back, so the rates for 300 and 3,600 rows can be
    // compared directly.
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_TableModule(benchmark::State& state) { writeRead(state, true); }
void BM_RawEngine(benchmark::State& state) { writeRead(state, false); }

}  // namespace

BENCHMARK(BM_TableModule)->Arg(300)->Arg(3600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawEngine)->Arg(300)->Arg(3600)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // openLedger leaves the database open for all the runs, so it is closed here, while the
    // application object still exists.
    basFileIO::SubDbCloseAll();
    return 0;
}
