#pragma once

#include <QStringList>

class QWidget;

// Window-menu and help helpers of the older module.
namespace common::basApiOld {

// Removes the entry at the zero-based position of the window menu. Of the standard window
// menu only the Close entry (position 6) is ours to remove here: the window loses its close
// button, so the user leaves through the window's own buttons. Other positions change nothing.
void SubRemoveSysMenu(QWidget* form, int position);

// Opens the suite's help pages ("lumora6.html" of the install folder) with the desktop's
// viewer. When the page is missing or no viewer opens it, a message says so and names it.
void SubShowHelp(QWidget* form);

// Opens the first of the files that exists with the desktop's viewer (an application's own
// help pages), else the suite's help pages as SubShowHelp does.
void SubShowHelpFirst(QWidget* form, const QStringList& files);

}  // namespace common::basApiOld
