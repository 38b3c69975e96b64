// Every window the recipe book registers, as a person sees it (see LookFitRun.h).
#include <gtest/gtest.h>

#include <iostream>

#include "recipebook/program/RyoriProgram.h"
#include "recipebook/testsupport/RyoriFixture.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

class LookFitRecipebook : public recipebook::ryoritest::RyoriTest
{
protected:
    void SetUp() override
    {
        RyoriTest::SetUp();
        loadTables();
        recipebook::SubRegisterProgramWindows();
    }
};

TEST_F(LookFitRecipebook, EveryWindowShowsItsContentWhole)
{
    lookfit::ProgramRun run;
    run.program = QStringLiteral("recipebook");
    const lookfit::ProgramReport report = lookfit::runProgram(run);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    EXPECT_EQ(report.faults(), 0);
}

}  // namespace
