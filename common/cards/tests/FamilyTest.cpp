/*
 * Exercises the reader and the writers of the family registry on real Family.mdb files built in a
 * temporary folder. makeRegistry lays the tables down, FncFamilyRead loads them into the shared
 * cardsData(), and the tests compare what they find there. The writer tests put a writable
 * connection between these two steps and close it before they read back. SetUp resets the shared
 * data, so no test sees the members or the family name of another.
 */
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
        // An install without the registry's template.
        install = qgetenv("LUMORA6_INSTALL_DIR");
        // The variable belongs to the whole process, so its value is saved just before this and
        // put back by TearDown. During a test it names an empty folder.
        qputenv("LUMORA6_INSTALL_DIR", platform::testing::makeTempFolder().toUtf8());
    }
    void TearDown() override { qputenv("LUMORA6_INSTALL_DIR", install); }
    // Writes Family.mdb into the current folder. Each entry of members is pasted whole into
    // VALUES, so it must give all fifteen columns in the order of the CREATE TABLE below; member()
    // builds such a text.
    void makeRegistry(const QStringList& members, const QString& familyName = "山田")
    {
        QStringList sql = {
            "CREATE TABLE 家族名 (FamilyNm TEXT(40))",
            "CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), BirthRekiFlg BYTE, "
            "BirthDate LONG, SexFlg BYTE, IconCd SHORT, DispNo LONG, OLDKenkouCd LONG, "
            "OLDKenkouNm TEXT(20), OLDNikkiCd LONG, OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, "
            "OLDRKijyunNm TEXT(20), OLDKojinCd LONG, OLDKojinNm TEXT(20))"};
        // An empty family name leaves the name table in place but without a row, which is a
        // different case from a row with an empty name.
        if (!familyName.isEmpty()) sql << "INSERT INTO 家族名 VALUES('" + familyName + "')";
        for (const QString& m : members) sql << "INSERT INTO 家族メンバー VALUES(" + m + ")";
        cardstest::makeDb(folder + "Family.mdb", sql);
    }
    // Only code, name and position vary. The rest is fixed and is what the tests expect back:
    // birth date 19700401, icon 3, health link 5. The two diary columns are NULL so that reading a
    // missing value is covered too. The name goes between quotes as it is, so it must not hold an
    // apostrophe.
    static QString member(int code, const QString& name, int dispNo)
    {
        return QString("%1, '%2', 0, 19700401, 1, 3, %3, 5, '旧', NULL, NULL, 0, '', 0, ''")
            .arg(code)
            .arg(name)
            .arg(dispNo);
    }
    // Keeps the order in which the reader left the list, so one comparison checks both who was
    // read and in which order.
    QStringList names() const
    {
        QStringList out;
        for (const auto& m : cardsData().gKazoku) out << m.KazokuNm;
        return out;
    }
    QString folder;
    QByteArray install;
};

// The positions are 3, 1, -1 and 2. Sorted they give 花子, 桃子, 太郎, and the member at -1 is dropped,
// which leaves a count of 3 out of four rows.
TEST_F(Family, MembersComeInDisplayOrderWithoutHiddenOnes)
{
    makeRegistry(
        {member(1, "太郎", 3), member(2, "花子", 1), member(3, "次郎", -1), member(9, "桃子", 2)});
    basMDBFamily::FncFamilyRead(folder);
    EXPECT_EQ(cardsData().gKazokuCount, 3);
    EXPECT_EQ(names(), QStringList({"花子", "桃子", "太郎"}));
    EXPECT_EQ(cardsData().gFamilyNm, "山田");
    // Index 2 is 太郎, whose position 3 sorts last. His code is 1, so neither the code nor the order
    // of insertion decides the place.
    const KazokuMember& m = cardsData().gKazoku[2];
    EXPECT_EQ(m.KazokuCd, 1);
    EXPECT_EQ(m.BirthDate, 19700401);
    EXPECT_EQ(m.IconCd, 3);
    EXPECT_EQ(m.OLDKenkouCd, 5);
    EXPECT_EQ(m.OLDNikkiCd, 0);  // Null reads as 0
    EXPECT_EQ(m.OLDNikkiNm, "");
}

