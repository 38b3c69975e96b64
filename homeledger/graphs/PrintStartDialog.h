#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;

namespace platform::printer {
class PreviewControl;
}

namespace common {
class clsPrint;
class frmPreViewMain;
}  // namespace common

namespace homeledger {

// What the ledger's print dialogs share: the small window "印刷" with its title, the paper
// hint, the buttons 印刷開始 (cmdPR_0), ﾌﾟﾘﾝﾀの設定 (cmdPR_1), 閉じる (cmdPR_2) and
// 印刷ﾌﾟﾚﾋﾞｭｰ (cmdPR_3), the busy flag, the printer set-up kept for the dialog's next prints,
// and the preparation of the print target. Each dialog says what a print and a preview draw.
//
// The window is built (its load steps run) when the title is first set, so an opener sets
// what the load reads before TitleCap. While the dialog is loaded the application's
// modal-busy flag is 1 and the dialog is in the dialog collection; it leaves both and raises
// ULoadForm as the last step of its unload.
class PrintStartDialog : public QDialog
{
    Q_OBJECT

public:
    ~PrintStartDialog() override;

    // The text of lblTitle; the first call builds the window.
    void setTitleCap(const QString& caption);
    // The paper the pages are laid out for: 0 portrait, 1 landscape. It selects the hint and
    // the orientation the dialog sets on the print target (any other value: portrait).
    void setProPrintMukiFlg(uint8_t flag);
    uint8_t ProPrintMukiFlg() const { return m_muki; }

    // 1 from the start of a print or preview until its drawing (and preview window) is done.
    bool busy() const { return m_busy; }
    bool loaded() const { return m_loaded; }

    QPushButton* cmdPR(int index) const { return m_cmdPR[size_t(index)]; }
    // The hidden control whose printer dialog serves ﾌﾟﾘﾝﾀの設定.
    platform::printer::PreviewControl* vsPrnDialog() const { return m_vsPrnDialog; }

Q_SIGNALS:
    void ULoadForm();

protected:
    explicit PrintStartDialog(QWidget* parent, const QString& formName);

    // Runs once, when the window is built, after the shared steps.
    virtual void onLoad() {}
    // A click on 印刷開始 (preview false) or 印刷ﾌﾟﾚﾋﾞｭｰ (true) while the dialog is idle.
    virtual void onPrintClicked(bool preview) = 0;
    // A click on 閉じる; the default closes.
    virtual void onCloseClicked();
    // Released before ULoadForm is raised.
    virtual void onUnload() {}

    void setBusy(bool busy);
    // Makes the print target current and sets A4 and the orientation of the layout on it:
    // the printer object for a print, a new preview window (kept in previewWindow()) for a
    // preview, with its document started.
    void prepareTarget(bool preview);
    common::frmPreViewMain* previewWindow() const;
    // Shows the preview window modally and lets go of it when it closes; with drop it goes
    // unseen.
    void finishPreview(bool drop);
    // The cancel window of print loops, as a window of this dialog so that it takes clicks
    // whatever the dialog's modality.
    void showCancelWindow(bool preview);
    // Points the drawing object at the prepared target, on A4 at the layout's scale, with the
    // pages' pen and font.
    static void startA4Print(common::clsPrint& print);
    // True once the cancel window's button was pressed; lets the window take its clicks first.
    static std::function<bool()> cancelPoll();

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Escape, like the close box, closes only an idle dialog, and unloads it.
    void reject() override;

    QLabel* lblTitle = nullptr;
    std::array<QLabel*, 2> lblPRType{};
    std::array<QPushButton*, 4> m_cmdPR{};

private:
    void load();
    void unload();
    void applyHint();
    void onSetupClicked();

    platform::printer::PreviewControl* m_vsPrnDialog = nullptr;
    QPointer<QDialog> m_preview;  // the frmPreViewMain of the current preview
    uint8_t m_muki = 0;
    bool m_busy = false;
    bool m_loaded = false;
    bool m_unloaded = false;
};

}  // namespace homeledger
