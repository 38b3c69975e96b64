// MainShow of the life planner up to the first paint of its main window, on a data root whose
// life folder already holds "Life.mdb" (the first start, which copies the template, is done
// before the measure): the start routine (folders, run marker), the database opened, the window
// placed and its first sheet. Each iteration ends the run again through FncEndCheck (the end
// backup), outside the measured time.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>

#include "bench/FirstPaint.h"
#include "lifeplanner/app/clsLife.h"
#include "lifeplanner/app/frmMain.h"
#include "lifeplanner/program/LifeProgram.h"
#include "platform/registry/Registry.h"

namespace {

void BM_MainShowToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        lifeplanner::clsLife cls;
        cls.MainShow();
        lifeplanner::frmMain* w = cls.mainWindow();
        if (!w || !w->isVisible()) {
            state.SkipWithError("main window not shown");
            break;
        }
        bench::waitForFirstPaint(w);
        state.PauseTiming();
        cls.FncEndCheck(0);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainShowToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LUMORA6_CONFIG_DIR", (home.path() + "/config").toUtf8());
    QApplication app(argc, argv);
    platform::registry::setString(platform::registry::Root::LocalMachine,
                                  platform::registry::kSuiteKey, "DataPath",
                                  home.path() + "/data/");
    lifeplanner::SubRegisterProgramWindows();
    {
        // The first start copies the template into the fresh life folder.
        lifeplanner::clsLife first;
        first.MainShow();
        if (!first.mainWindow() || !first.mainWindow()->isVisible()) return 1;
        first.FncEndCheck(0);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
