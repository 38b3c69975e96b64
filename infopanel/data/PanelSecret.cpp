#include "infopanel/data/PanelSecret.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/registry/Registry.h"

// GLib names a struct member "signals", which Qt defines as a keyword.
#undef signals
#include <libsecret/secret.h>

namespace infopanel::PanelSecret {

namespace {

constexpr int kLookupMs = 5000;

bool& enabledFlag()
{
    static bool enabled = true;
    return enabled;
}

const SecretSchema* schema()
{
    static const SecretSchema s = {"org.lumora6.Panel.Mail",
                                   SECRET_SCHEMA_NONE,
                                   {{"config", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {"field", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                   0,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr};
    return &s;
}

// Each configuration folder (one per user, or one per test) has its own pair of items.
QByteArray configKey() { return platform::registry::configFolder().toUtf8(); }

// What one call to the keyring shares with its caller: the caller may give up on it and go on
// while the call still runs.
struct Pending
{
    std::mutex m;
    std::condition_variable returned;
    bool done = false;
    bool ok = false;
    GCancellable* cancellable = g_cancellable_new();
    ~Pending() { g_object_unref(cancellable); }
};

// How long a cancelled call is given to return before it is left behind.
constexpr int kCancelGraceMs = 1000;

// Runs call on a thread of its own with a cancellable that is cancelled when it has not returned
// within timeoutMs. A keyring that prompts can keep the library waiting even once cancelled (a
// prompt that never ends, or that was dismissed, is never finished by it): such a call is left
// to run on its own and counts as failed. call holds what it uses (it may outlive the caller).
bool withTimeout(int timeoutMs, std::function<bool(GCancellable*)> call)
{
    auto pending = std::make_shared<Pending>();
    std::thread([pending, call = std::move(call)] {
        const bool ok = call(pending->cancellable);
        {
            const std::lock_guard<std::mutex> lock(pending->m);
            pending->done = true;
            pending->ok = ok;
        }
        pending->returned.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(pending->m);
    const auto done = [&] { return pending->done; };
    if (!pending->returned.wait_for(lock, std::chrono::milliseconds(timeoutMs), done)) {
        lock.unlock();
        g_cancellable_cancel(pending->cancellable);
        lock.lock();
        if (!pending->returned.wait_for(lock, std::chrono::milliseconds(kCancelGraceMs), done))
            return false;
    }
    return pending->ok && !g_cancellable_is_cancelled(pending->cancellable);
}

bool storeField(const char* field, const QString& value, GCancellable* cancellable)
{
    GError* error = nullptr;
    const QByteArray config = configKey();
    const QByteArray label =
        QStringLiteral("生活情報パネル メール (%1)").arg(QLatin1String(field)).toUtf8();
    const QByteArray secret = value.toUtf8();
    const gboolean ok = secret_password_store_sync(
        schema(), SECRET_COLLECTION_DEFAULT, label.constData(), secret.constData(), cancellable,
        &error, "config", config.constData(), "field", field, nullptr);
    if (error) g_error_free(error);
    return ok;
}

Read lookupField(const char* field, QString& value, GCancellable* cancellable)
{
    GError* error = nullptr;
    const QByteArray config = configKey();
    gchar* secret = secret_password_lookup_sync(schema(), cancellable, &error, "config",
                                                config.constData(), "field", field, nullptr);
    if (error) {
        g_error_free(error);
        return Read::Unreadable;
    }
    if (secret) {
        value = QString::fromUtf8(secret);
        secret_password_free(secret);
        return Read::Found;
    }
    // A locked keyring whose unlocking was refused answers "nothing" as well: ask, without
    // unlocking, whether the item is there.
    GList* items =
        secret_password_search_sync(schema(), SECRET_SEARCH_ALL, cancellable, &error, "config",
                                    config.constData(), "field", field, nullptr);
    const bool stored = items != nullptr;
    g_list_free_full(items, g_object_unref);
    if (error) {
        g_error_free(error);
        return Read::Unreadable;
    }
    return stored ? Read::Unreadable : Read::Missing;
}

bool clearField(const char* field, GCancellable* cancellable)
{
    GError* error = nullptr;
    const QByteArray config = configKey();
    secret_password_clear_sync(schema(), cancellable, &error, "config", config.constData(), "field",
                               field, nullptr);
    if (error) {
        g_error_free(error);
        return false;
    }
    return true;
}

}  // namespace

void setEnabled(bool enabled) { enabledFlag() = enabled; }

void forgetService() { secret_service_disconnect(); }

bool available()
{
    if (!enabledFlag()) return false;
    // Without a session bus the library would try to start one of its own; ask the bus first.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return false;
    const QString name = QStringLiteral("org.freedesktop.secrets");
    if (bus.interface()->isServiceRegistered(name).value()) return true;
    return bus.interface()->activatableServiceNames().value().contains(name);
}

bool store(const QString& user, const QString& password, int timeoutMs)
{
    if (!available()) return false;
    return withTimeout(timeoutMs, [user, password](GCancellable* cancellable) {
        return storeField("account", user, cancellable) &&
               storeField("password", password, cancellable);
    });
}

Read lookup(QString& user, QString& password)
{
    if (!available()) return Read::Missing;
    struct Found
    {
        QString user, password;
        Read account = Read::Unreadable, secret = Read::Unreadable;
    };
    auto found = std::make_shared<Found>();
    // A keyring that keeps the read waiting (a prompt to unlock it) is given up: what it holds
    // is then unreadable, and kept.
    if (!withTimeout(kLookupMs, [found](GCancellable* cancellable) {
            found->account = lookupField("account", found->user, cancellable);
            if (!g_cancellable_is_cancelled(cancellable))
                found->secret = lookupField("password", found->password, cancellable);
            return true;
        }))
        return Read::Unreadable;
    if (found->account == Read::Found && found->secret == Read::Found) {
        user = found->user;
        password = found->password;
        return Read::Found;
    }
    if (found->account == Read::Unreadable || found->secret == Read::Unreadable)
        return Read::Unreadable;
    return Read::Missing;
}

bool clear(int timeoutMs)
{
    if (!available()) return false;
    return withTimeout(timeoutMs, [](GCancellable* cancellable) {
        const bool a = clearField("account", cancellable);
        const bool b = clearField("password", cancellable);
        return a && b;
    });
}

}  // namespace infopanel::PanelSecret
