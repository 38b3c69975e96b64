// The FeliCa items and their links, the tables made from the template, and the data check.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "homeledger/data/basFileIO.h"
#include "homeledger/felica/basDBCreate.h"
#include "homeledger/felica/tests/FelicaFixture.h"
#include "platform/jet/Jet.h"

namespace homeledger {
namespace {

using felicatest::FelicaTest;

// The item table is cut down to two known rows, code 1 of type 0 and code 150 of type 1, so that
// the codes the cases expect can be worked out from them.
class FelicaItems : public FelicaTest
{
protected:
    void SetUp() override
    {
        FelicaTest::SetUp();
        // The link table has to exist before the items are made, because making them also records
        // their codes there.
        ASSERT_EQ(basFelicaKakei::FncFelicaTableMake(1), QVariant(true));
        exec(kakei().DbKakeiset.get(), "DELETE FROM 費目");
        exec(kakei().DbKakeiset.get(),
             "INSERT INTO 費目 VALUES(0,1,1,0,0,'給与','きゅうよ','',0,0,0,1,0)");
        exec(kakei().DbKakeiset.get(),
             "INSERT INTO 費目 VALUES(1,150,150,0,0,'雑費','ざっぴ','',0,0,0,1,0)");
    }
    // The defaults of -1 tell a row that was not found from one that stores 0, which is a real
    // level and a real type.
    struct Item
    {
        int type = -1, cd1 = -1, cd2 = -1, level = -1, disp = -1, nodel = -1;
        QString name;
    };
    // Codes are numbered separately for each type, so the lookup needs both. A failed query and a
    // missing row both return the defaults, and the case then fails on its first comparison.
    Item item(int code, int type = 1)
    {
        Item r;
        platform::jet::Error e;
        auto rs = kakei().DbKakeiset->FncGetDatabase()->openRecordset(
            QStringLiteral("SELECT * FROM 費目 WHERE HmkType=%1 AND HmkSeqCd=%2")
                .arg(type)
                .arg(code),
            &e);
        if (!rs || rs->eof()) return r;
        r.type = rs->value("HmkType").toInt();
        r.cd1 = rs->value("HmkCd1").toInt();
        r.cd2 = rs->value("HmkCd2").toInt();
        r.level = rs->value("HmkLevel").toInt();
        r.disp = rs->value("DispNo").toInt();
        r.nodel = rs->value("NoDelFlg").toInt();
        r.name = rs->value("HmkNm").toString();
        return r;
    }
};

// With 150 the largest code of type 1, the group gets 250 and its six items count down from 249 to
// 245. The gift item is of type 0, where the largest code is 1, and gets 3. These seven codes are
// the seven rows expected in the link table.
TEST_F(FelicaItems, CodesAreTakenAboveTheLargestOnes)
{
    ASSERT_EQ(basFelicaKakei::FncFelicaHimokuMake(), QVariant(true));
    const Item group = item(250);
    EXPECT_EQ(group.name, QStringLiteral("フェリカ"));
    EXPECT_EQ(group.cd1, 250);
    EXPECT_EQ(group.level, 0);
    EXPECT_EQ(group.nodel, 1);
    const Item transport = item(249);
    // An item directly under the group is at level 1, with the group's code in HmkCd1 and its own
    // in HmkCd2.
    EXPECT_EQ(transport.name, QStringLiteral("交通費(SUICA/ICOCA)"));
    EXPECT_EQ(transport.cd1, 250);
    EXPECT_EQ(transport.cd2, 249);
    EXPECT_EQ(transport.level, 1);
    EXPECT_EQ(item(245).name, QStringLiteral("SUICA/ICOCAで物品購入"));
    EXPECT_EQ(item(245).disp, 106);
    EXPECT_EQ(item(246).name, QStringLiteral("未転記ﾃﾞｰﾀ調整"));
    const Item gift = item(3, 0);
    EXPECT_EQ(gift.name, QStringLiteral("ギフトポイント"));
    EXPECT_EQ(gift.cd1, 3);
    // The codes the account editor and the read window use.
    EXPECT_EQ(basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kGroup), 250);
    EXPECT_EQ(basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kTransport), 249);
    EXPECT_EQ(basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kEdy), 248);
    EXPECT_EQ(basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kMobile), 247);
    EXPECT_EQ(basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kGift), 3);
    EXPECT_EQ(count(kakei().DbKakeiset.get(), "SELECT COUNT(*) FROM フェリカ費目"), 7);
}

