/*
 * Downloads the selected updates and then installs them, each on its own thread, while a timer on
 * the window's thread shows the progress. The threads report only through m_State and touch no
 * widget; Tick reads it and takes the next step. The states run 0 preparing, 1 downloading, 2
 * downloaded, 3 installing, 4 installed and 9 done, with 10 for a failed download and 11 for a
 * failed installation. The page ends by posting 1 on success or 9 on failure.
 */
#include "liveupgrade/pages/CApplyProgressPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "liveupgrade/app/CUpdateDownloader.h"
#include "liveupgrade/app/CUpdaterApp.h"
#include "liveupgrade/config/CCheckSchedule.h"
#include "liveupgrade/config/XmlSupport.h"
#include "liveupgrade/download/CUpdateUnpacker.h"
#include "liveupgrade/install/CProcessHelper.h"
#include "liveupgrade/pages/CUpdateWizardDlg.h"

namespace liveupgrade {

// The thread functions use this page's members, so both threads are joined before those are
// destroyed.
CApplyProgressPage::~CApplyProgressPage() { Join(); }

void CApplyProgressPage::Join()
{
    JoinThread(m_CommThread);
    JoinThread(m_SetupThread);
}

// Adds up fractions and cuts off only the final sum: two items of 1536 bytes give 3, not 2.
// Without an update list the total is 0.
int CApplyProgressPage::TotalKb() const
{
    float k = 0;
    if (App()->m_UpdateList)
        for (auto& item : *App()->m_UpdateList)
            if (item->selected) k += item->ExecSize() * (1.0f / 1024.0f);
    return static_cast<int>(k);
}

void CApplyProgressPage::Build()
{
    QString url;
    Param(QStringLiteral("URL"), url);
    // The page shows where its web page lies; the desktop's browser opens it on a click.
    QLabel* browser =
        AddLabel(url.isEmpty() ? QString()
                               : QStringLiteral("<a href=\"%1\">%1</a>").arg(url.toHtmlEscaped()),
                 QStringLiteral("ctl1049"));
    browser->setOpenExternalLinks(true);
    m_Status = AddLabel(QStringLiteral("ダウンロードしています。"), QStringLiteral("ctl1018"));
    m_Bar = new QProgressBar(m_Window);
    m_Bar->setObjectName(QStringLiteral("ctl1012"));
    m_Body->addWidget(m_Bar);
    AddButtonRow();
    m_Back->hide();
    QString text;
    // With the pause, Next is shown but stays disabled until the installation has succeeded;
    // without it the page moves on by itself.
    m_Pause = Param(QStringLiteral("UpdatedPause"), text) && flagOf(text);
    if (!m_Pause) m_Next->hide();
    // A missing parameter means that the step is wanted.
    m_DownloadWanted = !(Param(QStringLiteral("SkipDownload"), text) && flagOf(text));
    m_SetupWanted = !(Param(QStringLiteral("SkipSetup"), text) && flagOf(text));
    m_Next->setEnabled(false);
    // Threads of an earlier Build must end before the objects they work with are replaced below.
    Join();
    CUpdaterApp* app = App();
    if (m_DownloadWanted) {
        m_Download = std::make_unique<CUpdateDownloader>(app, &app->downloader);
        m_Unpacker = std::make_unique<CUpdateUnpacker>(&app->log);
        m_Unpacker->SetFolder(app->InstallFolder());
        m_Download->SetUnpacker(m_Unpacker.get());
        // The bar keeps a 16-bit end value, as the progress control of the other system did.
        m_Bar->setRange(0, static_cast<quint16>(TotalKb()));
        // A missing update list counts as success, so the page goes on to the installation step.
        m_CommThread = QThread::create([this, app] {
            app->log.Trace(QStringLiteral("Begin:CommThreadFunction"));
            m_State = 1;
            app->downloader.Connect();
            const int r = app->m_UpdateList ? m_Download->DownloadItems(*app->m_UpdateList) : 1;
            app->downloader.Disconnect();
            m_State = r == 1 ? 2 : 10;
            app->log.Trace(QStringLiteral("End:CommThreadFunction"));
        });
        m_CommThread->start();
    } else {
        // Enters the sequence as if the download had just ended; the first tick goes on from
        // there.
        m_State = 2;
    }
    m_Timer = new QTimer(m_Window);
    QObject::connect(m_Timer, &QTimer::timeout, m_Window, [this] { Tick(); });
    m_Timer->start(100);
}

void CApplyProgressPage::Tick()
{
    switch (m_State.load()) {
        case 0:
            m_Status->setText(QStringLiteral("準備中です....."));
            break;
        case 1:
            if (m_Download) m_Bar->setValue(m_Download->GetProgress() / 1024);
            break;
        case 2: {
            // Set before the thread starts. Otherwise the next tick would start a second
            // installation, or this store could overwrite the thread's own 4 or 11.
            m_State = 3;
            // A total beyond the bar's end (a skipped download keeps the default range, a large
            // one wraps its 16-bit end) fills the bar instead of leaving it where it was.
            m_Bar->setValue(std::clamp(TotalKb(), m_Bar->minimum(), m_Bar->maximum()));
            m_Status->setText(QStringLiteral("ダウンロードが終了しました。"));
            if (m_SetupWanted) {
                m_Status->setText(QStringLiteral("アップデートを適用しています....."));
                JoinThread(m_SetupThread);
                CUpdaterApp* app = App();
                // The thread holds its own reference, so the command stays alive until the
                // installation ends.
                const std::shared_ptr<const CCommandDef> command = m_Command;
                m_SetupThread = QThread::create([this, app, command] {
                    app->log.Trace(QStringLiteral("Begin:SetupThreadFunction"));
                    const CCommandDef empty;
                    const int r = app->executer.execSetup(command ? *command : empty);
                    m_State = r == 1 ? 4 : 11;
                    app->log.Trace(QStringLiteral("End:SetupThreadFunction"));
                });
                m_SetupThread->start();
            } else {
                m_State = 9;
            }
            break;
        }
        case 3:
            break;
        case 4:
            m_Status->setText(QStringLiteral("アップデートが完了しました。"));
            // Without the pause the next tick finds 9, lands in the default branch and posts 1.
            // With it the timer stops here and OnNext posts instead.
            m_State = 9;
            if (m_Pause) {
                m_Next->setEnabled(true);
                m_Timer->stop();
            }
            break;
        case 10:
        case 11:
            // Stopped before posting, so that the result is posted only once.
            m_Timer->stop();
            Post(9);
            break;
        default:
            m_Timer->stop();
            Post(1);
            break;
    }
}

void CApplyProgressPage::OnNext() { Post(1); }

}  // namespace liveupgrade
