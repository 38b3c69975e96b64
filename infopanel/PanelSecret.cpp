#include "infopanel/PanelSecret.h"

#include "platform/registry/Registry.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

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
    static const SecretSchema s = {
        "org.lumora6.Panel.Mail",
        SECRET_SCHEMA_NONE,
        {{"config", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {"field", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &s;
}

// Each configuration folder (one per user, or one per test) has its own pair of items.
QByteArray configKey()
{
    return platform::registry::configFolder().toUtf8();
}

bool storeField(const char* field, const QString& value)
{
    GError* error = nullptr;
    const QByteArray config = configKey();
    const QByteArray label = QStringLiteral("生活情報パネル メール (%1)").arg(QLatin1String(field)).toUtf8();
    const QByteArray secret = value.toUtf8();
    const gboolean ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.constData(),
                                                   secret.constData(), nullptr, &error, "config",
                                                   config.constData(), "field", field, nullptr);
    if (error)
        g_error_free(error);
    return ok;
}

bool lookupField(const char* field, QString& value)
{
    GError* error = nullptr;
    const QByteArray config = configKey();
    gchar* secret = secret_password_lookup_sync(schema(), nullptr, &error, "config", config.constData(),
                                                "field", field, nullptr);
    if (error) {
        g_error_free(error);
        return false;
    }
    if (!secret)
        return false;
    value = QString::fromUtf8(secret);
    secret_password_free(secret);
    return true;
}

bool clearField(const char* field)
{
    GError* error = nullptr;
    const QByteArray config = configKey();
    secret_password_clear_sync(schema(), nullptr, &error, "config", config.constData(), "field", field,
                               nullptr);
    if (error) {
        g_error_free(error);
        return false;
    }
    return true;
}

}  // namespace

void setEnabled(bool enabled) { enabledFlag() = enabled; }

bool available()
{
    if (!enabledFlag())
        return false;
    // Without a session bus the library would try to start one of its own; ask the bus first.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QString name = QStringLiteral("org.freedesktop.secrets");
    if (bus.interface()->isServiceRegistered(name).value())
        return true;
    return bus.interface()->activatableServiceNames().value().contains(name);
}

bool store(const QString& user, const QString& password)
{
    if (!available())
        return false;
    return storeField("account", user) && storeField("password", password);
}

bool lookup(QString& user, QString& password)
{
    if (!available())
        return false;
    QString u, p;
    if (!lookupField("account", u) || !lookupField("password", p))
        return false;
    user = u;
    password = p;
    return true;
}

bool clear()
{
    if (!available())
        return false;
    const bool a = clearField("account");
    const bool b = clearField("password");
    return a && b;
}

}  // namespace infopanel::PanelSecret
