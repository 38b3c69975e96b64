#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "platform/ui/RunHold.h"

namespace {

using platform::ui::RunHold;

// This test program started again as "another program of the run": it takes its lock when the
// test writes "hold" on its input, says "held", and ends when its input ends.
// Not a case of its own: the test program started again runs it, and only it, as the other
// program of the run (disabled, so the runner's own run neither runs nor skips it).
TEST(RunHoldChild, DISABLED_ServesTheTestAsAnotherProgramOfTheRun)
{
    if (qEnvironmentVariable("RUNHOLD_CHILD") != QLatin1String("1")) return;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "hold")
            std::cout << "answer: " << (RunHold::hold() ? "held" : "refused") << std::endl;
        if (line == "start") {
            // A program this one starts (not one of the suite's): it inherits every descriptor
            // that is not closed on exec.
            qint64 pid = 0;
            QProcess::startDetached(QStringLiteral("sleep"), {"60"}, QString(), &pid);
            std::cout << "answer: " << pid << std::endl;
        }
    }
    // The end of the program does not wait here: the test checks the hand-over itself.
    RunHold::releaseForTests();
    std::_Exit(0);
}

bool locksExclusively(const QString& file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return locked;
}

bool contains(const std::vector<pid_t>& pids, qint64 pid)
{
    return std::find(pids.begin(), pids.end(), pid_t(pid)) != pids.end();
}

// Whether the program has its own environment yet: its exec is over once the kernel has laid it
// out, which comes a moment after QProcess has seen the program start.
bool hasEnvironment(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/environ").arg(pid));
    return file.open(QIODevice::ReadOnly) && !file.read(1).isEmpty();
}

class RunHoldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("run"));
        QFile f(m_file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        ::setenv("LUMORA6_RUN_FILE", QFile::encodeName(m_file).constData(), 1);
    }
    void TearDown() override
    {
        RunHold::releaseForTests();
        ::unsetenv("LUMORA6_RUN_FILE");
        for (QProcess* p : {&m_child}) {
            p->closeWriteChannel();
            if (!p->waitForFinished(5000)) p->kill();
        }
    }
    // Starts the child on the given run file, waiting for the state "running".
    void startChild(const QString& runFile)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("RUNHOLD_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("LUMORA6_RUN_FILE"), runFile);
        m_child.setProcessEnvironment(env);
        m_child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_child.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=RunHoldChild.*"),
                       QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(m_child.waitForStarted());
        QElapsedTimer clock;
        clock.start();
        while (!hasEnvironment(m_child.processId()) && clock.elapsed() < 10000)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(hasEnvironment(m_child.processId())) << "the child never finished its start";
    }
    QString say(const char* line)
    {
        // The child's test runner writes its own lines too.
        m_child.write(QByteArray(line) + '\n');
        for (;;) {
            while (!m_child.canReadLine())
                if (!m_child.waitForReadyRead(10000)) return {};
            const QString read = QString::fromUtf8(m_child.readLine()).trimmed();
            if (read.startsWith(QLatin1String("answer: "))) return read.mid(8);
        }
    }

    QTemporaryDir m_dir;
    QString m_file;
    QProcess m_child;
};

TEST_F(RunHoldTest, WithoutARunFileNothingIsHeld)
{
    ::unsetenv("LUMORA6_RUN_FILE");
    EXPECT_TRUE(RunHold::hold());
    EXPECT_FALSE(RunHold::held());
    EXPECT_TRUE(RunHold::startingPrograms().empty());
}

TEST_F(RunHoldTest, AHeldRunCannotBeEndedUntilTheProgramLetsGo)
{
    ASSERT_TRUE(RunHold::hold());
    EXPECT_TRUE(RunHold::held());
    EXPECT_TRUE(contains(RunHold::lockHolders(m_file.toStdString()), ::getpid()));
    EXPECT_FALSE(locksExclusively(m_file)) << "the keeper would end the run under the program";
    RunHold::releaseForTests();
    EXPECT_TRUE(locksExclusively(m_file));
}

