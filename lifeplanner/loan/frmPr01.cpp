/*
 * Leads the user through printing or previewing: the buttons end in cmdPR_Click, and run carries
 * out a whole print or preview. run hides the dialog, binds the shared print target, opens a
 * frmCancel window and emits CmdPrStart; the owner draws inside that call and reports back through
 * setPrintDone. The cancel button's signal is passed on to the owner as SetCancelFlag, so stopping
 * is up to the owner's drawing. m_busy spans the run, refusing a second run and any close, and
 * afterwards the dialog appears again.
 */
#include "lifeplanner/loan/frmPr01.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/print/PrintState.h"
#include "common/print/basPrint2.h"
#include "common/print/basPrint3.h"
#include "common/print/basSetPrn.h"
#include "common/print/frmPreViewMain.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/basFormResize.h"
#include "common/ui/basModalShow.h"
#include "platform/printer/PreviewControl.h"

namespace lifeplanner {
namespace {
namespace modal = common::basModalShow;

Qt::WindowFlags fixedDialog()
{
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
           Qt::WindowCloseButtonHint;
}
}  // namespace

// Besides building the window, this takes over the printer's settings and sets the suite's modal
// flag, which closeEvent clears again.
frmPr01::frmPr01(QWidget* owner) : QDialog(owner, fixedDialog())
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("印刷"));
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
    auto* layout = new QVBoxLayout(this);
    lblTitle = new QLabel(QStringLiteral("○○を印刷します"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblPRType = new QLabel(QStringLiteral("Ａ４用紙　縦向き　に印刷します"), this);
    lblPRType->setObjectName(QStringLiteral("lblPRType"));
    auto* lblPrSet =
        new QLabel(QStringLiteral("設定の確認は[プリンタの設定]で行ってください。"), this);
    lblPrSet->setObjectName(QStringLiteral("lblPrSet"));
    for (QLabel* label : {lblTitle, lblPRType, lblPrSet}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    // Listed in the order shown, not by index: the preview button is second from the left yet has
    // index 3, so it is stored in cmdPR[3] and calls cmdPR_Click(3).
    const struct
    {
        int index;
        const char* caption;
    } order[] = {{0, "印刷"}, {3, "印刷ﾌﾟﾚﾋﾞｭｰ"}, {1, "ﾌﾟﾘﾝﾀの設定"}, {2, "閉じる"}};
    for (const auto& b : order) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(QStringLiteral("cmdPR_%1").arg(b.index));
        // The lambda outlives the loop and the local array, so it takes a copy of the index.
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, index] { cmdPR_Click(index); });
        cmdPR[size_t(b.index)] = button;
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    VSPrinter1 = new platform::printer::PreviewControl(this);
    VSPrinter1->setObjectName(QStringLiteral("VSPrinter1"));
    VSPrinter1->hide();
    // A fixed border: the family can neither resize nor maximise the window.
    setFixedSize(common::ui::twipsRect(0, 0, 5400, 4020).size().expandedTo(sizeHint()));

    // The printer's own settings are the starting point of every print from here.
    common::basSetPrn::SubTakePrinterSettings();
    common::basFormResize::SubFormCenter(this, 0);
    modal::SubSetModalFlg(1);
}

frmPr01::~frmPr01() = default;

// The label shows the trimmed text, while TitleCap returns it as it was given.
void frmPr01::setTitleCap(const QString& text)
{
    m_titleCap = text;
    lblTitle->setText(text.trimmed());
}

void frmPr01::setPRCap(const QString& text)
{
    m_prCap = text;
    lblPRType->setText(text.trimmed());
}

// A negative size, the initial state, makes run leave the shared paper size and orientation as
// they are.
void frmPr01::setPaper(int16_t paperSize, int16_t orientation)
{
    m_paperSize = paperSize;
    m_orientation = orientation;
}

// Takes the button's index, not its position; an index outside 0 to 3 does nothing.
void frmPr01::cmdPR_Click(int index)
{
    switch (index) {
        case 0:
            run(false);
            break;
        case 1:
            // The orientation, paper and colour chosen here become the saved print settings
            // that every print from this dialog applies to its target.
            if (common::basSetPrn::FncIsWinNT())
                common::basSetPrn::SubGetPrtSetting(*VSPrinter1);
            else
                common::basSetPrn::SubShowPrtSetup(this);
            break;
        case 2:
            close();
            break;
        case 3:
            run(true);
            break;
        default:
            break;
    }
}

