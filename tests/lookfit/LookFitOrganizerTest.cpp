// Every window the organizer registers, as a person sees it (see LookFitRun.h).
#include <gtest/gtest.h>

#include <iostream>

#include "organizer/testsupport/ShellFixture.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

class LookFitOrganizer : public organizer::shelltest::ShellTest
{
};

TEST_F(LookFitOrganizer, EveryWindowShowsItsContentWhole)
{
    lookfit::ProgramRun run;
    run.program = QStringLiteral("organizer");
    const lookfit::ProgramReport report = lookfit::runProgram(run);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    EXPECT_EQ(report.faults(), 0);
}

}  // namespace
