#pragma once

#include <atomic>
#include <memory>

#include "liveupgrade/pages/CWizardPage.h"

namespace liveupgrade {

class CDownloadConfirmPage : public CWizardPage  // 138
{
public:
    using CWizardPage::CWizardPage;

protected:
    void Build() override;
};

}  // namespace liveupgrade
