#pragma once

#include <QString>

// Passwords at rest (ledgers, the safe-keeper box): salted PBKDF2-HMAC-SHA256, compared in
// constant time. A stored text that does not carry the hash prefix is a password from older
// data, kept in the clear until it is hashed on the way in.
namespace common::PasswordHash {

// "$pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>" of the trimmed password; an empty
// password gives an empty text.
QString FncHashPassword(const QString& password);
// True when the stored text is a hash of this module.
bool FncIsHashed(const QString& stored);
// Compares a typed password (trimmed) with the stored one (a hash, or trimmed plain text from
// older data). Letter case matters.
bool FncVerifyPassword(const QString& typed, const QString& stored);

}  // namespace common::PasswordHash
