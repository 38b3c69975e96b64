// Stage folders found at start that the swap did not make: their journals name files outside
// the data folder, links, empty names or NUL bytes. None of them moves or removes a file; each
// stays as found and is reported to the family by its folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <atomic>
#include <thread>

#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/StagedSwap.h"
#include "common/cards/basDBCvtCsv.h"
#include "common/cards/basOperateCheckOrb.h"
#include "common/db/DataMessage.h"
#include "common/db/basAutoBack.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/jet/Jet.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/recovery/tests/PlantedTree.h"
#include "platform/testing/TestSupport.h"

using namespace common::cards;
using recoverytest::treeOf;
using recoverytest::writeFile;

namespace {

struct Planted
{
    const char* what;
    QByteArray journal;
    // Extra entries made before the start: a link at a name ("name" -> target).
    QList<QPair<QString, QString>> links;
};

class StageRecovery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetCardsData();
        resetCards();
        root = platform::testing::makeTempFolder();
        cards().DataPath = root + "data/";
        orb = root + "data/orb/";
        ASSERT_TRUE(writeFile(root + "victim.txt", "the victim's own words"));
        ASSERT_TRUE(writeFile(root + "outside/kept-victim.txt", "planted over the victim"));
        ASSERT_TRUE(writeFile(orb + "Card.mdb", "live card file"));
        ASSERT_TRUE(writeFile(orb + "Yokin.mdb", "live savings file"));
        common::SetDataMessageHandler([this](const QString& text, int32_t, const QString&) {
            messages << text;
            return int16_t(1);
        });
        platform::recovery::takeRefusedNotice();
    }
    void TearDown() override { common::SetDataMessageHandler({}); }
    QString root, orb;
    QStringList messages;
};

TEST_F(StageRecovery, APlantedJournalTouchesNoFileAndIsReportedByItsFolder)
{
    const QByteArray nul("0\tCard.mdb\0../../victim.txt\tx\n", 31);
    const Planted cases[] = {
        {"0 line up and out", "0\t../../victim.txt\tnothing\n", {}},
        {"1 line up and out", "1\t../../victim.txt\t../outside/kept-victim.txt\n", {}},
        {"absolute 0 line", "0\t" + QFile::encodeName(root) + "victim.txt\tnothing\n", {}},
        {"absolute 1 line", "1\t" + QFile::encodeName(root) + "victim.txt\tbuilt\n", {}},
        {"built name with a folder", "1\tCard.mdb\t../../outside/kept-victim.txt\n", {}},
        {"empty live name", "0\t\tnothing\n", {}},
        {"empty built name", "1\tCard.mdb\t\n", {}},
        {"NUL in a name", nul, {}},
        {"a good line then a bad one", "0\tYokin.mdb\tnone\n0\t../../victim.txt\tnone\n", {}},
        {"live name is a link out", "0\tlink.mdb\tnothing\n", {{"../link.mdb", "victim.txt"}}},
        {"kept file is a link out",
         "1\tCard.mdb\tCard.mdb\n",
         {{"kept-Card.mdb", "outside/kept-victim.txt"}}},
        {"built file is a link out", "0\tNew.mdb\tNew.mdb\n", {{"New.mdb", "victim.txt"}}},
        {"journal is a link", QByteArray(), {{"swap.lst", "outside/list"}}},
    };
    ASSERT_TRUE(writeFile(root + "outside/list", "0\tCard.mdb\tnothing\n"));
    int n = 0;
    for (const Planted& c : cases) {
        SCOPED_TRACE(c.what);
        const QString stage = orb + QStringLiteral(".stage-planted%1/").arg(n++);
        ASSERT_TRUE(QDir().mkpath(stage));
        if (!c.journal.isEmpty()) ASSERT_TRUE(writeFile(stage + "swap.lst", c.journal));
        for (const auto& link : c.links)
            ASSERT_TRUE(QFile::link(root + link.second, stage + link.first));
        const auto before = treeOf(root);
        messages.clear();
        ASSERT_TRUE(basOperateCheckOrb::FncOperateCheck());
        // The start writes its own log and flag; every other entry stays as it was.
        auto after = treeOf(root);
        for (auto it = after.begin(); it != after.end();) {
            if (!before.contains(it.key()) && it.key().startsWith("data/backup"))
                it = after.erase(it);
            else
                ++it;
        }
        for (auto it = before.begin(); it != before.end(); ++it) {
            if (it.key().startsWith("data/backup")) continue;
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
        }
        EXPECT_TRUE(QFileInfo::exists(root + "victim.txt"));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(stage.chopped(1))))
            << messages[0].toStdString();
        QDir(stage).removeRecursively();
    }
}

