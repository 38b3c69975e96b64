/*
 * Calculates one loan and shows the outcome in two grids and three note lines. Form_Load runs
 * once, from the constructor, and keeps both the raw result and the finished texts. Printing draws
 * from the kept texts, and the transfer to the owner works from the raw result together with the
 * owner's setting, so that setting should stay unchanged while the window is open. Closing by any
 * route passes through closeEvent, which saves the window's place and reports the last button to
 * the owner once.
 */
#include "lifeplanner/loan/frmLoan03.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/print/basPrint3.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/loan/LoanOwner.h"
#include "lifeplanner/loan/LoanPrint.h"
#include "lifeplanner/loan/frmPr01.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/PaperSize.h"

namespace lifeplanner {
namespace {

using platform::flexgrid::FlexGrid;

constexpr int kResultWidthTwips = 6630;
constexpr int kResultHeightTwips = 5835;

// No row or column is fixed, so the headings in row 0 and column 0 are ordinary cells filled from
// the table. Both scroll bars are off, which makes the height set by fitHeight necessary to reach
// the last row.
FlexGrid* makeResultGrid(QWidget* parent, const QString& name, int rows, int cols)
{
    auto* grid = new FlexGrid(parent);
    grid->setObjectName(name);
    grid->setRows(rows);
    grid->setCols(cols);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

// The grid's height for its visible rows, so that no row needs a scroll bar.
void fitHeight(FlexGrid* grid)
{
    // The frame takes its width at the top and again at the bottom.
    int height = 2 * grid->frameWidth();
    for (int row = 0; row < grid->Rows(); ++row) height += grid->rowHeight(row);
    grid->setFixedHeight(height);
}

}  // namespace

// Form_Load runs before the window is sized, unlike in the input window, because the filled grids
// get their heights there and the layout's size hint depends on them.
frmLoan03::frmLoan03(LoanOwner& owner, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint),
      m_owner(owner)
{
    setObjectName(kFormName);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("[設定方法]"), this));
    grdLoan1 = makeResultGrid(this, QStringLiteral("grdLoan1"), 10, 2);
    grdLoan1->setColWidth(0, 2303);
    grdLoan1->setColWidth(1, 2302);
    layout->addWidget(grdLoan1);
    layout->addWidget(new QLabel(QStringLiteral("[返済総額]"), this));
    grdLoan2 = makeResultGrid(this, QStringLiteral("grdLoan2"), 4, 4);
    const int widths[] = {1000, 1200, 1200, 1200};
    for (int col = 0; col < 4; ++col) {
        grdLoan2->setColWidth(col, widths[col]);
        grdLoan2->setColAlignment(col, Qt::AlignCenter);
    }
    // The grid paints its cells on the viewport, so the filter has to sit there to see the paint
    // events.
    grdLoan2->viewport()->installEventFilter(this);
    layout->addWidget(grdLoan2);
    for (int i = 0; i < 3; ++i) {
        lbl[i] = new QLabel(this);
        lbl[i]->setObjectName(QStringLiteral("lbl_%1").arg(i + 2));
        layout->addWidget(lbl[i]);
    }
    auto* buttons = new QHBoxLayout;
    const QString captions[] = {QStringLiteral("印刷"), QStringLiteral("転記"),
                                QStringLiteral("閉じる")};
    buttons->addStretch();
    // The button's index is captured by value and is what cmdEdit_Click tells the buttons apart
    // by: 0 prints, 1 transfers, 2 closes.
    for (int i = 0; i < 3; ++i) {
        cmdEdit[i] = new QPushButton(captions[i], this);
        cmdEdit[i]->setObjectName(QStringLiteral("cmdEdit_%1").arg(i));
        connect(cmdEdit[i], &QPushButton::clicked, this, [this, i] { cmdEdit_Click(i); });
        buttons->addWidget(cmdEdit[i]);
    }
    layout->addLayout(buttons);

    Form_Load();
    const QRect size = common::ui::twipsRect(0, 0, kResultWidthTwips, kResultHeightTwips);
    // A fixed border: the family can neither resize nor maximise the window.
    setFixedSize(size.size().expandedTo(sizeHint()));
}

void frmLoan03::Form_Load()
{
    const LoanSetting& loan = m_owner.loanSetting();
    setWindowTitle(loan.RoonKind == 1
                       ? QStringLiteral("住宅ローンシミュレーション  シミュレーション結果")
                       : QStringLiteral("ローンシミュレーション  　　シミュレーション結果"));
    // The result is computed first, because the table takes its interest, bonus months and
    // repayments from it.
    m_result = FncLoanCalculate(loan);
    m_table = FncLoanTable(loan, m_result);
    SubFillTable(m_table);
}

