#pragma once

#include <QByteArray>
#include <QString>

namespace liveupgrade {

// The update list is signed by the update service; the public key is installed with the suite.
// A list whose signature does not verify is never read.
class UpdateSignature
{
public:
    // The key file (PEM) that the suite installs; the setting "PublicKeyFile" of the updater's
    // key replaces it.
    static QString publicKeyFile();

    // True when `signature` (DER/raw, as made by a SHA-256 signing) verifies `data` with the
    // PEM public key in `keyFile`. Ed25519 keys sign the data directly.
    static bool verify(const QByteArray& data, const QByteArray& signature, const QString& keyFile,
                       QString* error = nullptr);
};

}  // namespace liveupgrade
