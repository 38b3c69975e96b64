#include <QApplication>
#include <QTimer>

#include "platform/automation/ClassProxy.h"
#include "platform/automation/ClassServer.h"
#include "platform/dataroot/PresenceStart.h"
#include "platform/paths/DataStart.h"
#include "platform/probehook/ProbeHook.h"
#include "platform/ui/FontWarmUp.h"
#include "platform/ui/ProgramStart.h"
#include "suiteutil/app/UtilityPictures.h"
#include "suiteutil/app/clsUtility.h"
#include "suiteutil/app/frmUtility.h"
#include "suiteutil/data/UtilityMessages.h"
#include "suiteutil/program/UtilityProgram.h"

// Started by the bus for a client, the program serves clsUtility until no one needs it.
// Started from the desktop menu ("--show"), it also opens its menu, or asks the running
// instance to.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const platform::ui::FontWarmUp fontWarmUp;
    platform::ui::startProgram(app, QStringLiteral("ユーティリティ"));
    platform::paths::startDataRights();
    QApplication::setQuitOnLastWindowClosed(false);
    // Message boxes without a title of their own carry the utility's name.
    QApplication::setApplicationDisplayName(suiteutil::msg::kAppTitle);
    platform::probehook::startIfAsked(QStringLiteral("suiteutil"));
    const bool show = app.arguments().contains(QStringLiteral("--show"));
    const auto presence = platform::dataroot::presence::atStart(QStringLiteral("suiteutil"));
    if (presence == platform::dataroot::presence::Start::Refused) return 1;
    if (show && presence == platform::dataroot::presence::Start::CopyRuns) {
        platform::automation::ClassProxy proxy(QStringLiteral("suiteutil"),
                                               QStringLiteral("clsUtility"));
        if (!proxy.create()) return 1;
        proxy.call(QStringLiteral("MainShow"), {}, platform::automation::ClassProxy::Wait::ForUser);
        return 0;
    }
    suiteutil::SubRegisterProgramWindows();
    suiteutil::pictures::prepareButtonFaces(suiteutil::frmUtility::buttonFaceSize());
    suiteutil::clsUtility cls;
    if (show) QTimer::singleShot(0, &cls, [&cls] { cls.MainShow(); });
    return platform::automation::ClassServer::run(&cls, QStringLiteral("suiteutil"),
                                                  QStringLiteral("clsUtility"));
}
