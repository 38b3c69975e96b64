// Every window the suite utility registers, as a person sees it (see LookFitRun.h).
#include <gtest/gtest.h>

#include <iostream>

#include "common/ui/basModalShow.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"
#include "suiteutil/app/clsUtility.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/program/UtilityProgram.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

// Starts the utility from a reset state on a temporary data folder, hands its menu window to
// lookfit::runProgram and passes when the report counts no faults.
TEST(LookFitSuiteutil, EveryWindowShowsItsContentWhole)
{
    suiteutil::resetUtility();
    const QString root = platform::testing::makeTempFolder(QStringLiteral("lookfit-util"));
    // DataPath is set before MainShow, so the start already finds the temporary folder under the
    // suite key.
    ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                              platform::registry::kSuiteKey,
                                              QStringLiteral("DataPath"), root));
    // Gives every message box request the same answer, 1, whatever it asks; installed ahead of
    // MainShow to cover the start as well.
    common::basModalShow::SetMsgBoxAnswerer(
        [](const common::basModalShow::MsgBoxRequest&) { return int16_t(1); });
    suiteutil::SubRegisterProgramWindows();
    suiteutil::clsUtility cls;
    cls.MainShow();

    lookfit::ProgramRun run;
    run.program = QStringLiteral("suiteutil");
    run.mainWindow = cls.menuWindow();
    run.notWindows.insert(QStringLiteral("frmDataConv0"),
                          QStringLiteral("the take-over driver is never shown: it only drives "
                                         "the wizard's steps, each checked as a window"));
    const lookfit::ProgramReport report = lookfit::runProgram(run);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    // EXPECT rather than ASSERT: a failed check doesn't return here, so the answerer below is
    // still cleared and can't carry over into later tests.
    EXPECT_EQ(report.faults(), 0);
    common::basModalShow::SetMsgBoxAnswerer(nullptr);
}

}  // namespace
