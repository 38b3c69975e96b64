#pragma once

#include <QString>

// The start of every program of the suite on the family's data root (the one the install
// recorded): its run is recorded there (Presence.h) before it opens anything of the root. A start
// while another account's programs use the root is refused: the family is told which account
// runs the suite, and the program ends without touching the data. The same account's second
// start goes on as it always has: the program finds its running copy on the account's own
// session bus and asks it to come forward.
namespace platform::dataroot::presence {

enum class Start {
    Run,       // no copy of this program runs for this account: the program runs
    CopyRuns,  // this account's copy runs (the bus names it): the start hands over and ends
    Refused,   // another account uses the data root: the family was told; the start ends
};

// program: the program's bus name ("homeledger", …). Called once, right after
// platform::paths::startDataRights().
Start atStart(const QString& program);

// The one-copy rule of a program's start routine: true when another copy of program serves its
// class for this account, or another account's programs use the data root.
bool anotherCopyRuns(const QString& program);

}  // namespace platform::dataroot::presence
