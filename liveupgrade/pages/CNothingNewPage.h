#pragma once

#include <atomic>
#include <memory>

#include "liveupgrade/pages/CWizardPage.h"

namespace liveupgrade {

class CNothingNewPage : public CWizardPage  // 141
{
public:
    using CWizardPage::CWizardPage;

protected:
    void Build() override;
};

}  // namespace liveupgrade
