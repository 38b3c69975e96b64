// Every control the panel loads from its plug-in folder, as a person sees it (see LookFitRun.h).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <iostream>

#include "dailylog/calendar/basCalSeals.h"
#include "dailylog/testsupport/FamilyMonth.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "panelctl/biorhythm/frmBio.h"
#include "panelctl/calendar/CalendBook.h"
#include "panelctl/calendar/basCalMini.h"
#include "panelctl/calendar/frmCalend.h"
#include "panelctl/healthgraph/KenkoGState.h"
#include "panelctl/healthgraph/basPanelSet.h"
#include "panelctl/healthgraph/frmKenkoG.h"
#include "panelctl/healthgraph/frmKenkouSet.h"
#include "panelctl/ledger/SindanState.h"
#include "panelctl/ledger/basSindan.h"
#include "panelctl/ledger/frmKakei.h"
#include "panelctl/mealplan/frmKondate.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

using namespace panelctl;

// A data root where the daily log has made its calendar and the suite's family has kept its
// health records of December 2026; the other controls find nothing yet.
class LookFitPanelctl : public dailylog::test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        setFamily(dailylog::test::FncFixtureFamily());
        ASSERT_TRUE(dailylog::test::FncFillFamilyHealth());
        for (const char* f : {"Calender.mdb", "Kinen.mdb"})
            ASSERT_TRUE(QFile::copy(m_root + "Def/Orbdef/" + f, dataFolder() + f));
        ASSERT_TRUE(dailylog::basCalSeals::FncDrawStandardSeals(dataFolder() + "Calbmp/"));
        QDir().mkpath(m_root + "Panel");
        calendar::basCalMini::SubSetFolders(m_root + "app/", m_root);
        ledger::basSindan::SubSetFolders(m_root + "app/", m_root);
        healthgraph::basPanelSet::SubSetFolders(m_root + "app/", m_root);
    }
    void TearDown() override
    {
        ledger::resetSindan();
        healthgraph::resetKenkoG();
        NikkaTest::TearDown();
    }
};

TEST_F(LookFitPanelctl, EveryControlShowsItsContentWhole)
{
    lookfit::ProgramRun run;
    run.program = QStringLiteral("panelctl");
    run.openers.insert(QStringLiteral("frmCalend800"), [] {
        auto* w = new calendar::frmCalend;
        w->PLUGIN_set_800_mode();
        return static_cast<QWidget*>(w);
    });
    run.openers.insert(QStringLiteral("frmCalend1024"), [] {
        auto* w = new calendar::frmCalend;
        w->PLUGIN_set_1024_mode();
        return static_cast<QWidget*>(w);
    });
    run.openers.insert(QStringLiteral("frmKakei"),
                       [] { return static_cast<QWidget*>(new ledger::frmKakei); });
    // The father's weight over the days of the family's month, as the panel's settings choose
    // it.
    healthgraph::kenkoG().clock = [] { return QDate(2026, 12, 29); };
    healthgraph::kenkoG().gPerson = QStringLiteral("1");
    run.openers.insert(QStringLiteral("frmKenkoG"), [] {
        auto* w = new healthgraph::frmKenkoG;
        w->DrawData();
        return static_cast<QWidget*>(w);
    });
    run.openers.insert(QStringLiteral("frmKenkouSet"),
                       [] { return static_cast<QWidget*>(new healthgraph::frmKenkouSet); });
    run.openers.insert(QStringLiteral("frmKondate"), [this] {
        return static_cast<QWidget*>(new mealplan::frmKondate(m_root + "ryori/"));
    });
    run.openers.insert(QStringLiteral("frmBio"), [this] {
        auto* w = new biorhythm::frmBio(dataFolder() + "Orbwide6.ini", m_root + "com/");
        w->DrawData();
        return static_cast<QWidget*>(w);
    });
    // The parts are views of the panel's window; their settings dialog is a window of its own.
    run.shownInside = {QStringLiteral("frmCalend800"), QStringLiteral("frmCalend1024"),
                       QStringLiteral("frmKakei"),     QStringLiteral("frmKenkoG"),
                       QStringLiteral("frmKondate"),   QStringLiteral("frmBio")};
    const lookfit::ProgramReport report = lookfit::runProgram(run);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    EXPECT_EQ(report.faults(), 0);
    EXPECT_TRUE(report.notOpened.isEmpty());
}

}  // namespace
