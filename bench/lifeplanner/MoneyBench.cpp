// The money plan of one plan owner with 90 items (30 in each block) stored over its 80 years,
// on a real "Life.mdb" made from the planner's template: loading it as choosing the plan does
// (the design sheet's categories, the items, their amounts and every total), and the pass that
// writes 500 changed cells when the plan is left.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "common/db/clsDBIO.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/money/basMoney.h"

namespace {

using namespace lifeplanner;

struct MoneyFile
{
    QTemporaryDir dir;
    QString folder;
    common::clsDBIO db;

    MoneyFile()
    {
        const QString root = dir.path() + u'/';
        folder = root + QStringLiteral("life/");
        LifeTemplates::FncLifeDbCheck(root, folder);
        db.DbOpenWt(folder, QStringLiteral("Life.mdb"));
        db.DbInsert(QStringLiteral("L_家族"),
                    QStringLiteral("1, 1, '本人', 1, 19700101, '本人', 2000, 0, 0"));
        db.DBBeginTrans();
        for (int b = 1; b <= 3; ++b)
            for (int i = 0; i < 30; ++i) {
                const int g = (b == 3 ? 7 : 1) + i;
                db.DbInsert(QStringLiteral("L_マネー"),
                            QStringLiteral("1,%1,%2,'項目%3',1.5").arg(b).arg(g).arg(i));
                for (int y = 0; y < basMoney::kYears; ++y)
                    db.DbInsert(
                        QStringLiteral("L_マネーテーブル"),
                        QStringLiteral("1,%1,%2,%3,%4").arg(b).arg(g).arg(2000 + y).arg(10 + y));
            }
        db.DBCommitTrans();
    }

    void load(basMoney::MoneyPlan& plan)
    {
        LifePlanModel model;
        basMoney::SubLifePlanRead(db, 1, 2026, folder + LifeTemplates::kLifebmp, model);
        basMoney::SubMoneyRead(db, 1, QStringLiteral("本人"), 2026, model.SealKubunTotal, plan);
        for (int b = 1; b <= 3; ++b) basMoney::SubChgFlgInit(plan, b);
    }
};

void BM_MoneyLoad(benchmark::State& state)
{
    MoneyFile file;
    for (auto _ : state) {
        basMoney::MoneyPlan plan;
        file.load(plan);
        benchmark::DoNotOptimize(plan.allTotal[2][79]);
    }
}
BENCHMARK(BM_MoneyLoad)->Unit(benchmark::kMillisecond);

void BM_MoneyChangePass(benchmark::State& state)
{
    MoneyFile file;
    basMoney::MoneyPlan plan;
    file.load(plan);
    int round = 0;
    for (auto _ : state) {
        // 500 cells: every year of six items and 20 years of a seventh, a new value each round.
        ++round;
        int changed = 0;
        for (int b = 1; b <= 3 && changed < 500; ++b)
            for (int r = basMoney::MoneyPlan::firstItemRow(b); changed < 500 && r < 30; ++r)
                for (int y = 0; y < basMoney::kYears && changed < 500; ++y, ++changed) {
                    plan.block(b).rows[size_t(r)].amounts[size_t(y)] = QString::number(round + y);
                    basMoney::SubChgFlgSet(plan, b, r, y);
                }
        if (!basMoney::SubChgSave(file.db, plan)) state.SkipWithError("the pass failed");
    }
}
BENCHMARK(BM_MoneyChangePass)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // A new plan file's templates draw the sticker pictures, which needs the fonts of a GUI
    // application; nothing is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
