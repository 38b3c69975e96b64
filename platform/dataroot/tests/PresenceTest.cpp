#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <memory>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/Presence.h"
#include "platform/testing/Accounts.h"
#include "platform/testing/TestSupport.h"

namespace presence = platform::dataroot::presence;
using platform::testing::Account;

namespace {

const QString kTool = QStringLiteral(PRESENCE_TOOL);

// A stand-in program holding its run (or refused), started by command; its first line is read.
struct Held
{
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString line;  // "held PID", "refused ACCOUNT"
    qint64 pid = 0;
};

Held start(const QStringList& command)
{
    Held h;
    h.process->start(command.first(), command.mid(1));
    QElapsedTimer t;
    t.start();
    while (!h.process->canReadLine() && h.process->state() != QProcess::NotRunning &&
           t.elapsed() < 30000)
        h.process->waitForReadyRead(100);
    h.line = QString::fromLocal8Bit(h.process->readLine()).trimmed();
    if (h.process->state() == QProcess::NotRunning && h.line.isEmpty())
        h.line = QString::fromLocal8Bit(h.process->readAll()).trimmed();
    return h;
}

QStringList holdCommand(const QString& root, const QString& program)
{
    return {QStringLiteral("sh"),
            QStringLiteral("-c"),
            QStringLiteral("echo $$ >&2; exec \"$0\" hold \"$1\" \"$2\""),
            platform::testing::reachableCopy(kTool),
            root,
            program};
}

// The stand-in's pid: the shell prints its own, which exec keeps.
qint64 pidOf(Held& h)
{
    QElapsedTimer t;
    t.start();
    QByteArray err;
    // The shell's number is the first line that is one: sudo may warn before it.
    const auto number = [&err] {
        const QList<QByteArray> lines = err.split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            bool ok = false;
            const qint64 pid = lines[i].trimmed().toLongLong(&ok);
            if (ok) return pid;
        }
        return qint64(0);
    };
    while (number() == 0 && t.elapsed() < 10000) {
        h.process->waitForReadyRead(50);
        err += h.process->readAllStandardError();
    }
    return number();
}

QString runningText(const QString& root, const QStringList& programs = {})
{
    QStringList out;
    for (const presence::Holder& h : presence::running(root, programs))
        out << h.account + u' ' + h.program;
    out.sort();
    return out.join(u',');
}

class PresenceTest : public ::testing::Test
{
protected:
    void SetUp() override { m_root = platform::testing::makeTempFolder(QStringLiteral("root")); }
    void TearDown() override { presence::leaveForTests(); }
    QString m_root;
};

}  // namespace

TEST_F(PresenceTest, AProgramsRunIsSeenWhileItRunsAndNotAfterItsKill)
{
    Held ledger;
    ledger.process->start(kTool, {QStringLiteral("hold"), m_root, QStringLiteral("homeledger")});
    ASSERT_TRUE(ledger.process->waitForReadyRead(30000));
    ASSERT_EQ(ledger.process->readLine().trimmed(), "held");
    const std::vector<presence::Holder> seen = presence::running(m_root);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].uid, ::getuid());
    EXPECT_EQ(seen[0].program, QStringLiteral("homeledger"));
    EXPECT_TRUE(presence::firstRunning(m_root, {QStringLiteral("dailylog")}).program.isEmpty());
    // The same account's other program is no other account: it runs, and a question this
    // process asks does not count its own run.
    EXPECT_EQ(presence::enter(m_root, QStringLiteral("organizer")), presence::Entered::Yes);
    EXPECT_TRUE(presence::otherAccount(m_root).program.isEmpty());
    EXPECT_EQ(runningText(m_root, {QStringLiteral("organizer"), QStringLiteral("homeledger")}),
              seen[0].account + QStringLiteral(" homeledger"));
    ledger.process->kill();
    ledger.process->waitForFinished();
    // The kernel let go of the killed program's lock: nothing is left that claims its run.
    EXPECT_TRUE(presence::running(m_root).empty());
    EXPECT_EQ(platform::dataroot::kindOf(m_root + QStringLiteral(".presence/")),
              platform::dataroot::Kind::Folder);
}

