// The life design sheet's plan of eight persons and 300 placed cells: reading it into the
// model (as choosing the plan does) and storing it again (as leaving it does), on a real
// "Life.mdb" made from the planner's template; and printing it (64 pages: eight blocks of one
// page for the goals and five persons and one for the other three) to a PDF file.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "common/db/clsDBIO.h"
#include "common/print/PrintState.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/plan/LifeSheetPrint.h"
#include "lifeplanner/plan/basLifePlan.h"
#include "platform/printer/Printer.h"

namespace {

using namespace lifeplanner;

struct PlanFile
{
    QTemporaryDir dir;
    QString folder;
    common::clsDBIO db;

    PlanFile()
    {
        const QString root = dir.path() + u'/';
        folder = root + QStringLiteral("life/");
        LifeTemplates::FncLifeDbCheck(root, folder);
        db.DbOpenWt(folder, QStringLiteral("Life.mdb"));
        db.DbInsert(QStringLiteral("L_家族"),
                    QStringLiteral("1, 1, '本人', 1, 19700101, '本人', 2000, 0, 0"));
        for (int p = 2; p <= 8; ++p)
            db.DbInsert(QStringLiteral("L_家族"),
                        QStringLiteral("1, %1, '家族%1', 2, %2, '子', 0, 0, 0")
                            .arg(p)
                            .arg(19950101 + p * 20000));
        // 300 cells: 50 on the goal rows, then 250 spread over the persons' two rows.
        int placed = 0;
        for (int r = 1; r <= 5 && placed < 50; ++r)
            for (int c = 0; c < 10; ++c, ++placed)
                db.DbInsert(
                    QStringLiteral("L_ライフプラン"),
                    QStringLiteral("1, 0, %1, %2, 1, 3, 21, 30, 30").arg(r).arg(30 + c * 7));
        for (int p = 1; p <= 8; ++p)
            for (int g = 1; g <= 2; ++g)
                for (int c = 0; c < 16 && placed < 300; ++c, ++placed)
                    db.DbInsert(QStringLiteral("L_ライフプラン"),
                                QStringLiteral("1, %1, %2, %3, 1, 2, 14, 100, 100")
                                    .arg(p)
                                    .arg(g)
                                    .arg(p == 1 ? 30 + c * 4 : c * 4));
    }
};

void BM_PlanShow(benchmark::State& state)
{
    PlanFile file;
    LifePlanModel model;
    const QString pictures = file.folder + LifeTemplates::kLifebmp;
    for (auto _ : state) {
        basLifePlan::SubPlanShow(file.db, 1, 2026, pictures, model);
        benchmark::DoNotOptimize(model.MemberRows.data());
    }
}
BENCHMARK(BM_PlanShow)->Unit(benchmark::kMillisecond);

void BM_PlanSave(benchmark::State& state)
{
    PlanFile file;
    LifePlanModel model;
    basLifePlan::SubPlanShow(file.db, 1, 2026, file.folder + LifeTemplates::kLifebmp, model);
    for (auto _ : state) {
        const bool ok = basLifePlan::SubPlanSave(file.db, 1, model);
        if (!ok) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_PlanSave)->Unit(benchmark::kMillisecond);

void BM_PlanPrint(benchmark::State& state)
{
    PlanFile file;
    LifePlanModel model;
    basLifePlan::SubPlanShow(file.db, 1, 2026, file.folder + LifeTemplates::kLifebmp, model);
    LifeSheetPrint::PrintRun run;
    for (int c = 0; c < kPlanCols; ++c)
        run.yearTexts[size_t(c)] = QStringLiteral("%1年").arg(model.PlanStartYear + c);
    // The note that names the written file is answered at once.
    common::basModalShow::SetMsgBoxAnswerer(
        [](const auto&) { return int16_t(common::basModalShow::vbOK); });
    platform::printer::systemPrinter().setOutputPdf(file.dir.path() + QStringLiteral("/sheet.pdf"));
    platform::printer::systemPrinter().setPaperSize(9);
    platform::printer::systemPrinter().setOrientation(2);
    common::PrnTarget = nullptr;
    for (auto _ : state) {
        if (!LifeSheetPrint::FncPrintSheet(model, run)) state.SkipWithError("print failed");
    }
    common::basModalShow::SetMsgBoxAnswerer(nullptr);
}
BENCHMARK(BM_PlanPrint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
