// The suite's database password and the key derived from it.

#include <openssl/evp.h>

#include "platform/jet/Engine_p.h"
#include "platform/jet/Jet.h"
#include "platform/registry/Registry.h"
#include "platform/starttrace/StartTrace.h"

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
    platform::starttrace::mark("key-begin");
    const QByteArray pw = c.password.toUtf8();
    unsigned char key[32];
    PKCS5_PBKDF2_HMAC_SHA1(pw.constData(), pw.size(), kSalt, sizeof kSalt, kKdfIterations,
                           sizeof key, key);
    c.raw = "x'" + QByteArray(reinterpret_cast<const char*>(key), sizeof key).toHex() +
            QByteArray(reinterpret_cast<const char*>(kSalt), sizeof kSalt).toHex() + "'";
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

}  // namespace detail
}  // namespace platform::jet
