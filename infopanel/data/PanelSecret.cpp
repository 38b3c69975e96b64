#include "infopanel/data/PanelSecret.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include "platform/registry/Registry.h"

// GLib names a struct member "signals", which Qt defines as a keyword.
#undef signals
#include <libsecret/secret.h>

namespace infopanel::PanelSecret {

namespace {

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

bool storeField(const char* field, const QString& value)
{
    GError* error = nullptr;
    const QByteArray config = configKey();
    const QByteArray label =
        QStringLiteral("生活情報パネル メール (%1)").arg(QLatin1String(field)).toUtf8();
    const QByteArray secret = value.toUtf8();
    const gboolean ok = secret_password_store_sync(
        schema(), SECRET_COLLECTION_DEFAULT, label.constData(), secret.constData(), nullptr, &error,
        "config", config.constData(), "field", field, nullptr);
    if (error) g_error_free(error);
    return ok;
}

Read lookupField(const char* field, QString& value)
{
    GError* error = nullptr;
    const QByteArray config = configKey();
    gchar* secret = secret_password_lookup_sync(schema(), nullptr, &error, "config",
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
        secret_password_search_sync(schema(), SECRET_SEARCH_ALL, nullptr, &error, "config",
                                    config.constData(), "field", field, nullptr);
    const bool stored = items != nullptr;
    g_list_free_full(items, g_object_unref);
    if (error) {
        g_error_free(error);
        return Read::Unreadable;
    }
    return stored ? Read::Unreadable : Read::Missing;
}

bool clearField(const char* field)
{
    GError* error = nullptr;
    const QByteArray config = configKey();
    secret_password_clear_sync(schema(), nullptr, &error, "config", config.constData(), "field",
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

bool store(const QString& user, const QString& password)
{
    if (!available()) return false;
    return storeField("account", user) && storeField("password", password);
}

Read lookup(QString& user, QString& password)
{
    if (!available()) return Read::Missing;
    QString u, p;
    const Read account = lookupField("account", u);
    const Read secret = lookupField("password", p);
    if (account == Read::Found && secret == Read::Found) {
        user = u;
        password = p;
        return Read::Found;
    }
    if (account == Read::Unreadable || secret == Read::Unreadable) return Read::Unreadable;
    return Read::Missing;
}

bool clear()
{
    if (!available()) return false;
    const bool a = clearField("account");
    const bool b = clearField("password");
    return a && b;
}

}  // namespace infopanel::PanelSecret
