#pragma once

#include <atomic>
#include <memory>

#include "liveupgrade/pages/CWizardPage.h"

namespace liveupgrade {

class CCompletionPage : public CWizardPage  // 140
{
public:
    using CWizardPage::CWizardPage;
    void OnNext() override;

protected:
    void Build() override;

private:
    QCheckBox* m_ReleaseNote = nullptr;
};

}  // namespace liveupgrade
