/*
 * Splits the start into a waiting parent and a child that runs the program, and lets the parent
 * start the panel again when the child ended badly. StartWatched makes the pipe and forks;
 * NoteEndReached writes to the pipe in the child, and the parent reads it after waitpid.
 * HandBackAfter then weighs the wait status, that byte and the flag set by forwardEnd.
 */
#include "postcardprint/app/Lane2Watch.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include "postcardprint/app/AddressBookLink.h"

namespace postcardprint {

namespace {

// The child writes one byte here when its own end is reached.
int g_endPipe[2] = {-1, -1};
volatile sig_atomic_t g_askedToEnd = 0;
volatile pid_t g_child = 0;

void forwardEnd(int signal)
{
    // Set before the signal is passed on, so a child ended by it already counts as asked to end.
    g_askedToEnd = 1;
    if (g_child > 0) ::kill(g_child, signal);
}

}  // namespace

bool HandBackAfter(int waitStatus, bool endReached, bool watcherAskedToEnd)
{
    if (endReached || watcherAskedToEnd) return false;
    if (WIFEXITED(waitStatus)) {
        const int code = WEXITSTATUS(waitStatus);
        // The session end's stop ends with 128 + SIGTERM.
        return code != 128 + SIGTERM && code != 128 + SIGHUP;
    }
    if (!WIFSIGNALED(waitStatus)) return false;
    switch (WTERMSIG(waitStatus)) {
        case SIGTERM:
        case SIGHUP:
        case SIGINT:
        case SIGALRM:  // the session end's time limit
            return false;
        default:
            return true;
    }
}

void NoteEndReached()
{
    // Stays -1 when no pipe was made, so there is no watcher to tell.
    if (g_endPipe[1] < 0) return;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_endPipe[1], &byte, 1);
}

int StartWatched(const Lane2Command& command, int argc, char* argv[], bool& watching)
{
    watching = false;
    if (::pipe2(g_endPipe, O_CLOEXEC) != 0) return 0;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(g_endPipe[0]);
        ::close(g_endPipe[1]);
        g_endPipe[0] = g_endPipe[1] = -1;
        return 0;
    }
    if (child == 0) {
        ::close(g_endPipe[0]);
        g_endPipe[0] = -1;
        return 0;
    }
    watching = true;
    ::close(g_endPipe[1]);
    g_endPipe[1] = -1;
    g_child = child;
    struct sigaction action = {};
    action.sa_handler = forwardEnd;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        // The handlers are set without SA_RESTART, so a forwarded signal interrupts the wait,
        // which then has to go on.
        if (errno != EINTR) return 1;
    }
    char byte = 0;
    ::fcntl(g_endPipe[0], F_SETFL, O_NONBLOCK);
    // Without O_NONBLOCK this would hang if a process forked by the child still held the write end
    // open.
    const bool endReached = ::read(g_endPipe[0], &byte, 1) == 1;
    ::close(g_endPipe[0]);
    if (HandBackAfter(status, endReached, g_askedToEnd != 0)) {
        // Made only here, after the fork, because applicationDirPath needs an application object.
        QCoreApplication core(argc, argv);
        const HandBack back =
            ReadHandBack(command.handOverFile, QCoreApplication::applicationDirPath());
        std::fprintf(stderr, "postcardprint: the program ended unexpectedly (%s %d); %s\n",
                     WIFSIGNALED(status) ? "signal" : "status",
                     WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status),
                     back.allowed ? "the panel is started again" : "nothing to start again");
        if (back.allowed)
            spawnDetached(back.program, HandBackArguments(command.handOverFile), back.folder);
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A child killed by SIGSEGV (11) gives 139.
    return 128 + WTERMSIG(status);
}

}  // namespace postcardprint