TEST_F(FelicaItems, TransportGoesUnderAnExistingTrainItem)
{
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 費目 VALUES(1,5,5,0,0,'交通費','こうつうひ','',0,0,0,2,0)");
    // This row is a level 1 item, code 12 under group 5. The transport item then goes one level
    // deeper and takes both parents' codes, 5 and 12, instead of the FeliCa group's 250, while its
    // own code is still 249.
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 費目 VALUES(1,12,5,12,1,'電車代','でんしゃだい','',0,0,0,3,0)");
    ASSERT_EQ(basFelicaKakei::FncFelicaHimokuMake(), QVariant(true));
    const Item transport = item(249);
    EXPECT_EQ(transport.level, 2);
    EXPECT_EQ(transport.cd1, 5);
    EXPECT_EQ(transport.cd2, 12);
}

TEST_F(FelicaItems, ASecondRunWritesNothingButSetsChangedNamesBack)
{
    ASSERT_EQ(basFelicaKakei::FncFelicaHimokuMake(), QVariant(true));
    const QString marker = kakei().DbKakeiset->markerPath();
    // An empty path would let the check below pass without testing anything.
    ASSERT_FALSE(marker.isEmpty());
    // The first run has written to the database, so its marker must go before the second run; a
    // marker found afterwards can then only come from that run.
    QFile::remove(marker);
    ASSERT_EQ(basFelicaKakei::FncFelicaHimokuMake(), QVariant(true));
    EXPECT_FALSE(QFileInfo::exists(marker)) << "nothing was written";
    // Two rows from the set-up and the seven FeliCa items; a second set would give more.
    EXPECT_EQ(count(kakei().DbKakeiset.get(), "SELECT COUNT(*) FROM 費目"), 9);

    exec(kakei().DbKakeiset.get(), "UPDATE 費目 SET HmkNm='カード' WHERE HmkSeqCd=250");
    exec(kakei().DbKakeiset.get(), "DELETE FROM 費目 WHERE HmkType=1 AND HmkSeqCd=245");
    // Code 400 is now the largest. If the deleted item were given a fresh code instead of its
    // linked 245, it would land above 400, which the last count rules out.
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 費目 VALUES(1,400,400,0,0,'旅行','りょこう','',0,0,0,1,0)");
    ASSERT_EQ(basFelicaKakei::FncFelicaHimokuMake(), QVariant(true));
    EXPECT_EQ(item(250).name, QStringLiteral("フェリカ"));
    EXPECT_EQ(item(245).name, QStringLiteral("SUICA/ICOCAで物品購入")) << "linked code kept";
    EXPECT_EQ(item(245).cd1, 250);
    EXPECT_EQ(count(kakei().DbKakeiset.get(), "SELECT COUNT(*) FROM 費目 WHERE HmkSeqCd>400"), 0);
}

// With the option off the result is an invalid QVariant, which is neither true nor false, and the
// table keeps its two rows.
TEST_F(FelicaItems, OptionOffWritesNothing)
{
    kakei().FelicaFlg = 0;
    EXPECT_FALSE(basFelicaKakei::FncFelicaHimokuMake().isValid());
    EXPECT_EQ(count(kakei().DbKakeiset.get(), "SELECT COUNT(*) FROM 費目"), 2);
}

TEST(FelicaKinds, Names)
{
    EXPECT_EQ(basFelicaKakei::FncFelicaKindName(1), QStringLiteral("SUICA/ICOCA"));
    EXPECT_EQ(basFelicaKakei::FncFelicaKindName(3), QStringLiteral("Edy"));
    EXPECT_EQ(basFelicaKakei::FncFelicaKindName(4), QStringLiteral("おサイフケータイ"));
    EXPECT_TRUE(basFelicaKakei::FncFelicaKindName(2).isEmpty());
}

using FelicaTables = FelicaTest;

