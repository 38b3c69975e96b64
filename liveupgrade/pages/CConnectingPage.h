#pragma once

#include <atomic>
#include <memory>

#include "liveupgrade/pages/CWizardPage.h"

namespace liveupgrade {

class CConnectingPage : public CWizardPage  // 142
{
public:
    using CWizardPage::CWizardPage;
    ~CConnectingPage() override;
    void Join() override;

protected:
    void Build() override;

private:
    std::atomic<int> m_Result{0};
    QThread* m_Worker = nullptr;
};

}  // namespace liveupgrade
