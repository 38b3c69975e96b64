/*
 * Checks how persons from the old lists become members of the family table. The tests put the
 * lists straight into utility(); then SubBuildFromList makes a new table from them, or
 * SubLoadAndRelink loads the stored members and renews their links, and table() turns the result
 * into text for one comparison. FncChooseTargets decides what is taken over, and its choice by
 * road, application and version is tried case by case. The remaining tests cover the search for
 * .dat files and the settings of a new member.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "common/cards/CardsData.h"
#include "platform/testing/TestSupport.h"
#include "suiteutil/data/OldInstallation.h"
#include "suiteutil/data/TakeOverFamily.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basFamily.h"
#include "suiteutil/data/tests/UtilityTestFiles.h"

namespace suiteutil {
namespace {

using common::cards::KazokuMember;

OldPerson person(int32_t code, const QString& name, uint8_t sex = 0, int16_t y = 0, int16_t m = 0,
                 int16_t d = 0)
{
    OldPerson p;
    p.OldCd = code;
    p.OldNm = name;
    p.SexFlg = sex;
    p.BirthY = y;
    p.BirthM = m;
    p.BirthD = d;
    return p;
}

// One line per member: name, sex, birth date and the four links.
QStringList table()
{
    QStringList out;
    for (const KazokuMember& m : utility().KazokuTbl)
        out << QString("%1|%2|%3|%4|%5|%6|%7")
                   .arg(m.KazokuNm)
                   .arg(m.SexFlg)
                   .arg(m.BirthDate)
                   .arg(m.OLDKenkouNm)
                   .arg(m.OLDNikkiNm)
                   .arg(m.OLDRKijyunNm)
                   .arg(m.OLDKojinNm);
    return out;
}

class TakeOverFamilyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetUtility();
        common::cards::resetCardsData();
    }
};

TEST_F(TakeOverFamilyTest, FirstRunTakesTheHealthKindsAndTheCommonPersonsDetailsWithoutItsLink)
{
    UtilityState& s = utility();
    s.OldKenkouTbl = {person(0, "A"), person(0, "B")};
    s.OldKojinTbl = {person(7, "A", 1, 1970, 4, 5)};
    s.OldNikkiTbl = {person(3, " B ")};
    s.OldKijunTbl = {person(9, "A", 2, 1960, 1, 1), person(10, "C")};
    TakeOverFamily::SubBuildFromList();
    // The health kinds A and B set the rows. A takes sex and birth date from the common person,
    // 1970 * 10000 + 4 * 100 + 5 = 19700405, not from the standard person of the same name. B
    // matches the diary's " B " despite the blanks, yet the link keeps the name as read. C matches
    // no row and adds none.
    EXPECT_EQ(table(), QStringList({"A|1|19700405|A||A|", "B|0|0|B| B ||"}));
    EXPECT_EQ(s.KazokuCnt, 2);
    EXPECT_EQ(s.OldKijunTbl[0].UseFlg, 1);
    EXPECT_EQ(s.OldKijunTbl[1].UseFlg, 0);
}

TEST_F(TakeOverFamilyTest, FirstRunWithoutHealthKindsBuildsFromTheCommonPersonsThenTheDiary)
{
    UtilityState& s = utility();
    s.OldKojinTbl = {person(7, "母", 1, 1965, 3, 10)};
    s.OldNikkiTbl = {person(3, "母"), person(4, "子")};
    TakeOverFamily::SubBuildFromList();
    // Without health kinds the common persons set the rows, and now they do get their link. 子
    // stands in the diary alone and adds no row while there is a common person.
    EXPECT_EQ(table(), QStringList({"母|1|19650310||母||母"}));

    s.OldKojinTbl.clear();
    // The second call builds the table anew: 母 appears once, without the details that came from
    // the common person.
    TakeOverFamily::SubBuildFromList();
    EXPECT_EQ(table(), QStringList({"母|0|0||母||", "子|0|0||子||"}));

    s.OldNikkiTbl.clear();
    TakeOverFamily::SubBuildFromList();
    EXPECT_TRUE(table().isEmpty());
}

TEST_F(TakeOverFamilyTest, MenuRoadKeepsMembersAppendsUnknownKindsAndLinksOnlyTheFirstNamesake)
{
    const QString root = platform::testing::makeTempFolder("relink");
    utility().DataRoot = root;
    testfiles::makeDb(
        root + "com/Family.mdb",
        {"CREATE TABLE 家族名 (FamilyNm TEXT(40))",
         "CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), BirthRekiFlg BYTE, "
         "BirthDate LONG, SexFlg BYTE, IconCd SHORT, DispNo LONG, OLDKenkouCd LONG, "
         "OLDKenkouNm TEXT(20), OLDNikkiCd LONG, OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, "
         "OLDRKijyunNm TEXT(20), OLDKojinCd LONG, OLDKojinNm TEXT(20))",
         "INSERT INTO 家族メンバー VALUES(1, '父', 0, 19600101, 2, 0, 1, 0, 'old', 0, '', 5, "
         "'old set', 0, '')",
         "INSERT INTO 家族メンバー VALUES(2, '父', 0, 19610101, 2, 0, 2, 0, '', 0, '', 0, '', "
         "0, '')",
         "INSERT INTO 家族メンバー VALUES(3, '祖母', 0, 19300101, 1, 0, -1, 0, '', 0, '', 0, "
         "'', 0, '')"});
    UtilityState& s = utility();
    s.OldKenkouTbl = {person(0, "父"), person(0, "姉")};
    TakeOverTargets t = TakeOverFamily::FncChooseTargets(0, 1, 5);
    // The first 父 swaps its link 'old' for the new one, the second gets none, and 姉 is appended.
    // 祖母 has DispNo -1 and is not among the loaded members.
    TakeOverFamily::SubLoadAndRelink(t, false);
    // The standard sets are not taken over again: their links stay as stored.
    EXPECT_EQ(table(),
              QStringList({"父|2|19600101|父||old set|", "父|2|19610101||||", "姉|2|0|姉|||"}));
    EXPECT_EQ(s.KazokuTbl[0].KazokuCd, 1);
    // Code 0 marks 姉 as new, which is how FncSaveFamily knows to give out a number.
    EXPECT_EQ(s.KazokuTbl[2].KazokuCd, 0);
}

struct TargetCase
{
    const char* name;
    uint8_t road;
    uint8_t kinou;
    int version;
    const char* targets;  // applications, then persons
};

// Turns the flags into one string, so a flag too many shows up as well as one too few. Expected
// strings have to follow the order of all[], with capitals for applications and small letters for
// persons.
QString flags(const TakeOverTargets& t)
{
    QString out;
    const std::pair<bool, char> all[] = {
        {t.otukiai, 'O'}, {t.nikka, 'N'},  {t.seiri, 'S'}, {t.kakeibo, 'K'}, {t.ryori, 'R'},
        {t.life, 'L'},    {t.kenkou, 'h'}, {t.nikki, 'd'}, {t.kijun, 's'},   {t.kojin, 'c'}};
    for (const auto& [on, letter] : all)
        if (on) out += QLatin1Char(letter);
    return out;
}

class Targets : public ::testing::TestWithParam<TargetCase>
{
};

TEST_P(Targets, ChosenByRoadApplicationAndVersion)
{
    const TargetCase& c = GetParam();
    EXPECT_EQ(flags(TakeOverFamily::FncChooseTargets(c.road, c.kinou, c.version)),
              QString::fromLatin1(c.targets));
}

// Road 1 is tried without an application and takes what the version offers; roads 0 and 2 name one
// application. In these cases the ledger K appears from version 2, the standard persons s from 3
// and the diary d from 4. An application the old version lacks gives nothing, as with the ledger
// at version 1. GoogleTest needs the case names to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Roads, Targets,
                         ::testing::Values(TargetCase{"FirstRunVersion1", 1, 0, 1, "ONSh"},
                                           TargetCase{"FirstRunVersion2", 1, 0, 2, "ONSKh"},
                                           TargetCase{"FirstRunVersion3", 1, 0, 3, "ONSKRLhsc"},
                                           TargetCase{"FirstRunVersion5", 1, 0, 5, "ONSKRLhdsc"},
                                           TargetCase{"DailyLogVersion3", 0, 1, 3, "Nh"},
                                           TargetCase{"DailyLogVersion4", 0, 1, 4, "Nhd"},
                                           TargetCase{"LedgerVersion1", 0, 3, 1, ""},
                                           TargetCase{"RecipeBookVersion3", 0, 4, 3, "Rs"},
                                           TargetCase{"LifePlannerVersion2", 2, 5, 2, ""},
                                           TargetCase{"LifePlannerVersion6", 2, 5, 6, "Lc"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TakeOverFamilyTest, DatFilesAreFoundInAnyLetterCase)
{
    const QString folder = platform::testing::makeTempFolder("dat");
    EXPECT_FALSE(TakeOverFamily::FncHasDatFile(folder));
    testfiles::write(folder + "notes.txt");
    EXPECT_FALSE(TakeOverFamily::FncHasDatFile(folder));
    testfiles::write(folder + "ADDRESS.DAT");
    EXPECT_TRUE(TakeOverFamily::FncHasDatFile(folder));
    // QDir takes an empty path for the current directory, so the answer for no folder must not
    // depend on what lies there.
    EXPECT_FALSE(TakeOverFamily::FncHasDatFile(QString()));
}

TEST_F(TakeOverFamilyTest, MemberSevenGetsTheFirstDiaryAndHealthRowsAndItsFolders)
{
    const QString root = platform::testing::makeTempFolder("familysettings");
    utility().DataRoot = root;
    testfiles::makeDb(
        root + "orb/SetNikki.mdb",
        {"CREATE TABLE 日記設定 (UseFlg BYTE, NikkiSeqCd LONG, KazokuFlg BYTE, "
         "NikkiCd LONG, NikkiNm TEXT(20), NikkiPassWordFlg BYTE, NikkiPassWord "
         "TEXT(255), FontNm TEXT(64), FontSize SHORT, FontBold BYTE, FontItalic BYTE, "
         "BackColor LONG)"});
    testfiles::makeDb(root + "orb/SetKenko.mdb",
                      {"CREATE TABLE 健康設定 (UseFlg BYTE, KenkouSeqCd LONG, KazokuFlg BYTE, "
                       "KenkouCd LONG, KenkouNm TEXT(20), A1 LONG, A2 LONG, A3 LONG, A4 LONG, A5 "
                       "LONG, A6 LONG, A7 LONG, A8 LONG, A9 LONG, A10 LONG)"});
    int32_t code = 7;
    EXPECT_EQ(basFamily::FncAddFamilySettings(code), 0);
    // Gives one line per row, with the fields in table order. A query that fails to open gives an
    // empty list, which the comparison then reports.
    auto row = [](const QString& path, const QString& sql) {
        platform::jet::Error e;
        auto db = platform::jet::Database::open(path, true, &e);
        auto rs = db->openRecordset(sql, &e);
        QStringList out;
        for (; rs && !rs->eof(); rs->moveNext()) {
            QStringList v;
            for (int i = 0; i < rs->fieldCount(); ++i) v << rs->value(i).toString();
            out << v.join('|');
        }
        return out;
    };
    // The table starts empty, so the sequence number is 1. The fourth field is the member's code
    // 7, which the folder names below carry as 1007.
    EXPECT_EQ(row(root + "orb/SetNikki.mdb", "SELECT * FROM 日記設定"),
              QStringList({"0|1|1|7||0|||0|0|0|0"}));
    EXPECT_EQ(row(root + "orb/SetKenko.mdb", "SELECT * FROM 健康設定"),
              QStringList({"0|1|1|7||0|0|0|0|0|0|0|0|55|1"}));
    EXPECT_TRUE(QFileInfo(root + "orb/Nikk1007").isDir());
    EXPECT_TRUE(QFileInfo(root + "orb/Kenk1007").isDir());
}

}  // namespace
}  // namespace suiteutil
