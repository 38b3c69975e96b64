/*
 * Offers printing or previewing and runs the opener's SetForm for either, with the ticked choices
 * packed into one number. The opener sets the public fields before showing the dialog, because
 * showEvent turns them into captions and visible boxes. Both paths choose the output target first,
 * keep the cancel window up while SetForm runs and unload it afterwards.
 */
#include "homeledger/cashbook/frmPRSELECT.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/print/PrintState.h"
#include "common/print/basPrint2.h"
#include "common/print/frmPrCancel.h"
#include "common/print/frmPreViewMain.h"

namespace homeledger {

frmPRSELECT::frmPRSELECT(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPRSELECT"));
    setWindowTitle(QStringLiteral("印刷"));
    auto* box = new QVBoxLayout(this);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblMuki = new QLabel(this);
    lblMuki->setObjectName(QStringLiteral("lblMuki"));
    chkHimoku = new QCheckBox(QStringLiteral("非表示項目は印刷しない"), this);
    chkHimoku->setObjectName(QStringLiteral("chkHimoku"));
    chkList = new QCheckBox(QStringLiteral("予算比較表も印刷する"), this);
    chkList->setObjectName(QStringLiteral("chkList"));
    box->addWidget(lblTitle);
    box->addWidget(lblMuki);
    box->addWidget(chkHimoku);
    box->addWidget(chkList);
    auto* buttons = new QHBoxLayout;
    cmdPrint = new QPushButton(QStringLiteral("印刷開始"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPreview = new QPushButton(QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ"), this);
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdPreview);
    buttons->addWidget(cmdClose);
    box->addLayout(buttons);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPRSELECT::onPrint);
    connect(cmdPreview, &QPushButton::clicked, this, &frmPRSELECT::onPreview);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

// The fields are read at each show, so one dialog can serve several openings. A choice that is not
// offered is also unticked, since kind() looks at the tick and not at whether the box is visible.
void frmPRSELECT::showEvent(QShowEvent* event)
{
    lblTitle->setText(TitleCap);
    lblMuki->setText(
        ProPrintMukiFlg == 0
            ? QStringLiteral("[用紙サイズ:Ａ４][印刷方向:縦向き]に設定してください。")
            : QStringLiteral("[用紙サイズ:Ａ４][印刷方向:横向き]に設定してください。"));
    chkList->setVisible(ProListFlg == 1);
    chkHimoku->setVisible(ProHimokuFlg == 1);
    if (ProListFlg != 1) chkList->setChecked(false);
    if (ProHimokuFlg != 1) chkHimoku->setChecked(false);
    QDialog::showEvent(event);
}

void frmPRSELECT::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    // The base handler may refuse the close, so the signal waits for its verdict.
    if (event->isAccepted()) Q_EMIT UloadForm();
}

int16_t frmPRSELECT::kind() const
{
    // Both boxes ticked give 3, the list alone 2, the hidden-columns choice alone 1.
    return int16_t(2 * (chkList->isChecked() ? 1 : 0) + (chkHimoku->isChecked() ? 1 : 0));
}

void frmPRSELECT::onPrint()
{
    if (!SetForm) return;
    common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPrinter);
    common::frmPrCancel* cancel = common::frmPrCancel::Instance();
    cancel->setProDispTYpe(0);
    cancel->show();
    // SetForm takes the kind by reference, so it needs a variable of its own. Its answer is not
    // used here; only the preview depends on it.
    int16_t k = kind();
    SetForm(k);
    common::frmPrCancel::Unload();
    ProPreViewCancelFlg = 0;
}

void frmPRSELECT::onPreview()
{
    if (!SetForm) return;
    auto* preview = new common::frmPreViewMain(this);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    // The preview becomes the target before the document starts, and its orientation counts from
    // 1: portrait 0 is passed as 1, landscape 1 as 2.
    common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPreview, preview);
    preview->SUbSetOrientation(int16_t(ProPrintMukiFlg + 1));
    preview->SubStartDoc();
    common::frmPrCancel* cancel = common::frmPrCancel::Instance();
    cancel->setProDispTYpe(1);
    cancel->show();
    int16_t k = kind();
    ProPreViewCancelFlg = SetForm(k);
    common::frmPrCancel::Unload();
    preview->SubEndDoc();
    // The document is ended in either case. On the answer 1 the preview closes without being run,
    // and WA_DeleteOnClose frees it; with another answer it runs modally and must not be touched
    // afterwards.
    if (ProPreViewCancelFlg == 1) {
        ProPreViewCancelFlg = 0;
        preview->close();
        return;
    }
    preview->exec();
}

}  // namespace homeledger
