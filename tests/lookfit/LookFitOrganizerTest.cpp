// Every window the organizer registers, as a person sees it (see LookFitRun.h).
#include <gtest/gtest.h>

#include <iostream>

#include "common/cards/CardsState.h"
#include "organizer/testsupport/ShellFixture.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

class LookFitOrganizer : public organizer::shelltest::ShellTest
{
protected:
    // The windows are shown without the program's start, which would name the card services'
    // data root; the test names it, so their settings go to the test's folder.
    void SetUp() override
    {
        ShellTest::SetUp();
        common::cards::cards().DataPath = m_root;
    }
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
