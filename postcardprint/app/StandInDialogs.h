#pragma once

namespace postcardprint {

// The phrase dialog as a plain Qt dialog, registered under its form name until the program's
// own dialog is registered in its place.
void RegisterStandInDialogs();

}  // namespace postcardprint
