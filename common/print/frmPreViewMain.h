#pragma once

#include <QDialog>
#include <QRect>
#include <array>
#include <cstdint>
#include <optional>

class QPushButton;

namespace platform::printer {
class PreviewControl;
}

namespace common {

// The print preview window ("印刷プレビュー"): the owner starts a document, draws every page
// through clsPrint on vsPrn, ends the document and shows the window modally. Everything in it
// scales with the window. Its print and preview set-up buttons are there but hidden.
class frmPreViewMain : public QDialog
{
    Q_OBJECT

public:
    explicit frmPreViewMain(QWidget* parent = nullptr);
    ~frmPreViewMain() override;

    platform::printer::PreviewControl* vsPrn() const { return m_vsPrn; }
    QPushButton* cmdPR(int index) const { return m_cmdPR[size_t(index)]; }

    // pOrient in the printer's numbering: 1 portrait, 2 landscape.
    void SUbSetOrientation(int16_t pOrient);
    void SubStartDoc();
    // Ends the document and shows the normal mouse pointer, keeping the one that was showing
    // for when the window goes.
    void SubEndDoc();

Q_SIGNALS:
    void PrExecute(platform::printer::PreviewControl* control);
    // The window is going; the owner lets go of it.
    void ULoadForm();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void unload();
    void onPrintClicked();
    void onSetupClicked();

    platform::printer::PreviewControl* m_vsPrn = nullptr;
    std::array<QPushButton*, 3> m_cmdPR{};
    QSize m_loadSize;
    QRect m_loadPreview;
    std::array<QRect, 3> m_loadButtons{};
    std::optional<Qt::CursorShape> m_keptCursor;
    bool m_unloaded = false;
};

}  // namespace common
