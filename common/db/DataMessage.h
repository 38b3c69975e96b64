#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "common/db/MsgBoxCodes.h"

// The messages and questions of modules without widgets. A data module hands its text, the
// buttons it offers and the title to the one handler; the window layer serves it with the
// application's message box (common::basModalShow installs itself), so the module returns the
// user's answer as a result and never opens a box of its own.
namespace common {

// Returns the code of the button chosen (basModalShow::MsgBoxResult).
using DataMessageHandler =
    std::function<int16_t(const QString& prompt, int32_t buttons, const QString& title)>;

// Replaces the handler; an empty one restores the default, which logs the text and answers as
// a box dismissed without a button would (Cancel where offered, No for Yes/No, else OK).
void SetDataMessageHandler(DataMessageHandler handler);

// title empty: the application's title.
int16_t FncDataMessage(const QString& prompt, int32_t buttons = basModalShow::vbOKOnly,
                       const QString& title = QString());

}  // namespace common
