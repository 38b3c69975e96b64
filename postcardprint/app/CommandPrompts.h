#pragma once

#include <QString>

namespace postcardprint {

// The status-bar prompt of a command of the side frames, shown while a menu item or a button
// of the command is pointed at; empty for a command that has none.
QString CommandPrompt(int id);

}  // namespace postcardprint
