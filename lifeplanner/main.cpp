#include <QApplication>
#include <QTimer>

#include "lifeplanner/app/clsLife.h"
#include "lifeplanner/program/LifeProgram.h"
#include "platform/automation/ClassProxy.h"
#include "platform/automation/ClassServer.h"
#include "platform/dataroot/PresenceStart.h"
#include "platform/paths/DataStart.h"
#include "platform/probehook/ProbeHook.h"
#include "platform/ui/FontWarmUp.h"
#include "platform/ui/Preload.h"
#include "platform/ui/ProgramStart.h"

// Started by the bus for a client, the program serves clsLife until no one needs it. Started
// from the desktop menu ("--show"), it also opens its main window, or asks the running
// instance to.
int main(int argc, char* argv[])
{
    // The sheet's full-size picture layer and the windows' surfaces are written into memory
    // touched ahead, which halves the first paint here.
    platform::ui::warmPictureMemory(8 << 20);
    QApplication app(argc, argv);
    const platform::ui::FontWarmUp fontWarmUp;
    platform::ui::preloadInBackground();
    platform::ui::startPaintThreads();
    platform::ui::startProgram(app, QStringLiteral("ライフプラン"));
    platform::paths::startDataRights();
    QApplication::setQuitOnLastWindowClosed(false);
    platform::probehook::startIfAsked(QStringLiteral("lifeplanner"));
    const bool show = app.arguments().contains(QStringLiteral("--show"));
    const auto presence = platform::dataroot::presence::atStart(QStringLiteral("lifeplanner"));
    if (presence == platform::dataroot::presence::Start::Refused) return 1;
    if (show && presence == platform::dataroot::presence::Start::CopyRuns) {
        platform::automation::ClassProxy proxy(QStringLiteral("lifeplanner"),
                                               QStringLiteral("clsLife"));
        if (!proxy.create()) return 1;
        proxy.call(QStringLiteral("MainShow"), {}, platform::automation::ClassProxy::Wait::ForUser);
        return 0;
    }
    lifeplanner::SubRegisterProgramWindows();
    lifeplanner::clsLife cls;
    if (show) QTimer::singleShot(0, &cls, [&cls] { cls.MainShow(); });
    return platform::automation::ClassServer::run(&cls, QStringLiteral("lifeplanner"),
                                                  QStringLiteral("clsLife"));
}
