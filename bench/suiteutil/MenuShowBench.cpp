// MainShow of the suite utility up to the first paint of its menu window, on a data root made
// for the run: the start routine (folders, the ledger list copied from the templates when
// missing), the menu with its six button faces, and its first paint. Each iteration closes
// the menu again outside the measured time.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>

#include "bench/FirstPaint.h"
#include "platform/registry/Registry.h"
#include "suiteutil/app/clsUtility.h"
#include "suiteutil/app/frmUtility.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/program/UtilityProgram.h"

namespace {

void BM_MenuShowToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        suiteutil::clsUtility cls;
        cls.MainShow();
        suiteutil::frmUtility* w = cls.menuWindow();
        if (!w || !w->isVisible()) {
            state.SkipWithError("menu window not shown");
            break;
        }
        bench::waitForFirstPaint(w);
        state.PauseTiming();
        w->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MenuShowToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LUMORA6_CONFIG_DIR", (home.path() + "/config").toUtf8());
    QApplication app(argc, argv);
    const QString root = home.path() + "/data/";
    QDir().mkpath(root);
    platform::registry::setString(platform::registry::Root::LocalMachine,
                                  platform::registry::kSuiteKey, "DataPath", root);
    suiteutil::SubRegisterProgramWindows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
