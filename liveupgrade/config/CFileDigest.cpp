/*
 * Computes MD5 and SHA-256 digests of files and compares them with expected bytes. Both kinds go
 * through one helper that feeds the file to OpenSSL block by block, and the hex functions convert
 * between the text of a list and the raw bytes compared here.
 */
#include "liveupgrade/config/CFileDigest.h"

#include <openssl/evp.h>

#include <QFile>

#include "liveupgrade/config/CUpdaterLog.h"

namespace liveupgrade {

namespace {
int digestFile(const QString& path, const EVP_MD* md, QByteArray& result)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestInit_ex(ctx, md, nullptr);
    // Reading in blocks of 102400 bytes keeps memory use constant however large the file is.
    QByteArray block(102400, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(block.data(), block.size());
        if (n <= 0) break;
        EVP_DigestUpdate(ctx, block.constData(), static_cast<size_t>(n));
    }
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_DigestFinal_ex(ctx, out, &len);
    EVP_MD_CTX_free(ctx);
    // The explicit length matters, since the buffer has room for the longest digest while MD5
    // fills 16 bytes and SHA-256 32. The bytes are copied, so the result outlives the local
    // buffer.
    result = QByteArray(reinterpret_cast<const char*>(out), static_cast<int>(len));
    return 1;
}
}  // namespace

int CFileDigest::Compute(const QString& path, QByteArray& result) const
{
    return digestFile(path, EVP_md5(), result);
}

int CFileDigest::Compare(const QString& path, const QByteArray& expected) const
{
    QByteArray digest;
    if (Compute(path, digest) < 0) {
        if (m_Log) m_Log->Warng(QStringLiteral("Cannot open input file %1").arg(path));
        return -1;
    }
    if (digest == expected) {
        if (m_Log) m_Log->Trace(QStringLiteral("Identical digest:%1").arg(path));
        return 1;
    }
    if (m_Log) m_Log->Trace(QStringLiteral("Differrent digest:%1").arg(path));
    return 0;
}

int CFileDigest::HexToBytes(const QString& text, QByteArray& bytes)
{
    // The last character of a text of odd length is ignored: "0AF" gives the single byte 0A. The
    // returned count includes bytes that were in the array before the call.
    for (int i = 0; i + 1 < text.size(); i += 2) {
        bool ok = false;
        const int v = text.mid(i, 2).toInt(&ok, 16);
        if (ok && v >= 0) bytes.append(static_cast<char>(v));
    }
    return static_cast<int>(bytes.size());
}

QString CFileDigest::ToHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex()).toUpper();
}

int CFileDigest::ComputeSha256(const QString& path, QByteArray& result)
{
    return digestFile(path, EVP_sha256(), result);
}

bool CFileDigest::MatchesSha256(const QString& path, const QByteArray& expected)
{
    // Refuses a missing or incomplete digest before the file is read, so an empty expected value
    // never matches.
    if (expected.size() != 32) return false;
    QByteArray digest;
    return ComputeSha256(path, digest) == 1 && digest == expected;
}

}  // namespace liveupgrade
