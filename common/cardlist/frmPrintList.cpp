/*
 * Turns the choices made in a dialog into one print or preview job over the rows of a card list.
 * SubPrintJob checks the rows, asks its questions, sets the shared printer state and target, and
 * hands a fresh ListPrintJob to drawPages, which picks the drawing routine by format and kind. The
 * kind is taken from the shared card state in the constructor, so that state must be set before
 * the dialog is created; rows, search keys and provider can be replaced later. The job reports
 * back through PrCancelFlg and skipped, which decide how the document ends. Closing and destroying
 * both pass through unload.
 */
#include "common/cardlist/frmPrintList.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/cardlist/CardFormats.h"
#include "common/cardlist/FixedLayouts.h"
#include "common/cardlist/ListOrder.h"
#include "common/cardlist/ListPrintJob.h"
#include "common/cards/CardForms.h"
#include "common/cards/CardWindows.h"
#include "common/cards/CardsState.h"
#include "common/cards/basList.h"
#include "common/print/PrintState.h"
#include "common/print/basPrint2.h"
#include "common/print/basPrint3.h"
#include "common/print/basSetPrn.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/print/frmPreViewMain.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/basFormResize.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PreviewControl.h"

namespace common::cardlist {

namespace cc = common::cards;
namespace ms = common::basModalShow;

namespace {

// The two hints about A4 paper, upright and sideways; ProPrintMukiFlg and opt2Clicked switch
// lblPRType[0] between them.
const QString kPortrait = QStringLiteral("[用紙サイズ:Ａ４][印刷方向:縦向き]に設定してください。");
const QString kLandscape = QStringLiteral("[用紙サイズ:Ａ４][印刷方向:横向き]に設定してください。");

// Looks the list window up on each call and keeps no pointer to it. Without a window or a grid no
// row counts as selected.
class GridRows : public ListRows
{
public:
    int lastRow() const override { return cc::cardState().ListLastRow; }
    bool isSelected(int row) const override
    {
        cc::CardListWindow* list = cc::listWindow();
        auto* grid = list ? list->listGrid() : nullptr;
        return grid && grid->IsSelected(row + 1);
    }
    int32_t code(int row) const override { return cc::basList::FncGetRowRecSeqCd(int16_t(row)); }
};

// Decides by kind whether SubPrintJob asks about memos, and then only for the fixed format. Kinds
// 101, 401, 404 and 406 fall in the gaps between the ranges, so they print without the question.
bool asksMemo(int16_t k)
{
    return k == 102 || k == 103 || (k >= 301 && k <= 310) || k == 402 || k == 403 || k == 405 ||
           (k >= 407 && k <= 410) || (k >= 501 && k <= 511);
}

// Sets the left and top edge in mm. The row height is set for 401, 404 and 406 alone; for other
// kinds PrRowH stays as it came, so a job of kind 301 starts at 15 and 20 and keeps its own row
// height.
void fixedMargins(ListPrintJob& job)
{
    switch (job.kind) {
        case 401:
            job.PrLeft = 5;
            job.PrTop = 10;
            job.PrRowH = 5;
            break;
        case 404:
        case 406:
            job.PrLeft = 10;
            job.PrTop = 15;
            job.PrRowH = 7;
            break;
        default:
            job.PrLeft = 15;
            job.PrTop = 20;
            break;
    }
}

}  // namespace

std::shared_ptr<ListRows> FncListWindowRows() { return std::make_shared<GridRows>(); }

frmPrintList::frmPrintList(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    // unload takes the dialog out of the Dialogs collection by this name, so it must not change
    // while the dialog lives.
    setObjectName(QStringLiteral("frmPrintList"));
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    m_kind = cc::cardState().CardType;
    m_rows = FncListWindowRows();

    lblTitle = new QLabel(QStringLiteral("印刷します"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    auto* frame = new QGroupBox(QStringLiteral("印刷するものを選ぶ"), this);
    opt[0] = new QRadioButton(QStringLiteral("一覧表の選択行（反転個所）"), frame);
    opt[1] = new QRadioButton(QStringLiteral("一覧表示の全て"), frame);
    // Radio buttons exclude one another within one parent. The format pair needs a box of its own,
    // or choosing a format would clear the choice of rows.
    auto* formatFrame = new QGroupBox(frame);
    opt2[0] = new QRadioButton(QStringLiteral("固定ﾌｫｰﾏｯﾄ"), formatFrame);
    opt2[1] = new QRadioButton(QStringLiteral("一覧表の順番"), formatFrame);
    for (int i = 0; i < 2; ++i) {
        opt[i]->setObjectName(QStringLiteral("opt_%1").arg(i));
        opt2[i]->setObjectName(QStringLiteral("opt2_%1").arg(i));
    }
    opt[1]->setChecked(true);
    opt2[0]->setChecked(true);
    cboFontSize = new QComboBox(formatFrame);
    cboFontSize->setObjectName(QStringLiteral("cboFontSize"));
    for (int s = 6; s <= 11; ++s) cboFontSize->addItem(QString::number(s));
    cboFontSize->setCurrentText(QStringLiteral("9"));
    // The size goes to the list order alone; the fixed format, which is the one ticked at the
    // start, does not use it.
    cboFontSize->setEnabled(false);
    auto* rangeBox = new QVBoxLayout;
    rangeBox->addWidget(opt[0]);
    rangeBox->addWidget(opt[1]);
    auto* formatBox = new QVBoxLayout(formatFrame);
    formatBox->addWidget(opt2[0]);
    formatBox->addWidget(opt2[1]);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(new QLabel(QStringLiteral("ﾌｫﾝﾄｻｲｽﾞ"), formatFrame));
    fontRow->addWidget(cboFontSize);
    formatBox->addLayout(fontRow);
    auto* frameRow = new QHBoxLayout(frame);
    frameRow->addLayout(rangeBox);
    frameRow->addWidget(formatFrame);

    lblPRType[0] = new QLabel(kPortrait, this);
    lblPRType[1] =
        new QLabel(QStringLiteral("設定の確認は[プリンタの設定]で行ってください。"), this);
    for (int i = 0; i < 2; ++i) {
        lblPRType[i]->setObjectName(QStringLiteral("lblPRType_%1").arg(i));
        lblPRType[i]->setAlignment(Qt::AlignCenter);
    }
    chkPassWord = new QCheckBox(QStringLiteral("暗証番号・パスワードを印刷する"), this);
    chkPassWord->setObjectName(QStringLiteral("chkPassWord"));
    chkPassWord->setChecked(false);
    chkPassWord->setVisible(FncKindHasSecret(m_kind));

    const char* captions[] = {"印刷開始", "ﾌﾟﾘﾝﾀの設定", "閉じる", "印刷ﾌﾟﾚﾋﾞｭｰ"};
    auto* buttons = new QHBoxLayout;
    // Qt's tab order follows the order of creation, so the buttons are made in the order in which
    // they stand and not by index.
    for (int i : {0, 3, 1, 2}) {
        cmdPR[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        cmdPR[i]->setObjectName(QStringLiteral("cmdPR_%1").arg(i));
    }
    // Left to right: print, preview, printer set-up, close.
    for (int i : {0, 3, 1, 2}) buttons->addWidget(cmdPR[i]);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(frame);
    layout->addWidget(chkPassWord);
    layout->addWidget(lblPRType[0]);
    layout->addWidget(lblPRType[1]);
    layout->addLayout(buttons);

    // clicked answers the user and not setChecked, so the ticks set above do not run opt2Clicked;
    // the first hint comes from ProPrintMukiFlg below.
    connect(opt2[0], &QRadioButton::clicked, this, [this] { opt2Clicked(0); });
    connect(opt2[1], &QRadioButton::clicked, this, [this] { opt2Clicked(1); });
    connect(cmdPR[0], &QPushButton::clicked, this, [this] { SubPrintJob(0); });
    connect(cmdPR[3], &QPushButton::clicked, this, [this] { SubPrintJob(3); });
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

    // Held as a member until unload resets it, so the modal flag covers the whole life of the open
    // dialog.
    m_modal = std::make_unique<ms::ModalFlagGuard>();
    basSetPrn::SubTakePrinterSettings();
    ProPrintMukiFlg(isLandscapeKind(m_kind) ? 1 : 0);
    ProTitle(QStringLiteral("一覧表を印刷します"));
    setCaption();
    basFormResize::SubFormCenter(this, 0);
    cc::cardForms().Dialogs.Add(this);
}

// A dialog deleted without being closed still has to leave the Dialogs collection and give up its
// modal flag. After closeEvent this does nothing more.
frmPrintList::~frmPrintList() { unload(); }

// 0 is portrait and 1 landscape; another value is stored but leaves the hint as it is. Jobs take
// their orientation from the kind and the format, not from here.
void frmPrintList::ProPrintMukiFlg(uint8_t orientation)
{
    m_orientation = orientation;
    if (orientation == 0) lblPRType[0]->setText(kPortrait);
    if (orientation == 1) lblPRType[0]->setText(kLandscape);
}

// Fills a throw-away job just to learn the kind's title. An empty title gives the bare word; kind
// 301 gives "書籍の印刷".
void frmPrintList::setCaption()
{
    ListPrintJob captions;
    captions.kind = m_kind;
    SubSetKindCaptions(captions, m_provider.get());
    setWindowTitle(captions.KindTitle.isEmpty() ? QStringLiteral("印刷")
                                                : captions.KindTitle + QStringLiteral("の印刷"));
}

// An empty list counts as set: drawPages then prints no keys instead of asking the list window.
void frmPrintList::SubSetSearchKeys(const QStringList& keys) { m_searchKeys = keys; }

// The provider may name kinds of its own, so the window title set in the constructor is worked out
// again.
void frmPrintList::SubSetProvider(std::shared_ptr<ListPrintProvider> provider)
{
    m_provider = std::move(provider);
    setCaption();
}

void frmPrintList::ProTitle(const QString& title) { lblTitle->setText(title); }

// The rows are used without a null check from here on, so the pointer must hold an object.
void frmPrintList::SubSetRows(std::shared_ptr<ListRows> rows) { m_rows = std::move(rows); }

// The list order prints on landscape paper for any kind; the fixed format is upright for 401, 404
// and 406 only.
void frmPrintList::opt2Clicked(int index)
{
    cboFontSize->setEnabled(index == 1);
    const bool portrait = index == 0 && (m_kind == 401 || m_kind == 404 || m_kind == 406);
    lblPRType[0]->setText(portrait ? kPortrait : kLandscape);
}

// The order is: empty list, empty selection, confirmation (printing only), memo question. Each can
// return before the printer state is touched or the dialog hidden.
void frmPrintList::SubPrintJob(int index)
{
    const bool preview = index == 3;
    if (m_rows->lastRow() < 0) {
        ms::FncMsgBox(QStringLiteral("印刷する項目がありません"), ms::vbOKOnly);
        return;
    }
    // Stays 0 when all rows are wanted, and the prompt and the drawing routines take 0 in that
    // sense. That is why an empty selection must return here instead of going on.
    int selCount = 0;
    if (opt[0]->isChecked()) {
        for (int r = 0; r <= m_rows->lastRow(); ++r)
            if (m_rows->isSelected(r)) ++selCount;
        if (selCount == 0) {
            ms::FncMsgBox(QStringLiteral("印刷する行が選択されていません"),
                          ms::vbOKOnly | ms::vbSystemModal);
            return;
        }
    }
    if (!preview) {
        const QString prompt =
            selCount > 0 ? QString::number(selCount) +
                               QStringLiteral("件印刷します。プリンターの準備はよろしいですか?")
                         : QStringLiteral("全件印刷します。プリンターの準備はよろしいですか?");
        if (ms::FncMsgBox(prompt, ms::vbOKCancel | ms::vbSystemModal) != ms::vbOK) return;
    }
    // Passed on unchanged when the question is not asked, that is for the list order and for kinds
    // outside asksMemo.
    int memoAnswer = 7;
    const bool fixed = opt2[0]->isChecked();
    if (fixed && asksMemo(m_kind)) {
        raise();
        memoAnswer =
            ms::FncMsgBox(QStringLiteral("メモの印刷をしますか？"),
                          ms::vbYesNoCancel | ms::vbQuestion, QStringLiteral("メッセージ"));
        if (memoAnswer == ms::vbCancel) {
            // Without a provider Cancel closes the dialog; a provider can ask for it to stay open.
            // Either way nothing is printed.
            if (!m_provider || !m_provider->FncMemoCancelKeepsDialog()) close();
            return;
        }
    }
    // The paper the layout needs: A4 in the layout's orientation, whatever the set-up kept; the
    // set-up's printer and colour mode apply.
    const bool landscape = fixed ? isLandscapeKind(m_kind) : true;
    if (preview) {
        // m_preview is a QPointer, so the tests of it further down also notice a preview that has
        // been deleted in the meantime.
        m_preview = new frmPreViewMain(this);
        common::PrnOrientation = landscape ? 1 : 0;
        common::PrnPaperSize = platform::printer::kPaperA4;
        basPrint2::SubSetPrinter(basPrint2::kTargetPreview, m_preview);
        m_preview->SubStartDoc();
    } else {
        // A refusal ends the job while the dialog is still visible, so there is nothing to
        // restore.
        if (!basPrint3::FncPrintKill(false)) return;
        common::PrnOrientation = landscape ? 1 : 0;
        common::PrnPaperSize = platform::printer::kPaperA4;
        basPrint2::SubSetPrinter(basPrint2::kTargetPrinter);
    }
    hide();
    frmPrCancel* progress = frmPrCancel::Instance();
    progress->setProDispTYpe(preview ? 1 : 0);
    // The progress window is reached through a shared Instance; clearing the flag keeps an earlier
    // cancel from stopping this job.
    progress->setProFlgCancel(0);
    progress->show();

    clsPrint print;
    ListPrintJob job;
    job.print = &print;
    job.kind = m_kind;
    // The kind is tested again, so a tick on the hidden box of a kind without secrets has no
    // effect.
    job.printSecrets = FncKindHasSecret(m_kind) && chkPassWord->isChecked();
    print.SubSetObj(common::currentPrintTarget());
    print.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    QApplication::setOverrideCursor(Qt::BusyCursor);
    print.SubPrNew();
    print.FontName(QStringLiteral("ＭＳ 明朝"));
    drawPages(job, selCount, memoAnswer);
    QApplication::restoreOverrideCursor();

    // KillDoc comes before EndDoc, so the pages drawn so far are dropped when the document ends.
    if (job.PrCancelFlg != 0) {
        print.KillDoc();
        print.EndDoc();
        frmPrCancel::Unload();
        if (m_preview) delete m_preview.data();
        // Cleared so that no later drawing goes to the preview deleted above.
        common::PrnTarget = nullptr;
    } else {
        print.EndDoc();
        frmPrCancel::Unload();
        // Told after the document has ended: cards that could not be printed do not hold up the
        // others.
        if (job.skipped > 0)
            ms::FncMsgBox(
                QStringLiteral("印刷できなかったカードがあります（%1件）。").arg(job.skipped),
                ms::vbOKOnly);
        if (preview && m_preview) {
            // "印刷実行" of the preview prints the same job on the printer.
            connect(m_preview, &frmPreViewMain::PrExecute, this, [this, selCount, memoAnswer] {
                // This ends the modal loop below, but exec returns only when this handler is done,
                // so the printing is over before the preview is deleted.
                if (m_preview) m_preview->close();
                if (!basPrint3::FncPrintKill(false)) return;
                basPrint2::SubSetPrinter(basPrint2::kTargetPrinter);
                // A printer object and job of their own, so no page or counter of the preview runs
                // on into the printout. The captured count and memo answer spare the user the
                // questions a second time.
                clsPrint again;
                ListPrintJob second;
                second.print = &again;
                second.kind = m_kind;
                second.printSecrets = FncKindHasSecret(m_kind) && chkPassWord->isChecked();
                again.SubSetObj(common::currentPrintTarget());
                again.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
                again.SubPrNew();
                frmPrCancel::Instance()->setProFlgCancel(0);
                drawPages(second, selCount, memoAnswer);
                if (second.PrCancelFlg != 0) again.KillDoc();
                again.EndDoc();
            });
            m_preview->SubEndDoc();
            m_preview->exec();
            // The preview is a child of this dialog and would otherwise stay in memory until the
            // dialog itself goes.
            delete m_preview.data();
            common::PrnTarget = nullptr;
        }
    }
    setEnabled(true);
    show();
}

// Prepares the job and then hands it to one drawing routine. The preview and the printout started
// from it both come through here, so both begin with cleared counters and the same margins,
// captions, keys and columns.
void frmPrintList::drawPages(ListPrintJob& job, int selCount, int memoAnswer)
{
    job.PrCancelFlg = 0;
    job.GraphScaled = 0;
    job.PrCardCnt = 0;
    job.CardPersonNm.clear();
    fixedMargins(job);
    SubSetKindCaptions(job, m_provider.get());
    QStringList keys;
    // Keys given by the caller win, even an empty list; next comes the list window, and without
    // one there are no keys.
    if (m_searchKeys) {
        keys = *m_searchKeys;
    } else if (cc::CardListWindow* list = cc::listWindow()) {
        keys = list->FncSearchKeys();
    }
    // Qualified because the member function of the same name hides the free one here.
    common::cardlist::SubSetSearchKeys(job, keys);
    job.searched = !keys.isEmpty();
    SubSetFixedColumns(job);
    // Tested before the kind, since the list order has one routine for all kinds.
    if (opt2[1]->isChecked()) {
        SubPrListOrder(job, *m_rows, selCount, cboFontSize->currentText().toFloat(),
                       m_provider.get());
        return;
    }
    switch (job.kind) {
        case 401:
            SubPrGolfSheets(job, *m_rows, selCount);
            return;
        case 404:
            SubPrSeisekiCards(job, *m_rows, selCount);
            return;
        case 406:
            SubPrFreeCards(job, *m_rows, selCount);
            return;
        case 101:
            // Address entries come from the provider; without one this kind draws nothing.
            if (m_provider) SubPrAddressList(job, *m_rows, selCount, *m_provider);
            return;
        default:
            if (FncHasFixedLayout(job.kind))
                SubPrFixedList(job, *m_rows, selCount, memoAnswer, m_provider.get());
    }
}

void frmPrintList::closeEvent(QCloseEvent* event)
{
    unload();
    event->accept();
}

void frmPrintList::unload()
{
    if (m_unloaded) return;
    // Set before the signal goes out, so a slot that closes the dialog again finds nothing left to
    // do and UnloadForm is sent once.
    m_unloaded = true;
    cc::cardForms().Dialogs.Remove(objectName());
    m_modal.reset();
    Q_EMIT UnloadForm();
}

}  // namespace common::cardlist
