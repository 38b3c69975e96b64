#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include "common/db/clsDBIO.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/plan/frmPlan.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/TestSupport.h"

namespace lifeplanner {
namespace {

using platform::flexgrid::FlexGrid;

class frmPlanTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetLife();
        LifeState& s = life();
        s.DataRoot = platform::testing::makeTempFolder(QStringLiteral("lifeplanwindow"));
        s.LifePath = QStringLiteral("life/");
        s.ThisYear = 2026;
        ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(s.DataRoot, s.LifeFolder()));
        s.Db = std::make_unique<common::clsDBIO>();
        ASSERT_TRUE(s.Db->DbOpenWt(s.LifeFolder(), QStringLiteral("Life.mdb")));
        for (const char* row : {"1, 1, '山田一郎', 1, 19700101, '本人', 2000, 0, 0",
                                "1, 2, '花子', 2, 20100401, '長女', 0, 0, 0",
                                "3, 1, '鈴木', 2, 19800505, '本人', 2020, 0, 0"})
            ASSERT_TRUE(s.Db->DbInsert(QStringLiteral("L_家族"), QString::fromUtf8(row)));
        // A goal sticker at the father's age 35 (2005) and her first-row sticker at age 6.
        for (const char* row : {"1, 0, 1, 35, 1, 1, 1, 3000, 3000", "1, 2, 1, 6, 1, 2, 13, 50, 50"})
            ASSERT_TRUE(s.Db->DbInsert(QStringLiteral("L_ライフプラン"), QString::fromUtf8(row)));
        common::WindowRegistry::Register(
            frmPlan::kFormName, [](QWidget* parent) -> QWidget* { return new frmPlan(parent); });
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                boxes.append(r.prompt);
                return int16_t(common::basModalShow::vbOK);
            });
    }
    void TearDown() override
    {
        delete sheet;
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        common::basModalShow::SubSetModalFlg(0);
        resetLife();
    }
    void open()
    {
        sheet = common::WindowRegistry::CreateAs<frmPlan>(frmPlan::kFormName);
        ASSERT_NE(sheet, nullptr);
        sheet->resize(1000, 700);
        sheet->show();
        QApplication::processEvents();
        combo = sheet->findChild<QComboBox*>(QStringLiteral("cboName"));
        goals = sheet->findChild<FlexGrid*>(QStringLiteral("grdLife1"));
        persons = sheet->findChild<FlexGrid*>(QStringLiteral("grdLife2"));
        totals = sheet->findChild<FlexGrid*>(QStringLiteral("grdLifeTotal"));
        ASSERT_TRUE(combo && goals && persons && totals);
    }
    // Picks a plan in the list as a person does: open the list, choose the entry.
    void choose(const QString& name)
    {
        const int index = combo->findText(name);
        ASSERT_GE(index, 0);
        combo->setFocus();
        combo->setCurrentIndex(index);
        QApplication::processEvents();
    }

    frmPlan* sheet = nullptr;
    QComboBox* combo = nullptr;
    FlexGrid* goals = nullptr;
    FlexGrid* persons = nullptr;
    FlexGrid* totals = nullptr;
    QStringList boxes;
};

TEST_F(frmPlanTest, OpensByNameWithThePlansAndShowsTheFirst)
{
    open();
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("山田一郎"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("＜新規＞"));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(life().SelKojinCd, 1);
    EXPECT_EQ(goals->TextMatrix(0, 1), QStringLiteral("   2000年"));
    EXPECT_EQ(goals->TextMatrix(0, 80), QStringLiteral("   2079年"));
    EXPECT_EQ(goals->TextMatrix(1, 0), QStringLiteral("家族の目標１"));
    EXPECT_EQ(goals->TextMatrix(1, 6), QStringLiteral("3000"));
    EXPECT_EQ(persons->TextMatrix(0, 0), QStringLiteral("本人 \n山田一郎"));
    EXPECT_EQ(persons->TextMatrix(2, 0), QStringLiteral("長女\n花子"));
    EXPECT_EQ(persons->TextMatrix(0, 1), QStringLiteral("30歳"));
    EXPECT_EQ(persons->TextMatrix(2, 1), QString());  // before her birth
    EXPECT_EQ(persons->TextMatrix(2, 17), QStringLiteral("6歳\n\n50"));
    EXPECT_TRUE(persons->Cell(platform::flexgrid::flexcpPicture, 2, 17).isValid());
    EXPECT_EQ(persons->Rows(), 14);
    EXPECT_EQ(totals->TextMatrix(0, 0), QStringLiteral("予算合計"));
    EXPECT_EQ(totals->TextMatrix(0, 6), QStringLiteral("3,000"));
    EXPECT_EQ(totals->TextMatrix(0, 2), QStringLiteral("0"));
}

