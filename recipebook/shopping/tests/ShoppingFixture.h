#pragma once

#include <QString>

#include "recipebook/testsupport/RyoriFixture.h"

class QWidget;

namespace recipebook::shoppingtest {

// A fresh installation with a few foods, and helpers that write menu rows, recipes and goods
// into the real databases.
class ShoppingTest : public ryoritest::RyoriTest
{
protected:
    void SetUp() override;

    void addFood(int kubun, const QString& cd, const QString& name);
    void addRecipe(int kubun, int cd, const QString& name, int servings);
    void addIngredient(int kubun, int cd, int no, int zaiKubun, const QString& zaiCd, float amount,
                       int tani, int dispType = 0);
    // A family menu row of the menu table (group 1, the family's rows).
    void addMenuFood(int date, int meal, int seq, int kubun, const QString& cd, float amount,
                     int tani, int dispType = 0, int group = 1, int person = 0);
    void addMenuRecipe(int date, int meal, int seq, int kubun, int cd, float servings);
    void addMenuEatingOut(int date, int meal, int seq, int number);
    void addGoods(int number, const QString& name);
    int goodsCount();

    // Clicks the middle of a grid cell as a person would.
    static void clickGridCell(QWidget* grid, int row, int col);
};

}  // namespace recipebook::shoppingtest
