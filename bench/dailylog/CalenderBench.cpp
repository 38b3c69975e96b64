// The family calendar with full days: every day of 2024 holds a weather picture, three
// stickers and four memos. Measures drawing the shown month again and switching to the next
// month (each read from the database and drawn into the grid).

#include <benchmark/benchmark.h>

#include <QDate>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "bench/WidgetBenchMain.h"
#include "bench/diaryseed/DiarySeed.h"
#include "dailylog/calendar/basCalSeals.h"
#include "dailylog/calendar/frmCalender.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"

namespace {

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<dailylog::frmCalender> window;

    Fixture()
    {
        const QString root = dir.path() + "/";
        bench::diaryseed::useRegisteredDataRoot(root);
        auto& s = dailylog::nikka();
        dailylog::basCalSeals::FncDrawStandardSeals(root + "orb/CalBmp/");
        dailylog::basMDBIoOrb::SubDBOpen(201);
        s.DbCalender->DBBeginTrans();
        for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1))
            bench::diaryseed::addCalendarDay(d.year(), d.month(), d.day());
        s.DbCalender->DBCommitTrans();
        window = std::make_unique<dailylog::frmCalender>();
        window->resize(1000, 700);
        window->show();
        window->SubShowMonth(2024, 6);
    }
};

// Made once for all runs of the cases, and gone before the application, as its window needs it.
std::unique_ptr<Fixture> g_fixture;

Fixture& fixture()
{
    if (!g_fixture) g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

void BM_CalenderRedrawFullMonth(benchmark::State& state)
{
    auto& f = fixture();
    for (auto _ : state) {
        f.window->SubCalRedraw();
        f.window->repaint();
    }
}
BENCHMARK(BM_CalenderRedrawFullMonth)->Unit(benchmark::kMillisecond);

void BM_CalenderSwitchMonth(benchmark::State& state)
{
    auto& f = fixture();
    auto* next = f.window->findChild<QPushButton*>(QStringLiteral("cmdChgDate_3"));
    auto* back = f.window->findChild<QPushButton*>(QStringLiteral("cmdChgDate_1"));
    bool forward = true;
    for (auto _ : state) {
        (forward ? next : back)->click();
        f.window->repaint();
        forward = !forward;
    }
}
BENCHMARK(BM_CalenderSwitchMonth)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarksWithOwnSettings(argc, argv, [] { g_fixture.reset(); });
}
