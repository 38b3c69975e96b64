/*
 * Holds one process-wide handler in a function-local static, so it is ready at the first call, and
 * logs a message as a warning while the handler is empty.
 */
#include "common/db/DbMessage.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDbMessage, "suite.common.db")

namespace common {
namespace {

DbMessageHandler& handler()
{
    static DbMessageHandler h;
    return h;
}

}  // namespace

void setDbMessageHandler(DbMessageHandler h) { handler() = std::move(h); }

void showDbMessage(const QString& title, const QString& text, DbMessageIcon icon)
{
    if (handler()) return handler()(title, text, icon);
    qCWarning(lcDbMessage).noquote()
        << (title.isEmpty() ? QString() : title + QStringLiteral(": ")) << text;
}

}  // namespace common
