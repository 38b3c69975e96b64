/*
 * Sends commands to the postcard program over D-Bus. Each post first asks the bus whether the
 * target name is registered, then builds the method call and queues it.
 */
#include "common/postcardlink/PostcardNotifier.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace common::postcardlink {

QString postcardBusName() { return QStringLiteral("jp.orvanta.Lumora6.postcardprint"); }
QString postcardObjectPath() { return QStringLiteral("/quillanev6f"); }
QString postcardInterface() { return QStringLiteral("jp.orvanta.Lumora6.quillanev6f"); }
QString addressbookClassName() { return QStringLiteral("QLN6ADDRS"); }

PostcardNotifier::PostcardNotifier(const QDBusConnection& bus)
    : m_bus(bus), m_target(postcardBusName())
{
}

bool PostcardNotifier::postcardRunning() const
{
    // Checked first because there is no bus interface to ask without a connection.
    if (!m_bus.isConnected() || !m_bus.interface()) return false;
    return m_bus.interface()->isServiceRegistered(m_target).value();
}

bool PostcardNotifier::post(int code, int lParam, const QByteArray& record) const
{
    if (!postcardRunning()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        m_target, postcardObjectPath(), postcardInterface(), QStringLiteral("QlnCommand"));
    // The order and types of these arguments form the call's signature.
    call << code << lParam << record;
    // One-way: sent without waiting for a reply, and the bus never starts the postcard program
    // for it.
    call.setAutoStartService(false);
    // True means queued for sending, not received.
    return m_bus.send(call);
}

}  // namespace common::postcardlink
