// The entry aids on a ledger built from the templates (SQLCipher files): preparing and showing
// the card-style entry dialog for a row (lists copied, combos and item tree filled), and the
// use-by search over ten year files (1996-2005) of 360 rows each, 3,600 rows in all, every
// tenth with a use-by date inside the search window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "common/ui/basModalShow.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/basPullDateChk.h"
#include "homeledger/entryaids/basSuitouInput.h"
#include "homeledger/entryaids/frmSuitouDialog.h"
#include "platform/jet/Jet.h"

using namespace homeledger;

namespace {

constexpr int kYears = 10;
constexpr int kRowsPerYear = 360;

QTemporaryDir& home()
{
    static QTemporaryDir dir;
    return dir;
}

void putYear(const QString& path, int year)
{
    platform::jet::Error error;
    auto db = platform::jet::Database::open(path, false, &error);
    if (!db) qFatal("cannot open %s", qPrintable(path));
    auto& ws = platform::jet::Workspace::instance();
    if (!ws.beginTrans(&error)) qFatal("no transaction");
    for (int i = 0; i < kRowsPerYear; ++i) {
        const QDate d = QDate(year, 1, 1).addDays(i);
        const int ymd = d.year() * 10000 + d.month() * 100 + d.day();
        // Every tenth row of the last year is a food whose date lies in the window.
        const int pull = (year == 2005 && i % 10 == 0) ? 20051231 : (i % 10 == 0 ? ymd + 3 : 0);
        const QString sql =
            QString("INSERT INTO 出納帳 VALUES(1,%1,%2,0,0,%3,0,'',100,0,0,0,%4,0,'',1,0,0,%3)")
                .arg(1 + i % 5)
                .arg(ymd)
                .arg(i + 1)
                .arg(pull);
        if (!db->execute(sql, &error)) qFatal("insert failed");
    }
    if (!ws.commitTrans(&error)) qFatal("commit failed");
}

void openLedger()
{
    static bool done = false;
    if (done) return;
    done = true;
    const QString root = home().path() + "/";
    qputenv("LUMORA6_CONFIG_DIR", (root + "config").toUtf8());
    QString error;
    if (!KakeiTemplates::buildLedgerTemplates(root, &error))
        qFatal("templates: %s", qPrintable(error));
    const QString templates = root + KakeiTemplates::kFolder;
    kakei().DataRootPath = root;
    kakei().KakeiFolder = root + "kakeibo/kakeibo1/";
    kakei().CurDataYear = 2005;
    QDir().mkpath(kakei().KakeiFolder);
    QFile::copy(templates + "Kakeibo.mdb", root + "kakeibo/Kakeibo.mdb");
    QFile::copy(templates + "kakeiset.mdb", kakei().KakeiFolder + "kakeiset.mdb");
    QFile::copy(templates + "himokdef.mdb", kakei().KakeiFolder + "himokdef.mdb");
    for (int y = 2005 - kYears + 1; y <= 2005; ++y) {
        const QString path =
            kakei().KakeiFolder + QStringLiteral("kakei%1.mdb").arg(y % 100, 2, 10, QChar('0'));
        QFile::copy(templates + "kakeidat.mdb", path);
        putYear(path, y);
    }
    if (!basFileIO::FncOpenKakeibo() || !basFileIO::FncOpenKakeiset() ||
        !basFileIO::FncOpenKakeiData())
        qFatal("cannot open the ledger");
    kakei().JokenOpe = "=";
    kakeibo::SubSetClock([] { return QDate(2005, 12, 28); });
    basSuitouInput::SubLoadKouzaList();
    basSuitouInput::SubLoadCreditList();
    basSuitouInput::SubLoadTaniList();
    basSuitouInput::SubLoadPackList();
    basSuitouInput::SubLoadBikouList();
    common::basModalShow::SetMsgBoxAnswerer([](const common::basModalShow::MsgBoxRequest& r) {
        qFatal("unexpected message: %s", qPrintable(r.prompt));
        return int16_t(common::basModalShow::vbOK);
    });
}

// What a ledger window does on a click in card mode: hand the row over, show, prepare.
void BM_CardOpen(benchmark::State& state)
{
    openLedger();
    auto card = std::make_unique<frmSuitouDialog>();
    SuitouRecord row;
    row.HmkType = 1;
    row.HmkSeqCd = 1;
    row.SuitouDate = 20050412;
    row.Price = 1200;
    for (auto _ : state) {
        card->SubSetSuitouRec(row);
        card->ProSuitouType = 0;
        card->ProFrDate = 20050401;
        card->ProToDate = 20050430;
        card->show();
        card->SubDispSuitou();
        QApplication::processEvents();
        card->hide();
    }
}

void BM_PullDateSearch(benchmark::State& state)
{
    openLedger();
    std::vector<basPullDateChk::PullDateRecord> list;
    for (auto _ : state) {
        int32_t from = 0, to = 0;
        if (basPullDateChk::FncPullDateCheck(list, 1, from, to) != kRowsPerYear / 10)
            state.SkipWithError("foods not found");
    }
    state.SetItemsProcessed(state.iterations() * kYears * kRowsPerYear);
}

}  // namespace

BENCHMARK(BM_CardOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PullDateSearch)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    basFileIO::SubDbCloseAll();
    return 0;
}
