// Every window the panel registers, as a person sees it (see LookFitRun.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <iostream>

#include "common/ui/basModalShow.h"
#include "infopanel/app/PanelControlClass.h"
#include "infopanel/app/frmPanel.h"
#include "infopanel/app/modMain.h"
#include "infopanel/app/modShell.h"
#include "infopanel/data/modConfig.h"
#include "infopanel/parts/BuiltinParts.h"
#include "infopanel/parts/PanelPart.h"
#include "infopanel/tests/PanelTestSupport.h"
#include "platform/ini/Profile.h"
#include "platform/printer/Printer.h"
#include "platform/testing/TestSupport.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

using namespace infopanel;

// The panel of a set-up machine with today's forecast saved, on the smallest screen of each of
// its two layouts: 800×600 and 1024×768.
class LookFitInfopanel : public ::testing::TestWithParam<QSize>
{
protected:
    void SetUp() override
    {
        // The parameter is the screen size, 800×600 or 1024×768, so the whole set-up below runs
        // afresh for each test in each layout.
        paneltest::setUpSuite(GetParam());
        // This entry is written before modMain::Main runs, so the start already finds it in place.
        platform::ini::writeString(modConfig::paths().dataRoot + QStringLiteral("bootlog.ini"),
                                   QStringLiteral("Environment"), QStringLiteral("FirstSetup"),
                                   QStringLiteral("Success"));
        PartRegistry::unregisterAll();
        registerStandInParts();
        // The hook reports success without opening anything, so a link followed during the walk
        // leaves the test machine alone.
        modShell::hooks().openUrl = [](const QUrl&) { return true; };
        // Message boxes are answered with OK from here, as nobody sits at the test to close one.
        common::basModalShow::SetMsgBoxAnswerer(
            [](const auto&) { return int16_t(common::basModalShow::vbOK); });
        modMain::StartOptions o;
        o.programFolder = qEnvironmentVariable("INFOPANEL_PROGRAM_FOLDER");
        o.menu = &menu;
        o.showMessage = [](const QString&) {};
        result = modMain::Main(o);
        // A failure here leaves SetUp with panel still null; GoogleTest then skips the test body
        // but still calls TearDown.
        ASSERT_TRUE(result.run);
        // Borrowed only: result owns the panel, and this pointer dangles once TearDown resets it.
        panel = result.panel.get();
        panel->startProgram = [](const QString&, const QStringList&, const QString&) {
            return true;
        };
        pdf.setOutputPdf(platform::testing::makeTempFolder(QStringLiteral("print")) +
                         QStringLiteral("panel.pdf"));
        panel->printer = &pdf;
        saveForecast();
    }
    void TearDown() override
    {
        // The panel goes first, while its printer, the parts, the hooks and the message answerer
        // it may use are still there. Members are destroyed in reverse order, so without this
        // reset pdf would go before the panel that points to it.
        result.panel.reset();
        modMain::releaseInstance();
        PartRegistry::unregisterAll();
        modShell::resetHooks();
        common::basModalShow::SetMsgBoxAnswerer({});
    }
    void saveForecast()
    {
        modConfig::PanelConfigType& c = panel->config();
        // c refers to the panel's own settings, and the area code set here has to match the one in
        // the document saved below.
        c.inet_lngConnection_type = 2;
        c.weather_strArea_code1 = QStringLiteral("12010");
        const QDateTime now = QDateTime::currentDateTime();
        QFile saved(modConfig::paths().panelFolder + QStringLiteral("weather0.xml"));
        ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
        saved.write(paneltest::weatherDocument(QStringLiteral("12010"),
                                               QString::fromUtf8("東京都東京地方"), now, 1000, 2000,
                                               now.addSecs(3600).toString(Qt::ISODate), 30));
        // Closing flushes the document to disk before the settings are applied.
        saved.close();
        panel->apply_panel_settings(false);
    }

    paneltest::FakeMenuControl menu;
    modMain::StartResult result;
    PanelControlClass* panel = nullptr;
    platform::printer::Printer pdf;
};

TEST_P(LookFitInfopanel, EveryWindowShowsItsContentWhole)
{
    // Without a valid forecast the windows would be checked without the content this set-up is
    // meant to give them.
    ASSERT_TRUE(panel->weather(0).valid);
    lookfit::ProgramRun run;
    // Each layout's pictures and faults under a name of their own.
    run.program = QStringLiteral("infopanel%1").arg(GetParam().width());
    run.screen = GetParam();
    run.mainWindow = panel->window();
    // The panel window is the one the start opens.
    run.openers.insert(QStringLiteral("frmPanel"),
                       [this] { return static_cast<QWidget*>(panel->window()); });
    const lookfit::ProgramReport report = lookfit::runProgram(run);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    EXPECT_EQ(report.faults(), 0);
    // A window that never opened has no content to check, so it is asserted apart from the faults.
    EXPECT_TRUE(report.notOpened.isEmpty());
}

// The captions under the icons keep a gap between them in both layouts: none touches or
// covers its neighbour.
TEST_P(LookFitInfopanel, IconCaptionsKeepAGapBetweenThem)
{
    for (const char* bar : {"lblTop_labels%1", "lblBottom_labels%1"}) {
        // Neighbours are compared pairwise, 0 with 1, then 1 with 2, until a number has no label;
        // the numbering must therefore run from 0 without holes.
        for (int i = 0;; ++i) {
            auto* a = panel->window()->findChild<QLabel*>(QString::fromLatin1(bar).arg(i));
            auto* b = panel->window()->findChild<QLabel*>(QString::fromLatin1(bar).arg(i + 1));
            if (!a || !b) break;
            if (!a->isVisible() || !b->isVisible()) continue;
            // A caption at x 10 and 60 wide ends at 70, so the next must start at 73 or later; 72
            // leaves 2 and fails.
            EXPECT_GE(b->x() - (a->x() + a->width()), 3)
                << a->text().toStdString() << " / " << b->text().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, LookFitInfopanel,
                         ::testing::Values(QSize(800, 600), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             // The width becomes the test name's suffix, 800 or 1024; GoogleTest
                             // needs these unique, so another size of the same width would need a
                             // different name.
                             return std::to_string(info.param.width());
                         });

}  // namespace
