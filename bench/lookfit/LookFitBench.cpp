// The whole look-and-fit check: every registered window of the household ledger, the organizer,
// the daily log and the recipe book opened, checked at two sizes and saved as PNGs, each
// program's check as CI runs it (its own process, offscreen). The check must stay cheap enough
// for every CI run.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

const char* const kPrograms[] = {"homeledger", "organizer", "dailylog", "recipebook"};

void runCheck(const QString& program, benchmark::State& state)
{
    const QString exe = QStringLiteral(LOOKFIT_DIR "/lookfit_%1_tests").arg(program);
    if (!QFileInfo(exe).isExecutable()) {
        state.SkipWithError("the check programs are not built (build the tests first)");
        return;
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(exe, {});
    p.waitForFinished(600000);
}

void BM_LookFitAllWindows(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* program : kPrograms) runCheck(QString::fromLatin1(program), state);
}
BENCHMARK(BM_LookFitAllWindows)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_LookFitOneProgram(benchmark::State& state)
{
    const QString program = QString::fromLatin1(kPrograms[state.range(0)]);
    state.SetLabel(program.toStdString());
    for (auto _ : state) runCheck(program, state);
}
BENCHMARK(BM_LookFitOneProgram)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
