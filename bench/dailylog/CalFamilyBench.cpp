// The family's month of schedules with six members whose every day holds a schedule of three
// display lines or more, beside a calendar whose days are full. Measures drawing the whole
// month again: the calendar column, then each member's diary database read and wrapped.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "dailylog/calendar/basCalSeals.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/NikkaTemplates.h"
#include "dailylog/data/basMDBCalender.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/personal/basCalKojin.h"
#include "dailylog/personal/frmCalFamily.h"
#include "platform/registry/Registry.h"

namespace {

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<dailylog::personal::frmCalFamily> window;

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
        dailylog::nikkaHooks().familyRead = [](const QString&, QList<dailylog::KazokuMember>& m) {
            m.clear();
            for (int i = 1; i <= 6; ++i) m.append({i, QStringLiteral("家族%1").arg(i)});
            return int32_t(6);
        };
        dailylog::basCalSeals::FncDrawStandardSeals(root + "orb/CalBmp/");
        dailylog::basMDBIoOrb::SubDBOpen(201);
        dailylog::basMDBCalender::SubLoadPalettes();
        s.DbCalender->DBBeginTrans();
        for (int day = 1; day <= 30; ++day) {
            for (int slot = 1; slot <= 4; ++slot) {
                auto& r = s.CalenderRec;
                r.Year = 2024;
                r.Month = 6;
                r.Day = int16_t(day);
                r.CalCd = int16_t(slot);
                r.SealNo = int16_t(slot == 1 ? 1 + day % 6 : 1 + (day + slot) % 36);
                r.PlanFlg = 1;
                r.CalMemo = QStringLiteral("家族の予定%1のメモです").arg(slot);
                dailylog::basMDBCalender::FncInsertCalender();
            }
        }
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

Fixture& fixture()
{
    static Fixture f;
    return f;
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("LUMORA6_CONFIG_DIR", config.path().toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
