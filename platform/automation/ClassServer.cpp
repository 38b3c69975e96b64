/*
 * Puts the public methods and signals of one QObject on a D-Bus connection and tracks which
 * clients hold it. The constructor picks the methods that can be called over the bus, start()
 * claims the object path and the bus name, and handleMessage() then posts each accepted call to
 * dispatch(). A class method runs under a frame in m_calls, where sendEvent() leaves a success
 * flag for the reply while it forwards signals. Callers enter m_holders, and checkUnused() reads
 * both collections to decide when to emit unused(), which run() turns into stop() and the end of
 * the process.
 */
#include "platform/automation/ClassServer.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusServiceWatcher>
#include <QDateTime>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QWindow>
#include <cstdio>
#include <exception>
#include <utility>

#include "platform/automation/BusNames.h"
#include "platform/automation/EventRelay.h"
#include "platform/starttrace/StartTrace.h"

Q_LOGGING_CATEGORY(lcAutomation, "suite.platform.automation")

namespace platform::automation {

namespace {

QString signatureOf(QMetaType type)
{
    // A type unknown to the D-Bus type system yields a null pointer here; callers test for the
    // empty string it becomes.
    const char* sig = QDBusMetaType::typeToSignature(type);
    return sig ? QString::fromLatin1(sig) : QString();
}

// The D-Bus signature of a method's or signal's parameters; empty optional when one of
// them has no D-Bus form.
std::optional<QString> parameterSignature(const QMetaMethod& method)
{
    // A method without parameters returns an empty string inside the optional, which is a valid
    // signature, so callers must test the optional and not the text. Parameters (int, QString)
    // give "is".
    QString signature;
    for (int i = 0; i < method.parameterCount(); ++i) {
        const QString one = signatureOf(method.parameterMetaType(i));
        if (one.isEmpty()) return std::nullopt;
        signature += one;
    }
    return signature;
}

// Quotes are escaped too, so the result can stand inside an XML attribute.
QString xmlEscaped(const QByteArray& text) { return QString::fromUtf8(text).toHtmlEscaped(); }

// checkUnused() needs two idle ticks, so the process is reported unused roughly 250 to 500 ms
// after the last reason to stay has gone.
const int kIdleTickMs = 250;

bool isNumeric(QMetaType type)
{
    // Bool counts as a number, so a caller may pass 1 for true; the round trip in coerce() refuses
    // 2, which would come back as 1.
    switch (type.id()) {
        case QMetaType::Bool:
        case QMetaType::UChar:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            return true;
        default:
            return false;
    }
}

// Brings a caller's number to the parameter's width, as automation calls coerce their
// arguments; false when it is no number or does not fit (300 into a Byte).
bool coerce(QVariant& value, QMetaType type)
{
    if (value.metaType() == type) return true;
    if (!isNumeric(value.metaType()) || !isNumeric(type)) return false;
    QVariant converted = value;
    if (!converted.convert(type)) return false;
    // The way back shows whether the value survived: 300 becomes 44 in a Byte, returns as 44 and
    // is refused. The caller's value is replaced only after this check.
    QVariant back = converted;
    if (!back.convert(value.metaType()) || back != value) return false;
    value = converted;
    return true;
}

}  // namespace

ClassServer::ClassServer(QObject* publicClass, const QString& deliverable, const QString& className,
                         QObject* parent)
    : QDBusVirtualObject(parent),
      m_class(publicClass),
      m_deliverable(deliverable),
      m_className(className),
      m_bus(QString())
{
    const QMetaObject* meta = publicClass->metaObject();
    // Starting behind QObject's own methods keeps inherited slots such as deleteLater() out of the
    // clients' reach.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.access() != QMetaMethod::Public) continue;
        if (method.methodType() != QMetaMethod::Slot && method.methodType() != QMetaMethod::Method)
            continue;
        const bool returnsNothing = method.returnMetaType().id() == QMetaType::Void;
        // Both directions must be expressible on the bus. A void return has no signature either,
        // so it is told apart from an unsupported return type first.
        if (!parameterSignature(method) ||
            (!returnsNothing && signatureOf(method.returnMetaType()).isEmpty())) {
            qCWarning(lcAutomation) << "not served, no D-Bus form:" << method.methodSignature();
            continue;
        }
        m_methods.append(method);
    }
    m_relay = std::make_unique<EventRelay>(
        publicClass,
        [this](const QMetaMethod& signal, const QVariantList& args) { sendEvent(signal, args); });

    m_idleTimer.setInterval(kIdleTickMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &ClassServer::checkUnused);
}

ClassServer::~ClassServer() { stop(); }

