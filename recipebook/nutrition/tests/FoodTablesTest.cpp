#include <gtest/gtest.h>

#include <QHash>

#include "common/db/clsDBIO.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/nutrition/FoodTables.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/nutrition/tests/NutritionFixture.h"
#include "recipebook/search/SearchQueries.h"

using namespace recipebook;
using namespace recipebook::nutrition;

namespace {

class DeliveredFoods : public test::NutritionTest
{
protected:
    void SetUp() override
    {
        NutritionTest::SetUp();
        ASSERT_TRUE(haveFoods()) << "the delivered templates could not be built";
        ASSERT_TRUE(shoku.DbOpen(ryoriFolder(), QStringLiteral("Shoku.mdb")));
    }
    common::clsDBIO shoku;
};

}  // namespace

TEST(StoredValue, MarksOfTheRawTable)
{
    struct Case
    {
        const char* cell;
        float value;
    } cases[] = {{"Tr", -1},      {"(Tr)", -1},      {"(0)", -99}, {"-", -9}, {"", -9},
                 {"12.3", 12.3f}, {"(12.3)", 12.3f}, {"0", 0},     {"x", -9}};
    for (const Case& c : cases)
        EXPECT_EQ(FoodTables::storedValue(QString::fromUtf8(c.cell)), c.value) << c.cell;
}

TEST(ListedName, TheMajorClassHeadingGoesTheRestStays)
{
    struct Case
    {
        const char* table;
        const char* listed;
    } cases[] = {
        {"＜牛乳及び乳製品＞ （液状乳類） 普通牛乳", "（液状乳類） 普通牛乳"},
        {"＜畜肉類＞ ぶた ［大型種肉］ もも 脂身つき 生", "ぶた ［大型種肉］ もも 脂身つき 生"},
        // Sub-class headings and bracketed kinds carry the meaning: they stay.
        {"（トマト類） 加工品 ホール 食塩無添加", "（トマト類） 加工品 ホール 食塩無添加"},
        {"こめ ［水稲めし］ 精白米 うるち米", "こめ ［水稲めし］ 精白米 うるち米"},
        {"鶏卵 全卵 生", "鶏卵 全卵 生"},
        // Nothing after the heading, or no closing mark: the name as it is.
        {"＜その他＞", "＜その他＞"},
        {"＜その他 あみ", "＜その他 あみ"},
        {" ＜魚類＞ あいなめ 生 ", "あいなめ 生"}};
    for (const Case& c : cases)
        EXPECT_EQ(FoodTables::listedName(QString::fromUtf8(c.table)), QString::fromUtf8(c.listed))
            << c.table;
}

TEST_F(DeliveredFoods, EnergyOfRiceAndEggAsPublished)
{
    struct Case
    {
        const char* code;
        float kcal;
        float kj;
    } cases[] = {{"01088", 156, 663}, {"12004", 142, 594}, {"01083", 342, 1455}};
    basSeibun::SeibunList list{0, 1, 2};
    for (const Case& c : cases) {
        float waste = -1;
        basSeibun::SeibunArray values{}, stored{};
        EXPECT_EQ(basSeibun::FncGetSeibunValues(shoku, 1, QString::fromLatin1(c.code), 0, waste,
                                                values, stored, list),
                  -1);
        EXPECT_EQ(values[1], c.kcal) << c.code;
        EXPECT_EQ(values[2], c.kj) << c.code;
    }
}

TEST_F(DeliveredFoods, SaltOfTableSaltAndATraceMark)
{
    float waste = -1;
    basSeibun::SeibunArray values{}, stored{};
    basSeibun::SeibunList list{0, 46};
    basSeibun::FncGetSeibunValues(shoku, 1, QStringLiteral("17012"), 0, waste, values, stored,
                                  list);
    EXPECT_FLOAT_EQ(values[46], 99.1f);
    // 01170 押麦 めし: sodium "Tr" is stored as -1 and counts as 0.
    list = {0, 8};
    basSeibun::FncGetSeibunValues(shoku, 1, QStringLiteral("01170"), 0, waste, values, stored,
                                  list);
    EXPECT_EQ(stored[8], -1.f);
    EXPECT_EQ(values[8], 0.f);
    EXPECT_EQ(waste, 0.f);
}

