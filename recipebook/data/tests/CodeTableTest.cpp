/*
 * Checks that the settings and food databases fill the shared tables in ryori(), and that unit and
 * item names come out of them correctly. Where rows are changed before loadTables(), the loading
 * itself is under test. Where they are added afterwards, the test is about functions that query an
 * open database and take unit or shape names from the tables already loaded.
 */
#include <gtest/gtest.h>

#include "common/db/clsDBIO.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/bas001.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/testsupport/RyoriFixture.h"

using namespace recipebook;

namespace {
class CodeTables : public ryoritest::RyoriTest
{
};
}  // namespace

TEST_F(CodeTables, TheTemplatesLoadIntoEveryTable)
{
    loadTables();
    const auto& s = ryori();
    ASSERT_FALSE(s.TaniTbl.empty());
    EXPECT_EQ(s.TaniTbl.front().ShTaniCd, 10);
    EXPECT_EQ(s.TaniTbl.back().ShTaniCd, 220);
    // An ASSERT rather than an EXPECT, because the loop below indexes up to element 46 and must
    // not run on a shorter table.
    ASSERT_EQ(s.SeibunTbl.size(), 47u);  // element 0 unused, nutrients 1-46
    for (int n = 1; n <= 46; ++n) EXPECT_EQ(s.SeibunTbl[size_t(n)].StIndexCd, n);
    EXPECT_EQ(s.SeibunTbl[1].StNm, QStringLiteral("エネルギー"));
    EXPECT_EQ(s.SeibunDispSh.size(), 16u);  // element 0 unused, 15 standards
    EXPECT_EQ(s.SeibunDispMe, (std::vector<int16_t>{0, 1, 4, 5, 6, 8}));
    ASSERT_EQ(s.KondtSyuTbl.size(), 6u);
    EXPECT_EQ(s.KondtSyuTbl.front().UseFlg, 0);
    EXPECT_EQ(s.KondtSyuTbl.back().StDispNo, 6);
    EXPECT_EQ(s.KondtSyuTbl.back().StNm, QStringLiteral("わが家の献立集"));
    EXPECT_EQ(s.KondtSyuTbl.back().UseFlg, 1);
    EXPECT_EQ(s.TyoriTimeTbl.size(), 5u);
    EXPECT_EQ(s.GaisyokuTbl.size(), 5u);
    EXPECT_EQ(s.KensakuKubunTbl[0].Title, QStringLiteral("料理の種類"));
    EXPECT_EQ(s.KensakuKubunTbl[1].Item[7].Nm, QStringLiteral("季節の料理"));
    EXPECT_EQ(s.KensakuKubunTbl[1].Item[7].Memo, QStringLiteral("YES"));
    EXPECT_EQ(s.RyoriPicFolder, QStringLiteral("ryjpg"));
    // Stops the test when the count is off, since the next line reads element 7.
    ASSERT_EQ(s.ShokuGunCnt, 7);
    EXPECT_EQ(s.ShokuGunTbl[7].ShGunBunruiCd1, 90);
    // Sub-groups are counted from 1 like the groups, so the fourth and last one is Sub[4].
    EXPECT_EQ(s.ShokuGunTbl[1].SubCnt, 4);
    EXPECT_EQ(s.ShokuGunTbl[1].Sub[4].ShGunNm, QStringLiteral("豆・大豆製品"));
    EXPECT_EQ(s.ShokuGunSubCnt, 19);
    EXPECT_EQ(s.KeijyoTbl.size(), 9u);  // the plain food (code 0) and eight shapes
}

TEST_F(CodeTables, OddRowsLoadAsTheirDefaults)
{
    // This row loads with UseFlg 1 in the test above. A text that is not understood must turn the
    // flag off rather than leave it on.
    exec(ryoriFolder(), "Set.mdb",
         "UPDATE 項目設定 SET StMemo = 'MAYBE' WHERE StKubun = 4 AND StDispNo = 6");
    exec(ryoriFolder(), "Set.mdb", "UPDATE 項目設定 SET StNm = '' WHERE StTitleNm = '画像パス'");
    // Removes the sub-groups of group 3 but keeps its own row, whose second code is 0. The group
    // therefore still takes element 3, with an empty list below it.
    exec(ryoriFolder(), "Shoku.mdb",
         "DELETE FROM S_食品分類設定 WHERE ShGunBunruiCd1 = 3 AND ShGunBunruiCd2 <> 0");
    loadTables();
    EXPECT_EQ(ryori().KondtSyuTbl.back().UseFlg, 0);
    EXPECT_EQ(ryori().RyoriPicFolder, QStringLiteral("ryjpg"));
    EXPECT_EQ(ryori().ShokuGunTbl[3].SubCnt, 0);
    EXPECT_TRUE(ryori().ShokuGunTbl[3].Sub.empty());
}

