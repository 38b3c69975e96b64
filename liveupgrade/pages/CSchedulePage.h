#pragma once

#include <atomic>
#include <memory>

#include "liveupgrade/pages/CWizardPage.h"

namespace liveupgrade {

class CSchedulePage : public CWizardPage  // 147
{
public:
    using CWizardPage::CWizardPage;
    void OnNext() override;

protected:
    void Build() override;
    // Its choices take the whole width.
    bool HasPicture() const override { return false; }

private:
    QRadioButton* m_Auto = nullptr;
    QRadioButton* m_Manual = nullptr;
    QComboBox* m_Interval = nullptr;
    int64_t m_LastTime = 0;
    QString m_LastText;
};

}  // namespace liveupgrade
