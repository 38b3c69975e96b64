/*
 * Checks the food card's number notation, its code building and its database store without opening
 * a window. The store tests save a sample food in collection 3 and then read it back through the
 * store or count rows straight from the tables, also after saves, deletes and commits that are
 * made to fail. Keys carry the padded code, while the tables hold it without its trailing blanks.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include "FoodCardFixture.h"
#include "recipebook/foodcard/FoodCardStore.h"
#include "recipebook/foodcard/FoodValues.h"

namespace recipebook::foodtest {
namespace {

using foodcard::FoodCardStore;
using foodcard::FoodData;
using foodcard::FoodFailure;
using foodcard::FoodKey;
namespace fv = foodcard::FoodValues;

TEST(FoodValuesTest, DerivedValuesAndNotation)
{
    struct Case
    {
        double value;
        int decimals;
        const char* text;
    };
    // Salt is sodium times 2.54 divided by 1000: 1000 gives 2.54, shown as 2.5 or 2.54, and 2500
    // gives 6.35, expected here as 6.3. The way back is 2.5 / 2.54 * 1000 = 984.25, shown as 984.
    const Case cases[] = {
        {fv::FncSaltFromSodium(1000), 1, "2.5"}, {fv::FncSaltFromSodium(1000), 2, "2.54"},
        {fv::FncSaltFromSodium(2500), 1, "6.3"}, {fv::FncSodiumFromSalt(2.5), 0, "984"},
        {fv::FncKjFromKcal(100), 0, "418"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fv::FncDigits(c.value, c.decimals), QString::fromUtf8(c.text));
    EXPECT_EQ(fv::FncFormat(12.345F, 2), QStringLiteral("12.35"));
    // 12.5 is exact in binary, so the expected 13 rules out rounding a half to the even neighbour,
    // which would give 12.
    EXPECT_EQ(fv::FncFormat(12.5F, 0), QStringLiteral("13"));
    EXPECT_EQ(fv::FncWaste(150), 100);
    // The three negative marks have to survive being shown and read again; one that came back as
    // another number would be stored as an amount.
    for (float mark : {-1.0F, -9.0F, -99.0F}) EXPECT_EQ(fv::FncParse(fv::FncFormat(mark, 1)), mark);
    EXPECT_EQ(fv::FncFormat(-1, 1), QStringLiteral("Tr"));
    EXPECT_EQ(fv::FncFormat(-9, 1), QStringLiteral("－"));
    EXPECT_EQ(fv::FncFormat(-99, 1), QStringLiteral("(0)"));
}

TEST(FoodCodeTest, CardCodeAndStoredForm)
{
    // The group is padded to two digits and the number to three, so 7 and 12 make 07012. Two
    // places follow for the suffix: none leaves two blanks, "A" leaves one, and a full-width kana
    // fills both.
    EXPECT_EQ(foodcard::FncMakeCode("7", "12", ""), QStringLiteral("07012  "));
    EXPECT_EQ(foodcard::FncMakeCode("7", "12", "A"), QStringLiteral("07012A "));
    EXPECT_EQ(foodcard::FncMakeCode("7", "12", "あ"), QStringLiteral("07012あ"));
    EXPECT_EQ(foodcard::FncStoredCode(QStringLiteral("07012  ")), QStringLiteral("07012"));
}

// A food with its values flagged as shown, one ordinary amount, the three marks and two
// conversions. The first conversion has unit 0, so that a save can be seen to drop it.
FoodData sample()
{
    FoodData d;
    d.nm1 = QStringLiteral("母のジャム");
    d.yomi1 = QStringLiteral("ははのじゃむ");
    // Values count from 1, so slot 0 is left alone and the last index is the count itself.
    for (size_t i = 1; i <= foodcard::kValueCount; ++i) d.shown[i] = true;
    d.values[2] = 250;  // kcal
    d.values[5] = -1;   // Tr
    d.values[6] = -9;   // －
    d.values[7] = -99;  // (0)
    d.kanzan = {{0, 5}, {41, 15}};
    return d;
}

TEST_F(FoodCardTest, SavedFoodReadsBackWithMarksAndWithoutGaps)
{
    FoodCardStore store(db);
    const FoodKey key{3, QStringLiteral("07012  "), 0};
    // A first argument of 0 saves as a new food; the overwriting tests below pass 1.
    ASSERT_TRUE(store.FncSave(0, key, sample(), true, nullptr));
    EXPECT_EQ(count(QStringLiteral("S_食品マスタ"), QStringLiteral("ShCd='07012' AND ShKubun=3")),
              1);
    const auto d = store.FncLoad(key);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->nm1, QStringLiteral("母のジャム"));
    EXPECT_EQ(d->values[2], 250.0F);
    EXPECT_EQ(d->values[5], -1.0F);
    EXPECT_EQ(d->values[6], -9.0F);
    EXPECT_EQ(d->values[7], -99.0F);
    ASSERT_EQ(d->kanzan.size(), 1U);  // the row without a unit is left out
    EXPECT_EQ(d->kanzan[0].taniCd, 41);
    // The surviving conversion was second in the list but is stored as number 1: rows are numbered
    // after the dropped ones are gone, not by their place on the card.
    EXPECT_EQ(value("Shoku.mdb", "ShKanzanNo", "S_換算値", "ShKubun=3"), QStringLiteral("1"));
}

TEST_F(FoodCardTest, SaveAsNewOverAnExistingCodeWritesNothing)
{
    addFood(3, "07012", 0, "既存");
    FoodCardStore store(db);
    FoodFailure f;
    EXPECT_FALSE(store.FncSave(0, {3, QStringLiteral("07012  "), 0}, sample(), true, &f));
    EXPECT_TRUE(f.masterDup);
    // Only a master row was added beforehand, so a single row in either of these tables would come
    // from the refused save.
    EXPECT_EQ(count(QStringLiteral("S_栄養成分値"), QStringLiteral("ShKubun=3")), 0);
    EXPECT_EQ(count(QStringLiteral("S_食品サブマスタ"), QStringLiteral("ShKubun=3")), 0);
}

TEST_F(FoodCardTest, OverwriteKeepsUnshownValuesAddsMissingRowsAndRenamesShapes)
{
    FoodCardStore store(db);
    const FoodKey key{3, QStringLiteral("07012  "), 0};
    FoodData d = sample();
    // Ten values lie in each stored row, so index 12 is the second value of row 2.
    d.values[12] = 33;  // row 2
    ASSERT_TRUE(store.FncSave(0, key, d, true, nullptr));
    // A second shape of the same code with a name of its own. Overwriting shape 0 has to rename
    // this one too, which the last check looks at.
    addFood(3, "07012", 1001, "旧名");
    // Takes away the last of the five value rows, so the overwrite has to insert it instead of
    // updating it. The count of 5 further down shows that it did.
    shoku(QStringLiteral("DELETE FROM S_栄養成分値 WHERE ShItemCd=5"));
    FoodData edit = sample();
    edit.nm1 = QStringLiteral("新名");
    // The edit does not carry the 33 of value 12. That number survives only if the save takes the
    // values not flagged here from the stored rows.
    edit.shown = {};
    edit.shown[2] = true;  // the card shows only the energy
    edit.values[2] = 300;
    ASSERT_TRUE(store.FncSave(1, key, edit, true, nullptr));
    const auto back = store.FncLoad(key);
    EXPECT_EQ(back->values[2], 300.0F);
    EXPECT_EQ(back->values[12], 33.0F);  // not shown: as stored
    EXPECT_EQ(back->values[5], -1.0F);
    EXPECT_EQ(count(QStringLiteral("S_栄養成分値"), QStringLiteral("ShKubun=3 AND ShKeijyoCd=0")),
              5);
    EXPECT_EQ(value("Shoku.mdb", "ShNm1", "S_食品マスタ", "ShKeijyoCd=1001"),
              QStringLiteral("新名"));
}

TEST_F(FoodCardTest, DeleteFailingAtTheThirdTableBringsTheFirstTwoBack)
{
    FoodCardStore store(db);
    const FoodKey key{3, QStringLiteral("07012  "), 0};
    ASSERT_TRUE(store.FncSave(0, key, sample(), true, nullptr));
    FoodFailure f;
    // The third argument names the table at which the delete is made to fail. The two tables
    // counted below have been emptied by then, so their rows must come back.
    EXPECT_FALSE(store.FncDelete(key, &f, QStringLiteral("S_栄養成分値")));
    EXPECT_EQ(f.table, QStringLiteral("S_栄養成分値"));
    EXPECT_EQ(count(QStringLiteral("S_食品マスタ"), QStringLiteral("ShKubun=3")), 1);
    EXPECT_EQ(count(QStringLiteral("S_食品サブマスタ"), QStringLiteral("ShKubun=3")), 1);
    // The same delete without the forced failure empties each table, which also shows that the
    // failed attempt left the connection usable.
    EXPECT_TRUE(store.FncDelete(key, &f));
    for (const QString& t : FoodCardStore::tables())
        EXPECT_EQ(count(t, QStringLiteral("ShKubun=3")), 0) << t.toStdString();
}

// A commit that fails is reported, leaves nothing of the save or the delete behind, and the
// next save commits only itself.
TEST_F(FoodCardTest, FailedCommitIsReportedAndLeavesNothingBehind)
{
    FoodCardStore store(db);
    const FoodKey key{3, QStringLiteral("07012  "), 0};
    const FoodKey other{3, QStringLiteral("07013  "), 0};
    {
        // The breaker makes the commit fail, not the statements before it, so the rows have
        // already been written inside the transaction when the error comes. Its block ends before
        // the next save.
        ryoritest::CommitBreaker breaker(ryoriFolder(), QStringLiteral("Shoku.mdb"));
        ASSERT_TRUE(breaker.armed());
        FoodFailure f;
        EXPECT_FALSE(store.FncSave(0, key, sample(), true, &f));
        EXPECT_FALSE(f.table.isEmpty());
        // A refused commit must not look like a code that already exists, since the two call for
        // different messages.
        EXPECT_FALSE(f.duplicate);
        breaker.disarm();
    }
    for (const QString& t : FoodCardStore::tables())
        EXPECT_EQ(count(t, QStringLiteral("ShKubun=3")), 0) << t.toStdString();
    // The next save writes its own food and nothing of the failed one.
    FoodData d = sample();
    d.nm1 = QStringLiteral("次の食品");
    // If the failed save had left its transaction open, this commit would carry 07012 along and
    // the master count below would be 2 instead of 1.
    ASSERT_TRUE(store.FncSave(0, other, d, true, nullptr));
    EXPECT_EQ(count(QStringLiteral("S_食品マスタ"), QStringLiteral("ShKubun=3")), 1);
    EXPECT_EQ(count(QStringLiteral("S_栄養成分値"), QStringLiteral("ShKubun=3")), 5);
    EXPECT_EQ(value("Shoku.mdb", "ShNm1", "S_食品マスタ", "ShKubun=3"), QStringLiteral("次の食品"));

    // A delete whose commit fails keeps the food whole.
    {
        ryoritest::CommitBreaker breaker(ryoriFolder(), QStringLiteral("Shoku.mdb"));
        ASSERT_TRUE(breaker.armed());
        FoodFailure f;
        EXPECT_FALSE(store.FncDelete(other, &f));
        EXPECT_FALSE(f.table.isEmpty());
        breaker.disarm();
    }
    EXPECT_EQ(count(QStringLiteral("S_食品マスタ"), QStringLiteral("ShKubun=3")), 1);
    EXPECT_EQ(count(QStringLiteral("S_栄養成分値"), QStringLiteral("ShKubun=3")), 5);
    // An overwrite and a delete that both succeed show that the failed delete did not block the
    // store.
    EXPECT_TRUE(store.FncSave(1, other, d, true, nullptr));
    EXPECT_TRUE(store.FncDelete(other, nullptr));
    for (const QString& t : FoodCardStore::tables())
        EXPECT_EQ(count(t, QStringLiteral("ShKubun=3")), 0) << t.toStdString();
}

TEST_F(FoodCardTest, UsageInRecipesAndMenus)
{
    const FoodKey key{3, QStringLiteral("07012  "), 0};
    QString usage;
    ASSERT_TRUE(FoodCardStore::FncUseCheck(ryoriFolder(), key, &usage));
    EXPECT_TRUE(usage.isEmpty());
    exec(ryoriFolder(), "Ryori.mdb",
         QStringLiteral(
             "INSERT INTO R_料理材料 VALUES(1,1,0,1,3,'07012',0,100,0,10,100,0,'','',0)"));
    // One ingredient row with the same collection, code and shape is enough. The text names
    // recipes only, as no menu uses the food.
    ASSERT_TRUE(FoodCardStore::FncUseCheck(ryoriFolder(), key, &usage));
    EXPECT_EQ(usage, QStringLiteral("料理"));
    // With the menu database gone the check cannot be finished. False then means "not known" and
    // not "unused", so a caller has to refuse the delete.
    QFile::remove(ryoriFolder() + QStringLiteral("Kondt.mdb"));
    EXPECT_FALSE(FoodCardStore::FncUseCheck(ryoriFolder(), key, &usage));
}

TEST_F(FoodCardTest, AutomaticNumberIgnoresCodesNumbered999)
{
    FoodCardStore store(db);
    EXPECT_EQ(store.FncNextNumber(3, 7), 1);
    addFood(3, "07012", 0, "a");
    addFood(1, "07500", 0, "other collection");
    // The highest number of group 7 in collection 3 is 12, so 13 follows; the 500 belongs to
    // collection 1 and does not count.
    EXPECT_EQ(store.FncNextNumber(3, 7), 13);
    addFood(3, "07998", 0, "b");
    addFood(3, "07999", 0, "c");
    // 999 is left out when the highest number is sought, so 998 still leads to 999 although that
    // code is taken. The duplicate is then caught when the food is saved.
    EXPECT_EQ(store.FncNextNumber(3, 7), 999);
}

TEST_F(FoodCardTest, FamilyShapesAreNumberedFrom1001AndKeptWhileUsed)
{
    FoodCardStore store(db);
    const int16_t first = store.FncAddShape(QStringLiteral("わが家の刻み"));
    EXPECT_EQ(first, 1001);
    // 0 instead of a number says that the name exists already; no second shape is added, as the
    // next name still gets 1002.
    EXPECT_EQ(store.FncAddShape(QStringLiteral("わが家の刻み")), 0);
    EXPECT_EQ(store.FncAddShape(QStringLiteral("わが家の輪切り")), 1002);
    addFood(3, "07012", 1001, "梅");
    bool inUse = false;
    // The food added above uses shape 1001, which holds it; shape 1002 is used by no food and can
    // go.
    EXPECT_FALSE(store.FncDeleteShape(1001, &inUse));
    EXPECT_TRUE(inUse);
    EXPECT_TRUE(store.FncDeleteShape(1002, &inUse));
    EXPECT_EQ(count(QStringLiteral("S_形状"), QStringLiteral("ShKeijyoCd=1002")), 0);
}

}  // namespace
}  // namespace recipebook::foodtest
