/*
 * Builds the inputs that updater tests need: files on disk, ZIP archives, digests, and signatures
 * with the public key that verifies them. A TestSigner makes one P-256 key on construction, so the
 * PEM file and the signatures taken from the same object belong together. The free functions share
 * no state, and makeZip goes through writeFile and readFile. Folders are joined to file names by
 * plain concatenation, so a folder must end with a slash.
 */
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "liveupgrade/app/CUpdaterApp.h"
#include "liveupgrade/config/CFileDigest.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

// Signing keys made by the test for the test: nothing private is ever kept in the sources.
class TestSigner
{
public:
    TestSigner() { m_Key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"); }
    ~TestSigner() { EVP_PKEY_free(m_Key); }

    QString writePublicKey(const QString& folder) const
    {
        const QString path = folder + QStringLiteral("update-signing.pem");
        // The PEM text is built in memory first. The data pointer leads into the BIO's own buffer,
        // so the BIO is freed only after the write.
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, m_Key);
        char* data = nullptr;
        const long n = BIO_get_mem_data(bio, &data);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(data, n);
        BIO_free(bio);
        return path;
    }

    QByteArray sign(const QByteArray& message) const
    {
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        size_t length = 0;
        EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, m_Key);
        // The first call, with no buffer, gives the largest possible size; the second signs and
        // sets the real one. A DER-encoded ECDSA signature varies in length, so the spare bytes
        // are cut off afterwards.
        EVP_DigestSign(ctx, nullptr, &length,
                       reinterpret_cast<const unsigned char*>(message.constData()),
                       static_cast<size_t>(message.size()));
        QByteArray signature(static_cast<int>(length), '\0');
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(message.constData()),
                       static_cast<size_t>(message.size()));
        signature.truncate(static_cast<int>(length));
        EVP_MD_CTX_free(ctx);
        return signature;
    }

private:
    EVP_PKEY* m_Key = nullptr;
};

// Creates missing parent folders and replaces an old file.
inline void writeFile(const QString& path, const QByteArray& content, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(content);
    f.close();
    if (executable) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// A file that can't be opened reads as empty, just like a file with no content.
inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A ZIP archive of the given files (relative path -> content), encrypted with the password
// when one is given, made by the zip program as the update service's tools would.
inline QByteArray makeZip(const QList<QPair<QString, QByteArray>>& files, const QString& password,
                          const QStringList& executables = {})
{
    // The files are staged under their relative names and zip runs inside that folder, so the
    // entries don't carry the temporary path.
    const QString stage = platform::testing::makeTempFolder(QStringLiteral("zipstage"));
    QStringList names;
    for (const auto& [name, content] : files) {
        writeFile(stage + name, content, executables.contains(name));
        names << name;
    }
    QStringList args;
    if (!password.isEmpty()) args << QStringLiteral("-P") << password;
    args << QStringLiteral("-q") << QStringLiteral("out.zip") << names;
    QProcess zip;
    zip.setWorkingDirectory(stage);
    zip.start(QStringLiteral("zip"), args);
    zip.waitForFinished(30000);
    // Empty when zip couldn't be started or wrote no archive.
    return readFile(stage + QStringLiteral("out.zip"));
}

// Returns the 16 raw bytes, not hex text.
inline QByteArray md5(const QByteArray& data)
{
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_DigestInit_ex(ctx, EVP_md5(), nullptr);
    EVP_DigestUpdate(ctx, data.constData(), static_cast<size_t>(data.size()));
    EVP_DigestFinal_ex(ctx, out, &n);
    EVP_MD_CTX_free(ctx);
    return QByteArray(reinterpret_cast<const char*>(out), static_cast<int>(n));
}

// Returns the 32 raw bytes, not hex text.
inline QByteArray sha256(const QByteArray& data)
{
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
    EVP_DigestUpdate(ctx, data.constData(), static_cast<size_t>(data.size()));
    EVP_DigestFinal_ex(ctx, out, &n);
    EVP_MD_CTX_free(ctx);
    return QByteArray(reinterpret_cast<const char*>(out), static_cast<int>(n));
}
