#include "platform/automation/ClassProxy.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <climits>

#include "platform/automation/BusNames.h"

namespace platform::automation {

namespace {
// libdbus reads INT_MAX as "no timeout", -1 as its default.
const int kNoTimeout = INT_MAX;
}  // namespace

bool CallResult::flag() const
{
    return ok && !values.isEmpty() && values.first().metaType().id() == QMetaType::Bool &&
           values.first().toBool();
}

ClassProxy::ClassProxy(const QString& deliverable, const QString& className,
                       const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_deliverable(deliverable), m_className(className), m_bus(bus)
{
    m_watcher = new QDBusServiceWatcher(busName(deliverable), m_bus,
                                        QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        if (!m_created) return;
        m_created = false;
        Q_EMIT serverLost();
    });
}

ClassProxy::~ClassProxy() { release(); }

bool ClassProxy::create(QString* error)
{
    if (m_created) return true;
    if (!m_bus.isConnected()) {
        if (error) *error = QStringLiteral("no session bus");
        return false;
    }
    if (!m_listening) {
        // Every signal of the class's interface, whatever its name; the bus library only
        // offers the string-based connect here. Signals count only when they come from the
        // owner of the application's bus name.
        m_listening = m_bus.connect(busName(m_deliverable), objectPath(m_className),
                                    interfaceName(m_className), QString(), this,
                                    SLOT(onBusSignal(QDBusMessage)));
    }
    const QDBusMessage hold =
        QDBusMessage::createMethodCall(busName(m_deliverable), objectPath(m_className),
                                       lifetimeInterface(), QStringLiteral("Hold"));
    CallResult result = send(hold, m_defaultTimeoutMs);
    // A program on its way out (its last client let go) gives up its name, then its class: a
    // Hold sent before the name went still reaches it and finds no class. The next Hold goes
    // to the next owner of the name, or starts the program anew.
    for (int again = 0;
         again < 3 && !result.ok &&
         result.errorName == QLatin1String("org.freedesktop.DBus.Error.UnknownObject");
         ++again)
        result = send(hold, m_defaultTimeoutMs);
    if (!result.ok) {
        if (error) *error = result.errorMessage;
        return false;
    }
    m_created = true;
    return true;
}

void ClassProxy::release()
{
    if (!m_created) return;
    m_created = false;
    QDBusMessage message =
        QDBusMessage::createMethodCall(busName(m_deliverable), objectPath(m_className),
                                       lifetimeInterface(), QStringLiteral("Release"));
    // Letting go must not start the application again.
    message.setAutoStartService(false);
    m_bus.send(message);
}

CallResult ClassProxy::call(const QString& method, const QVariantList& args, Wait wait)
{
    if (!m_created) {
        QString error;
        if (!create(&error)) {
            CallResult failed;
            failed.errorName = QStringLiteral("jp.orvanta.Lumora6.Error.NotCreated");
            failed.errorMessage = error;
            return failed;
        }
    }
    QDBusMessage message = QDBusMessage::createMethodCall(
        busName(m_deliverable), objectPath(m_className), interfaceName(m_className), method);
    message.setArguments(args);
    // The call goes to the program held, never to a new one: when that program has just ended
    // (its news not yet here), the bus would otherwise start another one for this call, which
    // no one holds and whose end no one hears of.
    message.setAutoStartService(false);
    return send(message, wait == Wait::ForUser ? kNoTimeout : m_defaultTimeoutMs);
}

CallResult ClassProxy::send(const QDBusMessage& message, int timeoutMs)
{
    QDBusPendingCallWatcher watcher(m_bus.asyncCall(message, timeoutMs));
    // The bus delivers the class's signals to us before its reply, and both reach this thread
    // as posted events in that order; waiting for the reply in an event loop therefore hands
    // every earlier event to eventRaised() before we return.
    QEventLoop loop;
    connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    if (!watcher.isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    const QDBusMessage reply = watcher.reply();
    CallResult result;
    if (reply.type() == QDBusMessage::ReplyMessage) {
        result.ok = true;
        result.values = reply.arguments();
    } else {
        result.errorName = reply.errorName();
        result.errorMessage = reply.errorMessage();
        if (result.errorName.isEmpty())
            result.errorName = QStringLiteral("org.freedesktop.DBus.Error.NoReply");
    }
    return result;
}

void ClassProxy::onBusSignal(const QDBusMessage& message)
{
    Q_EMIT eventRaised(message.member(), message.arguments());
}

}  // namespace platform::automation