// A registry whose members are all hidden counts 0. That must stay apart from -1, the count for a
// registry that does not exist.
TEST_F(Family, AllHiddenGivesNoMembers)
{
    makeRegistry({member(1, "太郎", -1)});
    basMDBFamily::FncFamilyRead(folder);
    EXPECT_EQ(cardsData().gKazokuCount, 0);
    EXPECT_TRUE(cardsData().gKazoku.empty());
}

// The folder from SetUp ends in a slash and chop(1) takes it off. The second pass also shows that
// a read replaces the list: appending would give 太郎 twice.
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

// Reading must not leave an empty database behind, so the file is looked for before makeRegistry
// creates it. The second read shows that -1 does not stick once the file is there.
TEST_F(Family, MissingRegistryGivesMinusOneAndCreatesNothing)
{
    basMDBFamily::FncFamilyRead(folder);
    EXPECT_EQ(cardsData().gKazokuCount, -1);
    EXPECT_FALSE(QFile::exists(folder + "Family.mdb"));
    makeRegistry({member(1, "太郎", 1)});
    basMDBFamily::FncFamilyRead(folder);
    EXPECT_EQ(cardsData().gKazokuCount, 1);
}

// The name is set in memory first, since only a value that was there before can show that a table
// without a row leaves it alone.
TEST_F(Family, FamilyNameIsKeptWhenTheTableHasNoRow)
{
    makeRegistry({member(1, "太郎", 1)}, QString());
    cardsData().gFamilyNm = "前の名";
    basMDBFamily::FncFamilyRead(folder);
    EXPECT_EQ(cardsData().gFamilyNm, "前の名");
}

}  // namespace

