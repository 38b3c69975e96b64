// Panel start to first paint: the whole start routine (folders, log, settings, skin, parts,
// panel mode) and the first rendering of the window, offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "infopanel/app/MenuControl.h"
#include "infopanel/app/PanelControlClass.h"
#include "infopanel/app/frmPanel.h"
#include "infopanel/app/modMain.h"
#include "infopanel/data/modCommon.h"
#include "infopanel/parts/BuiltinParts.h"
#include "platform/ini/Profile.h"
#include "platform/registry/Registry.h"

namespace {

// Stands in for the menu that the start routine is given: it ignores the sub-command and reports
// that nothing was started, so no menu program takes part in the measurement.
class NoMenu : public infopanel::MenuControl
{
public:
    void setSubCommand(uint8_t) override {}
    bool start(uint8_t) override { return false; }
};

void BM_PanelStartToFirstPaint(benchmark::State& state)
{
    // The folder is prepared once for all iterations, so from the second one on the panel starts
    // with whatever the start before it left there.
    QTemporaryDir dir;
    // Set before the registry call below, with a path inside the temporary folder.
    qputenv("LUMORA6_CONFIG_DIR", (dir.path() + QStringLiteral("/cfg")).toUtf8());
    const QString data = dir.path() + QStringLiteral("/data/");
    using platform::registry::Root;
    platform::registry::setString(Root::LocalMachine, platform::registry::kSuiteKey,
                                  QStringLiteral("DataPath"), data);
    platform::ini::writeString(data + QStringLiteral("bootlog.ini"), QStringLiteral("Environment"),
                               QStringLiteral("FirstSetup"), QStringLiteral("success"));
    // QFile::copy does not create missing folders, so the path has to exist before the database
    // template is copied into it.
    QDir().mkpath(data + QStringLiteral("Def/Panel"));
    QFile::copy(QStringLiteral(INFOPANEL_DB_TEMPLATE),
                data + QStringLiteral("Def/Panel/PanelDat.mdb"));
    infopanel::modCommon::setScreenSizeForTests(QSize(1280, 1024));
    infopanel::registerStandInParts();
    // Declared outside the loop because the start options carry just a pointer to it, and it has
    // to outlive every panel started with them.
    NoMenu menu;
    for (auto _ : state) {
        infopanel::modMain::StartOptions o;
        o.programFolder = QStringLiteral(INFOPANEL_PROGRAM_FOLDER);
        o.menu = &menu;
        infopanel::modMain::StartResult r = infopanel::modMain::Main(o);
        if (!r.run) {
            state.SkipWithError("panel did not start");
            break;
        }
        // Grabbing renders the window straight away, which gives the first paint without running
        // an event loop.
        QImage frame = r.panel->window()->grab().toImage();
        benchmark::DoNotOptimize(frame);
        // The panel is destroyed before the instance is released, and both happen before the next
        // iteration calls Main again. The timer is not paused, so this ending counts in the
        // result.
        r.panel.reset();
        infopanel::modMain::releaseInstance();
    }
}
BENCHMARK(BM_PanelStartToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
