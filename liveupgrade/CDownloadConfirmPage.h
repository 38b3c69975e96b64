/*
 * Declares a wizard page that takes its constructors from CWizardPage and overrides Build alone.
 */
#pragma once

#include "liveupgrade/CWizardPage.h"

#include <atomic>
#include <memory>

namespace liveupgrade {

class CDownloadConfirmPage : public CWizardPage   // 138
{
public:
    using CWizardPage::CWizardPage;
protected:
    void Build() override;
};

}  // namespace liveupgrade
