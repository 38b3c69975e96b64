#pragma once

#include <QString>
#include <QStringList>

#include "recipebook/testsupport/RyoriFixture.h"

// A recipe-book installation with a few foods and recipes to find: a test adds the rows it
// needs with the helpers and opens the search on the databases of the data folder.
namespace recipebook::searchtest {

class SearchTest : public ryoritest::RyoriTest
{
protected:
    void SetUp() override;

    struct Food
    {
        int kubun;
        const char* cd;
        int keijyo;
        const char* nm1;
        const char* nm2;
        const char* yomi1;
        const char* yomi2;
        int dispFlg = 0;
        int useFlg = 0;
    };
    void addFood(const Food& f);
    void addFoodKey(int kubun, const char* cd, int keijyo, int type, int flag);

    struct Recipe
    {
        int kubun;
        int cd;
        int sub;
        const char* nm;
        const char* yomi;
        int tyori = 0;
        int zai = 0;
        int kisetu = 0;
        int dispFlg = 0;
        int price = 0;
        int time = 0;
    };
    void addRecipe(const Recipe& r);
    void addIngredient(int kubun, int cd, int sub, int no, int zaiKubun, const char* zaiCd,
                       int zaikey);
    void addRecipeKey(int kubun, int cd, int type, int flag);
    void addItem(int kubun, const char* title, int no, const char* name, const char* memo);

    // The foods and recipes most tests share.
    void addSampleFoods();
    void addSampleRecipes();
};

}  // namespace recipebook::searchtest
