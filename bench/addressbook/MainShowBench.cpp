// The address book's main window as its start builds and shows it, up to its first paint: the
// frame with its menus, the index tabs, the condition bar and the 42-column list in the list
// font, on a data root and settings folder made for the run (the empty book the start opens
// afterwards is left out). Each iteration deletes the window again outside the measured time.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "addressbook/app/AddressbookStart.h"
#include "addressbook/app/CAddressbookFrame.h"
#include "addressbook/program/AddressbookProgram.h"
#include "bench/FirstPaint.h"
#include "common/ui/WindowRegistry.h"
#include "platform/registry/Registry.h"

namespace {

void BM_MainWindowToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        auto* frame = common::WindowRegistry::CreateAs<addressbook::CAddressbookFrame>(
            QStringLiteral("CAddressbookFrame"));
        if (!frame) {
            state.SkipWithError("main window not built");
            break;
        }
        frame->show();
        bench::waitForFirstPaint(frame);
        state.PauseTiming();
        delete frame;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LUMORA6_CONFIG_DIR", (home.path() + "/config").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/xdg").toUtf8());
    QApplication app(argc, argv);
    const QString root = home.path() + "/data/";
    QDir().mkpath(root);
    platform::registry::setString(platform::registry::Root::LocalMachine,
                                  platform::registry::kSuiteKey, "DataPath", root);
    addressbook::ReadProfileSettings();
    addressbook::RegisterAddressbookWindows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
