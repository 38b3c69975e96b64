#pragma once

// The windows of the utility program, registered by form name where the other windows find
// them.
namespace suiteutil {

void SubRegisterProgramWindows();

}  // namespace suiteutil
