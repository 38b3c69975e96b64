// The family calendar with full days: every day of 2024 holds a weather picture, three
// stickers and four memos. Measures drawing the shown month again and switching to the next
// month (each read from the database and drawn into the grid).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "dailylog/calendar/basCalSeals.h"
#include "dailylog/calendar/frmCalender.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/NikkaTemplates.h"
#include "dailylog/data/basMDBCalender.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "platform/registry/Registry.h"

namespace {

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<dailylog::frmCalender> window;

    Fixture()
    {
        const QString root = dir.path() + "/";
        QString error;
        dailylog::NikkaTemplates::buildNikkaTemplates(root, &error);
        QDir().mkpath(root + "orb");
        platform::registry::setString(platform::registry::Root::LocalMachine,
                                      platform::registry::kSuiteKey, "DataPath", root);
        dailylog::resetNikka();
        auto& s = dailylog::nikka();
        s.DataRoot = root;
        s.OrbPath = QStringLiteral("orb/");
        s.ComPath = QStringLiteral("com/");
        dailylog::basCalSeals::FncDrawStandardSeals(root + "orb/CalBmp/");
        dailylog::basMDBIoOrb::SubDBOpen(201);
        s.DbCalender->DBBeginTrans();
        for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1)) {
            for (int slot = 1; slot <= 4; ++slot) {
                auto& r = s.CalenderRec;
                r.Year = int16_t(d.year());
                r.Month = int16_t(d.month());
                r.Day = int16_t(d.day());
                r.CalCd = int16_t(slot);
                r.SealNo = int16_t(slot == 1 ? 1 + d.day() % 6 : 1 + (d.day() + slot) % 36);
                r.PlanFlg = 1;
                r.CalMemo = QStringLiteral("家族の予定%1のメモです").arg(slot);
                dailylog::basMDBCalender::FncInsertCalender();
            }
        }
        s.DbCalender->DBCommitTrans();
        window = std::make_unique<dailylog::frmCalender>();
        window->resize(1000, 700);
        window->show();
        window->SubShowMonth(2024, 6);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("LUMORA6_CONFIG_DIR", config.path().toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
