#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <memory>

#include "common/ui/basModalShow.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace platform::printer {
class PreviewControl;
}

namespace common {
class frmPreViewMain;
}

namespace common::cards {

// What the window that opens the print dialog offers: it draws its pages through clsPrint on
// the current print target and answers whether it drew any.
class PrintOwner
{
public:
    virtual ~PrintOwner() = default;
    virtual bool FncPrStart(int16_t pShoriNo) = 0;
};

// "印刷": stands before every print of a card or a golf score sheet. It tells the paper and
// orientation the owner's layout needs (and sets them on the print target), lets the user set
// the printer up, and starts a print or a preview of the owner's FncPrStart. It stays open for
// another print until it is closed; the modal-busy flag is 1 while it is up.
class frmPrint : public QDialog
{
    Q_OBJECT

public:
    explicit frmPrint(QWidget* parent = nullptr);
    ~frmPrint() override;

    void ProPrintMukiFlg(uint8_t orientation);
    void ProTitle(const QString& title);
    void SubSetForm(PrintOwner* owner) { m_owner = owner; }
    // Offers the tick "暗証番号・パスワードを印刷する" (unticked) for a sheet that holds a PIN or
    // a password; without the tick such a sheet prints it masked.
    void ProPassWordPrint(bool offer);
    // Whether the tick is offered and ticked.
    bool FncPassWordPrint() const;

    // The buttons' work, callable as the clicks are.
    void SubPrint();
    void SubPreview();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Hides the dialog, lets the owner draw with the progress window up, shows the dialog
    // again; true when pages were drawn.
    bool runOwner(uint8_t dispType);
    void unload();

    QLabel* lblTitle = nullptr;
    QLabel* lblPRType0 = nullptr;
    QLabel* lblPRType1 = nullptr;
    QPushButton* cmdPR[4] = {};
    platform::printer::PreviewControl* VSPrinter1 = nullptr;
    QCheckBox* chkPassWord = nullptr;
    PrintOwner* m_owner = nullptr;
    uint8_t m_orientation = 0;
    QPointer<frmPreViewMain> m_preview;
    std::unique_ptr<common::basModalShow::ModalFlagGuard> m_modal;
    bool m_unloaded = false;
};

}  // namespace common::cards
