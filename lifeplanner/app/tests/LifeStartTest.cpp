#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "common/db/basRegist.h"
#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/app/LifeSheet.h"
#include "lifeplanner/app/basLifeGrid.h"
#include "lifeplanner/app/basLifeMain.h"
#include "lifeplanner/app/clsLife.h"
#include "lifeplanner/app/frmMain.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/program/LifeProgram.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

namespace lifeplanner {
namespace {

class LifeStartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetLife();
        m_root = platform::testing::makeTempFolder(QStringLiteral("life"));
        ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                                  platform::registry::kSuiteKey, "DataPath",
                                                  m_root));
        SubRegisterProgramWindows();
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                boxes.append(r.prompt);
                return int16_t(common::basModalShow::vbOK);
            });
    }
    void TearDown() override
    {
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        common::basModalShow::SubSetModalFlg(0);
    }
    QString ini() const { return m_root + QStringLiteral("life/life.ini"); }
    QString iniValue(const QString& section, const QString& key) const
    {
        return common::basApi::FncGetIniStr(section, key, QStringLiteral("?"), 256, ini());
    }
    static void clickTab(frmMain* main, int index)
    {
        auto* tab = main->findChild<QLabel*>(QStringLiteral("imgMainTab1_%1").arg(index));
        ASSERT_NE(tab, nullptr);
        QTest::mouseClick(tab, Qt::LeftButton);
    }

    QString m_root;
    QStringList boxes;
};

TEST(LifeSplitComma, KeepsEmptyPiecesButNoEmptyRest)
{
    struct Case
    {
        const char* text;
        QStringList parts;
    };
    const Case cases[] = {
        {"", {}},
        {"14,", {"14"}},
        {"14,/o/life , 5,0", {"14", "/o/life ", " 5", "0"}},
        {",,", {"", ""}},
        {"19,a,,b", {"19", "a", "", "b"}},
    };
    for (const auto& c : cases) {
        QStringList parts{"stale"};
        int16_t count = -1;
        basLifeMain::SubSplitComma(parts, QString::fromUtf8(c.text), count);
        EXPECT_EQ(parts, c.parts) << c.text;
        EXPECT_EQ(count, c.parts.size()) << c.text;
    }
}

TEST_F(LifeStartTest, AFreshDataRootOpensTheDesignSheetAndClosingEndsCleanly)
{
    clsLife cls;
    QSignalSpy ended(&cls, &clsLife::LifeEnd);
    cls.MainShow();
    frmMain* main = cls.mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("ライフプラン（ライフプラン）"));
    ASSERT_NE(main->openSheet(), nullptr);
    EXPECT_EQ(main->openSheet()->objectName(), QStringLiteral("frmPlan"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    // The folders of the fresh data root, the template copied into the life folder.
    EXPECT_TRUE(QFileInfo::exists(m_root + QStringLiteral("life/Life.mdb")));
    EXPECT_TRUE(QFileInfo::exists(m_root + QStringLiteral("life/Lifebmp/L037.bmp")));
    EXPECT_TRUE(QFileInfo(m_root + QStringLiteral("com")).isDir());
    EXPECT_FALSE(QFileInfo::exists(m_root + QStringLiteral("orb")));
    EXPECT_EQ(common::basRegist::FncGetOperateFlg(m_root, QStringLiteral("Life")), 1);
    ASSERT_NE(life().Db, nullptr);

    life().SelKojinCd = 3;
    EXPECT_TRUE(cls.FncEndCheck(0));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(ended.at(0).at(0).toBool(), true);
    EXPECT_EQ(ended.at(0).at(1).toString(), QString());
    EXPECT_EQ(iniValue(QStringLiteral("seldata"), QStringLiteral("KojinCd")), QStringLiteral("3"));
    // Without a stored place the window stood at 1400, 0 with 12000 x 7220 twips.
    // Within the one pixel (15 twips) that the screen rounds to.
    const struct
    {
        const char* key;
        int twips;
    } place[] = {{"Top", 1400}, {"Left", 0}, {"Width", 12000}, {"Height", 7220}};
    for (const auto& p : place)
        EXPECT_NEAR(iniValue(QStringLiteral("main"), QString::fromLatin1(p.key)).toInt(), p.twips,
                    15)
            << p.key;
    EXPECT_EQ(common::basRegist::FncGetOperateFlg(m_root, QStringLiteral("Life")), 0);

    // The next start selects the stored plan owner again.
    clsLife again;
    again.MainShow();
    EXPECT_EQ(life().SelKojinCd, 3);
    EXPECT_TRUE(again.FncEndCheck(0));
}

TEST_F(LifeStartTest, TabsSwitchSheetsAndARefusingSheetKeepsItsTab)
{
    clsLife cls;
    cls.MainShow();
    frmMain* main = cls.mainWindow();
    ASSERT_NE(main, nullptr);

    clickTab(main, 1);
    EXPECT_EQ(main->selectedTab(), 1);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("ライフプラン（マネープラン）"));
    ASSERT_NE(main->openSheet(), nullptr);
    EXPECT_EQ(main->openSheet()->objectName(), QStringLiteral("frmMoney"));

    clickTab(main, 1);  // the selected tab: nothing happens
    EXPECT_EQ(main->openSheet()->objectName(), QStringLiteral("frmMoney"));

    // A message box of the sheet is up: the sheet refuses, the tab stays, the close too.
    common::basModalShow::SubSetModalFlg(1);
    clickTab(main, 0);
    EXPECT_EQ(main->selectedTab(), 1);
    EXPECT_EQ(main->openSheet()->objectName(), QStringLiteral("frmMoney"));
    EXPECT_FALSE(cls.FncEndCheck(0));
    EXPECT_TRUE(main->isVisible());
    common::basModalShow::SubSetModalFlg(0);

    clickTab(main, 0);
    EXPECT_EQ(main->selectedTab(), 0);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("ライフプラン（ライフプラン）"));
    EXPECT_EQ(main->openSheet()->objectName(), QStringLiteral("frmPlan"));
    EXPECT_TRUE(cls.FncEndCheck(0));
}