TEST_F(StageRecovery, AStageFolderThatIsALinkIsLeftAlone)
{
    ASSERT_TRUE(writeFile(root + "outside/swap.lst", "0\tvictim.txt\tnothing\n"));
    ASSERT_TRUE(QFile::link(root + "outside", orb + ".stage-link"));
    const auto before = treeOf(root + "outside/");
    EXPECT_EQ(StagedSwap::FncRecoverStages(orb), 0);
    EXPECT_EQ(treeOf(root + "outside/"), before);
    EXPECT_TRUE(QFileInfo(orb + ".stage-link").isSymLink());
    // The folder is named, and the link for what it is.
    const QString told = platform::recovery::takeRefusedNotice();
    EXPECT_TRUE(told.startsWith(platform::recovery::refusedMessage(orb.chopped(1))))
        << told.toStdString();
    EXPECT_TRUE(told.contains(
        QStringLiteral("「%1」はリンクです。").arg(QDir::toNativeSeparators(orb + ".stage-link"))))
        << told.toStdString();
}

// A journal the swap wrote itself still puts the old files back.
TEST_F(StageRecovery, ASwapKilledHalfWayIsStillPutBack)
{
    const QString stage = orb + ".stage-job/";
    ASSERT_TRUE(QDir().mkpath(stage));
    // As a kill after the first file leaves it: the live card aside, the built one in.
    ASSERT_TRUE(writeFile(stage + "New.mdb", "built new file"));
    ASSERT_TRUE(writeFile(stage + "Card.mdb", "built card file"));
    const QString liveId = platform::dataroot::identityOf(orb + "Card.mdb");
    const QString builtCard = platform::dataroot::identityOf(stage + "Card.mdb");
    const QString builtNew = platform::dataroot::identityOf(stage + "New.mdb");
    ASSERT_TRUE(platform::recovery::write(stage + "swap.lst",
                                          {{"1", {"Card.mdb", "Card.mdb", builtCard, liveId}},
                                           {"0", {"New.mdb", "New.mdb", builtNew}}}));
    ASSERT_TRUE(QFile::rename(orb + "Card.mdb", stage + "kept-Card.mdb"));
    ASSERT_TRUE(QFile::rename(stage + "Card.mdb", orb + "Card.mdb"));
    EXPECT_EQ(StagedSwap::FncRecoverStages(orb), 1);
    QFile card(orb + "Card.mdb");
    ASSERT_TRUE(card.open(QIODevice::ReadOnly));
    EXPECT_EQ(card.readAll(), QByteArray("live card file"));
    EXPECT_FALSE(QFileInfo::exists(stage));
    // The family hears what was put back, naming the files.
    const QString told = platform::recovery::takeRefusedNotice();
    EXPECT_TRUE(told.contains(QStringLiteral("元のファイルに戻しました"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Card.mdb"))) << told.toStdString();
}

// An undo set refused when a database opened during the run is told at the run's end.
TEST_F(StageRecovery, ARecordRefusedDuringTheRunIsToldAtItsEnd)
{
    ASSERT_TRUE(writeFile(orb + "Card.mdb-undoset", "list\t../../victim.txt-commit\n"));
    platform::jet::Error e;
    EXPECT_FALSE(platform::jet::Database::open(orb + "Card.mdb", false, &e));  // no database
    EXPECT_TRUE(basOperateCheckOrb::FncOperateEnd());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], platform::recovery::refusedMessage(orb.chopped(1)));
    EXPECT_TRUE(QFileInfo::exists(orb + "Card.mdb-undoset"));
    EXPECT_TRUE(QFileInfo::exists(root + "victim.txt"));
}

// Links planted in the data folder under the names of a set-aside copy or of a database with a
// change marker: neither the start's recovery nor the end-of-run backup follows them, so the
// file they lead to is neither moved into the folder nor copied into the household's backup.
TEST_F(StageRecovery, LinksInTheDataFolderAreNeverFollowed)
{
    ASSERT_TRUE(writeFile(root + "outside/private.mdb", "someone else's database"));
    ASSERT_TRUE(QFile::link(root + "outside/private.mdb", orb + "Golf.old"));
    ASSERT_TRUE(QFile::link(root + "outside/private.mdb", orb + "Steal.mdb"));
    ASSERT_TRUE(writeFile(orb + "Steal.pre", ""));
    const auto before = treeOf(root + "outside/");
    EXPECT_EQ(basDBCvtCsv::FncRecoverOld(orb, true), 0);
    EXPECT_FALSE(QFileInfo::exists(orb + "Golf.mdb"));
    EXPECT_TRUE(QFileInfo(orb + "Golf.old").isSymLink());
    EXPECT_FALSE(common::basAutoBack::FncPreBackup(root + "data/", "orb/", "", 0));
    EXPECT_FALSE(QFileInfo::exists(root + "data/backup/orb/Steal.mdb"));
    EXPECT_TRUE(QFileInfo(orb + "Steal.mdb").isSymLink());
    EXPECT_EQ(treeOf(root + "outside/"), before);
}

}  // namespace