TEST_F(CodeTables, AConnectionThatIsNotOpenLeavesEmptyTables)
{
    common::clsDBIO closed;
    // A value other than the default, so that the check at the end proves the load wrote the
    // default and did not merely leave the field alone.
    ryori().RyoriPicFolder = "other";
    basSetTbl::SubLoadTani(closed);
    basSetTbl::SubLoadSeibun(closed);
    basSetTbl::SubLoadShokuGun(closed, 3);
    basSetTbl::SubLoadRyoriPicFolder(closed);
    EXPECT_TRUE(ryori().TaniTbl.empty());
    EXPECT_TRUE(ryori().SeibunTbl.empty());
    EXPECT_TRUE(ryori().ShokuGunTbl.empty());
    EXPECT_EQ(ryori().ShokuGunCnt, 0);
    EXPECT_EQ(ryori().RyoriPicFolder, QStringLiteral("ryjpg"));
}

TEST_F(CodeTables, UnitLookupBothWays)
{
    loadTables();
    struct Case
    {
        int16_t mode;
        int16_t code;
        QString name;
        int16_t result;
        int16_t codeAfter;
        QString nameAfter;
    };
    // Mode 1 turns a code into a name, mode 2 a name into a code, and mode 3 changes nothing and
    // returns 0. The name is compared without its outer blanks, so "  大さじ " finds 180 while the
    // caller's text keeps its blanks. A name that is not found leaves the code alone: 7 stays 7.
    const Case cases[] = {
        {1, 0, "x", 1, 10, "適量"},  // code 0 is unit 10, in the caller's variable too
        {1, 30, "", 1, 30, "g"},
        {1, 999, "keep", 0, 999, "keep"},  // unknown: the name stays, callers show "Error"
        {2, 0, "  大さじ ", 1, 180, "  大さじ "},
        {2, 7, "杯", 0, 7, "杯"},
        {3, 30, "n", 0, 30, "n"},
    };
    for (const Case& c : cases) {
        // The lookup may write to both arguments, so it gets copies and the table row stays as the
        // expectation.
        int16_t code = c.code;
        QString name = c.name;
        EXPECT_EQ(basSetTbl::FncTaniConv(c.mode, code, name), c.result) << c.code;
        EXPECT_EQ(code, c.codeAfter);
        EXPECT_EQ(name, c.nameAfter);
    }
}

TEST_F(CodeTables, UnitsOfferedForAFood)
{
    loadTables();
    // The values are kind, food code, shape, running number, unit and grams: here one unit 50
    // weighs 120 g.
    exec(ryoriFolder(), "Shoku.mdb", "INSERT INTO S_換算値 VALUES(1,'01088',0,1,50,120)");
    exec(ryoriFolder(), "Shoku.mdb", "INSERT INTO S_換算値 VALUES(1,'01088',0,2,30,1)");
    exec(ryoriFolder(), "Shoku.mdb", "INSERT INTO S_換算値 VALUES(1,'01088',0,3,40,1000)");
    exec(ryoriFolder(), "Shoku.mdb", "INSERT INTO S_換算値 VALUES(1,'01088',0,4,50,100)");
    // Food 06153 gets the two odd cases: a unit code that the unit table does not hold, and a null
    // unit.
    exec(ryoriFolder(), "Shoku.mdb", "INSERT INTO S_換算値 VALUES(1,'06153',0,1,777,1)");
    exec(ryoriFolder(), "Shoku.mdb", "INSERT INTO S_換算値 VALUES(1,'06153',0,2,Null,1)");
    common::clsDBIO db;
    ASSERT_TRUE(db.DbOpen(ryoriFolder(), "Shoku.mdb"));
    auto codes = [](const QList<bas001::TaniChoice>& list) {
        QList<int32_t> out;
        for (const auto& c : list) out << c.code;
        return out;
    };
    // A food without conversions of its own still gets the three standard units, g first.
    EXPECT_EQ(codes(bas001::FncTaniChoices(db, 1, "99999", 0)), (QList<int32_t>{30, 10, 20}));
    const auto rice = bas001::FncTaniChoices(db, 1, "01088", 0);
    // Each unit once: the food's own g (and a second 個) add nothing to the list.
    EXPECT_EQ(codes(rice), (QList<int32_t>{30, 10, 20, 50, 40}));
    EXPECT_EQ(rice[3].name, QStringLiteral("個"));
    const auto onion = bas001::FncTaniChoices(db, 1, "06153", 0);
    // The unknown unit 777 stays in the list, with "Error" in place of its name.
    EXPECT_EQ(onion[3].name, QStringLiteral("Error"));
    // The null unit is listed as code 0 under the name of unit 10. Unlike the caller's variable in
    // the lookup test, the code in the list stays 0.
    EXPECT_EQ(onion[4].code, 0);
    EXPECT_EQ(onion[4].name, QStringLiteral("適量"));
    // A food code with a quote is a value, not SQL.
    EXPECT_EQ(codes(bas001::FncTaniChoices(db, 1, "x' OR '1'='1", 0)),
              (QList<int32_t>{30, 10, 20}));
}

