/*
 * Shows one person's money plan as a stack of grids with shared year columns: headings, then
 * income, savings and expenses with a total row each, then the overall rows. The figures live in
 * m_plan; an edit or a dialog's answer goes into the plan, basMoney works out the totals again,
 * and the grids are refilled from it. Changes are marked as pending and written before another
 * person's plan is read or the sheet closes, while the rate and ledger dialogs have their results
 * written at once. Dialogs are shown without blocking, so the sheet is disabled until their unload
 * signal comes back.
 */
#include "lifeplanner/money/frmMoney.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/BevelToolButton.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/app/LifeToolBar.h"
#include "lifeplanner/app/basLifeMain.h"
#include "lifeplanner/app/frmMain.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/money/MoneyIcons.h"
#include "lifeplanner/money/MoneySheetPrint.h"
#include "lifeplanner/money/frmCyochiku.h"
#include "lifeplanner/money/frmKakeibo.h"
#include "lifeplanner/money/frmKeisan.h"
#include "lifeplanner/money/frmKoumoku.h"
#include "lifeplanner/money/frmLineGraph.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/FlexGridStack.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace lifeplanner {

using platform::flexgrid::FlexGrid;
namespace fg = platform::flexgrid;
namespace box = common::basModalShow;
namespace vb = platform::vb;
using basMoney::kYears;

namespace {

// SubGridLayout and resizeEvent count in rows of this height, so it has to stay the same value
// that shape gives the grids as their minimum row height.
constexpr int kRowHeight = 240;  // twips
constexpr int kNameWidth = 1900;
constexpr int kLabelWidth = 300;
constexpr int kRateWidth = 515;
constexpr int kYearWidth = 800;
constexpr int kDesignHeight = 6810;
// The hex values stand in blue, green, red order: FFECE8 is blue FF, green EC, red E8, which gives
// 232, 236, 255 here.
const QColor kPink(232, 236, 255);    // &H00FFECE8&
const QColor kViolet(196, 207, 255);  // &H00FFCFC4&

// Tests the pointer as well as the open state, so it can be asked before a database exists.
// Without one the name list stays empty and the saving methods return early, but the sheet still
// works on m_plan.
bool dbOpen()
{
    const LifeState& s = life();
    return s.Db && s.Db->isOpen();
}

// A ThisYear of zero or below counts as not set and the system date's year is taken instead.
int16_t thisYear()
{
    const int16_t y = life().ThisYear;
    return y > 0 ? y : int16_t(QDate::currentDate().year());
}

// Indexed directly by the row number of a fixed line, so the texts must cover each row that
// isFixed accepts, in the same order as the rows. This set opens the message for a click on the
// name or rate column.
const char* const kItemFirst[] = {"この項目はライフプランで住宅に関するシールを貼り、",
                                  "この項目はライフプランで教育に関するシールを貼り、",
                                  "この項目はライフプランで娯楽に関するシールを貼り、",
                                  "この項目はライフプランで自動車のシールを貼り、",
                                  "この項目はライフプランで結婚のシールを貼り、",
                                  "この項目はライフプランで基本生活に関するシールを貼り、"};
// The same order and count as kItemFirst, but for a click on a year's amount.
const char* const kRowFirst[] = {"この行は、ライフプランで住宅に関するシールを貼り",
                                 "この行は、ライフプランで教育に関するシールを貼り",
                                 "この行は、ライフプランで娯楽に関するシールを貼り",
                                 "この行は、ライフプランで自動車のシールを貼り",
                                 "この行は、ライフプランで結婚のシールを貼り",
                                 "この行は、ライフプランで基本生活に関するシールを貼り"};

}  // namespace

