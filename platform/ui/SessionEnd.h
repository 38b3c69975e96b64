#pragma once

#include <functional>

namespace platform::ui {

// Ends a program on SIGTERM, SIGHUP and the session manager's end of the session the way its
// own 終了 ends it, without asking: a dialog in front is cancelled, every window is closed as
// the user would close it (so each close writes what it writes without a question: settings,
// window places, the run flag; working copies go), and then the event loop ends.
// A close that would ask the user (a question box) stops the program right there, as a crash
// would: whatever the question was about is left to the crash marker of the next start, never
// saved silently; so does a plain question box a close shows during the end, and a box that
// only informs is passed over. A close still refused after a few seconds stops the same way, and a
// second signal, or a program that has not ended 20 seconds after the first, ends at once.
class SessionEnd
{
public:
    // Called once in main, after the application object is made.
    static void install();
    // True from the end's start on: a box that only informs is not shown.
    static bool ending();
    // Runs at the end's start, before any dialog is cancelled or window closed: what the
    // windows hold is still there (the drafts of what was typed are kept from it).
    static void whenEnding(std::function<void()> first);
    // The close came to a question: the program stops as after a crash. Does not return
    // (unless a test replaced the stop).
    static void stopAsAfterACrash();

    // Tests: starts the end as a signal does; replaces the stop; and forgets an end begun.
    static void beginForTests();
    static void setStopForTests(std::function<void()> stop);
    static void resetForTests();
};

}  // namespace platform::ui
