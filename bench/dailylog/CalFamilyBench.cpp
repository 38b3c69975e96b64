// The family's month of schedules with six members whose every day holds a schedule of three
// display lines or more, beside a calendar whose days are full. Measures drawing the whole
// month again: the calendar column, then each member's diary database read and wrapped.

#include <benchmark/benchmark.h>

#include <QDate>
#include <QTemporaryDir>
#include <memory>

#include "bench/WidgetBenchMain.h"
#include "bench/diaryseed/DiarySeed.h"
#include "dailylog/calendar/basCalSeals.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBCalender.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/personal/basCalKojin.h"
#include "dailylog/personal/frmCalFamily.h"

namespace {

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<dailylog::personal::frmCalFamily> window;

    Fixture()
    {
        const QString root = dir.path() + "/";
        bench::diaryseed::useRegisteredDataRoot(root);
        auto& s = dailylog::nikka();
        dailylog::nikkaHooks().familyRead = [](const QString&, QList<dailylog::KazokuMember>& m) {
            m.clear();
            for (int i = 1; i <= 6; ++i) m.append({i, QStringLiteral("家族%1").arg(i)});
            return int32_t(6);
        };
        dailylog::basCalSeals::FncDrawStandardSeals(root + "orb/CalBmp/");
        dailylog::basMDBIoOrb::SubDBOpen(201);
        dailylog::basMDBCalender::SubLoadPalettes();
        s.DbCalender->DBBeginTrans();
        for (int day = 1; day <= 30; ++day) bench::diaryseed::addCalendarDay(2024, 6, day);
        s.DbCalender->DBCommitTrans();
        for (int member = 1; member <= 6; ++member) {
            dailylog::personal::FncOpenMemberDiary(member, 2024);
            s.DbNikki->DBBeginTrans();
            for (int day = 1; day <= 30; ++day)
                dailylog::personal::FncSaveYotei(
                    2024, 6, day,
                    QStringLiteral(
                        "午前は病院の予約、午後は買い物と銀行、夕方から塾の送り迎え\r\n夜は会議"));
            s.DbNikki->DBCommitTrans();
            dailylog::basMDBIoOrb::FncDBClose(206);
        }
        window = std::make_unique<dailylog::personal::frmCalFamily>();
        window->ProYear(2024);
        window->ProMonth(6);
        window->resize(1100, 700);
        window->show();
    }
};

// Made once for all runs of the cases, and gone before the application, as its window needs it.
std::unique_ptr<Fixture> g_fixture;

Fixture& fixture()
{
    if (!g_fixture) g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

void BM_CalFamilyDrawSixMembersFullMonth(benchmark::State& state)
{
    auto& f = fixture();
    if (f.window->YoteiText().size() != 30 || f.window->YoteiText()[29].value(5).isEmpty()) {
        state.SkipWithError("the month was not filled");
        return;
    }
    for (auto _ : state) {
        f.window->SubDispMonth();
        f.window->repaint();
    }
}
BENCHMARK(BM_CalFamilyDrawSixMembersFullMonth)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarksWithOwnSettings(argc, argv, [] { g_fixture.reset(); });
}
