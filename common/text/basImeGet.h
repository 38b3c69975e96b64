#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

// Captures the readings that the user types through the input method, so that an item list
// can be searched by reading and an item's reading can be stored with its name. One hook of
// each kind at a time; hooking again replaces the previous hook.
namespace common::basImeGet {

// While the user composes text in the combo box, its companion text box receives the
// composition's reading in full-width hiragana, and the combo's list is opened; 300 ms after
// the last change the list is opened again, so it stays open once the input method is done.
// A cancelled composition empties the text box. Nothing is captured while the combo box is
// hidden.
void SubImeHook(QComboBox* combo, QLineEdit* textBox);
void SubImeUnhook();
// Whether the combo box is the one hooked now; a window that shares the hook with others
// hooks again only when another took it, and unhooks only its own combo box.
bool FncImeHooked(const QComboBox* combo);
void SubImeUnhook(const QComboBox* combo);

// Clears the collected reading and collects, from now on, the reading of every text the
// input method commits into the window or any of its children (such as the label editor of
// a tree), in full-width hiragana, trimmed, joined in order.
void SubYomiHook(QWidget* window);
void SubYomiUnhook(QWidget* window);
// The collected reading; it stays readable after the unhook until the next hook.
QString FncGetYomi();

}  // namespace common::basImeGet
