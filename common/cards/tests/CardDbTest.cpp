/*
 * Exercises the database file helpers of basMDBIoOrb on real files: copying a template into the
 * orb folder, numbering and finding records, naming the marker file and deleting files or whole
 * folders. The fixture gives each test fresh card state and a temporary folder that is both data
 * path and install folder, so FncDBFileCheck finds its template in Def/Orbdef and puts the copy in
 * orb/. Tests that need a working database call FncDBFileCheck first and then open, compare or
 * delete that copy.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "CardsTestSupport.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basMDBIoOrb.h"
#include "platform/testing/TestSupport.h"

using namespace common::cards;

namespace {

class CardDb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetCardsData();
        resetCards();
        root = platform::testing::makeTempFolder();
        cards().DataPath = root;
        // The test's folder holds the install's own tree of templates too.
        install = qgetenv("LUMORA6_INSTALL_DIR");
        // The variable belongs to the whole process, so the value it had is held in install until
        // TearDown puts it back.
        qputenv("LUMORA6_INSTALL_DIR", root.toUtf8());
        QDir().mkpath(root + "Def/Orbdef");
        cardstest::makeDb(root + "Def/Orbdef/Book.mdb",
                          {"CREATE TABLE 書籍メイン (RecSeqCd LONG, BookNm TEXT(40))"});
    }
    void TearDown() override { qputenv("LUMORA6_INSTALL_DIR", install); }
    QString root;
    QByteArray install;
};

TEST_F(CardDb, NextCodeIsOneOnAnEmptyTableAndMaxPlusOne)
{
    ASSERT_TRUE(basMDBIoOrb::FncDBFileCheck(301, "", "", "Book.mdb"));
    common::clsDBIO db;
    ASSERT_TRUE(db.DbOpenWt(root + "orb/", "Book.mdb"));
    EXPECT_EQ(basMDBIoOrb::FncNextCode(db, "書籍メイン", "", ""), 1);
    EXPECT_FALSE(basMDBIoOrb::FncRecExist(db, "書籍メイン", ""));
    ASSERT_TRUE(db.DbInsert("書籍メイン", "41, 'a'"));
    ASSERT_TRUE(db.DbInsert("書籍メイン", "7, 'b'"));
    // The highest code counts, not the one inserted last: 41 and then 7 are stored, so the next is
    // 41 + 1 = 42.
    EXPECT_EQ(basMDBIoOrb::FncNextCode(db, "書籍メイン", "", ""), 42);
    // The condition leaves only the row with 7, which gives 8.
    EXPECT_EQ(basMDBIoOrb::FncNextCode(db, "書籍メイン", "WHERE RecSeqCd<10", "RecSeqCd"), 8);
    // A table that does not exist gives 1, just as an empty one does, so a 1 does not prove that
    // the table is there.
    EXPECT_EQ(basMDBIoOrb::FncNextCode(db, "無い表", "", ""), 1);
    EXPECT_TRUE(basMDBIoOrb::FncRecExist(db, "書籍メイン", "BookNm='b'"));
    EXPECT_FALSE(basMDBIoOrb::FncRecExist(db, "書籍メイン", "BookNm='c'"));
    EXPECT_FALSE(basMDBIoOrb::FncRecExist(db, "無い表", ""));
    db.DbClose();
}

TEST_F(CardDb, PreNameCutsAtTheFirstDotOfTheFileName)
{
    // The dot in the folder a.b is passed over: the cut looks only at the part after the last
    // slash.
    EXPECT_EQ(basMDBIoOrb::FncPreName("/d/a.b/Book.mdb"), "/d/a.b/Book.pre");
    EXPECT_EQ(basMDBIoOrb::FncPreName("/d/ZozUravi.dir"), "/d/ZozUravi.pre");
    EXPECT_EQ(basMDBIoOrb::FncPreName("/d/x.y.mdb"), "/d/x.pre");
}

TEST_F(CardDb, FileCheckCopiesTheTemplateOnceAndFailsWithoutOne)
{
    ASSERT_TRUE(basMDBIoOrb::FncDBFileCheck(301, "", "", "Book.mdb"));
    EXPECT_EQ(cardstest::bytesOf(root + "orb/Book.mdb"),
              cardstest::bytesOf(root + "Def/Orbdef/Book.mdb"));
    // With the template gone, the next call can succeed only because the copy from the first call
    // is found.
    QFile::remove(root + "Def/Orbdef/Book.mdb");
    EXPECT_TRUE(basMDBIoOrb::FncDBFileCheck(301, "", "", "Book.mdb"));  // already there
    EXPECT_FALSE(basMDBIoOrb::FncDBFileCheck(302, "", "", "Ongaku.mdb"));
    EXPECT_FALSE(QFile::exists(root + "orb/Ongaku.mdb"));
}

TEST_F(CardDb, FileKillDeletesDatabaseAndMarkerOnlyInModeOne)
{
    ASSERT_TRUE(basMDBIoOrb::FncDBFileCheck(301, "", "", "Book.mdb"));
    QFile m(root + "orb/Book.pre");
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    m.close();
    // Mode 0 returns true although it deletes nothing, so the result alone does not tell that the
    // file has gone.
    EXPECT_TRUE(basMDBIoOrb::FncDBFileKill(0, 0, root + "orb/", "Book.mdb"));
    EXPECT_TRUE(QFile::exists(root + "orb/Book.mdb"));
    EXPECT_TRUE(basMDBIoOrb::FncDBFileKill(1, 0, root + "orb/", "Book.mdb"));
    EXPECT_FALSE(QFile::exists(root + "orb/Book.mdb"));
    EXPECT_FALSE(QFile::exists(root + "orb/Book.pre"));
    EXPECT_TRUE(basMDBIoOrb::FncDBFileKill(1, 0, root + "orb/", "Book.mdb"));  // nothing there
}

TEST_F(CardDb, FileKillOfSubFoldersStopsAtAReadOnlyFile)
{
    QDir().mkpath(root + "orb/Nikki1");
    QDir().mkpath(root + "orb/nikki2");
    QDir().mkpath(root + "orb/Other");
    for (const QString& f : {"orb/Nikki1/a.mdb", "orb/nikki2/b.mdb", "orb/Other/c.mdb"}) {
        QFile file(root + f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // With 16 as second argument the last one is the beginning of a folder name, compared without
    // regard to case: NIKKI takes Nikki1 and nikki2 with their contents and leaves Other.
    EXPECT_TRUE(basMDBIoOrb::FncDBFileKill(1, 16, root + "orb/", "NIKKI"));
    EXPECT_FALSE(QDir(root + "orb/Nikki1").exists());
    EXPECT_FALSE(QDir(root + "orb/nikki2").exists());
    EXPECT_TRUE(QFile::exists(root + "orb/Other/c.mdb"));
    QFile::setPermissions(root + "orb/Other/c.mdb", QFile::ReadOwner);
    EXPECT_FALSE(basMDBIoOrb::FncDBFileKill(1, 16, root + "orb/", "Oth"));
    EXPECT_TRUE(QFile::exists(root + "orb/Other/c.mdb"));
}

}  // namespace
