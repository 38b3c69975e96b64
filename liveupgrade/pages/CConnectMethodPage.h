#pragma once

#include <atomic>
#include <memory>

#include "liveupgrade/pages/CWizardPage.h"

namespace liveupgrade {

class CConnectMethodPage : public CWizardPage  // 143
{
public:
    using CWizardPage::CWizardPage;
    void OnNext() override;

protected:
    void Build() override;
    // Its choices take the whole width.
    bool HasPicture() const override { return false; }

private:
    void Enable();
    QRadioButton* m_Same = nullptr;
    QRadioButton* m_Dial = nullptr;
    QRadioButton* m_Proxy = nullptr;
    QComboBox* m_Entries = nullptr;
    QLineEdit* m_Address = nullptr;
    QLineEdit* m_Port = nullptr;
    QPushButton* m_Settings = nullptr;
};

}  // namespace liveupgrade
