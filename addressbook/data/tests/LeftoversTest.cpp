// A run of the address book killed while a book is open leaves its working folder (with its
// 10 MB working database) in the runtime folder, and a killed save a half file beside the book:
// the next run removes both, and nothing of a run that still goes.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "addressbook/data/recstore.h"
#include "addressbook/data/recstoreLeftovers.h"
#include "platform/testing/TestSupport.h"

namespace addressbook {
namespace {

// The killed run: opens a new book, tells its working folder, and is killed with SIGKILL. It runs
// only as the child of the test below (disabled in every other run).
TEST(Leftovers, DISABLED_KilledChild)
{
    if (qEnvironmentVariableIsEmpty("LEFTOVER_CHILD")) return;
    recstore_c s;
    ASSERT_EQ(s.NewBook(), 0);
    std::printf("FOLDER=%s\n", qPrintable(QFileInfo(s.workingDatabasePath()).absolutePath()));
    std::fflush(stdout);
    ::raise(SIGKILL);
}

TEST(Leftovers, AKilledRunsFilesGoAtTheNextStartALiveRunsStay)
{
    const QString runtime = platform::testing::makeTempFolder(QStringLiteral("leftover-run"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LEFTOVER_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=Leftovers.DISABLED_KilledChild"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForStarted(60000));
    const qint64 deadRun = child.processId();
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    const qsizetype at = out.indexOf(QStringLiteral("FOLDER="));
    ASSERT_GE(at, 0) << out.toStdString();
    const QString folder = out.mid(at + 7).section(QLatin1Char('\n'), 0, 0).trimmed();
    ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("/LANE6AD.TMP")));
    // A live run's folder (this one's parent's number) stays.
    const QString live = runtime + QStringLiteral("/lumora6-addressbook-%1-abcdef").arg(getppid());
    ASSERT_TRUE(QDir().mkpath(live));

    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    recstore_c next;
    ASSERT_EQ(next.NewBook(), 0);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo::exists(live));
    EXPECT_TRUE(next.workingDatabasePath().contains(RunTag()));

    // Beside the book: the killed run's half save goes when the book is opened, a live run's
    // stays, an older run's without a number goes once it is an hour old.
    const QString dir = platform::testing::makeTempFolder(QStringLiteral("leftover-book"));
    const QString book = dir + QStringLiteral("kill.adb");
    ASSERT_EQ(next.SaveBookAs(book, false), 0);
    const QString dead = dir + QStringLiteral(".kill.adb.%1-0123abcd").arg(deadRun);
    const QString running = dir + QStringLiteral(".kill.adb.%1-0123abcd").arg(getppid());
    const QString older = dir + QStringLiteral(".kill.adb.89abcdef");
    const QString other = dir + QStringLiteral(".other.adb.%1-0123abcd").arg(deadRun);
    for (const QString& f : {dead, running, older, other}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half");
    }
    {
        QFile file(older);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(-7200),
                         QFileDevice::FileModificationTime);
    }
    recstore_c reader;
    ASSERT_EQ(reader.LoadFile(book, false), 0);
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_FALSE(QFileInfo::exists(older));
    EXPECT_TRUE(QFileInfo::exists(running));
    EXPECT_TRUE(QFileInfo::exists(other));
    QDir(live).removeRecursively();
}

}  // namespace
}  // namespace addressbook
