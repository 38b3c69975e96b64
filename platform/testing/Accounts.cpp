/*
 * Gives tests two further accounts of the household group, runs commands as them and makes folders
 * that they own or share. householdAccounts takes existing accounts or, as root, creates a pair;
 * commandAs builds the command line with which the other functions act as one of them. The folders
 * and program copies lie in one meeting folder below /tmp. What is made is noted in the single
 * Made record, and a handler run at the program's exit removes it from there. That record has no
 * lock, so calls belong on one thread.
 */
#include "platform/testing/Accounts.h"

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <mutex>

namespace platform::testing {

namespace {

const QString kGroup = QStringLiteral("users");

// getpwnam returns storage that its next call may overwrite, so the numbers are copied at once.
// account stays untouched when the name is unknown.
bool lookUp(const QString& name, Account* account)
{
    const QByteArray n = name.toLocal8Bit();
    const struct passwd* pw = ::getpwnam(n.constData());
    if (!pw) return false;
    account->name = name;
    account->uid = pw->pw_uid;
    account->gid = pw->pw_gid;
    return true;
}

// The list from getgrouplist includes the primary group, so either kind of membership counts. An
// account in more than 256 groups makes the call fail and is taken as no member.
bool inGroup(const Account& account)
{
    const gid_t group = householdGroup();
    gid_t groups[256];
    int count = 256;
    const QByteArray n = account.name.toLocal8Bit();
    if (::getgrouplist(n.constData(), account.gid, groups, &count) < 0) return false;
    for (int i = 0; i < count; ++i)
        if (groups[i] == group) return true;
    return false;
}

// Returns the exit code, or -1 when the program could not start, crashed or ran longer than 60
// seconds. Its error output goes to the test's own, so a complaint from sudo stays visible.
int run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, arguments);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool hasSudo() { return !QStandardPaths::findExecutable(QStringLiteral("sudo")).isEmpty(); }

// What this program made, removed at its end (accounts last: their folders first).
struct Made
{
    QString meeting;  // where the accounts make their folders (01733, like the temporary folder)
    std::vector<Account> accounts;
    QStringList householdFolders;
    std::vector<std::pair<Account, QString>> accountFolders;
    // Only these are deleted at the end; accounts may also hold ones that existed before. Each is
    // entered as soon as it is made, so one is still removed when making the second fails.
    std::vector<Account> byUs;
};

Made& made()
{
    static Made m;
    return m;
}

// Makes one literal word for the shell. A single quote closes the string, adds an escaped quote
// and opens it again: it's becomes 'it'\''s'.
QString quoted(const QString& word)
{
    QString q = word;
    q.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + q + u'\'';
}

// At the program's end no event loop is left: the removal runs through the shell.
void system(const QStringList& line)
{
    QStringList words;
    for (const QString& w : line) words << quoted(w);
    const int ignored = std::system(
        (words.join(u' ') + QStringLiteral(" >/dev/null 2>&1")).toLocal8Bit().constData());
    (void)ignored;
}

// The order matters: folders go while the accounts that own them can still run rm, then the
// meeting folder, which rmdir removes only when empty, and the accounts last.
void removeWhatWasMade()
{
    Made& m = made();
    for (const auto& [account, folder] : m.accountFolders)
        system(commandAs(account, {QStringLiteral("rm"), QStringLiteral("-rf"), folder}, {}));
    for (const QString& folder : m.householdFolders) {
        // Without root the first account made these folders, so it also has to remove them.
        if (::getuid() == 0 || m.accounts.empty())
            system({QStringLiteral("rm"), QStringLiteral("-rf"), folder});
        else
            system(commandAs(m.accounts.front(),
                             {QStringLiteral("rm"), QStringLiteral("-rf"), folder}, {}));
    }
    // The copies of the build's programs the other accounts ran, then the folder itself.
    if (!m.meeting.isEmpty()) {
        for (const QString& copy :
             QDir(m.meeting).entryList({QStringLiteral("bin-*")}, QDir::Files))
            QFile::remove(m.meeting + u'/' + copy);
        system({QStringLiteral("rmdir"), m.meeting});
    }
    // An account made here goes with whatever of its processes a failed case left.
    for (const Account& account : m.byUs) {
        // Must run as the account itself: -1 means every process the sender may signal, which for
        // root would be nearly the whole machine. It is limited to byUs because an existing
        // account may have processes unrelated to the test.
        system(commandAs(account,
                         {QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("kill -9 -1")},
                         {QStringLiteral("PATH=/usr/bin:/bin")}));
        system(
            {QStringLiteral("userdel"), QStringLiteral("-r"), QStringLiteral("-f"), account.name});
    }
}

// Exit handlers and the destructors of statics run in reverse order of registration. The callers
// touch made() before they come here, so the record still exists when the handler reads it.
void removeAtEnd()
{
    static std::once_flag once;
    std::call_once(once, [] { std::atexit(removeWhatWasMade); });
}

}  // namespace

