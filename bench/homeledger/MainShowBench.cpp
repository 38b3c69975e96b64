// MainShow of the household-accounts application up to the main window shown, on a ledger
// whose data year holds 3,600 cash-book rows: the start routine, the crash-marker check, the
// ledger list, the opening of the ledger (its two databases, start information, card and
// account lists, column layouts) and the frame with its first tab. Each iteration ends the
// run again through FncEndCheck (the end backup), outside the measured time.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench/ledgerseed/LedgerSeed.h"
#include "common/text/basApi.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/clsKakeibo.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOKankyou.h"
#include "platform/registry/Registry.h"

namespace {

QString g_root;

bool makeLedger(const QString& root)
{
    QString error;
    if (!homeledger::KakeiTemplates::buildLedgerTemplates(root, &error)) return false;
    const QString tmpl = root + "def/kakdef/";
    const QString folder = root + "kakeibo/kakeibo1/";
    QDir().mkpath(folder);
    QFile::copy(tmpl + "Kakeibo.mdb", root + "kakeibo/Kakeibo.mdb");
    QFile::copy(tmpl + "kakeiset.mdb", folder + "kakeiset.mdb");
    QFile::copy(tmpl + "himokdef.mdb", folder + "himokdef.mdb");
    QFile::copy(tmpl + "kakeidat.mdb", folder + "kakei05.mdb");
    using namespace homeledger;
    kakei().DataRootPath = root;
    kakei().KakeiFolder = folder;
    kakei().CurDataYear = 2005;
    if (!basFileIO::FncOpenKakeibo() || !basFileIO::FncOpenKakeiData()) return false;
    kakei().KankyouRec = KankyouRecord{1, 1, QStringLiteral("わが家"), 0, QString()};
    basIOKankyou::FncKankyouInsert();
    bench::ledgerseed::putTenRowsADay(3600);
    basFileIO::SubDbCloseAll();
    common::basApi::SubWriteIni("ｵﾌﾟｼｮﾝ", "FelicaAsk", "1", root + "kakeibo/kakei.ini");
    common::basApi::SubWriteIni("年度", "年度", "2005", folder + "nendo.ini");
    return true;
}

void BM_MainShow(benchmark::State& state)
{
    for (auto _ : state) {
        homeledger::clsKakeibo cls;
        cls.MainShow();
        if (!cls.mainWindow() || !cls.mainWindow()->isVisible()) {
            state.SkipWithError("main window not shown");
            break;
        }
        state.PauseTiming();
        cls.FncEndCheck(0);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainShow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LUMORA6_CONFIG_DIR", (home.path() + "/config").toUtf8());
    QApplication app(argc, argv);
    g_root = home.path() + "/data/";
    platform::registry::setString(platform::registry::Root::LocalMachine,
                                  platform::registry::kSuiteKey, "DataPath", g_root);
    if (!makeLedger(g_root)) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
