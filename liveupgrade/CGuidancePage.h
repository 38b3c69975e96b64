/*
 * Declares a wizard page whose sole override is Build; construction comes from CWizardPage.
 */
#pragma once

#include "liveupgrade/CWizardPage.h"

#include <atomic>
#include <memory>

namespace liveupgrade {

class CGuidancePage : public CWizardPage   // 136
{
public:
    using CWizardPage::CWizardPage;
protected:
    void Build() override;
};

}  // namespace liveupgrade
