#pragma once

// The windows of the life-planner program, registered by form name where the other windows
// find them.
namespace lifeplanner {

void SubRegisterProgramWindows();

}  // namespace lifeplanner
