#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "CardsTestSupport.h"
#include "common/cards/CardsData.h"
#include "common/cards/basMDBFamily.h"
#include "platform/testing/TestSupport.h"

using namespace common::cards;

namespace {

class Family : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetCardsData();
        folder = platform::testing::makeTempFolder() + "com/";
        QDir().mkpath(folder);
    }
    void makeRegistry(const QStringList& members, const QString& familyName = "山田")
    {
        QStringList sql = {
            "CREATE TABLE 家族名 (FamilyNm TEXT(40))",
            "CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), BirthRekiFlg BYTE, "
            "BirthDate LONG, SexFlg BYTE, IconCd SHORT, DispNo LONG, OLDKenkouCd LONG, "
            "OLDKenkouNm TEXT(20), OLDNikkiCd LONG, OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, "
            "OLDRKijyunNm TEXT(20), OLDKojinCd LONG, OLDKojinNm TEXT(20))"};
        if (!familyName.isEmpty()) sql << "INSERT INTO 家族名 VALUES('" + familyName + "')";
        for (const QString& m : members) sql << "INSERT INTO 家族メンバー VALUES(" + m + ")";
        cardstest::makeDb(folder + "Family.mdb", sql);
    }
    static QString member(int code, const QString& name, int dispNo)
    {
        return QString("%1, '%2', 0, 19700401, 1, 3, %3, 5, '旧', NULL, NULL, 0, '', 0, ''")
            .arg(code)
            .arg(name)
            .arg(dispNo);
    }
    QStringList names() const
    {
        QStringList out;
        for (const auto& m : cardsData().gKazoku) out << m.KazokuNm;
        return out;
    }
    QString folder;
};

TEST_F(Family, MembersComeInDisplayOrderWithoutHiddenOnes)
{
    makeRegistry(
        {member(1, "太郎", 3), member(2, "花子", 1), member(3, "次郎", -1), member(9, "桃子", 2)});
    basMDBFamily::FncFamilyRead(folder);
    EXPECT_EQ(cardsData().gKazokuCount, 3);
    EXPECT_EQ(names(), QStringList({"花子", "桃子", "太郎"}));
    EXPECT_EQ(cardsData().gFamilyNm, "山田");
    const KazokuMember& m = cardsData().gKazoku[2];
    EXPECT_EQ(m.KazokuCd, 1);
    EXPECT_EQ(m.BirthDate, 19700401);
    EXPECT_EQ(m.IconCd, 3);
    EXPECT_EQ(m.OLDKenkouCd, 5);
    EXPECT_EQ(m.OLDNikkiCd, 0);  // Null reads as 0
    EXPECT_EQ(m.OLDNikkiNm, "");
}

TEST_F(Family, AllHiddenGivesNoMembers)
{
    makeRegistry({member(1, "太郎", -1)});
    basMDBFamily::FncFamilyRead(folder);
    EXPECT_EQ(cardsData().gKazokuCount, 0);
    EXPECT_TRUE(cardsData().gKazoku.empty());
}

TEST_F(Family, FolderWithOrWithoutSlashReadsTheSameFile)
{
    makeRegistry({member(1, "太郎", 1)});
    QString bare = folder;
    bare.chop(1);
    for (const QString& f : {folder, bare}) {
        basMDBFamily::FncFamilyRead(f);
        EXPECT_EQ(names(), QStringList({"太郎"})) << f.toStdString();
    }
}

TEST_F(Family, MissingRegistryGivesMinusOneAndCreatesNothing)
{
    basMDBFamily::FncFamilyRead(folder);
    EXPECT_EQ(cardsData().gKazokuCount, -1);
    EXPECT_FALSE(QFile::exists(folder + "Family.mdb"));
    makeRegistry({member(1, "太郎", 1)});
    basMDBFamily::FncFamilyRead(folder);
    EXPECT_EQ(cardsData().gKazokuCount, 1);
}

TEST_F(Family, FamilyNameIsKeptWhenTheTableHasNoRow)
{
    makeRegistry({member(1, "太郎", 1)}, QString());
    cardsData().gFamilyNm = "前の名";
    basMDBFamily::FncFamilyRead(folder);
    EXPECT_EQ(cardsData().gFamilyNm, "前の名");
}

}  // namespace
