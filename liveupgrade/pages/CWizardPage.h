#pragma once

#include <QPointer>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <atomic>
#include <memory>

#include "liveupgrade/config/CUpdaterConfig.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPixmap;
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

    // The page keeps its own copy: an update's setup may put another command under the same
    // id in the tables while the page, or a worker it started, still reads its Parameters.
    void SetCommand(const CCommandDef* command)
    {
        m_Command = command ? std::make_shared<const CCommandDef>(*command) : nullptr;
    }
    QWidget* Create(QWidget* parent);
    void Destroy();
    QWidget* Window() const { return m_Window; }
    int DialogId() const { return m_DialogId; }

    virtual void OnNext() { Post(1); }
    virtual void OnBack() { Post(2); }
    virtual void OnCancel() { Post(3); }
    // Waits for the page's worker threads (the frame is closing).
    virtual void Join() {}
    // The frame is closing: a worker that is still waited for may need the window side of
    // the program (a setup's message box), so its events go on being handled meanwhile.
    void SetClosing() { m_Closing = true; }

protected:
    virtual void Build() = 0;
    // Most pages show the wizard's picture on their left and their controls in an etched frame
    // beside it.
    virtual bool HasPicture() const { return true; }
    void Post(int event);
    CUpdaterApp* App() const;
    bool Param(const QString& name, QString& value) const;
    QLabel* AddLabel(const QString& text, const QString& name = QString(), bool sunken = false);
    // A page's heading with its icon before it (the icon's id as its name).
    QLabel* AddHeading(const QString& text, int iconId, QStyle::StandardPixmap icon);
    void AddButtonRow(const QString& back = QStringLiteral("< 戻る(&B)"),
                      const QString& next = QStringLiteral("次へ(&N) >"),
                      const QString& cancel = QStringLiteral("中止(&C)"));
    // The row of a page that ends the wizard: only "閉じる(&C)" shows.
    void AddClosingRow();
    // Btn1/Btn2/Btn3 of pages 136, 143 and 147: present and empty hides, other text is a caption.
    void ApplyButtonParams(QPushButton* one, QPushButton* two, QPushButton* three, bool showBack);
    // The guidance rules of pages 136 and 140; returns false when the page skips itself.
    bool ApplyGuidance(QLabel* label, bool withFile);
    // Its GuidanceText, and with withFile its GuidanceFile, into label; false when the file
    // named gives no text, and the page has then skipped itself.
    bool ApplyGuidanceText(QLabel* label, bool withFile);

    CUpdateWizardDlg* m_Frame;
    int m_DialogId;
    std::shared_ptr<const CCommandDef> m_Command;
    QPointer<QWidget> m_Window;
    void JoinThread(QThread*& thread) const;
    bool m_Closing = false;

    QPushButton* m_Next = nullptr;
    QPushButton* m_Cancel = nullptr;
    QPushButton* m_Back = nullptr;
    class QVBoxLayout* m_Body = nullptr;
};

// Item line and total text of pages 137 and 138.
QString ItemLine(const CUpdateItem& item, const QString& label, bool withLabel);
QString TotalText(float kilobytes);
// The picture on the left of the pages.
QPixmap WizardPicture();

}  // namespace liveupgrade
