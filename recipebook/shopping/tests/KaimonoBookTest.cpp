/*
 * Checks how KaimonoBook turns the menus of a period into shopping rows. Each test writes recipes,
 * ingredients and menu rows into the databases, and build() then makes the list and keeps it in
 * two forms: rows by date and rows by kind. A date row holds tick, date, dish, food and amount in
 * columns 0 to 4, while a kind row holds tick, food and summed amount in columns 0 to 2. Menu data
 * has to be written before build(), which reads it once.
 */
#include <gtest/gtest.h>

#include "ShoppingFixture.h"
#include "common/db/clsDBIO.h"
#include "recipebook/shopping/KaimonoBook.h"

namespace recipebook::shoppingtest {
namespace {

using shopping::KaimonoBook;

class KaimonoBuild : public ShoppingTest
{
protected:
    // Opens the three databases for the length of one call, Kondt.mdb through DbOpenWt. A failed
    // ASSERT leaves only this helper; the row vectors then stay empty and the size checks of the
    // calling test fail as well.
    void build(int start, int end)
    {
        common::clsDBIO shoku, ryoriDb, kondt;
        ASSERT_TRUE(shoku.DbOpen(ryoriFolder(), QStringLiteral("Shoku.mdb")));
        ASSERT_TRUE(ryoriDb.DbOpen(ryoriFolder(), QStringLiteral("Ryori.mdb")));
        ASSERT_TRUE(kondt.DbOpenWt(ryoriFolder(), QStringLiteral("Kondt.mdb")));
        book.SubMakeKaimonoList(&shoku, &ryoriDb, &kondt, start, end);
        dateRows = book.dateOrderRows();
        kindRows = book.kindOrderRows();
    }
    KaimonoBook book;
    std::vector<QStringList> dateRows, kindRows;
};

// The recipe is written for "servings" people and the menu plans it for "planned"; "amount" is the
// ingredient's amount for the whole recipe.
struct ScaleCase
{
    const char* name;
    int servings;
    float planned;
    float amount;
    const char* shown;
};

class RecipeScaling : public KaimonoBuild, public ::testing::WithParamInterface<ScaleCase>
{
};

TEST_P(RecipeScaling, AnIngredientIsScaledToThePlannedServings)
{
    const ScaleCase& c = GetParam();
    addRecipe(101, 7, QStringLiteral("親子丼"), c.servings);
    addIngredient(101, 7, 1, 1, QStringLiteral("11220"), c.amount, 30);
    addMenuRecipe(20240105, 3, 1, 101, 7, c.planned);
    build(20240105, 20240105);
    ASSERT_EQ(dateRows.size(), 1u);
    EXPECT_EQ(dateRows[0][2], QStringLiteral("親子丼"));
    EXPECT_EQ(dateRows[0][3], QStringLiteral("鶏肉"));
    EXPECT_EQ(dateRows[0][4], QString::fromUtf8(c.shown));
}

// The amount is divided by the recipe's servings and multiplied by the planned ones: 200 / 4 * 2
// gives 100g. A recipe with 0 servings gives 0g instead of a division by zero. 500 / 1 * 3 is 1500
// and is shown as 1.5kg.
INSTANTIATE_TEST_SUITE_P(Shopping, RecipeScaling,
                         ::testing::Values(ScaleCase{"FourToTwo", 4, 2, 200, "100g"},
                                           ScaleCase{"NoServings", 0, 2, 200, "0g"},
                                           ScaleCase{"IntoKilograms", 1, 3, 500, "1.5kg"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KaimonoBuild, OneFoodTwiceInOneUnitIsTwoDateRowsAndOneKindRow)
{
    addMenuFood(20240105, 1, 1, 1, QStringLiteral("06061"), 100, 30);
    addMenuFood(20240106, 3, 1, 1, QStringLiteral("06061"), 50, 30);
    build(20240105, 20240106);
    ASSERT_EQ(dateRows.size(), 2u);
    EXPECT_EQ(dateRows[0][1], QStringLiteral("1/5"));
    EXPECT_EQ(dateRows[1][1], QStringLiteral("1/6"));
    ASSERT_EQ(kindRows.size(), 1u);
    EXPECT_EQ(kindRows[0][1], QStringLiteral("キャベツ"));
    // Both rows have the same food and unit, so 100 and 50 are added up.
    EXPECT_EQ(kindRows[0][2], QStringLiteral("150g"));
}

TEST_F(KaimonoBuild, OneFoodInGramsAndPiecesIsTwoKindRows)
{
    addMenuFood(20240105, 1, 1, 1, QStringLiteral("12004"), 60, 30);
    addMenuFood(20240105, 1, 2, 1, QStringLiteral("12004"), 2, 50);
    build(20240105, 20240105);
    // Grams and pieces cannot be added, so the same egg keeps one row for each unit.
    ASSERT_EQ(kindRows.size(), 2u);
    EXPECT_EQ(kindRows[0][2], QStringLiteral("60g"));
    EXPECT_EQ(kindRows[1][2], QStringLiteral("2個"));
}

TEST_F(KaimonoBuild, AnIngredientKeepsItsOwnFoodKind)
{
    // The recipe is of kind 101; its chicken is a food of kind 1, as the food row is, so both
    // are one food. The food of kind 2 with the same code is another food.
    addRecipe(101, 7, QStringLiteral("親子丼"), 2);
    addIngredient(101, 7, 1, 1, QStringLiteral("11220"), 100, 30);
    addMenuRecipe(20240105, 3, 1, 101, 7, 2);
    addMenuFood(20240106, 1, 1, 1, QStringLiteral("11220"), 50, 30);
    addMenuFood(20240106, 1, 2, 2, QStringLiteral("11220"), 30, 30);
    build(20240105, 20240106);
    ASSERT_EQ(dateRows.size(), 3u);
    ASSERT_EQ(kindRows.size(), 2u);
    EXPECT_EQ(kindRows[0][1], QStringLiteral("鶏肉"));
    // The recipe is planned for its own 2 servings, so its 100 g count in full and the 50 g of the
    // food row are added.
    EXPECT_EQ(kindRows[0][2], QStringLiteral("150g"));
    EXPECT_EQ(kindRows[1][1], QStringLiteral("鶏肉（自分の食品）"));
    EXPECT_EQ(kindRows[1][2], QStringLiteral("30g"));
}

TEST_F(KaimonoBuild, OnlyTheFamilysMenuTableOfThePeriodCounts)
{
    addMenuFood(20240105, 1, 1, 1, QStringLiteral("06061"), 100, 30);
    addMenuFood(20240105, 1, 2, 1, QStringLiteral("12004"), 1, 50, 0, 1, 1);  // a person's
    addMenuFood(20240105, 1, 3, 1, QStringLiteral("12004"), 1, 50, 0, 2);     // a collection
    addMenuFood(20240107, 1, 1, 1, QStringLiteral("12004"), 1, 50);           // after the end
    // Eating out needs no shopping and must add no row, although it lies within the period.
    addMenuEatingOut(20240105, 2, 1, 3);
    // The period ends on the 6th, so the row of the 7th falls out, and of the rest only the
    // cabbage remains.
    build(20240101, 20240106);
    ASSERT_EQ(dateRows.size(), 1u);
    EXPECT_EQ(dateRows[0][3], QStringLiteral("キャベツ"));
}

TEST_F(KaimonoBuild, ADishNameStandsOnItsFirstRowOnly)
{
    addRecipe(101, 7, QStringLiteral("親子丼"), 2);
    addIngredient(101, 7, 1, 1, QStringLiteral("11220"), 100, 30);
    addIngredient(101, 7, 2, 1, QStringLiteral("12004"), 2, 50);
    addMenuRecipe(20240105, 3, 1, 101, 7, 2);
    addMenuRecipe(20240106, 1, 1, 101, 7, 2);
    addMenuFood(20240106, 1, 2, 1, QStringLiteral("06061"), 100, 30);
    build(20240105, 20240106);
    ASSERT_EQ(dateRows.size(), 5u);
    // The same dish is planned on both days in direct succession, so its name is not repeated for
    // the second day: rows 1 to 3 stay blank, although row 2 starts a new date. A food planned
    // without a recipe stands under its own name, as the cabbage in row 4 does.
    const QStringList dishes{dateRows[0][2], dateRows[1][2], dateRows[2][2], dateRows[3][2],
                             dateRows[4][2]};
    EXPECT_EQ(dishes, (QStringList{QStringLiteral("親子丼"), QString(), QString(), QString(),
                                   QStringLiteral("キャベツ")}));
    EXPECT_EQ(dateRows[2][1], QStringLiteral("1/6"));
    // The date, too, stands only on the first row of its day.
    EXPECT_EQ(dateRows[3][1], QString());
}

TEST_F(KaimonoBuild, APeriodWithoutMenusGivesNoRows)
{
    build(20240101, 20240131);
    EXPECT_TRUE(dateRows.empty());
    EXPECT_TRUE(kindRows.empty());
}

TEST_F(KaimonoBuild, TicksOfOneOrderStayOutOfTheOther)
{
    addMenuFood(20240105, 1, 1, 1, QStringLiteral("06061"), 100, 30);
    build(20240105, 20240105);
    // The rows kept by build() are copies, so the changed flag shows only when the book is asked
    // for its rows again.
    book.list()[0].KaFlg = 0;
    EXPECT_EQ(book.dateOrderRows()[0][0], QString());
    EXPECT_EQ(book.kindOrderRows()[0][0], QStringLiteral("◎"));
}

}  // namespace
}  // namespace recipebook::shoppingtest
