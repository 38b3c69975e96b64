// The whole look-and-fit check: every registered window of every program (the household ledger,
// the organizer with each card kind, the daily log, the recipe book, the panel at both its
// layouts, the updater, the social book, the life planner, the suite utility, the address book
// with the family's 300 addresses, the postcard program and the panel's parts) opened, every
// tab page looked at, checked at two sizes and saved as PNGs, each program's check as CI runs it
// (its own process, offscreen). The check must stay cheap enough for every CI run.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include "platform/testing/TestLocale.h"

namespace {

const char* const kPrograms[] = {"homeledger", "organizer",   "dailylog",      "recipebook",
                                 "infopanel",  "liveupgrade", "socialbook",    "lifeplanner",
                                 "suiteutil",  "addressbook", "postcardprint", "panelctl"};
constexpr int kProgramCount = int(sizeof(kPrograms) / sizeof(kPrograms[0]));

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
    // The panel's check finds its program folder and database template as its test run does.
    env.insert(QStringLiteral("INFOPANEL_PROGRAM_FOLDER"), QStringLiteral(INFOPANEL_FOLDER));
    env.insert(QStringLiteral("INFOPANEL_DB_TEMPLATE"), QStringLiteral(INFOPANEL_DB_TEMPLATE));
    // The graph windows' modules and the reference foods, as the tests find them.
    env.insert(QStringLiteral("LUMORA6_MODULE_DIR"), QStringLiteral(LOOKFIT_MODULE_DIR));
    env.insert(QStringLiteral("SUITE_REFERENCE_FOODS"), QStringLiteral(LOOKFIT_REFERENCE_FOODS));
    platform::testing::setLocale(env, platform::testing::familyLocale());
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(exe, {});
    p.waitForFinished(600000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        state.SkipWithError(
            QStringLiteral("the check of %1 failed").arg(program).toStdString().c_str());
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
    ->DenseRange(0, kProgramCount - 1)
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
