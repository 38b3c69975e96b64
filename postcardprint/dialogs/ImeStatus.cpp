/*
 * Steers the input method through two Latin-text hint bits on the widget; the setter changes them
 * and the query reads them back, so no separate state is kept.
 */
#include "postcardprint/dialogs/ImeStatus.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>

#include "postcardprint/app/CLane2App.h"

namespace postcardprint {

int SetImeOpenStatus(QWidget* widget, bool open)
{
    if (!widget || CLane2App::instance().NoIMEControl == 1) return 0;
    if (!widget->testAttribute(Qt::WA_InputMethodEnabled)) return 0;
    Qt::InputMethodHints hints = widget->inputMethodHints();
    // IsImeOpen takes either hint for closed, so opening must clear both, while setting
    // ImhPreferLatin is enough to close.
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

}  // namespace postcardprint
