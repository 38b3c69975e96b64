#pragma once

// The probe of a test program, listening in a folder of its own, and a request to it sent from
// another thread as a test's client sends it while this thread, the program's, answers.
#include <QApplication>
#include <QJsonObject>
#include <QTemporaryDir>
#include <future>

#include "platform/testing/ProbeClient.h"
#include "platform/uiprobe/UiProbe.h"

namespace platform::uiprobe::test {

inline QString probeSocket()
{
    static QTemporaryDir folder;
    static const bool started = [] {
        qputenv("LUMORA6_UI_PROBE", folder.path().toUtf8());
        return startIfAsked(QStringLiteral("probetest"));
    }();
    return started ? folder.filePath(QStringLiteral("probetest.sock")) : QString();
}

inline QJsonObject call(const QJsonObject& request)
{
    const QString socket = probeSocket();
    auto reply = std::async(std::launch::async,
                            [socket, request] { return testing::callProbe(socket, request); });
    while (reply.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QApplication::processEvents();
    return reply.get();
}

}  // namespace platform::uiprobe::test
