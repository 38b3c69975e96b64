#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>

namespace platform::automation {

// The names under which a desktop application serves its one public class on the user's
// session bus: bus name "jp.orvanta.Lumora6.<deliverable>", object path "/<class>",
// interface "jp.orvanta.Lumora6.<class>".
QString busName(const QString& deliverable);
QString objectPath(const QString& className);
QString interfaceName(const QString& className);

// The interface of the serving layer itself (client references), beside the class's own.
QString lifetimeInterface();

// True when the application's bus name is owned by a connection other than ours, that is
// when another process of the application already serves its class. A start routine that
// must end silently beside a running instance asks this; the process that serves the
// class gets false.
bool anotherInstanceRunning(const QString& deliverable,
                            const QDBusConnection& bus = QDBusConnection::sessionBus());

// Hands the current values of the named environment variables to the programs the bus
// starts from now on (activation). Test programs use it so that the applications they
// activate use the test's settings and data folders, not the user's.
bool updateActivationEnvironment(const QStringList& names,
                                 const QDBusConnection& bus = QDBusConnection::sessionBus());

}  // namespace platform::automation