gid_t householdGroup()
{
    const struct group* g = ::getgrnam(kGroup.toLocal8Bit().constData());
    return g ? g->gr_gid : gid_t(100);
}

// A pair, once found, is kept for later calls. The names are tried in order and the first
// unsuitable one ends the search, even if suitable ones follow. Then root goes on to create two
// accounts, while any other user gets an empty list and the reason in why.
std::vector<Account> householdAccounts(QString* why)
{
    Made& m = made();
    if (!m.accounts.empty()) return m.accounts;
    QStringList names =
        qEnvironmentVariable("LUMORA6_TEST_ACCOUNTS").split(u' ', Qt::SkipEmptyParts);
    if (names.isEmpty()) names = {QStringLiteral("mother"), QStringLiteral("father")};
    QString problem;
    std::vector<Account> found;
    for (const QString& name : names) {
        Account a;
        if (!lookUp(name, &a)) {
            problem = QStringLiteral("no account \"%1\"").arg(name);
            break;
        }
        // An account with the test's own uid has the same rights as the test and cannot stand for
        // another person.
        if (a.uid == ::getuid()) {
            problem = QStringLiteral("\"%1\" is the test's own account").arg(name);
            break;
        }
        if (!inGroup(a)) {
            problem = QStringLiteral("\"%1\" is not of the group \"%2\"").arg(name, kGroup);
            break;
        }
        // A trial run of a harmless command shows whether sudo is permitted. With -n it fails
        // instead of waiting for a password.
        if (::getuid() != 0 &&
            (!hasSudo() || run(QStringLiteral("sudo"), {QStringLiteral("-n"), QStringLiteral("-u"),
                                                        name, QStringLiteral("true")}) != 0)) {
            problem = QStringLiteral("`sudo -n -u %1` is not allowed to this account").arg(name);
            break;
        }
        found.push_back(a);
        if (found.size() == 2) break;
    }
    if (found.size() == 2) {
        m.accounts = found;
        removeAtEnd();
        return m.accounts;
    }
    if (::getuid() != 0) {
        if (why)
            *why = QStringLiteral(
                       "no second account of the household group: %1 (scripts/fresh-root.sh "
                       "makes \"mother\" and \"father\"; $LUMORA6_TEST_ACCOUNTS names others)")
                       .arg(problem.isEmpty() ? QStringLiteral("none named") : problem);
        return {};
    }
    // As root: two accounts of the program's own, made as a family's machine makes them.
    removeAtEnd();
    // The process number keeps runs at the same time apart: process 4321 makes lmt4321a and
    // lmt4321b.
    for (const char* suffix : {"a", "b"}) {
        const QString name = QStringLiteral("lmt%1%2").arg(::getpid()).arg(QLatin1String(suffix));
        if (run(QStringLiteral("useradd"),
                {QStringLiteral("-m"), QStringLiteral("-G"), kGroup, QStringLiteral("-s"),
                 QStringLiteral("/bin/sh"), name}) != 0) {
            if (why) *why = QStringLiteral("useradd %1 failed").arg(name);
            return {};
        }
        Account a;
        if (!lookUp(name, &a)) {
            if (why) *why = QStringLiteral("the account %1 made is not found").arg(name);
            return {};
        }
        m.byUs.push_back(a);
    }
    m.accounts = m.byUs;
    return m.accounts;
}

// Only builds the line; running it is left to the caller. For account mother, rm -rf /x with no
// environment becomes sudo -n -u mother -- env -i rm -rf /x. Because of env -i the command sees
// nothing but the given entries, which must have the form NAME=value, or env would take one for
// the command. runuser, used where sudo is absent, works for root only.
QStringList commandAs(const Account& account, const QStringList& command,
                      const QStringList& environment)
{
    QStringList line;
    if (hasSudo())
        line << QStringLiteral("sudo") << QStringLiteral("-n") << QStringLiteral("-u")
             << account.name << QStringLiteral("--");
    else
        line << QStringLiteral("runuser") << QStringLiteral("-u") << account.name
             << QStringLiteral("--");
    line << QStringLiteral("env") << QStringLiteral("-i") << environment << command;
    return line;
}

