#pragma once

#include <QStringList>

#include "postcardprint/app/CLane2App.h"

namespace postcardprint::test {

// A fresh program state whose messages are collected instead of shown.
inline QStringList& resetContext()
{
    static QStringList messages;
    messages.clear();
    auto& ctx = CLane2App::instance();
    ctx.reset();
    ctx.messageBox = [](const QString& m) { messages << m; };
    return messages;
}

}  // namespace postcardprint::test
