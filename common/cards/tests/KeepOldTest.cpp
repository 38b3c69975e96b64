/*
 * Checks how a database is set aside as a .old copy before risky work and how it is put back
 * afterwards. FncKeepOld moves or copies Book.mdb to Book.old, FncRestoreOldMdb reverses that for
 * one file, and FncRecoverOld does so for a folder. Throughout, the one good copy of the data must
 * survive, so the tests look at both files after each step. They tell the databases apart by their
 * bytes or by a tag stored in them.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "CardsTestSupport.h"
#include "common/cards/basDBCvtCsv.h"
#include "platform/testing/TestSupport.h"

using namespace common::cards::basDBCvtCsv;

namespace {

class KeepOld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = platform::testing::makeTempFolder();
        live = folder + "Book.mdb";
        old = folder + "Book.old";
    }
    // The tag is the only content and says later which of two databases survived. It must fit the
    // ten characters of the column and hold no apostrophe.
    void makeDatabase(const QString& path, const QString& tag)
    {
        cardstest::makeDb(path,
                          {"CREATE TABLE t (v TEXT(10))", "INSERT INTO t VALUES('" + tag + "')"});
    }
    // Cuts the folder off the path to get the file name, so the path must lie directly in folder.
    QString tagOf(const QString& path)
    {
        const QString name = path.mid(folder.size());
        return cardstest::scalar(folder, name, "SELECT v", "FROM t").toString();
    }
    QString folder, live, old;
};

// Mode 0 moves the database away and mode 1 leaves it in place beside its copy. Comparing bytes
// rather than content shows that neither mode nor the way back rewrites the file.
TEST_F(KeepOld, MoveAndCopyModes)
{
    makeDatabase(live, "user");
    const QByteArray before = cardstest::bytesOf(live);
    ASSERT_TRUE(FncKeepOld(live, 0));
    EXPECT_FALSE(QFile::exists(live));
    EXPECT_EQ(cardstest::bytesOf(old), before);

    ASSERT_TRUE(FncRestoreOldMdb(live));
    EXPECT_EQ(cardstest::bytesOf(live), before);
    EXPECT_FALSE(QFile::exists(old));

    ASSERT_TRUE(FncKeepOld(live, 1));
    EXPECT_EQ(cardstest::bytesOf(live), before);
    EXPECT_EQ(cardstest::bytesOf(old), before);
}

// With no database there is nothing to protect, so this counts as success and no empty copy
// appears.
TEST_F(KeepOld, MissingDatabaseNeedsNothing)
{
    EXPECT_TRUE(FncKeepOld(live, 0));
    EXPECT_FALSE(QFile::exists(old));
}

// A leftover may be the only whole copy from a run that broke off. With both files present the
// call cannot tell which one matters and refuses.
TEST_F(KeepOld, LeftoverCopyIsNeverDeleted)
{
    makeDatabase(live, "today");
    makeDatabase(old, "earlier");
    EXPECT_FALSE(FncKeepOld(live, 0));  // both there: refused, both kept
    EXPECT_EQ(tagOf(live), "today");
    EXPECT_EQ(tagOf(old), "earlier");

    QFile::remove(live);  // database missing: the leftover goes back, then is kept aside
    ASSERT_TRUE(FncKeepOld(live, 0));
    EXPECT_FALSE(QFile::exists(live));
    EXPECT_EQ(tagOf(old), "earlier");
}

// Moving a file under an open connection would leave that connection writing to the copy. The same
// call succeeds once the connection is closed, so the open connection alone was the cause.
TEST_F(KeepOld, HeldOpenDatabaseIsNotMoved)
{
    makeDatabase(live, "user");
    common::clsDBIO db;
    ASSERT_TRUE(db.DbOpenWt(folder, "Book.mdb"));
    EXPECT_FALSE(FncKeepOld(live, 0));
    EXPECT_TRUE(QFile::exists(live));
    EXPECT_FALSE(QFile::exists(old));
    db.DbClose();
    EXPECT_TRUE(FncKeepOld(live, 0));
}

// The copy is checked before the live file is touched. A missing copy and one that is no database
// both fail and leave the live data as it was.
TEST_F(KeepOld, RestoreNeverDeletesTheLiveDatabaseWithoutAWholeCopy)
{
    makeDatabase(live, "new");
    EXPECT_FALSE(FncRestoreOldMdb(live));  // no copy at all
    EXPECT_EQ(tagOf(live), "new");
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a database");
    f.close();
    EXPECT_FALSE(FncRestoreOldMdb(live));  // a broken copy
    EXPECT_EQ(tagOf(live), "new");
    EXPECT_TRUE(QFile::exists(old));
}

// The result is the number of databases put back. The flag says whether the last run broke off,
// and it matters only when both files exist.
TEST_F(KeepOld, RecoveryPutsCopiesBack)
{
    makeDatabase(old, "earlier");
    EXPECT_EQ(FncRecoverOld(folder, false), 1);  // database missing: always back
    EXPECT_EQ(tagOf(live), "earlier");

    // Leaves "earlier" in the copy, then swaps the live file for one tagged "half", as an import
    // that stopped midway would.
    ASSERT_TRUE(FncKeepOld(live, 1));
    QFile::remove(live);
    makeDatabase(live, "half");
    EXPECT_EQ(FncRecoverOld(folder, false), 0);  // a clean last run: both stay
    EXPECT_EQ(tagOf(live), "half");
    EXPECT_EQ(FncRecoverOld(folder, true), 1);  // a broken run: the copy wins
    EXPECT_EQ(tagOf(live), "earlier");
    EXPECT_FALSE(QFile::exists(old));
}

TEST_F(KeepOld, DeleteIfExists)
{
    // A file that is not there counts as deleted, so callers need not look first.
    EXPECT_TRUE(FncDeleteIfExists(folder + "none.old"));
    makeDatabase(old, "x");
    EXPECT_TRUE(FncDeleteIfExists(old));
    EXPECT_FALSE(QFile::exists(old));
}

}  // namespace