TEST_F(LifeStartTest, JobsReportTheirEndBeforeReturningAndShowNoWindow)
{
    clsLife cls;
    QSignalSpy converted(&cls, &clsLife::ConvertEnd);
    cls.ConvertStart(QStringLiteral("/o/life , 5,0"));
    ASSERT_EQ(converted.count(), 1);
    EXPECT_FALSE(converted.at(0).at(0).toBool());
    EXPECT_EQ(converted.at(0).at(1).toString(), QString());
    ASSERT_EQ(boxes.size(), 1);
    // The older folder does not exist: the not-found message, nothing touched.
    EXPECT_TRUE(boxes[0].startsWith(
        QStringLiteral("ライフプラン(ほしぞら帳)のデータが見つかりませんでした。")));
    EXPECT_EQ(cls.mainWindow(), nullptr);

    QSignalSpy restored(&cls, &clsLife::BackupEnd);
    cls.BackUpShow(QStringLiteral("/o/backup,3,LIFEBMP"));
    ASSERT_EQ(restored.count(), 1);
    EXPECT_FALSE(restored.at(0).at(0).toBool());
    EXPECT_TRUE(cls.FncEndCheck(0));  // no main window
}

TEST_F(LifeStartTest, DirnameIniOfTheDataRootNamesTheLifeFolder)
{
    common::basApi::SubWriteIni(QStringLiteral("DirName"), QStringLiteral("lifePath"),
                                QStringLiteral(" plan "), m_root + QStringLiteral("Dirname.ini"));
    basLifeMain::SubSetPaths();
    EXPECT_EQ(life().LifePath, QStringLiteral("plan/"));
    EXPECT_EQ(life().ComPath, QStringLiteral("com/"));
    EXPECT_EQ(life().OrbPath, QStringLiteral("orb/"));
    EXPECT_TRUE(QFileInfo(m_root + QStringLiteral("plan")).isDir());
}

TEST_F(LifeStartTest, ALifeDatabaseThatDoesNotOpenIsSaid)
{
    ASSERT_TRUE(QDir().mkpath(m_root + QStringLiteral("life")));
    QFile broken(m_root + QStringLiteral("life/Life.mdb"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a database");
    broken.close();
    clsLife cls;
    cls.MainShow();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0],
              QStringLiteral(
                  "ライフプランのデータを開けませんでした。データフォルダを確かめてください。"));
    ASSERT_NE(cls.mainWindow(), nullptr);
    EXPECT_TRUE(cls.mainWindow()->isVisible());
    EXPECT_TRUE(cls.FncEndCheck(0));
}

}  // namespace
}  // namespace lifeplanner

namespace lifeplanner {
namespace {

TEST(LifeGridPos, MakesTheCellTheCurrentOne)
{
    platform::flexgrid::FlexGrid grid;
    grid.setRows(6);
    grid.setCols(5);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    const std::pair<int, int> cells[] = {{3, 2}, {1, 4}, {5, 1}};
    for (const auto& [row, col] : cells) {
        basLife::SubSetGridPos(grid, row, col);
        EXPECT_EQ(grid.Row(), row);
        EXPECT_EQ(grid.Col(), col);
    }
}

}  // namespace
}  // namespace lifeplanner
