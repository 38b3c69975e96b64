/*
 * Checks the data layer under the health log: SQL text built from records, the settings table in
 * SetKenko.mdb, a person's check rows and the exercise tables. The functions tested take their
 * input from records in the state that nikka() returns, and the read functions put their results
 * back there. So a test fills a record, calls the function, then looks at the record or queries
 * the database file directly. Records are cleared or set to a contrary value before a call,
 * because a value left from an earlier step would otherwise pass for a result. The settings tests
 * set the family first, since the settings rows are made from its members.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBKenkou.h"
#include "dailylog/health/basKenkouCards.h"
#include "dailylog/health/basNikkaKenkou.h"
#include "dailylog/testsupport/NikkaFixture.h"

namespace dailylog {
namespace {

using test::NikkaTest;
using HealthDataTest = NikkaTest;

// The sixth value is the birth date as yyyymmdd and the last one the sex, as the tests below read
// them back. The third member has 0 for both, so the list must also cope with a member of whom
// neither is known.
QList<KazokuMember> threeMembers()
{
    KazokuMember a{1, QStringLiteral("父"), {}, 0, 0, 19700402, 2};
    KazokuMember b{2, QStringLiteral("母"), {}, 0, 0, 20000315, 1};
    KazokuMember c{3, QStringLiteral("子"), {}, 0, 0, 0, 0};
    return {a, b, c};
}

TEST_F(HealthDataTest, DayUpdateWritesTheNumbersAsText)
{
    auto& r = nikka().KenkouDayRec;
    r = KenkouRecord{};
    r.Taion = 36.5f;
    // 60.2 has no exact float: widened to double it is about 60.2000008. The expected text holds
    // 60.2, so the statement must be built from the short form of the float.
    r.Taijyu = 60.2f;
    r.KetuatuH = 120;
    r.KetuatuL = 80;
    r.SibouRate = 22;
    r.Myaku = 70;
    r.Kcal = 1850;
    r.KcalFlg = 1;
    EXPECT_EQ(basMDBKenkou::FncDayUpdateSql(QStringLiteral("RecDate=20240510"), 1),
              QStringLiteral("UPDATE 日単位 SET Taion=36.5, Taijyu=60.2, KetuatuH=120, "
                             "KetuatuL=80, SibouRate=22, Myaku=70, Kcal=1850, KcalFlg=1 WHERE "
                             "RecDate=20240510"));
}

TEST_F(HealthDataTest, ThreeMembersOnAnEmptySettingsTableGetCodesOneTwoThree)
{
    setFamily(threeMembers());
    // 7 belongs to no member. It must survive the call, because none of the new rows is marked as
    // chosen and loading the list may not pick a person by itself.
    nikka().CurKenkouSeqCd = 7;
    basNikkaKenkou::SubGetKenkouList(1);
    const auto got =
        rows(dataFolder() + "SetKenko.mdb",
             "SELECT KenkouSeqCd, KenkouCd, KazokuFlg, DNaviUseFlg, UseFlg, GoalUseFlg "
             "FROM 健康設定 ORDER BY KenkouSeqCd");
    ASSERT_EQ(got.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(got[i][0].toInt(), i + 1);
        EXPECT_EQ(got[i][1].toInt(), i + 1);
        EXPECT_EQ(got[i][2].toInt(), 1);
        EXPECT_EQ(got[i][3].toInt(), 1);
        EXPECT_EQ(got[i][4].toInt(), 0);
        EXPECT_EQ(got[i][5].toInt(), 1);
    }
    EXPECT_EQ(nikka().CurKenkouSeqCd, 7);
    ASSERT_EQ(nikka().KenkouList.size(), 3);
    EXPECT_EQ(nikka().KenkouList[1].BirthDate, 20000315);
}

TEST_F(HealthDataTest, ChoosingAPersonMarksOnlyThatRowAndOpensItsFolder)
{
    setFamily(threeMembers());
    basNikkaKenkou::SubGetKenkouList(1);
    basNikkaKenkou::SubKenkouChange(1, 2, 2);
    // The second choice must also take the mark off the person chosen before. The sum of 1 shows
    // that a single row is marked, and the query after it that this is row 3; neither check would
    // do alone.
    basNikkaKenkou::SubKenkouChange(1, 3, 3);
    EXPECT_EQ(scalar(dataFolder() + "SetKenko.mdb", "SELECT Sum(UseFlg) FROM 健康設定").toInt(), 1);
    EXPECT_EQ(
        scalar(dataFolder() + "SetKenko.mdb", "SELECT KenkouSeqCd FROM 健康設定 WHERE UseFlg=1")
            .toInt(),
        3);
    EXPECT_TRUE(QFile::exists(dataFolder() + "Kenk1003/Kenkou.mdb"));
    // Forgetting the list and the current person leaves the stored UseFlg as the one source from
    // which the reload can bring back 3.
    nikka().KenkouList.clear();
    nikka().CurKenkouSeqCd = 0;
    basNikkaKenkou::SubGetKenkouList(1);
    EXPECT_EQ(nikka().CurKenkouSeqCd, 3);
}

TEST_F(HealthDataTest, SettingsReadsFallBackWhenNothingIsStored)
{
    setFamily(threeMembers());
    basNikkaKenkou::SubGetKenkouList(1);
    // 9 is neither of the switch's expected values, so the check on sw shows that the call wrote
    // it. Code 99 has no settings row, which gives the default weight 55 and the switch on.
    uint8_t sw = 9;
    EXPECT_EQ(basNikkaKenkou::FncGetDnaviSet(99, sw), 55);
    EXPECT_EQ(sw, 1);
    EXPECT_EQ(basNikkaKenkou::FncGetStartYear(1), QDate::currentDate().year());
    exec(
        dataFolder() + "SetKenko.mdb",
        "UPDATE 健康設定 SET StartYearTani=1995, DNaviWeight=0, DNaviUseFlg=0 WHERE KenkouSeqCd=1");
    EXPECT_EQ(basNikkaKenkou::FncGetStartYear(1), 1995);
    // A stored weight of 0 counts as not set and gives 55 again, while a stored switch of 0 is a
    // real setting and is handed back as it is.
    EXPECT_EQ(basNikkaKenkou::FncGetDnaviSet(1, sw), 55);
    EXPECT_EQ(sw, 0);
    EXPECT_EQ(basNikkaKenkou::FncKenkouSex(2), 1);
}

TEST_F(HealthDataTest, CheckRowsKeepUricAcidInNfAndNeutralFatInUa)
{
    // No person is chosen in this test, so the folder is set by hand before the open, which looks
    // for Kenkou.mdb in it. 212 is also the card type of the health check page.
    nikka().KenkouFolder = QStringLiteral("Kenk1001/");
    basMDBIoOrb::SubDBOpen(212);
    auto& r = nikka().KenkouSindanRec;
    r = KenkouSindanRecord{};
    r.RecSeqCd = 1;
    r.Year = 2019;
    r.Month = 5;
    r.Day = 1;
    // The check card shows NF as uric acid and UA as neutral fat. Two different figures make an
    // exchange of the columns visible.
    r.NF = 6;
    r.UA = 120;
    r.SindanMemo = QStringLiteral("it's");
    ASSERT_TRUE(basMDBKenkou::FncKenkouCheckInsert());
    // r refers to the shared record that SubGetSindanData fills, so clearing it here proves that
    // the values below come from the row.
    r = KenkouSindanRecord{};
    common::clsDBIO& db = *nikka().DbKenkou;
    const int16_t h = db.RcOpen("SELECT *", "FROM 健康診断", "WHERE RecSeqCd=1");
    ASSERT_GT(h, 0);
    basMDBKenkou::SubGetSindanData(db, h, 0);
    db.RcClose(h);
    EXPECT_EQ(r.NF, 6);
    EXPECT_EQ(r.UA, 120);
    EXPECT_EQ(r.SindanMemo, QStringLiteral("it's"));
    EXPECT_EQ(r.Year, 2019);
    r.SindanMemo = QStringLiteral("a'b");
    ASSERT_TRUE(basMDBKenkou::FncUpdateSindanData(QStringLiteral("RecSeqCd=1")));
    // No row has the number 2: a delete that matches nothing still succeeds, and it must leave row
    // 1 for the count below.
    ASSERT_TRUE(basMDBKenkou::FncDeleteSindanData(QStringLiteral("RecSeqCd=2")));
    EXPECT_EQ(db.GetRcCount(QStringLiteral("健康診断"), QStringLiteral("SindanMemo='a''b'")), 1);
    basMDBIoOrb::FncDBClose(212);
}

TEST_F(HealthDataTest, GuideValuesUpdateSendsTheGoalsAndTheGraphSwitch)
{
    auto& r = nikka().KenkouSetRec;
    r = KenkouSetRecord{};
    r.GoalTaion = 36.5f;
    r.GoalTaijyu = 55;
    r.GoalKetuatuH = 130;
    r.GoalKetuatuL = 85;
    r.GoalSibouRate = 25;
    r.GoalMyaku = 70;
    r.GoalUseFlg = 1;
    EXPECT_EQ(basMDBKenkoSet::FncKenkouSetUpdateSql(QStringLiteral("KenkouSeqCd=2"), 1),
              QStringLiteral("UPDATE 健康設定 SET GoalTaion=36.5, GoalTaijyu=55, GoalKetuatuH=130, "
                             "GoalKetuatuL=85, GoalSibouRate=25, GoalMyaku=70, GoalUseFlg=1 WHERE "
                             "KenkouSeqCd=2"));
    // Mode 3 writes the navigator's weight alone. It is 0 here because the record was cleared
    // above and DNaviWeight was not filled in.
    EXPECT_EQ(basMDBKenkoSet::FncKenkouSetUpdateSql(QStringLiteral("KenkouSeqCd=2"), 3),
              QStringLiteral("UPDATE 健康設定 SET DNaviWeight=0 WHERE KenkouSeqCd=2"));
}

TEST_F(HealthDataTest, TheGraphSwitchOfTheGuideValuesIsAlwaysOne)
{
    setFamily(threeMembers());
    basNikkaKenkou::SubGetKenkouList(1);
    const QString file = dataFolder() + "SetKenko.mdb";
    const QString stored = QStringLiteral("SELECT GoalUseFlg FROM 健康設定 WHERE KenkouSeqCd=1");
    auto& r = nikka().KenkouSetRec;
    // Every read makes it 1, whatever the column holds: the guide values, the start year and
    // the navigator's setting alike.
    for (const auto& read : std::vector<std::function<void()>>{
             [] { ASSERT_TRUE(health::basKenkouCards::FncReadGoals(1)); },
             [] { basNikkaKenkou::FncGetStartYear(1); },
             [] {
                 uint8_t sw = 0;
                 basNikkaKenkou::FncGetDnaviSet(1, sw);
             }}) {
        exec(file, "UPDATE 健康設定 SET GoalUseFlg=0 WHERE KenkouSeqCd=1");
        r.GoalUseFlg = 0;
        read();
        EXPECT_EQ(r.GoalUseFlg, 1);
    }
    // Every write makes it 1, whatever the record holds; the statement says so too.
    for (const int16_t mode : {1, 2, 3, 5, 0}) {
        exec(file, "UPDATE 健康設定 SET GoalUseFlg=0 WHERE KenkouSeqCd=1");
        r.GoalUseFlg = 0;
        ASSERT_TRUE(basMDBKenkoSet::FncUpdateKenkouSet(QStringLiteral("KenkouSeqCd=1"), mode))
            << mode;
        EXPECT_EQ(r.GoalUseFlg, 1) << mode;
        EXPECT_EQ(scalar(file, stored).toInt(), mode == 1 || mode == 0 ? 1 : 0) << mode;
    }
    r.GoalUseFlg = 0;
    EXPECT_TRUE(basMDBKenkoSet::FncKenkouSetUpdateSql(QStringLiteral("KenkouSeqCd=1"), 1)
                    .contains(QStringLiteral("GoalUseFlg=1 WHERE")));
    // A cleared record inserted stores 1.
    basMDBKenkoSet::SubClearKenkouSet();
    // The family's rows have the codes 1 to 3, so 9 makes a new row that the query below can tell
    // apart.
    r.KenkouSeqCd = 9;
    ASSERT_TRUE(basMDBKenkoSet::FncInsertKenkouSet());
    EXPECT_EQ(scalar(file, "SELECT GoalUseFlg FROM 健康設定 WHERE KenkouSeqCd=9").toInt(), 1);
}

}  // namespace
}  // namespace dailylog

namespace dailylog {
namespace {

TEST_F(HealthDataTest, TheExerciseTableComesWithTheFirstHealthDatabase)
{
    nikka().KenkouFolder = QStringLiteral("Kenk1001/");
    // The test asks for the health database by the card type of the health log's first page; the
    // same call has to open the exercise database as well.
    basMDBIoOrb::SubDBOpen(208);
    ASSERT_TRUE(nikka().DbDnavi && nikka().DbDnavi->isOpen());
    const QString path = dataFolder() + "Dnavi.mdb";
    EXPECT_EQ(scalar(path, "SELECT Count(*) FROM D_消費カロリーマスタ WHERE Dtype=1").toInt(), 23);
    EXPECT_EQ(scalar(path, "SELECT Count(*) FROM D_消費カロリーマスタ WHERE Dtype=2").toInt(), 23);
    // 46 is the 23 exercises of each of the two kinds counted above. Every one has 2 x 12 = 24
    // rows, 1104 in all.
    EXPECT_EQ(scalar(path, "SELECT Count(*) FROM D_消費カロリー一覧").toInt(), 46 * 2 * 12);
    // Jogging, 7 MET, for a man of 60 kg: 7 x 60 / 6 x 1.05 = 73.5.
    EXPECT_EQ(scalar(path,
                     "SELECT Dkcal FROM D_消費カロリー一覧 WHERE Dno=24 AND Dsex=2 AND "
                     "Dweight=60")
                  .toInt(),
              74);
    // The exercise tables are there to be read: a delete through the program's own connection has
    // to fail.
    EXPECT_FALSE(nikka().DbDnavi->DbExecute(QStringLiteral("DELETE FROM D_消費カロリー一覧")));
    basMDBIoOrb::FncDBClose(213);
}

}  // namespace
}  // namespace dailylog
