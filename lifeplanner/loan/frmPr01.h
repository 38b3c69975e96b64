#pragma once

#include <QDialog>
#include <QPointer>
#include <array>

class QLabel;
class QPushButton;

namespace common {
class frmPreViewMain;
}

namespace platform::printer {
class PreviewControl;
}

namespace lifeplanner {

class frmCancel;

// "印刷": the life planner's print dialog. It draws nothing itself: 印刷 and 印刷ﾌﾟﾚﾋﾞｭｰ bind
// the print target (the printer, or a new preview window), show the cancel window and raise
// CmdPrStart, in whose handler the owner draws its pages and then sets PrintDone. A preview is
// shown only when the owner's drawing completed. The owner sets the heading, the paper line and
// the paper its pages are laid out on.
class frmPr01 : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmPr01");

    explicit frmPr01(QWidget* owner = nullptr);
    ~frmPr01() override;

    QString TitleCap() const { return m_titleCap; }
    void setTitleCap(const QString& text);
    QString PRCap() const { return m_prCap; }
    void setPRCap(const QString& text);
    // The paper the owner's layout needs; applied to the target before every run.
    void setPaper(int16_t paperSize, int16_t orientation);
    // Set by the owner at the end of its drawing: true when every page was drawn.
    void setPrintDone(bool done) { m_printDone = done; }

    // The buttons: 0 印刷, 1 ﾌﾟﾘﾝﾀの設定, 2 閉じる, 3 印刷ﾌﾟﾚﾋﾞｭｰ.
    void cmdPR_Click(int index);

Q_SIGNALS:
    void CmdPrStart();
    void ULoadForm();
    void SetCancelFlag();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc closes as the close box does, so that the owner is told; the dialog's own rejection
    // runs only inside that close.
    void reject() override;

private:
    void run(bool preview);

    QString m_titleCap;
    QString m_prCap;
    int16_t m_paperSize = -1;
    int16_t m_orientation = 0;
    bool m_printDone = false;
    bool m_busy = false;
    bool m_closed = false;
    QPointer<frmCancel> mMsgWin;
    QPointer<common::frmPreViewMain> m_preview;

    QLabel* lblTitle = nullptr;
    QLabel* lblPRType = nullptr;
    std::array<QPushButton*, 4> cmdPR{};
    // Hidden: its printer dialog is ﾌﾟﾘﾝﾀの設定, whose choice the prints from here keep.
    platform::printer::PreviewControl* VSPrinter1 = nullptr;
};

// "印刷中": shown while the owner draws; its button asks before it raises CmdCancelClick.
class frmCancel : public QDialog
{
    Q_OBJECT
public:
    explicit frmCancel(uint8_t dispType, QWidget* parent = nullptr);

Q_SIGNALS:
    void CmdCancelClick();
};

}  // namespace lifeplanner
