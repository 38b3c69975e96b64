// The take-over of an older version's life plans: 20 plans, each with its two plan rows, the
// main person's and a spouse's rows, a housing loan, savings and a money plan of eight rows,
// converted into a fresh "Life.mdb" beside the present life folder (which each iteration sets
// aside and drops again).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "common/ui/basModalShow.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/takeover/basLifeVerUp.h"
#include "lifeplanner/takeover/tests/LifeOldFixture.h"

namespace {

using namespace lifeplanner::test;

// Writes one set of older record files into a temporary root and times converting it. olderSuite
// builds the records in memory, writes them and returns the life folder, which main keeps in
// g_older for the benchmark to read. Main must therefore set the environment, the message
// answerer, the data paths and g_older before it starts the benchmarks. The older files are
// written once and serve every pass.
QString olderSuite(const QString& root, int plans)
{
    const QString life = root + QStringLiteral("old/Life/");
    QDir().mkpath(life);
    QDir().mkpath(root + QStringLiteral("old/Com/"));
    std::vector<OldRec> kojin, life2, sub, chokin, money, roon;
    for (int p = 1; p <= plans; ++p) {
        // Plan p takes the numbers p*10 and p*10+1, so plan 3 has 30 and 31 and no two plans share
        // a person.
        const int main = p * 10, spouse = p * 10 + 1;
        kojin.push_back(kojinRec(main, QStringLiteral("本人%1").arg(p), 1, 1970, 4, 1));
        kojin.push_back(kojinRec(spouse, QStringLiteral("配偶者%1").arg(p), 2, 1972, 5, 1));
        for (const QString& mark :
             {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("2")}) {
            OldRec r = planRec(main, mark, 2000, QStringLiteral("本人%1").arg(p));
            // Fills ten cells, c = 1, 4, ... 28, with 29 + c running from 30 to 57.
            for (int c = 1; c <= 30; c += 3)
                setCell(r, c, 29 + c, 1, {QStringLiteral("21"), 2, 30, 0});
            // Cell 5 lies between the loop's cells 4 and 7, so it overwrites neither; 34 is again
            // 29 + c.
            if (mark == QStringLiteral("A"))
                setCell(r, 5, 34, 1, {QStringLiteral("1"), 20, 3000, 500});
            life2.push_back(r);
        }
        sub.push_back(lifeSubRec(main, 2, QStringLiteral("19720501"), QStringLiteral("配偶者"),
                                 QStringLiteral("配偶者")));
        chokin.push_back(chokinRec(main, 1, QStringLiteral("本人"), QStringLiteral("定期"),
                                   QStringLiteral("銀行"), 1000000));
        for (int i : {0, 1, 6, 7, 22, 23, 24, 25})
            money.push_back(moneyRec(main, i, QStringLiteral("項目%1").arg(i), 1.0f, 100));
        roon.push_back(roonRec(main, 1, 5, 3000, 35, 2.0f, 500));
    }
    // The person records go to old/Com/, beside the old/Life/ folder whose path is returned.
    writeLifeFile(root + QStringLiteral("old/Com/"), QStringLiteral("kojin"), kojin);
    writeLifeFile(life, QStringLiteral("life2"), life2);
    writeLifeFile(life, QStringLiteral("lifesub"), sub);
    writeLifeFile(life, QStringLiteral("chokin"), chokin);
    writeLifeFile(life, QStringLiteral("money"), money);
    writeLifeFile(life, QStringLiteral("roon"), roon);
    writeLifeFile(life, QStringLiteral("planim"), {});
    writeLifeFile(life, QStringLiteral("koumoku"),
                  {koumokuRec(QStringLiteral("1"), QStringLiteral("給与"))});
    return life;
}

QString g_older;

void BM_TakeOverTwentyPlans(benchmark::State& state)
{
    for (auto _ : state) {
        // Each pass hands over its own copy, so a change to the argument cannot reach the next
        // pass.
        QString folder = g_older;
        if (!lifeplanner::takeover::basLifeVerUp::FncConvertOld(folder, QStringLiteral(" 5"), 0)) {
            state.SkipWithError("take-over failed");
            // SkipWithError does not leave a range-based loop; the break does.
            break;
        }
    }
}
BENCHMARK(BM_TakeOverTwentyPlans)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform when the application object is built, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LUMORA6_CONFIG_DIR", (home.path() + "/config").toUtf8());
    QApplication app(argc, argv);
    // Answers each message with OK, as nobody is there to close a box.
    common::basModalShow::SetMsgBoxAnswerer([](const common::basModalShow::MsgBoxRequest&) {
        return int16_t(common::basModalShow::vbOK);
    });
    const QString root = home.path() + QStringLiteral("/");
    lifeplanner::life().DataRoot = root + QStringLiteral("data/");
    lifeplanner::life().LifePath = QStringLiteral("life/");
    QDir().mkpath(lifeplanner::life().DataRoot);
    g_older = olderSuite(root, 20);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