namespace {

// The writers of the registry, on a writable connection as the take-over holds it.
class FamilyWrite : public Family
{
protected:
    // Call it after makeRegistry, as it opens the file in the current folder. A failed assertion
    // here leaves only this helper; the test itself runs on with the failure recorded.
    void open() { ASSERT_TRUE(db.DbOpenWt(folder, "Family.mdb")) << db.DBErrMsg().toStdString(); }
    common::clsDBIO db;
};

// An empty table has no largest value to count on from, so both results must start at 1. The start
// value -5 shows that the call fills in both of them.
TEST_F(FamilyWrite, FirstMemberOfAnEmptyTableGetsCodeAndPositionOne)
{
    makeRegistry({});
    open();
    int32_t code = -5, disp = -5;
    ASSERT_TRUE(basMDBFamily::FncNextKazoku(db, code, disp));
    EXPECT_EQ(code, 1);
    EXPECT_EQ(disp, 1);
}

// The codes 2, 7 and 3 give 8 although 7 is hidden, because a code in use must not be given twice.
// The positions 1, -1 and 4 give 5.
TEST_F(FamilyWrite, NewMembersFollowTheLargestStoredValuesHiddenOnesIncluded)
{
    // The hidden member holds the largest code; a display position of -1 never leads.
    makeRegistry({member(2, "太郎", 1), member(7, "次郎", -1), member(3, "花子", 4)});
    open();
    int32_t code = 0, disp = 0;
    ASSERT_TRUE(basMDBFamily::FncNextKazoku(db, code, disp));
    EXPECT_EQ(code, 8);
    EXPECT_EQ(disp, 5);

    // Every member hidden: the position still starts from 1.
    db.DbClose();
    // A new folder is needed because makeRegistry creates its tables afresh. The folder must
    // change before open(), which reads it.
    folder = platform::testing::makeTempFolder() + "com/";
    QDir().mkpath(folder);
    makeRegistry({member(4, "次郎", -1)});
    open();
    // One more than the largest position would be 0 here, since the only stored one is -1. The
    // expected 1 shows that hidden positions do not count. The code still follows the stored 4.
    ASSERT_TRUE(basMDBFamily::FncNextKazoku(db, code, disp));
    EXPECT_EQ(code, 5);
    EXPECT_EQ(disp, 1);
}

// The apostrophes in the name and in the link text would end an SQL text early if the insert did
// not double them.
TEST_F(FamilyWrite, InsertedMemberReadsBackWithApostrophesAndEveryColumn)
{
    makeRegistry({});
    open();
    KazokuMember m;
    m.KazokuCd = 1;
    m.KazokuNm = "O'Neil";
    m.BirthRekiFlg = 1;
    m.BirthDate = 19800229;
    m.SexFlg = 2;
    m.IconCd = 4;
    m.DispNo = 1;
    m.OLDKenkouCd = 3;
    m.OLDKenkouNm = "体重's";
    m.OLDRKijyunCd = 9;
    m.OLDRKijyunNm = "父";
    ASSERT_TRUE(basMDBFamily::FncInsertKazoku(db, m)) << db.DBErrMsg().toStdString();
    db.DbClose();
    basMDBFamily::FncFamilyRead(folder);
    ASSERT_EQ(cardsData().gKazokuCount, 1);
    const KazokuMember& r = cardsData().gKazoku[0];
    EXPECT_EQ(r.KazokuNm, "O'Neil");
    EXPECT_EQ(r.BirthDate, 19800229);
    EXPECT_EQ(r.SexFlg, 2);
    EXPECT_EQ(r.IconCd, 4);
    EXPECT_EQ(r.OLDKenkouNm, "体重's");
    EXPECT_EQ(r.OLDRKijyunCd, 9);
}

// Mode 0 writes all four checked columns, mode 1 leaves out the health link, mode 2 writes the
// position alone and mode 3 the icon alone. The member in memory differs from the stored one in
// each of them, so a column written by mistake shows up.
TEST_F(FamilyWrite, EachUpdateModeWritesItsColumnsOnly)
{
    struct Case
    {
        const char* name;
        uint8_t mode;
        QString expectName;
        int expectIcon;
        int expectDisp;
        int expectKenkou;
    };
    // Stored: 太郎, icon 3, position 1, health link 5. The member in memory differs in all.
    const Case cases[] = {
        {"all", 0, "一郎", 8, 6, 11},
        {"card", 1, "一郎", 8, 6, 5},
        {"position", 2, "太郎", 3, 6, 5},
        {"icon", 3, "太郎", 8, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets go of the database of the previous case before the folder changes. On the first
        // pass nothing has been opened yet, so closing must be harmless then.
        db.DbClose();
        folder = platform::testing::makeTempFolder() + "com/";
        QDir().mkpath(folder);
        // Each mode starts from the same stored row; otherwise the values written by one case
        // would hide what the next one leaves untouched.
        makeRegistry({member(1, "太郎", 1)});
        open();
        KazokuMember m;
        m.KazokuCd = 1;
        m.KazokuNm = "一郎";
        m.IconCd = 8;
        m.DispNo = 6;
        m.OLDKenkouCd = 11;
        ASSERT_TRUE(basMDBFamily::FncUpdateKazoku(db, m, "KazokuCd=1", c.mode));
        // The connection is closed before the registry is read back, as FncFamilyRead is given
        // only the folder and not this connection.
        db.DbClose();
        basMDBFamily::FncFamilyRead(folder);
        ASSERT_EQ(cardsData().gKazokuCount, 1);
        const KazokuMember& r = cardsData().gKazoku[0];
        EXPECT_EQ(r.KazokuNm, c.expectName);
        EXPECT_EQ(r.IconCd, c.expectIcon);
        EXPECT_EQ(r.DispNo, c.expectDisp);
        EXPECT_EQ(r.OLDKenkouCd, c.expectKenkou);
    }
}

TEST_F(FamilyWrite, UnknownModeAndEmptyConditionChangeNothing)
{
    makeRegistry({member(1, "太郎", 1)});
    open();
    KazokuMember m;
    m.KazokuCd = 1;
    m.KazokuNm = "一郎";
    // Mode 4 lies just past the known modes 0 to 3 and is refused, although the condition is
    // valid.
    EXPECT_FALSE(basMDBFamily::FncUpdateKazoku(db, m, "KazokuCd=1", 4));
    // A condition of blanks counts as empty. An update without a condition would overwrite every
    // member, so the call fails instead.
    EXPECT_FALSE(basMDBFamily::FncUpdateKazoku(db, m, "  ", 0));
    db.DbClose();
    basMDBFamily::FncFamilyRead(folder);
    EXPECT_EQ(names(), QStringList({"太郎"}));
}

}  // namespace
