#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "liveupgrade/app/CUpdaterApp.h"
#include "liveupgrade/app/UpdaterInstance.h"
#include "platform/probehook/ProbeHook.h"
#include "platform/ui/FontWarmUp.h"
#include "platform/ui/ProgramStart.h"

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    // The wizard's first page is its first text: the font list is read meanwhile, while the
    // configuration is parsed.
    const platform::ui::FontWarmUp fontWarmUp;
    platform::ui::startProgram(qtApp, QStringLiteral("オンライン アップデート"));
    platform::probehook::startIfAsked(QStringLiteral("liveupgrade"));
    // The updater works in the suite's install folder: its configuration "liveupgrade.xconf",
    // its work files and the updates it unpacks are relative to the folder it runs in. Started
    // from anywhere else, the installed updater moves there first.
    const QString installFolder =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/lumora6"))
            .absolutePath();
    if (QFileInfo::exists(installFolder + QStringLiteral("/liveupgrade.xconf")))
        QDir::setCurrent(installFolder);
    // Two wizards on one installation would update it twice at once: a second start brings
    // the first forward and ends.
    liveupgrade::UpdaterInstance instance(QDir::currentPath());
    if (!instance.claim()) return 0;
    liveupgrade::CUpdaterApp app;
    QStringList arguments = QCoreApplication::arguments();
    const QString program = arguments.isEmpty() ? QString() : arguments.takeFirst();
    app.InitInstance(program, arguments);
    return app.ExitInstance();
}
