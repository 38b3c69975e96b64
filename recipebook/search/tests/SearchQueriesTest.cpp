/*
 * Checks SearchQueries against real database files: foods by sound, group and key, recipes by
 * condition, budget, time and ingredients, and the data behind the search buttons. The tests that
 * need rows add them with the fixture's helpers, then call open(), run a query and compare the
 * names left in Shoku or Ryori, mostly in exact order, along with the count text. The object keeps
 * its settings between queries, so within a test the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "SearchFixture.h"
#include "common/db/clsDBIO.h"
#include "recipebook/search/SearchQueries.h"

using namespace recipebook;

namespace {

const QList<int32_t> kAll{1, 2, 3, 4, 5, 6, 101, kAllCollections};

class Queries : public searchtest::SearchTest
{
protected:
    SearchQueries& open()
    {
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void and
        // this one returns a reference.
        EXPECT_TRUE(set.DbOpen(ryoriFolder(), "Set.mdb"));
        EXPECT_TRUE(shoku.DbOpen(ryoriFolder(), "Shoku.mdb"));
        EXPECT_TRUE(ryoriDb.DbOpen(ryoriFolder(), "Ryori.mdb"));
        q = std::make_unique<SearchQueries>(&set, &shoku, &ryoriDb);
        return *q;
    }
    QStringList foods() const
    {
        QStringList out;
        for (const FoodRow& r : q->Shoku) out << r.text;
        return out;
    }
    QStringList recipes() const
    {
        QStringList out;
        for (const RecipeLine& l : q->Ryori) out << l.name;
        return out;
    }

    common::clsDBIO set, shoku, ryoriDb;
    // Declared after the databases so that it is destroyed before them; it was given their
    // addresses.
    std::unique_ptr<SearchQueries> q;
};

}  // namespace

TEST(Gojuon, SeventyCaptionsFiveToARowWithTheBlankOfTheYaRow)
{
    const QStringList captions = FncGojuonList().split(',');
    ASSERT_EQ(captions.size(), 70);
    EXPECT_EQ(captions[0], "あ");
    // Index 39 is 7 * 5 + 4, the last cell of the eighth row. The blank caption keeps the later
    // sounds in their columns.
    EXPECT_EQ(captions[39], "  ");
    EXPECT_EQ(captions[69], "ぽ");
}

TEST_F(Queries, AnInitialSoundListsMainNamesThenSecondNames)
{
    addSampleFoods();
    open().FncShokuSearch("50音", "と");
    // Four main names by reading, then two second names marked ☆. 鶏肉 is found by both of its names
    // and counts twice; ししとう appears through its second name alone. 豆腐 is left out because of its
    // dispFlg 1.
    EXPECT_EQ(foods(), (QStringList{"トウモロコシ", "トマト", "自家製トマトソース", "鶏肉",
                                    "☆とうがらし(甘)", "☆とり肉"}));
    EXPECT_EQ(q->countText, "6件");
    EXPECT_EQ(q->Shoku[1].key, (KekkaShokuRec{1, "06182", 0}));
    // A food of another collection is drawn in black; the delivered ones keep the list's colour.
    EXPECT_EQ(q->Shoku[2].color, QColor(0, 0, 0));
    EXPECT_FALSE(q->Shoku[1].color.isValid());
}

TEST_F(Queries, DisplaySettingsShapeTheFoodLists)
{
    addSampleFoods();
    addFood(
        {1, "04033", 0, "とうもろこし油", "コーン油", "とうもろこしあぶら", "こーんあぶら", 0, 1});
    addFood({1, "06100", 0, "たまねぎ", "オニオン", "たまねぎ", "おにおん", 0, 1});
    open();
    // DSPMODE2 is 1 in both cases, which drops the ☆ rows. DSPMODE1 1 brings in 豆腐, whose reading
    // とうふ sorts first.
    struct
    {
        int dspMode1, dspMode2;
        QStringList expected;
    } cases[] = {
        {0, 1, {"トウモロコシ", "とうもろこし油", "トマト", "自家製トマトソース", "鶏肉"}},
        {1, 1, {"豆腐", "トウモロコシ", "とうもろこし油", "トマト", "自家製トマトソース", "鶏肉"}},
    };
    for (const auto& c : cases) {
        q->DSPMODE1 = uint8_t(c.dspMode1);
        q->DSPMODE2 = uint8_t(c.dspMode2);
        q->FncShokuSearch("50音", "と");
        EXPECT_EQ(foods(), c.expected) << c.dspMode1;
    }
    // The frequently used foods keep their second names whatever DSPMODE2 says.
    q->FncShokuUse();
    // DSPMODE2 is still 1 from the last case, yet two foods give four rows, each with its second
    // name.
    EXPECT_EQ(foods(), (QStringList{"たまねぎ", "とうもろこし油", "☆オニオン", "☆コーン油"}));
    EXPECT_EQ(q->countText, "4件");
}

TEST_F(Queries, FoodGroupsListTheirCodesAndAShapeFollowsTheName)
{
    addSampleFoods();
    addItem(1, "食品群", 90, "その他", "YES");
    open();
    q->FncShokuSearch("食品群", "野菜類");
    // The foods found have codes that start with 06. その他, added above as number 90, finds 90001 in
    // the same way.
    EXPECT_EQ(foods(), (QStringList{"キャベツ", "ししとう", "トマト", "ミニトマト･せん切り",
                                    "☆とうがらし(甘)"}));
    q->orderByCode = true;
    q->FncShokuSearch("食品群", "野菜類");
    // Reading and code give these four the same order. The comparison stops there, so the place of
    // the ☆ row is left open.
    EXPECT_EQ(foods().mid(0, 4),
              (QStringList{"キャベツ", "ししとう", "トマト", "ミニトマト･せん切り"}));
    q->FncShokuSearch("食品群", "その他");
    EXPECT_EQ(foods(), QStringList{"自家製トマトソース"});
}

TEST_F(Queries, AButtonWithoutItsRowListsNothing)
{
    addSampleFoods();
    addSampleRecipes();
    // The fourth flag is the one the search reads for ビタミンC, and the second flag of the recipe key
    // below the one for 主菜.
    addFoodKey(1, "06182", 0, 1, 4);
    addRecipeKey(1, 1, 4, 2);
    open();
    q->FncShokuKeySearch("栄養素", "ビタミンC");
    EXPECT_EQ(foods(), QStringList{"トマト"});
    EXPECT_EQ(q->countText, "1件");
    struct
    {
        const char* method;
        const char* key;
    } foodCases[] = {{"栄養素", "ない栄養素"}, {"ない区分", "ビタミンC"}, {"食品群", "ない群"}};
    for (const auto& c : foodCases) {
        if (QString::fromUtf8(c.method) == "食品群")
            q->FncShokuSearch(c.method, c.key);
        else
            q->FncShokuKeySearch(c.method, c.key);
        EXPECT_TRUE(q->Shoku.empty()) << c.method << c.key;
        EXPECT_EQ(q->countText, "0件");
    }
    QString condition;
    q->SubMakeRyoriKeyJoken("料理の種類", "主菜", condition);
    q->SubDispRyoriKeyList(condition, kAll);
    EXPECT_EQ(recipes(), QStringList{"肉じゃが"});
    // condition still holds the text for 主菜, so the check below proves that an unknown key clears
    // it and does not just leave it alone. The empty condition then has to find nothing, whereas
    // SubDispRyoriList takes an empty one as no restriction.
    q->SubMakeRyoriKeyJoken("料理の種類", "ない種類", condition);
    EXPECT_TRUE(condition.isEmpty());
    q->SubDispRyoriKeyList(condition, kAll);
    EXPECT_TRUE(q->Ryori.empty());
    EXPECT_EQ(q->countText, "0件");
}

TEST_F(Queries, AllCollectionsAreSearchedInBoxOrder)
{
    addSampleRecipes();
    open();
    q->SubDispRyoriList("", "", kAll);
    // Readings order the cards inside a collection (とり before にく), and collection 101 comes last.
    // オムライス is listed once, by card 0, although card 2 exists too.
    EXPECT_EQ(recipes(), (QStringList{"鶏の照り焼き", "肉じゃが", "オムライス", "あんかけ豆腐"}));
    EXPECT_EQ(q->countText, "4件");
    EXPECT_EQ(q->Ryori[2].key, (KekkaRyoriRec{2, 1, 0}));
    // With DispChk 1 the card with dispFlg 1, 鶏の照り焼き, disappears.
    q->DispChk = 1;
    q->SubDispRyoriList("", "", kAll);
    EXPECT_EQ(recipes(), (QStringList{"肉じゃが", "オムライス", "あんかけ豆腐"}));
    q->SubDispRyoriList("", "", {1});
    EXPECT_EQ(recipes(), QStringList{"肉じゃが"});
}

TEST_F(Queries, RecipeConditionsFromTheButtons)
{
    addSampleRecipes();
    open();
    // 指定なし must give the same cards as no condition. 50音 お finds オムライス by its main card, whose
    // reading is in katakana.
    struct
    {
        const char* method;
        const char* key;
        QStringList expected;
    } cases[] = {
        {"50音", "お", {"オムライス"}},
        {"50音", "と", {"鶏の照り焼き"}},
        {"調理区分", "煮る", {"肉じゃが", "あんかけ豆腐"}},
        {"材料区分", "肉", {"鶏の照り焼き", "肉じゃが"}},
        {"季節区分", "通年", {"鶏の照り焼き", "肉じゃが", "オムライス", "あんかけ豆腐"}},
        {"調理区分", "指定なし", {"鶏の照り焼き", "肉じゃが", "オムライス", "あんかけ豆腐"}},
    };
    for (const auto& c : cases) {
        QString condition;
        q->SubMakeRyoriJoken(c.method, c.key, condition);
        q->SubDispRyoriList(condition, "", kAll);
        EXPECT_EQ(recipes(), c.expected) << c.method << " " << c.key;
    }
    QString kind, ingredient;
    q->SubMakeRyoriJoken("調理区分", "煮る", kind);
    q->SubMakeRyoriJoken("材料区分", "豆腐・大豆", ingredient);
    // Both conditions must hold: 煮る alone finds 肉じゃが and あんかけ豆腐, and the ingredient kind keeps the
    // second.
    q->SubDispRyoriList(kind, ingredient, kAll);
    EXPECT_EQ(recipes(), QStringList{"あんかけ豆腐"});
}

TEST_F(Queries, BudgetAndCookingTime)
{
    addSampleRecipes();
    open();
    // The budget is an upper limit: 450 takes the cards at 400 and 300 but not the one at 500.
    // オムライス has price 0 and stays out even at 999999.
    struct
    {
        const char* budget;
        QStringList expected;
    } cases[] = {{"", {}},
                 {"0", {}},
                 {"450", {"鶏の照り焼き", "あんかけ豆腐"}},
                 {"999999", {"鶏の照り焼き", "肉じゃが", "あんかけ豆腐"}}};
    for (const auto& c : cases) {
        q->SubDispRyoriYosan(c.budget, kAll);
        EXPECT_EQ(recipes(), c.expected) << c.budget;
        EXPECT_EQ(q->countText, QString::number(c.expected.size()) + "件");
    }
    // The time is matched exactly: あんかけ豆腐 with time 1 is not listed under 2.
    q->SubDispRyoriTime(2, kAll);
    EXPECT_EQ(recipes(), (QStringList{"鶏の照り焼き", "オムライス"}));
}

TEST_F(Queries, IngredientsListEachCardOnce)
{
    addSampleRecipes();
    // 肉じゃが holds 11130 twice and must still be listed once. The main オムライス card has its 02017 row
    // with a last value of 0 and is not found by it; the child card is found by 11130.
    addIngredient(1, 1, 0, 1, 1, "11130", 1);
    addIngredient(1, 1, 0, 2, 1, "02017", 1);
    addIngredient(1, 1, 0, 3, 1, "11130", 1);
    addIngredient(101, 1, 0, 1, 1, "11130", 1);
    addIngredient(2, 1, 2, 1, 1, "11130", 1);
    addIngredient(2, 1, 0, 1, 1, "02017", 0);
    open();
    ASSERT_TRUE(q->FncAddZairyou(1, "11130", 0));
    ASSERT_TRUE(q->FncAddZairyou(1, "02017", 0));

    // false accepts a card with at least one of the foods, true asks for all of them, which leaves
    // 肉じゃが alone.
    EXPECT_EQ(q->FncZaiKensaku(false, kAll), 3);
    EXPECT_EQ(recipes(), (QStringList{"肉じゃが", "オムライス", "あんかけ豆腐"}));
    // The child card's row shows the main card's name and keeps its own card number.
    EXPECT_EQ(q->Ryori[1].key, (KekkaRyoriRec{2, 1, 2}));
    EXPECT_EQ(q->countText, "3件");

    EXPECT_EQ(q->FncZaiKensaku(true, kAll), 1);
    EXPECT_EQ(recipes(), QStringList{"肉じゃが"});
    EXPECT_EQ(q->ProKekkaNum, 1);

    // A third food no card holds: nothing.
    ASSERT_TRUE(q->FncAddZairyou(1, "06182", 0));
    EXPECT_EQ(q->FncZaiKensaku(true, kAll), 0);
    EXPECT_EQ(q->countText, "0件");
    // There are three slots; a fourth food is refused and the count stays at 3.
    EXPECT_FALSE(q->FncAddZairyou(1, "06061", 0));
    EXPECT_EQ(q->zairyouCount(), 3);
}

TEST_F(Queries, AFridgeRangeFindsEveryCodeBetweenItsEnds)
{
    addSampleRecipes();
    addIngredient(1, 1, 0, 1, 1, "11130", 1);
    addIngredient(101, 1, 0, 1, 1, "11200", 1);
    addIngredient(1, 2, 0, 1, 1, "11201", 1);
    open();
    ASSERT_TRUE(q->FncAddZairyou(1, "11130", 0));
    // Gives slot 0 the range 11100 to 11200 with both ends included: 11130 and 11200 are found,
    // 11201 is not.
    q->SubSetZairyouRange(0, 1, "11100", 0, 1, "11200", 0);
    EXPECT_EQ(q->FncZaiKensaku(false, kAll), 2);
    EXPECT_EQ(recipes(), (QStringList{"肉じゃが", "あんかけ豆腐"}));
}

TEST_F(Queries, RemovingAnIngredientMovesTheLaterSlotsUp)
{
    open();
    q->FncAddZairyou(1, "A", 0);
    q->FncAddZairyou(1, "B", 0);
    q->FncAddZairyou(1, "C", 0);
    // The range belongs to slot 2, food C. After slot 0 is removed it must stand in slot 1 beside
    // C, and slot 2 must be free.
    q->SubSetZairyouRange(2, 1, "C0", 0, 1, "C9", 0);
    q->SubRemoveZairyou(0);
    EXPECT_EQ(q->ZaikenJoken[0].ZaiCd, "B");
    EXPECT_EQ(q->ZaikenJoken[1].ZaiCd, "C");
    EXPECT_EQ(q->ZaikenJoken[1].FromCd, "C0");
    EXPECT_EQ(q->ZaikenJoken[2].InUse, 0);
    EXPECT_EQ(q->zairyouCount(), 2);
    // Without a collection to search the result is 0, even with foods set.
    EXPECT_EQ(q->FncZaiKensaku(false, {}), 0);
}

TEST_F(Queries, ButtonDataFromTheCodeTable)
{
    open();
    // 3 loads both halves of the data; the last two checks show that 1 leaves the recipe options
    // empty and 2 the food options.
    const SearchButtonData d = q->FncLoadButtonData(3);
    EXPECT_EQ(d.shOptions, (QStringList{"食品群", "栄養素", "よく使う食品"}));
    EXPECT_EQ(d.shCounts[0], 18);
    EXPECT_EQ(d.ryOptions,
              (QStringList{"調理区分", "季節区分", "料理の種類", "料理の特徴", "調理時間"}));
    EXPECT_TRUE(d.ryButtons[0].endsWith(",指定なし"));
    EXPECT_EQ(d.ryCounts[0], 8);
    EXPECT_TRUE(d.hasZairyouOption);
    EXPECT_TRUE(d.zaiKubunList.endsWith(",指定なし"));
    EXPECT_EQ(d.zaiKubunCount, 11);
    ASSERT_EQ(d.collections.size(), 7);
    EXPECT_EQ(d.collections.last().second, 101);
    EXPECT_TRUE(q->FncLoadButtonData(1).ryOptions.isEmpty());
    EXPECT_TRUE(q->FncLoadButtonData(2).shOptions.isEmpty());
}
