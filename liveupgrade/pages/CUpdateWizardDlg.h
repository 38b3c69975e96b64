#pragma once

#include <QDialog>
#include <QEvent>
#include <array>
#include <memory>

#include "liveupgrade/config/CUpdaterConfig.h"

namespace liveupgrade {

class CUpdaterApp;
class CWizardPage;

// The wizard's event message: posted to the frame by pages, functions and worker threads.
class UpdaterEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 1);
    explicit UpdaterEvent(int number, int lParam = 0)
        : QEvent(kType), m_Number(number), m_LParam(lParam)
    {
    }
    int m_Number;
    int m_LParam;
};

// The modal wizard frame: one page at a time, driven by the run mode's action table.
class CUpdateWizardDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CUpdateWizardDlg(CUpdaterApp* app, QWidget* parent = nullptr);
    ~CUpdateWizardDlg() override;

    // Thread-safe: queues the event for the frame.
    void PostEvent(int event, int lParam = 0);
    // Thread-safe: an update's setup reads it from its own thread.
    QString GetCurrentCommand() const;

    bool OnEvent(int event, int lParam);
    bool DoAction(int event);
    void ShowPage(const CCommandDef& command);
    void AskCancel();

    CWizardPage* CurrentPage() const { return m_pCurPage; }
    // The page object of a dlgno (0 to 11), null for others.
    CWizardPage* PageOf(int dlgno) const;
    CUpdaterApp* App() const { return m_App; }
    // The result the wizard ended with (-1, 0, or the cancel result 0 as a rejected dialog).
    int EndResult() const { return m_EndResult; }

    void reject() override;

protected:
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void EndWizard(int result);
    void SetCurrentCommand(const QString& id);

    CUpdaterApp* m_App;
    QString m_CurCmd;
    std::shared_ptr<ActionTable> m_Actions;
    CWizardPage* m_pCurPage = nullptr;
    std::array<std::unique_ptr<CWizardPage>, 12> m_Pages;
    QWidget* m_PageArea = nullptr;
    int m_EndResult = 0;
    bool m_Ended = false;
};

}  // namespace liveupgrade
