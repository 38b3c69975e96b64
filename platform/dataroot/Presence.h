#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <vector>

// Which programs of which accounts use a data root right now. The household's accounts share
// one data root, and one account at a time may use it: each program of the suite, at its start,
// holds a lock file of its own in the root's ".presence/" folder, "<uid>.<program>.lock", for as
// long as it runs (a shared flock on a descriptor that no child inherits). The kernel lets go of
// it at any end of the process, a crash or a kill included, so nothing is ever left that claims a
// run that has ended. An orderly end removes the file too; one a kill left is no claim (nothing
// holds it) and is used again by the next run.
//
// Whether another process holds a file is asked by trying it exclusively without waiting. Every
// start and every such question runs under a short exclusive lock of ".presence/root.lock", so a
// question never meets a start half way (a start taking its shared lock while a question holds
// the file exclusively for a moment).
//
// The files are outside input: any member may put one there. The account a file speaks for is the
// account that owns it (its name is only where to look), and a file this account does not own
// never stands for this account's run.
namespace platform::dataroot::presence {

struct Holder
{
    uid_t uid = 0;
    QString account;  // the owner's account name ("" when the system knows none: the number)
    QString program;  // the program's name as its file gives it ("homeledger", …)
};

enum class Entered {
    Yes,           // this process now holds its file
    OtherAccount,  // another account's programs use the root: refused (refusedBy() names it)
    NoRoot,        // no data root to record the run in (the program runs as before)
};

// Records this process's run of program in root (a folder ending in "/"); once per process,
// later calls answer as the first did. On OtherAccount nothing is held and refusedBy() names
// the account.
Entered enter(const QString& root, const QString& program);
// The account enter() was refused for.
Holder refusedBy();
// The program this process entered as ("" before enter()).
QString program();

// The programs of root that run now, of every account, in processes other than this one.
// programs: the program names to look for (all when empty).
std::vector<Holder> running(const QString& root, const QStringList& programs = {});
// The first holder of running(root, programs) or, when none, a Holder with an empty program.
Holder firstRunning(const QString& root, const QStringList& programs);
// Whether an account other than this process's own has a program running in root.
Holder otherAccount(const QString& root);

// The family's words for a start refused because account runs the suite.
QString refusalText(const QString& account);

// Tests: lets go of this process's file as its end would.
void leaveForTests();

}  // namespace platform::dataroot::presence
