/*
 * Runs the same question and answer exchange as the bus test, but calls basDNavi::SubDNaviMain
 * directly in this process. Each test writes a question file, runs the call and compares the whole
 * answer file or a part of it; "(none)" means that no answer file could be opened.
 */
#include <gtest/gtest.h>

#include "recipebook/data/RyoriState.h"
#include "recipebook/nutrition/basDNavi.h"
#include "recipebook/nutrition/tests/DNaviData.h"

using namespace recipebook;
using namespace recipebook::nutrition;

namespace {

class DietNavigator : public test::DNaviTest
{
protected:
    void SetUp() override
    {
        DNaviTest::SetUp();
        ASSERT_TRUE(haveFoods()) << "the delivered templates could not be built";
        addMember(1, QStringLiteral("太郎"), 19800515, 2, 1);
        menus();
    }
};

}  // namespace

TEST_F(DietNavigator, DatesWithCountedRowsAreNumberedWithoutGaps)
{
    ask(threeDays());
    basDNavi::SubDNaviMain();
    // 200 g at 100 kcal per 100 g give 200; 2.5 portions count as 2, and 2 × 850 give 1700.
    EXPECT_EQ(answer(), QStringLiteral("[KazokuCd]\nKazokuCd=1\nKijunKcal=2700\n[KDate]\n"
                                       "KDate1=20100601\nKcal1=200\nKDate2=20100603\nKcal2=1700"))
        << answer().toStdString();
}

TEST_F(DietNavigator, APersonRowDecidesAndRecipesCountOneServing)
{
    // The member's own row makes the snack count, at the member's quantity.
    exec(ryoriFolder(), "Kondt.mdb",
         "INSERT INTO K_献立個人 VALUES(1,4,1,1,0,20100602,1,0,50,30,1)");
    ask(threeDays());
    basDNavi::SubDNaviMain();
    // 50 g at 100 kcal per 100 g give 50, not the 300 of the family row. The 2nd now counts and
    // takes number 2.
    EXPECT_TRUE(answer().contains(QStringLiteral("KDate2=20100602\nKcal2=50")))
        << answer().toStdString();
}

TEST_F(DietNavigator, TheMemberAloneOrAnUnknownMember)
{
    ask(QStringLiteral("[KazokuCd]\nKazokuCd=1\n"));
    basDNavi::SubDNaviMain();
    // Without a [KDate] section the answer stops after the standard.
    EXPECT_EQ(answer(), QStringLiteral("[KazokuCd]\nKazokuCd=1\nKijunKcal=2700"));
    // An unknown member: the old answer goes and no new one is written.
    ask(QStringLiteral("[KazokuCd]\nKazokuCd=7\n[KDate]\nKDate1=20100601\n"));
    basDNavi::SubDNaviMain();
    EXPECT_EQ(answer(), QStringLiteral("(none)"));
    // A code that is no 32-bit number never reaches a statement.
    ask(QStringLiteral("[KazokuCd]\nKazokuCd=1 OR 1=1\n[KDate]\nKDate1=20100601\n"));
    basDNavi::SubDNaviMain();
    EXPECT_EQ(answer(), QStringLiteral("(none)"));
}

TEST_F(DietNavigator, AChosenSetThatIsMissingEndsWithoutAnAnswer)
{
    ryori().KankyouIni = ryoriFolder() + QStringLiteral("Rkankyou.ini");
    QFile f(ryori().KankyouIni);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[KJN1]\nIdno3=4\n");
    // Closing flushes the choice of set 4 for member 1 to disk before SubDNaviMain runs.
    f.close();
    ask(threeDays());
    basDNavi::SubDNaviMain();
    EXPECT_EQ(answer(), QStringLiteral("(none)"));
}
