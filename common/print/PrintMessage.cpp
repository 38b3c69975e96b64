/*
 * Routes the printing windows' message boxes through one replaceable function, falling back to the
 * application's own box while none is set.
 */
#include "common/print/PrintMessage.h"

#include <QApplication>

#include "common/ui/basModalShow.h"

namespace common {

namespace {
PrintMessageBox& messageBox()
{
    // Built on first use, so it exists before any caller reads or replaces it.
    static PrintMessageBox function;
    return function;
}

}  // namespace

void setPrintMessageBox(PrintMessageBox function) { messageBox() = std::move(function); }

int printMsgBox(const QString& text, int style, const QString& title, bool systemModal)
{
    const QString caption = title.isEmpty() ? QApplication::applicationDisplayName() : title;
    if (messageBox()) return messageBox()(text, style, caption, systemModal);
    return common::basModalShow::FncMsgBox(
        text, style | (systemModal ? common::basModalShow::vbSystemModal : 0), caption);
}

}  // namespace common
