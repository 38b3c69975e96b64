#pragma once

#include <QString>

class QCoreApplication;
class QWidget;

namespace platform::ui {

// What every program of the suite does right after creating its application object:
// - it keeps the suite's run alive while it runs (RunHold.h);
// - Qt's own Japanese texts (standard buttons, Qt's file, print and font dialogs);
// - its Japanese name as the application's display name, so that a message box or dialog that
//   gives no title of its own reads the program's name, never its file name;
// - (for a widget application) every dialog and tool window that opens is kept transient for
//   a visible window of the program and inside that window's screen, so that a window manager
//   keeps it in front of the window it serves;
// - (for a widget application) every window it shows is kept inside the screen's work area,
//   also once the window manager has framed it, however late (keepWindowsInWorkArea);
// - (for a widget application) its end on SIGTERM, SIGHUP and the session manager's end of
//   the session, as its own end does, without asking (SessionEnd.h);
// - (for a widget application) pages and files opened with the desktop's viewer tell the family
//   when no viewer (no browser) took them (DesktopOpenHandler).
// Returns whether Qt's Japanese texts were found.
bool startProgram(QCoreApplication& app, const QString& japaneseName);

// The visible window a newly shown window serves: the active window, else the visible
// top-level window shown last that is no dialog, tool or popup. Null when none is visible.
QWidget* visibleOwnerFor(const QWidget* window);

// Installs for every window the application shows what keepWithOwner and keepWindowsInWorkArea
// do (the start installs it; a test that opens a program's windows without its start installs it
// the same way).
void keepWindowsWithOwners(QCoreApplication& app);

// Keeps a window that is being shown transient for a visible window and inside that window's
// screen (the work the start installs for every window; callers use it for a window they
// show before the application runs its event loop).
void keepWithOwner(QWidget* window);

}  // namespace platform::ui
