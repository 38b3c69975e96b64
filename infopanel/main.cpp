/*
 * Starts the panel program and runs it until its last window closes. The start is a chain in which
 * a step can end the process: a refused presence start returns 1, and a start result without run
 * returns its own status, both before the event loop. What the panel needs from here, its folders,
 * arguments, menu and message box, travels in one options record handed to Main.
 */
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "common/ui/basModalShow.h"
#include "infopanel/app/PanelControlClass.h"
#include "infopanel/app/SuiteMenuControl.h"
#include "infopanel/app/modMain.h"
#include "infopanel/parts/BuiltinParts.h"
#include "platform/dataroot/PresenceStart.h"
#include "platform/paths/DataStart.h"
#include "platform/probehook/ProbeHook.h"
#include "platform/ui/ProgramStart.h"

namespace {

// With the program in /opt/x/bin this gives /opt/x/share/lumora6/infopanel/ if that holds "skins",
// else /opt/x/bin/. cleanPath drops the closing slash, so it is put back for callers that append
// names.
QString programFolder()
{
    const QString installed =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/lumora6/infopanel/");
    if (QFileInfo::exists(installed + QStringLiteral("skins")))
        return QDir::cleanPath(installed) + u'/';
    return QCoreApplication::applicationDirPath() + u'/';
}

// The libraries of panel parts: the install's plug-in folder when the program runs installed,
// else "plugins/" beside the program in the build tree.
QString pluginFolder()
{
    const QString installed =
        QCoreApplication::applicationDirPath() + QStringLiteral("/" INFOPANEL_PLUGIN_DIR_FROM_BIN);
    if (QFileInfo(installed).isDir()) return QDir::cleanPath(installed) + u'/';
    return QCoreApplication::applicationDirPath() + QStringLiteral("/plugins/");
}

}  // namespace

int main(int argc, char** argv)
{
    // The panel draws its skin at fixed pixel places: it runs under X11 also in a Wayland session.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt picks its platform plug-in in this constructor, so QT_QPA_PLATFORM must be set by now; a
    // value already in the environment wins.
    QApplication app(argc, argv);
    platform::ui::startProgram(app, QStringLiteral("Lumora６"));
    platform::paths::startDataRights();
    if (platform::dataroot::presence::atStart(QStringLiteral("infopanel")) ==
        platform::dataroot::presence::Start::Refused)
        return 1;
    app.setApplicationName(QStringLiteral("infopanel"));
    platform::probehook::startIfAsked(QStringLiteral("infopanel"));
    infopanel::registerStandInParts();
    // The options carry only a pointer to the menu, so it lives in main's scope, past the event
    // loop.
    infopanel::SuiteMenuControl menu;
    infopanel::modMain::StartOptions options;
    options.programFolder = programFolder();
    options.pluginFolder = pluginFolder();
    // The first argument is the program's own name and is left out.
    options.arguments = app.arguments().mid(1);
    options.menu = &menu;
    options.showMessage = [](const QString& text) {
        common::basModalShow::FncMsgBox(
            text, common::basModalShow::vbOKOnly | common::basModalShow::vbExclamation,
            QString::fromUtf8("Lumora６"));
    };
    infopanel::modMain::StartResult start = infopanel::modMain::Main(options);
    if (!start.run) return start.status;
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    const int rc = app.exec();
    infopanel::modMain::releaseInstance();
    return rc;
}
