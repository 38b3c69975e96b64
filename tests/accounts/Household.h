#pragma once

// The household of two accounts the two-member tests run the build's programs as: a data root
// both reach, each member's own settings, session bus and message log, and a program started as
// a member in a process group of its own.
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/testing/Accounts.h"
#include "platform/testing/Leftovers.h"

namespace accounts_tests {

using platform::testing::Account;

inline const QString kBinary = QStringLiteral(SUITE_BINARY_DIR);
inline const QString kTool = QStringLiteral(PRESENCE_TOOL);
inline const QString kBusConfig = QStringLiteral(SUITE_DBUS_CONFIG);

struct Program
{
    const char* name;
    QStringList arguments;  // as the desktop entry starts it
};

inline const Program kPrograms[] = {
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

inline const Program& program(const char* name)
{
    for (const Program& p : kPrograms)
        if (QLatin1String(p.name) == QLatin1String(name)) return p;
    return kPrograms[0];
}

// The private bus's configuration where both members reach it, without the build's service
// folder, which the members need not reach (the test starts every program itself).
inline QString busConfig()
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

// The installed suite the programs run from, where every account reaches it; "" while the
// build's programs are run (copies of them every account reaches).
inline QString& installedPrefix()
{
    static QString prefix;
    return prefix;
}

inline QString programPath(const char* name)
{
    if (!installedPrefix().isEmpty())
        return installedPrefix() + QStringLiteral("/bin/") + QLatin1String(name);
    return platform::testing::reachableCopy(kBinary + u'/' + QLatin1String(name) + u'/' +
                                            QLatin1String(name));
}

#ifdef SUITE_CMAKE_COMMAND
// Installs the build as the family's installer does (`cmake --install`), beside the copies of
// the build's programs where every account reaches it, and runs the installed programs from
// then on; false with *why set when it cannot be installed. Removed when the test ends.
inline bool installSuite(QString* why)
{
    if (!installedPrefix().isEmpty()) return true;
    const QString beside = QFileInfo(platform::testing::reachableCopy(kTool)).path();
    if (beside.isEmpty() || beside == QFileInfo(kTool).path()) {
        *why = QStringLiteral("no folder every account reaches");
        return false;
    }
    const QString prefix = beside + QStringLiteral("/suite-installed");
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(SUITE_CMAKE_COMMAND),
                  {QStringLiteral("--install"), kBinary, QStringLiteral("--prefix"), prefix});
    static QString removed;
    removed = prefix;
    std::atexit([] { QDir(removed).removeRecursively(); });
    if (!install.waitForFinished(300000) || install.exitStatus() != QProcess::NormalExit ||
        install.exitCode() != 0 || !QFileInfo(prefix + QStringLiteral("/bin/datasetup")).isFile()) {
        *why = QStringLiteral("the build could not be installed: ") +
               QString::fromLocal8Bit(install.readAll());
        return false;
    }
    installedPrefix() = prefix;
    return true;
}
#endif

// How the last runAs ended ("exit 0", "ended by a signal", …), for a case's failure message.
inline QString& lastRunAsEnd()
{
    static QString end;
    return end;
}

// Runs command as account and waits for its end; its standard output. The output is written to
// a file and read from there: sudo (Debian's use_pty) relays what the command writes, and on a
// busy machine it may drop the last lines of a command that ends at once after writing them.
inline QString runAs(const Account& account, const QStringList& command,
                     const QStringList& env = {})
{
    static int count = 0;
    lastRunAsEnd().clear();
    const QString file =
        platform::testing::meetingFolder() + QStringLiteral("/runas-%1").arg(++count);
    // Made readable for the test first; the command itself keeps the account's own mask.
    const QStringList wrapped =
        QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                    QStringLiteral("f=$0; (umask 022; : >\"$f\") && \"$@\" >\"$f\""), file} +
        command;
    const QStringList line = platform::testing::commandAs(account, wrapped, env);
    QProcess p;
    p.start(line.first(), line.mid(1));
    const bool ended = p.waitForFinished(60000);
    lastRunAsEnd() = !ended ? QStringLiteral("still running after 60 s")
                     : p.exitStatus() == QProcess::CrashExit
                         ? QStringLiteral("ended by a signal")
                         : QStringLiteral("exit %1").arg(p.exitCode());
    QFile out(file);
    const QByteArray bytes = out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
    out.close();
    QFile::remove(file);
    return QString::fromLocal8Bit(bytes);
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
                        QStringLiteral("LUMORA6_INSTALL_DIR=") +
                            (installedPrefix().isEmpty()
                                 ? home + QStringLiteral("install/")
                                 : installedPrefix() + QStringLiteral("/share/lumora6/")),
                        QStringLiteral("LUMORA6_MSGBOX_LOG=") + home + QStringLiteral("boxes.log")};
        for (const char* passed :
             {"LUMORA6_MODULE_DIR", "SUITE_REFERENCE_FOODS", "LUMORA6_START_TRACE"})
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

