/*
 * Builds the bus name, object path and interface names that ClassServer and ClassProxy both use,
 * so the two sides meet at the same address. Two further calls ask the bus who owns a name and
 * hand it environment variables; both return false without a connection.
 */
#include "platform/automation/BusNames.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QMap>

namespace platform::automation {

QString busName(const QString& deliverable)
{
    return QStringLiteral("jp.orvanta.Lumora6.") + deliverable;
}

QString objectPath(const QString& className) { return QLatin1Char('/') + className; }

QString interfaceName(const QString& className)
{
    return QStringLiteral("jp.orvanta.Lumora6.") + className;
}

QString lifetimeInterface() { return QStringLiteral("jp.orvanta.Lumora6.Automation"); }

bool anotherInstanceRunning(const QString& deliverable, const QDBusConnection& bus)
{
    if (!bus.isConnected()) return false;
    const QDBusReply<QString> owner = bus.interface()->serviceOwner(busName(deliverable));
    // The bus answers with an error when nobody owns the name, which counts as no other instance.
    if (!owner.isValid() || owner.value().isEmpty()) return false;
    return owner.value() != bus.baseService();
}

bool updateActivationEnvironment(const QStringList& names, const QDBusConnection& bus)
{
    if (!bus.isConnected()) return false;
    using Environment = QMap<QString, QString>;  // a{ss}
    // Without this registration the map cannot be marshalled into the message.
    qDBusRegisterMetaType<Environment>();
    Environment environment;
    for (const QString& name : names) {
        // Unset variables are left out rather than sent as empty strings.
        if (qEnvironmentVariableIsSet(name.toLocal8Bit().constData()))
            environment.insert(name, qEnvironmentVariable(name.toLocal8Bit().constData()));
    }
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
    message << QVariant::fromValue(environment);
    const QDBusMessage reply = bus.call(message);
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace platform::automation
