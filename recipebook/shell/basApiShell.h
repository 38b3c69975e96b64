#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Starting another program and waiting for its end; opening a window's help page.
namespace recipebook::basApi {

// Starts the program with its arguments (never through a shell) and waits until it has
// ended. A program that cannot be started shows the program and its arguments followed by
// "の起動に失敗しました。" and gives false. hidden starts it without a window of its own where
// the program honours that (it gets no terminal here either way).
bool FncShellWait(const QString& program, const QStringList& arguments, bool hidden = true);

// Opens the window's help page (a file of the "help" folder beside the suite's help file) with
// the desktop's viewer; without that page, the suite's help.
void SubShowHelpPage(QWidget* form, const QString& page);

}  // namespace recipebook::basApi
