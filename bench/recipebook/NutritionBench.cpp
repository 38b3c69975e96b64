// The nutrient computation on the delivered 2020 food tables: a recipe of 30 ingredient
// lines computed for all 46 nutrients with its food groups (about 90 queries), and a week of
// menu rows (7 days, 3 meals, 4 rows: foods and recipes) through SubCalcKondtRow with the
// standards list, as the menu table recomputes a week.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "common/db/TemplateCatalog.h"
#include "common/db/clsDBIO.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/RyoriTemplates.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/nutrition/FoodTables.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/nutrition/basSeibun.h"

namespace {

using namespace recipebook;
using namespace recipebook::nutrition;

// Computes nutrients for one recipe and for a week of menu rows on databases made from the food
// tables. makeData builds them, picks a spread of real food codes into g_codes and writes two
// recipes from those codes. BM_Recipe30Lines reads recipe 1 and checks its line count, while
// BM_WeekOfMenuRows mixes recipe 2 with foods from g_codes. The week goes through bas000, which
// works on database references that must be set before the first row and cleared afterwards.
QString g_folder;
// The values in the inserts below must keep this order of twelve columns.
const QString kZaiColumns = QStringLiteral(
    "RyKubun, RyCd, RyCdSub, RyZaiNo, RyZaiKubun, RyZaiCd, RyZaiKeijyoCd, RyBunryo, "
    "RyZaiTaniCd, RyDispType, RyKeisu, RyKanetuFlg");
QStringList g_codes;

// Gives false when the food tables cannot be added, a database cannot be built, copied or opened,
// or too few codes are found. main then stops before any measurement.
bool makeData(const QString& root)
{
    common::TemplateCatalog catalog;
    RyoriTemplates::addRecipeTemplates(catalog);
    QString error;
    // The food rows have to be in the catalog before buildAll writes the databases.
    if (!FoodTables::addFoodRows(catalog, FoodTables::referenceFolder(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    if (!catalog.buildAll(root, &error)) return false;
    g_folder = root + QStringLiteral("ryori/");
    QDir().mkpath(g_folder);
    for (const QString& f : RyoriTemplates::databaseNames()) {
        if (!QFile::copy(root + RyoriTemplates::kFolder + f, g_folder + f)) return false;
        QFile(g_folder + f).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    ryori().DataRoot = root;
    common::clsDBIO set, shoku, ryoriDb;
    if (!set.DbOpen(g_folder, "Set.mdb") || !shoku.DbOpen(g_folder, "Shoku.mdb")) return false;
    basSetTbl::SubLoadSeibun(set);
    basSetTbl::SubLoadShokuGun(shoku, 3);
    basSetTbl::SubLoadTani(shoku);
    const int16_t h = shoku.RcOpen("SELECT ShCd", "FROM S_食品マスタ", "ORDER BY ShCd");
    if (h > 0) {
        int step = 0;
        do {
            // Takes records 0, 80, 160 and so on, in code order, so the sample is spread over the
            // whole table. The loop tests at its end because the first record is read before
            // RCNext moves on.
            if (step++ % 80 == 0) g_codes << shoku.GetData(h, "ShCd", QString()).toString();
        } while (shoku.RCNext(h));
        shoku.RcClose(h);
    }
    // Recipe 1 needs 30 different codes. At one in 80, that takes at least 29 * 80 + 1 = 2,321
    // foods.
    if (g_codes.size() < 30) return false;
    // Recipe 1 of 30 lines for 4 servings, recipe 2 of 8 lines.
    if (!ryoriDb.DbOpenWt(g_folder, "Ryori.mdb")) return false;
    ryoriDb.DbInsertE("R_料理マスタ", "RyKubun, RyCd, RyCdSub, RyNm, RyNmSub, RyNum",
                      "1,1,0,'寄せ鍋','',4");
    ryoriDb.DbInsertE("R_料理マスタ", "RyKubun, RyCd, RyCdSub, RyNm, RyNmSub, RyNum",
                      "1,2,0,'煮物','',2");
    // Amounts rise from 50 to 195 in steps of 5, and each third line, 10 of the 30, has
    // RyKanetuFlg set to 1.
    for (int i = 0; i < 30; ++i)
        ryoriDb.DbInsertE("R_料理材料", kZaiColumns,
                          QStringLiteral("1,1,0,%1,1,'%2',0,%3,30,0,100,%4")
                              .arg(i + 1)
                              .arg(g_codes[i])
                              .arg(50 + i * 5)
                              .arg(i % 3 == 0 ? 1 : 0));
    // Uses codes 10 to 17 of the sample, so these foods also appear in recipe 1. No column list is
    // passed here, so the values follow the table's own column order.
    for (int i = 0; i < 8; ++i)
        ryoriDb.DbInsert(
            "R_料理材料",
            QStringLiteral("1,2,0,%1,1,'%2',0,80,30,0,100,0").arg(i + 1).arg(g_codes[i + 10]));
    return true;
}

void BM_Recipe30Lines(benchmark::State& state)
{
    common::clsDBIO shoku, ryoriDb;
    shoku.DbOpen(g_folder, "Shoku.mdb");
    ryoriDb.DbOpen(g_folder, "Ryori.mdb");
    // Starts with an entry 0, so that number n also stands at index n after the loop.
    basSeibun::SeibunList all{0};
    for (int16_t n = 1; n <= 46; ++n) all.push_back(n);
    for (auto _ : state) {
        basSeibun::ZaiRows rows;
        // The returned line count guards the measurement: with anything but 30 the result would be
        // for another recipe, so the run stops with an error.
        if (basSeibun::FncGetZaiList(ryoriDb, rows, 2, 1, 1, QString(), 0, 2, 0, 0) != 30) {
            state.SkipWithError("recipe not built");
            break;
        }
        // Zeroed in each iteration, so no sums carry over from the last one.
        basSeibun::SeibunArray totals{};
        basSeibun::SubCalcZaiSeibun(shoku, rows, totals, all);
        std::vector<float> groups, subs;
        basSeibun::SubCalcGroupAmount(shoku, rows, groups, subs, 3);
        benchmark::DoNotOptimize(totals);
    }
}
BENCHMARK(BM_Recipe30Lines)->Unit(benchmark::kMillisecond);

void BM_WeekOfMenuRows(benchmark::State& state)
{
    common::clsDBIO shoku, ryoriDb;
    shoku.DbOpen(g_folder, "Shoku.mdb");
    ryoriDb.DbOpen(g_folder, "Ryori.mdb");
    // bas000 keeps references to these local databases, so they must stay open through the loop.
    bas000::SubSetDbRefs(nullptr, &shoku, &ryoriDb, &ryoriDb);
    std::vector<bas000::KondtRow> week;
    // Makes 7 * 3 * 4 = 84 rows. The first row of a meal is recipe 2 and the other three are
    // foods, which gives 21 recipe rows and 63 food rows.
    for (int day = 0; day < 7; ++day)
        for (int meal = 1; meal <= 3; ++meal)
            for (int k = 0; k < 4; ++k) {
                bas000::KondtRow r;
                r.KoKubun = uint8_t(meal);
                // The date is a number in the form yyyymmdd. Adding the day works because the
                // week, 20100601 to 20100607, stays within one month.
                r.KoDate = 20100601 + day;
                r.KoSeqNo = int16_t(k + 1);
                r.KoZaiKubun = 1;
                if (k == 0) {
                    r.KoZaiType = 2;
                    r.KoZaiRyCd = 2;
                    r.KoBunryou = 1;
                } else {
                    r.KoZaiType = 1;
                    // The index reaches 6 * 12 + 3 * 4 + 3 = 87, more than the sample may hold, so
                    // the remainder wraps it: with 31 codes it becomes 25.
                    r.KoZaiShCd = g_codes[(day * 12 + meal * 4 + k) % g_codes.size()];
                    r.KoBunryou = 120;
                    r.KoZaiTaniCd = 30;
                }
                week.push_back(r);
            }
    // One result slot per row, allocated before the loop so that the allocation is not timed.
    std::vector<basSeibun::SeibunArray> slots(week.size());
    for (auto _ : state) {
        for (size_t i = 0; i < week.size(); ++i)
            bas000::SubCalcKondtRow(slots[i], week[i], ryori().SeibunDispSh);
        benchmark::DoNotOptimize(slots);
    }
    state.counters["rows"] = double(week.size());
    // Drops the references before the databases they point to go out of scope.
    bas000::SubClearDbRefs();
}
BENCHMARK(BM_WeekOfMenuRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The tables the build unpacked, unless the caller names others.
    if (qEnvironmentVariableIsEmpty("SUITE_REFERENCE_FOODS"))
        qputenv("SUITE_REFERENCE_FOODS", SUITE_REFERENCE_FOODS_DIR);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // Runs before the benchmarks are started, so missing food tables end the program with code 1
    // and no results.
    if (!dir.isValid() || !makeData(dir.path() + QStringLiteral("/"))) {
        std::fprintf(stderr, "no delivered food tables to measure on\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
