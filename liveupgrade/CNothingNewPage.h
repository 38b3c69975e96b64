/*
 * Declares a wizard page that adds just its own Build to the inherited CWizardPage behaviour.
 */
#pragma once

#include "liveupgrade/CWizardPage.h"

#include <atomic>
#include <memory>

namespace liveupgrade {

class CNothingNewPage : public CWizardPage   // 141
{
public:
    using CWizardPage::CWizardPage;
protected:
    void Build() override;
};

}  // namespace liveupgrade
