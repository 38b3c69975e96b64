#pragma once

// What the organizer program puts together at start: every window under its form name (the
// shared card dialogs, the advice window, and stand-ins for the windows other areas build), and
// the jobs of the data layer behind the shell's hooks.
namespace organizer {

void SubRegisterProgramWindows();
void SubConnectDataLayer();

}  // namespace organizer
