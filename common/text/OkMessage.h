#pragma once

#include <QString>
#include <functional>

namespace common {

// Shows text in an application-modal message box with an OK button and the application's
// title. The folder routines of this library report through it.
void showOkMessage(const QString& text);

// Tests take the messages here instead of a box; an empty handler puts the box back.
void setOkMessageHandler(std::function<void(const QString&)> handler);

}  // namespace common
