#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantList>

class QDBusMessage;
class QDBusServiceWatcher;

namespace platform::automation {

// What a call through a ClassProxy came back with.
struct CallResult
{
    bool ok = false;      // a reply arrived (false: an error reply or no reply at all)
    QVariantList values;  // the reply's values: the method's result, or the success
                          // flag of the event raised during the call
    QString errorName;    // D-Bus error name when !ok
    QString errorMessage;

    // The method's result or the call's success flag as a Boolean; false when the call
    // failed or the reply carries no Boolean.
    bool flag() const;
};

// A client's reference to an application's public class ("creating the class").
//
// create() starts the application through bus activation when it is not running and takes
// hold of the class, so the server stays up until release() (or the destructor) lets go.
// call() calls a method by name; it returns only after the reply, and every event the
// class raised before its reply has been delivered through eventRaised() by then. While it
// waits, the caller's event loop runs without user input, as a synchronous automation call
// lets the caller repaint but not be clicked into again.
class ClassProxy : public QObject
{
    Q_OBJECT

public:
    enum class Wait {
        Default,  // the bus's default reply timeout
        ForUser,  // no timeout: the method waits for the user (a password prompt, a wizard)
    };

    ClassProxy(const QString& deliverable, const QString& className,
               const QDBusConnection& bus = QDBusConnection::sessionBus(),
               QObject* parent = nullptr);
    ~ClassProxy() override;

    // Activates the application when needed and takes hold of its class. False with a
    // reason in *error when the application cannot be started or does not answer.
    bool create(QString* error = nullptr);
    bool isCreated() const { return m_created; }
    // Lets go of the class; the application may end when no one else holds it.
    void release();

    CallResult call(const QString& method, const QVariantList& args = {},
                    Wait wait = Wait::Default);

    // The reply timeout of Wait::Default calls in milliseconds; -1 (the start) is the bus's
    // default of 25 seconds. Tests shorten it.
    void setDefaultTimeout(int milliseconds) { m_defaultTimeoutMs = milliseconds; }

    QString deliverable() const { return m_deliverable; }
    QString className() const { return m_className; }

Q_SIGNALS:
    // An event of the class, with its arguments in their D-Bus types.
    void eventRaised(const QString& name, const QVariantList& args);
    // The application's process went away (ended or crashed) while this proxy held it.
    void serverLost();

private Q_SLOTS:
    void onBusSignal(const QDBusMessage& message);

private:
    CallResult send(const QDBusMessage& message, int timeoutMs);

    QString m_deliverable;
    QString m_className;
    QDBusConnection m_bus;
    QDBusServiceWatcher* m_watcher = nullptr;
    bool m_created = false;
    bool m_listening = false;
    int m_defaultTimeoutMs = -1;
};

}  // namespace platform::automation