ClassServer::StartResult ClassServer::start(const QDBusConnection& bus)
{
    if (m_serving) return StartResult::Serving;
    m_bus = bus;
    if (!m_bus.isConnected()) return StartResult::NoBus;
    // The object first: the bus hands queued activating calls over as soon as the name is
    // ours, and they must find the object there.
    if (!m_bus.registerVirtualObject(objectPath(m_className), this)) {
        qCWarning(lcAutomation) << "object path taken:" << objectPath(m_className);
        return StartResult::AlreadyRunning;
    }
    // Without queueing, a taken name is reported at once instead of leaving this process in line
    // for it. Refusing replacement keeps a later process from taking the name over while this one
    // serves.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        m_bus.interface()->registerService(busName(m_deliverable),
                                           QDBusConnectionInterface::DontQueueService,
                                           QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        // The object path was claimed before the name, so a failed start has to give it back.
        m_bus.unregisterObject(objectPath(m_className));
        if (!reply.isValid()) {
            qCWarning(lcAutomation) << "bus name request failed:" << reply.error().message();
            return StartResult::NoBus;
        }
        return StartResult::AlreadyRunning;
    }

    m_watcher = new QDBusServiceWatcher(this);
    m_watcher->setConnection(m_bus);
    m_watcher->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    // A client that crashes or quits without Release loses all its references when its connection
    // leaves the bus; otherwise it would keep the process alive for good.
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this,
            [this](const QString& name) { dropHolder(name, true); });

    m_serving = true;
    platform::starttrace::mark("bus");
    m_startedAtMs = QDateTime::currentMSecsSinceEpoch();
    m_idleTicks = 0;
    m_idleTimer.start();
    return StartResult::Serving;
}

void ClassServer::stop()
{
    m_idleTimer.stop();
    // Makes a second call harmless: run() stops the server on unused(), and the destructor calls
    // stop() again.
    if (!m_serving) return;
    m_serving = false;
    if (m_bus.isConnected()) {
        // The name goes before the object, the reverse of start(). Once the name is free, new
        // calls go to its next owner; one already on its way here can still get an unknown-object
        // error, for which ClassProxy::create() repeats its Hold.
        m_bus.interface()->unregisterService(busName(m_deliverable));
        m_bus.unregisterObject(objectPath(m_className));
    }
    delete m_watcher;
    m_watcher = nullptr;
    m_holders.clear();
}

int ClassServer::run(QObject* publicClass, const QString& deliverable, const QString& className)
{
    ClassServer server(publicClass, deliverable, className);
    switch (server.start()) {
        case StartResult::AlreadyRunning:
            // A second process ends with success, because the running one already serves the
            // class.
            return 0;
        case StartResult::NoBus:
            std::fprintf(stderr, "%s: no session bus to serve %s on\n",
                         qPrintable(QCoreApplication::applicationName()), qPrintable(className));
            return 1;
        case StartResult::Serving:
            break;
    }
    // Windows closing do not end the process; the last client letting go does.
    if (qGuiApp) QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&server, &ClassServer::unused, &server, [&server] {
        server.stop();
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}

QString ClassServer::introspect(const QString& path) const
{
    // The server answers for its one object path; any other path gets no description.
    if (path != objectPath(m_className)) return QString();
    QString xml = QStringLiteral("  <interface name=\"%1\">\n").arg(interfaceName(m_className));
    for (const QMetaMethod& method : m_methods) {
        xml += QStringLiteral("    <method name=\"%1\">\n").arg(xmlEscaped(method.name()));
        const QList<QByteArray> names = method.parameterNames();
        for (int i = 0; i < method.parameterCount(); ++i)
            xml += QStringLiteral("      <arg name=\"%1\" type=\"%2\" direction=\"in\"/>\n")
                       .arg(xmlEscaped(names.value(i)), signatureOf(method.parameterMetaType(i)));
        if (method.returnMetaType().id() != QMetaType::Void)
            xml += QStringLiteral("      <arg type=\"%1\" direction=\"out\"/>\n")
                       .arg(signatureOf(method.returnMetaType()));
        xml += QStringLiteral("    </method>\n");
    }
    for (const QMetaMethod& signal : m_relay->relayedSignals()) {
        // The same test in sendEvent() keeps these signals off the bus, so the description lists
        // what clients can receive.
        if (!parameterSignature(signal)) continue;
        xml += QStringLiteral("    <signal name=\"%1\">\n").arg(xmlEscaped(signal.name()));
        const QList<QByteArray> names = signal.parameterNames();
        for (int i = 0; i < signal.parameterCount(); ++i)
            xml += QStringLiteral("      <arg name=\"%1\" type=\"%2\"/>\n")
                       .arg(xmlEscaped(names.value(i)), signatureOf(signal.parameterMetaType(i)));
        xml += QStringLiteral("    </signal>\n");
    }
    xml += QStringLiteral("  </interface>\n");
    xml += QStringLiteral(
               "  <interface name=\"%1\">\n"
               "    <method name=\"Hold\"/>\n"
               "    <method name=\"Release\"/>\n"
               "  </interface>\n")
               .arg(lifetimeInterface());
    return xml;
}

bool ClassServer::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    Q_UNUSED(connection);
    if (message.type() != QDBusMessage::MethodCallMessage) return false;
    const QString iface = message.interface();
    // D-Bus lets a caller omit the interface. Such a call is accepted here, and dispatch() treats
    // it as a call to the class, not to the lifetime interface.
    if (!iface.isEmpty() && iface != interfaceName(m_className) && iface != lifetimeInterface())
        return false;  // introspection and the other standard interfaces: the bus library answers
    // Run the call from the event loop, outside the bus library's dispatch, so that a method
    // may wait for the user (a modal dialog) while further calls come in.
    QMetaObject::invokeMethod(
        this, [this, message] { dispatch(message); }, Qt::QueuedConnection);
    return true;
}

