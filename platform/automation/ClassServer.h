#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QHash>
#include <QList>
#include <QMetaMethod>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>

class QDBusServiceWatcher;

namespace platform::automation {

class EventRelay;

// Serves one public class of a desktop application on the user's session bus.
//
// The class is an ordinary QObject (tests drive it in-process as it is): its public slots
// and Q_INVOKABLE methods are the class's methods, its signals the class's events, both in
// declaration order, which is the interface order clients see. Argument and result types
// must be D-Bus basic types (bool, quint8, qint16, qint32, double, QString, ...), passed by
// value or const reference.
//
// A call runs on the application's one thread, outside the bus library's own dispatch, so a
// method may wait in a modal dialog while other calls (an end request) are served in
// between. Every event the class raises while a method runs goes out as a signal before that
// method's reply; when one of them carries a success flag (a bool first argument), the reply
// of a method without a result carries the last such flag, so a client that reads the reply
// first still knows how the job ended.
//
// One process per application: start() answers AlreadyRunning when another process owns the
// bus name, and that process should end silently.
//
// Clients hold the class (Hold/Release of the serving layer's interface, or any call); the
// server reports unused() when no client holds it, no call runs and no window is shown, so
// the process ends like a released automation server.
//
// Only public slots and public Q_INVOKABLE methods are served: handlers of the class's own
// windows' events belong in private slots. A member whose types have no D-Bus form is left
// out with a warning in the log.
//
// An application's main.cpp:
//
//     QApplication app(argc, argv);
//     homeledger::clsKakeibo cls;
//     return platform::automation::ClassServer::run(&cls, "homeledger", "clsKakeibo");
//
// and its CMakeLists.txt lets the bus start it:
//
//     automation_add_dbus_service(TARGET homeledger DELIVERABLE homeledger)
class ClassServer : public QDBusVirtualObject
{
    Q_OBJECT

public:
    enum class StartResult { Serving, AlreadyRunning, NoBus };

    ClassServer(QObject* publicClass, const QString& deliverable, const QString& className,
                QObject* parent = nullptr);
    ~ClassServer() override;

    // Registers the class's object, then asks for the bus name without queueing.
    StartResult start(const QDBusConnection& bus = QDBusConnection::sessionBus());
    // Gives up the bus name and the object path.
    void stop();
    bool isServing() const { return m_serving; }

    // How long a freshly started server waits for its first client before it counts as
    // unused (a start by hand, or an activation whose caller went away).
    void setStartupGrace(int milliseconds) { m_startupGraceMs = milliseconds; }
    // Whether unused() is ever raised (on by default).
    void setReportUnused(bool on) { m_reportUnused = on; }

    int holderCount() const { return int(m_holders.size()); }
    int activeCalls() const { return int(m_calls.size()); }

    // Serves publicClass until the server is unused, then returns 0; a second instance
    // returns 0 at once without serving; no session bus prints the reason and returns 1.
    // Needs a running QCoreApplication object (not yet exec'd).
    static int run(QObject* publicClass, const QString& deliverable, const QString& className);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

Q_SIGNALS:
    void unused();
    void holdersChanged(int count);

private:
    struct CallFrame
    {
        std::optional<bool> success;
    };

    void dispatch(const QDBusMessage& message);
    void dispatchLifetime(const QDBusMessage& message);
    void dispatchMethod(const QDBusMessage& message);
    void sendEvent(const QMetaMethod& signal, const QVariantList& args);
    void addHolder(const QString& sender, int references);
    void dropHolder(const QString& sender, bool all);
    bool anyWindowShown() const;
    void checkUnused();

    QPointer<QObject> m_class;
    QString m_deliverable;
    QString m_className;
    QDBusConnection m_bus;
    bool m_serving = false;
    QList<QMetaMethod> m_methods;
    std::unique_ptr<EventRelay> m_relay;
    QList<CallFrame> m_calls;
    QHash<QString, int> m_holders;
    QDBusServiceWatcher* m_watcher = nullptr;
    QTimer m_idleTimer;
    bool m_everHeld = false;
    bool m_reportUnused = true;
    int m_startupGraceMs = 30000;
    int m_idleTicks = 0;
    qint64 m_startedAtMs = 0;
};

}  // namespace platform::automation
