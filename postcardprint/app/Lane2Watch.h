#pragma once

#include <sys/types.h>

#include "postcardprint/app/Lane2Start.h"

// The start of a postcard program that hands back to the panel when it ends: the panel made way
// for it and no longer runs, so the start itself waits for the program's end. A program that
// reached its own end hands back itself; one that crashed is handed back for by the waiting
// start, so the family gets the panel again. A program ended with the session (or by the
// user's interrupt) is not: nothing is started while the session goes.
namespace postcardprint {

// Before the application object: forks. The child returns 0 and runs the program; the parent
// returns only after the child's end, with the child's exit status (1 when it could not fork:
// then this process runs the program itself and 0 is returned as well). `watching` tells the
// caller which.
int StartWatched(const Lane2Command& command, int argc, char* argv[], bool& watching);

// The program's own end was reached (it handed back, or decided not to): the waiting start
// hands back for nothing after it.
void NoteEndReached();

// Whether the status of an ended program (waitpid's) asks for the hand-back from the waiting
// start: not when its own end was reached, and not when it ended with the session's end
// (SIGTERM, SIGHUP, the session end's own stop, its time limit) or the user's interrupt.
bool HandBackAfter(int waitStatus, bool endReached, bool watcherAskedToEnd);

}  // namespace postcardprint