void frmLoan03::SubFillTable(const LoanTable& table)
{
    for (int row = 0; row < 10; ++row) {
        grdLoan1->setTextMatrix(row, 0, table.settings[row][0]);
        grdLoan1->setTextMatrix(row, 1, table.settings[row][1]);
    }
    // Must come before fitHeight, so that a general loan's hidden second rate adds no height and
    // leaves no gap below the grid.
    grdLoan1->setRowHidden(6, table.secondRateHidden);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) grdLoan2->setTextMatrix(row, col, table.totals[row][col]);
    // The bottom row, the grand total, is set off by its colour.
    for (int col = 0; col < 4; ++col) grdLoan2->setCellBackColor(3, col, QColor(0xC4, 0xCE, 0xFF));
    for (int i = 0; i < 3; ++i) lbl[i]->setText(table.notes[i]);
    fitHeight(grdLoan1);
    fitHeight(grdLoan2);
}

void frmLoan03::cmdEdit_Click(int index)
{
    // Remembered for the owner, who gets it when the window closes. The value is 0 after printing
    // and also when no button was pressed at all.
    m_lastButton = uint8_t(index);
    if (index == 0) {
        SubPrint();
        return;
    }
    // The yearly repayments are handed over before close, so the owner has them by the time
    // LoanResultClosed arrives. Button 2 skips this and only closes.
    if (index == 1) m_owner.CmdTenki(FncLoanYearly(m_owner.loanSetting(), m_result));
    close();
}

void frmLoan03::SubPrint()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;  // no printer: its message was shown
    // The window stays disabled until the dialog signals ULoadForm, so neither a second print nor
    // a close by button can start meanwhile. The printer check comes first, as its early return
    // would otherwise leave the window locked.
    setEnabled(false);
    auto* dialog = new frmPr01(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setTitleCap(QStringLiteral("ローンシミュレーション結果を印刷します。"));
    dialog->setPRCap(QStringLiteral("[用紙サイズ：Ａ４][印刷方向：横向き]に設定してください。"));
    dialog->setPaper(int16_t(platform::printer::kPaperA4), 1);
    // Drawing waits for the dialog's start signal and uses the current print target, since none is
    // passed. The outcome goes back to the dialog in both cases, after the message when the page
    // failed.
    connect(dialog, &frmPr01::CmdPrStart, this, [this, dialog] {
        const bool drawn = LoanPrint::SubPrintLoan(m_owner.loanSetting(), m_table);
        if (!drawn)
            common::basModalShow::FncMsgBox(
                QStringLiteral("印刷中にエラーが発生しました。プリンタの状態を確認してください。"),
                common::basModalShow::vbExclamation);
        dialog->setPrintDone(drawn);
    });
    connect(dialog, &frmPr01::ULoadForm, this, [this] { setEnabled(true); });
    dialog->show();
}

bool frmLoan03::eventFilter(QObject* watched, QEvent* event)
{
    // The two totals that make no sense (principal and interest of the grand total) are
    // crossed out in grey.
    if (watched == grdLoan2->viewport() && event->type() == QEvent::Paint) {
        // The grid has to paint first, or its cells would cover the cross. The filter is taken off
        // while the event is sent again, because it would otherwise catch the same event and
        // recurse without end.
        grdLoan2->viewport()->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        grdLoan2->viewport()->installEventFilter(this);
        QPainter painter(grdLoan2->viewport());
        painter.setPen(QColor(0xC0, 0xC0, 0xC0));
        for (int col = 1; col <= 2; ++col) {
            // Asked for at each paint, so the cross follows the cells' present place and size.
            // Columns 1 and 2 of row 3 are the ones FncLoanTable leaves empty.
            const QRect cell = grdLoan2->visualRect(grdLoan2->model()->index(3, col));
            painter.drawLine(cell.topLeft(), cell.bottomRight());
            painter.drawLine(cell.bottomLeft(), cell.topRight());
        }
        // The grid has already handled this event above; passing it on would paint again over the
        // cross.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmLoan03::closeEvent(QCloseEvent* event)
{
    // The flag is set first, so the place is saved and the owner told a single time even when
    // close is called again from within.
    if (!m_closed) {
        m_closed = true;
        common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("Loan"), m_owner.lifeIniFile());
        m_owner.LoanResultClosed(m_lastButton);
    }
    QDialog::closeEvent(event);
}

// The first call turns into close and so reaches closeEvent. The base handler then calls reject
// again with m_closed set, and that second call hides the dialog.
void frmLoan03::reject()
{
    if (m_closed)
        QDialog::reject();
    else
        close();
}

}  // namespace lifeplanner
