#pragma once

#include <atomic>
#include <memory>

#include "liveupgrade/pages/CWizardPage.h"

namespace liveupgrade {

// Closes the running applications in a worker thread.
class CCloseAppsPage : public CWizardPage  // 151
{
public:
    using CWizardPage::CWizardPage;
    ~CCloseAppsPage() override;
    void OnNext() override;
    void Join() override;

    std::atomic<int> m_Result{0};

protected:
    void Build() override;

private:
    void StartClosing();
    QThread* m_Thread = nullptr;
    QLabel* m_Text = nullptr;
    QCheckBox* m_Exit = nullptr;
};

}  // namespace liveupgrade
