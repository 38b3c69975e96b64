#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform::ui {

// A run of the suite on a private bus lives as long as its programs: start-suite.sh names a run
// file ($LUMORA6_RUN_FILE) and ends the bus once it can lock that file exclusively, that is once
// no program of the run holds its shared lock any more. Every program holds one from its start
// to its end. The lock is never inherited (its descriptor closes on exec), so a browser or mail
// program a program of the suite opened does not keep the run alive.
// A program that hands over to another (the panel starts the postcard program and ends) keeps
// its lock at its end until every program of the run it sees starting holds its own: the run
// never ends between the two.
// Without $LUMORA6_RUN_FILE (the desktop's own bus, a test) nothing is held.
class RunHold
{
public:
    // Takes this process's shared lock (once per process; a process made by fork takes a lock
    // of its own). True when the lock is held or there is no run file; false when the run is
    // already ending. The program's start calls it; a program that forks before its
    // application object calls it before the fork.
    static bool hold();
    // Whether this process holds its lock.
    static bool held();
    // Waits, at most waitMs, until every program of this run that is starting holds its lock
    // or has ended; not at all, or no longer, once the run is ending (its file removed or
    // replaced, as the start script's end at a logout does). hold() makes it run at the
    // program's normal end.
    static void handOver(int waitMs = 10000);
    // The programs of this run (their program lies in this program's folder and their
    // environment names the same run file) that hold no lock on it.
    static std::vector<pid_t> startingPrograms();
    // The processes that hold a lock on the file, as the system lists them (/proc/locks).
    static std::vector<pid_t> lockHolders(const std::string& file);

    // Tests: lets go of the lock as the program's end does (without the hand-over).
    static void releaseForTests();
};

}  // namespace platform::ui
