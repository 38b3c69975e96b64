/*
 * Declares a wizard page that inherits the CWizardPage constructors and overrides only Build.
 */
#pragma once

#include "liveupgrade/CWizardPage.h"

#include <atomic>
#include <memory>

namespace liveupgrade {

class CConnectPromptPage : public CWizardPage   // 146
{
public:
    using CWizardPage::CWizardPage;
protected:
    void Build() override;
};

}  // namespace liveupgrade
