/*
 * Ties Qt's input-method attribute to focus events, and keeps Tab in the editor by handling the
 * key itself and refusing focus traversal.
 */
#include "postcardprint/views/CAutoImeEdit.h"

#include <QKeyEvent>

namespace postcardprint {

CAutoImeEdit::CAutoImeEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void CAutoImeEdit::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    setAttribute(Qt::WA_InputMethodEnabled, true);
}

void CAutoImeEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void CAutoImeEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::NoModifier) {
        textCursor().insertText(QStringLiteral("\t"));
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Qt calls this for Tab and Backtab first; false makes it pass the key on to keyPressEvent.
bool CAutoImeEdit::focusNextPrevChild(bool) { return false; }

}  // namespace postcardprint