// Iron for women of 10-64 is the value with menses, as meals are planned with; salt is a goal
// of less than: an upper limit and no lower standard, so little salt is no shortfall.
TEST_F(DeliveredFoods, IronWithMensesAndSaltAsAnUpperLimit)
{
    struct Case
    {
        uint8_t age;
        uint8_t sex;  // 1 female, 2 male
        float iron;
        float saltUpper;
    } cases[] = {
        {35, 1, 10.5f, 6.5f}, {35, 2, 7.5f, 7.5f}, {12, 1, 12.0f, 6.5f}, {55, 1, 11.0f, 6.5f},
        {8, 1, 7.5f, 5.0f},   {70, 1, 6.0f, 6.5f}, {16, 2, 10.0f, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.age) << " sex " << int(c.sex));
        ASSERT_TRUE(basSeibun::SubGetKijun(c.age, 0, c.sex, 3));
        EXPECT_EQ(ryori().KijunSeibunLTbl[13], c.iron);
        EXPECT_EQ(ryori().KijunSeibunUTbl[46], c.saltUpper);
        EXPECT_EQ(ryori().KijunSeibunLTbl[46], -9.f);
        EXPECT_EQ(basSeibun::FncShownKijun(46), c.saltUpper);
    }
}

// Every delivered food has a reading and is listed under the kana key of its first sound, the
// foods whose names begin with a kanji among them.
TEST_F(DeliveredFoods, EveryFoodIsListedUnderTheKanaKeyOfItsReading)
{
    const QStringList keys = recipebook::FncGojuonList().split(u',');
    const QString small = QStringLiteral("ぁぃぅぇぉっゃゅょゎ");
    const QString large = QStringLiteral("あいうえおつやゆよわ");
    QHash<QString, QString> keyOf;
    const int16_t h =
        shoku.RcOpen(QStringLiteral("SELECT ShCd, ShYomi1"), QStringLiteral("FROM S_食品マスタ"),
                     QStringLiteral("WHERE ShKubun = 1"));
    ASSERT_GE(h, 1);
    do {
        const QString cd = shoku.GetData(h, QStringLiteral("ShCd"), QString()).toString();
        const QString yomi = shoku.GetData(h, QStringLiteral("ShYomi1"), QString()).toString();
        ASSERT_FALSE(yomi.isEmpty()) << cd.toStdString();
        QChar first = yomi.at(0);
        if (small.contains(first)) first = large.at(small.indexOf(first));
        EXPECT_TRUE(keys.contains(QString(first))) << cd.toStdString() << " " << yomi.toStdString();
        keyOf.insert(cd, QString(first));
    } while (shoku.RCNext(h));
    shoku.RcClose(h);
    ASSERT_EQ(keyOf.size(), 2478);
    // What each key lists, as the search lists it.
    QHash<QString, QString> listedUnder;
    for (const QString& key : keys) {
        if (key.trimmed().isEmpty()) continue;
        const int16_t k = shoku.RcOpen(
            QStringLiteral("SELECT ShCd"), QStringLiteral("FROM S_食品マスタ"),
            QStringLiteral("WHERE ShKubun = 1 AND ") + recipebook::FncYomiJoken("ShYomi1", key));
        ASSERT_GE(k, 0) << key.toStdString();
        if (k == 0) continue;
        do {
            listedUnder.insert(shoku.GetData(k, QStringLiteral("ShCd"), QString()).toString(), key);
        } while (shoku.RCNext(k));
        shoku.RcClose(k);
    }
    int missing = 0;
    for (auto it = keyOf.cbegin(); it != keyOf.cend(); ++it)
        if (listedUnder.value(it.key()) != it.value() && ++missing <= 10)
            ADD_FAILURE() << it.key().toStdString() << " not under " << it.value().toStdString();
    EXPECT_EQ(missing, 0);
    // Common foods, checked by hand: egg, milk, salt, sugar and sake.
    const struct
    {
        const char* code;
        const char* key;
    } common[] = {
        {"12004", "た"}, {"13003", "ふ"}, {"17012", "し"}, {"03003", "じ"}, {"16001", "せ"}};
    for (const auto& c : common)
        EXPECT_EQ(listedUnder.value(QString::fromLatin1(c.code)), QString::fromUtf8(c.key))
            << c.code;
}

