#include <QApplication>
#include <QTimer>

#include "organizer/app/clsSeiri.h"
#include "organizer/list/ListWindows.h"
#include "organizer/program/SeiriProgram.h"
#include "platform/automation/ClassProxy.h"
#include "platform/automation/ClassServer.h"
#include "platform/dataroot/PresenceStart.h"
#include "platform/paths/DataStart.h"
#include "platform/probehook/ProbeHook.h"
#include "platform/ui/FontWarmUp.h"
#include "platform/ui/Preload.h"
#include "platform/ui/ProgramStart.h"

// Started by the bus for a client, the program serves clsSeiri until no one needs it. Started
// from the desktop menu ("--show"), it also opens the list window on the box shown last, or
// asks the running instance to.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const platform::ui::FontWarmUp fontWarmUp;
    platform::ui::preloadInBackground();
    platform::ui::startProgram(app, QStringLiteral("dez"));
    platform::paths::startDataRights();
    QApplication::setQuitOnLastWindowClosed(false);
    platform::probehook::startIfAsked(QStringLiteral("organizer"));
    const bool show = app.arguments().contains(QStringLiteral("--show"));
    const auto presence = platform::dataroot::presence::atStart(QStringLiteral("organizer"));
    if (presence == platform::dataroot::presence::Start::Refused) return 1;
    if (show && presence == platform::dataroot::presence::Start::CopyRuns) {
        platform::automation::ClassProxy proxy(QStringLiteral("organizer"),
                                               QStringLiteral("clsSeiri"));
        if (!proxy.create()) return 1;
        proxy.call(QStringLiteral("MainShow"), {QStringLiteral("0")},
                   platform::automation::ClassProxy::Wait::ForUser);
        return 0;
    }
    organizer::SubRegisterProgramWindows();
    organizer::SubRegisterListWindows();
    organizer::SubConnectDataLayer();
    organizer::clsSeiri::SubOfferDrafts();
    organizer::clsSeiri cls;
    if (show) QTimer::singleShot(0, &cls, [&cls] { cls.MainShow(QStringLiteral("0")); });
    return platform::automation::ClassServer::run(&cls, QStringLiteral("organizer"),
                                                  QStringLiteral("clsSeiri"));
}
