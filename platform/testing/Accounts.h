#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

// Accounts of the household group ("users") that a test runs programs as, the way two members
// of a family use one machine. The fresh root (scripts/fresh-root.sh) makes "mother" and
// "father" and lets the test account run commands as them with `sudo -n -u`; the accounts to use
// may be named in $LUMORA6_TEST_ACCOUNTS (blank-separated). A test running as root where no such
// accounts are (CI's host run) makes two of its own (`useradd -m -G users`) and removes them, home
// and all, when the test program ends.
namespace platform::testing {

struct Account
{
    QString name;
    uid_t uid = 0;
    gid_t gid = 0;
};

// Two accounts of the group, neither of them this process's own. Empty when none can be had, with
// why saying why (a case then skips naming it).
std::vector<Account> householdAccounts(QString* why);

// The household group's id.
gid_t householdGroup();

// The command line that runs command as account with exactly the environment given ("NAME=value"
// entries; nothing of this process's is passed on): `sudo -n -u NAME env -i …`, or as root where
// sudo is missing `runuser -u NAME -- env -i …`.
QStringList commandAs(const Account& account, const QStringList& command,
                      const QStringList& environment);

// Sends signal to process pid of account (as that account: a test outside root may not signal
// another account's process); a negative pid names a process group. True when it was sent.
bool signalAs(const Account& account, qint64 pid, int signal);

// A folder right below /tmp where every account may leave a file (01733), which only its maker
// or the test removes; removed when the program ends. Empty when it cannot be made.
QString meetingFolder();

// A folder every member of the household reaches (02770, the household group, in the system's
// temporary folder), removed when the program ends; ends with "/".
QString makeHouseholdFolder(const QString& hint);

// A folder owned by account alone (its settings), removed when the program ends; ends with "/".
QString makeAccountFolder(const Account& account, const QString& hint);
// A copy of a program of the build that every account can run (the build may lie in a folder
// of the test's own account alone); the program itself when no copy can be made.
QString reachableCopy(const QString& program);

}  // namespace platform::testing
