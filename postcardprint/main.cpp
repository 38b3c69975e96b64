#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>

#include "common/ui/basModalShow.h"
#include "platform/automation/ClassServer.h"
#include "platform/dataroot/PresenceStart.h"
#include "platform/paths/DataStart.h"
#include "platform/probehook/ProbeHook.h"
#include "platform/qln3cmn32/Qln3Cmn32.h"
#include "platform/ui/ProgramStart.h"
#include "platform/ui/RunHold.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/app/CMainFrame.h"
#include "postcardprint/app/Lane2Messages.h"
#include "postcardprint/app/Lane2Shell.h"
#include "postcardprint/app/Lane2Start.h"
#include "postcardprint/app/Lane2Watch.h"
#include "postcardprint/app/QlnCommandTarget.h"
#include "postcardprint/program/PostcardProgram.h"

// The postcard program runs only when the suite starts it with "/LANE6" or "/ORBWIDE6"; a
// second start brings the running strip forward and ends (with its own hand-back).
int main(int argc, char* argv[])
{
    using namespace postcardprint;
    // The run of the suite stays while the program, or the start that waits for it, runs.
    platform::ui::RunHold::hold();
    {
        QStringList arguments;
        for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
        const Lane2Command early = ParseLane2Command(arguments);
        if (early.handBack) {
            bool watching = false;
            const int status = StartWatched(early, argc, argv, watching);
            if (watching) return status;
        }
    }
    QApplication app(argc, argv);
    const Lane2Command command = ParseLane2Command(app.arguments().mid(1));
    if (command.kind == Lane2Command::Switch::None) return -1;
    platform::ui::startProgram(app, QStringLiteral("はがき印刷"));
    platform::paths::startDataRights();
    if (platform::dataroot::presence::atStart(QStringLiteral("postcardprint")) ==
        platform::dataroot::presence::Start::Refused)
        return 1;
    QApplication::setQuitOnLastWindowClosed(false);
    platform::probehook::startIfAsked(QStringLiteral("postcardprint"));
    CLane2App& state = CLane2App::instance();
    // The suite's message box: while the program ends with the session a message is passed
    // over and a question stops the program where it stands, nothing waits for an answer.
    namespace box = common::basModalShow;
    state.messageBox = [](const QString& text) {
        box::FncMsgBox(text, box::vbOKOnly | box::vbExclamation,
                       QString::fromUtf16(Lane2Messages::kCaption));
    };
    state.askSaveChanges = [](const QString& text, const QString& caption) {
        const int16_t answer = box::FncMsgBox(text, box::vbYesNoCancel | box::vbQuestion, caption);
        return answer == box::vbYes  ? CLane2App::Answer::Yes
               : answer == box::vbNo ? CLane2App::Answer::No
                                     : CLane2App::Answer::Cancel;
    };
    RegisterPostcardWindows();
    Lane2Shell shell;
    QlnCommandTarget target;
    target.handler = [&shell](int code, int argument, const QByteArray& record) {
        return shell.mainFrame()->OnQlnCommand(code, argument, record);
    };
    target.show = [&shell] {
        shell.mainFrame()->showNormal();
        shell.mainFrame()->raise();
        shell.mainFrame()->activateWindow();
    };
    target.open = [&shell](const QString& path) { shell.OpenDocumentFile(path); };
    platform::automation::ClassServer server(&target, QStringLiteral("postcardprint"),
                                             QStringLiteral("quillanev6f"));
    server.setReportUnused(false);
    if (server.start() == platform::automation::ClassServer::StartResult::AlreadyRunning) {
        // The running program shows its strip; an address-file option still goes to the
        // address book.
        // A layout file handed over (from the desktop, say) opens in the running program.
        const bool layout = !command.postcardFile.isEmpty();
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("jp.orvanta.Lumora6.postcardprint"), QStringLiteral("/quillanev6f"),
            QStringLiteral("jp.orvanta.Lumora6.quillanev6f"),
            layout ? QStringLiteral("OpenLayout") : QStringLiteral("ShowStrip"));
        if (layout) call << QFileInfo(command.postcardFile).absoluteFilePath();
        call.setAutoStartService(false);
        QDBusConnection::sessionBus().send(call);
        if (!command.addressFileOption.isEmpty())
            shell.link().StartAddressBook(
                {QStringLiteral("/ORBWIDE6"), command.addressFileOption.value(1)});
        return shell.ExitInstance(command, 0);
    }
    shell.SubKeepDrafts();
    int code = 0;
    if (shell.InitInstance(command)) {
        QObject::connect(shell.mainFrame(), &QWidget::destroyed, &app, &QApplication::quit);
        platform::qln3cmn32::listen_reload_sender(&shell, [&shell] { shell.ReloadSenders(false); });
        QObject::connect(&app, &QApplication::lastWindowClosed, &app, [&shell, &app] {
            if (!shell.mainFrame()->isVisible()) app.quit();
        });
        QApplication::setQuitOnLastWindowClosed(true);
        // What the start found planted in the household's folder and left alone, told once.
        box::FncTellRefused();
        code = app.exec();
    }
    server.stop();
    return shell.ExitInstance(command, code);
}
