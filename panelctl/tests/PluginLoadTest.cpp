/*
 * Loads the control libraries from the plug-in folder, first singly through the part registry and
 * then inside a whole panel started by modMain. Environment variables name the plug-in and program
 * folders, so the build has to set them. Both fixtures clear the registry before and after each
 * test, since its registrations outlive a single test. A part goes through create, mode setting,
 * drawing and showing before its size, events or files are checked.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "common/ui/basModalShow.h"
#include "infopanel/app/PanelControlClass.h"
#include "infopanel/app/frmPanel.h"
#include "infopanel/app/modMain.h"
#include "infopanel/data/modConfig.h"
#include "infopanel/parts/BuiltinParts.h"
#include "infopanel/parts/PanelPart.h"
#include "infopanel/tests/PanelTestSupport.h"
#include "platform/ini/Profile.h"
#include "platform/printer/Printer.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

namespace {

using infopanel::PanelPart;
using infopanel::PartRegistry;

// The panel's registry reading the build tree's plug-in folder, on a fresh data root.
class PluginLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One data root for the program: each library reads its folders once, at its first part.
        static const QString root = platform::testing::makeTempFolder("plugins");
        m_root = root;
        QDir().mkpath(m_root + "Panel");
        // This has to be in the registry before a test creates its first part, because the
        // libraries do not read the path again later.
        ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                                  platform::registry::kSuiteKey, "DataPath",
                                                  m_root));
        PartRegistry::unregisterAll();
        PartRegistry::setPluginFolder(qEnvironmentVariable("PANELCTL_PLUGIN_FOLDER"));
        m_host = std::make_unique<QWidget>();
        m_host->resize(1024, 768);
    }
    void TearDown() override
    {
        // Deleting the host also deletes the parts still parented to it, so they are gone before
        // the registrations are dropped.
        m_host.reset();
        PartRegistry::unregisterAll();
    }
    QString m_root;
    std::unique_ptr<QWidget> m_host;
};

struct PartCase
{
    const char* progId;
    // Object name of the form inside the part. The part itself carries the same name with "Part"
    // added: frmKakei sits in frmKakeiPart.
    const char* control;
    // Compared as a whole value, so a flag too many fails the case just as a missing one does.
    int32_t flags;
};

TEST_F(PluginLoadTest, EveryControlLoadsFromItsLibrary)
{
    const PartCase cases[] = {{"calendarctl.frmCalend", "frmCalend", 19},
                              {"ledgerctl.frmKakei", "frmKakei", 3},
                              {"healthgraphctl.frmKenkoG", "frmKenkoG", 4115},
                              {"mealplanctl.frmKondate", "frmKondate", 0},
                              {"biorhythmctl.frmBio", "frmBio", 3}};
    for (const PartCase& c : cases) {
        PanelPart* part = PartRegistry::create(QLatin1String(c.progId), m_host.get());
        // An assertion ends the whole test, so the first library that fails to load also stops the
        // cases after it; the program id in the message tells which one it was.
        ASSERT_NE(part, nullptr) << c.progId;
        EXPECT_EQ(part->objectName(), QLatin1String(c.control) + QStringLiteral("Part"));
        EXPECT_NE(part->findChild<QWidget*>(QLatin1String(c.control)), nullptr) << c.progId;
        EXPECT_EQ(part->PLUGIN_enum_functions_v2(), c.flags) << c.progId;
        // Deleting a child takes it off its parent's list, so the host does not delete it a second
        // time.
        delete part;
    }
}

TEST_F(PluginLoadTest, TheCalendarPartFollowsItsLayoutAndReportsDblClick)
{
    PanelPart* part = PartRegistry::create(QStringLiteral("calendarctl.frmCalend"), m_host.get());
    ASSERT_NE(part, nullptr);
    part->PLUGIN_set_1024_mode();
    part->DrawData();
    // A child shown before its parent becomes visible together with it, so the part appears when
    // the host is shown next.
    part->show();
    m_host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.get()));
    EXPECT_EQ(part->size(), QSize(518, 342));
    EXPECT_EQ(part->PLUGIN_capture().size(), QSize(518, 342));
    // The spy has to be listening before the click, as it records just the signals sent after its
    // construction.
    QSignalSpy spy(part, &PanelPart::partEvent);
    auto* grid = part->findChild<QWidget*>(QStringLiteral("grdCal1"));
    ASSERT_NE(grid, nullptr);
    // This is the name Qt gives the viewport of a scroll area, the widget that receives the mouse
    // there. A grid that is no scroll area has none and is clicked directly.
    auto* view = grid->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
    QTest::mouseDClick(view ? view : grid, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toString(), QStringLiteral("DblClick"));
    // Switching the mode of a part already on screen has to resize it at once, without another
    // DrawData.
    part->PLUGIN_set_800_mode();
    EXPECT_EQ(part->size(), QSize(366, 216));
}

TEST_F(PluginLoadTest, TheLedgerPartPublishesItsStatusWhenShown)
{
    PanelPart* part = PartRegistry::create(QStringLiteral("ledgerctl.frmKakei"), m_host.get());
    ASSERT_NE(part, nullptr);
    m_host->show();
    part->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.get()));
    // A fresh data root has no ledger.
    EXPECT_EQ(platform::ini::getString(m_root + "Panel/Osirase.ini", "RedidaveDero", "Status"),
              QStringLiteral("1"));
}

// The whole panel as it starts, with the controls of the plug-in folder in its parts.
class PanelWithControls : public ::testing::Test
{
protected:
    // Called by each test itself, because the screen size differs and SetUp takes no arguments.
    void start(const QSize& screen)
    {
        infopanel::paneltest::setUpSuite(screen);
        // Written before Main runs, so that start-up finds the first set-up recorded as done.
        platform::ini::writeString(
            infopanel::modConfig::paths().dataRoot + QStringLiteral("bootlog.ini"),
            QStringLiteral("Environment"), QStringLiteral("FirstSetup"), QStringLiteral("Success"));
        PartRegistry::unregisterAll();
        infopanel::registerStandInParts();
        // Message boxes are answered with Yes in code, as nobody is there to click and an open box
        // would hold up the test.
        common::basModalShow::SetMsgBoxAnswerer(
            [](const auto&) { return int16_t(common::basModalShow::vbYes); });
        infopanel::modMain::StartOptions o;
        o.programFolder = qEnvironmentVariable("INFOPANEL_PROGRAM_FOLDER");
        o.pluginFolder = qEnvironmentVariable("PANELCTL_PLUGIN_FOLDER");
        o.menu = &menu;
        o.showMessage = [](const QString&) {};
        result = infopanel::modMain::Main(o);
        ASSERT_TRUE(result.run);
        // Just a shortcut: result keeps the ownership, and the pointer is stale once TearDown has
        // reset it.
        panel = result.panel.get();
    }
    void TearDown() override
    {
        // The panel goes first, while the instance, the registrations and the message box answerer
        // it may need are still in place.
        result.panel.reset();
        infopanel::modMain::releaseInstance();
        PartRegistry::unregisterAll();
        common::basModalShow::SetMsgBoxAnswerer({});
    }
    infopanel::paneltest::FakeMenuControl menu;
    infopanel::modMain::StartResult result;
    infopanel::PanelControlClass* panel = nullptr;
};

TEST_F(PanelWithControls, TheLargePanelShowsTheControlsAndPrintsThemToPdf)
{
    start(QSize(1280, 1024));
    infopanel::frmPanel* window = panel->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* calendar = window->findChild<QWidget*>(QStringLiteral("frmCalend"));
    ASSERT_NE(calendar, nullptr) << "the calendar part is not the control";
    EXPECT_EQ(calendar->size(), QSize(518, 342));
    EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("grdCal1")), nullptr);
    for (const char* control : {"frmKakei", "frmKenkoG", "frmBio", "frmKondate"})
        EXPECT_NE(window->findChild<QWidget*>(QLatin1String(control)), nullptr) << control;
    window->grab().save(platform::testing::artifactFolder() + "/panel-controls-1024.png");

    platform::printer::Printer pdf;
    const QString file = platform::testing::artifactFolder() + "/panel-controls-print.pdf";
    // A file left from an earlier run would satisfy the checks below even if nothing were printed.
    QFile::remove(file);
    pdf.setOutputPdf(file);
    panel->printer = &pdf;
    // Stands in for running the print dialog: OK is clicked on it directly, so no modal loop waits
    // for a user.
    panel->showModal = [](QDialog& d) {
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    };
    Q_EMIT window->printRequested();
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_TRUE(out.read(5).startsWith("%PDF"));
    // The page is the panel's picture, the controls' captures painted into it.
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
    // The wait also fails when the program could not be started, so this test needs pdfimages on
    // the search path.
    ASSERT_TRUE(images.waitForFinished(30000));
    EXPECT_GE(QString::fromUtf8(images.readAllStandardOutput()).split(u'\n').size(), 3);
}

TEST_F(PanelWithControls, TheSmallPanelShowsTheSmallCalendar)
{
    start(QSize(1000, 700));
    QWidget* window = panel->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* calendar = window->findChild<QWidget*>(QStringLiteral("frmCalend"));
    ASSERT_NE(calendar, nullptr);
    // The same size that PLUGIN_set_800_mode gives a single part; the panel chose it from the 1000
    // by 700 screen.
    EXPECT_EQ(calendar->size(), QSize(366, 216));
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("grdCal2"))->isVisible());
    window->grab().save(platform::testing::artifactFolder() + "/panel-controls-800.png");
}

}  // namespace