TEST_F(RunHoldTest, AnEndingRunGivesNoLock)
{
    const int keeper = ::open(QFile::encodeName(m_file).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(keeper, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(RunHold::hold());
    EXPECT_FALSE(RunHold::held());
    ::close(keeper);
}

// The hand-over: a program that ends while another program of the run is starting waits until
// that one holds the run.
TEST_F(RunHoldTest, TheEndOfAProgramWaitsForTheProgramItHandsOverTo)
{
    ASSERT_TRUE(RunHold::hold());
    ASSERT_NO_FATAL_FAILURE(startChild(m_file));
    const qint64 child = m_child.processId();
    // Until the child takes its lock, it is a program of the run that is starting.
    ASSERT_TRUE(contains(RunHold::startingPrograms(), child));
    bool childHeldAtTheEnd = false;
    QElapsedTimer clock;
    clock.start();
    std::thread end([&] {
        RunHold::handOver(20000);
        childHeldAtTheEnd = contains(RunHold::lockHolders(m_file.toStdString()), child);
    });
    EXPECT_EQ(say("hold"), QStringLiteral("held"));
    end.join();
    EXPECT_TRUE(childHeldAtTheEnd) << "the end did not wait for the starting program";
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_FALSE(contains(RunHold::startingPrograms(), child));
    EXPECT_TRUE(contains(RunHold::lockHolders(m_file.toStdString()), child));
    // This program lets go: the child alone holds the run now.
    RunHold::releaseForTests();
    EXPECT_FALSE(locksExclusively(m_file));
}

// At a logout the start script's end removes the run's folder: an end then waits for no one,
// whether the folder went before the end or while it waited.
TEST_F(RunHoldTest, AnEndWaitsForNoOneOnceTheRunsFileIsGone)
{
    for (const bool during : {false, true}) {
        SCOPED_TRACE(during ? "removed while it waits" : "removed before the end");
        ASSERT_TRUE(QFile(m_file).open(QIODevice::WriteOnly));
        ASSERT_TRUE(RunHold::hold());
        ASSERT_NO_FATAL_FAILURE(startChild(m_file));
        ASSERT_TRUE(contains(RunHold::startingPrograms(), m_child.processId()));
        if (!during) ASSERT_TRUE(QFile::remove(m_file));
        QElapsedTimer clock;
        clock.start();
        std::thread remover([&] {
            if (!during) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            QFile::remove(m_file);
        });
        RunHold::handOver(20000);
        remover.join();
        EXPECT_LT(clock.elapsed(), during ? 3000 : 1000)
            << "the end waited for the starting program";
        RunHold::releaseForTests();
        m_child.closeWriteChannel();
        if (!m_child.waitForFinished(5000)) m_child.kill();
    }
}

// A program the suite's program opens (a browser, a mail program) does not hold the run.
TEST_F(RunHoldTest, AProgramStartedByAHolderDoesNotKeepTheRunAlive)
{
    ASSERT_NO_FATAL_FAILURE(startChild(m_file));
    EXPECT_EQ(say("hold"), QStringLiteral("held"));
    const qint64 started = say("start").toLongLong();
    ASSERT_GT(started, 0);
    m_child.closeWriteChannel();
    ASSERT_TRUE(m_child.waitForFinished(10000));
    EXPECT_EQ(::kill(pid_t(started), 0), 0) << "the started program still runs";
    EXPECT_TRUE(locksExclusively(m_file)) << "the program it started kept the lock";
    ::kill(pid_t(started), SIGTERM);
}

// Programs of another run, and programs outside the install, are not waited for.
TEST_F(RunHoldTest, OnlyProgramsOfThisRunAreWaitedFor)
{
    ASSERT_NO_FATAL_FAILURE(startChild(m_dir.filePath(QStringLiteral("other-run"))));
    const qint64 child = m_child.processId();
    EXPECT_FALSE(contains(RunHold::startingPrograms(), child));
    QProcess outside;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUMORA6_RUN_FILE"), m_file);
    outside.setProcessEnvironment(env);
    outside.start(QStringLiteral("sh"), {"-c", "read x"});
    ASSERT_TRUE(outside.waitForStarted());
    EXPECT_FALSE(contains(RunHold::startingPrograms(), outside.processId()));
    outside.closeWriteChannel();
    outside.waitForFinished(5000);
}

}  // namespace
