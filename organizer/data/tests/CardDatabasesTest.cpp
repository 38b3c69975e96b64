/*
 * Exercises opening, sharing, clearing and closing of the card databases on real files in the
 * fixture's folder. The tests follow a database from its template copy through an open connection
 * to the file left on disk, and check that the shared "ComCard.mdb" connection opens and closes
 * along with the kinds. Further cases cover a missing template and a foreign object in the place
 * of a card file, where the kind must stay closed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "common/cards/CardsState.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/testsupport/OrbDataFixture.h"
#include "platform/dataroot/DataRoot.h"

using namespace organizer;
using organizer::orbtest::OrbDataTest;

namespace {

class CardDatabases : public OrbDataTest
{
};

TEST_F(CardDatabases, MissingDatabaseIsCopiedFromItsTemplate)
{
    // Without this the later check could pass on a file that was there before the open.
    ASSERT_FALSE(QFile::exists(orbFolder() + "Book.mdb"));
    basMDBIoOrb::SubDBOpen(301);
    // Asserted, not just expected, because the next line dereferences the pointer.
    ASSERT_NE(basMDBIoOrb::FncGetDBIO(301), nullptr);
    EXPECT_TRUE(basMDBIoOrb::FncGetDBIO(301)->isOpen());
    EXPECT_TRUE(QFile::exists(orbFolder() + "Book.mdb"));
    EXPECT_NE(basMDBIoOrb::FncComDb(), nullptr);  // opened together with any kind
    EXPECT_EQ(basMDBIoOrb::FncMainTableName(301), "書籍メイン");
}

TEST_F(CardDatabases, OpeningTwiceKeepsOneConnection)
{
    basMDBIoOrb::SubDBOpen(502);
    common::clsDBIO* first = basMDBIoOrb::FncGetDBIO(502);
    basMDBIoOrb::SubDBOpen(502);
    EXPECT_EQ(basMDBIoOrb::FncGetDBIO(502), first);
}

TEST_F(CardDatabases, AddedListsShareOneConnection)
{
    common::cards::cardState().CardType = 308;
    basMDBIoOrb::SubDBOpen(308);
    EXPECT_TRUE(QFile::exists(orbFolder() + "TuikaML2.mdb"));
    // Kind 307 was never opened here; it answers with the connection of 308 because the added
    // lists share one slot.
    EXPECT_EQ(basMDBIoOrb::FncGetDBIO(307), basMDBIoOrb::FncGetDBIO(308));
    basMDBIoOrb::FncDBClose(308);
    EXPECT_EQ(basMDBIoOrb::FncGetDBIO(308), nullptr);
    common::cards::cardState().CardType = 409;
    basMDBIoOrb::SubDBOpen(409);
    // The file number is the place within the group: 409 is the third of 407 to 410, hence
    // TuikaKR3.
    EXPECT_TRUE(QFile::exists(orbFolder() + "TuikaKR3.mdb"));
    // Another list replaces the open one instead of writing into it.
    ASSERT_TRUE(
        basMDBIoOrb::FncGetDBIO(409)->DbInsert("追加項目", "1,'a','','','','','','','',0,0"));
    // List 409 is deliberately left open, so this open has to switch files. Were the old
    // connection kept, row 'b' would land in TuikaKR3.
    basMDBIoOrb::SubDBOpen(510);
    ASSERT_TRUE(
        basMDBIoOrb::FncGetDBIO(510)->DbInsert("追加項目", "1,'b','','','','','','','',0,0"));
    basMDBIoOrb::FncDBClose(510);
    // Both files are read after the close, so the rows are checked where they ended up on disk.
    EXPECT_EQ(scalar("TuikaKR3.mdb", "SELECT Title1 FROM 追加項目").toString(), "a");
    EXPECT_EQ(scalar("TuikaKN3.mdb", "SELECT Title1 FROM 追加項目").toString(), "b");
}

TEST_F(CardDatabases, ClearingAnAddedListDeletesAllFourFilesAndMarkers)
{
    for (int16_t k : {307, 308, 309, 310}) {
        basMDBIoOrb::SubDBOpen(k);
        ASSERT_TRUE(basMDBIoOrb::FncGetDBIO(k)->DbDelete("追加項目", ""));  // leaves a marker
        // Closed in each round because the lists share one connection.
        basMDBIoOrb::FncDBClose(k);
    }
    for (int n = 1; n <= 4; ++n)
        ASSERT_TRUE(QFile::exists(orbFolder() + QString("TuikaML%1.pre").arg(n)));
    // Naming 309 alone must clear the whole group of four, not just TuikaML3.
    EXPECT_TRUE(basMDBIoOrb::FncDBClear(1, 309, ""));
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(QFile::exists(orbFolder() + QString("TuikaML%1.mdb").arg(n)));
        EXPECT_FALSE(QFile::exists(orbFolder() + QString("TuikaML%1.pre").arg(n)));
    }
}

TEST_F(CardDatabases, ClearingRowsFollowsTheKindsTables)
{
    EXPECT_TRUE(basMDBIoOrb::FncDBClear(0, 0, ""));  // nothing to delete
    basMDBIoOrb::SubDBOpen(404);
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(404);
    ASSERT_TRUE(db->DbInsert("成績メイン", "1,'a',0,0,'','','',''"));
    ASSERT_TRUE(db->DbInsert("科目パターン", "1,'p'"));
    ASSERT_TRUE(db->DbInsert("メモ", "1,'m'"));
    EXPECT_TRUE(basMDBIoOrb::FncDBClear(0, 404, ""));
    // The same connection is used after the clearing: rows are deleted from the card, pattern and
    // memo tables, but the database stays open.
    EXPECT_EQ(db->GetRcCount("成績メイン", ""), 0);
    EXPECT_EQ(db->GetRcCount("科目パターン", ""), 0);
    EXPECT_EQ(db->GetRcCount("メモ", ""), 0);
}

TEST_F(CardDatabases, ClosingAnUnknownKindClosesOnlyTheSharedLists)
{
    basMDBIoOrb::SubDBOpen(301);
    // No card database belongs to 104, yet the shared connection is closed, while the one of 301
    // stays.
    basMDBIoOrb::FncDBClose(104);
    EXPECT_EQ(basMDBIoOrb::FncComDb(), nullptr);
    EXPECT_NE(basMDBIoOrb::FncGetDBIO(301), nullptr);
}

TEST_F(CardDatabases, MissingTemplateLeavesTheKindClosed)
{
    // The kind's file does not exist yet, so without the template there is nothing to create it
    // from.
    QFile::remove(m_root + "Def/Orbdef/Golf.mdb");
    basMDBIoOrb::SubDBOpen(401);
    EXPECT_EQ(basMDBIoOrb::FncGetDBIO(401), nullptr);
    EXPECT_EQ(basMDBIoOrb::FncComDb(), nullptr);
}

// A link or a FIFO where a card file belongs is kept and told naming it before the template is
// looked for: the kind stays closed, with the install's templates or without an install tree.
TEST_F(CardDatabases, APlantWhereACardFileBelongsIsKeptAndTold)
{
    const QString file = QDir::cleanPath(orbFolder() + "Golf.mdb");
    const QString outside = m_root + "outside.txt";
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("theirs") == 6);
    f.close();
    platform::dataroot::setRoot(m_root);
    // The order matters: the round without a template changes the environment variable, and the
    // loop does not set it back.
    for (const bool withTemplate : {true, false}) {
        for (const bool fifo : {false, true}) {
            SCOPED_TRACE((fifo ? "FIFO" : "link") +
                         std::string(withTemplate ? "" : ", no template"));
            if (!withTemplate) qputenv("LUMORA6_INSTALL_DIR", (m_root + "no-install/").toUtf8());
            ::unlink(QFile::encodeName(file).constData());
            ASSERT_TRUE(fifo ? ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0
                             : QFile::link(outside, file));
            // Discards an earlier notice, so the text checked below must come from this open.
            platform::dataroot::takeNotice();
            basMDBIoOrb::SubDBOpen(401);
            EXPECT_EQ(basMDBIoOrb::FncGetDBIO(401), nullptr);
            EXPECT_TRUE(
                platform::dataroot::takeNotice().contains(QStringLiteral("「%1」").arg(file)));
            // The plant must still be there; a regular file would mean that it had been replaced
            // by a card database.
            EXPECT_EQ(platform::dataroot::kindOf(file), platform::dataroot::Kind::Other);
            // The link points to this file, so unchanged content shows that nothing was written
            // through it.
            QFile back(outside);
            ASSERT_TRUE(back.open(QIODevice::ReadOnly));
            EXPECT_EQ(back.readAll(), "theirs");
        }
    }
    ::unlink(QFile::encodeName(file).constData());
    platform::dataroot::clearRoot();
}

TEST_F(CardDatabases, NextCodeAndHeldOpen)
{
    basMDBIoOrb::SubDBOpen(301);
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(301);
    // An empty table starts at 1; after code 41 is inserted the next is 42, one above the highest.
    EXPECT_EQ(basMDBIoOrb::FncNextCode(*db, "書籍メイン", "", ""), 1);
    ASSERT_TRUE(db->FncInsertBound("書籍メイン", {"RecSeqCd"}, {41}));
    EXPECT_EQ(basMDBIoOrb::FncNextCode(*db, "書籍メイン", "", ""), 42);
    EXPECT_TRUE(basMDBIoOrb::FncIsHeldOpen(301));
    basMDBIoOrb::FncDBClose(301);
    EXPECT_FALSE(basMDBIoOrb::FncIsHeldOpen(301));
}

}  // namespace
