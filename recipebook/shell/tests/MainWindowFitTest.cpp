// The main window as the program opens it on the family's week, on the smallest screen the
// suite is made for (800×600): the frame and the menu table inside it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>

#include "common/cards/basMDBFamily.h"
#include "common/db/clsDBIO.h"
#include "platform/flexgrid/FlexGrid.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basKazoku.h"
#include "recipebook/menutable/frmK010.h"
#include "recipebook/nutrition/tests/NutritionFixture.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/shell/clsRyori.h"
#include "recipebook/shell/frmMain.h"
#include "recipebook/testsupport/FamilyKitchen.h"
#include "tests/fixtures/family/FamilyData.h"
#include "tests/fixtures/family/FamilyRecipes.h"

namespace {

int32_t ymd(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

class RecipeMainWindowFit : public recipebook::nutrition::test::NutritionTest
{
protected:
    void SetUp() override
    {
        NutritionTest::SetUp();
        recipebook::ryori().NutritionToday = familyfixture::recipeWeekDay();
        ASSERT_NO_FATAL_FAILURE(addFamily());
        QString error;
        ASSERT_TRUE(recipebook::ryoritest::FncFillFamilyKitchen(ryoriFolder(), &error))
            << error.toStdString();
        recipebook::menutable::frmK010::SetTodayProvider(
            [] { return familyfixture::recipeWeekDay(); });
        recipebook::SubRegisterProgramWindows();
    }
    void TearDown() override
    {
        cls.reset();
        recipebook::menutable::frmK010::SetTodayProvider(nullptr);
        NutritionTest::TearDown();
    }
    // The members as the family editor registers them.
    void addFamily()
    {
        common::clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(m_root + QStringLiteral("com/"), QStringLiteral("Family.mdb")))
            << db.DBErrMsg().toStdString();
        for (const familyfixture::Member& m : familyfixture::family()) {
            common::cards::KazokuMember k;
            k.KazokuCd = m.no;
            k.KazokuNm = m.name;
            k.BirthDate = ymd(m.birthday);
            for (const familyfixture::Eater& e : familyfixture::eaters())
                if (e.no == m.no) k.SexFlg = e.male ? 2 : 1;  // 1 female, 2 male
            k.DispNo = m.no;
            ASSERT_TRUE(common::cards::basMDBFamily::FncInsertKazoku(db, k))
                << db.DBErrMsg().toStdString();
        }
        db.DbClose();
        ASSERT_EQ(recipebook::basKazoku::FncFamilyRead(), familyfixture::family().size());
    }
    std::unique_ptr<recipebook::clsRyori> cls = std::make_unique<recipebook::clsRyori>();
};

TEST_F(RecipeMainWindowFit, TheMenuTableShowsWholeInTheFrameOnTheSmallestScreen)
{
    cls->MainShow(QString());
    recipebook::frmMain* main = cls->mainWindow();
    ASSERT_NE(main, nullptr);
    QTest::qWaitForWindowExposed(main);
    QApplication::processEvents();
    const QRect screen = main->screen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(800, 600)) << "the tests run on the smallest screen";
    auto* table = main->findChild<recipebook::menutable::frmK010*>(QStringLiteral("frmK010"));
    ASSERT_TRUE(table && table->isVisible());
    auto* mdi = main->findChild<QMdiArea*>();
    ASSERT_NE(mdi, nullptr);
    EXPECT_TRUE(screen.contains(main->frameGeometry()))
        << main->frameGeometry().x() << "," << main->frameGeometry().y() << " "
        << main->frameGeometry().width() << "x" << main->frameGeometry().height();
    EXPECT_LE(table->minimumSizeHint().width(), mdi->width());
    EXPECT_LE(table->minimumSizeHint().height(), mdi->height());
    // Every meal's grid ends inside the document area: 昼食 and 弁当 keep their last rows.
    const QRect shown = mdi->viewport()->rect();
    for (int meal = 0; meal < 6; ++meal) {
        auto* grid = table->findChild<platform::flexgrid::FlexGrid*>(
            QStringLiteral("grdKondate1_%1").arg(meal));
        if (!grid || !grid->isVisibleTo(table)) continue;
        const QRect at(grid->mapTo(mdi->viewport(), QPoint(0, 0)), grid->size());
        EXPECT_TRUE(shown.contains(at))
            << "meal " << meal << " at " << at.x() << "," << at.y() << " " << at.width() << "x"
            << at.height() << " in " << shown.width() << "x" << shown.height();
    }
}

// Every window the platform shows is one the program shows: a window the program hid after it
// was shown may not stay on the screen, unpainted, over the others.
std::string windowsShownBehindTheProgram()
{
    QStringList ghosts;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QWindow* native = w->windowHandle();
        if (native && native->isVisible() && !w->isVisible())
            ghosts << w->objectName() + QStringLiteral(" \"") + w->windowTitle() +
                          QStringLiteral("\"");
    }
    return ghosts.join(QStringLiteral(", ")).toStdString();
}

// 冷蔵庫チェック from the menu table's menu: the fridge window opens beside the menu table, and
// the recipe search it feeds waits hidden until a search finds recipes; closing the fridge
// window leaves no window behind.
TEST_F(RecipeMainWindowFit, TheFridgeCheckLeavesNoHiddenWindowOnTheScreen)
{
    cls->MainShow(QString());
    recipebook::frmMain* main = cls->mainWindow();
    ASSERT_NE(main, nullptr);
    QTest::qWaitForWindowExposed(main);
    auto* table = main->findChild<recipebook::menutable::frmK010*>(QStringLiteral("frmK010"));
    ASSERT_NE(table, nullptr);
    auto* item = table->findChild<QAction*>(QStringLiteral("mnuDataItem_0"));
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->text(), QStringLiteral("冷蔵庫チェック"));
    item->trigger();
    QApplication::processEvents();
    QWidget* fridge = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmReizouko") && w->isVisible()) fridge = w;
    ASSERT_NE(fridge, nullptr) << "the fridge window opens";
    EXPECT_EQ(windowsShownBehindTheProgram(), "");
    fridge->close();
    QApplication::processEvents();
    EXPECT_EQ(windowsShownBehindTheProgram(), "");
}

// A food line's name clicked on the menu table opens the food search at the main window's right
// edge, wholly on the screen.
TEST_F(RecipeMainWindowFit, TheFoodSearchOpensInsideTheWorkArea)
{
    cls->MainShow(QString());
    recipebook::frmMain* main = cls->mainWindow();
    ASSERT_NE(main, nullptr);
    QTest::qWaitForWindowExposed(main);
    auto* table = main->findChild<recipebook::menutable::frmK010*>(QStringLiteral("frmK010"));
    ASSERT_NE(table, nullptr);
    auto* breakfast =
        table->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdKondate1_0"));
    ASSERT_NE(breakfast, nullptr);
    breakfast->ShowCell(0, 1);
    QTest::mouseClick(breakfast->viewport(), Qt::LeftButton, {},
                      breakfast->visualRect(breakfast->model()->index(0, 1)).center());
    QApplication::processEvents();
    QWidget* search = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmP001") && w->isVisible()) search = w;
    ASSERT_NE(search, nullptr) << "the food search opens";
    QTest::qWaitForWindowExposed(search);
    const QRect area = search->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(search->frameGeometry()))
        << search->frameGeometry().x() << "," << search->frameGeometry().y() << " "
        << search->frameGeometry().width() << "x" << search->frameGeometry().height();
}

}  // namespace
