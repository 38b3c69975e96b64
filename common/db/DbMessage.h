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

// Replaces the handler; an empty handler restores the default, which only logs the text: the
// database layer has no widgets, so each application routes these to its own message box
// (the ledger does so before its first backup or repair pass).
void setDbMessageHandler(DbMessageHandler handler);
void showDbMessage(const QString& title, const QString& text, DbMessageIcon icon);

}  // namespace common
