// The updater's run folders in the cache: a run killed in the middle leaves its folder with
// its downloads; the next start removes it, but never the folder of an updater that still runs.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QThread>
#include <csignal>

#include "liveupgrade/app/CUpdaterApp.h"
#include "liveupgrade/install/RunFolder.h"
#include "platform/testing/TestSupport.h"

using namespace liveupgrade;

namespace {

QStringList runFolders(const QString& base)
{
    return QDir(base).entryList({QStringLiteral("run-*"), QStringLiteral("new-*")},
                                QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// A child updater that makes its run folder, puts a download in it and then is killed (or,
// with keepRunning, goes on running until the test ends it). Answers its pid.
pid_t startUpdater(bool keepRunning)
{
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        CUpdaterApp app;
        const QString work = app.WorkFolder();
        QFile download(work + QStringLiteral("archive.zip"));
        if (!download.open(QIODevice::WriteOnly) || download.write("downloaded") != 10) ::_exit(3);
        download.close();
        (void)!::write(ready[1], "x", 1);
        if (keepRunning) ::pause();
        ::kill(::getpid(), SIGKILL);
        ::_exit(4);
    }
    ::close(ready[1]);
    char c = 0;
    (void)!::read(ready[0], &c, 1);
    ::close(ready[0]);
    return pid;
}

// Ends a child that is still running when the test returns early.
struct Child
{
    pid_t pid = -1;
    ~Child()
    {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
};

}  // namespace

TEST(UpdaterRunFolders, TheNextStartRemovesTheFoldersOfKilledRunsOnly)
{
    const QString cache = platform::testing::makeTempFolder(QStringLiteral("cache"));
    qputenv("XDG_CACHE_HOME", cache.toUtf8());
    const QString base = cache + QStringLiteral("lumora6/liveupgrade");

    Child runningChild{startUpdater(true)};
    const pid_t running = runningChild.pid;
    ASSERT_GT(running, 0);
    // Two runs killed one after the other: the second start already removed the first's.
    for (int i = 0; i < 2; ++i) {
        const pid_t killed = startUpdater(false);
        ASSERT_GT(killed, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(killed, &status, 0), killed);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    // The older updater's folders had no lock; a link named like a run folder is not followed.
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/run-older0")));
    const QString elsewhere = platform::testing::makeTempFolder(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QFile(elsewhere + QStringLiteral("keep.txt")).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(elsewhere, base + QStringLiteral("/run-link00")));
    // The running updater's, the second killed run's, the older one and the link.
    ASSERT_EQ(runFolders(base).size(), 4) << runFolders(base).join(u' ').toStdString();

    {
        CUpdaterApp next;
        const QString own = next.WorkFolder();
        EXPECT_TRUE(QFileInfo(own).isDir());
        const QStringList left = runFolders(base);
        // Its own, the running updater's and the link are all that is left.
        EXPECT_EQ(left.size(), 3) << left.join(u' ').toStdString();
        EXPECT_TRUE(left.contains(QFileInfo(own.chopped(1)).fileName()));
        EXPECT_TRUE(left.contains(QStringLiteral("run-link00")));
        int runningsFiles = 0;
        for (const QString& name : left)
            if (QFile::exists(base + u'/' + name + QStringLiteral("/archive.zip"))) ++runningsFiles;
        EXPECT_EQ(runningsFiles, 1) << "the running updater keeps its download";
        EXPECT_TRUE(QFile::exists(elsewhere + QStringLiteral("keep.txt")));
    }
    ::kill(running, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(running, &status, 0), running);
    runningChild.pid = -1;
    // The start that ended removed its own folder; the one after it removes the killed one.
    EXPECT_EQ(runFolders(base).size(), 2);
    EXPECT_EQ(RunFolder::RemoveEnded(base), 1);
    EXPECT_EQ(runFolders(base), QStringList{QStringLiteral("run-link00")});
    EXPECT_TRUE(QFile::exists(elsewhere + QStringLiteral("keep.txt")));
    qunsetenv("XDG_CACHE_HOME");
}
