// Every window the life planner registers, as a person sees it (see LookFitRun.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <iostream>

#include "common/ui/basModalShow.h"
#include "lifeplanner/app/clsLife.h"
#include "lifeplanner/app/frmMain.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/program/LifeProgram.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

// A fresh data root: the planner opens its design sheet in its main window.
class LookFitLifeplanner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lifeplanner::resetLife();
        const QString root = platform::testing::makeTempFolder(QStringLiteral("life"));
        ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                                  platform::registry::kSuiteKey, "DataPath", root));
        lifeplanner::SubRegisterProgramWindows();
        common::basModalShow::SetMsgBoxAnswerer(
            [](const auto&) { return int16_t(common::basModalShow::vbOK); });
    }
    void TearDown() override
    {
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        common::basModalShow::SubSetModalFlg(0);
    }
};

TEST_F(LookFitLifeplanner, EveryWindowShowsItsContentWhole)
{
    lifeplanner::clsLife cls;
    cls.MainShow();
    QApplication::processEvents();
    ASSERT_NE(cls.mainWindow(), nullptr);

    lookfit::ProgramRun run;
    run.program = QStringLiteral("lifeplanner");
    run.mainWindow = cls.mainWindow();
    const lookfit::ProgramReport report = lookfit::runProgram(run);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    EXPECT_EQ(report.faults(), 0);
    EXPECT_TRUE(report.notOpened.isEmpty());
    cls.FncEndCheck(0);
    QApplication::processEvents();
}

}  // namespace
