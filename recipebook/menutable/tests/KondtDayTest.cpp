/*
 * Runs a KondtDay against a real Kondt.mdb: rows are put into the tables by SQL or into the day by
 * place(), then loaded or saved, and the outcome is read back by counting rows or through another
 * load. The fixture opens the database and sets three members and one date before each test. Where
 * the defaults depend on who eats a meal, SubLoadServings comes before FncLoadDayRows. Failing
 * saves are provoked by swapping a table for a view or for one with too few columns. The last test
 * checks ServingsStore on the same fixture.
 */
#include <gtest/gtest.h>

#include <QString>

#include "common/db/clsDBIO.h"
#include "recipebook/menutable/KondtDay.h"
#include "recipebook/menutable/ServingsStore.h"
#include "recipebook/nutrition/tests/NutritionFixture.h"

namespace recipebook::menutable {
namespace {

// Page 0 of the day is the family's plan and pages 1 to 3 belong to members 11, 12 and 13, in the
// order given to SetMembers. The base fixture comes up first and goes down last, so both
// connections are closed before it is torn down.
class DayStore : public nutrition::test::NutritionTest
{
protected:
    void SetUp() override
    {
        NutritionTest::SetUp();
        ASSERT_TRUE(kondt.DbOpenWt(ryoriFolder(), QStringLiteral("Kondt.mdb")));
        day.SetMembers({11, 12, 13});
        day.SetDate(2005, 3, 14);
    }
    void TearDown() override
    {
        kondt.DbClose();
        // Only the EatingOut tests open shoku2, yet it is closed here after every test.
        shoku2.DbClose();
        NutritionTest::TearDown();
    }
    void kexec(const QString& sql) { exec(ryoriFolder(), QStringLiteral("Kondt.mdb"), sql); }
    // The table becomes a view of its rows: reads work, every write fails.
    void readOnlyTable(const QString& table)
    {
        // The order matters: the rows are copied before the table is dropped, and the name must be
        // free before the view can take it. Rows already stored therefore stay visible to count().
        kexec(QStringLiteral("SELECT * INTO %1_rows FROM %1").arg(table));
        kexec(QStringLiteral("DROP TABLE %1").arg(table));
        kexec(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %1_rows").arg(table));
    }
    int count(const QString& table, const QString& cond) { return kondt.GetRcCount(table, cond); }
    // Item type 1 is identified by the text code in KoZaiShCd, type 2 by the number in KoZaiRyCd.
    // The code field of the other type keeps its default.
    static MenuRow food(const char* code, float quantity, int16_t unit)
    {
        MenuRow r;
        r.KoZaiType = 1;
        r.KoZaiKubun = 1;
        r.KoZaiShCd = QString::fromLatin1(code);
        r.KoBunryou = quantity;
        r.KoZaiTaniCd = unit;
        r.KoEiFlg = 1;
        return r;
    }
    static MenuRow recipe(int32_t code, float servings)
    {
        MenuRow r;
        r.KoZaiType = 2;
        r.KoZaiKubun = 1;
        r.KoZaiRyCd = code;
        r.KoBunryou = servings;
        r.KoEiFlg = 1;
        return r;
    }
    // Puts a row at (meal, position) of the family and every member, as a pick would.
    void place(int meal, int16_t pos, const MenuRow& family, float memberQuantity)
    {
        // The rows are extended to pos before row() is used to write there, so a position beyond
        // the present rows, such as 2 on an empty day, can be filled directly.
        day.SubExtendRows(pos, 0, -1);
        day.row(0, meal, pos) = family;
        for (int p = 1; p <= day.memberCount(); ++p) {
            MenuRow m = family;
            // The page number is added so that each member's amount differs and a mix-up between
            // members shows. With memberQuantity 10 the three members get 11, 12 and 13.
            m.KoBunryou = memberQuantity + float(p);
            day.row(p, meal, pos) = m;
        }
        // FncSaveKondt writes nothing for an unchanged day, so a row placed by hand has to be
        // announced as a change.
        day.Modified = true;
    }

    common::clsDBIO kondt;
    common::clsDBIO shoku2;
    KondtDay day;
};

TEST_F(DayStore, AnUnchangedDayWritesNothing)
{
    // One family row of group 1: meal 1 on 20050314, position 0, item type 2, recipe 7, 4
    // servings.
    kexec("INSERT INTO K_献立材料 VALUES(1,1,0,0,0,20050314,0,0,2,1,7,'',0,0,4,0,1)");
    // Any write to the day would now fail: the save must not try one.
    readOnlyTable(QStringLiteral("K_献立材料"));
    ASSERT_TRUE(day.FncLoadDayRows(kondt));
    const SaveOutcome out = day.FncSaveKondt(kondt, QStringLiteral("献立表"));
    EXPECT_TRUE(out.ok);
    EXPECT_FALSE(out.wrote);
    EXPECT_EQ(count("K_献立材料", "KoDate=20050314"), 1);
}

TEST_F(DayStore, RowsWithAGapAreStoredAtTheirPositionsAndComeBackTogether)
{
    place(1, 0, food("01001", 50, 1), 10);
    // Position 1 is left empty on purpose. The save keeps the positions 0 and 2 in KoSeqNo, while
    // a load puts the rows together, so recipe 7 is stored at 2 and comes back at row 1.
    place(1, 2, recipe(7, 4), 1);
    const SaveOutcome out = day.FncSaveKondt(kondt, QStringLiteral("献立表"));
    ASSERT_TRUE(out.ok) << out.message.toStdString();
    EXPECT_TRUE(out.wrote);
    EXPECT_FALSE(day.Modified);
    EXPECT_EQ(count("K_献立材料", "KoGroupCd=1 AND KoDate=20050314 AND KoSeqNo=0"), 1);
    EXPECT_EQ(count("K_献立材料", "KoGroupCd=1 AND KoDate=20050314 AND KoSeqNo=2"), 1);
    // KoBunruiCd2 carries the member's number, so this finds member 12's own amount for the recipe
    // at stored position 2.
    EXPECT_EQ(count("K_献立個人", "KoDate=20050314 AND KoSeqNo=2 AND KoBunruiCd2=12"), 1);

    // A second day object is loaded so that the values checked come from the database and not from
    // the rows still held in memory.
    KondtDay again;
    again.SetMembers({11, 12, 13});
    again.SetDate(2005, 3, 14);
    again.SubLoadServings(kondt);
    ASSERT_TRUE(again.FncLoadDayRows(kondt));
    EXPECT_EQ(again.row(0, 1, 0).KoZaiShCd, "01001");
    EXPECT_FLOAT_EQ(again.row(0, 1, 0).KoBunryou, 50);
    EXPECT_EQ(again.row(0, 1, 1).KoZaiRyCd, 7);
    EXPECT_FLOAT_EQ(again.row(0, 1, 1).KoBunryou, 4);
    // Each member's own amounts come back with the row that closed the gap.
    EXPECT_FLOAT_EQ(again.row(1, 1, 0).KoBunryou, 11);
    EXPECT_FLOAT_EQ(again.row(2, 1, 1).KoBunryou, 3);
    EXPECT_FLOAT_EQ(again.row(3, 1, 1).KoBunryou, 4);
    EXPECT_EQ(again.row(2, 1, 1).KoZaiRyCd, 7);
    EXPECT_FALSE(again.Modified);
}

TEST_F(DayStore, AFailedInsertLeavesTheDatabaseAsItWasAndKeepsTheRows)
{
    // This lunch row was there before the save. The day is saved as a whole, so it must come back
    // by the rollback when the new rows fail.
    kexec("INSERT INTO K_献立材料 VALUES(1,2,0,0,0,20050314,0,0,2,1,9,'',0,0,2,0,1)");
    ASSERT_TRUE(day.FncLoadDayRows(kondt));
    place(1, 0, food("01001", 50, 1), 10);
    place(1, 1, recipe(7, 4), 1);
    // The members' amounts fail, after the family's rows went in.
    kexec("DROP TABLE K_献立個人");
    // The replacement table has the group, meal and date columns but not the member, position and
    // quantity columns. Clearing the day therefore still works, and it is the INSERT that fails.
    kexec("CREATE TABLE K_献立個人 (KoGroupCd SHORT, KoKubun BYTE, KoDate LONG)");
    const SaveOutcome out = day.FncSaveKondt(kondt, QStringLiteral("献立表"));
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.message.endsWith(QStringLiteral("献立表 K_献立個人 INSERT エラー")))
        << out.message.toStdString();
    EXPECT_TRUE(day.Modified);
    EXPECT_EQ(day.row(0, 1, 1).KoZaiRyCd, 7);
    // One row means that both halves were undone: the removal of the old lunch row and the two
    // breakfast rows already inserted for the family.
    EXPECT_EQ(count("K_献立材料", "KoDate=20050314"), 1);
    EXPECT_EQ(count("K_献立材料", "KoDate=20050314 AND KoKubun=2 AND KoZaiRyCd=9"), 1);
    EXPECT_EQ(count("K_献立個人", "KoDate=20050314"), 0);
}

TEST_F(DayStore, AFailedDeleteNamesItsTable)
{
    place(1, 0, food("01001", 50, 1), 10);
    // Even a DELETE that would match no row is refused by the view, so the save stops there and
    // the family's row must not stay behind in K_献立材料.
    readOnlyTable(QStringLiteral("K_献立個人"));
    const SaveOutcome out = day.FncSaveKondt(kondt, QStringLiteral("献立表"));
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.message.endsWith(QStringLiteral("献立表 K_献立個人 DELETE エラー")));
    EXPECT_EQ(count("K_献立材料", "KoDate=20050314"), 0);
}

TEST_F(DayStore, MenuCollectionRowsOfTheSameDateSurvive)
{
    // Group 2 shares the table and the date with the menu table's own group 1. Loading and saving
    // must both filter by group: the loaded row stays empty (item type 0) and the save leaves
    // recipe 5 in place.
    kexec("INSERT INTO K_献立材料 VALUES(2,1,0,0,0,20050314,0,0,2,1,5,'',0,0,1,0,1)");
    ASSERT_TRUE(day.FncLoadDayRows(kondt));
    EXPECT_EQ(day.row(0, 1, 0).KoZaiType, 0);
    place(1, 0, recipe(7, 4), 1);
    ASSERT_TRUE(day.FncSaveKondt(kondt, QStringLiteral("献立表")).ok);
    EXPECT_EQ(count("K_献立材料", "KoGroupCd=2 AND KoDate=20050314 AND KoZaiRyCd=5"), 1);
    EXPECT_EQ(count("K_献立材料", "KoGroupCd=1 AND KoDate=20050314"), 1);
}

TEST_F(DayStore, MemberDefaultsFollowTheRowKindAndWhoEatsTheMeal)
{
    // A food row hands its full quantity and unit to each member, here 30 in unit 2. The recipe
    // row below has 3 servings for the family, but a member starts with 1 serving and unit 0.
    kexec("INSERT INTO K_献立材料 VALUES(1,1,0,0,0,20050314,0,0,1,1,0,'01001',0,0,30,2,1)");
    kexec("INSERT INTO K_献立材料 VALUES(1,4,0,0,0,20050314,0,0,2,1,7,'',0,0,3,0,1)");
    // The second member does not have breakfast that day.
    kexec("INSERT INTO K_献立食数 VALUES(1,1,1,12,0,20050314,0)");
    // The serving rows are read first because the eaten flag of the member rows is derived from
    // them while the day loads: member 12 gets 0 for breakfast, member 11 gets 1.
    day.SubLoadServings(kondt);
    ASSERT_TRUE(day.FncLoadDayRows(kondt));
    EXPECT_FLOAT_EQ(day.row(1, 1, 0).KoBunryou, 30);
    EXPECT_EQ(day.row(1, 1, 0).KoZaiTaniCd, 2);
    EXPECT_EQ(day.row(1, 1, 0).KoEiFlg, 1);
    EXPECT_EQ(day.row(2, 1, 0).KoEiFlg, 0);
    EXPECT_FLOAT_EQ(day.row(1, 4, 0).KoBunryou, 1);
    EXPECT_EQ(day.row(1, 4, 0).KoZaiTaniCd, 0);
    EXPECT_EQ(day.row(1, 4, 0).KoEiFlg, 0);  // snacks are not eaten by default
}

TEST_F(DayStore, AMembersEatingOutRowsAreStoredAsTheirOwn)
{
    // Meal 6 holds the eating-out rows, which belong to one member and not to the family. Page 2
    // is member 12, so the row is stored in K_献立材料 with KoBunruiCd1=1 and KoBunruiCd2=12 and is
    // read back on that page only.
    day.SubExtendRows(0, 2, 0);
    MenuRow out;
    out.KoZaiType = 3;
    out.KoZaiKubun = 2;
    out.KoZaiRyCd = 3;
    out.KoBunryou = 1;
    out.KoEiFlg = 0;
    day.row(2, 6, 0) = out;
    day.Modified = true;
    ASSERT_TRUE(day.FncSaveKondt(kondt, QStringLiteral("献立表")).ok);
    EXPECT_EQ(count("K_献立材料", "KoGroupCd=1 AND KoKubun=6 AND KoBunruiCd1=1 AND KoBunruiCd2=12"),
              1);
    ASSERT_TRUE(day.FncLoadDayRows(kondt));
    EXPECT_EQ(day.row(2, 6, 0).KoZaiType, 3);
    EXPECT_EQ(day.row(2, 6, 0).KoEiFlg, 0);
    EXPECT_EQ(day.row(1, 6, 0).KoZaiType, 0);
}

TEST_F(DayStore, ADayThatCouldNotBeReadIsNeverSavedOver)
{
    kexec("INSERT INTO K_献立材料 VALUES(1,1,0,0,0,20050314,0,0,2,1,7,'',0,0,4,0,1)");
    kexec("DROP TABLE K_献立個人");
    // The load fails because the members' table is missing, although the family's row could be
    // read.
    EXPECT_FALSE(day.FncLoadDayRows(kondt));
    EXPECT_TRUE(day.loadFailed());
    // The table is put back complete, so the tables would now accept a save. What still holds it
    // back is the failed load: writing a day that was not fully read would replace recipe 7 with
    // recipe 8.
    kexec(
        "CREATE TABLE K_献立個人 (KoGroupCd SHORT, KoKubun BYTE, KoBunruiCd1 SHORT, "
        "KoBunruiCd2 LONG, KoBunruiCd3 SHORT, KoDate LONG, KoSeqNo SHORT, KoDispType BYTE, "
        "KoBunryou SINGLE, KoZaiTaniCd SHORT, KoEiFlg BYTE)");
    place(2, 0, recipe(8, 2), 1);
    const SaveOutcome out = day.FncSaveKondt(kondt, QStringLiteral("献立表"));
    EXPECT_FALSE(out.wrote);
    EXPECT_EQ(count("K_献立材料", "KoDate=20050314 AND KoZaiRyCd=7"), 1);
    EXPECT_EQ(count("K_献立材料", "KoDate=20050314 AND KoZaiRyCd=8"), 0);
}

TEST_F(DayStore, WithoutServingRowsEveryMemberHasThreeMeals)
{
    day.SubLoadServings(kondt);
    // Indexed by meal, with entry 0 unused. Meals 1 to 3 count the three members; meals 4 and 5
    // count nobody until a serving row says so.
    const int expected[] = {0, 3, 3, 3, 0, 0};
    for (int m = 1; m <= 5; ++m) EXPECT_EQ(day.servings(m), expected[m]) << "meal " << m;
    // eats() counts members from 0, unlike row(), where page 0 is the family and the members start
    // at 1.
    EXPECT_TRUE(day.eats(0, 1));
    EXPECT_FALSE(day.eats(2, 5));
}

TEST_F(DayStore, TheDaysServingRowsBeatTheStandardRows)
{
    kexec("INSERT INTO K_献立食数 VALUES(1,2,1,11,0,0,0)");         // standard: no lunch
    kexec("INSERT INTO K_献立食数 VALUES(1,2,1,11,0,20050314,1)");  // but lunch that day
    kexec("INSERT INTO K_献立食数 VALUES(1,3,1,12,0,0,0)");         // standard: no dinner
    kexec("INSERT INTO K_献立食数 VALUES(1,4,0,0,0,0,5)");          // standard outsiders
    kexec("INSERT INTO K_献立食数 VALUES(1,4,0,0,0,20050314,12)");  // the day's outsiders
    day.SubLoadServings(kondt);
    // Lunch has all three again because the day's row overrides the standard one. Dinner loses
    // member 12 and gives 2. The outsiders of meal 4 are replaced, not added: 12, not 5 + 12.
    EXPECT_EQ(day.servings(2), 3);
    EXPECT_EQ(day.servings(3), 2);
    EXPECT_EQ(day.servings(4), 12);
    EXPECT_FALSE(day.eats(1, 3));
}

// A quantity as entered and the energy expected for it from a dish of 800 a serving.
struct PortionCase
{
    const char* name;
    float quantity;
    float energy;
};

class EatingOut : public DayStore, public ::testing::WithParamInterface<PortionCase>
{
};

// The quantity is rounded to whole portions before the values are multiplied, and a half goes to
// the even neighbour: 1.5 and 2.5 both become 2 (1600), while 3.5 becomes 4 (3200).
TEST_P(EatingOut, CountsWholePortionsHalfToEven)
{
    ASSERT_TRUE(shoku2.DbOpenWt(ryoriFolder(), QStringLiteral("Shoku2.mdb")));
    exec(ryoriFolder(), QStringLiteral("Shoku2.mdb"),
         QStringLiteral("INSERT INTO S_外食マスタ VALUES(2,3,'定食',800,30,20,100,2.5)"));
    day.SubExtendRows(0, 1, 0);
    MenuRow& r = day.row(1, 6, 0);
    r.KoZaiType = 3;
    r.KoZaiKubun = 2;
    r.KoZaiRyCd = 3;
    r.KoBunryou = GetParam().quantity;
    day.SubCalcGaisyokuRow(&shoku2, 1, 0);
    const SeibunArray& v = day.nutrients(6, 0);
    EXPECT_FLOAT_EQ(v[1], GetParam().energy);
    // Energy divided by 800 gives the portions counted, so the other values must use the same
    // rounded number: 1600 / 800 * 30 = 60 in v[4] and 2 * 2.5 = 5 in v[8]. v[2] has no source in
    // the dish and stays 0.
    EXPECT_FLOAT_EQ(v[4], GetParam().energy / 800 * 30);
    EXPECT_FLOAT_EQ(v[8], GetParam().energy / 800 * 2.5f);
    EXPECT_FLOAT_EQ(v[2], 0);
}

INSTANTIATE_TEST_SUITE_P(Portions, EatingOut,
                         ::testing::Values(PortionCase{"OneAndAHalf", 1.5f, 1600},
                                           PortionCase{"TwoAndAHalf", 2.5f, 1600},
                                           PortionCase{"ThreeAndAHalf", 3.5f, 3200},
                                           PortionCase{"One", 1.f, 800}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace recipebook::menutable

namespace recipebook::menutable {
namespace {

TEST_F(DayStore, BothServingSetsAreWrittenInOneTransaction)
{
    kexec("INSERT INTO K_献立食数 VALUES(1,1,1,11,0,0,1)");
    ServingsStore store(kondt);
    ServingsSet set;
    set.members = {11, 12};
    store.FncNinLoad(20050314, 0, set);
    // Only a row under date 0, the standard key, exists, so the set reports that the day has no
    // numbers of its own.
    EXPECT_FALSE(set.dayNumbers);
    set.others[1] = 12;
    QString error;
    ASSERT_TRUE(store.FncNinSave({0, 20050314}, set, error, QStringLiteral("献立人数")));
    // The one set is stored under both keys, so each date ends with the same number of rows.
    EXPECT_EQ(count("K_献立食数", "KoDate=0"), 15);
    EXPECT_EQ(count("K_献立食数", "KoDate=20050314"), 15);
    // A table that refuses the rows: the standard set deleted first comes back whole.
    kexec("SELECT * INTO K_献立食数_rows FROM K_献立食数");
    kexec("DROP TABLE K_献立食数");
    kexec("CREATE TABLE K_献立食数 (KoGroupCd SHORT, KoDate LONG, KoShokuNum SHORT)");
    kexec("INSERT INTO K_献立食数 VALUES(1,0,1)");
    // Date 0 comes first in the list. Its row can be deleted from the cut-down table but the new
    // rows cannot go in, and the row counted below shows that the deletion was undone.
    EXPECT_FALSE(store.FncNinSave({0, 20050314}, set, error, QStringLiteral("献立人数")));
    EXPECT_TRUE(error.endsWith(QStringLiteral("献立人数 K_献立食数 INSERT エラー")));
    EXPECT_EQ(count("K_献立食数", "KoDate=0"), 1);
}

}  // namespace
}  // namespace recipebook::menutable
