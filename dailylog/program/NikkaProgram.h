#pragma once

// The windows of the daily-log program, registered by form name where the other windows find
// them.
namespace dailylog {

// Registers the view of each of the six tabs, the diary selection window and the dialogs that
// the views open by name.
void SubRegisterProgramWindows();

}  // namespace dailylog
