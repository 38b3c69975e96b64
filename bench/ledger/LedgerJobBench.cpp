// The whole job on a ledger of 3,600 cash-book entries, as the family's machine runs it: a new
// process (bench_ledger_job_run) opens the ledger, totals every item month by month and prints
// the yearly trend table to PDF. Timed from the spawn to the exit, so the process's start, its
// database key and its opens are all inside. The ledger is made once at set-up through the
// ledger's own data layer; the first, untimed run leaves the kept database key behind, as any
// earlier start of a suite program would. Besides the wall time it reports the CPU time of the
// job's process (job_cpu_ms), which a busy machine stretches far less. Beside it, the floor: a
// process that links Qt's GUI library only and prints one page to PDF (bench_ledger_pdf_floor_run).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "common/db/clsDBIO.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/testsupport/SampleEntries.h"

extern char** environ;

using namespace homeledger;

namespace {

constexpr int kRows = 3600;
constexpr int kYear = 2008;

QTemporaryDir& home()
{
    static QTemporaryDir dir;
    return dir;
}

QString ledgerFolder() { return home().path() + "/kakeibo/kakeibo1/"; }

// The ledger list, one ledger with its first item set and the year 2008 with 3,600 entries
// over fourteen expense and income items.
void makeLedger()
{
    const QString root = home().path() + "/";
    QString error;
    if (!KakeiTemplates::buildLedgerTemplates(root, &error))
        qFatal("templates: %s", qPrintable(error));
    const QString templates = root + KakeiTemplates::kFolder;
    QDir().mkpath(ledgerFolder());
    QFile::copy(templates + "Kakeibo.mdb", root + "kakeibo/Kakeibo.mdb");
    QFile::copy(templates + "kakeiset.mdb", ledgerFolder() + "kakeiset.mdb");
    const QString data = ledgerFolder() + basFileIO::FncKakeiDataFileName(kYear);
    QFile::copy(templates + "kakeidat.mdb", data);
    QFile(data).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    kakei().KakeiFolder = ledgerFolder();
    kakei().CurDataYear = kYear;
    if (!basFileIO::FncOpenKakeiset() || !basFileIO::FncOpenKakeiData())
        qFatal("cannot open the ledger");
    basKeisan::SubMakeQuerySuitou();
    common::TransactionGuard tx(*kakei().DbKakeiData);
    if (!cashtest::InsertSampleEntries(kYear, kRows, 360)) qFatal("insert failed");
    if (!tx.commit()) qFatal("the entries were not saved");
    basFileIO::SubDbCloseAll();
}

double nowSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

struct JobTimes
{
    double wall = -1;  // seconds from the spawn to the exit; negative when the job failed
    double cpu = 0;    // seconds of CPU the job's process used (user and system)
};

// Runs a program of this folder once with its arguments, as its own process.
JobTimes runProcess(const QString& name, const QList<QByteArray>& arguments)
{
    const QByteArray program =
        QFile::encodeName(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    std::vector<char*> args{const_cast<char*>(program.constData())};
    for (const QByteArray& argument : arguments)
        args.push_back(const_cast<char*>(argument.constData()));
    args.push_back(nullptr);
    const double start = nowSeconds();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.constData(), nullptr, nullptr, args.data(), environ) != 0)
        return {};
    int status = 0;
    rusage used{};
    if (wait4(pid, &status, 0, &used) != pid) return {};
    JobTimes t;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) t.wall = nowSeconds() - start;
    t.cpu = double(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
            double(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
    return t;
}

// Runs the job once.
JobTimes runJob()
{
    return runProcess(QStringLiteral("bench_ledger_job_run"),
                      {QFile::encodeName(ledgerFolder()), QByteArray::number(kYear),
                       QFile::encodeName(home().path() + "/trend.pdf")});
}

void reportCpu(benchmark::State& state, double cpu)
{
    // The CPU the processes used, beside the wall time that the machine's load stretches.
    state.counters["job_cpu_ms"] =
        benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
}

// deriveKey: the kept database key is removed before each run, so the job derives it as every
// process did before the key was kept (the comparison).
void runJobs(benchmark::State& state, bool deriveKey)
{
    static const bool made = [] {
        makeLedger();
        return runJob().wall >= 0;
    }();
    if (!made) {
        state.SkipWithError("the job failed");
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        if (deriveKey) {
            state.PauseTiming();
            QFile::remove(home().path() + "/config/registry/DbKey.cache");
            state.ResumeTiming();
        }
        const JobTimes took = runJob();
        if (took.wall < 0) {
            state.SkipWithError("the job failed");
            break;
        }
        state.SetIterationTime(took.wall);
        cpu += took.cpu;
    }
    state.counters["entries"] = kRows;
    reportCpu(state, cpu);
}

void BM_LedgerJobProcess(benchmark::State& state) { runJobs(state, false); }
void BM_LedgerJobProcessDerivingKey(benchmark::State& state) { runJobs(state, true); }

void BM_QtPdfFloorProcess(benchmark::State& state)
{
    const QList<QByteArray> args{QFile::encodeName(home().path() + "/floor.pdf")};
    double cpu = 0;
    for (auto _ : state) {
        const JobTimes took = runProcess(QStringLiteral("bench_ledger_pdf_floor_run"), args);
        if (took.wall < 0) {
            state.SkipWithError("the floor program failed");
            break;
        }
        state.SetIterationTime(took.wall);
        cpu += took.cpu;
    }
    reportCpu(state, cpu);
}

}  // namespace

BENCHMARK(BM_LedgerJobProcess)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(10);
BENCHMARK(BM_LedgerJobProcessDerivingKey)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(10);

BENCHMARK(BM_QtPdfFloorProcess)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(10);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The job's processes inherit the store of the fixture, never the user's.
    qputenv("LUMORA6_CONFIG_DIR", (home().path() + "/config").toUtf8());
    QDir().mkpath(home().path() + "/config/registry");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
