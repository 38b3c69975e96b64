/*
 * Prepares the application, then settles whether this process should go on before it registers
 * windows or builds the clsRyori object. A refused start ends with exit code 1, and a show request
 * handed to a running copy ends here too. Otherwise control passes to ClassServer::run, whose
 * result becomes the exit code.
 */
#include <QApplication>
#include <QTimer>

#include "platform/automation/ClassProxy.h"
#include "platform/automation/ClassServer.h"
#include "platform/dataroot/PresenceStart.h"
#include "platform/paths/DataStart.h"
#include "platform/probehook/ProbeHook.h"
#include "platform/ui/FontWarmUp.h"
#include "platform/ui/ProgramStart.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/shell/clsRyori.h"

// Started by the bus for a client, the program serves clsRyori until no one needs it.
// Started from the desktop menu ("--show"), it also opens its windows, or asks the running
// instance to.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const platform::ui::FontWarmUp fontWarmUp;
    platform::ui::startProgram(app, QStringLiteral("Lumora６－料理"));
    platform::paths::startDataRights();
    // Closing the last window must not end the event loop, because a client may still be using the
    // class.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::probehook::startIfAsked(QStringLiteral("recipebook"));
    const bool show = app.arguments().contains(QStringLiteral("--show"));
    const auto presence = platform::dataroot::presence::atStart(QStringLiteral("recipebook"));
    if (presence == platform::dataroot::presence::Start::Refused) return 1;
    // Without "--show" a CopyRuns result is not handled here and start-up continues.
    if (show && presence == platform::dataroot::presence::Start::CopyRuns) {
        platform::automation::ClassProxy proxy(QStringLiteral("recipebook"),
                                               QStringLiteral("clsRyori"));
        if (!proxy.create()) return 1;
        proxy.call(QStringLiteral("MainShow"), {QString()},
                   platform::automation::ClassProxy::Wait::ForUser);
        return 0;
    }
    recipebook::SubRegisterProgramWindows();
    recipebook::clsRyori::SubOfferDrafts();
    recipebook::clsRyori cls;
    // The zero timer delays MainShow until events are processed, after the call to run below. With
    // cls as context, the call is dropped if the object is gone.
    if (show) QTimer::singleShot(0, &cls, [&cls] { cls.MainShow(QString()); });
    return platform::automation::ClassServer::run(&cls, QStringLiteral("recipebook"),
                                                  QStringLiteral("clsRyori"));
}
