// The food card and the food list on the templates' databases with 2,478 foods of the family's
// collection, each with three unit conversions: printing the whole list to a PDF file, and
// paging the food card through 100 foods by code.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "bench/PdfNotices.h"
#include "bench/recipeseed/RecipeSeed.h"
#include "common/db/clsDBIO.h"
#include "common/print/PrintState.h"
#include "platform/printer/Printer.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/foodcard/basPrSh.h"
#include "recipebook/foodcard/frmF010.h"

namespace {

// Fills the food database with generated foods and times the printed list and the food card on
// them. code() is the link between the parts: makeData stores foods under its results, and both
// benchmarks ask for foods by the same index, so a change to it moves data and queries together.
// main passes makeData and loadTables to runWithDataRoot, with g_root as the path that loadTables
// reads from.
constexpr int kFoods = 2478;
QString g_root;

// Pads to five digits with zeros: index 0 gives "01001" and the last index, 2477, gives "03478".
// The fixed width makes text order equal to number order.
QString code(int i) { return QStringLiteral("%1").arg(1001 + i, 5, 10, QLatin1Char('0')); }

bool makeData(const QString& root)
{
    if (!bench::recipeseed::copyTemplates(root)) return false;
    common::clsDBIO shoku;
    if (!shoku.DbOpenWt(root + "ryori/", "Shoku.mdb")) return false;
    // Covers 2,478 foods with three conversions each, 9,912 inserts in one commit.
    shoku.DBBeginTrans();
    for (int i = 0; i < kFoods; ++i) {
        shoku.DbExecute(QStringLiteral("INSERT INTO S_食品マスタ VALUES(3,'%1',0,'食品%2','別名%2',"
                                       "'しょくひん','','','','',2000,0,0,0,0,0,0)")
                            .arg(code(i))
                            .arg(i));
        // The three rows of a food differ in number, unit and value: (1, 41, 5), (2, 42, 10) and
        // (3, 43, 15).
        for (int k = 1; k <= 3; ++k)
            shoku.DbExecute(QStringLiteral("INSERT INTO S_換算値 VALUES(3,'%1',0,%2,%3,%4)")
                                .arg(code(i))
                                .arg(k)
                                .arg(40 + k)
                                .arg(5 * k));
    }
    shoku.DBCommitTrans();
    shoku.DbClose();
    return true;
}

// Loads fewer tables than the card benchmark does: one set from "Set.mdb" and two from
// "Shoku.mdb".
void loadTables()
{
    using namespace recipebook;
    const QString folder = g_root + "ryori/";
    ryori().DataRoot = g_root;
    common::clsDBIO set;
    set.DbOpen(folder, "Set.mdb");
    basSetTbl::SubLoadSeibun(set);
    set.DbClose();
    common::clsDBIO shoku;
    shoku.DbOpen(folder, "Shoku.mdb");
    basSetTbl::SubLoadTani(shoku);
    basSetTbl::SubLoadKeijyo(shoku);
    shoku.DbClose();
}

void BM_PrintAllFoodsToPdf(benchmark::State& state)
{
    const bench::PdfNotices notices;
    QTemporaryDir out;
    common::PrnTarget = nullptr;
    platform::printer::systemPrinter().setOutputPdf(out.path() + "/foods.pdf");
    namespace pr = recipebook::foodcard::basPrSh;
    for (auto _ : state) {
        // Must come before the first food is printed. It is given the last index, 2477, not the
        // count, which matches the final value of i in the loop below.
        if (!pr::SubPrintStart(QString(), kFoods - 1, [] { return false; })) {
            state.SkipWithError("list not started");
            break;
        }
        // The index is narrowed to 16 bits, which holds up to 32,767, so kFoods must stay below
        // that.
        for (int i = 0; i < kFoods; ++i) pr::FncPrintShokuhin(int16_t(i), 3, code(i), 0);
    }
    notices.check(state);
}
// Fixed to one iteration, so the result is the time of a single full list and not an average.
BENCHMARK(BM_PrintAllFoodsToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Page100FoodsByCode(benchmark::State& state)
{
    recipebook::frmF010 w;
    w.show();
    for (auto _ : state) {
        // Goes back to the first food, so each iteration pages through the same stretch of codes.
        w.SubSetShCd(3, code(0), 0);
        for (int i = 0; i < 100; ++i) w.SubToolClick(9);
    }
}
BENCHMARK(BM_Page100FoodsByCode)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::recipeseed::runWithDataRoot(argc, argv, g_root, makeData, loadTables);
}
