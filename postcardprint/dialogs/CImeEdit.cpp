#include "postcardprint/dialogs/CImeEdit.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>

#include "postcardprint/app/CLane2App.h"

namespace postcardprint {

int SetImeOpenStatus(QWidget* widget, bool open)
{
    if (!widget || CLane2App::instance().NoIMEControl == 1) return 0;
    if (!widget->testAttribute(Qt::WA_InputMethodEnabled)) return 0;
    Qt::InputMethodHints hints = widget->inputMethodHints();
    if (open)
        hints &= ~(Qt::ImhPreferLatin | Qt::ImhLatinOnly);
    else
        hints |= Qt::ImhPreferLatin;
    widget->setInputMethodHints(hints);
    if (widget->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImHints);
    return 1;
}

bool IsImeOpen(const QWidget* widget)
{
    return widget && widget->testAttribute(Qt::WA_InputMethodEnabled) &&
           (widget->inputMethodHints() & (Qt::ImhPreferLatin | Qt::ImhLatinOnly)) == 0;
}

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
