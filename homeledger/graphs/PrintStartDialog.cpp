/*
 * Runs the small window from which a print or preview is started, and holds the steps its printing
 * code shares. load and unload frame the dialog's life, registering it and setting the modal flag,
 * then undoing both. For a job, prepareTarget chooses the printer or a new preview window,
 * startA4Print ties the drawing object to the current target, and finishPreview ends and shows the
 * preview. While m_busy is set, closing and starting a second job are refused, because cancelPoll
 * lets events run in the middle of drawing.
 */
#include "homeledger/graphs/PrintStartDialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "common/print/PrintState.h"
#include "common/print/basPrint2.h"
#include "common/print/basSetPrn.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/print/frmPreViewMain.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKakei.h"
#include "platform/printer/PreviewControl.h"
#include "platform/printer/Printer.h"
#include "platform/ui/Twips.h"

namespace homeledger {

namespace {

constexpr int kPaperA4 = 9;

const QString kHintPortrait =
    QStringLiteral("[用紙サイズ:Ａ４][印刷方向:縦向き]に設定してください。");
const QString kHintLandscape =
    QStringLiteral("[用紙サイズ:Ａ４][印刷方向:横向き]に設定してください。");

// Swallows only TargetError, so a printer that refuses a setting does not stop the job. Settings
// are wrapped one by one: a refused paper size still leaves the orientation to be tried.
template <class F>
void tryStep(F&& f)
{
    try {
        f();
    } catch (const platform::printer::TargetError&) {
    }
}

}  // namespace

PrintStartDialog::PrintStartDialog(QWidget* parent, const QString& formName) : QDialog(parent)
{
    using common::ui::twipsRect;
    setObjectName(formName);
    setWindowTitle(QStringLiteral("印刷"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    setFixedSize(twipsRect(0, 0, 5400, 4020).size());

    lblTitle = new QLabel(QStringLiteral("○○を印刷します"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setGeometry(twipsRect(0, 120, 5355, 285));

    for (int i = 0; i < 2; ++i) {
        QLabel* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblPRType_%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9));
        label->setGeometry(twipsRect(30, 2730 + 240 * i, 5385, 240));
        lblPRType[size_t(i)] = label;
    }
    // The upper line follows the orientation through applyHint; the lower one stays as set here.
    lblPRType[0]->setText(kHintPortrait);
    lblPRType[1]->setText(QStringLiteral("設定の確認は[プリンタの設定]で行ってください。"));

    struct ButtonDesign
    {
        const char16_t* caption;
        int left, width;
    };
    // Indices as the click handler dispatches them; from left to right 0, 3, 1, 2.
    const ButtonDesign designs[4] = {
        {u"印刷開始", 150, 1080},
        {u"ﾌﾟﾘﾝﾀの設定", 2790, 1410},
        {u"閉じる", 4320, 930},
        {u"印刷ﾌﾟﾚﾋﾞｭｰ", 1350, 1320},
    };
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromUtf16(designs[i].caption), this);
        button->setObjectName(QStringLiteral("cmdPR_%1").arg(i));
        button->setGeometry(twipsRect(designs[i].left, 3510, designs[i].width, 370));
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then start
        // a print.
        button->setAutoDefault(false);
        m_cmdPR[size_t(i)] = button;
    }
    connect(m_cmdPR[0], &QPushButton::clicked, this, [this] {
        // Clicks can arrive while a job is drawing, since cancelPoll processes events; the flag
        // keeps a second job from starting inside the first.
        if (!m_busy) onPrintClicked(false);
    });
    connect(m_cmdPR[3], &QPushButton::clicked, this, [this] {
        if (!m_busy) onPrintClicked(true);
    });
    connect(m_cmdPR[1], &QPushButton::clicked, this, &PrintStartDialog::onSetupClicked);
    connect(m_cmdPR[2], &QPushButton::clicked, this, &PrintStartDialog::onCloseClicked);

    m_vsPrnDialog = new platform::printer::PreviewControl(this);
    m_vsPrnDialog->setObjectName(QStringLiteral("vsPrnDialog"));
    m_vsPrnDialog->hide();
}

// Covers a dialog destroyed without being closed; after a normal close unload returns at once.
PrintStartDialog::~PrintStartDialog() { unload(); }

void PrintStartDialog::setTitleCap(const QString& caption)
{
    // Loads the dialog even before it is shown, so the caption is set after onLoad has run and is
    // not overwritten by it. The later showEvent then finds it loaded.
    if (!m_loaded) load();
    lblTitle->setText(caption);
}

// 0 is portrait and 1 landscape. Before loading, the value is only stored and load shows the hint;
// other values leave the hint text as it is, and prepareTarget treats them as portrait.
void PrintStartDialog::setProPrintMukiFlg(uint8_t flag)
{
    m_muki = flag;
    if (m_loaded) applyHint();
}

void PrintStartDialog::applyHint()
{
    if (m_muki == 0)
        lblPRType[0]->setText(kHintPortrait);
    else if (m_muki == 1)
        lblPRType[0]->setText(kHintLandscape);
}

void PrintStartDialog::showEvent(QShowEvent* event)
{
    if (!m_loaded) load();
    QDialog::showEvent(event);
}

void PrintStartDialog::load()
{
    // Set before anything else, so that a setTitleCap call from within onLoad does not load again.
    m_loaded = true;
    m_busy = false;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    applyHint();
    DlgForms().Add(this);
    common::basModalShow::SubSetModalFlg(1);
    // The settings of the next print are the printer's until the user sets them up here.
    common::basSetPrn::SubTakePrinterSettings();
    // Comes last, when the dialog is registered, the modal flag is up and the printer settings
    // have been taken.
    onLoad();
}

// Undoes load once. One close can come here twice, as QDialog's closeEvent itself calls reject,
// and the destructor follows later; m_unloaded stops the repeats. Removal goes by object name, so
// the name must not change while the dialog is loaded. The signal goes out last, when the rest has
// been undone.
void PrintStartDialog::unload()
{
    if (!m_loaded || m_unloaded) return;
    m_unloaded = true;
    onUnload();
    DlgForms().Remove(objectName());
    basKakei::SubMainForeground();
    common::basModalShow::SubSetModalFlg(0);
    Q_EMIT ULoadForm();
}

void PrintStartDialog::closeEvent(QCloseEvent* event)
{
    // Closing from the frame would free what the drawing under way still uses.
    if (m_busy) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
    if (event->isAccepted()) unload();
}

// Escape arrives here without a close event, so the busy check and unload are needed in this path
// too.
void PrintStartDialog::reject()
{
    if (m_busy) return;
    QDialog::reject();
    unload();
}

void PrintStartDialog::onCloseClicked() { close(); }

void PrintStartDialog::setBusy(bool busy) { m_busy = busy; }

void PrintStartDialog::onSetupClicked()
{
    if (common::basSetPrn::FncIsWinNT())
        common::basSetPrn::SubGetPrtSetting(*m_vsPrnDialog);
    else
        common::basSetPrn::SubShowPrtSetup(this);
}

common::frmPreViewMain* PrintStartDialog::previewWindow() const
{
    return static_cast<common::frmPreViewMain*>(m_preview.data());
}

// Call before startA4Print, which draws on whatever target is current. The orientation is counted
// from 0 for the preview and from 1 for the printer: landscape is 1 there and 2 here.
void PrintStartDialog::prepareTarget(bool preview)
{
    const int orientation = m_muki == 1 ? 1 : 0;  // the preview's numbering
    if (!preview) {
        common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPrinter);
        auto& printer = platform::printer::systemPrinter();
        tryStep([&] { printer.setPaperSize(kPaperA4); });
        tryStep([&] { printer.setOrientation(orientation + 1); });
        return;
    }
    auto* window = new common::frmPreViewMain(this);
    m_preview = window;
    common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPreview, window);
    platform::printer::PreviewControl* control = window->vsPrn();
    tryStep([&] { control->setPaperSize(kPaperA4); });
    tryStep([&] { control->setOrientation(orientation); });
    // The preview's document is opened only after paper and orientation are set; finishPreview
    // closes it with SubEndDoc.
    window->SubStartDoc();
}

