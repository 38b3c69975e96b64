#pragma once

#include "infopanel/MenuControl.h"

namespace platform::menuctl {
class MenuControl;
}

namespace infopanel {

// The panel's launcher over the suite's menu control: applications are created through their
// public classes on the session bus.
class SuiteMenuControl : public MenuControl
{
    Q_OBJECT
public:
    explicit SuiteMenuControl(QObject* parent = nullptr);
    ~SuiteMenuControl() override;
    void setSubCommand(uint8_t subCommand) override;
    bool start(uint8_t code) override;
    Failure lastFailure() const override { return m_failure; }

private:
    platform::menuctl::MenuControl* m_control;
    Failure m_failure = Failure::None;
};

}  // namespace infopanel
