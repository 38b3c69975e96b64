// Totals by level-0 item for the twelve months of a year, through the totals module, beside one
// hand-written grouped SQL sum per month over the same rows (the limit), and the year's trend
// table as its window builds it (the twelve months with the accounts' balances). The yearly table
// holds either one year of 3,600 rows or ten years of 36,000 rows (3,600 of them in the year
// totalled).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/totals/SyukeiKikan.h"
#include "homeledger/totals/SyukeiSuii.h"
#include "platform/jet/Jet.h"

using namespace homeledger;

namespace {

// The folder is created on the first call and deleted during static destruction, by which time
// main has closed the databases inside it.
QTemporaryDir& home()
{
    static QTemporaryDir dir;
    return dir;
}

// Opens a ledger whose yearly database holds `years` years of 3,600 rows each, the year
// totalled being 2008.
void openLedger(int years)
{
    // The count of years in the ledger now open, -1 before the first. The benchmarks alternate
    // between 1 and 10 years, so each size keeps its own folder, y1 or y10, and built records
    // which sizes already have their files.
    static int loaded = -1;
    static QSet<int> built;
    // The benchmark library may call a benchmark function several times while it settles the
    // iteration count; those calls leave the open ledger alone.
    if (loaded == years) return;
    basFileIO::SubDbCloseAll();
    const QString root = home().path() + QString("/y%1/").arg(years);
    kakei().KakeiFolder = root + "kakeibo/kakeibo1/";
    kakei().CurDataYear = 2008;
    // A size built earlier is reopened and its items reloaded. The Nendo dates and SyukeiOpt are
    // not set here: they are the same for both sizes and were set when the first was built.
    if (built.contains(years)) {
        if (!basFileIO::FncOpenKakeiset() || !basFileIO::FncOpenKakeiData())
            qFatal("cannot open the ledger");
        basHimoku::SubLoadHimokuTbl();
        loaded = years;
        return;
    }
    built.insert(years);
    qputenv("LUMORA6_CONFIG_DIR", (home().path() + "/config").toUtf8());
    QString error;
    if (!KakeiTemplates::buildLedgerTemplates(root, &error))
        qFatal("templates: %s", qPrintable(error));
    kakei().KakeiFolder = root + "kakeibo/kakeibo1/";
    QDir().mkpath(kakei().KakeiFolder);
    QFile::copy(root + KakeiTemplates::kFolder + "kakeiset.mdb",
                kakei().KakeiFolder + "kakeiset.mdb");
    // The 08 in the name has to agree with CurDataYear, 2008.
    QFile::copy(root + KakeiTemplates::kFolder + "kakeidat.mdb",
                kakei().KakeiFolder + "kakei08.mdb");
    kakei().CurDataYear = 2008;
    if (!basFileIO::FncOpenKakeiset() || !basFileIO::FncOpenKakeiData())
        qFatal("cannot open the ledger");
    {
        common::TransactionGuard tx(*kakei().DbKakeiData);
        int seq = 0;
        for (int y = 0; y < years; ++y) {
            // The last year filled is 2008 whatever the count: ten years run from 1999 to 2008,
            // one year is 2008 alone.
            const int year = 2008 - years + 1 + y;
            for (int i = 0; i < 3600; ++i) {
                // 3,600 rows over 360 days give ten rows a day. In 2008, a leap year, the last
                // date is 25 December.
                const QDate d = QDate(year, 1, 1).addDays(i % 360);
                // FncSuitouInsert takes its row from this global record, so it is cleared first to
                // keep fields of the previous row out.
                kakei().SuitouRec = SuitouRecord{};
                // Every fifth row has type 0, which makes 720 of the 3,600. As 5 and 14 share no
                // factor, each of the fourteen item numbers below occurs with both types.
                kakei().SuitouRec.HmkType = uint8_t(i % 5 == 0 ? 0 : 1);
                kakei().SuitouRec.HmkSeqCd = 1 + i % 14;
                kakei().SuitouRec.SuitouDate = d.year() * 10000 + d.month() * 100 + d.day();
                // The number runs on across the years, up to 36,000 for ten, and does not restart
                // each January.
                kakei().SuitouRec.SuitouSeqNo = ++seq;
                // Prices stay between 100 and 9,099: row 1 gets 137, and row 244 wraps round to
                // 128.
                kakei().SuitouRec.Price = 100 + (i * 37) % 9000;
                kakei().SuitouRec.SyuruiFlg = 1;
                kakei().SuitouRec.DispNo = seq;
                basIOSuitou::FncSuitouInsert();
            }
        }
        tx.commit();
    }
    kakei().NendoYear = 2008;
    kakei().NendoFrDate = 20080101;
    kakei().NendoToDate = 20081231;
    kakei().SyukeiOpt = 0;
    basKeisan::SubMakeQuerySuitou();
    basHimoku::SubLoadHimokuTbl();
    loaded = years;
}

void BM_TotalsModule(benchmark::State& state)
{
    // Building or switching the ledger happens before the loop, so its cost stays out of the
    // measured time.
    openLedger(int(state.range(0)));
    for (auto _ : state) {
        int64_t all = 0;
        // Day 31 serves as the upper bound in every month. Dates are plain yyyymmdd numbers, so
        // 20080231 still lies above each February date and below 20080301.
        for (int m = 1; m <= 12; ++m) {
            basKeisan::Totals out, in;
            int32_t outTotal = 0, inTotal = 0;
            basKeisan::SubSyukeiHimoku(20080000 + m * 100 + 1, 20080000 + m * 100 + 31, out, in,
                                       outTotal, inTotal);
            // The two 32-bit totals are added before widening. A month has at most 310 rows of at
            // most 9,099, under 2.9 million, so the sum fits easily.
            all += outTotal + inTotal;
        }
        benchmark::DoNotOptimize(all);
    }
}

void BM_YearTrend(benchmark::State& state)
{
    openLedger(int(state.range(0)));
    // Entries 1 to 12 are filled, with the true last day of each month, so February ends at
    // 20080229. This must come before FncMonths, which is given no periods as arguments.
    for (int m = 1; m <= 12; ++m)
        kakei().KikanTbl[size_t(m)] =
            KikanType{2008, int16_t(m), 20080000 + m * 100 + 1,
                      20080000 + m * 100 + QDate(2008, m, 1).daysInMonth()};
    // Worked out once outside the loop, so the iterations time the making of the table alone.
    const SyukeiMonths months = SyukeiKikan::FncMonths();
    for (auto _ : state) {
        SyukeiSuii::SuiiTable actual;
        SyukeiSuii::SubSuiiJisseki(months, actual);
        benchmark::DoNotOptimize(actual);
    }
}

void BM_GroupedSql(benchmark::State& state)
{
    openLedger(int(state.range(0)));
    // Fetched after openLedger, because a change of size closes the previous database and opens
    // another.
    platform::jet::Database* db = kakei().DbKakeiData->FncGetDatabase();
    for (auto _ : state) {
        int64_t all = 0;
        for (int m = 1; m <= 12; ++m) {
            platform::jet::Error error;
            auto rs = db->openRecordset(
                QString(
                    "SELECT HmkType, HmkCd1, SUM(Price) AS s FROM Q_出納帳 WHERE SuitouDate >= %1 "
                    "AND SuitouDate <= %2 AND OrgFlg<>2 AND CreditCd=0 GROUP BY HmkType, HmkCd1")
                    .arg(20080000 + m * 100 + 1)
                    .arg(20080000 + m * 100 + 31),
                &error);
            while (rs && !rs->eof()) {
                // Columns count from zero, so 2 is the sum s. Adding over the groups gives the
                // month's total for both types together.
                all += rs->value(2).toLongLong();
                rs->moveNext();
            }
        }
        benchmark::DoNotOptimize(all);
    }
}

}  // namespace

// The argument is the number of years stored. Comparing 1 with 10 shows what the nine years
// outside the totalled one cost.
BENCHMARK(BM_TotalsModule)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearTrend)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupedSql)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    basFileIO::SubDbCloseAll();
    return 0;
}
