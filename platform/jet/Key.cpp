// The suite's database password and the key derived from it.

#include "platform/jet/Engine_p.h"
#include "platform/jet/Jet.h"
#include "platform/jet/KeyCache_p.h"
#include "platform/registry/Registry.h"
#include "platform/starttrace/StartTrace.h"

namespace platform::jet {
namespace {

// The one place that holds the default of the database password setting. Every database of
// the suite opens with it unless the installation sets "DbPassword" under the suite's key.
const char kDefaultPassword[] = "Lumora6Orvn";

struct KeyCache
{
    bool ready = false;
    QString password;
    QByteArray raw;
};

KeyCache& cache()
{
    static KeyCache c;
    return c;
}

void ensureKey()
{
    KeyCache& c = cache();
    if (c.ready) return;
    c.password = databasePassword();
    platform::starttrace::mark("key-begin");
    c.raw = suiteKeyText(c.password);
    c.ready = true;
    platform::starttrace::mark("key");
}

}  // namespace

QString databasePassword()
{
    QString value;
    // Looked up only when the suite's key exists: reading must not create it (the template
    // builder runs at build time on the builder's account).
    if (platform::registry::keyExists(platform::registry::Root::LocalMachine,
                                      platform::registry::kSuiteKey) &&
        platform::registry::getString(platform::registry::Root::LocalMachine,
                                      platform::registry::kSuiteKey, QStringLiteral("DbPassword"),
                                      value) &&
        !value.isEmpty())
        return value;
    return QString::fromLatin1(kDefaultPassword);
}

void resetKey() { cache() = KeyCache(); }

namespace ownkey {
namespace {

struct OwnKey
{
    Rule rule;
    QByteArray key;
};

OwnKey& own()
{
    static OwnKey k;
    return k;
}

}  // namespace

void setRule(Rule rule) { own().rule = std::move(rule); }

bool covers(const QString& path) { return own().rule && own().rule(path); }

void setKey(const QByteArray& keyText) { own().key = keyText; }

void forgetKey()
{
    QByteArray& k = own().key;
    k.fill('\0');
    k.clear();
}

bool hasKey() { return !own().key.isEmpty(); }

}  // namespace ownkey

namespace detail {

const QByteArray& rawKey()
{
    ensureKey();
    return cache().raw;
}

QByteArray passphraseKey()
{
    ensureKey();
    return cache().password.toUtf8();
}

QByteArray ownKeyText() { return ownkey::own().key; }

std::vector<QByteArray> keysFor(const QString& path)
{
    std::vector<QByteArray> keys;
    if (ownkey::hasKey() && ownkey::covers(path)) keys.push_back(ownkey::own().key);
    keys.push_back(rawKey());
    keys.push_back(passphraseKey());
    return keys;
}

}  // namespace detail
}  // namespace platform::jet
