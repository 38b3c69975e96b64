#pragma once

#include <QPointer>
#include <QTimer>
#include <atomic>
#include <memory>

#include "liveupgrade/pages/CWizardPage.h"

namespace liveupgrade {

class CSimProgressPage : public CWizardPage  // 139
{
public:
    using CWizardPage::CWizardPage;

protected:
    void Build() override;
    void OnNext() override;

private:
    QPointer<QTimer> m_Timer;
    int m_Phase[4] = {0, 0, 0, 0};
    int m_Overall = 0;
};

}  // namespace liveupgrade
