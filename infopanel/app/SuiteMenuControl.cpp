/*
 * Starts the suite's applications by code and tells why a start failed. It wraps the platform's
 * menu control, passing its signals on and handing sub-commands down, and asks the session bus
 * about an application before trying to start it. The outcome of the latest start stays in
 * m_failure.
 */
#include "infopanel/app/SuiteMenuControl.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>

#include "platform/automation/BusNames.h"
#include "platform/menuctl/MenuControl.h"

namespace infopanel {

// The control is created as a child of this object, so Qt deletes it along with it.
SuiteMenuControl::SuiteMenuControl(QObject* parent)
    : MenuControl(parent),
      m_control(new platform::menuctl::MenuControl(this)),
      m_applications(platform::menuctl::standardApplications())
{
    connect(m_control, &platform::menuctl::MenuControl::CloseActiveX, this,
            [this](quint8 code) { Q_EMIT CloseActiveX(code); });
    connect(m_control, &platform::menuctl::MenuControl::OpenHagaki, this, &MenuControl::OpenHagaki);
    connect(m_control, &platform::menuctl::MenuControl::OpenHagaki2, this,
            &MenuControl::OpenHagaki2);
}

SuiteMenuControl::~SuiteMenuControl() = default;

void SuiteMenuControl::setSubCommand(uint8_t subCommand)
{
    // The explicit quint8 makes the variant carry a byte rather than an int.
    m_control->setSubCommand(QVariant::fromValue<quint8>(subCommand));
}

namespace {
// NoBus is kept apart from Missing so that an unreachable bus is not reported as an application
// that is not installed.
enum class Presence { Installed, Missing, NoBus };
// An application is installed when its program runs or the bus can start it (its service file
// was installed with it). A bus that does not answer (gone, or never reached) says nothing
// about what is installed.
Presence presence(const QString& deliverable)
{
    QDBusConnection connection = QDBusConnection::sessionBus();
    QDBusConnectionInterface* bus = connection.isConnected() ? connection.interface() : nullptr;
    if (!bus) return Presence::NoBus;
    const QString name = platform::automation::busName(deliverable);
    const QDBusReply<bool> running = bus->isServiceRegistered(name);
    if (!running.isValid()) return Presence::NoBus;
    if (running.value()) return Presence::Installed;
    const QDBusReply<QStringList> startable = bus->activatableServiceNames();
    if (!startable.isValid()) return Presence::NoBus;
    return startable.value().contains(name) ? Presence::Installed : Presence::Missing;
}

// Asks for the bus's own name, so only whether a reply arrives matters, not its value.
bool busAnswers()
{
    QDBusConnection connection = QDBusConnection::sessionBus();
    return connection.isConnected() && connection.interface() &&
           connection.interface()
               ->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"))
               .isValid();
}
}  // namespace

// Both lists must agree, as start checks against this one and the control starts from its own.
void SuiteMenuControl::setApplications(
    const QList<platform::menuctl::MenuApplication>& applications)
{
    m_applications = applications;
    m_control->setApplications(applications);
}

bool SuiteMenuControl::start(uint8_t code)
{
    m_failure = Failure::None;
    for (const platform::menuctl::MenuApplication& app : m_applications) {
        // Every entry with this code must be installed. A code that is not listed skips the check
        // and goes straight to the control.
        if (app.code != code) continue;
        const Presence p = presence(app.deliverable);
        if (p == Presence::Installed) continue;
        m_failure = p == Presence::NoBus ? Failure::NoBus : Failure::NotInstalled;
        return false;
    }
    if (m_control->start(code)) return true;
    // The bus went away during the start.
    m_failure = busAnswers() ? Failure::CannotStart : Failure::NoBus;
    return false;
}

}  // namespace infopanel
