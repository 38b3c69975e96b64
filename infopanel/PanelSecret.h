#pragma once

#include <QString>

// The desktop's secret store (the Secret Service of the session bus) for the panel's mail
// account and password. Every call answers false when no secret service answers on the session
// bus, so the caller can keep the secret elsewhere.
namespace infopanel::PanelSecret {

// Whether a secret service is running or can be started on the session bus.
bool available();
// Stores both values under this user's configuration folder; false on any failure.
bool store(const QString& user, const QString& password);
// true when both values were found (and read into user and password).
bool lookup(QString& user, QString& password);
// Removes both values; true when the service answered.
bool clear();

// The tests of the settings keep their secrets in the owner-only file only, so a secret service
// of the developer's desktop is never touched; switched back on by the test of this store.
void setEnabled(bool enabled);

}  // namespace infopanel::PanelSecret
