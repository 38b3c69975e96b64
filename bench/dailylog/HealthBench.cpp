// The health view with ten years of daily measurements for each of two members (3653 day
// rows each, with month and year rows). Measures opening the view (the person's month read
// and shown), switching between the two persons (saving nothing, reading the other's month)
// and a month save with its year bring-up-to-date.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QTemporaryDir>
#include <memory>

#include "bench/WidgetBenchMain.h"
#include "bench/diaryseed/DiarySeed.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBKenkou.h"
#include "dailylog/health/KenkouBook.h"
#include "dailylog/health/basNikkaKenkou.h"
#include "dailylog/health/frmKenkou.h"

namespace {

using dailylog::nikka;

// Inserts ten years of day records for two members once, then times opening the view, switching
// the person and saving months on that data. SubKenkouChange selects the person, and the insert
// takes its values from the shared KenkouDayRec, so both must be set before a row is written. The
// selected person is global too and carries over from one benchmark to the next.
struct Fixture
{
    QTemporaryDir dir;

    Fixture()
    {
        bench::diaryseed::useDataRoot(dir.path() + "/");
        dailylog::nikkaHooks().familyRead = [](const QString&,
                                               QList<dailylog::KazokuMember>& members) {
            members = {{1, QStringLiteral("太郎"), {}, 0, 0, 19700402, 2},
                       {2, QStringLiteral("花子"), {}, 0, 0, 19720815, 1}};
            return int32_t(2);
        };
        dailylog::basNikkaKenkou::SubGetKenkouList(1);
        auto& s = nikka();
        const QDate today = QDate::currentDate();
        for (int person = 1; person <= 2; ++person) {
            // The person is switched before DbKenkou is used, so that the transaction opens on the
            // database in force after the switch.
            dailylog::basNikkaKenkou::SubKenkouChange(1, person, person);
            // One transaction per person spares a separate commit for each of the thousands of
            // rows.
            s.DbKenkou->DBBeginTrans();
            auto& r = s.KenkouDayRec;
            for (QDate d = today.addYears(-10); d <= today; d = d.addDays(1)) {
                // r refers to the shared record itself; clearing it keeps values of the previous
                // day out of fields not set below.
                r = {};
                r.Year = int16_t(d.year());
                r.Month = int16_t(d.month());
                r.Day = int16_t(d.day());
                r.Taijyu = 60.0f + float(d.day()) / 10;
                r.Taion = 36.5f;
                r.KetuatuH = 120;
                r.KetuatuL = 80;
                r.Myaku = 70;
                r.Kcal = 1800;
                dailylog::basMDBKenkou::FncInsertDayData();
            }
            s.DbKenkou->DBCommitTrans();
        }
        // The loop ends on the second person, so the first is selected again.
        dailylog::basNikkaKenkou::SubKenkouChange(1, 1, 1);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

std::unique_ptr<dailylog::health::frmKenkou> openView()
{
    auto w = std::make_unique<dailylog::health::frmKenkou>();
    // Set before the view is shown; the stub answers false and does not run the function handed to
    // it.
    w->setRecipeBookCaller([](const std::function<void()>&) { return false; });
    w->resize(900, 700);
    w->show();
    return w;
}

void BM_HealthOpenView(benchmark::State& state)
{
    fixture();
    for (auto _ : state) {
        auto w = openView();
        w->close();
    }
}
BENCHMARK(BM_HealthOpenView)->Unit(benchmark::kMillisecond);

void BM_HealthSwitchPerson(benchmark::State& state)
{
    fixture();
    auto w = openView();
    auto* combo = w->findChild<QComboBox*>(QStringLiteral("cboKenkou"));
    int next = 1;
    for (auto _ : state) {
        combo->setCurrentIndex(next);
        // Qt does not emit activated when the index is changed by code, so the signal a user's
        // choice would send is raised by hand.
        emit combo->activated(next);
        next = 1 - next;
    }
    w->close();
}
BENCHMARK(BM_HealthSwitchPerson)->Unit(benchmark::kMillisecond);

void BM_HealthMonthSave(benchmark::State& state)
{
    fixture();
    // The switching benchmark may have left the second person selected.
    dailylog::basNikkaKenkou::SubKenkouChange(1, 1, 1);
    dailylog::health::KenkouBook book;
    // Five years back lies well inside the ten seeded years.
    book.monthYear = int16_t(QDate::currentDate().year() - 5);
    book.SubMonthFill();
    int value = 50;
    for (auto _ : state) {
        // The base alternates between 50 and 60, so January is 51 in one pass and 61 in the next,
        // and each save differs from the one before.
        for (int m = 1; m <= 12; ++m) book.FncMonthEdit(m, 1, QString::number(value + m));
        if (!book.FncMonthSave()) state.SkipWithError("month save failed");
        value = value == 50 ? 60 : 50;
    }
}
BENCHMARK(BM_HealthMonthSave)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