// The foods are listed without the heading of their major class: milk and pork as a person
// looks for them, rice and eggs as the table names them.
TEST_F(DeliveredFoods, FoodsAreListedWithoutTheirMajorClassHeading)
{
    const struct
    {
        const char* code;
        const char* name;
    } cases[] = {{"13003", "（液状乳類） 普通牛乳"},
                 {"11130", "ぶた ［大型種肉］ もも 脂身つき 生"},
                 {"17007", "（しょうゆ類） こいくちしょうゆ"},
                 {"01088", "こめ ［水稲めし］ 精白米 うるち米"},
                 {"12004", "鶏卵 全卵 生"}};
    for (const auto& c : cases) {
        const int16_t h = shoku.RcOpen(
            QStringLiteral("SELECT ShNm1"), QStringLiteral("FROM S_食品マスタ"),
            QStringLiteral("WHERE ShKubun = 1 AND ShCd = '%1'").arg(QString::fromLatin1(c.code)));
        ASSERT_GE(h, 1) << c.code;
        EXPECT_EQ(shoku.GetData(h, QStringLiteral("ShNm1"), QString()).toString(),
                  QString::fromUtf8(c.name))
            << c.code;
        shoku.RcClose(h);
    }
    EXPECT_EQ(shoku.GetRcCount(QStringLiteral("S_食品マスタ"), QStringLiteral("ShNm1 LIKE '＜*'")),
              0);
}

TEST_F(DeliveredFoods, AllFoodsAndStandardsAreThere)
{
    EXPECT_EQ(shoku.GetRcCount(QStringLiteral("S_食品マスタ"), QString()), 2478);
    EXPECT_EQ(shoku.GetRcCount(QStringLiteral("S_栄養成分値"), QString()), 2478 * 5);
    common::clsDBIO kjnei;
    ASSERT_TRUE(kjnei.DbOpen(ryoriFolder(), QStringLiteral("KJNEi.mdb")));
    // Men of 30-49, activity Ⅲ: 2700 kcal; Ⅰ and Ⅱ both the low level 2300.
    ASSERT_TRUE(basSeibun::SubGetKijun(35, 0, 2, 3));
    EXPECT_EQ(ryori().KijunSeibunLTbl[1], 2700.f);
    EXPECT_EQ(ryori().KijunSeibunLTbl[3], -9.f);
    ASSERT_TRUE(basSeibun::SubGetKijun(35, 0, 2, 2));
    EXPECT_EQ(ryori().KijunSeibunLTbl[1], 2300.f);
    // Ages 1-2 have only the moderate level, which every activity takes.
    ASSERT_TRUE(basSeibun::SubGetKijun(1, 0, 1, 4));
    EXPECT_EQ(ryori().KijunSeibunLTbl[1], 900.f);
    EXPECT_EQ(ryori().KijunSeibunLTbl[45], -9.f);
    // No infant rows.
    ASSERT_TRUE(basSeibun::SubGetKijun(0, 6, 1, 3));
    EXPECT_EQ(ryori().KijunSeibunLTbl[1], -9.f);
}