void ClassServer::dispatch(const QDBusMessage& message)
{
    // The call was queued, so stop() may have run since it was accepted.
    if (!m_serving) return;
    if (message.interface() == lifetimeInterface())
        dispatchLifetime(message);
    else
        dispatchMethod(message);
}

void ClassServer::dispatchLifetime(const QDBusMessage& message)
{
    if (message.member() == QLatin1String("Hold"))
        addHolder(message.service(), 1);
    else if (message.member() == QLatin1String("Release"))
        dropHolder(message.service(), false);
    else {
        if (message.isReplyRequired())
            m_bus.send(message.createErrorReply(
                QDBusError::UnknownMethod, QStringLiteral("no method %1").arg(message.member())));
        return;
    }
    // The reply goes out after the count has changed, so a client whose Hold has returned is
    // already registered as a holder.
    if (message.isReplyRequired()) m_bus.send(message.createReply());
}

void ClassServer::dispatchMethod(const QDBusMessage& message)
{
    const QByteArray name = message.member().toLatin1();
    QVariantList args = message.arguments();
    const QMetaMethod* chosen = nullptr;
    bool nameKnown = false;
    // An exact signature match is sought first, so that among overloads the one with the caller's
    // own types wins over one that merely could take the converted numbers.
    for (const QMetaMethod& method : m_methods) {
        if (method.name() != name) continue;
        nameKnown = true;
        if (parameterSignature(method) == message.signature()) {
            chosen = &method;
            break;
        }
    }
    if (!chosen) {
        for (const QMetaMethod& method : m_methods) {
            if (method.name() != name || method.parameterCount() != args.size()) continue;
            // Conversion works on a copy, because a candidate may fail at its second argument
            // after the first was already converted. The first method that fits wins, in
            // declaration order.
            QVariantList coerced = args;
            bool fits = true;
            for (int i = 0; fits && i < method.parameterCount(); ++i)
                fits = coerce(coerced[i], method.parameterMetaType(i));
            if (fits) {
                chosen = &method;
                args = coerced;
                break;
            }
        }
    }
    if (!chosen || !m_class) {
        if (message.isReplyRequired()) {
            const QString text =
                nameKnown
                    ? QStringLiteral("%1 does not take (%2)")
                          .arg(message.member(), message.signature())
                    : QStringLiteral("%1 has no method %2").arg(m_className, message.member());
            m_bus.send(message.createErrorReply(
                nameKnown ? QDBusError::InvalidArgs : QDBusError::UnknownMethod, text));
        }
        return;
    }
    const QMetaMethod method = *chosen;
    // Calling makes the client a holder even without Hold, but with zero references: after one
    // Hold and five calls, a single Release still lets go.
    addHolder(message.service(), 0);
    // The start benchmark's phase from serving on the bus to the client's first call.
    static bool firstCall = true;
    if (std::exchange(firstCall, false)) platform::starttrace::mark("call");

    // Slot 0 takes the return value and the arguments follow, so two parameters need three slots.
    // The pointers refer to storage inside args and result, which must both outlive the call.
    QList<void*> argv(method.parameterCount() + 1, nullptr);
    for (int i = 0; i < method.parameterCount(); ++i) {
        argv[i + 1] = args[i].data();
    }
    const bool returnsValue = method.returnMetaType().id() != QMetaType::Void;
    QVariant result;
    if (returnsValue) {
        // The variant is created with the return type beforehand, so the method has storage to
        // write its result into.
        result = QVariant(method.returnMetaType());
        argv[0] = result.data();
    }

    // A method that waits in an event loop can let another call run inside it. That inner call
    // pushes and removes its own frame before the outer one continues, so the last frame belongs
    // to the innermost running call. A frame also keeps checkUnused() from reporting idleness.
    m_calls.append(CallFrame());
    QString failure;
    try {
        QMetaObject::metacall(m_class.data(), QMetaObject::InvokeMetaMethod, method.methodIndex(),
                              argv.data());
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    } catch (...) {
        failure = QStringLiteral("unknown failure");
    }
    const CallFrame frame = m_calls.takeLast();

    if (!message.isReplyRequired()) return;
    if (!failure.isEmpty()) {
        qCWarning(lcAutomation) << m_className << message.member() << "failed:" << failure;
        m_bus.send(
            message.createErrorReply(QStringLiteral("jp.orvanta.Lumora6.Error.Failed"), failure));
        return;
    }
    // A return value takes precedence. A void method that raised an event with true as its first
    // argument replies with that true, which CallResult::flag() reads; with no such event the
    // reply is empty and flag() gives false.
    QVariantList values;
    if (returnsValue)
        values.append(result);
    else if (frame.success)
        values.append(*frame.success);
    m_bus.send(message.createReply(values));
}

