#pragma once

#include <QList>

#include "infopanel/app/MenuControl.h"
#include "platform/menuctl/MenuControl.h"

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
    // Tests put stand-ins (or a program that is not installed) in place of the suite's.
    void setApplications(const QList<platform::menuctl::MenuApplication>& applications);

private:
    platform::menuctl::MenuControl* m_control;
    Failure m_failure = Failure::None;
    QList<platform::menuctl::MenuApplication> m_applications;
};

}  // namespace infopanel
