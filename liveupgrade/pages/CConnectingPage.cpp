#include "liveupgrade/pages/CConnectingPage.h"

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

#include "liveupgrade/app/CUpdateDownloader.h"
#include "liveupgrade/app/CUpdaterApp.h"
#include "liveupgrade/config/CCheckSchedule.h"
#include "liveupgrade/config/XmlSupport.h"
#include "liveupgrade/download/CUpdateUnpacker.h"
#include "liveupgrade/install/CProcessHelper.h"
#include "liveupgrade/pages/CUpdateWizardDlg.h"

namespace liveupgrade {

CConnectingPage::~CConnectingPage() { Join(); }

void CConnectingPage::Join() { JoinThread(m_Worker); }

void CConnectingPage::Build()
{
    QLabel* text = AddLabel(
        QStringLiteral("Orvantaのアップデートサイトに接続中です。\n\nしばらくお待ちください。"),
        QStringLiteral("ctl1018"));
    text->setAlignment(Qt::AlignCenter);
    ApplyGuidance(text, false);
    AddButtonRow();
    m_Next->hide();
    m_Back->hide();
    Join();
    m_Result = 0;
    const std::shared_ptr<const CCommandDef> command = m_Command;
    CUpdaterApp* app = App();
    m_Worker = QThread::create([this, command, app] {
        app->log.Trace(QStringLiteral("Begin:CommThreadFunction"));
        QString func;
        if (command) command->GetCommandParameter(QStringLiteral("ExecFunc"), func);
        const CCommandDef empty;
        const CCommandDef& c = command ? *command : empty;
        CFunctionExecuter& ex = app->executer;
        int result = 0;
        switch (numberOf(func)) {
            case 1:
                result = ex.execCheckUpdate(c);
                break;
            case 2:
                result = ex.execGetUpdateList(c);
                break;
            case 3:
                result = ex.execCountUpdates(c);
                break;
            case 4:
                result = ex.execDownload(c);
                break;
            case 5:
                result = ex.execSetup(c);
                break;
            case 15:
                result = ex.execCheckUpdaterUpdate(c);
                break;
            case 10:
                if (ex.execGetUpdateList(c) == 1 && ex.execCountUpdates(c) == 1 &&
                    ex.execDownload(c) == 1)
                    ex.execSetup(c);
                result = 1;
                break;
            default:
                result = 0;
                break;
        }
        m_Result = result;
        app->log.Trace(QStringLiteral("End:CommThreadFunction"));
    });
    m_Worker->start();
    auto* timer = new QTimer(m_Window);
    QThread* worker = m_Worker;
    QObject::connect(timer, &QTimer::timeout, m_Window, [this, timer, worker] {
        if (worker->isRunning()) return;
        timer->stop();
        Post(m_Result);
    });
    timer->start(100);
}

}  // namespace liveupgrade
