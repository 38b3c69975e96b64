/*
 * Decides from a path's file name and folder whether a database is one of the box's, and turns a
 * typed password into the key text the engine holds for them. The rule setters hand FncInBox to
 * the engine as a callback, while SubUnlock passes on what FncDeriveKey returns. No function here
 * compares the password with the stored hash, so a caller verifies it through PasswordHash before
 * unlocking; a mistyped one would just yield another key.
 */
#include "common/db/OrbBox.h"

#include <openssl/evp.h>

#include <QDir>
#include <QFileInfo>

#include "common/db/PasswordHash.h"
#include "platform/jet/Jet.h"

namespace common::OrbBox {

namespace {

// The count written inside the stored hash is not used for the key; changing this one gives a
// different key for the same password.
constexpr int kKeyIterations = 120000;
// Joined to the hash's salt, so the key is another derivation than the stored hash.
const char kKeySaltTag[] = "ziv-file-key";

QString canonicalFolder(const QString& folder)
{
    // canonicalFilePath() is empty for a folder that does not exist; the cleaned absolute path
    // then stands in, so such folders can still be compared.
    const QString c = QFileInfo(folder).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : c;
}

}  // namespace

QStringList FncBoxFileNames()
{
    return {QStringLiteral("Yokin.mdb"),    QStringLiteral("Card.mdb"),
            QStringLiteral("Kabuken.mdb"),  QStringLiteral("Hoken.mdb"),
            QStringLiteral("Kenho.mdb"),    QStringLiteral("Nenkin.mdb"),
            QStringLiteral("Buppin.mdb"),   QStringLiteral("TuikaKN1.mdb"),
            QStringLiteral("TuikaKN2.mdb"), QStringLiteral("TuikaKN3.mdb"),
            QStringLiteral("TuikaKN4.mdb")};
}

bool FncIsBoxFile(const QString& fileName)
{
    return FncBoxFileNames().contains(fileName, Qt::CaseInsensitive);
}

bool FncInBox(const QString& orbFolder, const QString& path)
{
    const QFileInfo f(path);
    if (orbFolder.isEmpty() || !FncIsBoxFile(f.fileName())) return false;
    // "/data/ziv/" becomes "/data/ziv", from which QFileInfo gives the name "ziv" and the parent
    // "/data". With the slash left on, the name would be empty and the backup folder below would
    // be wrong.
    QString orb = orbFolder;
    while (orb.size() > 1 && orb.endsWith(u'/')) orb.chop(1);
    const QFileInfo orbInfo(orb);
    const QString orbNow = canonicalFolder(orb);
    const QString folder = canonicalFolder(f.absolutePath());
    if (folder == orbNow) return true;
    const QFileInfo dir(folder);
    if (dir.fileName().startsWith(QStringLiteral(".stage-")) &&
        canonicalFolder(dir.absolutePath()) == orbNow)
        return true;
    // For "/data/ziv" this is "/data/backup/ziv".
    return folder == canonicalFolder(orbInfo.absolutePath() + QStringLiteral("/backup/") +
                                     orbInfo.fileName());
}

void SubSetBoxRule(const QString& orbFolder)
{
    platform::jet::ownkey::setRule(
        [orbFolder](const QString& path) { return FncInBox(orbFolder, path); });
}

void SubSetBoxRuleBy(std::function<QString()> orbFolder)
{
    // The folder is asked for at each check; an empty function covers no file.
    platform::jet::ownkey::setRule([orbFolder = std::move(orbFolder)](const QString& path) {
        return orbFolder && FncInBox(orbFolder(), path);
    });
}

QByteArray FncDeriveKey(const QString& typed, const QString& stored)
{
    if (!PasswordHash::FncIsHashed(stored)) return {};
    const QStringList parts = stored.split(u'$');
    // "", "pbkdf2-sha256", iterations, salt, hash
    if (parts.size() != 5) return {};
    const QByteArray salt = QByteArray::fromBase64(parts[3].toLatin1()) + kKeySaltTag;
    // Trimmed and encoded as in FncHashPassword, so blanks around the password do not change the
    // key.
    const QByteArray plain = typed.trimmed().toUtf8();
    if (plain.isEmpty()) return {};
    unsigned char key[32];
    if (PKCS5_PBKDF2_HMAC(plain.constData(), int(plain.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), kKeyIterations, EVP_sha256(), sizeof key, key) != 1)
        return {};
    // The 32 key bytes become 64 hex digits, 67 characters with the x and the two apostrophes.
    QByteArray text =
        "x'" + QByteArray(reinterpret_cast<const char*>(key), sizeof key).toHex() + "'";
    std::fill(std::begin(key), std::end(key), 0);
    return text;
}

void SubUnlock(const QString& typed, const QString& stored)
{
    const QByteArray key = FncDeriveKey(typed, stored);
    if (key.isEmpty())
        platform::jet::ownkey::forgetKey();
    else
        platform::jet::ownkey::setKey(key);
}

void SubLock() { platform::jet::ownkey::forgetKey(); }

}  // namespace common::OrbBox
