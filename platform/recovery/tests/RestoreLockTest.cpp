// The restore lock between the utility's restore and a program's start: while the utility is
// in the middle of a restore (its journal written, files half replaced), a program started
// then does not touch the journal or any file, says the utility is restoring, and opens
// nothing; once the lock is free, the start finishes what a kill left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/DurableFile.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/recovery/RestoreJournal.h"
#include "platform/recovery/tests/PlantedTree.h"

namespace {

namespace rec = platform::recovery;
using rec::restore::DataFolders;

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class RestoreLockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        base = tmp.path() + u'/';
        root = base + "data/";
        folder = root + "ryori/";
        ASSERT_TRUE(recoverytest::writeFile(folder + "Ryori.mdb", "old recipes"));
        ASSERT_TRUE(recoverytest::writeFile(folder + "Zairyo.mdb", "old stock"));
        ASSERT_TRUE(recoverytest::writeFile(base + "staged/Ryori.mdb", "new recipes"));
        ASSERT_TRUE(recoverytest::writeFile(base + "staged/Zairyo.mdb", "new stock"));
        ASSERT_FALSE(platform::dataroot::setRoot(root).isEmpty());
        rec::takeRefusedNotice();
    }
    void TearDown() override
    {
        platform::dataroot::setStepHook({});
        platform::dataroot::clearRoot();
    }
    // The utility's restore of the recipes, run under the lock in a process of its own.
    void restore() const
    {
        const rec::restore::RestoreLock lock;
        if (!lock.held()) std::_Exit(3);
        const bool ok = rec::restore::replaceInFolder(
            {base + "staged/Ryori.mdb", base + "staged/Zairyo.mdb"}, folder,
            {"Ryori.mdb", "Zairyo.mdb"}, {5, "2"}, DataFolders{});
        std::_Exit(ok ? 0 : 4);
    }
    // A program's start, as the recipe book's calls it.
    bool programStart(QString* notice) const
    {
        return rec::restore::finishAtProgramStart(root, {"ryori/"}, DataFolders{}, notice);
    }
    QTemporaryDir tmp;
    QString base, root, folder;
};

TEST_F(RestoreLockTest, AProgramStartedInTheMiddleOfTheUtilitysRestoreTouchesNothing)
{
    int ready[2];
    int go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Paused after the first file went into place: the folder is half old, half new.
        int renames = 0;
        platform::dataroot::setStepHook([&](const char* step) {
            if (std::strcmp(step, "rename") != 0 || !QFile::exists(folder + ".restore-journal"))
                return;
            if (++renames == 3) {
                char c = 'r';
                if (::write(ready[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1) std::_Exit(5);
            }
        });
        restore();
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_TRUE(rec::restore::hasUnfinished(folder));
    const recoverytest::Tree before = recoverytest::treeOf(base);

    QString notice;
    EXPECT_FALSE(programStart(&notice));
    EXPECT_EQ(recoverytest::treeOf(base), before);
    EXPECT_TRUE(notice.contains(rec::restore::lockBusyMessage())) << notice.toStdString();
    EXPECT_FALSE(notice.contains(QStringLiteral("済ませました"))) << notice.toStdString();

    // The utility goes on and ends its restore; the next start has nothing left to do.
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(programStart(&notice)) << notice.toStdString();
    EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    EXPECT_EQ(contentOf(folder + "Ryori.mdb"), "new recipes");
    EXPECT_EQ(contentOf(folder + "Zairyo.mdb"), "new stock");
    for (int fd : {ready[0], ready[1], go[0], go[1]}) ::close(fd);
}

// The lock held by another holder (here the test's own descriptor of the lock's file) over a
// restore a kill interrupted: the start touches nothing and says so; once it is let go, the
// start finishes the restore forward and tells the family.
TEST_F(RestoreLockTest, AHeldLockKeepsAStartOffAKilledRestoreUntilItIsLetGo)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    const auto killed = [&] {
        platform::dataroot::setStepHook([&](const char* step) {
            if (std::strcmp(step, "rename") == 0 && QFile::exists(folder + ".restore-journal"))
                ::raise(SIGKILL);
        });
        restore();
    };
    EXPECT_EXIT(killed(), ::testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(QFile::exists(folder + ".restore-journal"));
    const int held = ::open(QFile::encodeName(root + rec::restore::kRestoreLock).constData(),
                            O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);  // the killed restore made it
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const recoverytest::Tree before = recoverytest::treeOf(base);

    QString notice;
    EXPECT_FALSE(programStart(&notice));
    EXPECT_EQ(recoverytest::treeOf(base), before);
    EXPECT_TRUE(notice.contains(rec::restore::lockBusyMessage())) << notice.toStdString();

    ::close(held);
    EXPECT_TRUE(programStart(&notice)) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("前回中断した復元を最後まで済ませました")))
        << notice.toStdString();
    EXPECT_EQ(contentOf(folder + "Ryori.mdb"), "new recipes");
    EXPECT_FALSE(rec::restore::hasUnfinished(folder));
}

// A FIFO or a link planted by the lock's name: no start blocks on it or follows it; nothing is
// finished, the journal stays, and the family is told, naming it.
TEST_F(RestoreLockTest, APlantedLockNameIsRefusedWithoutBlocking)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    const auto killed = [&] {
        platform::dataroot::setStepHook([&](const char* step) {
            if (std::strcmp(step, "rename") == 0 && QFile::exists(folder + ".restore-journal"))
                ::raise(SIGKILL);
        });
        restore();
    };
    EXPECT_EXIT(killed(), ::testing::KilledBySignal(SIGKILL), "");
    const QString lock = root + rec::restore::kRestoreLock;
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "link");
        ::unlink(QFile::encodeName(lock).constData());
        if (fifo)
            ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        else
            ASSERT_EQ(::symlink(QFile::encodeName(base + "staged/Ryori.mdb").constData(),
                                QFile::encodeName(lock).constData()),
                      0);
        // The folder and the file the link leads to (the tree picture would open the FIFO).
        const recoverytest::Tree before = recoverytest::treeOf(folder);
        const recoverytest::Tree staged = recoverytest::treeOf(base + "staged/");
        QString notice;
        EXPECT_TRUE(dataroot_tests::endsWithin(10, [&] { EXPECT_FALSE(programStart(&notice)); }));
        EXPECT_EQ(recoverytest::treeOf(folder), before);
        EXPECT_EQ(recoverytest::treeOf(base + "staged/"), staged);
        EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(lock))) << notice.toStdString();
    }
}

}  // namespace
