#include <gtest/gtest.h>

#include <memory>

#include "common/ui/WindowRegistry.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/nutrition/frmKOSeibun.h"
#include "recipebook/nutrition/frmS010.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/shell/frmCal.h"
#include "recipebook/shell/frmSub1.h"
#include "recipebook/shell/frmSyokai.h"
#include "recipebook/testsupport/RyoriFixture.h"

using namespace recipebook;

namespace {
class Program : public ryoritest::RyoriTest
{
};
}  // namespace

TEST_F(Program, TheSmallWindowsOpenByFormName)
{
    SubRegisterProgramWindows();
    loadTables();
    std::unique_ptr<QWidget> cal(common::WindowRegistry::Create("frmCal"));
    std::unique_ptr<QWidget> sub(common::WindowRegistry::Create("FRMSUB1"));
    std::unique_ptr<QWidget> author(common::WindowRegistry::Create("frmSyokai"));
    EXPECT_NE(dynamic_cast<frmCal*>(cal.get()), nullptr);
    EXPECT_NE(dynamic_cast<frmSub1*>(sub.get()), nullptr);
    EXPECT_NE(dynamic_cast<frmSyokai*>(author.get()), nullptr);
    // The tab windows of later areas are not registered yet: the main window shows stand-ins.
    for (const char* tab : {"frmK010", "frmC010", "frmF010", "frmKAIMONO"})
        EXPECT_FALSE(common::WindowRegistry::IsRegistered(QString::fromLatin1(tab))) << tab;
}

TEST_F(Program, TheStandardsAndDayDetailWindowsOpenByFormName)
{
    SubRegisterProgramWindows();
    loadTables();
    ryori().DataRoot = m_root;
    std::unique_ptr<QWidget> standards(common::WindowRegistry::Create("frmS010"));
    std::unique_ptr<QWidget> detail(common::WindowRegistry::Create("frmKOSeibun"));
    EXPECT_NE(dynamic_cast<frmS010*>(standards.get()), nullptr);
    EXPECT_NE(dynamic_cast<frmKOSeibun*>(detail.get()), nullptr);
}
