/*
 * Connects a test to programs on its session bus and records the events they raise. The
 * environment is shared before a proxy is created, because a program the bus starts takes its
 * environment from the bus, not from the caller.
 */
#include "platform/testing/BusClient.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QThread>

#include "platform/automation/BusNames.h"

namespace platform::testing {

bool shareTestEnvironmentWithBus()
{
    return automation::updateActivationEnvironment(
        {QStringLiteral("LUMORA6_CONFIG_DIR"), QStringLiteral("XDG_CONFIG_HOME"),
         QStringLiteral("XDG_DATA_HOME"), QStringLiteral("QT_QPA_PLATFORM")});
}

bool waitUntilNotServing(const QString& app, int ms)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a bus no program can hold a name on it, so there is nothing to wait for.
    if (!bus.isConnected()) return true;
    const QString name = automation::busName(app);
    QElapsedTimer t;
    t.start();
    // The name is checked before the clock: with ms 0 a free name still gives true, a held one
    // false at once.
    while (bus.interface()->isServiceRegistered(name).value()) {
        if (t.elapsed() >= ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

std::unique_ptr<automation::ClassProxy> openRecordingProxy(const QString& app, const QString& cls,
                                                           BusEvents& events, QString* error)
{
    if (!shareTestEnvironmentWithBus()) {
        if (error) *error = QStringLiteral("the bus did not take the test's environment");
        return nullptr;
    }
    auto proxy = std::make_unique<automation::ClassProxy>(app, cls);
    if (!proxy->create(error)) return nullptr;
    // The proxy is sender and context alike, so the recording ends with it.
    QObject::connect(proxy.get(), &automation::ClassProxy::eventRaised, proxy.get(),
                     [&events](const QString& name, const QVariantList& args) {
                         events.push_back({name, args});
                     });
    return proxy;
}

}  // namespace platform::testing