// An orderly end takes the program's file away, unless another process of the same account and
// program still holds it.
TEST_F(PresenceTest, AnOrderlyEndLeavesNoFileOfTheRunBehind)
{
    const QString file = m_root + QStringLiteral(".presence/") + QString::number(::getuid()) +
                         QStringLiteral(".homeledger.lock");
    QProcess first, second;
    for (QProcess* p : {&first, &second}) {
        p->start(kTool, {QStringLiteral("hold"), m_root, QStringLiteral("homeledger")});
        ASSERT_TRUE(p->waitForReadyRead(30000));
        ASSERT_EQ(p->readLine().trimmed(), "held");
    }
    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_TRUE(QFile::exists(file)) << "the second's run lost its file";
    EXPECT_EQ(presence::running(m_root).size(), 1u);
    second.closeWriteChannel();
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(presence::running(m_root).empty());
}

TEST_F(PresenceTest, PlantedEntriesAreNeitherFollowedNorWaitedFor)
{
    const QString folder = m_root + QStringLiteral(".presence/");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString uid = QString::number(::getuid());
    // A FIFO where a program's file belongs would keep a plain open waiting; a link would lead
    // elsewhere. Neither is opened, and the start goes on.
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(folder + uid + QStringLiteral(".dailylog.lock")).constData(),
                 0600),
        0);
    const QString outside =
        platform::testing::makeTempFolder(QStringLiteral("outside")) + QStringLiteral("x");
    QFile::link(outside, folder + uid + QStringLiteral(".homeledger.lock"));
    (void)platform::dataroot::takeNotice();
    EXPECT_TRUE(presence::running(m_root).empty());
    EXPECT_EQ(presence::enter(m_root, QStringLiteral("organizer")), presence::Entered::Yes);
    EXPECT_FALSE(QFile::exists(outside));
    // Each is told naming it and what it is: no program of the suite made it.
    const QString told = platform::dataroot::takeNotice();
    for (const QString& line :
         {QStringLiteral("「%1.dailylog.lock」は名前付きパイプ（FIFO）").arg(folder + uid),
          QStringLiteral("「%1.homeledger.lock」はリンク").arg(folder + uid)})
        EXPECT_TRUE(told.contains(line)) << told.toStdString();
}

TEST(PresenceText, NamesTheAccountInTheFamilysWords)
{
    EXPECT_EQ(presence::refusalText(QStringLiteral("mother")),
              QString::fromUtf8("「Lumora」は、他のユーザー（mother）によって起動されています。\r\n"
                                "起動中の「Lumora」を終了させた後、再度お試しください"));
}

// Two members of the household on one data root: the second is refused, naming the first, while
// the first's program runs, and starts once it was killed.
TEST(PresenceAccounts, ASecondAccountIsRefusedNamingTheFirstUntilItsRunEnds)
{
    QString why;
    const std::vector<Account> accounts = platform::testing::householdAccounts(&why);
    if (accounts.size() < 2) GTEST_SKIP() << why.toStdString();
    const Account& mother = accounts[0];
    const Account& father = accounts[1];
    const QString root = platform::testing::makeHouseholdFolder(QStringLiteral("presence"));
    ASSERT_FALSE(root.isEmpty());
    const QStringList env{QStringLiteral("PATH=/usr/bin:/bin")};
    Held first = start(
        platform::testing::commandAs(mother, holdCommand(root, QStringLiteral("homeledger")), env));
    ASSERT_EQ(first.line, QStringLiteral("held"));
    const qint64 firstPid = pidOf(first);
    for (const QString& program : {QStringLiteral("homeledger"), QStringLiteral("dailylog")}) {
        Held second = start(platform::testing::commandAs(father, holdCommand(root, program), env));
        EXPECT_EQ(second.line, QStringLiteral("refused ") + mother.name) << program.toStdString();
        second.process->waitForFinished();
    }
    // The folder and the files are the household's: group-shared, nothing for other accounts.
    // Looked at as a member: the test's own account may be outside the household group.
    QProcess look;
    const QStringList stat =
        platform::testing::commandAs(mother,
                                     {QStringLiteral("stat"), QStringLiteral("-c"),
                                      QStringLiteral("%a"), root + QStringLiteral(".presence")},
                                     env);
    look.start(stat.first(), stat.mid(1));
    ASSERT_TRUE(look.waitForFinished(30000));
    EXPECT_EQ(QString::fromLocal8Bit(look.readAllStandardOutput()).trimmed(),
              QStringLiteral("3770"));
    ASSERT_TRUE(platform::testing::signalAs(mother, firstPid, SIGKILL));
    first.process->waitForFinished();
    Held after = start(
        platform::testing::commandAs(father, holdCommand(root, QStringLiteral("dailylog")), env));
    EXPECT_EQ(after.line, QStringLiteral("held"));
    platform::testing::signalAs(father, pidOf(after), SIGKILL);
    after.process->waitForFinished();
}
