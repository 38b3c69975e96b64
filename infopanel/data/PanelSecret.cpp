#include "infopanel/data/PanelSecret.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <chrono>
#include <condition_variable>
#include <functional>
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

// Runs call with a cancellable that is cancelled when it has not returned within timeoutMs.
bool withTimeout(int timeoutMs, const std::function<bool(GCancellable*)>& call)
{
    GCancellable* cancellable = g_cancellable_new();
    std::mutex m;
    std::condition_variable returned;
    bool done = false;
    std::thread watch([&] {
        std::unique_lock<std::mutex> lock(m);
        if (!returned.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return done; }))
            g_cancellable_cancel(cancellable);
    });
    const bool ok = call(cancellable);
    {
        const std::lock_guard<std::mutex> lock(m);
        done = true;
    }
    returned.notify_all();
    watch.join();
    const bool cancelled = g_cancellable_is_cancelled(cancellable);
    g_object_unref(cancellable);
    return ok && !cancelled;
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
    return withTimeout(timeoutMs, [&](GCancellable* cancellable) {
        return storeField("account", user, cancellable) &&
               storeField("password", password, cancellable);
    });
}

Read lookup(QString& user, QString& password)
{
    if (!available()) return Read::Missing;
    QString u, p;
    Read account = Read::Unreadable, secret = Read::Unreadable;
    // A keyring that keeps the read waiting (a prompt to unlock it) is given up: what it holds
    // is then unreadable, and kept.
    withTimeout(kLookupMs, [&](GCancellable* cancellable) {
        account = lookupField("account", u, cancellable);
        if (!g_cancellable_is_cancelled(cancellable))
            secret = lookupField("password", p, cancellable);
        return true;
    });
    if (account == Read::Found && secret == Read::Found) {
        user = u;
        password = p;
        return Read::Found;
    }
    if (account == Read::Unreadable || secret == Read::Unreadable) return Read::Unreadable;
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
