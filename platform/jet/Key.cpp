// The suite's database password and the key derived from it.

#include <openssl/evp.h>

#include "platform/jet/Engine_p.h"
#include "platform/jet/Jet.h"
#include "platform/registry/Registry.h"

namespace platform::jet {
namespace {

// The one place that holds the default of the database password setting. Every database of
// the suite opens with it unless the installation sets "DbPassword" under the suite's key.
const char kDefaultPassword[] = "Lumora6Orvn";

// A fixed salt makes the derived key the same for every file, so it is derived once per
// process; SQLCipher stores this salt in the file's first 16 bytes, so the sqlcipher tool
// derives the same key from the password.
const unsigned char kSalt[16] = {'L', 'u', 'm', 'o', 'r', 'a', '6', '.',
                                 'j', 'e', 't', '.', 'k', 'e', 'y', '1'};
// SQLCipher 3's key derivation: PBKDF2-HMAC-SHA1, 64000 rounds, 256-bit key.
constexpr int kKdfIterations = 64000;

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
    const QByteArray pw = c.password.toUtf8();
    unsigned char key[32];
    PKCS5_PBKDF2_HMAC_SHA1(pw.constData(), pw.size(), kSalt, sizeof kSalt, kKdfIterations,
                           sizeof key, key);
    c.raw = "x'" + QByteArray(reinterpret_cast<const char*>(key), sizeof key).toHex() +
            QByteArray(reinterpret_cast<const char*>(kSalt), sizeof kSalt).toHex() + "'";
    c.ready = true;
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
