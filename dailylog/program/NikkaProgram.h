#pragma once

// The windows of the daily-log program, registered by form name where the other windows find
// them.
namespace dailylog {

// Registers a window for each of the six tabs and the diary selection window; tabs whose view
// is not part of the program yet get the stand-in tab window.
void SubRegisterProgramWindows();

}  // namespace dailylog
