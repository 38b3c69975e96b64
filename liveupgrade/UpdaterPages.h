#pragma once

#include "liveupgrade/CUpdateDownloader.h"
#include "liveupgrade/CUpdateUnpacker.h"
#include "liveupgrade/CUpdaterConfig.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <atomic>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QThread;
class QTimer;

namespace liveupgrade {

class CUpdateWizardDlg;
class CUpdaterApp;
class CUpdateDownloader;
class CUpdateUnpacker;
struct CUpdateItem;

// What every page keeps with the frame. The page object lives as long as the frame; its
// window is made when the page is shown and destroyed when the next page replaces it.
// Controls carry their dialog ids as object names ("ctl1" Next, "ctl2" Cancel, "ctl3" Back).
class CWizardPage
{
public:
    CWizardPage(CUpdateWizardDlg* frame, int dialogId) : m_Frame(frame), m_DialogId(dialogId) {}
    virtual ~CWizardPage();

    void SetCommand(const CCommandDef* command) { m_Command = command; }
    QWidget* Create(QWidget* parent);
    void Destroy();
    QWidget* Window() const { return m_Window; }
    int DialogId() const { return m_DialogId; }

    virtual void OnNext() { Post(1); }
    virtual void OnBack() { Post(2); }
    virtual void OnCancel() { Post(3); }
    // Waits for the page's worker threads (the frame is closing).
    virtual void Join() {}

protected:
    virtual void Build() = 0;
    void Post(int event);
    CUpdaterApp* App() const;
    bool Param(const QString& name, QString& value) const;
    QLabel* AddLabel(const QString& text, const QString& name = QString(), bool sunken = false);
    void AddButtonRow(const QString& back = QStringLiteral("< 戻る(&B)"), const QString& next = QStringLiteral("次へ(&N) >"),
                      const QString& cancel = QStringLiteral("中止(&C)"));
    // Btn1/Btn2/Btn3 of pages 136, 143 and 147: present and empty hides, other text is a caption.
    void ApplyButtonParams(QPushButton* one, QPushButton* two, QPushButton* three, bool showBack);
    // The guidance rules of pages 136 and 140; returns false when the page skips itself.
    bool ApplyGuidance(QLabel* label, bool withFile);

    CUpdateWizardDlg* m_Frame;
    int m_DialogId;
    const CCommandDef* m_Command = nullptr;
    QPointer<QWidget> m_Window;
    QPushButton* m_Next = nullptr;
    QPushButton* m_Cancel = nullptr;
    QPushButton* m_Back = nullptr;
    class QVBoxLayout* m_Body = nullptr;
};

class CConnectPromptPage : public CWizardPage   // 146
{
public:
    using CWizardPage::CWizardPage;
protected:
    void Build() override;
};

class CGuidancePage : public CWizardPage   // 136
{
public:
    using CWizardPage::CWizardPage;
protected:
    void Build() override;
};

class CUpdateSelectPage : public CWizardPage   // 137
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

class CDownloadConfirmPage : public CWizardPage   // 138
{
public:
    using CWizardPage::CWizardPage;
protected:
    void Build() override;
};

class CSimProgressPage : public CWizardPage   // 139
{
public:
    using CWizardPage::CWizardPage;
protected:
    void Build() override;
private:
    int m_Phase[4] = {0, 0, 0, 0};
    int m_Overall = 0;
};

class CCompletionPage : public CWizardPage   // 140
{
public:
    using CWizardPage::CWizardPage;
    void OnNext() override;
protected:
    void Build() override;
private:
    QCheckBox* m_ReleaseNote = nullptr;
};

class CNothingNewPage : public CWizardPage   // 141
{
public:
    using CWizardPage::CWizardPage;
protected:
    void Build() override;
};

class CConnectingPage : public CWizardPage   // 142
{
public:
    using CWizardPage::CWizardPage;
    ~CConnectingPage() override;
    void Join() override;
protected:
    void Build() override;
private:
    std::atomic<int> m_Result{0};
    QThread* m_Worker = nullptr;
};

class CConnectMethodPage : public CWizardPage   // 143
{
public:
    using CWizardPage::CWizardPage;
    void OnNext() override;
protected:
    void Build() override;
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

class CSchedulePage : public CWizardPage   // 147
{
public:
    using CWizardPage::CWizardPage;
    void OnNext() override;
protected:
    void Build() override;
private:
    QRadioButton* m_Auto = nullptr;
    QRadioButton* m_Manual = nullptr;
    QComboBox* m_Interval = nullptr;
    int64_t m_LastTime = 0;
    QString m_LastText;
};

// The browser page that downloads and installs the chosen updates in the background.
class CApplyProgressPage : public CWizardPage   // 148
{
public:
    using CWizardPage::CWizardPage;
    ~CApplyProgressPage() override;
    void OnNext() override;
    void Join() override;

    std::atomic<int> m_State{0};
protected:
    void Build() override;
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

// Closes the running applications in a worker thread.
class CCloseAppsPage : public CWizardPage   // 151
{
public:
    using CWizardPage::CWizardPage;
    ~CCloseAppsPage() override;
    void OnNext() override;
    void Join() override;

    std::atomic<int> m_Result{0};
protected:
    void Build() override;
private:
    void StartClosing();
    QThread* m_Thread = nullptr;
    QLabel* m_Text = nullptr;
    QCheckBox* m_Exit = nullptr;
};

// Item line and total text of pages 137 and 138.
QString ItemLine(const CUpdateItem& item, const QString& label, bool withLabel);
QString TotalText(float kilobytes);

}  // namespace liveupgrade
