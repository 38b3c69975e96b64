#pragma once

// The social-book program put together at start: the windows registered by form name and the
// shared run flag told which other programs hold it.
namespace socialbook {

void SubRegisterProgramWindows();

}  // namespace socialbook
