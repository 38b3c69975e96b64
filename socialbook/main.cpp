#include <QApplication>
#include <QTimer>

#include "platform/automation/ClassProxy.h"
#include "platform/automation/ClassServer.h"
#include "platform/dataroot/PresenceStart.h"
#include "platform/paths/DataStart.h"
#include "platform/probehook/ProbeHook.h"
#include "platform/ui/FontWarmUp.h"
#include "platform/ui/Preload.h"
#include "platform/ui/ProgramStart.h"
#include "socialbook/app/clsOtukiai.h"
#include "socialbook/list/ListPictures.h"
#include "socialbook/program/OtukiaiProgram.h"

// Started by the bus for a client, the program serves clsOtukiai until no one needs it.
// Started from the desktop menu ("--show"), it also opens its windows, or asks the running
// instance to.
int main(int argc, char* argv[])
{
    // The card sheet, the list's skin layer and the two windows' surfaces: about 6 MB.
    platform::ui::warmPictureMemory(8 << 20);
    QApplication app(argc, argv);
    const platform::ui::FontWarmUp fontWarmUp;
    platform::ui::preloadInBackground();
    platform::ui::startPaintThreads();
    platform::ui::preloadTextFallbacks();
    // The list's icons with words: their fonts and glyphs are made on the pool while the program
    // connects to the bus, before the windows' own text needs the font database.
    socialbook::ListPictures::SubDrawAhead();
    platform::ui::startProgram(app, QStringLiteral("rorov"));
    platform::paths::startDataRights();
    QApplication::setQuitOnLastWindowClosed(false);
    platform::probehook::startIfAsked(QStringLiteral("socialbook"));
    const bool show = app.arguments().contains(QStringLiteral("--show"));
    const auto presence = platform::dataroot::presence::atStart(QStringLiteral("socialbook"));
    if (presence == platform::dataroot::presence::Start::Refused) return 1;
    if (show && presence == platform::dataroot::presence::Start::CopyRuns) {
        platform::automation::ClassProxy proxy(QStringLiteral("socialbook"),
                                               QStringLiteral("clsOtukiai"));
        if (!proxy.create()) return 1;
        proxy.call(QStringLiteral("MainShow"), {QStringLiteral("0")},
                   platform::automation::ClassProxy::Wait::ForUser);
        return 0;
    }
    socialbook::SubRegisterProgramWindows();
    socialbook::clsOtukiai::SubOfferDrafts();
    socialbook::clsOtukiai cls;
    if (show) QTimer::singleShot(0, &cls, [&cls] { cls.MainShow(QStringLiteral("0")); });
    return platform::automation::ClassServer::run(&cls, QStringLiteral("socialbook"),
                                                  QStringLiteral("clsOtukiai"));
}
