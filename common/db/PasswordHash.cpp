/*
 * Turns a password into a self-describing text and checks typed passwords against it.
 * FncHashPassword draws a new salt each time, so equal passwords give different texts;
 * FncVerifyPassword therefore reads the salt and count back from the stored text, derives again
 * and compares the bytes.
 */
#include "common/db/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>
#include <QStringList>

namespace common::PasswordHash {

namespace {

const QString kPrefix = QStringLiteral("$pbkdf2-sha256$");
// Used for new hashes only; older ones are verified with the count they carry, so this can change
// without making them invalid.
constexpr int kIterations = 120000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

QByteArray derive(const QByteArray& password, const QByteArray& salt, int iterations)
{
    QByteArray out(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), kHashBytes,
                          reinterpret_cast<unsigned char*>(out.data())) != 1) {
        return {};
    }
    return out;
}

bool equalConstantTime(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size()) return false;
    return CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

}  // namespace

// An empty result means a blank password or a failure of the random source or the derivation.
QString FncHashPassword(const QString& password)
{
    const QByteArray plain = password.trimmed().toUtf8();
    if (plain.isEmpty()) return {};
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1) return {};
    const QByteArray hash = derive(plain, salt, kIterations);
    if (hash.isEmpty()) return {};
    return kPrefix + QString::number(kIterations) + '$' + QString::fromLatin1(salt.toBase64()) +
           '$' + QString::fromLatin1(hash.toBase64());
}

bool FncIsHashed(const QString& stored) { return stored.startsWith(kPrefix); }

bool FncVerifyPassword(const QString& typed, const QString& stored)
{
    const QByteArray plain = typed.trimmed().toUtf8();
    if (!FncIsHashed(stored)) {
        return equalConstantTime(plain, stored.trimmed().toUtf8());
    }
    // Past the prefix remain count, salt and hash, as in "120000$salt$hash"; base64 has no "$", so
    // exactly three parts are expected.
    const QStringList parts = stored.mid(kPrefix.size()).split('$');
    if (parts.size() != 3) return false;
    bool ok = false;
    const int iterations = parts[0].toInt(&ok);
    // The upper bound keeps a damaged count from making the check run for very long.
    if (!ok || iterations < 1 || iterations > 10000000) return false;
    const QByteArray salt = QByteArray::fromBase64(parts[1].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[2].toLatin1());
    // The length check also covers a failed derivation: its empty result can never equal 32
    // expected bytes.
    if (salt.isEmpty() || expected.size() != kHashBytes) return false;
    return equalConstantTime(derive(plain, salt, iterations), expected);
}

}  // namespace common::PasswordHash
