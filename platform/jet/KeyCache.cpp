#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "platform/jet/KeyCache_p.h"
#include "platform/registry/Registry.h"

namespace platform::jet::detail {
namespace {

// A fixed salt makes the derived key the same for every file, so one derivation serves every
// file; SQLCipher stores this salt in the file's first 16 bytes, so the sqlcipher tool derives
// the same key from the password.
const unsigned char kSalt[16] = {'L', 'u', 'm', 'o', 'r', 'a', '6', '.',
                                 'j', 'e', 't', '.', 'k', 'e', 'y', '1'};
// SQLCipher 3's key derivation: PBKDF2-HMAC-SHA1, 64000 rounds, 256-bit key.
constexpr int kKdfIterations = 64000;
constexpr int kKeyBytes = 32;
const char kMagic[] = "lumora6-dbkey 1";

int g_derivations = 0;

QByteArray derive(const QByteArray& password)
{
    ++g_derivations;
    unsigned char key[kKeyBytes];
    PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()), kSalt, sizeof kSalt,
                           kKdfIterations, sizeof key, key);
    QByteArray out(reinterpret_cast<const char*>(key), sizeof key);
    OPENSSL_cleanse(key, sizeof key);
    return out;
}

// Binds a kept key to the password it came from, the salt and the rounds: HMAC-SHA256 keyed
// with the derived key. It says no more about the password than the derived key itself does,
// and the password setting lies in clear beside it anyway.
QByteArray checkValue(const QByteArray& key, const QByteArray& password)
{
    const QByteArray message = password + '\0' +
                               QByteArray(reinterpret_cast<const char*>(kSalt), sizeof kSalt) +
                               QByteArray::number(kKdfIterations);
    unsigned char mac[32];
    unsigned int len = sizeof mac;
    HMAC(EVP_sha256(), key.constData(), int(key.size()),
         reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()), mac,
         &len);
    return QByteArray(reinterpret_cast<const char*>(mac), int(len));
}

bool equalConstantTime(const QByteArray& a, const QByteArray& b)
{
    return a.size() == b.size() &&
           CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

// The kept key when the cache belongs to password and only its owner may read it; empty
// otherwise.
QByteArray readCache(const QString& path, const QByteArray& password)
{
    const QByteArray file = QFile::encodeName(path);
    const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return {};
    struct stat st
    {
    };
    QByteArray text;
    // A cache others may read (or someone else's) is not used; the caller writes it anew.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() &&
        (st.st_mode & 077) == 0 && st.st_size < 4096) {
        text.resize(qsizetype(st.st_size));
        if (::read(fd, text.data(), size_t(text.size())) != ssize_t(text.size())) text.clear();
    }
    ::close(fd);
    const QList<QByteArray> lines = text.split('\n');
    QByteArray key;
    if (lines.size() >= 3 && lines[0] == kMagic) {
        const QByteArray check = QByteArray::fromHex(lines[1]);
        key = QByteArray::fromHex(lines[2]);
        if (key.size() != kKeyBytes || !equalConstantTime(check, checkValue(key, password)))
            key.clear();
    }
    text.fill('\0');
    return key;
}

// Replaces the cache in one rename with a file created 0600, so no one else can read it at any
// moment. A failure leaves no temporary file.
void writeCache(const QString& path, const QByteArray& key, const QByteArray& password)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temp = target + ".tmp" + QByteArray::number(qint64(::getpid()));
    ::unlink(temp.constData());
    const int fd =
        ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    QByteArray text =
        QByteArray(kMagic) + '\n' + checkValue(key, password).toHex() + '\n' + key.toHex() + '\n';
    const bool written =
        ::fchmod(fd, 0600) == 0 &&
        ::write(fd, text.constData(), size_t(text.size())) == ssize_t(text.size()) &&
        ::fsync(fd) == 0;
    text.fill('\0');
    ::close(fd);
    if (!written || ::rename(temp.constData(), target.constData()) != 0) ::unlink(temp.constData());
}

}  // namespace

QString keyCachePath()
{
    return platform::registry::configFolder() + QStringLiteral("registry/DbKey.cache");
}

int keyDerivations() { return g_derivations; }

QByteArray suiteKeyText(const QString& password)
{
    const QByteArray pw = password.toUtf8();
    const QString path = keyCachePath();
    const bool keep = QFileInfo(path).absoluteDir().exists();
    QByteArray key = keep ? readCache(path, pw) : QByteArray();
    if (key.isEmpty()) {
        key = derive(pw);
        if (keep) writeCache(path, key, pw);
    }
    const QByteArray text = "x'" + key.toHex() +
                            QByteArray(reinterpret_cast<const char*>(kSalt), sizeof kSalt).toHex() +
                            "'";
    key.fill('\0');
    return text;
}

}  // namespace platform::jet::detail
