#pragma once

#include <QString>

// The desktop's secret store (the Secret Service of the session bus) for the panel's mail
// account and password. Every call answers false when no secret service answers on the session
// bus, so the caller can keep the secret elsewhere.
namespace infopanel::PanelSecret {

// Whether a secret service is running or can be started on the session bus.
bool available();
// What a read of the stored mail secret found.
enum class Read {
    Found,       // both values were read
    Missing,     // nothing is stored (or no secret service answers)
    Unreadable,  // something is stored but could not be read: an error, or a locked keyring
                 // that was not unlocked. The stored values must then be left alone.
};

// Stores both values under this user's configuration folder; false on any failure, and when
// the service has not answered within timeoutMs (a prompt of the desktop's keyring waiting for
// the user, a service that answers late): the call is then cancelled and the prompt dismissed.
// Runs on any thread; the panel calls it off its window thread.
bool store(const QString& user, const QString& password, int timeoutMs = 10000);
// Reads both values into user and password (only when Found).
Read lookup(QString& user, QString& password);
// Removes both values; true when the service answered within timeoutMs.
bool clear(int timeoutMs = 10000);
// Drops the connection kept to the secret service, so that a service started anew is reached
// with a session of its own (the tests restart theirs).
void forgetService();

// The tests of the settings keep their secrets in the owner-only file only, so a secret service
// of the developer's desktop is never touched; switched back on by the test of this store.
void setEnabled(bool enabled);

}  // namespace infopanel::PanelSecret
