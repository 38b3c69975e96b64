#pragma once

#include <atomic>
#include <memory>

#include "liveupgrade/app/CUpdateDownloader.h"
#include "liveupgrade/download/CUpdateUnpacker.h"
#include "liveupgrade/pages/CWizardPage.h"

namespace liveupgrade {

// The browser page that downloads and installs the chosen updates in the background.
class CApplyProgressPage : public CWizardPage  // 148
{
public:
    using CWizardPage::CWizardPage;
    ~CApplyProgressPage() override;
    void OnNext() override;
    void Join() override;

    std::atomic<int> m_State{0};

protected:
    void Build() override;
    // Its web page takes the whole width.
    bool HasPicture() const override { return false; }

private:
    void Tick();
    int TotalKb() const;
    bool m_DownloadWanted = true;
    bool m_SetupWanted = true;
    bool m_Pause = false;
    std::unique_ptr<CUpdateUnpacker> m_Unpacker;
    std::unique_ptr<CUpdateDownloader> m_Download;
    QThread* m_CommThread = nullptr;
    QThread* m_SetupThread = nullptr;
    QProgressBar* m_Bar = nullptr;
    QLabel* m_Status = nullptr;
    QTimer* m_Timer = nullptr;
};

}  // namespace liveupgrade
