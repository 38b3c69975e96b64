#pragma once

#include <QString>
#include <QStringList>

// Starting another program and waiting for its end.
namespace recipebook::basApi {

// Starts the program with its arguments (never through a shell) and waits until it has
// ended. A program that cannot be started shows the program and its arguments followed by
// "の起動に失敗しました。" and gives false. hidden starts it without a window of its own where
// the program honours that (it gets no terminal here either way).
bool FncShellWait(const QString& program, const QStringList& arguments, bool hidden = true);

}  // namespace recipebook::basApi