// Relies on CmdPrStart being handled directly: emit returns once the owner has drawn, so the code
// after it can close the cancel window and judge the result.
void frmPr01::run(bool preview)
{
    // Events are processed during a run, so a second request could arrive before the first has
    // ended.
    if (m_busy) return;
    // Checked before anything is changed, so a refusal leaves no cursor, flag or hidden window to
    // restore. A preview skips the check.
    if (!preview && !common::basPrint3::FncPrintKill(false))
        return;  // its message was shown; the dialog stays for another try
    m_busy = true;
    hide();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    if (m_paperSize >= 0) {
        common::PrnPaperSize = m_paperSize;
        common::PrnOrientation = m_orientation;
    }
    if (preview) {
        m_preview = new common::frmPreViewMain(this);
        common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPreview, m_preview);
        m_preview->SubStartDoc();
    } else {
        common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPrinter);
    }
    if (!mMsgWin) {
        mMsgWin = new frmCancel(preview ? 1 : 0, this);
        // Signal joined to signal: the cancel window's request leaves this dialog as
        // SetCancelFlag.
        connect(mMsgWin, &frmCancel::CmdCancelClick, this, &frmPr01::SetCancelFlag);
        mMsgWin->show();
        // Lets the cancel window paint before the owner's drawing occupies the thread.
        QCoreApplication::processEvents();
    }
    // Cleared for each run, so that a true left from an earlier one cannot open an unfinished
    // preview.
    m_printDone = false;
    Q_EMIT CmdPrStart();
    // A confirmed cancel closes the window without deleting it. Deleting it here empties the
    // QPointer, and the next run builds a new one with the caption for its own mode.
    if (mMsgWin) {
        mMsgWin->close();
        delete mMsgWin.data();
    }
    if (preview) {
        // A drawing that was not reported complete skips the preview window and goes straight to
        // the clean-up.
        if (m_printDone && m_preview) {
            m_preview->SubEndDoc();
            m_preview->exec();
        }
        // exec has returned by now, so the preview can go; the shared target is cleared with it so
        // that it does not outlast the window.
        delete m_preview.data();
        common::PrnTarget = nullptr;
    }
    QApplication::restoreOverrideCursor();
    m_busy = false;
    show();
}

// A close during a run is refused, since run is still using the dialog and its windows. Otherwise
// the first close deletes both helper windows, tells the owner and clears the modal flag.
void frmPr01::closeEvent(QCloseEvent* event)
{
    if (m_busy) {
        event->ignore();
        return;
    }
    if (!m_closed) {
        // Set before QDialog::closeEvent, which calls reject on a visible dialog; reject relies on
        // the flag to tell that call from Esc.
        m_closed = true;
        delete mMsgWin.data();
        delete m_preview.data();
        Q_EMIT ULoadForm();
        modal::SubSetModalFlg(0);
    }
    QDialog::closeEvent(event);
}

// dispType 1 selects the preview wording and any other value the printing wording; run passes 1 or
// 0.
frmCancel::frmCancel(uint8_t dispType, QWidget* parent) : QDialog(parent, fixedDialog())
{
    setObjectName(QStringLiteral("frmCancel"));
    const bool preview = dispType == 1;
    setWindowTitle(preview ? QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ中") : QStringLiteral("印刷中"));
    auto* layout = new QVBoxLayout(this);
    auto* lbl = new QLabel(preview ? QStringLiteral("ただいま印刷ﾌﾟﾚﾋﾞｭｰ中・・・")
                                   : QStringLiteral("ただいま印刷中・・・"),
                           this);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    lbl->setAlignment(Qt::AlignCenter);
    layout->addWidget(lbl);
    auto* cmdCancel = new QPushButton(
        preview ? QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ中止") : QStringLiteral("印刷中止"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(cmdCancel, 0, Qt::AlignCenter);
    // A fixed border: the family can neither resize nor maximise the window.
    setFixedSize(common::ui::twipsRect(0, 0, 3015, 1845).size().expandedTo(sizeHint()));
    common::basFormResize::SubFormCenter(this, 0);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        // Answering anything but Yes leaves the window open and the drawing goes on.
        if (modal::FncMsgBox(QStringLiteral("印刷をキャンセルします。よろしいですか？"),
                             modal::vbYesNo,
                             QStringLiteral("印刷中止確認ﾒｯｾｰｼﾞ")) == modal::vbYes) {
            Q_EMIT CmdCancelClick();
            close();
        }
    });
}

// Esc arrives here with m_closed false and is turned into close. closeEvent then sets the flag and
// the base class calls back, and this time the dialog is really rejected.
void frmPr01::reject()
{
    if (m_closed)
        QDialog::reject();
    else
        close();
}

}  // namespace lifeplanner
