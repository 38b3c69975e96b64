/*
 * Declares a wizard page with a worker thread pointer, overriding Join besides Build.
 */
#pragma once

#include "liveupgrade/CWizardPage.h"

#include <atomic>
#include <memory>

namespace liveupgrade {

class CConnectingPage : public CWizardPage   // 142
{
public:
    using CWizardPage::CWizardPage;
    ~CConnectingPage() override;
    void Join() override;
protected:
    void Build() override;
private:
    // Atomic, so threads can exchange it without a lock.
    std::atomic<int> m_Result{0};
    QThread* m_Worker = nullptr;
};

}  // namespace liveupgrade