TEST_F(CodeTables, ItemNames)
{
    loadTables();
    exec(ryoriFolder(), "Shoku.mdb",
         "INSERT INTO S_食品マスタ (ShKubun, ShCd, ShKeijyoCd, ShNm1) "
         "VALUES(1,'06153',0,'たまねぎ')");
    exec(ryoriFolder(), "Shoku.mdb",
         "INSERT INTO S_食品マスタ (ShKubun, ShCd, ShKeijyoCd, ShNm1) "
         "VALUES(1,'06153',2,'たまねぎ')");
    exec(ryoriFolder(), "Shoku.mdb",
         "INSERT INTO S_食品マスタ (ShKubun, ShCd, ShKeijyoCd, ShNm1) "
         "VALUES(1,'06153',99,'たまねぎ')");
    // The third text is the recipe's sub-name. Blanks alone must count as none, so no empty
    // brackets follow the name; recipe 6 has a real one and gets them.
    exec(
        ryoriFolder(), "Ryori.mdb",
        "INSERT INTO R_料理マスタ VALUES(1,5,0,'肉じゃが','にくじゃが','   ',4,0,0,0,0,0,0,0,0,0)");
    exec(ryoriFolder(), "Ryori.mdb",
         "INSERT INTO R_料理マスタ VALUES(1,6,1,'カレー','かれー','甘口',4,0,0,0,0,0,0,0,0,0)");
    exec(ryoriFolder(), "Shoku2.mdb",
         "INSERT INTO S_外食マスタ VALUES(2,3,'ハンバーグ定食',850,0,0,0,0)");
    common::clsDBIO shoku, ryoriDb, shoku2;
    ASSERT_TRUE(shoku.DbOpen(ryoriFolder(), "Shoku.mdb"));
    ASSERT_TRUE(ryoriDb.DbOpen(ryoriFolder(), "Ryori.mdb"));
    ASSERT_TRUE(shoku2.DbOpen(ryoriFolder(), "Shoku2.mdb"));
    // The first number chooses the kind of item: 1 a food, 2 a recipe, 3 a meal eaten out. The
    // database passed must be the one that holds that kind.
    EXPECT_EQ(bas001::FncGetItemName(shoku, 1, 1, 0, "06153", 0), QStringLiteral("たまねぎ"));
    EXPECT_EQ(bas001::FncGetItemName(shoku, 1, 1, 0, "06153", 2),
              QStringLiteral("たまねぎ･薄切り"));
    // Shape 99 has a food row but no shape name to add, so the bare food name is returned.
    EXPECT_EQ(bas001::FncGetItemName(shoku, 1, 1, 0, "06153", 99), QStringLiteral("たまねぎ"));
    // An unknown item gives a message text and not an empty name, so a caller cannot detect it by
    // testing for empty.
    EXPECT_EQ(bas001::FncGetItemName(shoku, 1, 1, 0, "00000", 0),
              QStringLiteral("該当食品がありません"));
    EXPECT_EQ(bas001::FncGetItemName(ryoriDb, 2, 1, 5, "", 0), QStringLiteral("肉じゃが"));
    EXPECT_EQ(bas001::FncGetItemName(ryoriDb, 2, 1, 6, "", 1), QStringLiteral("カレー(甘口)"));
    EXPECT_EQ(bas001::FncGetItemName(ryoriDb, 2, 1, 7, "", 0),
              QStringLiteral("該当料理がありません"));
    EXPECT_EQ(bas001::FncGetItemName(shoku2, 3, 2, 3, "", 0), QStringLiteral("ハンバーグ定食"));
    EXPECT_EQ(bas001::FncGetItemName(shoku2, 3, 2, 4, "", 0),
              QStringLiteral("該当外食ﾃﾞｰﾀがありません"));
    // Kind 0 gives an empty name even though the food exists.
    EXPECT_EQ(bas001::FncGetItemName(shoku, 0, 1, 0, "06153", 0), QString());
}
