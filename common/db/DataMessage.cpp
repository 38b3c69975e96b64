/*
 * Passes each message to one process-wide handler and returns its answer; with none installed,
 * logs the text and derives an answer from the button code.
 */
#include "common/db/DataMessage.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDataMessage, "suite.common.data")

namespace common {
namespace {

// Built on first use, so a handler can be installed even during static initialisation.
DataMessageHandler& dataHandler()
{
    static DataMessageHandler h;
    return h;
}

int16_t dismissedAnswer(int32_t buttons)
{
    // The mask drops icon bits: vbYesNo with a question icon is 4 + 32 = 36, and 36 & 0x0F is 4,
    // giving vbNo.
    switch (buttons & 0x0F) {
        case basModalShow::vbOKCancel:
        case basModalShow::vbYesNoCancel:
        case basModalShow::vbRetryCancel:
            return basModalShow::vbCancel;
        case basModalShow::vbAbortRetryIgnore:
            return basModalShow::vbAbort;
        case basModalShow::vbYesNo:
            return basModalShow::vbNo;
        default:
            return basModalShow::vbOK;
    }
}

}  // namespace

void SetDataMessageHandler(DataMessageHandler h) { dataHandler() = std::move(h); }

int16_t FncDataMessage(const QString& prompt, int32_t buttons, const QString& title)
{
    if (dataHandler()) return dataHandler()(prompt, buttons, title);
    qCWarning(lcDataMessage).noquote()
        << (title.isEmpty() ? QString() : title + QStringLiteral(": ")) << prompt;
    return dismissedAnswer(buttons);
}

}  // namespace common
