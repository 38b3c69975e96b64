#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>
#include <array>
#include <cstdint>

// Asks a time server for the time with one SNTP request and hands its answer to the clock
// setter. One request at a time; the outcome comes as one of three signals. Only an answer from
// the server's own address and port, of at least 48 bytes, that echoes the request's random
// transmit stamp can end the request, and only one carrying a synchronised server time sets the
// clock, however far that time is from the computer's; other datagrams are passed over until
// the answer or the time-out.
namespace infopanel {

class SNTPControl : public QObject
{
    Q_OBJECT

public:
    explicit SNTPControl(QObject* parent = nullptr);
    ~SNTPControl() override;

    QString ServerName() const { return m_server; }
    void setServerName(const QString& name);
    bool AdjustLocalTime();
    bool SendMessage(const QByteArray& controlBytes);
    bool HasClockSetPrivilege() const;

    // Port 123 of the server; a test's own server on the loopback may listen elsewhere.
    void setRemotePort(quint16 port) { m_port = port; }
    bool isWaiting() const { return m_timeout.isActive(); }
    const QTimer& timeoutTimer() const { return m_timeout; }

Q_SIGNALS:
    void SNTPAdjusted();
    void SNTPFailed();
    void SNTPTimedOut();

private:
    void sendTo(const QHostAddress& address);
    void readAnswer();
    void finish(void (SNTPControl::*signal)());
    void closeSocket();

    QString m_server;
    bool m_usable = false;
    int m_sendNesting = 0;
    quint16 m_port = 123;
    QUdpSocket* m_socket = nullptr;
    QTimer m_timeout;
    QByteArray m_request;
    QHostAddress m_peer;
    int m_lookupId = -1;
};

}  // namespace infopanel