inline Household& household()
{
    static Household h;
    static const bool made = h.make();
    (void)made;
    return h;
}

// When the process of that number began, in clock ticks after the machine's start (the 22nd
// field of its /proc stat, readable for every account's process); 0 when none has the number.
inline qint64 startedAt(qint64 pid)
{
    const QList<QByteArray> fields = platform::testing::statFields(pid);
    return fields.size() > 19 ? fields[19].toLongLong() : 0;
}

// A program started as an account; the first line of its standard error is its process number.
struct Run
{
    Account account;
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    qint64 pid = 0;
    qint64 started = 0;  // when the process of that number began (startedAt)
    QString errors;

    // Signals the run's process group while it is still the run's. The household's accounts
    // are shared by the test programs that run side by side, and on a busy machine a group's
    // number soon leads another program's group once the run has ended: a leader of that number
    // that began at another moment is another's. While the leader is gone and members of its
    // group still run, the number cannot be given again, and the group is signalled.
    void signal(int sig) const
    {
        if (pid <= 0) return;
        const qint64 now = startedAt(pid);
        if (now != 0 && now != started) return;
        platform::testing::signalAs(account, -pid, sig);
    }

    // A case that fails half way leaves nothing running.
    ~Run()
    {
        if (process->state() != QProcess::NotRunning) signal(SIGKILL);
        process->waitForFinished(10000);
    }

    void readErrors() { errors += QString::fromLocal8Bit(process->readAllStandardError()); }
};

// withBus: on a session bus of its own (the member's desktop), so that the program stays; else
// without one (a refused start needs none).
inline std::unique_ptr<Run> start(const Account& a, const Program& p, bool withBus)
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
    run->started = startedAt(run->pid);
    return run;
}

inline bool waitFor(const std::function<bool()>& done, int ms = 90000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QThread::msleep(100);
    }
    return true;
}

// Ends, as account, each process of the installed suite it still runs (one program may have
// started another out of its own process group: the postcard program its address book), by
// the process's number, as the session's end would.
inline void endInstalledPrograms(const Account& a)
{
    if (installedPrefix().isEmpty()) return;
    runAs(a,
          {QStringLiteral("sh"), QStringLiteral("-c"),
           QStringLiteral("for p in /proc/[0-9]*; do case \"$(readlink \"$p/exe\" 2>/dev/null)\" "
                          "in \"$0\"/bin/*) kill -TERM \"${p#/proc/}\";; esac; done"),
           installedPrefix()},
          {QStringLiteral("PATH=/usr/bin:/bin")});
}

// Ends the run as the account that started it (a, named at the call for the reader).
inline void kill(const Account& a, Run& run)
{
    (void)a;
    run.signal(SIGKILL);
    run.process->waitForFinished(30000);
}

}  // namespace accounts_tests
