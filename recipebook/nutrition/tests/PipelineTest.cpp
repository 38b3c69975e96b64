/*
 * Checks the nutrition calculation from the lines of a recipe to the texts shown for quantities,
 * nutrients and standards. The Pipeline tests that compute totals insert their own foods, build
 * rows by hand or read them from a recipe, and pass them through compute, which returns the totals
 * and leaves the gram weight and stored values in the rows. Rows and nutrients are counted from 1,
 * so hand-built row lists begin with an empty ZaiRow. The plain TEST cases cover unit, fraction
 * and age functions that need no database.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <map>

#include "common/db/clsDBIO.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/nutrition/tests/NutritionFixture.h"

using namespace recipebook;
using namespace recipebook::nutrition;
using namespace recipebook::nutrition::basSeibun;

namespace {

// Foods are added under kind 9, while the delivered ones are of kind 1, so a short code such as
// "T1" cannot meet a delivered food. SetUp replaces the food database before each test, which lets
// tests reuse codes.
class Pipeline : public test::NutritionTest
{
protected:
    // A food of kind 9 with its refuse rate and values per 100 g by nutrient number.
    void food(const QString& code, float refuse, const std::map<int, float>& values)
    {
        // A food takes five rows of ten cells. Row 3, cell 4 holds number (3 - 1) * 10 + 4 - 1 =
        // 23.
        for (int row = 1; row <= 5; ++row) {
            QStringList cells;
            for (int c = 1; c <= 10; ++c) {
                const int n = (row - 1) * 10 + c - 1;
                const auto it = values.find(n);
                // Number 0, the very first cell, is the refuse rate, so a key 0 in the map is
                // ignored. Nutrients not named are stored as 0, not as a missing mark.
                cells << (n == 0               ? QString::number(double(refuse))
                          : it == values.end() ? QStringLiteral("0")
                                               : QString::number(double(it->second)));
            }
            exec(ryoriFolder(), "Shoku.mdb",
                 QStringLiteral("INSERT INTO S_栄養成分値 VALUES(9,'%1',0,%2,%3)")
                     .arg(code)
                     .arg(row)
                     .arg(cells.join(u',')));
        }
    }
    // Says that one of the given unit weighs so many grams; no numbers the entries of one food.
    void conversion(const QString& code, int no, int unit, float grams)
    {
        exec(ryoriFolder(), "Shoku.mdb",
             QStringLiteral("INSERT INTO S_換算値 VALUES(9,'%1',0,%2,%3,%4)")
                 .arg(code)
                 .arg(no)
                 .arg(unit)
                 .arg(double(grams)));
    }
    // keisu is a percentage of the quantity, with two special forms used below: 999 marks a base
    // line, and a negative value makes the line a percentage of the base lines.
    static ZaiRow line(const QString& code, float qty, int unit, int keisu = 100, int cooked = 0)
    {
        ZaiRow r;
        r.ZaiKubun = 9;
        r.ZaiCd = code;
        r.Bunryo = qty;
        r.TaniCd = int16_t(unit);
        r.Keisu = int16_t(keisu);
        r.KanetuFlg = int16_t(cooked);
        return r;
    }
    // Opens the database anew on each call, so rows inserted just before are seen. The rows are
    // changed in place, and tests read EffGram and Stored from them afterwards.
    SeibunArray compute(ZaiRows& rows, const SeibunList& list)
    {
        common::clsDBIO shoku;
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void.
        EXPECT_TRUE(shoku.DbOpen(ryoriFolder(), QStringLiteral("Shoku.mdb")));
        SeibunArray totals{};
        SubCalcZaiSeibun(shoku, rows, totals, list);
        return totals;
    }
};

}  // namespace

TEST_F(Pipeline, ARecipeIsScaledToTheServingsAskedFor)
{
    // 100 of nutrient 1 per 100 g makes the total equal to the grams, which keeps the expected
    // values easy to read.
    food("T1", 0, {{1, 100}});
    exec(ryoriFolder(), "Ryori.mdb",
         "INSERT INTO R_料理マスタ (RyKubun, RyCd, RyCdSub, RyNm, RyNmSub, RyNum) "
         "VALUES(1,7,0,'煮物','',4)");
    exec(ryoriFolder(), "Ryori.mdb",
         "INSERT INTO R_料理材料 (RyKubun, RyCd, RyCdSub, RyZaiNo, RyZaiKubun, RyZaiCd, "
         "RyZaiKeijyoCd, RyBunryo, RyZaiTaniCd, RyDispType, RyKeisu, RyKanetuFlg) "
         "VALUES(1,7,0,2,9,'T1',0,200,30,0,100,0)");
    exec(ryoriFolder(), "Ryori.mdb",
         "INSERT INTO R_料理材料 (RyKubun, RyCd, RyCdSub, RyZaiNo, RyZaiKubun, RyZaiCd, "
         "RyZaiKeijyoCd, RyBunryo, RyZaiTaniCd, RyDispType, RyKeisu, RyKanetuFlg) "
         "VALUES(1,7,0,1,0,'',0,0,0,0,100,0)");  // a heading
    common::clsDBIO ryoriDb;
    ASSERT_TRUE(ryoriDb.DbOpen(ryoriFolder(), QStringLiteral("Ryori.mdb")));
    ZaiRows rows;
    ASSERT_EQ(FncGetZaiList(ryoriDb, rows, 2, 1, 7, QString(), 0, 2, 0, 0), 1);
    // The heading is left out although its line number comes first: there is the unused element 0
    // and the food at 1. Its 200 g for 4 servings become 200 * 2 / 4 = 100 g.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Bunryo, 100.f);
    const SeibunArray totals = compute(rows, {0, 1});
    EXPECT_EQ(rows[1].EffGram, 100.f);
    EXPECT_EQ(totals[1], 100.f);
    // A recipe that is not there builds nothing.
    ZaiRows none;
    EXPECT_EQ(FncGetZaiList(ryoriDb, none, 2, 1, 8, QString(), 0, 2, 0, 0), 0);
    EXPECT_TRUE(none.empty());
}

TEST_F(Pipeline, GramsOfALine)
{
    food("W", 10, {{1, 100}});
    // One of unit 50 weighs 200 g with refuse. At a refuse rate of 10 the first case gives 200 *
    // 0.9 = 180 g, while quantities in grams or kilograms keep their full weight. The coefficient
    // 999 is a mark and does not multiply: 200 g stay 200 g.
    conversion("W", 1, 50, 200);
    struct Case
    {
        const char* name;
        float qty;
        int unit;
        int keisu;
        float grams;
    } cases[] = {
        {"waste unit takes the refuse off", 1, 50, 100, 180},
        {"gram unit is the edible part", 200, 30, 100, 200},
        {"coefficient 50", 200, 30, 50, 100},
        {"base line counts in full", 200, 30, 999, 200},
        {"rounded half up to 0.01 g", 12.345f, 30, 100, 12.35f},
        {"rounded down below the half", 12.344f, 30, 100, 12.34f},
        {"kilogram without an entry", 0.5f, 40, 100, 500},
    };
    for (const Case& c : cases) {
        ZaiRows rows{ZaiRow{}, line("W", c.qty, c.unit, c.keisu)};
        compute(rows, {0, 1});
        EXPECT_FLOAT_EQ(rows[1].EffGram, c.grams) << c.name;
    }
}

TEST_F(Pipeline, APercentageLineWeighsItsShareOfTheBaseLines)
{
    food("B", 0, {{1, 100}});
    // The percentage line stands before its base lines, so their sum must not depend on the order.
    // It weighs 2 % of 300 + 200, which is 10 g; its own quantity of 7 plays no part. The total is
    // 10 + 300 + 200 = 510.
    ZaiRows rows{ZaiRow{}, line("B", 7, 30, -2), line("B", 300, 30, 999), line("B", 200, 30, 999)};
    const SeibunArray totals = compute(rows, {0, 1});
    EXPECT_FLOAT_EQ(rows[1].EffGram, 10);
    EXPECT_FLOAT_EQ(totals[1], 510);
}

TEST_F(Pipeline, CookingLossesAndListsInAnyOrder)
{
    // With the cooked flag set, 23 keeps 80 %, 27 70 %, 28 75 % and 35 half, while 1 loses
    // nothing.
    food("C", 0, {{1, 10}, {23, 10}, {27, 10}, {28, 10}, {35, 10}});
    ZaiRows cooked{ZaiRow{}, line("C", 100, 30, 100, 1)};
    // The list is not ascending: every listed nutrient is computed all the same.
    SeibunArray t = compute(cooked, {0, 35, 23, 28, 27, 1, 23});
    EXPECT_FLOAT_EQ(t[23], 8);
    EXPECT_FLOAT_EQ(t[27], 7);
    EXPECT_FLOAT_EQ(t[28], 7.5f);
    EXPECT_FLOAT_EQ(t[35], 5);
    EXPECT_FLOAT_EQ(t[1], 10);
    ZaiRows raw{ZaiRow{}, line("C", 100, 30)};
    t = compute(raw, {0, 1, 23, 27, 28, 35});
    for (int n : {1, 23, 27, 28, 35}) EXPECT_FLOAT_EQ(t[size_t(n)], 10) << n;
    ZaiRows nothing{ZaiRow{}, line("C", 100, 30)};
    // An empty list computes nothing, rather than standing for all nutrients.
    t = compute(nothing, {});
    for (int n = 1; n <= 46; ++n) EXPECT_EQ(t[size_t(n)], 0) << n;
}

TEST_F(Pipeline, ATraceMarkCountsAsZero)
{
    // The negative values are marks, not amounts. Added as they are, they would lower the total;
    // the row still keeps the mark in Stored.
    food("T", 0, {{1, -1}, {4, -99}, {5, -9}, {6, 3}});
    ZaiRows rows{ZaiRow{}, line("T", 100, 30)};
    const SeibunArray t = compute(rows, {0, 1, 4, 5, 6});
    EXPECT_EQ(rows[1].Stored[1], -1.f);
    EXPECT_EQ(t[1], 0.f);
    EXPECT_EQ(t[4], 0.f);
    EXPECT_EQ(t[5], 0.f);
    EXPECT_EQ(t[6], 3.f);
}

TEST_F(Pipeline, FoodGroupsOfScheme3)
{
    food("G", 0, {});
    // The entry puts 50 % of the food into group 4, sub-group 3, of scheme 3, so 80 g count as 40
    // g.
    exec(ryoriFolder(), "Shoku.mdb", "INSERT INTO S_食品分類 VALUES(9,'G',0,1,3,4,3,50,Null)");
    ZaiRows rows{ZaiRow{}, line("G", 80, 30)};
    // Both lists need one element more than the count, since groups and sub-groups are numbered
    // from 1.
    rows[1].Group.assign(size_t(ryori().ShokuGunCnt) + 1, 0);
    rows[1].SubGroup.assign(size_t(ryori().ShokuGunSubCnt) + 1, 0);
    compute(rows, {0, 1});
    common::clsDBIO shoku;
    ASSERT_TRUE(shoku.DbOpen(ryoriFolder(), QStringLiteral("Shoku.mdb")));
    std::vector<float> groups, subs;
    SubCalcGroupAmount(shoku, rows, groups, subs, 3);
    // Group 4 is the fourth group; its third sub-group follows the 4 + 3 + 1 before it.
    EXPECT_FLOAT_EQ(groups[4], 40);
    EXPECT_FLOAT_EQ(subs[4 + 3 + 1 + 3], 40);
}

TEST_F(Pipeline, FulfilmentRatios)
{
    auto& lower = ryori().KijunSeibunLTbl;
    // -9 means no standard. Nutrient 3 keeps it and gets the ratio 0 despite an intake of 50.
    lower.fill(-9);
    lower[1] = 2000;
    lower[2] = 200;
    SeibunArray intake{}, ratios{};
    intake[1] = 1800;
    intake[2] = 199;
    intake[3] = 50;
    SubCalcJyusokuRitsu(intake, ratios);
    EXPECT_EQ(ratios[1], 90.f);
    // 199 of 200 is 99.5 %, rounded to a whole 100.
    EXPECT_EQ(ratios[2], 100.f);
    EXPECT_EQ(ratios[3], 0.f);
}

TEST(Units, GramsPerUnit)
{
    // Units 50 and 220 differ by a factor of 1000, so an entry for one answers for the other: 1000
    // / 1000 = 1 and 15 * 1000 = 15000. Of two entries for the same unit the first counts. Unit 40
    // is 1000 g without an entry; a unit that cannot be resolved gives 0.
    const KanzanList only220{{220, 1000}};
    const KanzanList only50{{50, 15}};
    const KanzanList twice{{70, 30}, {70, 99}};
    EXPECT_FLOAT_EQ(FncTaniGram(only220, 50), 1);
    EXPECT_FLOAT_EQ(FncTaniGram(only50, 220), 15000);
    EXPECT_FLOAT_EQ(FncTaniGram(twice, 70), 30);
    EXPECT_FLOAT_EQ(FncTaniGram(twice, 40), 1000);
    EXPECT_FLOAT_EQ(FncTaniGram({}, 30), 0);
    EXPECT_FLOAT_EQ(FncTaniGram(twice, 80), 0);
}

TEST(Units, MovingToTheOtherUnitOfAPair)
{
    struct Case
    {
        float q;
        int16_t unit;
        float q2;
        int16_t unit2;
    } cases[] = {{1500, 30, 1.5f, 40}, {0.25f, 40, 250, 30}, {999, 30, 999, 30},
                 {1000, 210, 1, 220},  {0.5f, 220, 500, 50}, {2000, 40, 2000, 40}};
    for (const Case& c : cases) {
        float q = c.q;
        int16_t u = c.unit;
        SubNormalizeTani(q, u);
        EXPECT_FLOAT_EQ(q, c.q2);
        EXPECT_EQ(u, c.unit2);
    }
}

TEST(Fractions, NearestFractionText)
{
    struct Case
    {
        float v;
        int16_t d;
        uint8_t m;
        const char* text;
    } cases[] = {{0.5f, 10, 1, "1/2"},     {2.25f, 10, 1, "2 1/4"}, {0.97f, 10, 1, "1"},
                 {1.333f, 10, 1, "1 1/3"}, {0.34f, 10, 1, "1/3"},   {0.02f, 10, 1, "0.02"},
                 {3, 10, 1, "3"},          {0, 10, 1, "0"},         {0.95f, 10, 1, "9/10"},
                 {0.05f, 10, 1, "1/10"},   {0.5f, 10, 2, "2/4"},    {2.25f, 10, 2, "2 2/8"},
                 {1.5f, 10, 2, "1 2/4"},   {1.4f, 1, 1, "2"},       {2.03f, 10, 1, "2"}};
    for (const Case& c : cases)
        EXPECT_EQ(FncFractionText(c.v, c.d, c.m), QString::fromLatin1(c.text)) << c.v;
}

TEST_F(Pipeline, QuantityTexts)
{
    struct Case
    {
        float q;
        int16_t unit;
        uint8_t type;
        const char* text;
        const char* name;
    } cases[] = {{1.5f, 30, 0, "1.5", "g"}, {1.25f, 30, 0, "1.25", "g"},
                 {3, 30, 0, "3", "g"},      {1500, 30, 0, "1.5", "kg"},
                 {2, 10, 0, "", "適量"},    {2.25f, 180, 1, "2 1/4", "大さじ"},
                 {1, 999, 0, "", "Error"}};
    for (const Case& c : cases) {
        float q = c.q;
        int16_t u = c.unit;
        // The text starts as "x" so that an expected empty text proves it was really cleared.
        QString text = QStringLiteral("x"), name;
        SubFormatQuantity(q, u, c.type, text, name);
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.q;
        EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.q;
    }
    // The first argument selects how the unit is given: 2 by name, with blanks around it ignored,
    // 1 by code. An unknown code or selector gives -1.
    EXPECT_EQ(FncTaniHaikiFlg(2, QStringLiteral("  個 ")), 1);
    EXPECT_EQ(FncTaniHaikiFlg(1, 30), 0);
    EXPECT_EQ(FncTaniHaikiFlg(1, 31), -1);
    EXPECT_EQ(FncTaniHaikiFlg(3, 30), -1);
}

TEST_F(Pipeline, NutrientValueTexts)
{
    // 1 kcal has no decimals, 13 iron one, 27 vitamin B1 two.
    struct Case
    {
        float v;
        int16_t n;
        const char* text;
    } cases[] = {{123.5f, 1, "124"}, {2.25f, 13, "2.3"}, {3, 27, "3.00"}, {-9, 1, "-9"}};
    for (const Case& c : cases)
        EXPECT_EQ(FncFormatSeibun(c.v, c.n), QString::fromLatin1(c.text)) << c.v;
    // The number of decimals is read from the table on each call, so the change takes effect at
    // once. It comes after the loop, which relies on the loaded digits.
    ryori().SeibunTbl[13].StKetaNum = 5;
    EXPECT_EQ(FncFormatSeibun(2.1234567f, 13), QStringLiteral("2.12346"));
    // The plain formatter prints the mark -9 as a number; the text for standards shows a dash
    // instead.
    EXPECT_EQ(FncKijunText(-9, 1), QStringLiteral("－"));
}

TEST(Age, WholeYearsAndMonths)
{
    struct Case
    {
        int ry, rm, rd;
        int years, months;
    } cases[] = {
        {2010, 5, 14, 9, 11}, {2010, 5, 15, 10, 0}, {2010, 6, 20, 10, 1}, {2010, 6, 10, 10, 0}};
    for (const Case& c : cases) {
        // 99 cannot be a result here, so a value left unset would show.
        uint8_t y = 99, m = 99;
        EXPECT_EQ(FncGetAge(2000, 5, 15, c.ry, c.rm, c.rd, y, m), 1);
        EXPECT_EQ(y, c.years) << c.rm << "/" << c.rd;
        EXPECT_EQ(m, c.months) << c.rm << "/" << c.rd;
    }
    uint8_t y = 99, m = 99;
    // A day before the birth gives 0 and leaves the years as they were.
    EXPECT_EQ(FncGetAge(2000, 5, 15, 2000, 5, 14, y, m), 0);
    EXPECT_EQ(y, 99);
    // For a birth on 29 February, 28 February does not yet complete the year.
    EXPECT_EQ(FncGetAge(2000, 2, 29, 2001, 2, 28, y, m), 1);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(m, 11);
}

TEST(Age, MonthBucketsForTheStandards)
{
    struct Case
    {
        int32_t birth;
        int shift;
        int years, months;
    } cases[] = {{20091120, 0, 0, 6},   // 7 months
                 {20100120, 0, 0, 0},   // 5 months
                 {20080101, 0, 2, 0},   // two years: no months
                 {20101231, 0, 0, 0},   // born later this year
                 {20090620, 1, 0, 0}};  // counted one year later: born today
    // Months below one year fall into steps: 7 count as 6 and 5 as 0. The shift moves the birth
    // year on, so 20090620 with 1 counts as born on 20 June 2010. A birth after the given day
    // still succeeds, with age 0.
    for (const Case& c : cases) {
        uint8_t y = 99, m = 99;
        EXPECT_TRUE(FncKijunAge(c.birth, c.shift, QDate(2010, 6, 20), y, m));
        EXPECT_EQ(y, c.years) << c.birth;
        EXPECT_EQ(m, c.months) << c.birth;
    }
}