// Builds from the top down, and the last steps depend on their order: the grids must exist and the
// combo box must be connected before SubNameListSet, because choosing the first name there is what
// loads and shows a plan.
frmMoney::frmMoney(QWidget* parent) : LifeSheet(parent)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("マネーコーディネートシート"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xff, 0xc1, 0xdf));
    setPalette(pal);

    // The tool strip spans the sheet from its left edge; what lies below stands 165 twips in.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Binds a member function to this sheet, so the command tables below can name plain methods
    // without a lambda for each entry.
    const auto run = [this](void (frmMoney::*slot)()) { return [this, slot] { (this->*slot)(); }; };
    SubCommandsBuild(
        layout,
        {{QStringLiteral("mnuData"),
          QStringLiteral("マネープラン"),
          {{QStringLiteral("mnuDataItem0"), QStringLiteral("グラフ表示"),
            run(&frmMoney::SubGraphShow), 2},
           {QStringLiteral("mnuDataItem1"), QString(), {}, -1},
           {QStringLiteral("mnuDataItem2"), QStringLiteral("印刷"), run(&frmMoney::SubPrintStart),
            1},
           {QStringLiteral("mnuDataItem3"), QString(), {}, -1},
           {QStringLiteral("mnuDataItem4"), QStringLiteral("終了"), run(&frmMoney::SubEnd), 5}}},
         {QStringLiteral("mnuTool"),
          QStringLiteral("設定"),
          {{QStringLiteral("mnuToolItem0"), QStringLiteral("再プラン"), run(&frmMoney::SubRePlan),
            0},
           {QStringLiteral("mnuToolItem1"), QStringLiteral("貯蓄設定"),
            run(&frmMoney::SubCyochikuShow), 3}}},
         {QStringLiteral("mnuHelp"),
          QStringLiteral("ヘルプ"),
          {{QStringLiteral("mnuHelpItem0"), QStringLiteral("ヘルプ"), run(&frmMoney::SubHelpShow),
            4}}}},
        &MoneyIcons::FncToolIcon);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(platform::ui::twipsToPixelsX(165), 4, 9, 9);
    body->setSpacing(2);
    layout->addLayout(body, 1);

    auto* top = new QHBoxLayout;
    m_cboName = new QComboBox(this);
    m_cboName->setObjectName(QStringLiteral("cboName"));
    m_cboName->setMinimumContentsLength(14);
    auto* label1 = new QLabel(QStringLiteral("さんのマネープラン"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    const QSize ledgerSize(platform::ui::twipsToPixelsX(2550), platform::ui::twipsToPixelsY(480));
    m_imgKakeibo = new QToolButton(this);
    m_imgKakeibo->setObjectName(QStringLiteral("imgKakeibo"));
    m_imgKakeibo->setIconSize(ledgerSize);
    m_imgKakeibo->setAutoRaise(true);
    // A picture, not a button face: only its pressed picture shows that it is held.
    m_imgKakeibo->setStyleSheet(
        QStringLiteral("QToolButton { border: none; padding: 0; background: transparent; }"));
    m_imgKakeibo->setIcon(QIcon(MoneyIcons::FncLedgerButton(false, ledgerSize)));
    m_imgKakeibo->setToolTip(QStringLiteral("家計簿データ"));
    connect(m_imgKakeibo, &QToolButton::pressed, this, [this, ledgerSize] {
        m_imgKakeibo->setIcon(QIcon(MoneyIcons::FncLedgerButton(true, ledgerSize)));
    });
    connect(m_imgKakeibo, &QToolButton::released, this, [this, ledgerSize] {
        m_imgKakeibo->setIcon(QIcon(MoneyIcons::FncLedgerButton(false, ledgerSize)));
    });
    connect(m_imgKakeibo, &QToolButton::clicked, this, &frmMoney::SubKakeiboShow);
    auto* lblTani = new QLabel(QStringLiteral("単位：万円"), this);
    lblTani->setObjectName(QStringLiteral("lblTani"));
    const QSize editSize(platform::ui::twipsToPixelsX(645) - 8,
                         platform::ui::twipsToPixelsY(570) - 8);
    m_imgEditIcon = new common::ui::BevelToolButton(this);
    m_imgEditIcon->setObjectName(QStringLiteral("imgEditIcon"));
    m_imgEditIcon->setIconSize(editSize);
    m_imgEditIcon->setIcon(QIcon(MoneyIcons::FncRowDeleteIcon(editSize)));
    m_imgEditIcon->setToolTip(QStringLiteral("行削除"));
    // Taking no focus leaves the keyboard in the grid whose row is to be cleared.
    m_imgEditIcon->setFocusPolicy(Qt::NoFocus);
    connect(m_imgEditIcon, &QToolButton::clicked, this, &frmMoney::SubRowClear);
    top->addWidget(m_cboName);
    top->addWidget(label1);
    top->addSpacing(12);
    top->addWidget(m_imgKakeibo);
    top->addStretch(1);
    top->addWidget(lblTani);
    top->addWidget(m_imgEditIcon);
    body->addLayout(top);

    SubGridInit();
    // Each block's label stands on the left of its grid and total row, in the room their
    // indent leaves under the heading grid's name column.
    static const char* const blockNames[] = {" 収入", " 貯蓄", "　支出"};
    for (int b = 1; b <= 3; ++b) {
        auto* l = new QLabel(QString::fromUtf8(blockNames[b - 1]), this);
        l->setObjectName(QStringLiteral("lblMoney%1").arg(b));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        QPalette colour = l->palette();
        colour.setColor(QPalette::Window, b == 2 ? kViolet : kPink);
        l->setPalette(colour);
        m_lblMoney[size_t(b - 1)] = l;
        // Block b lies at position 2b - 1 of the stack and its total row at 2b, so the label of
        // block 2 spans positions 3 and 4.
        m_stack->setSideWidget(l, 2 * b - 1, 2 * b);
    }
    body->addWidget(m_stack, 1);

    // The program's first year and the sheet's first values before any plan is shown.
    m_curGrid = 0;
    m_plan.FirstSaveTotal = 0;
    // Must come before SubNameListSet: the first choice of a name runs cboNameClick, which asks
    // for pending changes before it reads anything.
    for (int b = 1; b <= 3; ++b) basMoney::SubChgFlgInit(m_plan, b);
    connect(m_cboName, &QComboBox::currentIndexChanged, this, &frmMoney::cboNameClick);
    SubNameListSet();
    // Takes the cursor out of the blocks once the first plan is loaded. Handlers that use Row()
    // therefore test for a negative row before they index the plan.
    for (FlexGrid* g : m_grdMoney) g->Select(-1, -1);
}

frmMoney::~frmMoney() = default;

// Creates the grids, gives them one common shape and connects their events. Grid row r of a block
// stands for rows[r] of that block in m_plan, and column y + 2 for year y; the other methods rely
// on both.
void frmMoney::SubGridInit()
{
    m_stack = new fg::FlexGridStack(this);
    m_stack->setObjectName(QStringLiteral("stkMoney"));
    // The grids' heights follow the window's, as its layout rule says; they never hold the
    // window up (a window lower than the grids shows their upper part).
    m_stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    // The order of the addGrid calls fixes the positions used throughout the class: 0 for the
    // headings, 1 to 6 for the blocks with their totals, 7 for the overall rows. A grid added in
    // between would shift all the later position arithmetic.
    m_grdName = m_stack->addGrid(QStringLiteral("grdName"));
    for (int b = 1; b <= 3; ++b) {
        m_grdMoney[size_t(b - 1)] = m_stack->addGrid(QStringLiteral("grdMoney%1").arg(b));
        m_grdMoneyTotal[size_t(b - 1)] = m_stack->addGrid(QStringLiteral("grdMoneyTotal%1").arg(b));
    }
    m_grdAllTotal = m_stack->addGrid(QStringLiteral("grdAllTotal"));
    // Every grid has the same columns, so each year stands under its heading: the name and rate
    // columns (the label of a total row spans both), then the 80 years.
    const auto shape = [](FlexGrid* g, int rows) {
        g->setCols(kYears + 2);
        g->setFixedRows(0);
        g->setFixedCols(2);
        g->setRows(rows);
        g->setRowHeightMin(kRowHeight);
        g->setColAlignment(0, fg::flexAlignLeftCenter);
        for (int c = 2; c < kYears + 2; ++c) g->setColAlignment(c, fg::flexAlignRightCenter);
    };
    shape(m_grdName, 2);
    for (int b = 0; b < 3; ++b) {
        // Takes the row count the plan has at this moment; SubShowBlock adjusts it when a plan
        // with another number of rows is shown.
        shape(m_grdMoney[size_t(b)], int(m_plan.blocks[size_t(b)].rows.size()));
        shape(m_grdMoneyTotal[size_t(b)], 1);
        m_grdMoney[size_t(b)]->setHighLight(fg::flexHighlightWithFocus);
        m_grdMoney[size_t(b)]->setEditable(fg::flexEDNone);
        m_grdMoney[size_t(b)]->setBackColorFixed(b == 1 ? kViolet : kPink);
        m_grdMoneyTotal[size_t(b)]->setBackColorFixed(b == 1 ? kViolet : kPink);
        m_grdMoneyTotal[size_t(b)]->setMergeCells(fg::flexMergeFixedOnly);
        m_grdMoneyTotal[size_t(b)]->setMergeRow(0, true);
    }
    shape(m_grdAllTotal, 3);
    m_grdAllTotal->setBackColorFixed(kViolet);
    m_grdAllTotal->setMergeCells(fg::flexMergeFixedOnly);
    for (int r = 0; r < 3; ++r) m_grdAllTotal->setMergeRow(r, true);
    m_grdName->setColAlignment(0, fg::flexAlignCenterCenter);
    m_stack->setColWidth(0, kNameWidth);
    m_stack->setColWidth(1, kRateWidth);
    for (int c = 2; c < kYears + 2; ++c) m_stack->setColWidth(c, kYearWidth);
    // The blocks and their total rows stand 300 twips in, their name column as much narrower.
    for (int i = 1; i <= 6; ++i) {
        // The indent and the narrower name column cancel out: 300 + 1600 + 515 gives 2415 twips,
        // the same as 1900 + 515 in the heading grid, so the years begin at the same place.
        // Changing one without the other moves the amounts away from their headings.
        m_stack->setIndent(i, kLabelWidth);
        m_stack->grid(i)->setColWidth(0, kNameWidth - kLabelWidth);
    }

    m_grdName->setTextMatrix(0, 1, QStringLiteral("西暦"));
    m_grdName->setTextMatrix(1, 0, QStringLiteral("項　　目"));
    m_grdName->setTextMatrix(1, 1, QStringLiteral("年齢"));
    static const char* const totals[] = {"収入合計", "貯蓄合計", "支出合計"};
    // Merging joins neighbouring cells with equal text, so the label has to be written into both
    // fixed columns to appear once across them.
    for (int b = 0; b < 3; ++b)
        for (int c : {0, 1})
            m_grdMoneyTotal[size_t(b)]->setTextMatrix(0, c, QString::fromUtf8(totals[b]));
    static const char* const all[] = {"貯蓄＋支出", "収入-(貯蓄＋支出）", "貯蓄残高（★累計）"};
    for (int r = 0; r < 3; ++r)
        for (int c : {0, 1}) m_grdAllTotal->setTextMatrix(r, c, QString::fromUtf8(all[r]));
    for (int i = 0; i < m_stack->count(); ++i) m_stack->setVerticalScroll(i, false);
    for (int b = 1; b <= 3; ++b) m_stack->setVerticalScroll(2 * b - 1, true);

    for (int b = 1; b <= 3; ++b) {
        FlexGrid* g = blockGrid(b);
        // The filter is how gridFocus learns that a block has been entered.
        g->installEventFilter(this);
        // The Click signal is handled without a position, so the x of the last press or release is
        // kept for gridClick, which compares it with the column widths to tell the name and rate
        // columns from the years.
        connect(g, &FlexGrid::MouseDown, this,
                [this](int, int, double x, double) { m_mouseX = x; });
        connect(g, &FlexGrid::MouseUp, this, [this](int, int, double x, double) { m_mouseX = x; });
        connect(g, &FlexGrid::Click, this, [this, b] { gridClick(b); });
        connect(g, &FlexGrid::KeyPressEdit, this,
                [this, b](int row, int col, int& key) { keyPressEdit(b, row, col, key); });
        // A year's amount reads through the suite's number reader, however it comes: full-width
        // digits are taken, what is no number is told naming the amount and stays in the cell
        // for correcting, a minus at once as a minus; six digits at most.
        connect(g, &FlexGrid::StartEdit, this, [g](int, int col) {
            if (col < 2) return;
            common::numberbox::SubNumberEditor(g->EditWindow(), QStringLiteral("金額"),
                                               common::numberbox::NumberKind::Whole);
            if (auto* line = qobject_cast<QLineEdit*>(g->EditWindow())) {
                common::numberbox::SubNumberBoxLength(line, 6);
                common::numberbox::SubNumberBoxNoMinus(line);
            }
        });
        connect(g, &FlexGrid::ValidateEdit, this, [g](int, int col, bool& cancel) {
            if (col < 2) return;
            if (common::numberbox::FncEditorRefused(g->EditWindow())) cancel = true;
        });
        connect(g, &FlexGrid::AfterEdit, this,
                [this, b](int row, int col) { afterEdit(b, row, col); });
        connect(g, &FlexGrid::KeyUp, this, [this, b](int& key, int) { blockKeyUp(b, key); });
        connect(totalGrid(b), &FlexGrid::KeyUp, this,
                [this, b](int& key, int) { totalKeyUp(b, key); });
        // Only the expenses block follows the cursor like this. The hasFocus test keeps a Select
        // made by code from opening an editor in a grid the user is not in.
        if (b == 3)
            connect(g, &FlexGrid::AfterRowColChange, this, [g](int, int, int row, int col) {
                // The free expense rows open the editor as soon as the cursor reaches a year.
                if (col >= 2 && row >= basMoney::kFixedExpenseRows && g->hasFocus()) {
                    g->setEditable(fg::flexEDKbd);
                    editAmount(g);
                } else {
                    g->setEditable(fg::flexEDNone);
                }
            });
    }
    // Up on the first overall row leads to the expense total in the same year. Moves between the
    // blocks and their totals are in blockKeyUp and totalKeyUp.
    connect(m_grdAllTotal, &FlexGrid::KeyUp, this, [this](int& key, int) {
        if (key == Qt::Key_Up && m_grdAllTotal->Row() == 0) {
            FlexGrid* t = totalGrid(3);
            t->Select(0, m_grdAllTotal->Col());
            t->setFocus();
        }
    });
    SubGridLayout(0, 0, 0);
    // The sheet is never lower than its grids without extra rows.
    int least = 0;
    // Added up after SubGridLayout(0, 0, 0), so the sum is taken with no extra rows shared out.
    for (int i = 0; i < m_stack->count(); ++i) least += m_stack->grid(i)->maximumHeight();
    m_stack->setMinimumHeight(least);
}

// Gives the blocks their heights from the extra rows p, q and r for income, savings and expenses.
// Space a block can't fill passes to the next one down as whole rows. Example: income with 4 rows
// and p = 2 may be 2 * 240 + 520 = 1000 twips high but needs 3 * 240 + 40 = 760, so it gets 760
// and one row is carried to savings. What is left after the expenses is dropped.
void frmMoney::SubGridLayout(int p, int q, int r)
{
    const int extra[] = {p, q, r};
    int carry = 0;
    m_stack->setGridHeight(0, 520);
    for (int b = 1; b <= 3; ++b) {
        FlexGrid* g = blockGrid(b);
        // A window far lower than its design would give a negative height.
        int height = std::max(0, (carry + extra[b - 1]) * kRowHeight + (b == 3 ? 1240 : 520));
        // The last row stays out of sight: two empty rows always follow the last item.
        const int content = (g->Rows() - 1) * kRowHeight + 40;
        if (height > content) {
            carry = (height - content) / kRowHeight;
            height = content;
            // A block shown down to its content height needs no scroll bar of its own; the other
            // branch turns it on again when the room shrinks or the rows grow.
            m_stack->setVerticalScroll(2 * b - 1, false);
        } else {
            carry = 0;
            m_stack->setVerticalScroll(2 * b - 1, true);
        }
        m_stack->setGridHeight(2 * b - 1, height);
        m_stack->setGridHeight(2 * b, 280);
    }
    // The overall grid carries the horizontal scroll bar, so its height has to include the bar,
    // converted from pixels to the twips the stack counts in.
    const int bar = m_grdAllTotal->horizontalScrollBar()->sizeHint().height();
    m_stack->setGridHeight(7, 3 * kRowHeight + 40 + platform::ui::pixelsToTwipsY(bar + 4));
}

// Also called directly with a null event, by showEvent and by SubShowBlock, to lay the grids out
// again without a change of size. Nothing in here may read the event.
void frmMoney::resizeEvent(QResizeEvent* event)
{
    LifeSheet::resizeEvent(event);
    // While the sheet is hidden the layout is put off; showEvent makes up for it.
    if (!isVisible()) return;
    SubTileBackground();
    const int e = FncFormHeight() - kDesignHeight;
    if (e == 0) {
        SubGridLayout(0, 0, 0);
        return;
    }
    // Whole rows of 240 twips gained (or lost) over the design height, shared out from the
    // income block down; a loss that is no multiple of three rows leaves the grids as they are.
    const int rows = e / kRowHeight;
    // Example: 1200 twips gained are 5 rows, so n = 1 and r = 2, and the blocks get 2, 2 and 1.
    // Division cuts toward zero, so a loss of 240 gives n = 0 and r = -1, which matches no branch
    // below, while a loss of 720 gives n = -1 and r = 0, one row less for each block.
    const int n = rows / 3;
    const int r = rows - 3 * n;
    if (r == 0)
        SubGridLayout(n, n, n);
    else if (r == 1)
        SubGridLayout(n + 1, n, n);
    else if (r == 2)
        SubGridLayout(n + 1, n + 1, n);
}

void frmMoney::showEvent(QShowEvent* event)
{
    LifeSheet::showEvent(event);
    resizeEvent(nullptr);
    // The sheet becomes the active window: every total afresh, no block in hand.
    m_curGrid = 0;
    basMoney::SubAllTotals(m_plan);
    SubShowTotals();
}

QWidget* frmMoney::owner() const
{
    // The dialogs stand on their own: a dialog inside the main window would be disabled with it
    // while the dialog is open. They are kept above the window that owns them.
    return nullptr;
}

// The dialog is shown first because a widget may have no windowHandle before its native window is
// created. The transient parent then ties it to the main window, or to the sheet's own window when
// there is no main form.
void frmMoney::showOwned(QWidget* dialog)
{
    dialog->show();
    QWidget* main = basLifeMain::MainForm();
    QWidget* top = main ? main->window() : window();
    if (dialog->windowHandle() && top->windowHandle())
        dialog->windowHandle()->setTransientParent(top->windowHandle());
}

// Stands in for modal dialogs, since these are opened with show() and return at once. A method
// that opens a dialog disables the sheet, and the handler of the dialog's unload signal must
// enable it again; a path that misses this leaves the program without input.
void frmMoney::setSheetEnabled(bool enabled)
{
    setEnabled(enabled);
    if (QWidget* main = basLifeMain::MainForm(); main && main != this) main->setEnabled(enabled);
}

QWidget* frmMoney::keisan() const { return m_evtKeisan; }
QWidget* frmMoney::koumoku() const { return m_evtKoumoku; }
QWidget* frmMoney::cyochiku() const { return m_evtCyochiku; }
QWidget* frmMoney::lineGraph() const { return m_evtLineGraph; }
QWidget* frmMoney::printDialog() const { return m_evtPrSelect; }

// Fills the combo box with signals blocked, then chooses one entry with signals on, so exactly
// that one choice reaches cboNameClick and loads a plan. With no names nothing is loaded.
void frmMoney::SubNameListSet()
{
    LifeState& s = life();
    {
        const QSignalBlocker block(m_cboName);
        m_cboName->clear();
        if (dbOpen())
            for (const auto& [code, name] : basMoney::FncNameList(*s.Db))
                m_cboName->addItem(name, code);
        // Adding to an empty combo box makes the first item current by itself. Without the reset
        // to -1, choosing index 0 below would be no change, no signal would come and the plan
        // would not load.
        m_cboName->setCurrentIndex(-1);
    }
    if (m_cboName->count() == 0) return;
    // The index remembered from before may not fit the new list: with 3 names, a stored 5 falls
    // back to 0.
    int index = s.SelListIndex;
    if (index < 0 || index >= m_cboName->count()) {
        index = 0;
        s.SelListIndex = 0;
    }
    m_cboName->setCurrentIndex(index);
}

// True means the caller may go on: the changes were written, or there was nothing to write, or no
// database is open. False means a write failed and the user has been told; cboNameClick and
// closeEvent then give up what they were about to do.
bool frmMoney::FncChgSave()
{
    if (!dbOpen() || !basMoney::FncHasPending(m_plan)) return true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool ok = basMoney::SubChgSave(*life().Db, m_plan, &error);
    QApplication::restoreOverrideCursor();
    if (!ok) {
        box::FncMsgBox(error, box::vbOKOnly, QString());
        box::FncMsgBox(basMoney::kSaveFailed, box::vbExclamation, QString());
    }
    return ok;
}

// Changes to the person being left must be written first, because SubMoneyRead fills the same
// m_plan with the next person's figures. An index of -1, no selection, is ignored.
void frmMoney::cboNameClick(int index)
{
    if (index < 0) return;
    LifeState& s = life();
    if (!FncChgSave()) {
        // The plan shown stays with its changes.
        const QSignalBlocker block(m_cboName);
        // Puts the combo box back to the plan still shown. With signals on, this would call
        // cboNameClick again and repeat the failed save and its messages.
        m_cboName->setCurrentIndex(m_listIndex);
        return;
    }
    m_listIndex = index;
    s.SelListIndex = int16_t(index);
    s.SelKojinCd = m_cboName->itemData(index).toInt();
    s.SelKojinNm = m_cboName->itemText(index);
    if (!dbOpen()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The life plan is read first, because SubMoneyRead takes the seal totals from s.Plan.
    basMoney::SubLifePlanRead(*s.Db, s.SelKojinCd, thisYear(),
                              s.LifeFolder() + LifeTemplates::kLifebmp, s.Plan);
    basMoney::SubMoneyRead(*s.Db, s.SelKojinCd, s.SelKojinNm, thisYear(), s.Plan.SealKubunTotal,
                           m_plan);
    s.Plan.PlanStartYear = m_plan.PlanStartYear;
    // The plan now matches the database, so no change may count as pending from here.
    for (int b = 1; b <= 3; ++b) basMoney::SubChgFlgInit(m_plan, b);
    SubShowAll();
    // Column 2 is the first year; the view starts there for each person chosen.
    m_stack->setLeftCol(2);
    QApplication::restoreOverrideCursor();
}

// Redrawing is held back on the whole stack while the texts of 80 years are set in each grid, and
// released once at the end. Use this after m_plan has changed as a whole; SubShowBlock and
// SubShowTotals do for a single block.
void frmMoney::SubShowAll()
{
    m_stack->setRedraw(false);
    m_grdName->setTextMatrix(0, 0, m_cboName->currentText());
    for (int y = 0; y < kYears; ++y) {
        m_grdName->setTextMatrix(0, y + 2, m_plan.yearTexts[size_t(y)]);
        m_grdName->setTextMatrix(1, y + 2, m_plan.ageTexts[size_t(y)]);
    }
    for (int b = 1; b <= 3; ++b) SubShowBlock(b);
    SubShowTotals();
    m_stack->setRedraw(true);
}

void frmMoney::SubShowBlock(int b)
{
    FlexGrid* g = blockGrid(b);
    const auto& rows = m_plan.block(b).rows;
    // A new row count changes the content height that SubGridLayout works with, so the heights are
    // shared out again. The rows must be set first, as the layout reads them from the grid.
    if (g->Rows() != int(rows.size())) {
        g->setRows(int(rows.size()));
        resizeEvent(nullptr);
    }
    for (int r = 0; r < int(rows.size()); ++r) {
        const basMoney::MoneyRow& row = rows[size_t(r)];
        g->setTextMatrix(r, 0, row.name);
        g->setTextMatrix(r, 1, row.rate);
        for (int y = 0; y < kYears; ++y) g->setTextMatrix(r, y + 2, row.amounts[size_t(y)]);
        const bool fixed = basMoney::MoneyPlan::isFixed(b, r);
        g->setCell(fg::flexcpBackColor, r, 0, r, kYears + 1, fixed ? QVariant(kPink) : QVariant());
    }
}

void frmMoney::SubShowTotals()
{
    for (int b = 1; b <= 3; ++b)
        for (int y = 0; y < kYears; ++y)
            totalGrid(b)->setTextMatrix(0, y + 2, m_plan.block(b).total[size_t(y)]);
    for (int r = 0; r < 3; ++r)
        for (int y = 0; y < kYears; ++y)
            m_grdAllTotal->setTextMatrix(r, y + 2, m_plan.allTotal[size_t(r)][size_t(y)]);
}

// Only watches: the event goes on to the base class, so the grid still handles its own focus.
bool frmMoney::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        for (int b = 1; b <= 3; ++b)
            if (watched == blockGrid(b)) gridFocus(b);
    return LifeSheet::eventFilter(watched, event);
}

// Remembers the block and column for the commands of the menu and the tool strip, which run after
// the click has gone elsewhere: m_curGrid tells them the block and m_saveCol the column to return
// to.
void frmMoney::gridFocus(int k)
{
    m_curGrid = int16_t(k);
    FlexGrid* g = blockGrid(k);
    m_saveCol = int16_t(g->Col());
    if (g->Col() >= 2 && k == 3 && g->Row() >= basMoney::kFixedExpenseRows) {
        g->setEditable(fg::flexEDKbd);
        // A free expense row takes its amount as soon as the block is entered: the editor
        // opens once the focus has settled, unless a click has already opened it elsewhere.
        QTimer::singleShot(0, g, [g] {
            // Tested again because the focus or the cell may have changed before the timer ran.
            // With the grid as the timer's context, the call is dropped if the grid is gone.
            if (g->hasFocus() && !g->isEditing() && g->Col() >= 2 &&
                g->Row() >= basMoney::kFixedExpenseRows)
                editAmount(g);
        });
    } else {
        g->setEditable(fg::flexEDNone);
    }
}

// EditWindow is tested because EditCell need not have opened an editor.
void frmMoney::editAmount(FlexGrid* g)
{
    g->EditCell();
    // Amounts are digits: the input method stays off in their editor.
    if (QWidget* editor = g->EditWindow()) common::basApi::SubImeMode(editor, 0);
}

// Explains why a fixed row can't be changed. With item set it speaks of the row's name, otherwise
// of its amounts. The row must be one that isFixed accepts, since it indexes the texts directly.
void frmMoney::fixedRowMessage(int row, bool item)
{
    QStringList lines;
    if (item) {
        lines << QString::fromUtf8(kItemFirst[row])
              << QStringLiteral("金額を設定したときにその結果を表示するのに使用しますので、")
              << QStringLiteral("変更・削除はできません。");
    } else {
        lines << QString::fromUtf8(kRowFirst[row])
              << QStringLiteral("設定したときの金額を表示しています。")
              << QStringLiteral("金額の変更・削除をおこなう場合は、")
              << QStringLiteral("ライフプランでローンを設定し直すか")
              << QStringLiteral("シールを削除してください。");
    }
    box::FncMsgBox(lines.join(QStringLiteral("\r\n")), box::vbOKOnly, QString());
}

// Splits a click by place and row. On the name or rate column, a fixed row gets its message, a
// named row opens the rate dialog and an unnamed one the item list. On a year, a fixed row gets
// its message and another row the amount editor.
void frmMoney::gridClick(int k)
{
    FlexGrid* g = blockGrid(k);
    m_curGrid = int16_t(k);
    const int row = g->MouseRow() >= 0 ? g->MouseRow() : g->Row();
    if (row < 0 || row >= int(m_plan.block(k).rows.size())) return;
    // The fixed columns of a block are 1600 + 515 = 2115 twips wide; an x up to that counts as a
    // click on the name or rate.
    if (m_mouseX <= g->ColWidth(0) + g->ColWidth(1)) {
        if (basMoney::MoneyPlan::isFixed(k, row)) {
            fixedRowMessage(row, true);
            m_saveCol = 0;
            return;
        }
        // Makes the clicked row current and keeps the column, but not below the first year.
        if (g->Row() != row) g->Select(row, std::max(2, g->Col()));
        m_saveCol = 0;
        if (m_plan.block(k).rows[size_t(row)].named()) {
            if (!m_evtKeisan) openKeisan(k, row, 0);
        } else if (!m_evtKoumoku) {
            openKoumoku(k, row);
        }
        return;
    }
    // The cell under the pointer is the one clicked, whatever the view made current.
    const int col = g->MouseCol() >= 2 ? g->MouseCol() : g->Col();
    if (col >= 2 && (g->Row() != row || g->Col() != col)) g->Select(row, col);
    m_saveCol = int16_t(g->Col());
    if (basMoney::MoneyPlan::isFixed(k, row)) {
        fixedRowMessage(row, false);
        m_saveCol = 0;
        return;
    }
    // The editor opens once the click has ended, so the release does not close it again.
    if (m_saveCol >= 2 && !g->isEditing())
        QTimer::singleShot(0, g, [g] {
            if (!g->isEditing()) editAmount(g);
        });
}

// A key set to 0 is discarded. gridClick opens the editor on unnamed rows too, and this is where
// their input is stopped.
void frmMoney::keyPressEdit(int k, int row, int col, int& key)
{
    const int original = key;
    const bool named = row >= 0 && row < int(m_plan.block(k).rows.size()) &&
                       m_plan.block(k).rows[size_t(row)].named();
    // A year's amount of a named row is a number box; the other cells take no keys.
    if (!named || col < 2) key = 0;
    // Backspace (8) and Enter (13) are given back even there: in an unnamed row a 5 becomes 0 and
    // is lost, while Enter stays 13 and still reaches the editor.
    if (key == 0 && (original == 8 || original == 13)) key = original;
}

// Takes the amount from the grid into the plan, renews the totals that depend on it and marks this
// one year as changed. Column 2 is year 0, so year is col - 2. Name and rate columns and fixed
// rows are left alone.
void frmMoney::afterEdit(int k, int row, int col)
{
    if (col < 2 || basMoney::MoneyPlan::isFixed(k, row)) return;
    auto& rows = m_plan.block(k).rows;
    if (row < 0 || row >= int(rows.size())) return;
    const int year = col - 2;
    rows[size_t(row)].amounts[size_t(year)] = blockGrid(k)->TextMatrix(row, col);
    if (!basMoney::FncEditTotal(m_plan, k, year)) {
        box::FncMsgBox(basMoney::kOverLimit, box::vbExclamation,
                       QStringLiteral("エラーメッセージ"));
        return;
    }
    // Income is no part of savings plus expenses, so that sum is renewed only for the other two
    // blocks. It has to come before the surplus, which is income less that sum.
    if (k != 1) basMoney::SubOutgoTotal(m_plan);
    basMoney::SubSurplusTotal(m_plan);
    basMoney::SubBalanceTotal(m_plan);
    SubShowTotals();
    basMoney::SubChgFlgSet(m_plan, k, row, year);
}

// Lets the arrow keys cross from a block into the total rows around it, keeping the column so the
// year stays the same. Income has no total row above it, hence k >= 2.
void frmMoney::blockKeyUp(int k, int key)
{
    FlexGrid* g = blockGrid(k);
    if (key == Qt::Key_Up && k >= 2 && g->Row() == 0) {
        FlexGrid* t = totalGrid(k - 1);
        t->Select(0, g->Col());
        t->setFocus();
    } else if (key == Qt::Key_Down && g->Row() == g->Rows() - 1) {
        FlexGrid* t = totalGrid(k);
        t->Select(0, g->Col());
        t->setFocus();
    }
}

// The counterpart of blockKeyUp: Up enters the block at its last row, Down the next block at its
// first. The expense total has no block below it, hence k <= 2.
void frmMoney::totalKeyUp(int k, int key)
{
    FlexGrid* t = totalGrid(k);
    if (key == Qt::Key_Up) {
        FlexGrid* g = blockGrid(k);
        g->Select(g->Rows() - 1, t->Col());
        g->setFocus();
    } else if (key == Qt::Key_Down && k <= 2) {
        FlexGrid* g = blockGrid(k + 1);
        g->Select(0, t->Col());
        g->setFocus();
    }
}

// Opens the item list for an unnamed row. Row and block are kept in members because the answer
// comes later by signal; EvtKoumoku_ULoadForm uses both again to go on to the rate dialog.
void frmMoney::openKoumoku(int b, int row)
{
    auto* dialog = common::WindowRegistry::CreateAs<frmKoumoku>(frmKoumoku::kFormName, owner());
    if (!dialog) return;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setProFormNm(kFormName);
    dialog->setBlock(uint8_t(b));
    dialog->setIniFile(life().LifeIni());
    m_koumokuRow = row;
    m_keisanBlock = b;
    connect(dialog, &frmKoumoku::LstClick, this, &frmMoney::EvtKoumoku_LstClick);
    connect(dialog, &frmKoumoku::ULoadForm, this, &frmMoney::EvtKoumoku_ULoadForm);
    m_evtKoumoku = dialog;
    setSheetEnabled(false);
    showOwned(dialog);
}

// Opens the rate dialog for one row of block b. The row must be within the block, as its name is
// read here at once. Clicks on a name pass column 0, SubRePlan the current column.
void frmMoney::openKeisan(int b, int row, int col)
{
    auto* dialog = common::WindowRegistry::CreateAs<frmKeisan>(frmKeisan::kFormName, owner());
    if (!dialog) return;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setCurGrid(int16_t(b));
    dialog->setProSheetNm(vb::Trim(m_plan.block(b).rows[size_t(row)].name));
    dialog->setProSheetCol(int16_t(col));
    dialog->setPlanStartYear(m_plan.PlanStartYear);
    dialog->setIniFile(life().LifeIni());
    m_keisanBlock = b;
    m_keisanRow = row;
    connect(dialog, &frmKeisan::CmdClick, this, &frmMoney::EvtKeisan_CmdClick);
    connect(dialog, &frmKeisan::ULoadForm, this, [this] {
        m_evtKeisan = nullptr;
        setSheetEnabled(true);
    });
    m_evtKeisan = dialog;
    setSheetEnabled(false);
    showOwned(dialog);
}

void frmMoney::EvtKoumoku_LstClick(uint8_t block, const QString& name)
{
    const int b = block;
    if (b < 1 || b > 3) return;
    auto& rows = m_plan.block(b).rows;
    const int row = m_koumokuRow;
    if (row < 0 || row >= int(rows.size()) || basMoney::MoneyPlan::isFixed(b, row)) return;
    // A name may stand once in a block. Choosing the name the row already has is no conflict, so
    // the search is skipped then; otherwise a match with a trimmed name of the block refuses the
    // choice and the dialog is told with 1.
    bool taken = false;
    if (vb::Trim(rows[size_t(row)].name) != name)
        for (const basMoney::MoneyRow& r : rows)
            if (vb::Trim(r.name) == name) taken = true;
    if (auto* dialog = m_evtKoumoku.data()) dialog->setProMoneyChk(taken ? 1 : 0);
    if (taken) return;
    rows[size_t(row)].name = name;
    basMoney::SubChgFlgRow(m_plan, b, row, 1);
    // Naming the last row asks for two more, so there is still an empty row to click. Naming index
    // 9 of 10 rows does this, naming index 8 does not. SubShowBlock then sees the new count and
    // lays the grids out again.
    if (row == int(rows.size()) - 1) basMoney::SubAddRows(m_plan, b, 2);
    SubShowBlock(b);
}

// A result of 0 leads straight on to the rate dialog for the same row; with another value the
// sequence ends here. The sheet is enabled first and openKeisan disables it again for its own
// dialog.
void frmMoney::EvtKoumoku_ULoadForm(int16_t result)
{
    m_evtKoumoku = nullptr;
    setSheetEnabled(true);
    if (result != 0) return;
    const int b = m_keisanBlock;
    if (b < 1 || b > 3 || m_koumokuRow < 0) return;
    openKeisan(b, m_koumokuRow, 0);
}

// Command 1 takes back the name of a row that has no rate yet; a row with a rate keeps its name.
// Command 2 fills the row from the dialog's rate, end year and amount. Block and row come from
// openKeisan and are checked again, since the answer arrives later.
void frmMoney::EvtKeisan_CmdClick(int16_t command, const QString& fromYear)
{
    const int b = m_keisanBlock;
    const int r = m_keisanRow;
    if (b < 1 || b > 3 || r < 0 || r >= int(m_plan.block(b).rows.size())) return;
    basMoney::MoneyRow& row = m_plan.block(b).rows[size_t(r)];
    if (command == 1) {
        if (!vb::Trim(row.rate).isEmpty()) return;
        row.name.clear();
        basMoney::SubChgFlgRow(m_plan, b, r, 3);
        SubShowBlock(b);
        return;
    }
    // The values are read from the dialog itself, so it must still be there.
    if (command != 2 || !m_evtKeisan) return;
    const frmKeisan& k = *m_evtKeisan;
    if (!basMoney::SubRateFill(m_plan, b, r, int(vb::Val(fromYear)), k.KeisanRitu(),
                               k.KeisanEndYear(), k.KeisanKingaku()))
        box::FncMsgBox(basMoney::kOverLimit, box::vbExclamation,
                       QStringLiteral("エラーメッセージ"));
    basMoney::SubOutgoTotal(m_plan);
    basMoney::SubSurplusTotal(m_plan);
    basMoney::SubBalanceTotal(m_plan);
    SubShowBlock(b);
    SubShowTotals();
    QString error;
    // The filled row is written now and does not wait for a change of person or the closing of the
    // sheet.
    if (dbOpen() && !basMoney::SubMoneySaveRow(*life().Db, m_plan, b, r, &error)) {
        box::FncMsgBox(error, box::vbOKOnly, QString());
        // What could not be written now is written with the whole block later.
        basMoney::SubChgFlgRow(m_plan, b, r, 3);
        return;
    }
    basMoney::SubChgFlgRow(m_plan, b, r, 1);
}

// Clears the current row of the block last entered, after asking. Fixed and unnamed rows are
// passed over without a message. The block's total is worked out afresh because the row may have
// held amounts in many years.
void frmMoney::SubRowClear()
{
    if (m_curGrid < 1 || m_curGrid > 3) return;
    const int b = m_curGrid;
    FlexGrid* g = blockGrid(b);
    const int row = g->Row();
    if (row < 0 || basMoney::MoneyPlan::isFixed(b, row) || row >= int(m_plan.block(b).rows.size()))
        return;
    const basMoney::MoneyRow& r = m_plan.block(b).rows[size_t(row)];
    if (!r.named()) return;
    if (box::FncMsgBox(r.name + QStringLiteral("の行をクリアします。\r\nよろしいですか？"),
                       box::vbYesNo | box::vbQuestion, QStringLiteral("一行の削除")) != box::vbYes)
        return;
    basMoney::SubRowClear(m_plan, b, row);
    basMoney::SubBlockTotal(m_plan, b);
    if (b != 1) basMoney::SubOutgoTotal(m_plan);
    basMoney::SubSurplusTotal(m_plan);
    basMoney::SubBalanceTotal(m_plan);
    SubShowBlock(b);
    SubShowTotals();
    // m_saveCol is 0 after a click on a name, so the cursor goes to column 2 then; a saved column
    // 7 stays 7.
    g->Select(row, std::max<int>(2, m_saveCol));
    basMoney::SubChgFlgRow(m_plan, b, row, 3);
}

// Opens the rate dialog again for a row that already has a name, starting from the current column.
// show() does not wait, so the Select below runs while the dialog is open.
void frmMoney::SubRePlan()
{
    if (m_curGrid < 1 || m_curGrid > 3) return;
    const int b = m_curGrid;
    FlexGrid* g = blockGrid(b);
    const int row = g->Row();
    if (row < 0 || basMoney::MoneyPlan::isFixed(b, row) || row >= int(m_plan.block(b).rows.size()))
        return;
    if (m_plan.block(b).rows[size_t(row)].named() && !m_evtKeisan) openKeisan(b, row, g->Col());
    g->Select(row, std::max<int>(2, m_saveCol));
}

// Collects the graph's figures before creating the window, so with nothing to draw the user gets a
// message and the sheet is never disabled.
void frmMoney::SubGraphShow()
{
    std::array<basMoney::GraphYearRec, kYears> data{};
    if (!basMoney::FncGraphData(m_plan, data)) {
        box::FncMsgBox(QStringLiteral("グラフを表示出来ません。\r\nデータを入力してください。"),
                       box::vbExclamation, QStringLiteral("メッセージ"));
        return;
    }
    auto* graph = common::WindowRegistry::CreateAs<frmLineGraph>(frmLineGraph::kFormName, owner());
    if (!graph) return;
    graph->setAttribute(Qt::WA_DeleteOnClose);
    graph->setGraphData(data, m_plan.PlanStartYear);
    connect(graph, &frmLineGraph::ULoadForm, this, [this] {
        m_evtLineGraph = nullptr;
        setSheetEnabled(true);
    });
    m_evtLineGraph = graph;
    setSheetEnabled(false);
    showOwned(graph);
}

void frmMoney::SubCyochikuShow()
{
    auto* list = common::WindowRegistry::CreateAs<frmCyochiku>(frmCyochiku::kFormName, owner());
    if (!list) return;
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->setKojinCd(life().SelKojinCd);
    connect(list, &frmCyochiku::ULoadForm, this, &frmMoney::EvtCyochiku_ULoadForm);
    m_evtCyochiku = list;
    setSheetEnabled(false);
    showOwned(list);
}

void frmMoney::EvtCyochiku_ULoadForm()
{
    // The opening total is read from the dialog before the pointer is cleared below. It enters the
    // totals, so they are all worked out again.
    if (m_evtCyochiku) m_plan.FirstSaveTotal = m_evtCyochiku->FirstSaveTotal();
    basMoney::SubAllTotals(m_plan);
    SubShowTotals();
    m_evtCyochiku = nullptr;
    setSheetEnabled(true);
}

void frmMoney::SubKakeiboShow()
{
    // One ledger window at a time; a second call while it is open does nothing.
    if (m_evtKakeibo2) return;
    auto* ledger = common::WindowRegistry::CreateAs<frmKakeibo2>(frmKakeibo2::kFormName, owner());
    if (!ledger) return;
    ledger->setAttribute(Qt::WA_DeleteOnClose);
    connect(ledger, &frmKakeibo2::KCopyClick, this, &frmMoney::EvtKakeibo2_KCopyClick);
    connect(ledger, &frmKakeibo2::ULoadForm, this, [this] {
        m_evtKakeibo2 = nullptr;
        setSheetEnabled(true);
    });
    m_evtKakeibo2 = ledger;
    setSheetEnabled(false);
    showOwned(ledger);
}

// Puts the ledger's income and expense items into the plan, shows it and writes the whole plan at
// once. The flags are reset only after a successful write; without a database the method ends
// after showing the plan.
void frmMoney::EvtKakeibo2_KCopyClick(const QStringList& incomeNames,
                                      const std::vector<int32_t>& incomeYen,
                                      const QStringList& expenseNames,
                                      const std::vector<int32_t>& expenseYen)
{
    basMoney::SubLedgerCopy(m_plan, incomeNames, incomeYen, expenseNames, expenseYen);
    SubShowAll();
    if (!dbOpen()) return;
    QString error;
    if (!basMoney::SubMoneySaveAll(*life().Db, m_plan, &error)) {
        box::FncMsgBox(error, box::vbOKOnly, QString());
        box::FncMsgBox(basMoney::kSaveFailed, box::vbExclamation, QString());
        // The copied items stay pending as a rewrite of their blocks.
        for (int b : {1, 3}) {
            // One row marked with 3 is enough to have its block rewritten. Savings is left out,
            // because the ledger brings only income and expenses.
            basMoney::SubChgFlgInit(m_plan, b);
            basMoney::SubChgFlgRow(m_plan, b, basMoney::MoneyPlan::firstItemRow(b), 3);
        }
        return;
    }
    for (int b = 1; b <= 3; ++b) basMoney::SubChgFlgInit(m_plan, b);
}

// The program answers PrintRequested by opening the dialog and handing it over with
// setPrintDialog. This has to happen during the emit: if no dialog is set when it returns, the
// sheet is enabled again at once, otherwise EvtPrSelect_ULoadForm does it.
void frmMoney::SubPrintStart()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    setSheetEnabled(false);
    emit PrintRequested();
    if (!m_evtPrSelect) setSheetEnabled(true);
}

