/*
 * Tests the steps at the start and the end of a run that protect the databases. FncOperateCheck
 * raises a flag in the data root and FncOperateEnd backs up and lowers it, so a flag already up at
 * the start means that a run broke off or that another program is still running. The tests put the
 * folder into one of these states and then check the flag, the backups and which database
 * survived. The flag is shared by several programs, which is why a running one changes the
 * outcome.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "CardsTestSupport.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basOperateCheckOrb.h"
#include "common/db/DbMessage.h"
#include "common/db/basRegist.h"
#include "platform/testing/TestSupport.h"

using namespace common::cards;

namespace {

class OperateCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetCardsData();
        resetCards();
        root = platform::testing::makeTempFolder();
        cards().DataPath = root;
        // The folder exists before each test so that a database in a sub folder can be made and
        // its backup checked.
        QDir().mkpath(root + "orb/nikki1");
        // Records each change of the modal flag, so a test can see that it was raised and lowered
        // again, in that order.
        cardsData().SetModalFlag = [this](int v) { modal << v; };
        // Collects the messages instead of showing them. It refers to this fixture, so TearDown
        // must take it out again.
        common::setDbMessageHandler(
            [this](const QString&, const QString& t, common::DbMessageIcon) { messages << t; });
    }
    void TearDown() override { common::setDbMessageHandler({}); }

    // A database changed through a connection, so it carries its marker.
    void makeChanged(const QString& folder, const QString& file, const QString& tag)
    {
        cardstest::makeDb(folder + file, {"CREATE TABLE t (v TEXT(10))"});
        common::clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(folder, file));
        ASSERT_TRUE(db.DbInsert("t", "'" + tag + "'"));
        db.DbClose();
    }
    int flag() { return common::basRegist::FncGetOperateFlg(root, "Orb"); }
    QString root;
    QList<int> modal;
    QStringList messages;
};

// A new data root has no log yet. The check creates it, and the raised flag marks this run as
// going on.
TEST_F(OperateCheck, FirstStartCreatesTheLogAndSetsTheFlag)
{
    EXPECT_TRUE(basOperateCheckOrb::FncOperateCheck());
    EXPECT_TRUE(QFile::exists(root + "backup/Operate.log"));
    EXPECT_EQ(flag(), 1);
}

// The flag is up and nobody else runs, so the last run broke off and its backup is made up for
// now. The .pre marker goes once the database is backed up, and the flag stays up for the run that
// starts here.
TEST_F(OperateCheck, BrokenRunIsBackedUpAtStart)
{
    makeChanged(root + "orb/", "Golf.mdb", "g");
    ASSERT_TRUE(common::basRegist::SubSetOperateFlg(root, "Orb", 1));
    EXPECT_TRUE(basOperateCheckOrb::FncOperateCheck());
    EXPECT_TRUE(QFile::exists(root + "backup/orb/Golf.mdb"));
    EXPECT_FALSE(QFile::exists(root + "orb/Golf.pre"));
    EXPECT_EQ(flag(), 1);
}

// The databases are changed after the check, so only the end step can have made these backups.
TEST_F(OperateCheck, EndBacksUpSubFoldersAndClearsTheFlag)
{
    ASSERT_TRUE(basOperateCheckOrb::FncOperateCheck());
    makeChanged(root + "orb/", "Book.mdb", "b");
    makeChanged(root + "orb/nikki1/", "Nikki.mdb", "n");
    EXPECT_TRUE(basOperateCheckOrb::FncOperateEnd());
    EXPECT_TRUE(QFile::exists(root + "backup/orb/Book.mdb"));
    EXPECT_TRUE(QFile::exists(root + "backup/orb/nikki1/Nikki.mdb"));
    EXPECT_EQ(flag(), 0);
    EXPECT_EQ(modal, QList<int>({1, 0}));
}

// Bad.mdb is no database, and the empty Bad.pre beside it marks it as changed, so the backup takes
// it up and fails. The flag stays up so that the next start tries again, while the modal flag must
// still come down.
TEST_F(OperateCheck, FailedEndKeepsTheFlagAndLowersTheModalFlag)
{
    ASSERT_TRUE(basOperateCheckOrb::FncOperateCheck());
    QFile f(root + "orb/Bad.mdb");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a database");
    f.close();
    QFile m(root + "orb/Bad.pre");
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    m.close();
    EXPECT_FALSE(basOperateCheckOrb::FncOperateEnd());
    EXPECT_EQ(flag(), 1);
    EXPECT_EQ(modal, QList<int>({1, 0}));
}

TEST_F(OperateCheck, ReadOnlySubFolderIsNeitherRepairedNorBackedUp)
{
    QDir().mkpath(root + "orb/locked");
    makeChanged(root + "orb/locked/", "X.mdb", "x");
    // Takes the right to write away only after the database is made. The folder is then skipped
    // without failing the run.
    QFile::setPermissions(root + "orb/locked", QFile::ReadOwner | QFile::ExeOwner);
    ASSERT_TRUE(basOperateCheckOrb::FncOperateCheck());
    EXPECT_TRUE(basOperateCheckOrb::FncOperateEnd());
    EXPECT_FALSE(QFile::exists(root + "backup/orb/locked/X.mdb"));
    // Gives the right back, since the files in the folder could not be deleted without it.
    QFile::setPermissions(root + "orb/locked",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A .old file beside a live database, with the flag up, means that an import stopped halfway. The
// copy then replaces the half-filled database.
TEST_F(OperateCheck, ImportBrokenOffPutsThePreviousDatabaseBack)
{
    makeChanged(root + "orb/", "Book.old", "previous");
    makeChanged(root + "orb/", "Book.mdb", "half");
    ASSERT_TRUE(common::basRegist::SubSetOperateFlg(root, "Orb", 1));
    EXPECT_TRUE(basOperateCheckOrb::FncOperateCheck());
    EXPECT_FALSE(QFile::exists(root + "orb/Book.old"));
    EXPECT_EQ(cardstest::scalar(root + "orb/", "Book.mdb", "SELECT v", "FROM t").toString(),
              "previous");
}

TEST_F(OperateCheck, RunningPeerKeepsItsFlag)
{
    makeChanged(root + "orb/", "Book.old", "previous");
    makeChanged(root + "orb/", "Book.mdb", "working");
    ASSERT_TRUE(common::basRegist::SubSetOperateFlg(root, "Orb", 1));
    // Says that the flag belongs to a program still at work. The files are the same as in the test
    // above, but the database is in use now and must not be replaced.
    cardsData().OtherFlagOwnerRunning = [] { return true; };
    EXPECT_TRUE(basOperateCheckOrb::FncOperateCheck());
    EXPECT_EQ(cardstest::scalar(root + "orb/", "Book.mdb", "SELECT v", "FROM t").toString(),
              "working");
    EXPECT_TRUE(basOperateCheckOrb::FncOperateEnd());
    // The end step leaves the flag to the program that still runs; lowering it would hide a later
    // crash of that one.
    EXPECT_EQ(flag(), 1);
}

// The same with the data root's presence telling (no stand-in): the daily log's end while the
// organizer or the social book runs (in a process of its own) leaves the flag set, and a start
// that finds it set while one of them runs takes it for that run, not for a broken one.
TEST_F(OperateCheck, TheFlagStaysSetWhileAnotherProgramSharingItRuns)
{
    for (const char* peer : {"organizer", "socialbook", "dailylog"}) {
        SCOPED_TRACE(peer);
        QProcess other;
        // The helper takes the presence of the named program on the data root and holds it, in a
        // process of its own.
        other.start(QStringLiteral(PRESENCE_TOOL),
                    {QStringLiteral("hold"), root, QString::fromLatin1(peer)});
        // Waits until the helper reports that it holds the presence. Without this the check could
        // run first and find nobody.
        ASSERT_TRUE(other.waitForReadyRead(30000));
        ASSERT_EQ(other.readLine().trimmed(), "held");
        EXPECT_TRUE(basOperateCheckOrb::FncOperateCheck());
        EXPECT_TRUE(basOperateCheckOrb::FncOperateEnd());
        EXPECT_EQ(flag(), 1);
        // The copy and the database are made while the flag is still up, so the next check meets
        // the same files as after a broken import. Only the running peer keeps it from putting the
        // copy back.
        makeChanged(root + "orb/", "Book.old", "previous");
        makeChanged(root + "orb/", "Book.mdb", "working");
        EXPECT_TRUE(basOperateCheckOrb::FncOperateCheck());
        EXPECT_EQ(cardstest::scalar(root + "orb/", "Book.mdb", "SELECT v", "FROM t").toString(),
                  "working");
        // The process is killed and gets no chance to tidy up, so its presence must end with it.
        // The wait makes sure that it is gone before the end step looks.
        other.kill();
        other.waitForFinished();
        // Alone, the end step sets it back.
        EXPECT_TRUE(basOperateCheckOrb::FncOperateEnd());
        EXPECT_EQ(flag(), 0);
        // Removes the pair so that the next peer starts without a copy that a check could take for
        // a broken import.
        QFile::remove(root + "orb/Book.old");
        QFile::remove(root + "orb/Book.mdb");
    }
}

}  // namespace