// Does nothing when there is no preview window. With drop the pages are ended but not shown;
// otherwise exec holds the caller until the user leaves the preview, and only then is the window
// deleted.
void PrintStartDialog::finishPreview(bool drop)
{
    common::frmPreViewMain* preview = previewWindow();
    if (!preview) return;
    preview->SubEndDoc();
    if (!drop) preview->exec();
    preview->close();
    delete preview;
}

void PrintStartDialog::startA4Print(common::clsPrint& print)
{
    // The target has to be attached first, as the scale and pen settings below are meant for it.
    print.SubSetObj(common::currentPrintTarget());
    try {
        print.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    } catch (const platform::printer::TargetError&) {
        // A target that refuses the paper still draws at the layout's own scale.
    }
    print.DrawStyle(0);
    print.DrawWidth(1);
    // A starting font only; GraphPrint's header switches to its own.
    print.FontName(QStringLiteral("ＭＳ 明朝"));
}

// The poll handed to the drawing code. Processing events is what lets a click on the cancel window
// take effect during a long job; it also delivers other input, so setBusy(true) should be in force
// while it is used. The flag reads -1 once the user has cancelled.
std::function<bool()> PrintStartDialog::cancelPoll()
{
    common::frmPrCancel* cancel = common::frmPrCancel::Instance();
    return [cancel] {
        QCoreApplication::processEvents();
        return cancel->ProFlgCancel() == -1;
    };
}

void PrintStartDialog::showCancelWindow(bool preview)
{
    common::frmPrCancel* cancel = common::frmPrCancel::Instance();
    // The cancel window is one shared instance, so it is moved to the dialog now printing. Its
    // window flags are passed along because setParent without them would turn it into an embedded
    // child; setParent also hides it, hence the show afterwards.
    if (cancel->parentWidget() != this) cancel->setParent(this, cancel->windowFlags());
    cancel->setProDispTYpe(preview ? 1 : 0);
    cancel->show();
}

}  // namespace homeledger
