// Every window the household-accounts program registers, as a person sees it (see
// LookFitRun.h).
#include <gtest/gtest.h>

#include <iostream>

#include "homeledger/program/KakeiProgram.h"
#include "homeledger/testsupport/AppFixture.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

// One ledger of the year 2005, open as the start leaves it.
class LookFitHomeledger : public homeledger::apptest::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        homeledger::SubRegisterProgramWindows();
        addLedger(1, QStringLiteral("わが家"), 1, {}, 2005);
        openLedger(1, 2005);
    }
};

TEST_F(LookFitHomeledger, EveryWindowShowsItsContentWhole)
{
    lookfit::ProgramRun run;
    run.program = QStringLiteral("homeledger");
    const lookfit::ProgramReport report = lookfit::runProgram(run);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    EXPECT_EQ(report.faults(), 0);
}

}  // namespace
