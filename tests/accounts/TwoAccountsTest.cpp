// Two members of the household on one data root, as a family's machine has them: two accounts
// of the household group, each with its own settings and session bus, sharing the data root.
// For every program of the suite, started as a person starts it (the desktop entry's switch),
// headless: while the first member's program runs, the second member's start is refused in the
// family's words naming the first, before it touches anything of the data root; the utility
// (whose jobs back up, restore and delete the family's data) is refused the same while the first
// member's ledger or diary runs. After the first member's program was killed, the second
// member's start goes through: nothing stale is left behind.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <memory>

#include "platform/dataroot/Presence.h"
#include "platform/testing/Accounts.h"

namespace {

using platform::testing::Account;

const QString kBinary = QStringLiteral(SUITE_BINARY_DIR);
const QString kTool = QStringLiteral(PRESENCE_TOOL);
const QString kBusConfig = QStringLiteral(SUITE_DBUS_CONFIG);

struct Program
{
    const char* name;
    QStringList arguments;  // as the desktop entry starts it
};

const Program kPrograms[] = {
    {"infopanel", {}},
    {"homeledger", {QStringLiteral("--show")}},
    {"dailylog", {QStringLiteral("--show")}},
    {"organizer", {QStringLiteral("--show")}},
    {"socialbook", {QStringLiteral("--show")}},
    {"recipebook", {QStringLiteral("--show")}},
    {"lifeplanner", {QStringLiteral("--show")}},
    {"suiteutil", {QStringLiteral("--show")}},
    {"addressbook", {QStringLiteral("/LANE6")}},
    {"postcardprint", {QStringLiteral("/LANE6")}},
};

const Program& program(const char* name)
{
    for (const Program& p : kPrograms)
        if (QLatin1String(p.name) == QLatin1String(name)) return p;
    return kPrograms[0];
}

// The private bus's configuration where both members reach it, without the build's service
// folder, which the members need not reach (the test starts every program itself).
QString busConfig()
{
    static const QString copy = [] {
        const QString file = platform::testing::reachableCopy(kBusConfig);
        QFile f(file);
        if (file == kBusConfig || !f.open(QIODevice::ReadOnly)) return file;
        QString text = QString::fromUtf8(f.readAll());
        f.close();
        text.remove(QRegularExpression(QStringLiteral("<servicedir>[^<]*</servicedir>")));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(text.toUtf8());
        return file;
    }();
    return copy;
}

QString programPath(const char* name)
{
    return platform::testing::reachableCopy(kBinary + u'/' + QLatin1String(name) + u'/' +
                                            QLatin1String(name));
}

// Runs command as account and waits for its end; its standard output.
QString runAs(const Account& account, const QStringList& command, const QStringList& env = {})
{
    const QStringList line = platform::testing::commandAs(account, command, env);
    QProcess p;
    p.start(line.first(), line.mid(1));
    p.waitForFinished(60000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The household's data root and each member's own settings, bus runtime and message log.
struct Household
{
    std::vector<Account> accounts;
    QString root;
    QHash<QString, QString> homes;  // account name → its folder
    QString why;

    bool make()
    {
        accounts = platform::testing::householdAccounts(&why);
        if (accounts.size() < 2) return false;
        root = platform::testing::makeHouseholdFolder(QStringLiteral("two-accounts"));
        if (root.isEmpty()) {
            why = QStringLiteral("no household folder could be made");
            return false;
        }
        // The first start's conversion has run on this data root.
        runAs(accounts[0],
              {QStringLiteral("sh"), QStringLiteral("-c"),
               QStringLiteral("umask 007; printf '[Environment]\\r\\nFirstSetup=success"
                              "\\r\\n' > \"$0bootlog.ini\""),
               root});
        for (const Account& a : accounts) {
            const QString home = platform::testing::makeAccountFolder(a, QStringLiteral("home"));
            if (home.isEmpty()) {
                why = QStringLiteral("no folder of %1's own could be made").arg(a.name);
                return false;
            }
            runAs(a,
                  {QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("mkdir -p \"$0config/registry\" \"$0run\" \"$0install\" && "
                                  "chmod 700 \"$0run\" && printf '[SOFTWARE\\\\Orvanta\\\\Lumora６]"
                                  "\\r\\nDataPath=\"%s\"\\r\\n' \"$1\" > "
                                  "\"$0config/registry/HKLM.ini\""),
                   home, root});
            homes.insert(a.name, home);
        }
        return true;
    }

    QStringList environment(const Account& a) const
    {
        const QString home = homes.value(a.name);
        QStringList env{QStringLiteral("PATH=/usr/local/bin:/usr/bin:/bin"),
                        QStringLiteral("HOME=") + home,
                        QStringLiteral("USER=") + a.name,
                        QStringLiteral("LANG=C.UTF-8"),
                        QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                        QStringLiteral("LUMORA6_CONFIG_DIR=") + home + QStringLiteral("config"),
                        QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("xdg-config"),
                        QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("xdg-data"),
                        QStringLiteral("XDG_RUNTIME_DIR=") + home + QStringLiteral("run"),
                        QStringLiteral("LUMORA6_INSTALL_DIR=") + home + QStringLiteral("install/"),
                        QStringLiteral("LUMORA6_MSGBOX_LOG=") + home + QStringLiteral("boxes.log")};
        for (const char* passed : {"LUMORA6_MODULE_DIR", "SUITE_REFERENCE_FOODS"})
            if (!qEnvironmentVariableIsEmpty(passed))
                env << QLatin1String(passed) + u'=' + qEnvironmentVariable(passed);
        return env;
    }

    // Who runs what on the data root, as a member sees it ("mother homeledger", …).
    QStringList running() const
    {
        QStringList out = runAs(accounts[0], {platform::testing::reachableCopy(kTool),
                                              QStringLiteral("who"), root})
                              .split(u'\n', Qt::SkipEmptyParts);
        out.sort();
        return out;
    }

    // The entries of the data root that account owns, but its presence files.
    QStringList ownedBy(const Account& account) const
    {
        return runAs(accounts[0], {QStringLiteral("find"), root, QStringLiteral("-path"),
                                   root + QStringLiteral(".presence"), QStringLiteral("-prune"),
                                   QStringLiteral("-o"), QStringLiteral("-user"), account.name,
                                   QStringLiteral("-print")})
            .split(u'\n', Qt::SkipEmptyParts);
    }
};

Household& household()
{
    static Household h;
    static const bool made = h.make();
    (void)made;
    return h;
}

// A program started as an account; the first line of its standard error is its process number.
struct Run
{
    Account account;
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    qint64 pid = 0;
    QString errors;

    // A case that fails half way leaves nothing running.
    ~Run()
    {
        if (pid > 0 && process->state() != QProcess::NotRunning)
            platform::testing::signalAs(account, -pid, SIGKILL);
        process->waitForFinished(10000);
    }

    void readErrors() { errors += QString::fromLocal8Bit(process->readAllStandardError()); }
};

// withBus: on a session bus of its own (the member's desktop), so that the program stays; else
// without one (a refused start needs none).
std::unique_ptr<Run> start(const Account& a, const Program& p, bool withBus)
{
    auto run = std::make_unique<Run>();
    run->account = a;
    // In a process group of its own, so that the kill ends the program with every process it
    // made (the postcard program watches its own start from a second one).
    QStringList command{QStringLiteral("setsid"),
                        QStringLiteral("-w"),
                        QStringLiteral("sh"),
                        QStringLiteral("-c"),
                        QStringLiteral("echo $$ >&2; exec \"$0\" \"$@\""),
                        programPath(p.name)};
    command += p.arguments;
    if (withBus)
        command =
            QStringList{QStringLiteral("dbus-run-session"),
                        QStringLiteral("--config-file=") + busConfig(), QStringLiteral("--")} +
            command;
    const QStringList line = platform::testing::commandAs(a, command, household().environment(a));
    run->process->start(line.first(), line.mid(1));
    QElapsedTimer t;
    t.start();
    // The shell's number is the first line that is one: sudo may warn before it.
    const auto number = [&run] {
        const QStringList lines = run->errors.split(u'\n');
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            bool ok = false;
            const qint64 pid = lines[i].trimmed().toLongLong(&ok);
            if (ok) return pid;
        }
        return qint64(0);
    };
    while (number() == 0 && t.elapsed() < 30000 && run->process->state() != QProcess::NotRunning) {
        run->process->waitForReadyRead(50);
        run->readErrors();
    }
    run->pid = number();
    return run;
}

bool waitFor(const std::function<bool()>& done, int ms = 90000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QThread::msleep(100);
    }
    return true;
}

void kill(const Account& a, Run& run)
{
    platform::testing::signalAs(a, -run.pid, SIGKILL);
    run.process->waitForFinished(30000);
}

struct Row
{
    const char* first;   // the first member's program
    const char* second;  // what the second member starts meanwhile
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.first << " then " << row.second; }

class TwoAccounts : public ::testing::TestWithParam<Row>
{
};

TEST_P(TwoAccounts, TheSecondMembersStartIsRefusedNamingTheFirstUntilTheFirstsProgramIsKilled)
{
    Household& h = household();
    if (h.accounts.size() < 2) GTEST_SKIP() << h.why.toStdString();
    const Account& mother = h.accounts[0];
    const Account& father = h.accounts[1];
    const Row row = GetParam();
    const Program& first = program(row.first);
    const Program& second = program(row.second);
    ASSERT_TRUE(QFileInfo::exists(programPath(first.name))) << first.name;
    ASSERT_TRUE(h.running().isEmpty()) << h.running().join(u',').toStdString();

    auto held = start(mother, first, true);
    const QString heldLine = mother.name + u' ' + QLatin1String(first.name);
    ASSERT_TRUE(waitFor([&] { return h.running().contains(heldLine); }))
        << "the first member's " << first.name
        << " did not start: " << (held->readErrors(), held->errors.toStdString());

    const QStringList fathersBefore = h.ownedBy(father);
    auto refused = start(father, second, false);
    const QString words = platform::dataroot::presence::refusalText(mother.name)
                              .replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    EXPECT_TRUE(waitFor([&] {
        refused->process->waitForReadyRead(50);
        refused->readErrors();
        return refused->errors.contains(words) || refused->process->state() == QProcess::NotRunning;
    }));
    refused->readErrors();
    EXPECT_TRUE(refused->errors.contains(words)) << refused->errors.toStdString();
    // Refused before it touched anything: no run of its own, no entry of the data root made.
    EXPECT_EQ(h.running(), QStringList{heldLine});
    EXPECT_EQ(h.ownedBy(father), fathersBefore);
    kill(father, *refused);

    // The first member's program is killed: the kernel let go of its run, nothing is left
    // that claims it, and the second member's program starts.
    kill(mother, *held);
    EXPECT_TRUE(waitFor([&] { return h.running().isEmpty(); }, 30000))
        << h.running().join(u',').toStdString();
    auto after = start(father, second, true);
    const QString afterLine = father.name + u' ' + QLatin1String(second.name);
    EXPECT_TRUE(waitFor([&] { return h.running().contains(afterLine); }))
        << (after->readErrors(), after->errors.toStdString());
    after->readErrors();
    EXPECT_FALSE(after->errors.contains(words)) << after->errors.toStdString();
    kill(father, *after);
    EXPECT_TRUE(waitFor([&] { return h.running().isEmpty(); }, 30000));
}

std::vector<Row> rows()
{
    std::vector<Row> out;
    for (const Program& p : kPrograms) out.push_back({p.name, p.name});
    // The utility's backups, restores and deletions: not while the ledger or the diary runs.
    out.push_back({"homeledger", "suiteutil"});
    out.push_back({"dailylog", "suiteutil"});
    return out;
}

// One member plants, in the shared data root, a FIFO where the recipes' restore journal belongs
// and a link to the other member's private file where the ledgers' deletion journal belongs;
// the other member's utility starts: it is held by neither, reaches nothing through the link
// (the private file keeps its bytes and rights), leaves both as they are, and tells its member
// in Japanese naming each and what it is.
TEST(TwoAccountsPlants, OneMembersPlantsNeitherHoldTheOthersUtilityNorReachThroughIt)
{
    Household& h = household();
    if (h.accounts.size() < 2) GTEST_SKIP() << h.why.toStdString();
    const Account& mother = h.accounts[0];
    const Account& father = h.accounts[1];
    ASSERT_TRUE(QFileInfo::exists(programPath("suiteutil")));
    ASSERT_TRUE(h.running().isEmpty()) << h.running().join(u',').toStdString();
    const QString home = h.homes.value(father.name);
    const QString secret = home + QStringLiteral("secret.txt");
    runAs(father, {QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("umask 077; printf 'father only' > \"$0\""), secret});
    const QString fifo = h.root + QStringLiteral("ryori/.restore-journal");
    const QString link = h.root + QStringLiteral("kakeibo/.deleting-journal");
    runAs(mother, {QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("umask 007; mkdir -p \"$0ryori\" \"$0kakeibo\" && "
                                  "mkfifo \"$1\" && ln -s \"$3\" \"$2\""),
                   h.root, fifo, link, secret});
    const QString stat = QStringLiteral("stat -c '%F %a %s' \"$0\"");
    const QString secretBefore = runAs(father, {QStringLiteral("sh"), QStringLiteral("-c"),
                                                stat + QStringLiteral("; cat \"$0\""), secret});
    ASSERT_TRUE(secretBefore.contains(QStringLiteral("father only"))) << secretBefore.toStdString();

    auto run = start(father, program("suiteutil"), true);
    const auto boxes = [&] {
        return runAs(father, {QStringLiteral("cat"), home + QStringLiteral("boxes.log")});
    };
    const QString fifoWords = QStringLiteral("「%1」は名前付きパイプ（FIFO）です。").arg(fifo);
    const QString linkWords = QStringLiteral("「%1」はリンクです。").arg(link);
    // Told at its start, before its menu: a start a FIFO held would never get there.
    EXPECT_TRUE(
        waitFor([&] { return boxes().contains(fifoWords) && boxes().contains(linkWords); }, 60000))
        << boxes().toStdString() << (run->readErrors(), run->errors.toStdString());
    EXPECT_EQ(runAs(father, {QStringLiteral("sh"), QStringLiteral("-c"),
                             stat + QStringLiteral("; cat \"$0\""), secret}),
              secretBefore);
    EXPECT_EQ(runAs(mother, {QStringLiteral("sh"), QStringLiteral("-c"),
                             QStringLiteral("stat -c '%F' \"$0\"; readlink \"$1\""), fifo, link}),
              QStringLiteral("fifo\n") + secret + u'\n');
    kill(father, *run);
    EXPECT_TRUE(waitFor([&] { return h.running().isEmpty(); }, 30000));
    runAs(mother, {QStringLiteral("rm"), QStringLiteral("-f"), fifo, link});
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, TwoAccounts, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.first) + "_then_" + info.param.second;
                         });

}  // namespace
