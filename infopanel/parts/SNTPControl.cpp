#include "infopanel/parts/SNTPControl.h"

#include <QDateTime>
#include <QHostInfo>
#include <QRandomGenerator>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

#include "platform/clockset/ClockSet.h"

namespace infopanel {

namespace {
constexpr int kPacket = 48;
}  // namespace

SNTPControl::SNTPControl(QObject* parent) : QObject(parent)
{
    m_timeout.setInterval(3000);
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish(&SNTPControl::SNTPTimedOut); });
    platform::clockset::SNTP_ClockSetPrivilege();
}

SNTPControl::~SNTPControl()
{
    m_timeout.stop();
    closeSocket();
}

void SNTPControl::setServerName(const QString& name)
{
    m_server = name;
    m_usable = true;
}

bool SNTPControl::HasClockSetPrivilege() const
{
    return platform::clockset::SNTP_HasClockSetPrivilege() == 0;
}

bool SNTPControl::AdjustLocalTime()
{
    if (!m_usable) return false;
    return SendMessage(QByteArray("\x0B\x00\x00\x00", 4));
}

bool SNTPControl::SendMessage(const QByteArray& controlBytes)
{
    if (!m_usable || controlBytes.size() < 4) return false;
    QByteArray request(kPacket, '\0');
    for (int i = 0; i < 4; ++i) request[i] = controlBytes[i];
    // A transmit stamp no one can guess: the server's answer carries it back as its originate
    // stamp, so a forged answer from elsewhere cannot pass for it.
    quint64 stamp = 0;
    while (stamp == 0) stamp = QRandomGenerator::system()->generate64();
    qToBigEndian(stamp, request.data() + 40);
    if (++m_sendNesting > 1) {
        --m_sendNesting;
        return false;
    }
    // A new request replaces the one awaited: its answer can no longer arrive.
    closeSocket();
    m_socket = new QUdpSocket(this);
    if (!m_socket->bind(QHostAddress::AnyIPv4, 0) && !m_socket->bind(QHostAddress::Any, 0)) {
        closeSocket();
        --m_sendNesting;
        return false;
    }
    connect(m_socket, &QUdpSocket::readyRead, this, &SNTPControl::readAnswer);
    m_request = request;
    QHostAddress literal;
    if (literal.setAddress(m_server)) {
        sendTo(literal);
        if (!m_socket) {
            --m_sendNesting;
            return false;
        }
    } else {
        // Names are looked up without blocking the panel; the answer's time-out already runs.
        m_peer = QHostAddress();
        QUdpSocket* socket = m_socket;
        m_lookupId = QHostInfo::lookupHost(m_server, this, [this, socket](const QHostInfo& info) {
            m_lookupId = -1;
            if (socket != m_socket) return;
            for (const QHostAddress& a : info.addresses()) {
                if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                    sendTo(a);
                    if (!m_socket) finish(&SNTPControl::SNTPFailed);
                    return;
                }
            }
            // A name that leads nowhere is not asked again until it is given anew.
            m_usable = false;
            finish(&SNTPControl::SNTPFailed);
        });
    }
    m_timeout.start();
    --m_sendNesting;
    return true;
}

void SNTPControl::sendTo(const QHostAddress& address)
{
    m_peer = address;
    if (m_socket->writeDatagram(m_request, address, m_port) != m_request.size()) {
        if (m_socket->error() == QAbstractSocket::NetworkError ||
            m_socket->error() == QAbstractSocket::UnsupportedSocketOperationError)
            m_usable = false;
        closeSocket();
    }
}

void SNTPControl::readAnswer()
{
    while (m_socket && m_socket->hasPendingDatagrams()) {
        QByteArray datagram(int(qMax<qint64>(m_socket->pendingDatagramSize(), 0)), '\0');
        QHostAddress from;
        quint16 fromPort = 0;
        m_socket->readDatagram(datagram.data(), datagram.size(), &from, &fromPort);
        // Only the server's answer to this request ends it: a datagram from another address or
        // port, a short one, or one not carrying the request's stamp is passed over, and the
        // answer may still come before the time-out.
        const bool fromServer = !m_peer.isNull() &&
                                from.isEqual(m_peer, QHostAddress::TolerantConversion) &&
                                fromPort == m_port;
        if (!fromServer || datagram.size() < kPacket) continue;
        std::array<uint8_t, kPacket> answer{};
        std::copy_n(reinterpret_cast<const uint8_t*>(datagram.constData()), kPacket,
                    answer.begin());
        const bool echoes =
            std::equal(answer.begin() + 24, answer.begin() + 32,
                       reinterpret_cast<const uint8_t*>(m_request.constData()) + 40);
        if (!echoes) continue;
        m_timeout.stop();
        closeSocket();
        // A server's time (a version number, mode 4, stratum 1-15, leap indicator not 3, a
        // transmit stamp): stratum 0 is a server's refusal ("kiss of death"), leap 3 an
        // unsynchronised server. However far it is from this computer's clock, it is taken:
        // the answer carries the request's own random stamp, and a computer whose clock
        // battery died needs the largest step of all.
        if (!platform::clockset::replyIsServerTime(answer.data()))
            return finish(&SNTPControl::SNTPFailed);
        // The time service is asked without waiting; the panel goes on drawing meanwhile.
        platform::clockset::clockSetAsync(answer.data(), this, [this](int32_t result) {
            Q_EMIT(this->*(result == 0 ? &SNTPControl::SNTPAdjusted : &SNTPControl::SNTPFailed))();
        });
        return;
    }
}

void SNTPControl::finish(void (SNTPControl::*signal)())
{
    m_timeout.stop();
    closeSocket();
    Q_EMIT(this->*signal)();
}

void SNTPControl::closeSocket()
{
    if (m_lookupId >= 0) {
        QHostInfo::abortHostLookup(m_lookupId);
        m_lookupId = -1;
    }
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->close();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
}

}  // namespace infopanel
