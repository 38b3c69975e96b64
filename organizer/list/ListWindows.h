#pragma once

// Registers the list window under its form name, in place of the shell's stand-in.
namespace organizer {

void SubRegisterListWindows();

}  // namespace organizer
