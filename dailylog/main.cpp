#include <QApplication>
#include <QTimer>

#include "dailylog/app/clsNikka.h"
#include "dailylog/app/frmNikka.h"
#include "dailylog/health/KenkouDrafts.h"
#include "dailylog/program/NikkaProgram.h"
#include "platform/automation/ClassProxy.h"
#include "platform/automation/ClassServer.h"
#include "platform/dataroot/PresenceStart.h"
#include "platform/paths/DataStart.h"
#include "platform/probehook/ProbeHook.h"
#include "platform/ui/FontWarmUp.h"
#include "platform/ui/Preload.h"
#include "platform/ui/ProgramStart.h"

// Started by the bus for a client, the program serves clsNikka until no one needs it. Started
// from the desktop menu ("--show"), it also opens its main window, or asks the running
// instance to.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const platform::ui::FontWarmUp fontWarmUp;
    platform::ui::preloadInBackground();
    platform::ui::startProgram(app, QStringLiteral("日課"));
    platform::paths::startDataRights();
    QApplication::setQuitOnLastWindowClosed(false);
    platform::probehook::startIfAsked(QStringLiteral("dailylog"));
    const bool show = app.arguments().contains(QStringLiteral("--show"));
    const auto presence = platform::dataroot::presence::atStart(QStringLiteral("dailylog"));
    if (presence == platform::dataroot::presence::Start::Refused) return 1;
    if (show && presence == platform::dataroot::presence::Start::CopyRuns) {
        platform::automation::ClassProxy proxy(QStringLiteral("dailylog"),
                                               QStringLiteral("clsNikka"));
        if (!proxy.create()) return 1;
        proxy.call(QStringLiteral("MainShow"), {QStringLiteral("0")},
                   platform::automation::ClassProxy::Wait::ForUser);
        return 0;
    }
    dailylog::SubRegisterProgramWindows();
    dailylog::frmNikka::PreparePictures();
    dailylog::clsNikka cls;
    // The cards left as drafts at the session's end are offered once the window shows.
    dailylog::health::SubOfferDrafts();
    if (show) QTimer::singleShot(0, &cls, [&cls] { cls.MainShow(QStringLiteral("0")); });
    return platform::automation::ClassServer::run(&cls, QStringLiteral("dailylog"),
                                                  QStringLiteral("clsNikka"));
}
