// MainShow of the recipe book up to the first paint of its main window, on the seven
// databases made from the templates: the start routine (folders, run marker, the database
// checks), the code tables loaded from "Set.mdb" and "Shoku.mdb", and the frame with its first
// tab. Each iteration ends the run again through FncEndCheck (the end backup), outside the
// measured time. BM_LoadTables measures the code-table loaders alone.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>

#include "bench/FirstPaint.h"
#include "bench/recipeseed/RecipeSeed.h"
#include "common/db/clsDBIO.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/shell/clsRyori.h"
#include "recipebook/shell/frmMain.h"

namespace {

QString g_root;

void BM_MainShowToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        recipebook::clsRyori cls;
        cls.MainShow(QString());
        recipebook::frmMain* w = cls.mainWindow();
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

void BM_LoadTables(benchmark::State& state)
{
    using namespace recipebook;
    const QString folder = g_root + "ryori/";
    for (auto _ : state) {
        common::clsDBIO set;
        set.DbOpen(folder, "Set.mdb");
        basSetTbl::SubLoadKondtSyu(set);
        basSetTbl::SubLoadKensakuKubun(set);
        basSetTbl::SubLoadSeibun(set);
        basSetTbl::SubLoadTyoriTime(set);
        basSetTbl::SubLoadRyoriPicFolder(set);
        basSetTbl::SubLoadKondtPicFolder(set);
        basSetTbl::SubLoadGaisyoku(set);
        set.DbClose();
        common::clsDBIO shoku;
        shoku.DbOpen(folder, "Shoku.mdb");
        basSetTbl::SubLoadShokuGun(shoku, 3);
        basSetTbl::SubLoadTani(shoku);
        basSetTbl::SubLoadKeijyo(shoku);
        shoku.DbClose();
        benchmark::DoNotOptimize(ryori().SeibunTbl.size());
    }
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::recipeseed::runWithDataRoot(argc, argv, g_root, bench::recipeseed::copyTemplates);
}
