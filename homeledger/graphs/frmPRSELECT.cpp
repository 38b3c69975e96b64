#include "homeledger/graphs/frmPRSELECT.h"

#include "common/print/basPrint3.h"
#include "common/print/frmPrCancel.h"
#include "common/ui/UiMetrics.h"

namespace homeledger {

frmPRSELECT::frmPRSELECT(QWidget* parent) : PrintStartDialog(parent, QStringLiteral("frmPRSELECT"))
{
    using common::ui::twipsRect;
    chkKoumokuSel = new QCheckBox(QStringLiteral("非表示項目は印刷しない"), this);
    chkKoumokuSel->setObjectName(QStringLiteral("chkKoumokuSel"));
    chkKoumokuSel->setGeometry(twipsRect(1620, 1140, 3045, 255));
    chkSyusi = new QCheckBox(QStringLiteral("予算比較表も印刷する"), this);
    chkSyusi->setObjectName(QStringLiteral("chkSyusi"));
    chkSyusi->setGeometry(twipsRect(1620, 1620, 3495, 225));
}

int16_t frmPRSELECT::shorino() const
{
    return int16_t((chkKoumokuSel->isChecked() ? 1 : 0) + 2 * (chkSyusi->isChecked() ? 1 : 0));
}

void frmPRSELECT::onLoad()
{
    ProPreViewCancelFlg = 0;
    chkKoumokuSel->setVisible(m_himokuFlg == 1);
    chkSyusi->setVisible(m_listFlg == 1);
}

void frmPRSELECT::onPrintClicked(bool preview)
{
    if (!preview && !common::basPrint3::FncPrintKill(false)) return;
    // Also in modal use: the cancel window belongs to this dialog, so it takes the click.
    showCancelWindow(preview);
    int16_t code = shorino();
    ProPreViewCancelFlg = 0;
    setBusy(true);
    prepareTarget(preview);
    if (m_owner && m_owner->PRStart(code) == 1) ProPreViewCancelFlg = 1;
    common::frmPrCancel::Unload();
    if (preview) {
        const bool drop = ProPreViewCancelFlg != 0;
        ProPreViewCancelFlg = 0;
        finishPreview(drop);
    }
    setBusy(false);
    if (m_closeAsked) close();
}

void frmPRSELECT::onCloseClicked()
{
    // 閉じる works at any time; during a drawing the dialog goes once the owner is done with
    // it, since the drawing runs inside this dialog's click.
    if (busy()) {
        m_closeAsked = true;
        return;
    }
    close();
}

void frmPRSELECT::onUnload() { m_printModal = 0; }

}  // namespace homeledger
