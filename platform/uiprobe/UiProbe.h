#pragma once

#include <QString>

// A window probe for the suite's end-to-end test. The installed programs do not hold it: it lies
// in the plug-in "lumora6-uiprobe.so" (ProbePlugin.cpp) with the look-and-fit check, which a
// program opens only when the environment asks for the probe (platform/probehook); tests and
// tools of their own link it directly. With $LUMORA6_UI_PROBE naming a folder, the program
// listens on the local socket "<folder>/<program>.sock" (only the user can connect) and answers
// one JSON object per line. The test works the windows through it as a person does: it lists the
// visible windows, reads a control's text, clicks, types and presses keys, reads and clicks
// grid cells, closes a window and saves a picture of one. Actions that may open a modal window
// run after the answer, so a dialog never holds the reply.
//
// Requests ("op" and its fields; every answer has "ok", and "error" when false):
//   windows                         → "windows": [{name, class, title, modal, text, id}] and
//                                      "pid", the program's process id; id is the window
//                                      system's id of the window (0 while it has none)
//   answer button                   → presses a button of the message box in front by its
//                                      standard name ("Yes", "No", "Ok", "Cancel" …)
//   find   name                     → class, text, enabled, x, y, w, h (in its window)
//   click  name [x y] | text        → a left click on the control (at x, y), or on the button
//                                      (else the tab) with that caption, front window first
//   type   name text                → ASCII as key presses, other text as one committed string
//                                      from the input method (into the open editor of a grid)
//   key    name key                 → one key ("Return", "F2", "Down", "Ctrl+S" …)
//   cell   name row col             → "text" of a grid cell, "rows", "cols"
//   clickCell name row col          → a left click on the cell
//   drag   name to [x y | row col]  → presses the control, moves the pointer the drag
//                                      distance unless the press started the drag, and lets go
//                                      over the target (at x, y or over a grid cell): the
//                                      target gets the drop of the drag that was started
//   close  name                     → closes the control's window as its close box does
//   grab   name file                → saves a PNG of the control's window; without a name, of
//                                      the modal window in front (a message box)
//   lookfit name [as exemptions known screen texts]
//                                    → the look-and-fit rules over the control's window as it
//                                      stands: its faults, after the exemption table given
//                                      (FitProbe.h)
// Instead of a name, "winid" names a shown window by the id the windows op gives (the ops on a
// window: find, lookfit, close, grab).
namespace platform::uiprobe {

// Starts the probe for program when the environment asks for it; false when it was not asked
// for or the socket could not be opened (the program runs on either way). The start trace's
// marks of a program's first window are the program's own (platform::probehook).
bool startIfAsked(const QString& program);

}  // namespace platform::uiprobe
