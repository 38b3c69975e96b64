#pragma once

#include <atomic>
#include <memory>

#include "liveupgrade/pages/CWizardPage.h"

namespace liveupgrade {

class CConnectPromptPage : public CWizardPage  // 146
{
public:
    using CWizardPage::CWizardPage;

protected:
    void Build() override;
};

}  // namespace liveupgrade
