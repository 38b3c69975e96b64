#include "platform/automation/BusNames.h"

#include <QDBusConnectionInterface>

namespace platform::automation {

QString busName(const QString& deliverable)
{
    return QStringLiteral("jp.orvanta.Lumora6.") + deliverable;
}

QString objectPath(const QString& className)
{
    return QLatin1Char('/') + className;
}

QString interfaceName(const QString& className)
{
    return QStringLiteral("jp.orvanta.Lumora6.") + className;
}

QString lifetimeInterface()
{
    return QStringLiteral("jp.orvanta.Lumora6.Automation");
}

bool anotherInstanceRunning(const QString& deliverable, const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return false;
    const QDBusReply<QString> owner = bus.interface()->serviceOwner(busName(deliverable));
    if (!owner.isValid() || owner.value().isEmpty())
        return false;
    return owner.value() != bus.baseService();
}

}  // namespace platform::automation
