#pragma once

#include <cstdint>

class QWidget;

// Putting a standard command back on a window after it was taken away. Linux windows have no
// system menu of their own: the commands are the window's flags (close, minimise, maximise
// buttons; moving and sizing belong to the window manager).
namespace recipebook::basApiOld {

// The caption the command had ("閉じる(&C)" for 61536 …, "" for an identifier outside the
// table).
const char* FncSysMenuCaption(int32_t commandId);

// Gives the window back the flag of the command (close 61536, minimise 61472, maximise 61488,
// restore 61728 the maximise and minimise buttons); position and flags are not needed.
// Other identifiers change nothing.
void SubInsertSysMenu(QWidget* form, int32_t position, int32_t flags, int32_t commandId);

}  // namespace recipebook::basApiOld
