#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QThread>
#include <QVariantMap>
#include <atomic>

// A stand-in for the desktop's keyring (the secret service) on a test's private session bus, as
// a keyring that keeps its caller waiting behaves: one that takes every call and answers none,
// and one that answers a store with a prompt (a keyring asking for a new keyring's password,
// which nobody types). It answers on its own thread and connection, so code under test may call
// it with blocking calls from any thread.
namespace platform::testing {

inline const QString kSecrets = QStringLiteral("org.freedesktop.secrets");

// How the stand-in keyring answers.
enum class Keyring {
    Silent,           // every call held: no answer ever
    PromptHeld,       // the store answered with a prompt whose Prompt() call is held
    PromptNeverEnds,  // Prompt() and Dismiss answered, the prompt's end never signalled
    PromptDismissed,  // the prompt dismissed as soon as it is shown
};

inline const QString kPrompt = QStringLiteral("/org/freedesktop/secrets/prompt/p1");

// The secret service's calls, answered as the keyring of that kind answers them.
class SecretServiceCalls : public QDBusVirtualObject
{
public:
    SecretServiceCalls(Keyring kind, std::atomic<int>* calls, std::atomic<int>* prompts)
        : m_kind(kind), m_calls(calls), m_prompts(prompts)
    {
    }
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override
    {
        if (message.type() != QDBusMessage::MethodCallMessage) return false;
        ++*m_calls;
        if (m_kind == Keyring::Silent) return hold(message);
        const QString member = message.member();
        const QDBusObjectPath none(QStringLiteral("/"));
        if (member == QLatin1String("OpenSession")) {
            // Only the plain session: the library asks for an encrypted one first.
            if (message.arguments().value(0).toString() != QLatin1String("plain"))
                return answer(bus, message.createErrorReply(
                                       QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
                                       QStringLiteral("plain only")));
            return answer(bus,
                          message.createReply({QVariant::fromValue(QDBusVariant(QString())),
                                               QVariant::fromValue(QDBusObjectPath(QStringLiteral(
                                                   "/org/freedesktop/secrets/session/s1")))}));
        }
        if (member == QLatin1String("GetAll"))
            return answer(bus, message.createReply(QVariant::fromValue(QVariantMap())));
        if (member == QLatin1String("SearchItems"))
            return answer(bus,
                          message.createReply({QVariant::fromValue(QList<QDBusObjectPath>()),
                                               QVariant::fromValue(QList<QDBusObjectPath>())}));
        // No keyring yet: the library makes the default one, which prompts for its password.
        if (member == QLatin1String("CreateItem"))
            return answer(bus, message.createErrorReply(
                                   QStringLiteral("org.freedesktop.Secret.Error.NoSuchObject"),
                                   QStringLiteral("no such collection")));
        if (member == QLatin1String("CreateCollection"))
            return answer(bus,
                          message.createReply({QVariant::fromValue(none),
                                               QVariant::fromValue(QDBusObjectPath(kPrompt))}));
        if (member == QLatin1String("Prompt")) {
            ++*m_prompts;
            if (m_kind == Keyring::PromptHeld) return hold(message);
            answer(bus, message.createReply());
            if (m_kind == Keyring::PromptDismissed) completed(bus);
            return true;
        }
        if (member == QLatin1String("Dismiss")) return answer(bus, message.createReply());
        return answer(bus, message.createErrorReply(
                               QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), member));
    }

private:
    bool hold(const QDBusMessage& message)
    {
        message.setDelayedReply(true);
        m_held << message;
        return true;
    }
    static bool answer(const QDBusConnection& bus, const QDBusMessage& reply)
    {
        QDBusConnection(bus).send(reply);
        return true;
    }
    static void completed(const QDBusConnection& bus)
    {
        QDBusMessage end = QDBusMessage::createSignal(
            kPrompt, QStringLiteral("org.freedesktop.Secret.Prompt"), QStringLiteral("Completed"));
        end << true << QVariant::fromValue(QDBusVariant(QString()));
        QDBusConnection(bus).send(end);
    }

    Keyring m_kind;
    std::atomic<int>* m_calls;
    std::atomic<int>* m_prompts;
    QList<QDBusMessage> m_held;
};

// The service on a thread and a connection of its own, so that a caller that waits for it
// (as the window thread of the panel once did) does not keep it from taking the call.
class SecretServiceStandIn : public QThread
{
public:
    // On the session bus, or on the bus at that address.
    explicit SecretServiceStandIn(Keyring kind, const QString& address = {})
        : m_kind(kind), m_address(address)
    {
    }
    ~SecretServiceStandIn() override
    {
        quit();
        wait();
    }
    bool begin()
    {
        start();
        QElapsedTimer clock;
        clock.start();
        while (m_state == 0 && clock.elapsed() < 10000) QThread::msleep(20);
        return m_state == 1;
    }
    int calls() const { return m_calls; }
    int prompts() const { return m_prompts; }

protected:
    void run() override
    {
        const QString name = QStringLiteral("secret-stand-in");
        QDBusConnection bus = m_address.isEmpty()
                                  ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)
                                  : QDBusConnection::connectToBus(m_address, name);
        SecretServiceCalls calls(m_kind, &m_calls, &m_prompts);
        const bool up =
            bus.registerVirtualObject(QStringLiteral("/"), &calls, QDBusConnection::SubPath) &&
            bus.registerService(kSecrets);
        m_state = up ? 1 : 2;
        if (up) exec();
        bus.unregisterService(kSecrets);
        bus.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
        QDBusConnection::disconnectFromBus(name);
    }

private:
    const Keyring m_kind;
    const QString m_address;
    std::atomic<int> m_state{0};  // 1 once the service is on the bus, 2 when it could not be
    std::atomic<int> m_calls{0};
    std::atomic<int> m_prompts{0};
};

}  // namespace platform::testing