void frmMoney::setPrintDialog(QWidget* dialog)
{
    m_evtPrSelect = dialog;
    // Both windows need a native handle for this, so a dialog handed over before it has one gets
    // no transient parent here.
    if (dialog && dialog->windowHandle() && window()->windowHandle())
        dialog->windowHandle()->setTransientParent(window()->windowHandle());
}

bool frmMoney::EvtPrSelect_CmdPrStart()
{
    m_printCancel = 0;
    return FncPrintSheet();
}

void frmMoney::EvtPrSelect_ULoadForm()
{
    m_evtPrSelect = nullptr;
    setSheetEnabled(true);
}

bool frmMoney::FncPrintSheet()
{
    m_printCancel = 0;
    MoneySheetPrint::PrintRun run;
    // Printing runs on the window's own thread, so events are processed at each query; otherwise a
    // cancel could not come through to m_printCancel while the pages are made.
    run.cancelled = [this] {
        QApplication::processEvents();
        return m_printCancel == 1;
    };
    return MoneySheetPrint::FncPrintSheet(m_plan, run);
}

void frmMoney::SubHelpShow() { common::basApiOld::SubShowHelpFirst(this, {life().HelpFile}); }

// Saves first and refuses to close when that fails, so the changes stay on the sheet. Then the
// open dialogs are closed, the window position is stored and ULoadForm is sent last, when this
// work is done.
void frmMoney::closeEvent(QCloseEvent* event)
{
    if (!m_closing && !FncChgSave()) {
        event->ignore();
        return;
    }
    // Set before the dialogs are closed, so a further close event goes through without saving
    // again.
    m_closing = true;
    if (m_evtKeisan) m_evtKeisan->Unload();
    for (QWidget* w :
         {static_cast<QWidget*>(m_evtLineGraph.data()), static_cast<QWidget*>(m_evtPrSelect.data()),
          static_cast<QWidget*>(m_evtCyochiku.data()), static_cast<QWidget*>(m_evtKoumoku.data())})
        if (w) w->close();
    if (dbOpen() || !life().LifePath.isEmpty())
        common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("money"), life().LifeIni());
    emit ULoadForm();
    LifeSheet::closeEvent(event);
}

}  // namespace lifeplanner
