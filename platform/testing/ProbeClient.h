#pragma once

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QString>

// The tests' side of a program's window probe (platform/uiprobe): one request, one answer,
// over the program's local socket. An empty object when the program does not answer (not
// started yet, ended, or busy for more than 15 seconds). Needs Qt6::Network.
namespace platform::testing {

inline QJsonObject callProbe(const QString& socket, const QJsonObject& request)
{
    QLocalSocket s;
    s.connectToServer(socket);
    if (!s.waitForConnected(2000)) return {};
    s.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    s.flush();
    QElapsedTimer clock;
    clock.start();
    while (!s.canReadLine()) {
        if (clock.elapsed() > 15000) return {};
        if (!s.waitForReadyRead(500) && s.state() != QLocalSocket::ConnectedState) return {};
    }
    return QJsonDocument::fromJson(s.readLine()).object();
}

}  // namespace platform::testing
