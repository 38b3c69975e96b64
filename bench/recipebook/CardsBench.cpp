// The recipe card on the templates' databases with 500 cards of the user's collection: loading
// a card of 30 ingredient lines into the window, paging through all 500 cards by reading, and
// printing the 30-line card (type 1) to a PDF file.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "bench/PdfNotices.h"
#include "bench/recipeseed/RecipeSeed.h"
#include "common/db/clsDBIO.h"
#include "common/print/PrintState.h"
#include "platform/printer/Printer.h"
#include "recipebook/cards/RyoriPrint.h"
#include "recipebook/cards/frmC010.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basSetTbl.h"

namespace {

// Builds a small set of recipe data and times the card window and the card printout on it. main
// hands makeData and loadTables to runWithDataRoot together with g_root, the path from which
// loadTables finds the databases. The benchmarks rely on the keys makeData writes: collection 101,
// card 1, is the one with ingredient lines, and cards 2 to 500 have none. The window benchmarks
// show their window before the timed loop, so creating it is not measured.
QString g_root;

// Gives false when the templates cannot be copied or a database cannot be opened for writing. Both
// databases are closed again before it returns true, so the benchmarks open them afresh.
bool makeData(const QString& root)
{
    if (!bench::recipeseed::copyTemplates(root)) return false;
    const QString folder = root + "ryori/";
    common::clsDBIO shoku;
    if (!shoku.DbOpenWt(folder, "Shoku.mdb")) return false;
    // Writes the food codes 10000 to 10029, which the ingredient lines below refer to.
    for (int i = 0; i < 30; ++i)
        shoku.DbExecute(
            QStringLiteral("INSERT INTO S_食品マスタ VALUES(1,'%1',0,'食品%2','','しょくひん',"
                           "'','','','',0,0,0,0,0,0,0)")
                .arg(10000 + i)
                .arg(i));
    shoku.DbClose();
    common::clsDBIO ryori;
    if (!ryori.DbOpenWt(folder, "Ryori.mdb")) return false;
    // One transaction holds the 500 cards and the 30 lines, so they are committed together and not
    // one by one.
    ryori.DBBeginTrans();
    // QString::arg replaces each place where its number stands, so the card number also ends up in
    // the name. The reading has the suffix cd % 37, so cards 1 and 38 share one and paging by
    // reading meets equal keys.
    for (int cd = 1; cd <= 500; ++cd)
        ryori.DbExecute(
            QStringLiteral("INSERT INTO R_料理マスタ VALUES(101,%1,0,'料理%1','りょうり%2',"
                           "'',4,0,0,1,1,1,0,500,1,20240101)")
                .arg(cd)
                .arg(cd % 37));
    for (int no = 1; no <= 30; ++no)
        ryori.DbExecute(
            QStringLiteral("INSERT INTO R_料理材料 VALUES(101,1,0,%1,1,'%2',0,%3,0,30,100,"
                           "0,'','',0)")
                .arg(no)
                .arg(10000 + no - 1)
                .arg(no * 10));
    ryori.DBCommitTrans();
    ryori.DbClose();
    return true;
}

// Fills the shared tables of basSetTbl from two databases in turn, closing the first before the
// second is opened.
void loadTables()
{
    using namespace recipebook;
    const QString folder = g_root + "ryori/";
    ryori().DataRoot = g_root;
    common::clsDBIO set;
    set.DbOpen(folder, "Set.mdb");
    basSetTbl::SubLoadKensakuKubun(set);
    basSetTbl::SubLoadSeibun(set);
    basSetTbl::SubLoadTyoriTime(set);
    basSetTbl::SubLoadRyoriPicFolder(set);
    set.DbClose();
    common::clsDBIO shoku;
    shoku.DbOpen(folder, "Shoku.mdb");
    basSetTbl::SubLoadShokuGun(shoku, 3);
    basSetTbl::SubLoadTani(shoku);
    basSetTbl::SubLoadKeijyo(shoku);
    shoku.DbClose();
}

void BM_LoadCardOf30Lines(benchmark::State& state)
{
    recipebook::cards::frmC010 w;
    w.show();
    for (auto _ : state) {
        w.SubDispRyCard(101, 1, 0);
        benchmark::DoNotOptimize(w.ZaiRows().size());
    }
}
BENCHMARK(BM_LoadCardOf30Lines)->Unit(benchmark::kMillisecond);

void BM_Page500Cards(benchmark::State& state)
{
    recipebook::cards::frmC010 w;
    w.show();
    w.SubDispRyCard(101, 1, 0);
    // One iteration is 500 steps, so the reported time is for the whole walk and not for one card.
    // The position is not reset between iterations: the next one goes on from where the last one
    // stopped.
    for (auto _ : state)
        for (int i = 0; i < 500; ++i) w.SubToolCommand(9);
}
BENCHMARK(BM_Page500Cards)->Unit(benchmark::kMillisecond);

void BM_PrintCardToPdf(benchmark::State& state)
{
    const bench::PdfNotices notices;
    QTemporaryDir out;
    // The print target is cleared and the PDF path set on the shared system printer before the
    // loop, so both hold for all iterations and stay outside the measured time.
    common::PrnTarget = nullptr;
    platform::printer::systemPrinter().setOutputPdf(out.path() + "/card.pdf");
    for (auto _ : state) {
        const bool ok = recipebook::cards::basPrRyori::FncPrRyoriCard1(101, 1, 0, nullptr,
                                                                       [] { return false; });
        if (!ok) state.SkipWithError("card not printed");
    }
    notices.check(state);
}
BENCHMARK(BM_PrintCardToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::recipeseed::runWithDataRoot(argc, argv, g_root, makeData, loadTables);
}