void ClassServer::sendEvent(const QMetaMethod& signal, const QVariantList& args)
{
    // Recorded for the innermost call before the checks below, so a signal that cannot go over the
    // bus still sets the flag. If several such events are raised, the last one counts.
    if (!m_calls.isEmpty() && !args.isEmpty() && args.first().metaType().id() == QMetaType::Bool)
        m_calls.last().success = args.first().toBool();
    if (!m_serving || !parameterSignature(signal)) return;
    QDBusMessage event = QDBusMessage::createSignal(
        objectPath(m_className), interfaceName(m_className), QString::fromLatin1(signal.name()));
    event.setArguments(args);
    // Events raised during a call are sent before its reply, the order on which ClassProxy::send()
    // relies.
    m_bus.send(event);
}

void ClassServer::addHolder(const QString& sender, int references)
{
    if (sender.isEmpty()) return;
    const bool fresh = !m_holders.contains(sender);
    m_holders[sender] += references;
    // Stays set after the client leaves, which ends the startup grace in checkUnused() for good.
    m_everHeld = true;
    if (fresh && m_watcher) {
        m_watcher->addWatchedService(sender);
        // It may have gone between sending and our watching.
        if (!m_bus.interface()->isServiceRegistered(sender).value()) {
            dropHolder(sender, true);
            return;
        }
        Q_EMIT holdersChanged(int(m_holders.size()));
    }
}

void ClassServer::dropHolder(const QString& sender, bool all)
{
    auto it = m_holders.find(sender);
    if (it == m_holders.end()) return;
    // With two references, one Release leaves 1 and the client stays. A client known only through
    // calls goes from 0 to -1 and is removed.
    if (!all && --it.value() > 0) return;
    m_holders.erase(it);
    if (m_watcher) m_watcher->removeWatchedService(sender);
    Q_EMIT holdersChanged(int(m_holders.size()));
}

bool ClassServer::anyWindowShown() const
{
    if (!qGuiApp) return false;
    const auto windows = QGuiApplication::topLevelWindows();
    for (const QWindow* window : windows) {
        if (!window->isVisible()) continue;
        const Qt::WindowType type = window->type();
        // Tooltips and popups are passing helpers and do not count as a reason to keep the process
        // running.
        if (type == Qt::ToolTip || type == Qt::Popup) continue;
        return true;
    }
    return false;
}

void ClassServer::checkUnused()
{
    if (!m_serving || !m_reportUnused) return;
    // A freshly started process has no holder yet, so until the first client appears it gets
    // m_startupGraceMs before it can count as idle.
    const bool graceOver =
        m_everHeld || QDateTime::currentMSecsSinceEpoch() - m_startedAtMs >= m_startupGraceMs;
    const bool idle = graceOver && m_holders.isEmpty() && m_calls.isEmpty() && !anyWindowShown();
    // Any busy tick starts the count over, so the two idle ticks must be consecutive.
    m_idleTicks = idle ? m_idleTicks + 1 : 0;
    // Two quiet ticks in a row, so that a client letting go and taking hold again at once
    // does not end the process under it.
    if (m_idleTicks >= 2) {
        // Stopping the timer first means that unused() is not emitted again on the next tick.
        m_idleTimer.stop();
        Q_EMIT unused();
    }
}

}  // namespace platform::automation
