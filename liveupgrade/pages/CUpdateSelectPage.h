/*
 * Declares a wizard page with a list, a total and a guidance label, whose Next is its own while
 * Back and Cancel keep the base's events.
 */
#pragma once

#include <atomic>
#include <memory>

#include "liveupgrade/pages/CWizardPage.h"

namespace liveupgrade {

class CUpdateSelectPage : public CWizardPage  // 137
{
public:
    using CWizardPage::CWizardPage;
    void OnNext() override;

protected:
    void Build() override;

private:
    void Refresh();
    QListWidget* m_List = nullptr;
    QLabel* m_Total = nullptr;
    QLabel* m_Guide = nullptr;
    std::vector<CUpdateItem*> m_Rows;
};

}  // namespace liveupgrade
