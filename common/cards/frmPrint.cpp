/*
 * Runs a print or a preview of an owner window's pages from a small dialog. Both take the same
 * path: paper and orientation go into the program's print globals, SubSetPrinter selects the
 * target, and runOwner calls the owner's FncPrStart under a progress window while the dialog is
 * hidden. A preview also brackets the drawing with SubStartDoc and SubEndDoc on its own window.
 * The constructor takes the modal flag and registers the dialog; unload gives both back.
 */
#include "common/cards/frmPrint.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "common/cards/CardForms.h"
#include "common/print/PrintState.h"
#include "common/print/basPrint2.h"
#include "common/print/basPrint3.h"
#include "common/print/basSetPrn.h"
#include "common/print/frmPrCancel.h"
#include "common/print/frmPreViewMain.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basFormResize.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PreviewControl.h"

namespace common::cards {

namespace {
const QString kPortrait = QStringLiteral("[用紙サイズ:Ａ４][印刷方向:縦向き]に設定してください。");
const QString kLandscape = QStringLiteral("[用紙サイズ:Ａ４][印刷方向:横向き]に設定してください。");
}  // namespace

frmPrint::frmPrint(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("印刷"));
    lblTitle = new QLabel(QStringLiteral("印刷します"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblPRType0 = new QLabel(kPortrait, this);
    lblPRType0->setObjectName(QStringLiteral("lblPRType_0"));
    lblPRType0->setAlignment(Qt::AlignCenter);
    lblPRType1 = new QLabel(QStringLiteral("設定の確認は[プリンタの設定]で行ってください。"), this);
    lblPRType1->setObjectName(QStringLiteral("lblPRType_1"));
    lblPRType1->setAlignment(Qt::AlignCenter);
    const char* captions[] = {"印刷開始", "ﾌﾟﾘﾝﾀの設定", "閉じる", "印刷ﾌﾟﾚﾋﾞｭｰ"};
    // The index is the button's number, not its place: 0 prints, 1 sets the printer up, 2 closes
    // and 3 previews, while the grid shows them from left to right as 0, 3, 1, 2.
    for (int i = 0; i < 4; ++i) {
        cmdPR[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        cmdPR[i]->setObjectName(QStringLiteral("cmdPR_%1").arg(i));
    }
    auto* grid = new QGridLayout(this);
    grid->addWidget(lblTitle, 0, 0, 1, 4);
    grid->addWidget(lblPRType0, 1, 0, 1, 4);
    grid->addWidget(lblPRType1, 2, 0, 1, 4);
    chkPassWord = new QCheckBox(QStringLiteral("暗証番号・パスワードを印刷する"), this);
    chkPassWord->setObjectName(QStringLiteral("chkPassWord"));
    chkPassWord->hide();
    grid->addWidget(chkPassWord, 4, 0, 1, 4);
    grid->addWidget(cmdPR[0], 3, 0);
    grid->addWidget(cmdPR[3], 3, 1);
    grid->addWidget(cmdPR[1], 3, 2);
    grid->addWidget(cmdPR[2], 3, 3);

    connect(cmdPR[0], &QPushButton::clicked, this, &frmPrint::SubPrint);
    connect(cmdPR[3], &QPushButton::clicked, this, &frmPrint::SubPreview);
    // The printer set-up: the hidden print control's dialog keeps the chosen orientation, paper
    // and colour mode for the jobs of this program.
    VSPrinter1 = new platform::printer::PreviewControl(this);
    VSPrinter1->setObjectName(QStringLiteral("VSPrinter1"));
    VSPrinter1->hide();
    connect(cmdPR[1], &QPushButton::clicked, this, [this] {
        if (basSetPrn::FncIsWinNT())
            basSetPrn::SubGetPrtSetting(*VSPrinter1);
        else
            basSetPrn::SubShowPrtSetup(this);
    });
    connect(cmdPR[2], &QPushButton::clicked, this, &QDialog::close);

    m_modal = std::make_unique<common::basModalShow::ModalFlagGuard>();
    // The settings of the current printer become the program's, until the user changes them.
    basSetPrn::SubTakePrinterSettings();
    basFormResize::SubFormCenter(this, 0);
    cardForms().Dialogs.Add(this);
}

frmPrint::~frmPrint() { unload(); }

void frmPrint::ProPrintMukiFlg(uint8_t orientation)
{
    m_orientation = orientation;
    // 1 means landscape; every other number counts as portrait, here and where the print globals
    // are set.
    lblPRType0->setText(orientation == 1 ? kLandscape : kPortrait);
}

void frmPrint::ProTitle(const QString& title) { lblTitle->setText(title); }

void frmPrint::ProPassWordPrint(bool offer)
{
    // Each call clears the tick, so a choice made for an earlier sheet does not carry over.
    chkPassWord->setChecked(false);
    chkPassWord->setVisible(offer);
}

bool frmPrint::FncPassWordPrint() const
{
    // isHidden() tells whether the box itself was hidden, not whether it can be seen. runOwner
    // hides the whole dialog while the owner draws, and isVisible() would then be false even for a
    // ticked box.
    return !chkPassWord->isHidden() && chkPassWord->isChecked();
}

void frmPrint::showEvent(QShowEvent* event)
{
    basUniChgAnsi::SubFormEnable(objectName(), false);
    QDialog::showEvent(event);
}

void frmPrint::SubPrint()
{
    // A false answer ends the print before the globals or the target are touched.
    if (!basPrint3::FncPrintKill(false)) return;
    // The layout needs A4 in its orientation: the print target gets them.
    common::PrnPaperSize = int16_t(platform::printer::kPaperA4);
    common::PrnOrientation = m_orientation == 1 ? 1 : 0;
    basPrint2::SubSetPrinter(basPrint2::kTargetPrinter);
    runOwner(0);
}

void frmPrint::SubPreview()
{
    m_preview = new frmPreViewMain(this);
    common::PrnPaperSize = int16_t(platform::printer::kPaperA4);
    common::PrnOrientation = m_orientation == 1 ? 1 : 0;
    basPrint2::SubSetPrinter(basPrint2::kTargetPreview, m_preview);
    m_preview->SubStartDoc();
    // The owner draws between SubStartDoc and SubEndDoc. With no owner, or one that drew nothing,
    // the preview window is deleted without being shown. m_preview is a QPointer, so it reads null
    // if the window was destroyed during the drawing.
    const bool drawn = runOwner(1);
    if (drawn && m_preview) {
        m_preview->SubEndDoc();
        m_preview->exec();
    }
    if (m_preview) delete m_preview.data();
    show();
}

bool frmPrint::runOwner(uint8_t dispType)
{
    hide();
    frmPrCancel* progress = frmPrCancel::Instance();
    progress->setProDispTYpe(dispType);
    progress->show();
    bool drawn = false;
    if (m_owner) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        drawn = m_owner->FncPrStart(0);
        QApplication::restoreOverrideCursor();
    }
    frmPrCancel::Unload();
    setEnabled(true);
    // After a print the dialog comes back here; after a preview SubPreview shows it, once the
    // preview window has closed.
    if (dispType == 0) {
        delete m_preview.data();
        show();
    }
    return drawn;
}

void frmPrint::closeEvent(QCloseEvent* event)
{
    unload();
    event->accept();
}

void frmPrint::unload()
{
    // closeEvent and the destructor both come here; the flag lets only the first call do the work.
    if (m_unloaded) return;
    m_unloaded = true;
    cardForms().Dialogs.Remove(objectName());
    basUniChgAnsi::SubFormEnable(objectName(), true);
    m_modal.reset();
}

}  // namespace common::cards
