#pragma once

#include <QByteArray>
#include <QString>

// The raw key of the suite's database password, derived once per password rather than once
// per process. The derivation (PBKDF2, tens of milliseconds) is kept in "<config>/registry/
// DbKey.cache", beside the store that holds the password setting: readable and writable by the
// user alone (0600), with a check value that binds it to the password, the salt and the rounds.
// Only the suite's own key is kept there; keys of a file's own (typed by the user) never are.
namespace platform::jet::detail {

// SQLCipher's raw key text "x'<key hex><salt hex>'" for password. From the cache when it
// belongs to this password; otherwise derived and the cache written anew (a missing, stale,
// damaged or foreign cache, or one that others may read, is replaced by a 0600 file). A cache
// that cannot be written only costs the next process a derivation. Nothing is written when the
// registry store's folder does not exist (the template builder's account).
QByteArray suiteKeyText(const QString& password);

QString keyCachePath();
// How many times this process has derived the key (tests).
int keyDerivations();

}  // namespace platform::jet::detail
