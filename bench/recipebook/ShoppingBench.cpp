// The shopping list and the menu-table print on a month of menus: 31 days of 20 rows of the
// family's menu table (16 foods and 4 recipes of 5 ingredients a day, over three meals).
// Building the list of the month with both orders, printing it to a PDF file, and printing
// the month's menu table (three meals, A4 landscape) to a PDF file.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "bench/PdfNotices.h"
#include "bench/recipeseed/RecipeSeed.h"
#include "common/db/clsDBIO.h"
#include "common/print/PrintState.h"
#include "common/print/basPrint2.h"
#include "common/print/clsPrint.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/Printer.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/menuprint/KondtPrint.h"
#include "recipebook/shopping/KaimonoBook.h"
#include "recipebook/shopping/KaimonoPrint.h"

namespace {

// runWithDataRoot sets this to the temporary data folder before it calls makeData, loadTables and
// the benchmarks, in that order. It ends with a slash, and the paths below are made by plain
// concatenation, so the slash has to stay.
QString g_root;

// Fills the three databases one after the other: foods first, then the recipes that use the food
// codes, then the menus that use both. Each one gets its rows in a single transaction and is
// closed before the next is opened. A false result ends the program with exit code 1 before a
// benchmark runs.
bool makeData(const QString& root)
{
    if (!bench::recipeseed::copyTemplates(root)) return false;
    const QString folder = root + "ryori/";
    common::clsDBIO shoku;
    if (!shoku.DbOpenWt(folder, "Shoku.mdb")) return false;
    shoku.DBBeginTrans();
    // Food codes run from 20000 to 20039. The recipe and menu rows below take their codes modulo
    // 40, so they always name a food inserted here.
    for (int i = 0; i < 40; ++i)
        shoku.DbExecute(QStringLiteral("INSERT INTO S_食品マスタ VALUES(1,'%1',0,'食品%2','','',"
                                       "'','','','',0,0,0,0,0,0,0)")
                            .arg(20000 + i)
                            .arg(i));
    shoku.DBCommitTrans();
    shoku.DbClose();
    common::clsDBIO ryori;
    if (!ryori.DbOpenWt(folder, "Ryori.mdb")) return false;
    ryori.DBBeginTrans();
    for (int cd = 1; cd <= 10; ++cd) {
        // QString::arg replaces both places marked %1, so recipe 3 is also named 料理3.
        ryori.DbExecute(QStringLiteral("INSERT INTO R_料理マスタ VALUES(101,%1,0,'料理%1','',"
                                       "'',4,0,0,1,1,1,0,500,1,20240101)")
                            .arg(cd));
        // Recipe 1 takes foods 20004 to 20008 and recipe 2 takes 20007 to 20011, so neighbouring
        // recipes share two foods. The highest offset is 10 * 3 + 5 = 35, still inside the 40
        // foods.
        for (int no = 1; no <= 5; ++no)
            ryori.DbExecute(QStringLiteral("INSERT INTO R_料理材料 VALUES(101,%1,0,%2,1,'%3',0,"
                                           "%4,0,30,100,0,'','',0)")
                                .arg(cd)
                                .arg(no)
                                .arg(20000 + (cd * 3 + no) % 40)
                                .arg(no * 40));
    }
    ryori.DBCommitTrans();
    ryori.DbClose();
    common::clsDBIO kondt;
    if (!kondt.DbOpenWt(folder, "Kondt.mdb")) return false;
    kondt.DBBeginTrans();
    for (int day = 1; day <= 31; ++day) {
        for (int row = 0; row < 20; ++row) {
            // Rows go round the meals 1, 2, 3, which gives meals 1 and 2 seven rows a day and meal
            // 3 six.
            const int meal = row % 3 + 1;
            // Rows 4, 9, 14 and 19 are recipes and fall on meals 2, 1, 3 and 2; the other 16 rows
            // are foods.
            const bool recipe = row % 5 == 4;
            // The two statements fill the same columns differently: a recipe row carries set 101
            // and a recipe code with an empty food code, a food row the food code and an amount.
            // On day 1 rows 4 and 14 both give recipe 6, and rows 9 and 19 both give recipe 1, so
            // a recipe repeats within a day. Food codes do not, because 20 consecutive offsets
            // modulo 40 all differ.
            kondt.DbExecute(
                recipe ? QStringLiteral("INSERT INTO K_献立材料 VALUES(1,%1,0,0,0,%2,%3,0,2,101,"
                                        "%4,'',0,0,2,0,1)")
                             .arg(meal)
                             .arg(20240100 + day)
                             .arg(row)
                             .arg((day + row) % 10 + 1)
                       : QStringLiteral("INSERT INTO K_献立材料 VALUES(1,%1,0,0,0,%2,%3,0,1,1,0,"
                                        "'%4',0,0,%5,30,1)")
                             .arg(meal)
                             .arg(20240100 + day)
                             .arg(row)
                             .arg(20000 + (day * 7 + row) % 40)
                             .arg(50 + row * 5));
        }
    }
    kondt.DBCommitTrans();
    kondt.DbClose();
    return true;
}

// Runs once, after makeData has written Shoku.mdb and before the first benchmark, so the loading
// of these tables is not part of a measured time.
void loadTables()
{
    using namespace recipebook;
    const QString folder = g_root + "ryori/";
    ryori().DataRoot = g_root;
    common::clsDBIO shoku;
    shoku.DbOpen(folder, "Shoku.mdb");
    basSetTbl::SubLoadTani(shoku);
    basSetTbl::SubLoadKeijyo(shoku);
    shoku.DbClose();
}

// Makes the list for all 31 days that makeData filled. The databases are local to this call, and
// the callers read the rows of the returned book after these objects are gone.
recipebook::shopping::KaimonoBook buildMonth()
{
    const QString folder = g_root + "ryori/";
    common::clsDBIO shoku, ryori, kondt;
    shoku.DbOpen(folder, "Shoku.mdb");
    ryori.DbOpen(folder, "Ryori.mdb");
    kondt.DbOpenWt(folder, "Kondt.mdb");
    recipebook::shopping::KaimonoBook book;
    book.SubMakeKaimonoList(&shoku, &ryori, &kondt, 20240101, 20240131);
    return book;
}

// The measured time covers opening the three databases as well as making the list, since
// buildMonth does both.
void BM_ShoppingListOfAMonth(benchmark::State& state)
{
    size_t rows = 0;
    for (auto _ : state) {
        recipebook::shopping::KaimonoBook book = buildMonth();
        // Both orders are read and their sizes added, so the counter is the sum of two lists and
        // not the number of items to buy.
        rows = book.dateOrderRows().size() + book.kindOrderRows().size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_ShoppingListOfAMonth)->Unit(benchmark::kMillisecond);

void BM_ShoppingListPrintOfAMonth(benchmark::State& state)
{
    const bench::PdfNotices notices;
    QTemporaryDir out;
    // The print settings are globals that the menu-table benchmark sets too, so each of the two
    // sets its own values before SubSetPrinter, whichever runs first.
    common::PrnTarget = nullptr;
    common::PrnOrientation = 0;
    common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPrinter);
    platform::printer::systemPrinter().setOutputPdf(out.path() + "/kaimono.pdf");
    // The list is made before the loop, which leaves only the printing in the measured time.
    recipebook::shopping::KaimonoBook book = buildMonth();
    recipebook::shopping::KaimonoPrint::Data data;
    data.startDate = 20240101;
    data.endDate = 20240131;
    data.rows = book.dateOrderRows();
    for (auto _ : state) {
        if (!recipebook::shopping::KaimonoPrint::SubPrintKaimono(data, [] { return false; }))
            state.SkipWithError("list not printed");
    }
    state.counters["rows"] = double(data.rows.size());
    notices.check(state);
}
BENCHMARK(BM_ShoppingListPrintOfAMonth)->Unit(benchmark::kMillisecond);

void BM_MenuTablePrintOfAMonth(benchmark::State& state)
{
    const bench::PdfNotices notices;
    QTemporaryDir out;
    // Paper and orientation are set before SubSetPrinter, and the output path after it, as in the
    // list print above.
    common::PrnPaperSize = int16_t(platform::printer::kPaperA4);
    common::PrnOrientation = 1;
    common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPrinter);
    platform::printer::systemPrinter().setOutputPdf(out.path() + "/kondt.pdf");
    recipebook::menuprint::KondtPrint::Request req;
    req.folder = g_root + "ryori/";
    req.startDate = 20240101;
    req.endDate = 20240131;
    // The flags at positions 1 to 3 are on, the same numbers that makeData writes as meals.
    req.meals = {false, true, true, true, false, false};
    for (auto _ : state) {
        // Each pass prints a whole document with its own print object: target, scale and SubPrNew
        // come before the table, EndDoc after it. Any result other than Printed leaves the loop
        // before EndDoc.
        common::clsPrint pr;
        pr.SubSetObj(common::currentPrintTarget());
        pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
        pr.SubPrNew();
        if (recipebook::menuprint::KondtPrint::FncPrintKondt(pr, req) !=
            recipebook::menuprint::KondtPrint::Result::Printed) {
            state.SkipWithError("menu table not printed");
            break;
        }
        pr.EndDoc();
    }
    notices.check(state);
}
BENCHMARK(BM_MenuTablePrintOfAMonth)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::recipeseed::runWithDataRoot(argc, argv, g_root, makeData, loadTables);
}