TEST_F(FelicaTables, MissingTablesAreMadeWithTheirKeyAndTheLedgerStaysOpen)
{
    ASSERT_EQ(basFelicaKakei::FncFelicaTableMake(2), QVariant(true));
    ASSERT_EQ(basFelicaKakei::FncFelicaTableMake(1), QVariant(true));
    // A table number that is not known gives no value at all, unlike the false that a missing
    // template gives.
    EXPECT_FALSE(basFelicaKakei::FncFelicaTableMake(3).isValid());
    // The ledger's own connections see the new tables at once.
    exec(kakei().DbKakeiData.get(), "INSERT INTO フェリカ残高 VALUES(3,10,500)");
    // Same account and serial number as the row before, with another balance. The key turns it
    // away, so the first balance, 500, is the one that stays.
    exec(kakei().DbKakeiData.get(), "INSERT INTO フェリカ残高 VALUES(3,10,700)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO フェリカ残高 VALUES(3,11,700)");
    EXPECT_EQ(count(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM フェリカ残高"), 2)
        << "the key over KouzaCd and SerialNo keeps one row per entry";
    EXPECT_EQ(
        count(kakei().DbKakeiData.get(), "SELECT Zandaka FROM フェリカ残高 WHERE SerialNo=10"),
        500);
    exec(kakei().DbKakeiset.get(), "INSERT INTO フェリカ費目 VALUES(10000,1,250)");
    // Only the last value differs from the row before, so a count of 1 shows that this column is
    // not part of the key.
    exec(kakei().DbKakeiset.get(), "INSERT INTO フェリカ費目 VALUES(10000,1,251)");
    EXPECT_EQ(count(kakei().DbKakeiset.get(), "SELECT COUNT(*) FROM フェリカ費目"), 1);
}

// The table has no rows and one column more than the template's. Looking for a row would take it
// for missing; the four-value insert works only if the table was not replaced.
TEST_F(FelicaTables, AnEmptyTableIsFoundInTheSchemaAndLeftAsItIs)
{
    exec(kakei().DbKakeiData.get(),
         "CREATE TABLE フェリカ残高 (KouzaCd SHORT, SerialNo LONG, Zandaka LONG, Extra LONG)");
    EXPECT_EQ(basFelicaKakei::FncFelicaTableMake(2), QVariant(true));
    exec(kakei().DbKakeiData.get(), "INSERT INTO フェリカ残高 VALUES(1,2,3,4)");
    EXPECT_EQ(count(kakei().DbKakeiData.get(), "SELECT Extra FROM フェリカ残高"), 4);
}

TEST_F(FelicaTables, NoTemplateNoTable)
{
    // The fixture gives each test its own copy of the templates, so deleting one here does not
    // affect the build's.
    QFile::remove(basFileIO::FncTemplatePath("Felica.mdb"));
    EXPECT_FALSE(basFelicaKakei::FncFelicaTemplateExists());
    EXPECT_EQ(basFelicaKakei::FncFelicaTableMake(2), QVariant(false));
}

TEST_F(FelicaTables, TwoTemplateIndexesGiveNoKey)
{
    platform::jet::Error e;
    {
        // The inner scope closes the new database before the copy below opens the same file.
        auto db = platform::jet::Database::create(m_root + "two.mdb", &e);
        ASSERT_TRUE(db) << e.text.toStdString();
        ASSERT_TRUE(db->execute("CREATE TABLE T (A LONG, B TEXT(10))", &e));
        ASSERT_TRUE(db->execute("CREATE INDEX T_A ON T (A)", &e));
        ASSERT_TRUE(db->execute("CREATE INDEX T_B ON T (B)", &e));
    }
    // The first three arguments name the target folder, file and table, the last three those of
    // the template.
    ASSERT_TRUE(basDBCreate::FncTableCreate(kakei().KakeiFolder, "kakei05.mdb", "T", m_root,
                                            "two.mdb", "T"));
    exec(kakei().DbKakeiData.get(), "INSERT INTO T VALUES(1,'x')");
    // An identical row: with a key on either column it would be refused and the count would be 1
    // instead of 2.
    exec(kakei().DbKakeiData.get(), "INSERT INTO T VALUES(1,'x')");
    EXPECT_EQ(count(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM T"), 2);
    EXPECT_FALSE(basDBCreate::FncTableCreate(kakei().KakeiFolder, "kakei05.mdb", "U", m_root,
                                             "two.mdb", "U"))
        << "a template table that is not there";
}

struct SplitCase
{
    const char* text;
    QStringList pieces;
};

class SplitKeys : public testing::TestWithParam<SplitCase>
{
};

// The return value is the number of pieces, and the list is filled through the last argument. The
// plus sign that opens the text is dropped as well, though the separator matches only between two
// names. Empty text gives one empty piece, not none, so a caller cannot take a count of 1 to mean
// that a field was named.
TEST_P(SplitKeys, AtTheSeparator)
{
    QStringList pieces;
    EXPECT_EQ(basDBCreate::FncSplitKeyFields(QString::fromUtf8(GetParam().text), ";+", pieces),
              GetParam().pieces.size());
    EXPECT_EQ(pieces, GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(Felica, SplitKeys,
                         testing::Values(SplitCase{"+KouzaCd;+SerialNo", {"KouzaCd", "SerialNo"}},
                                         SplitCase{"+FelicaHmkCd", {"FelicaHmkCd"}},
                                         SplitCase{"", {""}}));

}  // namespace
}  // namespace homeledger