// A stage line of the right shape that names a file the job never built: a "0" line once
// removed any plain file by its name. The file stays, so does the stage, and the family hears.
TEST_F(StageRecovery, AStageLineRemovesNoFileTheJobDidNotBuild)
{
    const QString stage = orb + ".stage-planted/";
    ASSERT_TRUE(QDir().mkpath(stage));
    ASSERT_TRUE(platform::recovery::write(stage + "swap.lst",
                                          {{"0", {"Card.mdb", "gone.mdb", "1:2:3:4"}},
                                           {"0", {"Yokin.mdb", "gone2.mdb", "5:6:7:8"}}}));
    EXPECT_EQ(StagedSwap::FncRecoverStages(orb), 0);
    QFile card(orb + "Card.mdb");
    ASSERT_TRUE(card.open(QIODevice::ReadOnly));
    EXPECT_EQ(card.readAll(), QByteArray("live card file"));
    EXPECT_TRUE(QFileInfo::exists(orb + "Yokin.mdb"));
    EXPECT_TRUE(QFileInfo::exists(stage + "swap.lst"));
    EXPECT_TRUE(platform::recovery::takeRefusedNotice().contains(
        QDir::toNativeSeparators(stage + "swap.lst").section(u'/', 0, -2)));
}

// A FIFO by the stage lock's name no longer holds the start: it is never opened, kept and told.
TEST_F(StageRecovery, AFifoForTheStageLockDoesNotHoldTheStart)
{
    const QString stage = orb + ".stage-fifo/";
    ASSERT_TRUE(QDir().mkpath(stage));
    ASSERT_EQ(::mkfifo(QFile::encodeName(stage + "stage.lock").constData(), 0600), 0);
    std::atomic<bool> done{false};
    std::thread start([&] {
        StagedSwap::FncRecoverStages(orb);
        done = true;
    });
    QDeadlineTimer deadline(10000);
    while (!done && !deadline.hasExpired()) QThread::msleep(5);
    if (!done) {
        // Unblock the thread so the test can end, then fail.
        const int fd =
            ::open(QFile::encodeName(stage + "stage.lock").constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    start.join();
    EXPECT_TRUE(done.load());
    struct stat st
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(stage + "stage.lock").constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(platform::recovery::takeRefusedNotice().contains(QStringLiteral("FIFO")));
}
