/*
 * Locates the public key and checks a detached signature over a block of data with OpenSSL. The
 * key file is read anew on each verification, and every failure path returns false with a reason
 * for callers that pass `error`.
 */
#include "liveupgrade/config/UpdateSignature.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "liveupgrade/config/CUpdaterRegistry.h"

namespace liveupgrade {

// The setting is looked up under the default sub-key in force at the time of the call. The
// fallback is relative to the program's folder, not the working directory.
QString UpdateSignature::publicKeyFile()
{
    QString file;
    if (CUpdaterRegistry().GetString(QStringLiteral("PublicKeyFile"), file) == 0 && !file.isEmpty())
        return file;
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../share/lumora6/liveupgrade/update-signing.pem"));
}

bool UpdateSignature::verify(const QByteArray& data, const QByteArray& signature,
                             const QString& keyFile, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    QFile file(keyFile);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("public key not readable: %1").arg(keyFile));
    const QByteArray pem = file.readAll();
    // The BIO reads `pem` in place without copying it, so `pem` must outlive the BIO.
    BIO* bio = BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size()));
    EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!key) return fail(QStringLiteral("public key not usable: %1").arg(keyFile));
    if (signature.isEmpty()) {
        EVP_PKEY_free(key);
        return fail(QStringLiteral("no signature"));
    }
    const int type = EVP_PKEY_get_base_id(key);
    // Ed25519 and Ed448 hash internally, and OpenSSL requires a null digest for them.
    const EVP_MD* md =
        (type == EVP_PKEY_ED25519 || type == EVP_PKEY_ED448) ? nullptr : EVP_sha256();
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // Compared with 1 because OpenSSL may report errors as negative values, which would count as
    // true.
    bool ok = EVP_DigestVerifyInit(ctx, nullptr, md, nullptr, key) == 1 &&
              EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature.constData()),
                               static_cast<size_t>(signature.size()),
                               reinterpret_cast<const unsigned char*>(data.constData()),
                               static_cast<size_t>(data.size())) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    if (!ok) return fail(QStringLiteral("signature does not verify"));
    return true;
}

}  // namespace liveupgrade
