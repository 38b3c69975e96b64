// The searches behind the food and recipe search window on delivered-size data: the kana
// button "あ" over the 2,478 foods of the delivered food tables (both passes, with the shape
// names), and "全料理集から" over 5,000 recipe cards in seven collections (every main card,
// and the kana button "あ").

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "common/db/TemplateCatalog.h"
#include "common/db/clsDBIO.h"
#include "platform/registry/Registry.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/RyoriTemplates.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/nutrition/FoodTables.h"
#include "recipebook/search/SearchQueries.h"

namespace {

// Makes a food database and 5,000 generated recipe cards, then times the queries of SearchQueries
// on them. makeData writes the cards, closes the database, loads the shape names and checks the
// food count, so a result always belongs to the expected amount of data. Each benchmark opens the
// databases it needs itself and gives SearchQueries a null pointer for the one it does not use.
// Results land in the object's Shoku or Ryori list, whose size is reported as a counter.
QString g_folder;
// The seven collections that makeData fills, followed by the constant for all collections.
const QList<int32_t> kAll{1, 2, 3, 4, 5, 6, 101, recipebook::kAllCollections};

// Gives false on a failed build, copy, open or insert, and also when the number of foods is not
// the expected one.
bool makeData(const QString& root)
{
    common::TemplateCatalog catalog;
    recipebook::nutrition::FoodTables::addDeliveredTemplates(catalog);
    QString error;
    if (!catalog.buildAll(root, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    g_folder = root + "ryori/";
    QDir().mkpath(g_folder);
    for (const QString& f : recipebook::RyoriTemplates::databaseNames()) {
        if (!QFile::copy(root + recipebook::RyoriTemplates::kFolder + f, g_folder + f))
            return false;
        // The copies inherit the templates' permissions, and "Ryori.mdb" has to be writable for
        // the cards below.
        QFile(g_folder + f).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    // 5,000 cards: readings spread over the kana, budgets and times varied.
    common::clsDBIO ryori;
    if (!ryori.DbOpenWt(g_folder, "Ryori.mdb")) return false;
    // 25 kana, which set the period of the readings' first letter.
    const QString kana = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねの");
    const int collections[] = {1, 2, 3, 4, 5, 6, 101};
    ryori.DBBeginTrans();
    for (int i = 0; i < 5000; ++i) {
        // Together with i / 7 + 1 as the card number this gives unique keys: i = 0 is card 1 of
        // collection 1, i = 6 is card 1 of collection 101 and i = 7 is card 2 of collection 1.
        const int kubun = collections[i % 7];
        // The first kana changes with each card and the second with every seventh; the number
        // makes the reading unique. For i = 30 it is "かお30". 200 of the 5,000 readings begin with
        // "あ".
        const QString yomi =
            QString(kana[i % kana.size()]) + kana[(i / 7) % kana.size()] + QString::number(i);
        // The varied columns repeat with different periods, 7, 10, 5 and 20, and the amount runs
        // from 0 to 1900 in steps of 100. The first failed insert ends makeData before the commit.
        if (!ryori.DbInsert("R_料理マスタ", QStringLiteral("%1,%2,0,'料理%3','%4','',4,0,0,%5,%6,"
                                                           "%7,0,%8,%9,20240101")
                                                .arg(kubun)
                                                .arg(i / 7 + 1)
                                                .arg(i)
                                                .arg(yomi)
                                                .arg(i % 7 + 1)
                                                .arg(i % 10 + 1)
                                                .arg(i % 5 + 1)
                                                .arg(100 * (i % 20))
                                                .arg(i % 5 + 1)))
            return false;
    }
    ryori.DBCommitTrans();
    // Closed here because the benchmarks open the file again on their own.
    ryori.DbClose();
    common::clsDBIO shoku;
    if (!shoku.DbOpen(g_folder, "Shoku.mdb")) return false;
    recipebook::basSetTbl::SubLoadKeijyo(shoku);
    // Ties the benchmark to food tables of exactly this size, so that timings from different runs
    // can be compared.
    return shoku.GetRcCount("S_食品マスタ", "") == 2478;
}

void BM_FoodsByKana(benchmark::State& state)
{
    common::clsDBIO set, shoku;
    set.DbOpen(g_folder, "Set.mdb");
    shoku.DbOpen(g_folder, "Shoku.mdb");
    recipebook::SearchQueries q(&set, &shoku, nullptr);
    for (auto _ : state) {
        q.FncShokuSearch(QStringLiteral("50音"), QStringLiteral("あ"));
        benchmark::DoNotOptimize(q.Shoku.size());
    }
    // Read after the loop, so it shows the result of the last search.
    state.counters["foods"] = double(q.Shoku.size());
}
BENCHMARK(BM_FoodsByKana)->Unit(benchmark::kMillisecond);

void BM_RecipesOfAllCollections(benchmark::State& state)
{
    common::clsDBIO set, ryori;
    set.DbOpen(g_folder, "Set.mdb");
    ryori.DbOpen(g_folder, "Ryori.mdb");
    recipebook::SearchQueries q(&set, nullptr, &ryori);
    for (auto _ : state) {
        // Both text arguments are empty, so no kana condition narrows the cards.
        q.SubDispRyoriList(QString(), QString(), kAll);
        benchmark::DoNotOptimize(q.Ryori.size());
    }
    state.counters["recipes"] = double(q.Ryori.size());
}
BENCHMARK(BM_RecipesOfAllCollections)->Unit(benchmark::kMillisecond);

void BM_RecipesOfAllCollectionsByKana(benchmark::State& state)
{
    common::clsDBIO set, ryori;
    set.DbOpen(g_folder, "Set.mdb");
    ryori.DbOpen(g_folder, "Ryori.mdb");
    recipebook::SearchQueries q(&set, nullptr, &ryori);
    for (auto _ : state) {
        // Declared inside the loop, so each iteration builds its condition from an empty string.
        // SubMakeRyoriJoken fills it and SubDispRyoriList then uses it, so both steps are timed.
        QString condition;
        q.SubMakeRyoriJoken(QStringLiteral("50音"), QStringLiteral("あ"), condition);
        q.SubDispRyoriList(condition, QString(), kAll);
        benchmark::DoNotOptimize(q.Ryori.size());
    }
    state.counters["recipes"] = double(q.Ryori.size());
}
BENCHMARK(BM_RecipesOfAllCollectionsByKana)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, which is when Qt picks its platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tables the build unpacked, unless the caller names others.
    if (qEnvironmentVariableIsEmpty("SUITE_REFERENCE_FOODS"))
        qputenv("SUITE_REFERENCE_FOODS", SUITE_REFERENCE_FOODS_DIR);
    QTemporaryDir home;
    // Points the configuration into the temporary folder before the data path is written to the
    // registry below.
    qputenv("LUMORA6_CONFIG_DIR", (home.path() + "/config").toUtf8());
    QApplication app(argc, argv);
    const QString root = home.path() + "/data/";
    platform::registry::setString(platform::registry::Root::LocalMachine,
                                  platform::registry::kSuiteKey, "DataPath", root);
    // Failing here returns 1 before the benchmark library is started.
    if (!makeData(root)) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
