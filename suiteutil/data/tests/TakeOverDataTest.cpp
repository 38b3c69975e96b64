/*
 * Checks the reading, checking and storing steps of the take-over against data built in temporary
 * folders. Old record files are written byte by byte, the readers turn them into OldPerson lists
 * in the shared utility() state, and the tests compare those lists. SubSetOldPaths has to run
 * before a reader, because a reader is given no folder of its own. Further tests cover version
 * recognition, the ledger limit, birth dates and the use-by list. The last group saves the family
 * table into a Jet database and reads it back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "common/cards/basMDBFamily.h"
#include "common/db/clsDBIO.h"
#include "platform/ini/Profile.h"
#include "platform/jet/Jet.h"
#include "platform/oldrecords/OldRecordFile.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"
#include "suiteutil/data/OldInstallation.h"
#include "suiteutil/data/TakeOverChecks.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basBtrIoCvtDB.h"
#include "suiteutil/data/basTakeOverFiles.h"
#include "suiteutil/data/tests/OldFixtures.h"

namespace suiteutil {
namespace {

namespace orec = platform::oldrecords;
using oldfixtures::kijun;
using oldfixtures::put;
using oldfixtures::putInt;
using oldfixtures::writeOld;

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile(path).open(QIODevice::WriteOnly);
}

// Gives a test a version 5 data folder and a new root, both empty. The readers find them through
// utility(), so a test writes its files under m_old and then calls the reader.
class TakeOverData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The state is shared by the whole process, so it is reset before the root and the old
        // paths go in, not after.
        resetUtility();
        m_old = platform::testing::makeTempFolder("orbdata5");
        m_root = platform::testing::makeTempFolder("newroot");
        utility().DataRoot = m_root;
        OldInstallation::SubSetOldPaths(5, m_old);
    }
    QString m_old, m_root;
};

TEST_F(TakeOverData, StandardPersonsSkipTheSampleAndReadLittleEndianDates)
{
    // The sample is the second record, so the third one lands at list[1]. Its sex byte 'x' is no
    // digit and is read as 0, and the blanks around 父 are trimmed.
    writeOld(m_old + "ryori/Kijun5.dat", 128, 1, 6,
             {kijun("000001", "  父 ", '2', 1960, 4, 1),
              kijun("000002", "(ｻﾝﾌﾟﾙ)35歳女性", '1', 1970, 1, 1),
              kijun("000003", "母", 'x', 1962, 12, 24)});
    basBtrIoCvtDB::SubReadKijun("5");
    const QList<OldPerson>& list = utility().OldKijunTbl;
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].OldCd, 1);
    EXPECT_EQ(list[0].OldNm, "父");
    EXPECT_EQ(list[0].SexFlg, 2);
    EXPECT_EQ(list[0].BirthY, 1960);
    EXPECT_EQ(list[0].BirthRekiFlg, 1);
    EXPECT_EQ(list[1].OldNm, "母");
    EXPECT_EQ(list[1].SexFlg, 0);
    EXPECT_EQ(list[1].BirthD, 24);
}

TEST_F(TakeOverData, OnlyTheSamplePersonGivesAnEmptyList)
{
    writeOld(m_old + "ryori/Kijun.dat", 128, 1, 6,
             {kijun("000001", "(ｻﾝﾌﾟﾙ)35歳女性", '1', 1970, 1, 1)});
    basBtrIoCvtDB::SubReadKijun("4");
    EXPECT_TRUE(utility().OldKijunTbl.isEmpty());
    // Version 5 reads "Kijun5.dat", which is not there.
    basBtrIoCvtDB::SubReadKijun("5");
    EXPECT_TRUE(utility().OldKijunTbl.isEmpty());
}

TEST_F(TakeOverData, OlderLedgersAreCountedAndAMissingFileCountsNone)
{
    EXPECT_EQ(basBtrIoCvtDB::FncCountKankyou(), 0);
    std::vector<std::vector<uint8_t>> rows;
    for (char c : {'1', '2', '3'}) {
        std::vector<uint8_t> r(43, ' ');
        r[0] = '0';
        r[1] = '0';
        r[2] = uint8_t(c);
        rows.push_back(r);
    }
    writeOld(m_old + "kakeibo/Kankyou.dat", 43, 0, 3, rows);
    EXPECT_EQ(basBtrIoCvtDB::FncCountKankyou(), 3);
}

TEST_F(TakeOverData, HealthKindsKeepInnerBlanksAndHaveNoCode)
{
    std::vector<uint8_t> r(43, ' ');
    // Three bytes of code and forty of name fill the 43-byte record. The reader leaves the code
    // out, so OldCd is 0 although the file says 001. The name is trimmed at its ends and keeps the
    // blank inside.
    put(r, 0, "001", 3);
    put(r, 3, " 山田 太郎 ", 40);
    writeOld(m_old + "orb/SyuruiNa.dat", 43, 0, 3, {r});
    basBtrIoCvtDB::SubReadSyuruiNa();
    ASSERT_EQ(utility().OldKenkouTbl.size(), 1);
    EXPECT_EQ(utility().OldKenkouTbl[0].OldNm, "山田 太郎");
    EXPECT_EQ(utility().OldKenkouTbl[0].OldCd, 0);
}

TEST_F(TakeOverData, CommonAndDiaryPersonsAreReadFieldByFieldAndAppended)
{
    auto kojin = oldfixtures::kojin("000012", " 佐藤 花子 ", '2', 2004, 11, 3);
    kojin[33] = '1';
    auto noSex = oldfixtures::kojin("000013", "太郎", 'x', 0, 0, 0);
    // The year as its bytes stand in the file: D4 07 is 2004.
    kojin[27] = 0xD4;
    kojin[28] = 0x07;
    writeOld(m_old + "com/Kojin.dat", 63, 0, 6, {kojin, noSex});
    writeOld(m_old + "orb/Nikki.dat", 498, 1, 6, {oldfixtures::nikki("000007", "祖母")});
    // A row already in the list shows that SubReadKojin appends. Whoever wants a fresh list has to
    // clear it before the call.
    OldPerson earlier;
    earlier.OldNm = "前から";
    utility().OldKojinTbl << earlier;
    basBtrIoCvtDB::SubReadKojin();
    basBtrIoCvtDB::SubReadNikki();
    const auto& common = utility().OldKojinTbl;
    ASSERT_EQ(common.size(), 3);
    EXPECT_EQ(common[0].OldNm, "前から");
    EXPECT_EQ(common[1].OldCd, 12);
    EXPECT_EQ(common[1].OldNm, "佐藤 花子");
    EXPECT_EQ(common[1].SexFlg, 2);
    // Low byte first, D4 07 gives 7 * 256 + 212 = 2004. Read the other way round it would be
    // 0xD407, which is no year.
    EXPECT_EQ(common[1].BirthY, 2004);
    EXPECT_EQ(common[1].BirthM, 11);
    EXPECT_EQ(common[1].BirthD, 3);
    EXPECT_EQ(common[1].BirthRekiFlg, 1);
    EXPECT_EQ(common[1].UseFlg, 0);
    // A sex that is no digit is taken as 0.
    EXPECT_EQ(common[2].SexFlg, 0);
    const auto& diary = utility().OldNikkiTbl;
    ASSERT_EQ(diary.size(), 1);
    EXPECT_EQ(diary[0].OldCd, 7);
    EXPECT_EQ(diary[0].OldNm, "祖母");
    EXPECT_EQ(diary[0].BirthY, 0);
    EXPECT_EQ(diary[0].SexFlg, 0);
}

TEST_F(TakeOverData, AVersionThreeTakeOverHasNoCommonPersons)
{
    const QString three = platform::testing::makeTempFolder("orbwide3");
    // A "Kojin.dat" where a later version keeps it is not looked for.
    writeOld(three + "com/Kojin.dat", 63, 0, 6,
             {oldfixtures::kojin("000001", "母", '1', 1965, 3, 10)});
    // This replaces the version 5 paths from SetUp, so the reader works with those of version 3
    // even though a com/Kojin.dat exists.
    OldInstallation::SubSetOldPaths(3, three);
    ASSERT_EQ(utility().OldComPath, "");
    basBtrIoCvtDB::SubReadKojin();
    EXPECT_TRUE(utility().OldKojinTbl.isEmpty());
}

TEST(OldInstallationTest, VersionsAreRecognisedByProgramsThenByFolderName)
{
    const QString base = platform::testing::makeTempFolder("versions");
    struct Case
    {
        const char* folder;
        QStringList files;
        int version;
    };
    // Programs decide before the folder name does: z/orbdata5/ holds orbwide3.EXE and is version
    // 3, not 5. With two programs, as in c/, the higher version wins. Letter case does not matter,
    // and a folder with no known program or name gives 0.
    const Case cases[] = {
        {"a/", {"Orbwide.exe"}, 1},
        {"b/", {"Orb32.exe"}, 2},
        {"c/", {"Orbwide.exe", "Orbwide3.exe"}, 3},
        {"x/orbdata/", {}, 4},
        {"y/ORBDATA5/", {}, 5},
        {"z/orbdata5/", {"orbwide3.EXE"}, 3},
        {"w/other/", {"readme.txt"}, 0},
    };
    for (const Case& c : cases) {
        QDir().mkpath(base + c.folder);
        for (const QString& f : c.files) touch(base + c.folder + f);
        EXPECT_EQ(OldInstallation::FncRecognize(base + c.folder), c.version) << c.folder;
    }
    EXPECT_EQ(OldInstallation::FncRecognize(base + "missing/orbdata/"), 0);
}

TEST(OldInstallationTest, SearchListsTheNewestVersionFirstInRootOrder)
{
    const QString a = platform::testing::makeTempFolder("disk-a");
    const QString b = platform::testing::makeTempFolder("disk-b");
    QDir().mkpath(a + "orbwide");
    QDir().mkpath(a + "OrbData5");
    QDir().mkpath(b + "orbdata5");
    // Newer versions come first, and hits of the same version keep the order of the roots, so a
    // stands before b. The path keeps the folder's own letter case and ends in a slash. The folder
    // orbwide, empty here, is listed as version 2.
    const QList<OldInstallation::Found> found = OldInstallation::FncSearch({a, b});
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].path, a + "OrbData5/");
    EXPECT_EQ(found[0].version, "5");
    EXPECT_EQ(found[1].path, b + "orbdata5/");
    EXPECT_EQ(found[2].version, "2");
    EXPECT_TRUE(OldInstallation::FncSearch({platform::testing::makeTempFolder("empty")}).isEmpty());
}

TEST(OldInstallationTest, FoldersOfEachVersion)
{
    resetUtility();
    OldInstallation::SubSetOldPaths(1, "/o/orbwide/");
    EXPECT_EQ(utility().OldOrbPath, "/o/orbwide/");
    EXPECT_EQ(utility().OldKakeiPath, "");
    // Here the path has no closing slash, and the subfolders are still joined properly. Version 3
    // keeps its ledger in the main folder itself, unlike its recipes.
    OldInstallation::SubSetOldPaths(3, "/o/orbwide3");
    EXPECT_EQ(utility().OldRyoriPath, "/o/orbwide3/ryori/");
    EXPECT_EQ(utility().OldKakeiPath, "/o/orbwide3/");
    EXPECT_EQ(utility().OldComPath, "");
    OldInstallation::SubSetOldPaths(5, "/o/orbdata5/");
    EXPECT_EQ(utility().OldComPath, "/o/orbdata5/com/");
}

TEST(LedgerLimit, ThreeAndThreeAreRefusedInFullWidthDigits)
{
    // Three and two ledgers, five together, pass. Three and three, six together, are refused with
    // both counts in the message.
    EXPECT_EQ(TakeOverChecks::FncLedgerCheck(3, 2), "");
    const QString refused = TakeOverChecks::FncLedgerCheck(3, 3);
    EXPECT_TRUE(
        refused.startsWith("すでに「Lumora６」で家計簿は３個登録されています。\r\n"
                           "旧バージョンの家計簿は３個登録されています。"))
        << refused.toStdString();
    EXPECT_TRUE(TakeOverChecks::FncLedgerCheck(0, 0).startsWith(
        "指定のバージョンの「Lumora」は家計簿が設定されていません。"));
    EXPECT_FALSE(TakeOverChecks::FncLedgerCheck(-1, 2).isEmpty());
}

TEST(MemberDetails, TypedDatesThatAreNoDateAreCleared)
{
    struct Case
    {
        int y, m, d, edited;
        int32_t date;
        int cleared;
    };
    // The field edited is 0 for the year, 1 for the month and 2 for the day. A complete but
    // impossible date clears that field, so 2001/2/29 gives 2, while the leap year gives 2000 *
    // 10000 + 2 * 100 + 29 = 20000229. In 1980/0/5 the month is still open, so there is no date
    // yet and nothing is cleared. The year 1867 passes here because FncCheckInput checks the
    // range.
    const Case cases[] = {
        {2001, 2, 29, 2, 0, 2},          {2000, 2, 29, 2, 20000229, -1}, {99, 1, 1, 0, 0, 0},
        {1980, 13, 1, 1, 0, 1},          {1980, 1, 32, 2, 0, 2},         {1980, 0, 5, 2, 0, -1},
        {1867, 12, 31, 2, 18671231, -1},
    };
    for (const Case& c : cases) {
        // No case expects 9, so a call that left the variable unwritten would fail the comparison
        // below.
        int cleared = 9;
        EXPECT_EQ(TakeOverChecks::FncBirthDate(c.y, c.m, c.d, c.edited, &cleared), c.date)
            << c.y << "/" << c.m << "/" << c.d;
        EXPECT_EQ(cleared, c.cleared) << c.y << "/" << c.m << "/" << c.d;
    }
}

TEST(MemberDetails, CheckAsksForMissingValuesAndTheRangeOfYears)
{
    using common::cards::KazokuMember;
    KazokuMember ok;
    ok.KazokuNm = "太郎";
    ok.SexFlg = 2;
    ok.BirthDate = 19700101;
    KazokuMember entry;
    entry.KazokuNm = "<<新規入力>>";
    // The entry row and the blank member have no sex or date either, yet they must not bring up
    // the message about missing values.
    EXPECT_EQ(TakeOverChecks::FncCheckInput({ok, entry, KazokuMember()}), "");
    KazokuMember noDate = ok;
    noDate.BirthDate = 0;
    EXPECT_EQ(TakeOverChecks::FncCheckInput({ok, noDate}),
              "性別と生年月日が設定されていないものがあります。入力をおこなってください。");
    KazokuMember old = ok;
    old.BirthDate = 18671231;
    EXPECT_EQ(TakeOverChecks::FncCheckInput({old}),
              "生年月日は1868年～2200年の間で指定してください。");
}

TEST_F(TakeOverData, UseByListOverTwentyDaysKeepsOnlyTheLedgerName)
{
    // Day serial 45292 is 2024-01-01.
    const QString old = m_old + "PullDate.txt";
    const QString to = m_root + "Panel/PullDate.txt";
    struct Case
    {
        int end;
        QStringList sections;
    };
    // 45313 - 45292 is 21, over the limit of twenty, so the period and its days are dropped. 45293
    // - 45292 is 1, so the period stays, with a section each for 2024-01-01 and 2024-01-02.
    const Case cases[] = {{45313, {"家計簿名"}},
                          {45293, {"家計簿名", "期間", "20240101", "20240102"}}};
    for (const Case& c : cases) {
        QFile::remove(old);
        platform::ini::writeString(old, "家計簿名", "家計簿名", "わが家");
        platform::ini::writeString(old, "期間", "開始", "45292");
        platform::ini::writeString(old, "期間", "終了", QString::number(c.end));
        platform::ini::writeString(old, "45292", "Name1", "牛乳");
        platform::ini::writeString(old, "45292", "Name2", "卵");
        platform::ini::writeString(old, "45292", "NameNum", "2");
        platform::ini::writeString(old, "45293", "Name1", "豆腐");
        ASSERT_TRUE(basTakeOverFiles::FncRewritePullDate(m_old));
        EXPECT_EQ(platform::ini::sectionNames(to), c.sections) << c.end;
        EXPECT_EQ(platform::ini::getString(to, "家計簿名", "家計簿名"), "わが家");
    }
    // The copy now holds the result of the last case, the two-day period. Day serials have become
    // yyyymmdd in values and section names, and NameNum is not carried over, so its lookup below
    // returns the default.
    EXPECT_EQ(platform::ini::getString(to, "期間", "開始"), "20240101");
    EXPECT_EQ(platform::ini::getString(to, "20240101", "Name2"), "卵");
    EXPECT_EQ(platform::ini::getString(to, "20240101", "NameNum", "none"), "none");
    EXPECT_EQ(platform::ini::getString(to, "20240102", "Name1"), "豆腐");
}

// Gives the save tests a Family.mdb with one stored member, 祖父, with code 4 and DispNo -1. The row
// shows what a save does to a hidden member and where new codes start.
class FamilyStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetUtility();
        m_root = platform::testing::makeTempFolder("familystore");
        utility().DataRoot = m_root;
        QDir().mkpath(m_root + "com");
        platform::jet::Error e;
        auto db = platform::jet::Database::create(m_root + "com/Family.mdb", &e);
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->execute(
            "CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), BirthRekiFlg BYTE, "
            "BirthDate LONG, SexFlg BYTE, IconCd SHORT, DispNo LONG, OLDKenkouCd LONG, "
            "OLDKenkouNm TEXT(20), OLDNikkiCd LONG, OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, "
            "OLDRKijyunNm TEXT(20), OLDKojinCd LONG, OLDKojinNm TEXT(20))",
            &e));
        ASSERT_TRUE(db->execute("CREATE TABLE 家族名 (FamilyNm TEXT(40))", &e));
        ASSERT_TRUE(db->execute(
            "INSERT INTO 家族メンバー VALUES(4, '祖父', 0, 19300101, 2, 0, -1, 0, '', 0, '', 0, "
            "'', 0, '')",
            &e));
    }
    static common::cards::KazokuMember member(int32_t code, const QString& name)
    {
        common::cards::KazokuMember m;
        m.KazokuCd = code;
        m.KazokuNm = name;
        m.SexFlg = 2;
        m.BirthDate = 19800101;
        return m;
    }
    QStringList stored() const
    {
        QStringList out;
        common::clsDBIO db;
        db.DbOpen(m_root + "com/", "Family.mdb");
        int16_t h = db.RcOpen("SELECT *", "FROM 家族メンバー", "ORDER BY KazokuCd");
        for (bool more = h > 0; more; more = db.RCNext(h))
            out << QString("%1:%2:%3")
                       .arg(db.GetData(h, "KazokuCd", 0).toInt())
                       .arg(db.GetData(h, "KazokuNm", "").toString())
                       .arg(db.GetData(h, "DispNo", 0).toInt());
        db.DbClose();
        return out;
    }
    QString m_root;
};

TEST_F(FamilyStore, NewMembersFollowHiddenOnesAndEntryRowsAreNeverStored)
{
    // Code 0 stands for a member not stored yet. The highest stored code is 4, even though that
    // member is hidden, so 父 gets 5 and 母 gets 6. The entry row and the nameless row are passed
    // over and use up neither a code nor a DispNo.
    utility().KazokuTbl = {member(0, "父"), member(-1, "<<新規入力>>"), member(0, "母"),
                           member(0, "")};
    ASSERT_TRUE(basTakeOverFiles::FncSaveFamily(false));
    EXPECT_EQ(stored(), QStringList({"4:祖父:-1", "5:父:1", "6:母:2"}));
    EXPECT_EQ(utility().KazokuTbl[0].KazokuCd, 5);
}

TEST_F(FamilyStore, FirstRunReplacesEveryEarlierMember)
{
    utility().KazokuTbl = {member(0, "父")};
    // With true the earlier rows go first, the hidden one included, so the numbering starts at 1
    // instead of 5.
    ASSERT_TRUE(basTakeOverFiles::FncSaveFamily(true));
    EXPECT_EQ(stored(), QStringList({"1:父:1"}));
}

TEST_F(FamilyStore, AnUnopenableRegistryStoresNothing)
{
    QFile f(m_root + "com/Family.mdb");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(2048, 'x'));
    f.close();
    utility().KazokuTbl = {member(0, "父")};
    EXPECT_FALSE(basTakeOverFiles::FncSaveFamily(false));
    // The code must still be 0 after the failure; a number left behind here would make 父 look like
    // a stored member.
    EXPECT_EQ(utility().KazokuTbl[0].KazokuCd, 0);
}

}  // namespace
}  // namespace suiteutil
