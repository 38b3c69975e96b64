#include "infopanel/SuiteMenuControl.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include "platform/automation/BusNames.h"
#include "platform/menuctl/MenuControl.h"

namespace infopanel {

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
    m_control->setSubCommand(QVariant::fromValue<quint8>(subCommand));
}

namespace {
// An application is installed when its program runs or the bus can start it (its service file
// was installed with it).
bool installed(const QString& deliverable)
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus) return false;
    const QString name = platform::automation::busName(deliverable);
    if (bus->isServiceRegistered(name).value()) return true;
    return bus->activatableServiceNames().value().contains(name);
}
}  // namespace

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
        if (app.code == code && !installed(app.deliverable)) {
            m_failure = Failure::NotInstalled;
            return false;
        }
    }
    if (m_control->start(code)) return true;
    m_failure = Failure::CannotStart;
    return false;
}

}  // namespace infopanel
