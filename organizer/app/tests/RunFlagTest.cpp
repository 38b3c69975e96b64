// The shared run flag ("Orb" in Operate.log) that the organizer sets at its start is cleared on
// every road out of it, so the next start of the social book, the organizer or the daily log
// does not take the broken-off path and repair every folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "common/cards/CardsState.h"
#include "common/cards/basIniIO.h"
#include "common/db/basRegist.h"
#include "organizer/app/clsSeiri.h"
#include "organizer/app/frmMain.h"
#include "organizer/list/ListWindows.h"
#include "organizer/testsupport/ShellFixture.h"

namespace organizer {
namespace {

namespace cc = common::cards;

class RunFlag : public shelltest::ShellTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        SubRegisterListWindows();
        cc::cards().DataPath = m_root;
        cc::basIniIO::SubSaveAdviceFlg(1);
    }
    int flag() const { return common::basRegist::FncGetOperateFlg(m_root, QStringLiteral("Orb")); }
    static void trigger(QWidget* window, const char* action)
    {
        auto* a = window->findChild<QAction*>(QLatin1String(action));
        ASSERT_TRUE(a) << action;
        a->trigger();
    }
};

TEST_P(RunFlag, EveryRoadOutClearsIt)
{
    auto cls = std::make_unique<clsSeiri>();
    QSignalSpy ends(cls.get(), &clsSeiri::SeiriEnd);
    cls->MainShow(QStringLiteral("0"));
    ASSERT_TRUE(cls->listWindow());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cls->listWindow()));
    EXPECT_EQ(flag(), 1);
    switch (GetParam()) {
        case 0:  // 一覧表 → 終了
            trigger(cls->listWindow(), "mnuDataItem6");
            break;
        case 1:  // the list's close box
            cls->listWindow()->close();
            break;
        case 2:  // the card window shown, then closed, then the list ended
            trigger(cls->listWindow(), "mnuOptionItem0");
            ASSERT_TRUE(cls->mainWindow());
            cls->mainWindow()->close();
            if (cls->listWindow()) trigger(cls->listWindow(), "mnuDataItem6");
            break;
        case 3:  // the last client goes (the bus asks the organizer to end)
            EXPECT_TRUE(cls->FncEndCheck(0));
            break;
    }
    QTest::qWait(50);
    EXPECT_EQ(ends.count(), 1);
    EXPECT_EQ(flag(), 0);
}

INSTANTIATE_TEST_SUITE_P(Roads, RunFlag, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace organizer
