#include "infopanel/SuiteMenuControl.h"

#include "platform/menuctl/MenuControl.h"

namespace infopanel {

SuiteMenuControl::SuiteMenuControl(QObject* parent)
    : MenuControl(parent), m_control(new platform::menuctl::MenuControl(this))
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

bool SuiteMenuControl::start(uint8_t code) { return m_control->start(code); }

}  // namespace infopanel
