#include <QApplication>
#include <QTimer>

#include "homeledger/app/clsKakeibo.h"
#include "homeledger/cashbook/SuitouDrafts.h"
#include "homeledger/passbook/KouzaDrafts.h"
#include "homeledger/program/KakeiProgram.h"
#include "homeledger/salary/KyuyoDrafts.h"
#include "platform/automation/ClassProxy.h"
#include "platform/automation/ClassServer.h"
#include "platform/dataroot/PresenceStart.h"
#include "platform/paths/DataStart.h"
#include "platform/probehook/ProbeHook.h"
#include "platform/ui/FontWarmUp.h"
#include "platform/ui/Preload.h"
#include "platform/ui/ProgramStart.h"

// Started by the bus for a client, the program serves clsKakeibo until no one needs it.
// Started from the desktop menu ("--show"), it also opens its windows, or asks the running
// instance to.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const platform::ui::FontWarmUp fontWarmUp;
    platform::ui::preloadInBackground();
    platform::ui::preloadTextFallbacks();
    platform::ui::startProgram(app, QStringLiteral("家計簿"));
    platform::paths::startDataRights();
    QApplication::setQuitOnLastWindowClosed(false);
    platform::probehook::startIfAsked(QStringLiteral("homeledger"));
    const bool show = app.arguments().contains(QStringLiteral("--show"));
    const auto presence = platform::dataroot::presence::atStart(QStringLiteral("homeledger"));
    if (presence == platform::dataroot::presence::Start::Refused) return 1;
    if (show && presence == platform::dataroot::presence::Start::CopyRuns) {
        platform::automation::ClassProxy proxy(QStringLiteral("homeledger"),
                                               QStringLiteral("clsKakeibo"));
        if (!proxy.create()) return 1;
        proxy.call(QStringLiteral("MainShow"), {}, platform::automation::ClassProxy::Wait::ForUser);
        return 0;
    }
    homeledger::SubRegisterProgramWindows();
    homeledger::clsKakeibo cls;
    // The books' rows left as drafts at the session's end are offered once the window shows.
    homeledger::SubRegisterKouzaDrafts();
    homeledger::SubRegisterKyuyoDrafts();
    homeledger::SubOfferSuitouDrafts();
    if (show) QTimer::singleShot(0, &cls, &homeledger::clsKakeibo::MainShow);
    return platform::automation::ClassServer::run(&cls, QStringLiteral("homeledger"),
                                                  QStringLiteral("clsKakeibo"));
}
