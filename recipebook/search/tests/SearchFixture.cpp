/*
 * Writes test rows straight into the installation's Shoku.mdb, Ryori.mdb and Set.mdb with INSERT
 * statements. The add helpers each write one row and fill columns the tests do not vary with
 * constants; the two sample methods call them to build the common foods and recipes. The values
 * carry no column names, so their order must match the tables that loadTables provides.
 */
#include "SearchFixture.h"

namespace recipebook::searchtest {

void SearchTest::SetUp()
{
    RyoriTest::SetUp();
    loadTables();
}

void SearchTest::addFood(const Food& f)
{
    // Each arg call fills the lowest-numbered marker still left, so the calls must keep the
    // markers' order. The call with four texts fills %4 to %7 in one pass.
    exec(ryoriFolder(), "Shoku.mdb",
         QStringLiteral("INSERT INTO S_食品マスタ VALUES(%1,'%2',%3,'%4','%5','%6','%7','','','',"
                        "0,0,%8,0,0,%9,0)")
             .arg(f.kubun)
             .arg(QString::fromUtf8(f.cd))
             .arg(f.keijyo)
             .arg(QString::fromUtf8(f.nm1), QString::fromUtf8(f.nm2), QString::fromUtf8(f.yomi1),
                  QString::fromUtf8(f.yomi2))
             .arg(f.dispFlg)
             .arg(f.useFlg));
}

void SearchTest::addFoodKey(int kubun, const char* cd, int keijyo, int type, int flag)
{
    QString flags;
    // One flag of ten is set: flag 4 gives ",0,0,0,1,0,0,0,0,0,0". The text brings its own leading
    // comma, which is why %4%5 has none between. A flag outside 1 to 10 sets nothing.
    for (int i = 1; i <= 10; ++i) flags += i == flag ? QStringLiteral(",1") : QStringLiteral(",0");
    exec(ryoriFolder(), "Shoku.mdb",
         QStringLiteral("INSERT INTO S_食品検索 VALUES(%1,'%2',%3,%4%5)")
             .arg(kubun)
             .arg(QString::fromUtf8(cd))
             .arg(keijyo)
             .arg(type)
             .arg(flags));
}

void SearchTest::addRecipe(const Recipe& r)
{
    // Qt reads markers of two digits, so %10 and %11 are not taken for %1 with a digit behind it.
    exec(ryoriFolder(), "Ryori.mdb",
         QStringLiteral("INSERT INTO R_料理マスタ VALUES(%1,%2,%3,'%4','%5','',4,0,0,%6,%7,%8,%9,"
                        "%10,%11,20240101)")
             .arg(r.kubun)
             .arg(r.cd)
             .arg(r.sub)
             .arg(QString::fromUtf8(r.nm), QString::fromUtf8(r.yomi))
             .arg(r.tyori)
             .arg(r.zai)
             .arg(r.kisetu)
             .arg(r.dispFlg)
             .arg(r.price)
             .arg(r.time));
}

void SearchTest::addIngredient(int kubun, int cd, int sub, int no, int zaiKubun, const char* zaiCd,
                               int zaikey)
{
    exec(ryoriFolder(), "Ryori.mdb",
         QStringLiteral("INSERT INTO R_料理材料 VALUES(%1,%2,%3,%4,%5,'%6',0,100,0,30,100,0,'','',"
                        "%7)")
             .arg(kubun)
             .arg(cd)
             .arg(sub)
             .arg(no)
             .arg(zaiKubun)
             .arg(QString::fromUtf8(zaiCd))
             .arg(zaikey));
}

void SearchTest::addRecipeKey(int kubun, int cd, int type, int flag)
{
    QString flags;
    // Eight flags here, built as in addFoodKey; the card's third number is fixed at 0.
    for (int i = 1; i <= 8; ++i) flags += i == flag ? QStringLiteral(",1") : QStringLiteral(",0");
    exec(ryoriFolder(), "Ryori.mdb",
         QStringLiteral("INSERT INTO R_料理検索 VALUES(%1,%2,0,%3%4)")
             .arg(kubun)
             .arg(cd)
             .arg(type)
             .arg(flags));
}

void SearchTest::addItem(int kubun, const char* title, int no, const char* name, const char* memo)
{
    exec(ryoriFolder(), "Set.mdb",
         QStringLiteral("INSERT INTO 項目設定 VALUES(%1,'%2',%3,'%4','%5')")
             .arg(kubun)
             .arg(QString::fromUtf8(title))
             .arg(no)
             .arg(QString::fromUtf8(name), QString::fromUtf8(memo)));
}

void SearchTest::addSampleFoods()
{
    // The rows differ on purpose: second names, a reading in katakana, a food of collection 2, 豆腐
    // with dispFlg 1 and ミニトマト with shape 3. Expected lists depend on these details.
    addFood({1, "06182", 0, "トマト", "", "とまと", ""});
    addFood({1, "06061", 0, "キャベツ", "", "きゃべつ", ""});
    addFood({1, "11220", 0, "鶏肉", "とり肉", "とりにく", "とりにく"});
    addFood({1, "06093", 0, "ししとう", "とうがらし(甘)", "ししとう", "とうがらし"});
    addFood({1, "01131", 0, "トウモロコシ", "", "トウモロコシ", ""});
    addFood({2, "90001", 0, "自家製トマトソース", "", "とまとそーす", ""});
    addFood({1, "04032", 0, "豆腐", "", "とうふ", "", 1});
    addFood({1, "06183", 3, "ミニトマト", "", "みにとまと", ""});
}

void SearchTest::addSampleRecipes()
{
    // オムライス has two cards, 0 and 2, under the same number; 鶏の照り焼き is the one with dispFlg 1.
    addRecipe({1, 1, 0, "肉じゃが", "にくじゃが", 2, 1, 5, 0, 500, 3});
    addRecipe({1, 2, 0, "鶏の照り焼き", "とりのてりやき", 1, 1, 5, 1, 400, 2});
    addRecipe({2, 1, 0, "オムライス", "オムライス", 3, 3, 5, 0, 0, 2});
    addRecipe({2, 1, 2, "オムライス", "おむらいす", 3, 3, 5, 0, 0, 2});
    addRecipe({101, 1, 0, "あんかけ豆腐", "あんかけどうふ", 2, 4, 5, 0, 300, 1});
}

}  // namespace recipebook::searchtest
