// The take-over of a fourth-version installation with 2,000 foods, 500 recipes of six
// ingredients and two method lines, and three years of menus (six rows a day), from the
// older files to the swapped-in recipe folder.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/ui/basModalShow.h"
#include "platform/jet/Jet.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/RyoriTemplates.h"
#include "recipebook/takeover/CnvTemplates.h"
#include "recipebook/takeover/basRyoriConv.h"
#include "recipebook/takeover/tests/OldInstall.h"

namespace {

using namespace recipebook;

// Both paths end with a slash. makeData sets g_old to a folder under the data root, so the older
// installation and the new one lie side by side in the same temporary folder.
QString g_root, g_old;

// Lays out what the conversion starts from: both template sets, the recipe databases copied to
// ryori/, a family database and the older installation. QFile::copy does not overwrite, so the
// root must not already hold these databases.
bool makeData(const QString& root)
{
    QString error;
    if (!RyoriTemplates::buildRecipeTemplates(root, &error)) return false;
    if (!takeover::buildTakeoverTemplates(root, &error)) return false;
    QDir().mkpath(root + "ryori");
    for (const QString& f : RyoriTemplates::databaseNames())
        if (!QFile::copy(root + RyoriTemplates::kFolder + f, root + "ryori/" + f)) return false;
    QDir().mkpath(root + "com");
    platform::jet::Error err;
    auto db = platform::jet::Database::create(root + "com/Family.mdb", &err);
    if (!db) return false;
    db->execute("CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), OLDRKijyunCd LONG)",
                &err);
    // Both marks take the same number, so member 2 is stored as (2, '人', 2).
    for (int i = 1; i <= 4; ++i)
        db->execute(QStringLiteral("INSERT INTO 家族メンバー VALUES(%1,'人',%1)").arg(i), &err);
    g_old = root + "old/";
    QDir().mkpath(g_old);
    // The last argument is a number of days, 1,095; at six rows a day that makes 6,570 menu rows.
    takeovertest::writeVersion4(g_old, takeovertest::largeInstall(2000, 500, 3 * 365));
    return true;
}

// The passes share one data root, and nothing is put back between them: the second and third
// convert into the folder as the pass before left it.
void BM_TakeOverVersion4(benchmark::State& state)
{
    for (auto _ : state) {
        ryori().DataRoot = g_root;
        takeover::TakeoverJob job;
        // A fresh copy in each pass, so g_old keeps its value whatever the call does with its
        // argument.
        QString folder = g_old;
        if (!job.FncDataConvert(folder, 4, 1, 1, 1, 1, 0)) {
            state.SkipWithError("take-over failed");
            break;
        }
    }
}
BENCHMARK(BM_TakeOverVersion4)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    g_root = dir.path() + "/";
    // Answers 1 to each message box request, so that the run does not wait for a user. It is
    // installed before the data is made and the conversion starts.
    common::basModalShow::SetMsgBoxAnswerer(
        [](const common::basModalShow::MsgBoxRequest&) { return int16_t(1); });
    if (!makeData(g_root)) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
