#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <future>
#include <memory>

#include "addressbook/app/AddressbookStart.h"
#include "addressbook/app/CAddressbookFrame.h"
#include "addressbook/app/CAddressbooklistView.h"
#include "addressbook/app/QlnLinkServer.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/program/AddressbookProgram.h"
#include "common/postcardlink/HandOverRecord.h"
#include "common/postcardlink/PostcardNotifier.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/automation/BusNames.h"
#include "platform/automation/ClassServer.h"
#include "platform/dataroot/PresenceStart.h"
#include "platform/paths/DataStart.h"
#include "platform/probehook/ProbeHook.h"
#include "platform/ui/FontWarmUp.h"
#include "platform/ui/Preload.h"
#include "platform/ui/ProgramStart.h"

// The address book starts only with its switch ("/LANE6" or "/ORBWIDE6", then the file).
// A second start hands its file to the running one and ends.
int main(int argc, char* argv[])
{
    // The first window's text waits for the system's font configuration, most of which is read
    // while the application object is built; the record list's title bar and row height are
    // measured on helper threads as soon as it is read.
    platform::ui::FontWarmUp::readConfigurationAhead();
    QApplication app(argc, argv);
    const platform::ui::FontWarmUp fontWarmUp;
    platform::ui::startProgram(app, QStringLiteral("はがき印刷 －住所録－"));
    platform::paths::startDataRights();
    if (platform::dataroot::presence::atStart(QStringLiteral("addressbook")) ==
        platform::dataroot::presence::Start::Refused)
        return 1;
    platform::ui::preloadInBackground();
    const addressbook::ListMeasuresAhead listMeasures;
    QApplication::setQuitOnLastWindowClosed(false);
    platform::probehook::startIfAsked(QStringLiteral("addressbook"));
    // What Qt takes for itself is gone from argv by now.
    const addressbook::StartCommand command =
        addressbook::ParseCommandLine(addressbook::ShownArguments(argc, argv));
    if (!command.accepted) return 1;
    using namespace common::postcardlink;
    const QString deliverable = QStringLiteral("addressbook");
    // Connecting to the bus is mostly waiting for it: a helper thread asks whether the address
    // book already runs (and tells the postcard program to wait, as the start always has) while
    // the window is built unseen. Another instance found, the window goes unshown.
    std::future<bool> instanceCheck = std::async(std::launch::async, [&deliverable] {
        if (platform::automation::anotherInstanceRunning(deliverable)) return true;
        PostcardNotifier().post(QLNCMD_WAIT);
        return false;
    });
    addressbook::AddressbookState& state = addressbook::abk();
    state.debugMode = command.debug;
    state.fileGiven = !command.file.isEmpty();
    addressbook::ReadProfileSettings();
    addressbook::RegisterAddressbookWindows();
    platform::ui::FontWarmUp::waitForConfiguration();
    std::unique_ptr<addressbook::CAddressbookFrame> built(
        common::WindowRegistry::CreateAs<addressbook::CAddressbookFrame>(
            QStringLiteral("CAddressbookFrame")));
    if (instanceCheck.get()) {
        built.reset();
        if (!command.file.isEmpty()) {
            addressbook::WriteHandedOverFile(command.file);
            QDBusMessage call = QDBusMessage::createMethodCall(
                platform::automation::busName(deliverable),
                platform::automation::objectPath(addressbookClassName()),
                platform::automation::interfaceName(addressbookClassName()),
                QStringLiteral("QLNCMD_LOADFILE"));
            QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
        }
        return 0;
    }
    addressbook::QlnLinkServer link;
    addressbook::CAddressbookFrame* frame = built.release();
    if (!frame) return 1;
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setLinkServer(&link);
    frame->show();
    link.Post(QLNCMD_CONNECT);
    frame->NewBook();
    // The program lives as long as its window; the link is served on the bus meanwhile (a
    // session without a bus still gets its window). The bus is joined before anything is
    // offered: the program that started this one (the postcard program) is answered while the
    // offer waits for the family, and a second start finds this one instead of offering the
    // same again.
    platform::automation::ClassServer server(&link, deliverable, addressbookClassName());
    server.setReportUnused(false);
    if (server.start() == platform::automation::ClassServer::StartResult::AlreadyRunning) return 0;
    // What a run that did not end left is offered before anything could remove it.
    frame->OfferLeftovers();
    frame->OfferDrafts();
    if (!command.file.isEmpty()) frame->OpenFile(command.file);
    // What the start found planted in the household's folder and left alone, told once.
    common::basModalShow::FncTellRefused();
    QApplication::setQuitOnLastWindowClosed(true);
    const int result = app.exec();
    server.stop();
    if (!command.debug) addressbook::WriteProfileSettings();
    return result;
}
