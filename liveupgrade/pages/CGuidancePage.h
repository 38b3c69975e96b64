#pragma once

#include <atomic>
#include <memory>

#include "liveupgrade/pages/CWizardPage.h"

namespace liveupgrade {

class CGuidancePage : public CWizardPage  // 136
{
public:
    using CWizardPage::CWizardPage;

protected:
    void Build() override;
};

}  // namespace liveupgrade
