// The panel's controls with full data: the calendar's 1024 month where every day holds a
// weather picture, three stickers and memos (the whole month read and drawn), and the ledger
// control's diagnosis of a month of 3,600 cash-book rows.

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "bench/WidgetBenchMain.h"
#include "common/db/clsDBIO.h"
#include "dailylog/calendar/basCalSeals.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/NikkaTemplates.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "panelctl/calendar/CalendBook.h"
#include "panelctl/calendar/basCalMini.h"
#include "panelctl/calendar/frmCalend.h"
#include "panelctl/ledger/SindanState.h"
#include "panelctl/ledger/basSindan.h"

namespace {

// One fixed date is handed to both the calendar's and the ledger's clock, so the rows seeded for
// June 2024 stay in the current month on whatever day the benchmark runs.
const QDate kToday(2024, 6, 15);

// Runs the statements over a connection of its own, which is opened and closed here. They share
// one transaction, so 3,600 inserts end in a single commit.
void exec(const QString& folder, const QString& file, const QStringList& statements)
{
    common::clsDBIO db;
    db.DbOpenWt(folder, file);
    db.DBBeginTrans();
    for (const QString& s : statements) db.DbExecute(s);
    db.DBCommitTrans();
    db.DbClose();
}

struct CalendarFixture
{
    // Members are destroyed in reverse order, so the control goes first, while the databases it
    // was drawn from still exist in this folder.
    QTemporaryDir dir;
    std::unique_ptr<panelctl::calendar::frmCalend> control;

    CalendarFixture()
    {
        const QString root = dir.path() + "/";
        QString error;
        dailylog::NikkaTemplates::buildNikkaTemplates(root, &error);
        QDir().mkpath(root + "orb");
        // QFile::copy creates no folders, so orb has to exist before the two databases are copied
        // into it.
        for (const char* f : {"Calender.mdb", "Kinen.mdb"})
            QFile::copy(root + "Def/Orbdef/" + f, root + "orb/" + f);
        dailylog::basCalSeals::FncDrawStandardSeals(root + "orb/Calbmp/");
        QStringList rows;
        // Each of the 30 days gets four rows. Slot 1 takes a number from 1 to 6, slots 2 to 4 one
        // from 1 to 36. For d = 15 the date is 20240615, slot 1 gets 1 + 15 % 6 = 4 and slot 2
        // gets 1 + 17 % 36 = 18. The slot is also written into the memo, since arg() fills both
        // places of %2.
        for (int d = 1; d <= 30; ++d) {
            for (int slot = 1; slot <= 4; ++slot)
                rows << QStringLiteral(
                            "INSERT INTO カレンダー VALUES(%1,%2,%3,1,'家族の予定%2のメモです')")
                            .arg(20240600 + d)
                            .arg(slot)
                            .arg(slot == 1 ? 1 + d % 6 : 1 + (d + slot) % 36);
        }
        exec(root + "orb/", "Calender.mdb", rows);
        dailylog::resetNikka();
        // The rows, folders and clock are all in place before the control is made and first drawn.
        panelctl::calendar::basCalMini::SubSetFolders(root + "app/", root);
        panelctl::calendar::CalendBook::setClock([] { return kToday; });
        control = std::make_unique<panelctl::calendar::frmCalend>();
        control->setProSizeType(1);
        control->DrawData();
        control->show();
    }
};

struct LedgerFixture
{
    QTemporaryDir dir;

    LedgerFixture()
    {
        const QString root = dir.path() + "/";
        QString error;
        homeledger::KakeiTemplates::buildLedgerTemplates(root + "t/", &error);
        // The file names below are appended directly, so kFolder has to end with a separator.
        const QString templates = root + "t/" + homeledger::KakeiTemplates::kFolder;
        const QString folder = root + "kakeibo/kakeibo1/";
        QDir().mkpath(folder);
        QDir().mkpath(root + "Panel");
        QFile::copy(templates + "Kakeibo.mdb", root + "kakeibo/Kakeibo.mdb");
        QFile::copy(templates + "kakeiset.mdb", folder + "kakeiset.mdb");
        QFile::copy(templates + "kakeidat.mdb", folder + "kakei24.mdb");
        exec(root + "kakeibo/", "Kakeibo.mdb",
             {"INSERT INTO 家計簿設定 VALUES(1,1,'家計簿',0,'')"});
        // These three rows go ahead of the cash-book rows in the same list and so in the same
        // transaction.
        QStringList rows = {"INSERT INTO 開始情報 VALUES(2024,20240101,1,0,0,0,0,0,0,0,0,0,0,0,0)",
                            "INSERT INTO 予算 VALUES(6,1,1,3000000)",
                            "INSERT INTO QuerySuitou VALUES(1,1,1,0)"};
        // The dates cycle through the 30 days, giving 120 rows a day. For i = 3599 the date is
        // 20240601 + 29 = 20240630, the running number 3600 and the last value 100 + 899 = 999.
        for (int i = 0; i < 3600; ++i)
            rows << QStringLiteral(
                        "INSERT INTO 出納帳 VALUES(1,1,%1,0,0,%2,0,'',%3,0,0,0,0,0,'',1,0,0,%2)")
                        .arg(20240601 + i % 30)
                        .arg(i + 1)
                        .arg(100 + i % 900);
        exec(folder, "kakei24.mdb", rows);
        // The state is reset before the folders and the clock are set, so that these settings are
        // the ones in force when the diagnosis runs.
        homeledger::resetKakei();
        panelctl::ledger::resetSindan();
        panelctl::ledger::basSindan::SubSetFolders(root + "app/", root);
        panelctl::ledger::sindan().clock = [] { return kToday; };
    }
};

// Each fixture is made once for all runs of its case and goes before the application does, as
// its windows and books need it.
std::unique_ptr<CalendarFixture> g_calendar;
std::unique_ptr<LedgerFixture> g_ledger;

void BM_CalendarDrawDataFull1024Month(benchmark::State& state)
{
    // Built on the first call because the library may call this function several times to settle
    // the iteration count. By then the application exists, and a run filtered to the other case
    // never pays for this one.
    if (!g_calendar) g_calendar = std::make_unique<CalendarFixture>();
    CalendarFixture& f = *g_calendar;
    for (auto _ : state) {
        f.control->DrawData();
        // repaint() paints at once, where update() would only queue the painting for the event
        // loop and leave it out of the measured time.
        f.control->repaint();
    }
}
BENCHMARK(BM_CalendarDrawDataFull1024Month)->Unit(benchmark::kMillisecond);

void BM_LedgerDiagnosis3600Rows(benchmark::State& state)
{
    if (!g_ledger) g_ledger = std::make_unique<LedgerFixture>();
    for (auto _ : state) {
        // Each iteration goes through the whole cycle of initializing, diagnosing and closing, so
        // the time includes more than the diagnosis itself.
        panelctl::ledger::basSindan::SubSindanInit();
        benchmark::DoNotOptimize(panelctl::ledger::basSindan::SubKakeiSindan());
        panelctl::ledger::basSindan::SubCloseAll();
    }
}
BENCHMARK(BM_LedgerDiagnosis3600Rows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarksWithOwnSettings(argc, argv, [] {
        // Resetting an empty pointer does nothing, so this also holds when a filter left one of
        // the fixtures unbuilt.
        g_calendar.reset();
        g_ledger.reset();
    });
}
