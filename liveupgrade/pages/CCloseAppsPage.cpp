/*
 * Closes the running applications that stand in the way of the update, after the user's consent
 * where the configuration provides a text for it. StartClosing runs the closing command on a
 * thread, and a timer on the window's thread waits for that thread and posts its result as the
 * page's answer.
 */
#include "liveupgrade/pages/CCloseAppsPage.h"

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

CCloseAppsPage::~CCloseAppsPage() { Join(); }

void CCloseAppsPage::Join() { JoinThread(m_Thread); }

void CCloseAppsPage::Build()
{
    m_Text = AddLabel(
        QStringLiteral(
            "アップデート対象のアプリケーションが動作中です。\nアップデートを実行するためにアプリケ"
            "ーションを終了します。\n\nアプリケーションを終了してアップデートを続ける場合は「次へ」"
            "を押してください。\n\nアップデートをしない場合は「中止」を押してください。"),
        QStringLiteral("ctl1048"));
    m_Exit = new QCheckBox(QStringLiteral("アプリケーションを終了する(&E)"), m_Window);
    m_Exit->setObjectName(QStringLiteral("ctl1051"));
    m_Body->addWidget(m_Exit);
    AddButtonRow();
    m_Back->hide();
    m_Back->setEnabled(false);
    // Next follows the check box, so the page cannot be continued before the user has agreed.
    m_Next->setEnabled(false);
    QObject::connect(m_Exit, &QCheckBox::toggled, m_Window,
                     [this](bool on) { m_Next->setEnabled(on); });
    QString text;
    if (Param(QStringLiteral("GuidanceText"), text) && !text.isEmpty()) m_Text->setText(text);
    if (Param(QStringLiteral("AppExitText"), text) && !text.isEmpty()) {
        m_Exit->setText(text);
    } else {
        // Without a text for the check box there is nothing to agree to, and closing starts as
        // soon as the page is built.
        m_Exit->hide();
        StartClosing();
    }
}

void CCloseAppsPage::OnNext()
{
    if (m_Exit->isChecked()) StartClosing();
}

void CCloseAppsPage::StartClosing()
{
    // With both controls hidden the user cannot start the closing a second time.
    m_Next->hide();
    m_Exit->hide();
    QString text;
    if (Param(QStringLiteral("GuidanceText2"), text))
        m_Text->setText(text);
    else
        m_Text->setText(
            QStringLiteral("アプリケーションを終了中です。\n\nしばらくお待ちください。"));
    m_Result = 0;
    Join();
    CUpdaterApp* app = App();
    const std::shared_ptr<const CCommandDef> command = m_Command;
    // Runs on a thread because the closing may wait long for the applications, while the window
    // has to stay responsive.
    m_Thread = QThread::create([this, app, command] {
        app->log.Trace(QStringLiteral("Begin:CloseThreadFunction"));
        const CCommandDef empty;
        m_Result = app->executer.execCloseApplications(command ? *command : empty);
        app->log.Trace(QStringLiteral("End:CloseThreadFunction"));
    });
    m_Thread->start();
    auto* timer = new QTimer(m_Window);
    QThread* thread = m_Thread;
    QObject::connect(timer, &QTimer::timeout, m_Window, [this, timer, thread] {
        // m_Result is read only after the thread has finished, so the value posted is the final
        // one.
        if (thread->isRunning()) return;
        // Stopped first, so that the result is posted only once.
        timer->stop();
        Post(m_Result);
    });
    timer->start(500);
}

}  // namespace liveupgrade
