#include "liveupgrade/pages/CUpdateWizardDlg.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMutexLocker>
#include <QVBoxLayout>

#include "liveupgrade/app/CUpdaterApp.h"
#include "liveupgrade/pages/CAboutDlg.h"
#include "liveupgrade/pages/CModeSelectDlg.h"
#include "liveupgrade/pages/UpdaterPages.h"
#include "platform/ui/SessionEnd.h"

namespace liveupgrade {

CUpdateWizardDlg::CUpdateWizardDlg(CUpdaterApp* app, QWidget* parent) : QDialog(parent), m_App(app)
{
    setObjectName(QStringLiteral("CUpdateWizardDlg"));
    setWindowTitle(QStringLiteral("Orvanta オンライン アップデート"));
    setModal(true);
    resize(420, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_PageArea = new QWidget(this);
    m_PageArea->setLayout(new QVBoxLayout);
    m_PageArea->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_PageArea);

    m_Pages[0] = std::make_unique<CConnectPromptPage>(this, 146);
    m_Pages[1] = std::make_unique<CGuidancePage>(this, 136);
    m_Pages[2] = std::make_unique<CUpdateSelectPage>(this, 137);
    m_Pages[3] = std::make_unique<CDownloadConfirmPage>(this, 138);
    m_Pages[4] = std::make_unique<CSimProgressPage>(this, 139);
    m_Pages[5] = std::make_unique<CCompletionPage>(this, 140);
    m_Pages[6] = std::make_unique<CNothingNewPage>(this, 141);
    m_Pages[7] = std::make_unique<CConnectingPage>(this, 142);
    m_Pages[8] = std::make_unique<CConnectMethodPage>(this, 143);
    m_Pages[9] = std::make_unique<CSchedulePage>(this, 147);
    m_Pages[10] = std::make_unique<CApplyProgressPage>(this, 148);
    m_Pages[11] = std::make_unique<CCloseAppsPage>(this, 151);

    m_App->postEvent = [this](int event) { PostEvent(event); };
    m_App->m_pWizard = this;
    m_App->m_pWizardWindow = this;

    // Opening: the start command, the entry's window mode, then event 0.
    m_App->log.Infom(QStringLiteral("Start Mode:%1").arg(m_App->m_RunMode));
    CConfigEntry* entry = m_App->m_pEntry;
    m_Actions = entry ? entry->m_CmdActionTbl : nullptr;
    m_CurCmd =
        !m_App->m_StartCmd.isEmpty() ? m_App->m_StartCmd : (entry ? entry->m_InitCmd : QString());
    if (entry && entry->m_WindowMode == QLatin1String("AlwaysTop"))
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    PostEvent(0);
}

CUpdateWizardDlg::~CUpdateWizardDlg()
{
    // Nothing more happens in the run: events still queued are not acted on, and the page on
    // show stops its timers with its window, so no further work starts.
    m_Ended = true;
    if (m_pCurPage) {
        m_pCurPage->Destroy();
        m_pCurPage = nullptr;
    }
    for (auto& page : m_Pages) {
        if (!page) continue;
        page->SetClosing();
        page->Join();
    }
    if (m_App->m_pWizard == this) m_App->m_pWizard = nullptr;
    if (m_App->m_pWizardWindow == this) m_App->m_pWizardWindow = nullptr;
    m_App->postEvent = nullptr;
}

CWizardPage* CUpdateWizardDlg::PageOf(int dlgno) const
{
    return dlgno >= 0 && dlgno < 12 ? m_Pages[static_cast<size_t>(dlgno)].get() : nullptr;
}

void CUpdateWizardDlg::PostEvent(int event, int lParam)
{
    QCoreApplication::postEvent(this, new UpdaterEvent(event, lParam));
}

void CUpdateWizardDlg::customEvent(QEvent* event)
{
    if (event->type() == UpdaterEvent::kType) {
        auto* e = static_cast<UpdaterEvent*>(event);
        OnEvent(e->m_Number, e->m_LParam);
    }
}

void CUpdateWizardDlg::EndWizard(int result)
{
    m_Ended = true;
    m_EndResult = result;
    done(result);
}

bool CUpdateWizardDlg::OnEvent(int event, int lParam)
{
    if (m_Ended) return false;
    m_App->log.Trace(QStringLiteral("Event:CurCmd=%1:ExecCmd=%2:LParam=%3")
                         .arg(m_CurCmd)
                         .arg(event)
                         .arg(lParam));
    if (event == 3) {
        if (!DoAction(3)) AskCancel();
        return true;
    }
    if (event == -1) {
        EndWizard(-1);
        return true;
    }
    DoAction(event);
    return true;
}

QString CUpdateWizardDlg::GetCurrentCommand() const
{
    QMutexLocker lock(&m_App->configuration.TablesLock());
    return m_CurCmd;
}

void CUpdateWizardDlg::SetCurrentCommand(const QString& id)
{
    QMutexLocker lock(&m_App->configuration.TablesLock());
    m_CurCmd = id;
}

bool CUpdateWizardDlg::DoAction(int event)
{
    std::shared_ptr<CCommandDef> command;
    {
        // Only the lookup is guarded: what the command then does may take long and may show a
        // page that extends the tables itself.
        QMutexLocker lock(&m_App->configuration.TablesLock());
        if (!m_Actions || m_Actions->isEmpty()) return false;
        std::shared_ptr<CActionDef> found;
        for (auto it = m_Actions->constBegin(); it != m_Actions->constEnd(); ++it) {
            const auto& a = it.value();
            if (a && a->m_Now == m_CurCmd && a->m_CmdNo == event) {
                found = a;
                break;
            }
        }
        if (!found) return false;
        CConfigEntry* entry = m_App->m_pEntry;
        if (!entry || !entry->m_CmdDefineTbl) return false;
        const auto cmdIt = entry->m_CmdDefineTbl->constFind(found->m_Next);
        if (cmdIt == entry->m_CmdDefineTbl->constEnd() || !cmdIt.value()) return false;
        command = cmdIt.value();
    }
    if (command->m_Type.compare(QLatin1String("dialog"), Qt::CaseInsensitive) == 0) {
        SetCurrentCommand(command->m_Id);
        ShowPage(*command);
    } else if (command->m_Type.compare(QLatin1String("function"), Qt::CaseInsensitive) == 0) {
        const int result = m_App->executer.Execute(*command);
        if (result == -1) EndWizard(0);
        PostEvent(result);
    }
    SetCurrentCommand(command->m_Id);
    return true;
}

void CUpdateWizardDlg::ShowPage(const CCommandDef& command)
{
    if (isVisible() != (command.m_Visible != 0)) {
        if (command.m_Visible)
            show();
        else
            hide();
    }
    if (m_pCurPage) {
        m_pCurPage->Destroy();
        m_pCurPage = nullptr;
    }
    if (command.m_DlgNo == -2) {
        PostEvent(1);
        return;
    }
    if (command.m_DlgNo == -1) {
        EndWizard(0);
        return;
    }
    CWizardPage* page = PageOf(command.m_DlgNo);
    if (!page) return;
    page->SetCommand(&command);
    m_pCurPage = page;
    QWidget* window = page->Create(m_PageArea);
    m_PageArea->layout()->addWidget(window);
    // Bringing the frame to the front also ends an "AlwaysTop" mode's topmost state: the run is
    // kept above other windows only until its first page asks for the user.
    if (windowFlags() & Qt::WindowStaysOnTopHint) setWindowFlag(Qt::WindowStaysOnTopHint, false);
    // The page's first steps may already have moved the wizard on (a page that skips itself).
    if (!isVisible()) show();
    raise();
    activateWindow();
    if (command.m_Visible && page->Window()) page->Window()->show();
    if (page->Window()) {
        if (auto* next = page->Window()->findChild<QWidget*>(QStringLiteral("ctl1")))
            next->setFocus();
    }
    m_App->log.Trace(
        QStringLiteral("Change dialog=%1:dlgno=%2").arg(command.m_Id).arg(command.m_DlgNo));
}

void CUpdateWizardDlg::AskCancel()
{
    // At the session's end nobody is there to answer: the run ends as a confirmed cancel ends
    // it, its work folder removed; work a page's worker is doing is waited for as after that
    // answer (a run still busy when the session's grace ends is one the next start recovers).
    const int answer =
        platform::ui::SessionEnd::ending()
            ? int(QMessageBox::Yes)
            : m_App->showMessage(
                  QStringLiteral("オンラインアップデートを中止します。\nよろしいですか？"),
                  QStringLiteral("オンラインアップデート中止の確認"),
                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::Warning, true);
    if (answer != QMessageBox::Yes) return;
    CConfigEntry* entry = m_App->m_pEntry;
    if (entry && !entry->m_CancelCmd.isEmpty()) {
        SetCurrentCommand(entry->m_CancelCmd);
        DoAction(0);
        return;
    }
    EndWizard(QDialog::Rejected);
}

void CUpdateWizardDlg::reject()
{
    // Esc on a page is that page's Cancel; on the bare frame it asks.
    if (m_pCurPage && m_pCurPage->Window()) {
        m_pCurPage->OnCancel();
        return;
    }
    AskCancel();
}

void CUpdateWizardDlg::contextMenuEvent(QContextMenuEvent* event)
{
    // The desktop owns the window menu here, so the version item lives in the frame's own menu.
    QMenu menu(this);
    QAction* about =
        menu.addAction(QStringLiteral("Orvanta オンラインアップデートのﾊﾞｰｼﾞｮﾝ情報(&A)..."));
    if (menu.exec(event->globalPos()) == about) CAboutDlg(this).exec();
}

void CUpdateWizardDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (!m_Ended) AskCancel();
}

}  // namespace liveupgrade
