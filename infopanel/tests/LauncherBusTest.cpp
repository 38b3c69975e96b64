// The panel's launcher on a session bus of the test whose services are those the build
// registers for the suite's programs: an icon of a program that registered none says so.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QTest>

#include "common/ui/basModalShow.h"
#include "infopanel/app/IconBar.h"
#include "infopanel/app/PanelControlClass.h"
#include "infopanel/app/SuiteMenuControl.h"
#include "infopanel/app/frmPanel.h"
#include "infopanel/app/modMain.h"
#include "infopanel/parts/BuiltinParts.h"
#include "infopanel/parts/PanelPart.h"
#include "infopanel/tests/PanelTestSupport.h"
#include "platform/automation/BusNames.h"
#include "platform/ini/Profile.h"
#include "platform/menuctl/MenuControl.h"

using namespace infopanel;

namespace {

TEST(LauncherOnTheBus, IconsOfProgramsThatAreNotInstalledSaySo)
{
    paneltest::setUpSuite();
    platform::ini::writeString(modConfig::paths().dataRoot + QStringLiteral("bootlog.ini"),
                               QStringLiteral("Environment"), QStringLiteral("FirstSetup"),
                               QStringLiteral("Success"));
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    ASSERT_NE(bus, nullptr);
    const QStringList activatable = bus->activatableServiceNames().value();
    QStringList boxes;
    using namespace common::basModalShow;
    SetMsgBoxAnswerer([&](const MsgBoxRequest& r) -> int16_t {
        boxes << r.prompt;
        return vbOK;
    });
    PartRegistry::unregisterAll();
    registerStandInParts();
    SuiteMenuControl menu;
    // Every program of the suite registers its service: the place of the last one is given a
    // bus name that nothing registers, so its icon stands for a program that is not installed.
    QList<platform::menuctl::MenuApplication> applications =
        platform::menuctl::standardApplications();
    applications.last().deliverable = QStringLiteral("notinstalled");
    menu.setApplications(applications);
    modMain::StartOptions o;
    o.programFolder = qEnvironmentVariable("INFOPANEL_PROGRAM_FOLDER");
    o.menu = &menu;
    modMain::StartResult result = modMain::Main(o);
    ASSERT_TRUE(result.run);
    PanelControlClass* panel = result.panel.get();
    IconBar* bottom = panel->window()->picIcons(1);

    int missing = 0;
    for (const platform::menuctl::MenuApplication& app : applications) {
        if (activatable.contains(platform::automation::busName(app.deliverable))) continue;
        ++missing;
        boxes.clear();
        QTest::mouseClick(bottom, Qt::LeftButton, {}, bottom->iconRect(app.code).center());
        EXPECT_EQ(boxes, QStringList{QStringLiteral("「%1」はインストールされていません。")
                                         .arg(IconBar::captionText(IconBar::Bottom, app.code))})
            << app.deliverable.toStdString();
        EXPECT_EQ(menu.lastFailure(), MenuControl::Failure::NotInstalled);
        EXPECT_EQ(panel->mode(), PanelControlClass::PanelMode);
        EXPECT_TRUE(panel->window()->isVisible());
    }
    EXPECT_GT(missing, 0);
    result.panel.reset();
    modMain::releaseInstance();
    PartRegistry::unregisterAll();
    SetMsgBoxAnswerer({});
}

// The session bus gone under a running panel: its icons say that the bus cannot be reached,
// never that the program is not installed. (Runs last: it ends the test's bus.)
TEST(LauncherOnTheBus, IconsUnderAPanelWhoseBusIsGoneSaySo)
{
    paneltest::setUpSuite();
    platform::ini::writeString(modConfig::paths().dataRoot + QStringLiteral("bootlog.ini"),
                               QStringLiteral("Environment"), QStringLiteral("FirstSetup"),
                               QStringLiteral("Success"));
    QStringList boxes;
    using namespace common::basModalShow;
    SetMsgBoxAnswerer([&](const MsgBoxRequest& r) -> int16_t {
        boxes << r.prompt;
        return vbOK;
    });
    PartRegistry::unregisterAll();
    registerStandInParts();
    SuiteMenuControl menu;
    modMain::StartOptions o;
    o.programFolder = qEnvironmentVariable("INFOPANEL_PROGRAM_FOLDER");
    o.menu = &menu;
    modMain::StartResult result = modMain::Main(o);
    ASSERT_TRUE(result.run);
    PanelControlClass* panel = result.panel.get();
    IconBar* bottom = panel->window()->picIcons(1);

    // The bus of the test ends, as a private bus ended under the panel would.
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusReply<uint> daemon =
        bus.interface()->servicePid(QStringLiteral("org.freedesktop.DBus"));
    ASSERT_TRUE(daemon.isValid()) << daemon.error().message().toStdString();
    ASSERT_EQ(::kill(pid_t(daemon.value()), SIGTERM), 0);
    ASSERT_TRUE(
        QTest::qWaitFor([] { return !QDBusConnection::sessionBus().isConnected(); }, 10000));

    for (const platform::menuctl::MenuApplication& app :
         platform::menuctl::standardApplications()) {
        boxes.clear();
        QTest::mouseClick(bottom, Qt::LeftButton, {}, bottom->iconRect(app.code).center());
        const QString caption = IconBar::captionText(IconBar::Bottom, app.code);
        EXPECT_EQ(menu.lastFailure(), MenuControl::Failure::NoBus) << app.deliverable.toStdString();
        ASSERT_EQ(boxes.size(), 1) << app.deliverable.toStdString();
        EXPECT_FALSE(boxes.first().contains(QStringLiteral("インストールされていません")))
            << boxes.first().toStdString();
        EXPECT_TRUE(boxes.first().contains(QStringLiteral("接続できません")))
            << boxes.first().toStdString();
        EXPECT_TRUE(boxes.first().startsWith(QStringLiteral("「%1」").arg(caption)));
        EXPECT_EQ(panel->mode(), PanelControlClass::PanelMode);
    }
    result.panel.reset();
    modMain::releaseInstance();
    PartRegistry::unregisterAll();
    SetMsgBoxAnswerer({});
}

}  // namespace
