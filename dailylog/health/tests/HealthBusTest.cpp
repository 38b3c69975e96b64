#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/health/DnaviExchange.h"
#include "dailylog/health/frmKenkou.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/GridCellEditor.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/BusClient.h"

// The day tab asks the recipe book for the calories of its days through the recipe book's
// class, here a stand-in started by the tests' private bus.
namespace dailylog::health {
namespace {

using platform::flexgrid::FlexGrid;

class HealthBusTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        ASSERT_TRUE(platform::testing::shareTestEnvironmentWithBus());
        // The stand-in read the data root of the test that started it.
        ASSERT_TRUE(platform::testing::waitUntilNotServing(QStringLiteral("healthryoritest")));
        SubRegisterProgramWindows();
        m_family = {{4, QStringLiteral("太郎"), {}, 0, 0, 0, 2}};
    }

    std::unique_ptr<frmKenkou> open(const QString& deliverable)
    {
        auto* view = qobject_cast<frmKenkou*>(
            common::WindowRegistry::Create(QStringLiteral("frmKenkou"), nullptr));
        EXPECT_NE(view, nullptr);
        // The caller has to be in place before show(), because showing the window sends the first
        // request.
        view->setRecipeBookCaller(DnaviExchange::FncBusCaller(deliverable));
        view->show();
        QCoreApplication::processEvents();
        return std::unique_ptr<frmKenkou>(view);
    }

    static void typeCell(FlexGrid* g, int row, int col, const QString& text)
    {
        QLineEdit* e = test::openCellEditor(g, row, col);
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }

    void answer(const QString& key, const QString& value)
    {
        common::basApi::SubWriteIni("Answer", key, value, m_root + "RyoriStandIn.ini");
    }
    QString asked(const QString& key) const
    {
        return common::basApi::FncGetIniStr("KDate", key, QString(), 20, m_root + "DNavi1.ini");
    }
};

TEST_F(HealthBusTest, OnlyEmptyCalorieCellsAreAskedForAndFilled)
{
    auto w = open(QStringLiteral("healthryoritest"));
    auto* day = w->findChild<FlexGrid*>("grdDay");
    auto* check = w->findChild<QPushButton*>("lblDietChk");
    ASSERT_TRUE(check->isChecked());
    typeCell(day, 3, 7, QStringLiteral("1500"));
    typeCell(day, 4, 7, QStringLiteral("0"));
    // The first request filled every day; the cells are emptied again as if never answered.
    for (int d = 1; d <= w->book().days; ++d)
        if (d != 3 && d != 4) day->setTextMatrix(d, 7, QString());
    QTest::mouseClick(check, Qt::LeftButton);  // off
    QTest::mouseClick(check, Qt::LeftButton);  // on: asks again
    // The dates go out as yyyymmdd with the filled days left out: days 3 and 4 hold a value, so
    // the third date asked for is day 5. The typed 0 counts as filled, unlike an empty cell. For
    // May 2024, first is 20240500 and KDate3 is 20240505.
    const int32_t first = w->book().dayYear * 10000 + w->book().dayMonth * 100;
    EXPECT_EQ(asked("KDate1"), QString::number(first + 1));
    EXPECT_EQ(asked("KDate3"), QString::number(first + 5));
    EXPECT_EQ(asked("KDate2"), QString::number(first + 2));
    EXPECT_EQ(day->TextMatrix(3, 7), QStringLiteral("1500"));
    EXPECT_EQ(day->TextMatrix(4, 7), QStringLiteral("0"));
    EXPECT_EQ(day->TextMatrix(5, 7), QStringLiteral("2000"));
    day->setRow(5);
    EXPECT_EQ(w->findChild<QLabel*>("lblDiet")->text(), QStringLiteral("基準カロリー：1800Kcal"));
    EXPECT_EQ(w->findChild<QLabel*>("lblDnavi_1")->text(),
              QStringLiteral("200Kcalオーバーしました"));
    // Closing the window saves the day table, so the 2000 received from the recipe book reaches
    // the database without a separate save step.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(scalar(dataFolder() + "Kenk1004/Kenkou.mdb",
                     QStringLiteral("SELECT Kcal FROM 日単位 WHERE RecDate=%1").arg(first + 5))
                  .toInt(),
              2000);
}

TEST_F(HealthBusTest, AnAnswerForAnotherMemberSetsTheBaseOnly)
{
    // The open person has code 4. An answer for 99 leaves day 1 empty, yet its base of 1750 is
    // used once that day holds a figure.
    answer("KazokuCd", "99");
    answer("KijunKcal", "1750");
    auto w = open(QStringLiteral("healthryoritest"));
    auto* day = w->findChild<FlexGrid*>("grdDay");
    EXPECT_EQ(day->TextMatrix(1, 7), QString());
    day->setRow(1);
    typeCell(day, 1, 7, QStringLiteral("2000"));
    EXPECT_EQ(w->findChild<QLabel*>("lblDiet")->text(), QStringLiteral("基準カロリー：1750Kcal"));
    EXPECT_TRUE(w->close());
}

TEST_F(HealthBusTest, WithoutTheRecipeBookNothingChanges)
{
    // No program answers to this name. The window still opens and closes, with no base and no
    // calories shown, and the calculate button stays usable.
    auto w = open(QStringLiteral("healthnosuchprogram"));
    auto* day = w->findChild<FlexGrid*>("grdDay");
    EXPECT_EQ(w->findChild<QLabel*>("lblDiet")->text(), QString());
    EXPECT_EQ(day->TextMatrix(1, 7), QString());
    EXPECT_TRUE(w->findChild<QPushButton*>("cmdCalcKcal")->isEnabled());
    EXPECT_TRUE(w->close());
}

}  // namespace
}  // namespace dailylog::health
