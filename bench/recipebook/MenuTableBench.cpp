// The menu table's day on a household of five: loading and saving a day of 60 rows (twelve
// in each of the five meals, every row with each member's own amount), and moving the window
// to the next day and back (save, servings, load and the grids filled), as a user does.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/cards/CardsData.h"
#include "common/db/TemplateCatalog.h"
#include "common/db/clsDBIO.h"
#include "platform/registry/Registry.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/RyoriTemplates.h"
#include "recipebook/data/basKazoku.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/menutable/KondtDay.h"
#include "recipebook/menutable/frmK010.h"

namespace {

using namespace recipebook;
using namespace recipebook::menutable;

// Builds a household's databases in a temporary folder and times saving, loading and day moves on
// them. makeData prepares the files, the registry value and the shared tables, and must succeed
// before a benchmark runs. fillDay then makes the same 60-row day for each of the three
// benchmarks. The save and load benchmarks work on a KondtDay directly, while the window benchmark
// first stores the day and then lets frmK010 read it from the database. g_folder and kMembers tie
// the parts together.
QString g_folder;
// Used both for the family database and for SetMembers, so the days refer to members that exist
// there.
const std::vector<int32_t> kMembers{1, 2, 3, 4, 5};

// The order matters: templates are built and copied first, then the data path and the shared state
// are set, and the tables and the family are read last. A failed build, copy or open ends it with
// false.
bool makeData(const QString& root)
{
    QString error;
    if (!RyoriTemplates::buildRecipeTemplates(root, &error)) return false;
    g_folder = root + QStringLiteral("ryori/");
    QDir().mkpath(g_folder);
    for (const QString& f : RyoriTemplates::databaseNames()) {
        // QFile::copy does not overwrite, so a file already in the folder makes this fail. The
        // root has to be a fresh one.
        if (!QFile::copy(root + RyoriTemplates::kFolder + f, g_folder + f)) return false;
        // A copy takes over the permissions of its source, so write access is granted here for the
        // databases that are opened for writing later.
        QFile(g_folder + f).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    common::TemplateDatabase family(QStringLiteral("com/"), QStringLiteral("Family.mdb"));
    family.addTable({QStringLiteral("家族名"),
                     QStringLiteral("CREATE TABLE 家族名 (FamilyNm TEXT(40))"),
                     {QStringLiteral("'山田'")}});
    QStringList members;
    // The code fills three columns: for 3 the row has KazokuCd 3, the name "家族3" and DispNo 3.
    for (int32_t code : kMembers)
        members << QStringLiteral("%1,'家族%1',0,0,1,0,%1,0,'',0,'',0,'',0,''").arg(code);
    family.addTable(
        {QStringLiteral("家族メンバー"),
         QStringLiteral("CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), "
                        "BirthRekiFlg BYTE, BirthDate LONG, SexFlg BYTE, IconCd SHORT, "
                        "DispNo LONG, OLDKenkouCd LONG, OLDKenkouNm TEXT(20), OLDNikkiCd LONG, "
                        "OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, OLDRKijyunNm TEXT(20), "
                        "OLDKojinCd LONG, OLDKojinNm TEXT(20))"),
         members});
    if (!family.build(root, &error)) return false;
    platform::registry::setString(platform::registry::Root::LocalMachine,
                                  platform::registry::kSuiteKey, "DataPath", root);
    ryori().DataRoot = root;
    ryori().KankyouIni = g_folder + QStringLiteral("Rkankyou.ini");
    common::clsDBIO set, shoku;
    if (!set.DbOpen(g_folder, "Set.mdb") || !shoku.DbOpen(g_folder, "Shoku.mdb")) return false;
    basSetTbl::SubLoadSeibun(set);
    basSetTbl::SubLoadGaisyoku(set);
    basSetTbl::SubLoadTani(shoku);
    basSetTbl::SubLoadKeijyo(shoku);
    basKazoku::FncFamilyRead();
    return true;
}

// Sixty family rows, twelve a meal, alternating foods and recipes, each member with an amount.
void fillDay(KondtDay& day)
{
    for (int meal = 1; meal <= 5; ++meal)
        for (int16_t k = 0; k < 12; ++k) {
            // Extends the rows for index k before row() hands out references to them.
            day.SubExtendRows(k, 0, -1);
            // Runs to memberCount() inclusive, since index 0 is the family's own row and the
            // members follow from 1. Five members give six entries per row.
            for (int p = 0; p <= day.memberCount(); ++p) {
                MenuRow& r = day.row(p, meal, k);
                r.KoKubun = uint8_t(meal);
                r.KoZaiKubun = 1;
                r.KoEiFlg = 1;
                if (k % 2 == 0) {
                    r.KoZaiType = 1;
                    // k is even here, so the codes run from "01000" to "01008", and k = 10 comes
                    // back to "01000".
                    r.KoZaiShCd = QStringLiteral("0100%1").arg(k % 10);
                    r.KoBunryou = float(100 + p);
                    r.KoZaiTaniCd = 30;
                } else {
                    r.KoZaiType = 2;
                    r.KoZaiRyCd = k;
                    // The family's 5 is the sum of the five members' 1, so the recipe's servings
                    // agree. With another number of members this 5 has to change too.
                    r.KoBunryou = p == 0 ? 5 : 1;
                }
            }
        }
    day.Modified = true;
}

void BM_SaveDayOf60Rows(benchmark::State& state)
{
    common::clsDBIO kondt;
    kondt.DbOpenWt(g_folder, "Kondt.mdb");
    KondtDay day;
    day.SetMembers(kMembers);
    day.SetDate(2010, 6, 1);
    fillDay(day);
    for (auto _ : state) {
        // Set again in each iteration, so that FncSaveKondt is always given a day marked as
        // changed.
        day.Modified = true;
        const SaveOutcome out = day.FncSaveKondt(kondt, QStringLiteral("献立表"));
        if (!out.ok) state.SkipWithError("save failed");
    }
    state.counters["rows"] = 60;
    kondt.DbClose();
}
BENCHMARK(BM_SaveDayOf60Rows)->Unit(benchmark::kMillisecond);

void BM_LoadDayOf60Rows(benchmark::State& state)
{
    common::clsDBIO kondt;
    kondt.DbOpenWt(g_folder, "Kondt.mdb");
    KondtDay day;
    day.SetMembers(kMembers);
    day.SetDate(2010, 6, 1);
    fillDay(day);
    // Stores the day once before timing, so the loop has 60 rows to read back.
    day.FncSaveKondt(kondt, QStringLiteral("献立表"));
    for (auto _ : state) {
        day.SubLoadServings(kondt);
        if (!day.FncLoadDayRows(kondt)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(day.Rows);
    }
    state.counters["rows"] = 60;
    kondt.DbClose();
}
BENCHMARK(BM_LoadDayOf60Rows)->Unit(benchmark::kMillisecond);

// The window moves to the next day and back: each move saves the changed day, counts the
// servings, loads the new day and fills the whole family's grids.
void BM_WindowDayMove(benchmark::State& state)
{
    // Fixes today to the date of the day stored below, so the window does not depend on the clock.
    frmK010::SetTodayProvider([] { return QDate(2010, 6, 1); });
    {
        common::clsDBIO kondt;
        kondt.DbOpenWt(g_folder, "Kondt.mdb");
        KondtDay day;
        day.SetMembers(kMembers);
        day.SetDate(2010, 6, 1);
        fillDay(day);
        day.FncSaveKondt(kondt, QStringLiteral("献立表"));
        // The day is written and the database closed before the window is created.
        kondt.DbClose();
    }
    frmK010 w;
    w.show();
    for (auto _ : state) {
        // Marks the day as changed so that the first move has something to save. The second move
        // returns to the starting day, so each iteration begins at the same place.
        w.day().Modified = true;
        w.btnDay_Click(1);
        w.btnDay_Click(0);
    }
    // Two moves an iteration, shown as moves per second: 200 ms an iteration gives 10.
    state.counters["moves"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate);
    // Cleared so that closing the window does not find a changed day.
    w.day().Modified = false;
    w.close();
    // The provider is static and would otherwise stay in force after this benchmark.
    frmK010::SetTodayProvider(nullptr);
}
BENCHMARK(BM_WindowDayMove)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform name when QApplication is constructed, so this has to come before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    // Set before makeData, which writes the data path to the registry.
    qputenv("LUMORA6_CONFIG_DIR", (dir.path() + QStringLiteral("/config")).toUtf8());
    QApplication app(argc, argv);
    if (!dir.isValid() || !makeData(dir.path() + QStringLiteral("/"))) {
        std::fprintf(stderr, "the menu table's databases could not be made\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
