#pragma once

#include <QString>
#include <functional>

// The few messages that the backup, repair and safe-keeper routines show. They go through one
// handler, so an application routes them to its own message box (with its title and the modal
// flag) and tests answer them.
namespace common {

enum class DbMessageIcon { None, Information };

// title empty: the application's title.
using DbMessageHandler =
    std::function<void(const QString& title, const QString& text, DbMessageIcon icon)>;

// Replaces the handler; an empty handler restores the default (an application-modal
// QMessageBox with an OK button).
void setDbMessageHandler(DbMessageHandler handler);
void showDbMessage(const QString& title, const QString& text, DbMessageIcon icon);

}  // namespace common