TEST_F(frmPlanTest, SwitchingPlansAndBackKeepsWhatWasPlaced)
{
    open();
    // A sticker placed on her second row at age 12 (column 23).
    LifeCellRec& cell = life().Plan.MemberRows[3].Cells[22];
    cell.SealCd = 15;
    cell.SealKubun = 2;
    cell.SealPoint = 1;
    cell.Kingaku = cell.LoanKingaku = 100;
    sheet->ChgFlg = 1;

    choose(QStringLiteral("鈴木"));
    EXPECT_EQ(life().SelKojinCd, 3);
    EXPECT_EQ(goals->TextMatrix(0, 1), QStringLiteral("   2020年"));
    EXPECT_EQ(persons->TextMatrix(2, 0), QString());
    EXPECT_EQ(life().Plan.SealKubunTotal[1][22], 100);
    EXPECT_EQ(life().Plan.SealKubunTotal[1][16], 50);

    choose(QStringLiteral("山田一郎"));
    EXPECT_EQ(persons->TextMatrix(3, 23), QStringLiteral("\n\n100"));
    EXPECT_EQ(totals->TextMatrix(0, 23), QStringLiteral("100"));
    EXPECT_EQ(totals->TextMatrix(0, 6), QStringLiteral("3,000"));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(frmPlanTest, AFailedSaveKeepsThePlanShownAndRefusesToLeaveIt)
{
    open();
    // Her second row at age -9 cannot be stored: another plan's row holds the place.
    ASSERT_TRUE(life().Db->DbInsert(QStringLiteral("L_ライフプラン"),
                                    QStringLiteral("3, 2, 2, -9, 1, 2, 14, 40, 40")));
    ASSERT_TRUE(life().Db->DbExecute(QStringLiteral(
        "CREATE UNIQUE INDEX one_place ON L_ライフプラン (SubKojinCd, GyouNo, Age)")));
    LifeCellRec& cell = life().Plan.MemberRows[3].Cells[1];  // 2001, before her birth
    cell.SealCd = 14;
    cell.SealKubun = 2;
    cell.SealPoint = 1;
    cell.Kingaku = cell.LoanKingaku = 40;
    sheet->ChgFlg = 1;

    choose(QStringLiteral("鈴木"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(
        boxes[0],
        QStringLiteral("ライフプランを保存できませんでした。入力した内容は画面に残っています。"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("山田一郎"));
    EXPECT_EQ(life().SelKojinCd, 1);
    EXPECT_EQ(life().Plan.MemberRows[3].Cells[1].SealCd, 14);

    QSignalSpy closed(sheet, &LifeSheet::ULoadForm);
    int16_t cancel = 0;
    sheet->FrmUnLoad(cancel);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(boxes.size(), 2);
}

TEST_F(frmPlanTest, ClosingSavesAndReleasesTheModel)
{
    open();
    life().Plan.GoalCells[4][79].SealCd = 37;
    life().Plan.GoalCells[4][79].SealKubun = 6;
    life().Plan.GoalCells[4][79].SealPoint = 1;
    life().Plan.GoalCells[4][79].LoanKingaku = 300;
    QSignalSpy closed(sheet, &LifeSheet::ULoadForm);
    int16_t cancel = 0;
    sheet->FrmUnLoad(cancel);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(life().Plan.MemberRows.empty());
    EXPECT_EQ(life().Db->GetRcCount(QStringLiteral("L_ライフプラン"),
                                    QStringLiteral("KojinCd = 1 AND SubKojinCd = 0 AND GyouNo = 5 "
                                                   "AND Age = 109 AND SealCd = 37")),
              1);
}

}  // namespace
}  // namespace lifeplanner