bool signalAs(const Account& account, qint64 pid, int signal)
{
    // To kill, 0 means the sender's own process group, which here would be the test itself or the
    // helper shell.
    if (pid == 0) return false;
    if (::getuid() == 0) return ::kill(pid_t(pid), signal) == 0;
    // The shell's own kill (a minimal system has no kill program); a negative number names the
    // process group.
    const QStringList c =
        commandAs(account,
                  {QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("kill -%1 \"$0\"").arg(signal), QString::number(pid)},
                  {QStringLiteral("PATH=/usr/bin:/bin")});
    return run(c.first(), c.mid(1)) == 0;
}

// The folder the accounts make theirs in: the test's temporary folder may be its own alone.
QString meetingFolder()
{
    Made& m = made();
    if (m.meeting.isEmpty()) {
        // Right below /tmp, never below the test's own temporary folder: the other accounts
        // must reach it, and a run's temporary folder is its own account's alone.
        const QString folder = QStringLiteral("/tmp/lumora-accounts-%1").arg(::getpid());
        // The mode is set separately because the umask trims what mkpath creates. With 01733 other
        // accounts can create entries and reach them by name but not list the folder, and the
        // sticky bit keeps them from removing each other's. The path is remembered only once both
        // steps have worked.
        if (!QDir().mkpath(folder) || ::chmod(QFile::encodeName(folder).constData(), 01733) != 0)
            return {};
        m.meeting = folder;
        removeAtEnd();
    }
    return m.meeting;
}

// Returns the path with a closing slash, or an empty string on failure. The number of folders made
// so far is part of the name, so the same hint can be used again.
QString makeHouseholdFolder(const QString& hint)
{
    if (meetingFolder().isEmpty()) return {};
    const QString folder = meetingFolder() + QStringLiteral("/household-%1-%2-%3/")
                                                 .arg(::getpid())
                                                 .arg(made().householdFolders.size())
                                                 .arg(hint);
    // The 2 in 2770 makes new entries inherit the folder's group, so members can share them. The
    // mode is set again after chgrp so that it holds whatever the change of group did to it. The
    // path is passed as $0 and needs no quoting.
    QStringList make{QStringLiteral("sh"), QStringLiteral("-c"),
                     QStringLiteral("umask 007 && mkdir -m 2770 \"$0\" && chgrp %1 \"$0\" && "
                                    "chmod 2770 \"$0\"")
                         .arg(kGroup),
                     folder};
    removeAtEnd();
    if (::getuid() == 0) {
        if (run(make.first(), make.mid(1)) != 0) return {};
    } else {
        // The test's own account may be outside the group: a member makes the folder.
        QString why;
        const std::vector<Account> accounts = householdAccounts(&why);
        if (accounts.empty()) return {};
        const QStringList as = commandAs(accounts.front(), make, {});
        if (run(as.first(), as.mid(1)) != 0) return {};
    }
    made().householdFolders << folder;
    return folder;
}

// The account runs mkdir itself and so owns the folder, which mode 700 closes to the others. The
// name has no counter: a second call with the same account and hint fails and returns an empty
// string.
QString makeAccountFolder(const Account& account, const QString& hint)
{
    if (meetingFolder().isEmpty()) return {};
    const QString folder =
        meetingFolder() +
        QStringLiteral("/account-%1-%2-%3/").arg(::getpid()).arg(account.name, hint);
    const QStringList as = commandAs(
        account, {QStringLiteral("mkdir"), QStringLiteral("-m"), QStringLiteral("700"), folder},
        {});
    removeAtEnd();
    if (run(as.first(), as.mid(1)) != 0) return {};
    made().accountFolders.emplace_back(account, folder);
    return folder;
}

// Copies a program to where the other accounts can run it, once per path; later calls get the
// first copy even if the program has changed since. If copying fails, the original path is
// returned and the next call tries again.
QString reachableCopy(const QString& program)
{
    static QHash<QString, QString> copies;
    if (const auto found = copies.constFind(program); found != copies.constEnd()) return *found;
    if (meetingFolder().isEmpty()) return program;
    // The number keeps programs of the same file name from different folders apart, and the bin-
    // prefix is what the removal at the end looks for.
    const QString copy =
        meetingFolder() +
        QStringLiteral("/bin-%1-%2").arg(copies.size()).arg(QFileInfo(program).fileName());
    if (!QFile::copy(program, copy) || ::chmod(QFile::encodeName(copy).constData(), 0755) != 0)
        return program;
    copies.insert(program, copy);
    return copy;
}

}  // namespace platform::testing
