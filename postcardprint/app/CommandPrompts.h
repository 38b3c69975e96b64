#pragma once

#include <QString>

namespace postcardprint {

// The status-bar prompt of a command of the side frames, shown while a menu item or a button
// of the command is pointed at; empty for a command that has none.
QString CommandPrompt(int id);

// The tool tip of a command's button in the side frames; the id itself for a command that has
// none.
QString CommandTip(int id);

}  // namespace postcardprint
