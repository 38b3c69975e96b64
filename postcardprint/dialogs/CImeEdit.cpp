/*
 * Opens the input method when an edit or combo box gains the focus and closes it when the focus
 * leaves, each time after the Qt base class has handled the event.
 */
#include "postcardprint/dialogs/CImeEdit.h"

#include <QFocusEvent>

namespace postcardprint {

CImeEdit::CImeEdit(QWidget* parent) : QLineEdit(parent) {}

void CImeEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    SetImeOpenStatus(this, true);
}

void CImeEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    SetImeOpenStatus(this, false);
}

CImeComboBox::CImeComboBox(QWidget* parent) : QComboBox(parent) {}

void CImeComboBox::follow(bool open)
{
    // A combo box that is not editable has no line edit, so just the box itself is switched.
    SetImeOpenStatus(this, open);
    // The typing part is where the input method's text arrives.
    if (QLineEdit* edit = lineEdit()) SetImeOpenStatus(edit, open);
}

void CImeComboBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    follow(true);
}

void CImeComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    follow(false);
}

}  // namespace postcardprint
