#include <gtest/gtest.h>

#include "common/db/clsDBIO.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/nutrition/FoodTables.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/nutrition/tests/NutritionFixture.h"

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

TEST_F(DeliveredFoods, AllFoodsAndStandardsAreThere)
{
    EXPECT_EQ(shoku.GetRcCount(QStringLiteral("S_食品マスタ"), QString()), 2478);
    EXPECT_EQ(shoku.GetRcCount(QStringLiteral("S_栄養成分値"), QString()), 2478 * 5);
    common::clsDBIO kjnei;
    ASSERT_TRUE(kjnei.DbOpen(ryoriFolder(), QStringLiteral("KJNEi.mdb")));
    // Men of 30-49, activity Ⅲ: 2700 kcal; Ⅰ and Ⅱ both the low level 2300.
    ASSERT_TRUE(basSeibun::SubGetKijun(35, 0, 2, 3));
    EXPECT_EQ(ryori().KijunSeibunLTbl[1], 2700.f);
    EXPECT_EQ(ryori().KijunSeibunLTbl[46], 7.5f);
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
