/*
 * Shows one life plan as three stacked grids of years (family goals, persons and yearly totals)
 * and lets the user change it with stickers, budgets and loans. The plan itself lives in
 * life().Plan: drops, clicks, the number pad and the loan windows change it through basLifePlan,
 * then showCell and SubTotalShow repaint what was touched. CurGrid, CurRow and CurCol in that
 * shared plan name the cell in hand and must be set before any method that uses currentCell. Year
 * columns count from 1 in the grids and from 0 in the plan's data, which explains the many "col -
 * 1". ChgFlg 1 means the plan still has to be stored, which happens before another plan, the
 * settings window or closing takes over. Windows opened from here block the sheet, and their
 * handlers have to unblock it.
 */
#include "lifeplanner/plan/frmPlan.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/text/basApiOld.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/app/LifeToolBar.h"
#include "lifeplanner/app/basLifeMain.h"
#include "lifeplanner/app/frmMain.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/data/StickerPictures.h"
#include "lifeplanner/data/basLife.h"
#include "lifeplanner/data/basLifeLoan.h"
#include "lifeplanner/plan/LifePlanIcons.h"
#include "lifeplanner/plan/LifeSheetPrint.h"
#include "lifeplanner/plan/basLifePlan.h"
#include "lifeplanner/plan/frmCalIco.h"
#include "lifeplanner/plan/frmLifeKazoku.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/FlexGridStack.h"
#include "platform/ui/Twips.h"

namespace lifeplanner {

using platform::flexgrid::FlexGrid;
namespace fg = platform::flexgrid;
namespace box = common::basModalShow;

namespace {

constexpr int kLabelWidth = 1300;  // twips
constexpr int kYearWidth = 1200;
constexpr int kRowHeight = 600;
constexpr int kHeadRowHeight = 280;
// Rows are used in pairs, the even one showing the age, so the start size is an even number;
// SubGridFill enlarges it for larger families.
constexpr int kPersonRowsAtStart = 14;
// resizeEvent hands out extra rows only for height beyond this.
constexpr int kDesignHeight = 6810;
// Upper limit for the persons' grid in SubGridLayout, however tall the window gets.
constexpr int kPersonGridMax = 8400;
constexpr int kReducedPicture = 20;  // pixels (300 twips): a later year of a loan

// A stored year of 0 means none was set, and the calendar year is used.
int16_t thisYear()
{
    const int16_t y = life().ThisYear;
    return y != 0 ? y : int16_t(QDate::currentDate().year());
}

QString pictureFolder() { return life().LifeFolder() + LifeTemplates::kLifebmp; }

bool dbOpen()
{
    const LifeState& s = life();
    return s.Db && s.Db->isOpen();
}

}  // namespace

// The order matters: grids first, then the shared plan is reset, then signals are connected, and
// the plan list comes last because filling it loads a plan through those signals.
frmPlan::frmPlan(QWidget* parent) : LifeSheet(parent)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("ライフプラン"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xff, 0xc1, 0xdf));
    setPalette(pal);

    // The tool strip spans the sheet from its left edge; what lies below stands 165 twips in.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Turns a member function of the sheet into a callable for the command table. The pointer is
    // captured by value, so the callable outlives this constructor.
    const auto run = [this](void (frmPlan::*slot)()) { return [this, slot] { (this->*slot)(); }; };
    SubCommandsBuild(
        layout,
        {{QStringLiteral("mnuData"),
          QStringLiteral("ライフプラン"),
          {{QStringLiteral("mnuDataItem0"), QStringLiteral("印刷"), run(&frmPlan::SubPrintStart),
            1},
           {QStringLiteral("mnuDataItem1"), QString(), {}, -1},
           {QStringLiteral("mnuDataItem2"), QStringLiteral("終了"), run(&frmPlan::SubEnd), 5}}},
         {QStringLiteral("mnuTool"),
          QStringLiteral("設定"),
          {{QStringLiteral("mnuToolItem0"), QStringLiteral("ローン設定"),
            run(&frmPlan::SubLoanShow), 0},
           {QStringLiteral("mnuToolItem1"), QStringLiteral("ライフプラン設定"),
            [this] { SubKazokuShow(life().SelKojinCd); }, 2}}},
         {QStringLiteral("mnuOption"),
          QStringLiteral("オプション"),
          {{QStringLiteral("mnuOptionItem0"), QStringLiteral("シールウィンドウ表示"),
            run(&frmPlan::SubCalIcoShow), 3}}},
         {QStringLiteral("mnuHelp"),
          QStringLiteral("ヘルプ"),
          {{QStringLiteral("mnuHelpItem0"), QStringLiteral("ヘルプ"), run(&frmPlan::SubHelpShow),
            4}}}},
        &LifePlanIcons::FncToolIcon, [this] { closeNumpad(); });
    auto* body = new QVBoxLayout;
    body->setContentsMargins(platform::ui::twipsToPixelsX(165), 4, 9, 9);
    body->setSpacing(2);
    layout->addLayout(body, 1);

    auto* top = new QHBoxLayout;
    m_cboName = new QComboBox(this);
    m_cboName->setObjectName(QStringLiteral("cboName"));
    m_cboName->setMinimumContentsLength(14);
    m_lbl = new QLabel(QStringLiteral("さんのライフプラン"), this);
    m_lbl->setObjectName(QStringLiteral("lbl"));
    m_lblTani = new QLabel(QStringLiteral("単位：万円"), this);
    m_lblTani->setObjectName(QStringLiteral("lblTani"));
    top->addWidget(m_cboName);
    top->addWidget(m_lbl);
    top->addStretch(1);
    top->addWidget(m_lblTani);
    body->addLayout(top);

    SubGridInit();
    body->addWidget(m_stack, 1);

    LifeState& s = life();
    ChgFlg = 0;
    m_noClickFlg = 0;
    // The plan is shared application state and not a member, so the cell in hand and old contents
    // are cleared before a plan is loaded.
    s.Plan.CurGrid = s.Plan.CurCol = s.Plan.CurRow = 0;
    s.Plan.SubRelease();
    // Connected before SubNameListSet, whose choice of an entry is meant to reach cboNameClick and
    // show the plan.
    connect(m_cboName, &QComboBox::currentIndexChanged, this, &frmPlan::cboNameClick);
    connect(m_grdLife1, &FlexGrid::Click, this, [this] { gridClick(1); });
    connect(m_grdLife2, &FlexGrid::Click, this, [this] { gridClick(2); });
    connect(m_grdLife1, &FlexGrid::KeyDown, this, [this](int& key, int) { gridKeyDown(1, key); });
    connect(m_grdLife2, &FlexGrid::KeyDown, this, [this](int& key, int) { gridKeyDown(2, key); });
    // The row is noted when the key is released. gridKeyDown therefore sees the row where the key
    // press began: arriving in row 2 with Down does not leave the grid, the next Down does.
    connect(m_grdLife1, &FlexGrid::KeyUp, this,
            [this](int&, int) { m_life1Row = int16_t(m_grdLife1->Row()); });
    connect(m_grdLife2, &FlexGrid::KeyUp, this,
            [this](int&, int) { m_life2Row = int16_t(m_grdLife2->Row()); });
    // The stack counts its grids from 0, the plan from 1. A drop on the totals, index 2, is
    // ignored.
    connect(m_stack, &fg::FlexGridStack::DragDrop, this,
            [this](int index, int row, int col, const QMimeData*) {
                if (index == 0 || index == 1) SubDrop(int16_t(index + 1), row, col);
            });

    // The persons follow the suite's family registry before the plans are listed.
    if (dbOpen()) basLife::SubSyncFamily();
    SubNameListSet();
}

frmPlan::~frmPlan() = default;

// Creates the three grids in the order the stack's indexes rely on: 0 goals, 1 persons, 2 totals.
void frmPlan::SubGridInit()
{
    m_stack = new fg::FlexGridStack(this);
    m_stack->setObjectName(QStringLiteral("stkLife"));
    // The grids' heights follow the window's, as its layout rule says; they never hold the
    // window up, so it can grow and shrink again.
    m_stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    m_grdLife1 = m_stack->addGrid(QStringLiteral("grdLife1"));
    m_grdLife2 = m_stack->addGrid(QStringLiteral("grdLife2"));
    m_grdLifeTotal = m_stack->addGrid(QStringLiteral("grdLifeTotal"));
    for (FlexGrid* g : {m_grdLife1, m_grdLife2, m_grdLifeTotal}) {
        g->setCols(kPlanCols + 1);
        g->setFixedCols(1);
        g->setColAlignment(0, fg::flexAlignCenterCenter);
    }
    // Widths are set on the stack, not on a single grid, so the same year stands in the same place
    // in all three.
    m_stack->setColWidth(0, kLabelWidth);
    for (int c = 1; c <= kPlanCols; ++c) m_stack->setColWidth(c, kYearWidth);

    m_grdLife1->setRows(kGoalRows + 1);
    m_grdLife1->setFixedRows(1);
    m_grdLife1->setRowHeight(0, kHeadRowHeight);
    for (int r = 1; r <= kGoalRows; ++r) m_grdLife1->setRowHeight(r, kRowHeight);
    m_grdLife1->setTextMatrix(0, 0, QStringLiteral("西暦"));
    const QString digits = QStringLiteral("１２３４５");
    // The labels take their figure from a string of five, so kGoalRows must not exceed 5 unless
    // digits grows with it.
    for (int r = 1; r <= kGoalRows; ++r)
        m_grdLife1->setTextMatrix(r, 0, QStringLiteral("家族の目標") + digits.at(r - 1));

    m_grdLife2->setRows(kPersonRowsAtStart);
    m_grdLife2->setRowHeightMin(kRowHeight);
    // Merging is enabled for the label column only, where SubGridFill writes the person's label
    // into each of the person's rows.
    m_grdLife2->setMergeCells(1);
    m_grdLife2->setMergeCol(0, true);

    m_grdLifeTotal->setRows(1);
    m_grdLifeTotal->setRowHeight(0, 300);
    m_grdLifeTotal->setTextMatrix(0, 0, QStringLiteral("予算合計"));
    m_grdLifeTotal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stack->setVerticalScroll(2, false);
    // The totals' grid also has room for the horizontal scroll bar. With a bar of 17 pixels and 15
    // twips to a pixel that is 300 + 21 * 15 = 615 twips.
    const int bar = m_grdLifeTotal->horizontalScrollBar()->sizeHint().height();
    m_stack->setGridHeight(2, 300 + platform::ui::pixelsToTwipsY(bar + 4));
    // Only drags that carry the sticker format are meant to land on the grids.
    m_stack->setDropFormat(kStickerMime);
    SubGridLayout(0);
    // The sheet is never lower than its grids without extra rows: the goal grid at its least,
    // one person row, the totals.
    m_stack->setMinimumHeight(platform::ui::twipsToPixelsY(1500 + kRowHeight + 240) +
                              m_grdLifeTotal->maximumHeight());
}

// Shares the stack's height among the grids. The goals get 1500 twips with no extra rows, 2100
// with one and 2700 with two, and scroll; from three on all goal rows fit and the scroll bar goes.
void frmPlan::SubGridLayout(int extraRows)
{
    if (extraRows >= 3) {
        m_stack->setGridHeight(0, kHeadRowHeight + kGoalRows * kRowHeight + 60);
        m_stack->setVerticalScroll(0, false);
    } else {
        m_stack->setGridHeight(0, std::max(1500, 1500 + kRowHeight * extraRows));
        m_stack->setVerticalScroll(0, true);
    }
    const int stackHeight = platform::ui::pixelsToTwipsY(m_stack->height());
    // Taken after the goals' height has been set, because the persons get what is left. A stack of
    // 9000 with goals at 1500 and totals at 615 leaves 6645; the clamp keeps at least one row.
    const int room = stackHeight - m_stack->gridHeight(0) - m_stack->gridHeight(2) - 240;
    m_stack->setGridHeight(1, std::clamp(room, kRowHeight, kPersonGridMax));
}

// Also called by showEvent with a null event, so nothing here may read the event itself.
void frmPlan::resizeEvent(QResizeEvent* event)
{
    LifeSheet::resizeEvent(event);
    // Before the first showing the layout is skipped; showEvent makes up for it.
    if (!isVisible()) return;
    SubTileBackground();
    // Counts whole rows of 600 beyond the design height, and about half of them, rounded up, go to
    // the goals. A height of 9810 gives n = 5 and e = 3; n = 4 gives 2. The persons' grid takes
    // the rest through SubGridLayout.
    const int n = (FncFormHeight() - kDesignHeight) / 600;
    // A window shorter than its design lays out as for no extra rows.
    const int e = n <= 0 ? 0 : (n % 2 == 0 ? n / 2 : (n + 1) / 2);
    SubGridLayout(e);
}

// Lays the sheet out at every showing, but opens the palette and, if needed, the settings only the
// first time.
void frmPlan::showEvent(QShowEvent* event)
{
    LifeSheet::showEvent(event);
    SubGridLayout(0);
    resizeEvent(nullptr);
    if (m_activated) return;
    // The first showing: the palette stands beside the sheet, and without a plan the settings
    // open.
    m_activated = true;
    SubCalIcoShow();
    LifeState& s = life();
    // -1 means no plan could be chosen from the list.
    if (s.SelListIndex == -1) {
        SubKazokuShow(s.SelKojinCd);
        return;
    }
    if (s.SelKojinCd == 0) return;
    for (int c = 1; c <= kPlanCols; ++c) SubTotalShow(c);
}

// Child windows belong to the main window when there is one, otherwise to the sheet. The cast is
// needed only because the method is const while a parent must not be.
QWidget* frmPlan::owner() const
{
    if (QWidget* main = basLifeMain::MainForm()) return main;
    return const_cast<frmPlan*>(this);
}

// Rebuilds the plan list and then chooses the plan in hand, or the first one if none is. The
// choice at the end loads the plan again, since m_shownIndex has been reset.
void frmPlan::SubNameListSet()
{
    LifeState& s = life();
    {
        // Signals are held only inside this block: filling must not load plans one after another,
        // while the final setCurrentIndex must be heard.
        const QSignalBlocker block(m_cboName);
        m_cboName->clear();
        if (dbOpen())
            for (const auto& [code, name] : basLifePlan::FncPlanList(*s.Db))
                m_cboName->addItem(name, code);
        // The entry for a new plan stands last and has code 0; other methods count on that
        // position when they take the count minus one.
        m_cboName->addItem(kNewPlan, 0);
        m_cboName->setCurrentIndex(-1);
        m_shownIndex = -1;
    }
    const int plans = m_cboName->count() - 1;
    if (plans < 1) return;
    if (s.SelKojinCd == 0) {
        s.SelListIndex = 0;
    } else {
        s.SelListIndex = int16_t(m_cboName->findData(s.SelKojinCd));
        // The plan in hand is no longer listed, so nothing is chosen and -1 records that.
        if (s.SelListIndex < 0 || s.SelListIndex >= plans) {
            s.SelListIndex = -1;
            return;
        }
    }
    m_cboName->setCurrentIndex(s.SelListIndex);
}

// Switches the sheet to another plan: stores the one in hand, then loads the chosen one. Choosing
// the entry already shown does nothing, so a caller that needs a reload sets m_shownIndex to -1
// first.
void frmPlan::cboNameClick(int index)
{
    LifeState& s = life();
    closeNumpad();
    if (index < 0 || index == m_shownIndex) return;
    // The flag swallows a single change and is then used up.
    if (m_noClickFlg == 1) {
        m_noClickFlg = 0;
        return;
    }
    if (!FncSaveIfChanged()) {
        // The plan in hand could not be stored: it stays on screen with its changes.
        const QSignalBlocker block(m_cboName);
        m_cboName->setCurrentIndex(m_shownIndex);
        return;
    }
    ChgFlg = 0;
    // Both caption and code must match, so a stored plan that happens to bear the same caption is
    // still opened as a plan.
    if (m_cboName->itemText(index) == kNewPlan && m_cboName->itemData(index).toInt() == 0) {
        // A new plan is registered in the plan settings; the sheet keeps the plan it shows.
        const QSignalBlocker block(m_cboName);
        m_cboName->setCurrentIndex(m_shownIndex);
        SubKazokuShow(0);
        return;
    }
    s.SelListIndex = int16_t(index);
    // Must be set before SubPlanShow, which loads the plan by this code.
    s.SelKojinCd = m_cboName->itemData(index).toInt();
    s.SelKojinNm = m_cboName->itemText(index);
    m_shownIndex = index;
    SubPlanShow();
    // A loaded plan counts as changed at once. EvtNumpad_CmdClick depends on this, as it alters a
    // budget without setting the flag itself.
    ChgFlg = 1;
}

// Loads the plan in SelKojinCd into the shared state and paints it. With the database closed the
// plan is emptied instead, so old data does not remain on the sheet.
void frmPlan::SubPlanShow()
{
    LifeState& s = life();
    if (dbOpen())
        basLifePlan::SubPlanShow(*s.Db, s.SelKojinCd, thisYear(), pictureFolder(), s.Plan);
    else
        s.Plan.SubRelease();
    SubGridFill();
}

// Paints one cell from the plan's data and does not change that data. Goal row 2, column 3 is
// GoalCells[1][2], because row 0 holds the years; person row 2, column 3 is
// MemberRows[2].Cells[2], because that grid has no heading row.
void frmPlan::showCell(int16_t grid, int row, int col)
{
    LifePlanModel& m = life().Plan;
    if (col < 1 || col > kPlanCols) return;
    const LifeCellRec* cell = nullptr;
    FlexGrid* g = grid == 1 ? m_grdLife1 : m_grdLife2;
    if (grid == 1 && row >= 1 && row <= kGoalRows)
        cell = &m.GoalCells[size_t(row - 1)][size_t(col - 1)];
    else if (grid == 2 && row >= 0 && row < int(m.MemberRows.size()))
        cell = &m.MemberRows[size_t(row)].Cells[size_t(col - 1)];
    // Positions without a record, such as prepared rows beyond the persons, are left as they are.
    if (!cell) return;

    // Stays empty for a cell without a sticker, and setting it then removes a picture painted
    // earlier.
    QVariant picture;
    if (cell->SealCd > 0 && !cell->SealBmpPath.isEmpty() && cell->SealPoint <= 1 &&
        basLife::FncFileOpenChk(cell->SealBmpPath) == 0) {
        // A picture already held in memory is used if there is one; a null image means the file
        // has to be read.
        QImage ahead = StickerPictures::take(cell->SealBmpPath);
        QPixmap pixmap =
            ahead.isNull() ? QPixmap(cell->SealBmpPath) : QPixmap::fromImage(std::move(ahead));
        if (!pixmap.isNull()) {
            // SealPoint 0 marks a year covered by a loan begun elsewhere in the row; its picture
            // is shrunk to fit 20 by 20 pixels with its proportions kept.
            if (cell->SealPoint == 0)
                pixmap = pixmap.scaled(kReducedPicture, kReducedPicture, Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation);
            picture = pixmap;
        }
    }
    g->setCell(fg::flexcpPicture, row, col, row, col, picture);
    const QString amount = cell->LoanKingaku > 0 ? QString::number(cell->LoanKingaku) : QString();
    if (grid == 1) {
        g->setTextMatrix(row, col, amount);
        g->setCellAlignment(row, col, fg::flexAlignRightBottom);
        return;
    }
    // The age appears only in the upper row of a person's pair, and not for years before birth,
    // where it is negative.
    const QString age = row % 2 == 0 && cell->Age >= 0
                            ? QString::number(cell->Age) + QStringLiteral("歳")
                            : QString();
    QString text = age;
    // With a sticker and an amount, the amount goes two lines below the age: age 35 and 120 give
    // "35歳", a blank line, then "120". In the lower row the age is missing but the line breaks
    // stay, so amounts line up.
    if (cell->SealCd != 0 && cell->LoanKingaku > 0)
        text = (row % 2 == 0 ? QString::number(cell->Age) + QStringLiteral("歳") : QString()) +
               QStringLiteral("\n\n") + amount;
    g->setTextMatrix(row, col, text);
    g->setCellAlignment(row, col, fg::flexAlignRightTop);
}

// Heading and totals start at column 1 to keep their fixed labels; the persons' grid is emptied
// from column 0, because its labels belong to the plan.
void frmPlan::clearSheet()
{
    for (int c = 1; c <= kPlanCols; ++c) {
        m_grdLife1->setTextMatrix(0, c, QString());
        m_grdLifeTotal->setTextMatrix(0, c, QString());
    }
    for (int r = 0; r < m_grdLife2->Rows(); ++r)
        for (int c = 0; c <= kPlanCols; ++c) {
            m_grdLife2->setTextMatrix(r, c, QString());
            m_grdLife2->setCell(fg::flexcpPicture, r, c, r, c, QVariant());
        }
}

// Repaints the whole sheet from the shared plan with redrawing held back until the end, then
// returns to the first year.
void frmPlan::SubGridFill()
{
    LifePlanModel& m = life().Plan;
    m_stack->setRedraw(false);

    // Persons: the rows grow by two when a further person needs them, never shrink.
    const int personRows = int(m.MemberRows.size());
    // An odd count is rounded up to keep rows in pairs: 15 becomes 16. This comes before
    // clearSheet so that the new rows are emptied as well.
    if (m_grdLife2->Rows() < personRows) m_grdLife2->setRows(personRows + personRows % 2);
    clearSheet();
    for (int r = 0; r < m_grdLife2->Rows(); ++r) m_grdLife2->setRowHeight(r, kRowHeight);
    for (int r = 1; r <= kGoalRows; ++r)
        for (int c = 1; c <= kPlanCols; ++c) {
            m_grdLife1->setTextMatrix(r, c, QString());
            m_grdLife1->setCell(fg::flexcpPicture, r, c, r, c, QVariant());
        }

    // Without persons no years are shown. With a start year of 2024, column 3 reads 2026; the
    // leading blanks only position the text and are trimmed again for printing.
    if (!m.MemberRows.empty())
        for (int c = 1; c <= kPlanCols; ++c)
            m_grdLife1->setTextMatrix(0, c, QStringLiteral("   %1年").arg(m.PlanStartYear + c - 1));
    for (int c = 1; c <= kPlanCols; ++c) m_grdLife2->setColAlignment(c, fg::flexAlignRightTop);

    for (int k = 0; k < personRows; ++k) {
        const LifeRowRec& row = m.MemberRows[size_t(k)];
        // Person 1 is the main person and gets a fixed relationship instead of the stored one.
        const QString relation = row.SubKojinCd == 1 ? QStringLiteral("本人 ") : row.Zokugara;
        m_grdLife2->setTextMatrix(
            k, 0, relation + QStringLiteral("\n") + basLifePlan::FncNameText(row.Nm));
        for (int c = 1; c <= kPlanCols; ++c) showCell(2, k, c);
    }
    for (int r = 1; r <= kGoalRows; ++r)
        for (int c = 1; c <= kPlanCols; ++c) showCell(1, r, c);
    for (int c = 1; c <= kPlanCols; ++c) SubTotalShow(c);

    m_stack->setLeftCol(1);
    m_stack->setRedraw(true);
    if (m_grdLife1->Rows() > 1) m_grdLife1->Select(1, 1);
}

// Takes a grid column; call it after every change of an amount in that year, because the totals
// are not worked out by showCell.
void frmPlan::SubTotalShow(int col)
{
    if (col < 1 || col > kPlanCols) return;
    m_grdLifeTotal->setTextMatrix(0, col, basLifePlan::FncColTotalText(life().Plan, col - 1));
    m_grdLifeTotal->setCellAlignment(0, col, fg::flexAlignRightCenter);
}

// True means the caller may go on, which includes having nothing to store; false comes only from a
// failed store, after a message. With m_shownIndex at -1 no plan counts as shown, and nothing is
// written.
bool frmPlan::FncSaveIfChanged()
{
    LifeState& s = life();
    if (ChgFlg != 1 || m_shownIndex < 0 || s.SelKojinCd == 0 || !dbOpen()) return true;
    QString error;
    if (!basLifePlan::SubPlanSave(*s.Db, s.SelKojinCd, s.Plan, &error)) {
        box::FncMsgBox(basLifePlan::kSaveFailed, box::vbOKOnly | box::vbExclamation, s.AppName);
        return false;
    }
    // Reached only after success, so a plan that could not be stored stays marked and is tried
    // again next time.
    ChgFlg = 0;
    return true;
}

// Returns the record for the cell in hand, or null when the position names none. It points into
// the shared plan, so it must not be kept across a reload.
LifeCellRec* frmPlan::currentCell()
{
    LifePlanModel& m = life().Plan;
    if (m.CurCol < 1 || m.CurCol > kPlanCols) return nullptr;
    if (m.CurGrid == 1 && m.CurRow >= 1 && m.CurRow <= kGoalRows)
        return &m.GoalCells[size_t(m.CurRow - 1)][size_t(m.CurCol - 1)];
    if (m.CurGrid == 2 && m.CurRow >= 0 && m.CurRow < int(m.MemberRows.size()))
        return &m.MemberRows[size_t(m.CurRow)].Cells[size_t(m.CurCol - 1)];
    return nullptr;
}

// Entry point for a dropped sticker or eraser. Positions that take nothing are turned away first,
// so CurGrid, CurRow and CurCol change only for a usable target.
void frmPlan::SubDrop(int16_t grid, int row, int col)
{
    LifePlanModel& m = life().Plan;
    if (row < 0 || col < 1 || col > kPlanCols) return;
    if (grid == 1 && (row < 1 || row > kGoalRows)) return;
    if (grid == 2) {
        // Years before a person's birth take nothing, nor rows beyond the persons.
        if (row >= int(m.MemberRows.size())) return;
        if (m.MemberRows[size_t(row)].Cells[size_t(col - 1)].Age < 0) return;
    }
    m.CurGrid = grid;
    m.CurCol = int16_t(col);
    m.CurRow = int16_t(row);
    // 999 is the eraser, which travels as if it were a sticker code.
    if (m.CurSealCd == 999) {
        closeNumpad();
        SubCellErase(row, col, 0);
    } else {
        SubSealSet(row, col);
    }
    ChgFlg = 1;
}

// Puts the current sticker into the cell in hand and then asks for its money: housing on a goal
// leads to the loan windows, everything else to the number pad. The plan's data is changed by
// FncSealSet; this method reports refusals and repaints.
void frmPlan::SubSealSet(int row, int col)
{
    LifeState& s = life();
    LifePlanModel& m = s.Plan;
    if (!dbOpen()) return;
    // The loan in hand starts afresh from whatever is dropped.
    s.CurLoan = LoanSetting{};
    s.CurLoan.RoonKind = 0;
    s.CurLoan.Kind = 0;
    s.CurLoan.StartMonth = 0;

    // Receives the range of years emptied to make room, since replacing a sticker can take a whole
    // loan with it.
    basLifePlan::EraseResult erased;
    const auto outcome = basLifePlan::FncSealSet(*s.Db, s.SelKojinCd, m, pictureFolder(), m.CurGrid,
                                                 int16_t(row), col - 1, &erased);
    switch (outcome) {
        case basLifePlan::SealSet::NoCell:
            return;
        case basLifePlan::SealSet::HousingOnPerson:
            box::FncMsgBox(QStringLiteral("住宅関連のシ－ルは家族の目標に貼り付けてください。"),
                           box::vbOKOnly);
            return;
        case basLifePlan::SealSet::LoanYear:
            box::FncMsgBox(QStringLiteral("この欄はすでにローン設定がおこなわれています。\r\n"
                                          "シールはローンを設定していない欄に貼ってください。"),
                           box::vbOKOnly);
            return;
        case basLifePlan::SealSet::Placed:
            break;
    }
    FlexGrid* g = m.CurGrid == 1 ? m_grdLife1 : m_grdLife2;
    m_stack->setRedraw(false);
    // The range counts from 0 and the grid from 1: years 2 to 5 are repainted as columns 3 to 6. A
    // negative start means nothing was erased.
    if (erased.first >= 0)
        for (int c = erased.first + 1; c <= erased.last + 1; ++c) {
            showCell(m.CurGrid, row, c);
            SubTotalShow(c);
        }
    g->Select(row, col);
    showCell(m.CurGrid, row, col);
    m_stack->setRedraw(true);
    // Said only after redrawing is back on; the new sticker is already placed and stays.
    if (!erased.loanDeleted)
        box::FncMsgBox(QStringLiteral("ローンデータ　削除エラー"), box::vbOKOnly);

    // Placed guarantees that a cell exists at the current position, which is why the pointer is
    // used without a test.
    const LifeCellRec& cell = *currentCell();
    if (m.CurGrid == 1 && cell.SealKubun == 1) {
        // A housing sticker on a family goal starts its loan at once.
        s.CurLoan.KounyuKingaku = float(cell.Kingaku);
        // Column 1 is the plan's first year, so with a start in 2024 column 3 gives 2026.
        s.CurLoan.StartYear = int16_t(m.PlanStartYear + col - 1);
        s.CurLoan.RoonKind = 1;
        SubTotalShow(col);
        blockSheet();
        emit LoanShowRequested(cell.SealNm, cell.SealBmpPath);
        return;
    }
    // A pad that is already open is kept and not requested again.
    if (!m_numpad) openNumpad(cell.LoanKingaku);
    SubTotalShow(col);
}

// Erases the sticker of the cell in hand, so row and col must agree with CurRow and CurCol. With
// quiet set to 1 neither the test for an empty cell nor the question is made.
void frmPlan::SubCellErase(int row, int col, int16_t quiet)
{
    LifeState& s = life();
    LifePlanModel& m = s.Plan;
    const LifeCellRec* cell = currentCell();
    if (!cell || !dbOpen()) return;
    if (quiet != 1) {
        if (cell->SealCd == 0) return;
        // SealPoint 0 means the cell is part of a loan; erasing it removes the loan, so the user
        // is asked first.
        if (cell->SealPoint == 0 &&
            box::FncMsgBox(QStringLiteral("ローン設定を削除します。よろしいですか。"),
                           box::vbOKCancel) == box::vbCancel)
            return;
    }
    m_stack->setRedraw(false);
    const auto erased =
        basLifePlan::SubCellErase(*s.Db, s.SelKojinCd, m, m.CurGrid, int16_t(row), col - 1);
    // Every year the erased entry covered is repainted, not only the cell that was dropped on.
    for (int c = erased.first + 1; c <= erased.last + 1; ++c) showCell(m.CurGrid, row, c);
    if (!erased.loanDeleted)
        box::FncMsgBox(QStringLiteral("ローンデータ　削除エラー"), box::vbOKOnly);
    for (int c = erased.first + 1; c <= erased.last + 1; ++c) SubTotalShow(c);
    m_stack->setRedraw(true);
}

// Only asks for the pad; whoever creates it hands it back through setNumpad, and m_numpad stays
// empty until then.
void frmPlan::openNumpad(int32_t value) { emit NumpadRequested(value); }

void frmPlan::setNumpad(QWidget* pad) { m_numpad = pad; }

// May be called with no pad open, which is why other methods call it without checking.
void frmPlan::closeNumpad()
{
    if (m_numpad) m_numpad->close();
    m_numpad = nullptr;
}

// Enters the typed budget into the cell in hand. -1 is a refused amount and gets a message, 1
// means the cell changed and is repainted, and anything else ends silently.
void frmPlan::EvtNumpad_CmdClick(const QString& text)
{
    LifePlanModel& m = life().Plan;
    const int16_t entered = basLifePlan::FncBudgetEnter(m, text);
    if (entered == -1) {
        box::FncMsgBox(QStringLiteral("支出金額につきﾌﾟﾗｽの金額を入力してください。"),
                       box::vbOKOnly);
        return;
    }
    if (entered != 1) return;
    FlexGrid* g = m.CurGrid == 1 ? m_grdLife1 : m_grdLife2;
    g->Select(m.CurRow, m.CurCol);
    showCell(m.CurGrid, m.CurRow, m.CurCol);
    SubTotalShow(m.CurCol);
}

// Goes from the pad to the loan windows with the typed amount as purchase price. The loan in hand
// is built completely anew, so nothing of an earlier one remains.
void frmPlan::EvtNumpad_CmdLoanClick(int32_t value)
{
    LifeState& s = life();
    LifePlanModel& m = s.Plan;
    closeNumpad();
    s.CurLoan = LoanSetting{};
    s.CurLoan.KounyuKingaku = float(value);
    // Kind 1 is for housing stickers, 2 for all others; SubLoanShow makes the same choice.
    s.CurLoan.RoonKind = m.CurSealKubun == 1 ? 1 : 2;
    s.CurLoan.StartYear = int16_t(m.PlanStartYear + m.CurCol - 1);
    s.CurLoan.StartMonth = 1;
    s.CurLoan.Kind = 1;
    const LifeCellRec* cell = currentCell();
    blockSheet();
    emit LoanShowRequested(m.CurSealNm, cell ? cell->SealBmpPath : QString());
}

// Takes a deleted sticker kind out of the plan. It may have stood in any cell, so all of them and
// all totals are repainted; each failure counted by SubSealKindRemove gives its own message.
void frmPlan::EvtCalIco_CmdClick(int16_t sealNo, int16_t)
{
    LifeState& s = life();
    if (!dbOpen()) return;
    const int failures = basLifePlan::SubSealKindRemove(*s.Db, s.SelKojinCd, s.Plan, sealNo);
    for (int i = 0; i < failures; ++i) box::FncMsgBox(QStringLiteral("ERROR"), box::vbOKOnly);
    m_stack->setRedraw(false);
    for (int c = 1; c <= kPlanCols; ++c) {
        for (int r = 1; r <= kGoalRows; ++r) showCell(1, r, c);
        for (int r = 0; r < int(s.Plan.MemberRows.size()); ++r) showCell(2, r, c);
        SubTotalShow(c);
    }
    m_stack->setRedraw(true);
}

// Makes the clicked cell the cell in hand. An empty cell just closes the pad; a cell with a
// sticker opens the loan windows or the pad, depending on the sticker.
void frmPlan::gridClick(int16_t grid)
{
    LifePlanModel& m = life().Plan;
    FlexGrid* g = grid == 1 ? m_grdLife1 : m_grdLife2;
    const int row = g->Row();
    const int col = g->Col();
    m.CurGrid = grid;
    m.CurRow = int16_t(row);
    m.CurCol = int16_t(col);
    (grid == 1 ? m_life1Row : m_life2Row) = int16_t(row);
    LifeCellRec* cell = currentCell();
    if (!cell) return;
    if (cell->SealCd == 0) {
        closeNumpad();
        return;
    }
    // A placed sticker becomes the current sticker; its budget stays the palette's.
    m.CurSealKubun = cell->SealKubun;
    m.CurSealCd = cell->SealCd;
    m.CurSealNm = cell->SealNm;
    // Without a picture path the sticker's code stands in for the file name.
    m.CurSealBmpNm = cell->SealBmpPath.isEmpty() ? QString::number(cell->SealCd)
                                                 : QFileInfo(cell->SealBmpPath).fileName();
    // On a goal, a later loan year, a housing sticker or one without a price leads to the loan; on
    // a person only the missing price counts. A goal with SealPoint 1, SealKubun 2 and price 50
    // opens the pad, and with price 0 the loan.
    const bool loanLike = grid == 1
                              ? (cell->SealPoint != 1 || cell->SealKubun == 1 || cell->Kingaku < 1)
                              : cell->Kingaku < 1;
    if (loanLike)
        SubLoanShow();
    else if (!m_numpad)
        openNumpad(cell->LoanKingaku);
}

// Works with the rows noted at the last key release or click, not with the grid's present row.
void frmPlan::gridKeyDown(int16_t grid, int& keyCode)
{
    // Down from the goals' second row goes on into the persons, Up from the persons' first row
    // back into the goals, in the same year.
    if (grid == 1 && m_life1Row == 2 && keyCode == Qt::Key_Down) {
        m_grdLife2->Select(0, m_grdLife1->Col());
        m_grdLife2->setFocus();
        // The key comes by reference, and 0 marks it as used up, so it does not move the selection
        // as well. Its release then reaches the grid that now has the focus and updates that
        // grid's noted row.
        keyCode = 0;
    } else if (grid == 2 && m_life2Row == 0 && keyCode == Qt::Key_Up) {
        m_grdLife1->Select(2, m_grdLife2->Col());
        m_grdLife1->setFocus();
        keyCode = 0;
    }
}

// The main window is switched along with the sheet, unless it is missing or is the sheet itself.
void frmPlan::setSheetEnabled(bool enabled)
{
    setEnabled(enabled);
    if (QWidget* main = basLifeMain::MainForm(); main && main != this) main->setEnabled(enabled);
}

// Blocks are not counted: a single unblockSheet lifts them all. Every way out of a method that
// blocks must therefore either open a window that reports back or unblock at once.
void frmPlan::blockSheet()
{
    setSheetEnabled(false);
    if (m_calIco) m_calIco->hide();
}

// The palette comes back only if it is still open.
void frmPlan::unblockSheet()
{
    if (m_calIco) m_calIco->show();
    setSheetEnabled(true);
}

// Opens the loan for the cell in hand, either the stored one or a proposal made from the cell. A
// cell without a sticker, or a closed database, gets a message and nothing is blocked.
void frmPlan::SubLoanShow()
{
    LifeState& s = life();
    LifePlanModel& m = s.Plan;
    const LifeCellRec* cell = currentCell();
    if (!cell || cell->SealCd == 0 || !dbOpen()) {
        box::FncMsgBox(QStringLiteral("ローンの設定ができません｡"), box::vbExclamation,
                       QStringLiteral("メッセージ"));
        return;
    }
    closeNumpad();
    basLifeLoan::LoanKey key;
    key.KojinCd = s.SelKojinCd;
    key.GyouNo = m.CurRow;
    // A family goal belongs to no single person, and 0 says so in the key.
    key.SubKojinCd = m.CurGrid == 1 ? 0 : m.MemberRows[size_t(m.CurRow)].SubKojinCd;
    // Only a result of 1 means a stored loan was read into CurLoan; otherwise the fields are set
    // from the cell's amount, sticker and year.
    if (basLifeLoan::FncLoanRead(*s.Db, key, cell->Age, s.CurLoan) != 1) {
        s.CurLoan = LoanSetting{};
        s.CurLoan.KounyuKingaku = float(cell->LoanKingaku);
        s.CurLoan.RoonKind = cell->SealKubun == 1 ? 1 : 2;
        s.CurLoan.StartYear = int16_t(m.PlanStartYear + m.CurCol - 1);
        s.CurLoan.StartMonth = 0;
        s.CurLoan.Kind = 1;
    }
    FlexGrid* g = m.CurGrid == 1 ? m_grdLife1 : m_grdLife2;
    g->Select(m.CurRow, m.CurCol);
    blockSheet();
    emit LoanShowRequested(cell->SealNm, cell->SealBmpPath);
}

// With result 2 the sheet stays blocked, and lifting the block is left to EvtLoan03_ULoadForm.
void frmPlan::EvtLoan02_ULoadForm(int16_t result)
{
    if (result != 2) unblockSheet();
}

void frmPlan::EvtLoan03_ULoadForm() { unblockSheet(); }

// Enters a finished loan's yearly amounts into the plan. Two stickers, years off the sheet or no
// cell leave without repainting; a failed store gives a message, but the row is still repainted
// and marked as changed.
void frmPlan::EvtLoan03_CmdTenki(const std::vector<int32_t>& yearly)
{
    LifeState& s = life();
    if (!dbOpen()) return;
    // Remembered so that the user sees the same years after the repaint.
    const int left = m_stack->LeftCol();
    const auto outcome = basLifePlan::FncLoanTransfer(*s.Db, s.SelKojinCd, s.Plan, pictureFolder(),
                                                      s.CurLoan, yearly);
    if (outcome == basLifePlan::LoanTransfer::TwoStickers) {
        box::FncMsgBox(basLifePlan::kLoanTwoStickers, box::vbExclamation,
                       QStringLiteral("エラーメッセージ"));
        return;
    }
    if (outcome == basLifePlan::LoanTransfer::OffSheet) {
        box::FncMsgBox(basLifeLoan::FncLoanOffSheetMessage(s.Plan.PlanStartYear,
                                                           s.Plan.PlanStartYear + kPlanCols - 1),
                       box::vbExclamation, QStringLiteral("エラーメッセージ"));
        return;
    }
    if (outcome == basLifePlan::LoanTransfer::NoCell) return;
    if (outcome == basLifePlan::LoanTransfer::StoreFailed)
        box::FncMsgBox(QStringLiteral("ERROR"), box::vbOKOnly, s.AppName);
    ChgFlg = 1;
    const int16_t grid = s.Plan.CurGrid, row = s.Plan.CurRow, col = s.Plan.CurCol;
    m_stack->setRedraw(false);
    // A loan can reach over many years, so the whole row and all totals are repainted.
    for (int c = 1; c <= kPlanCols; ++c) {
        showCell(grid, row, c);
        SubTotalShow(c);
    }
    m_stack->setRedraw(true);
    s.Plan.CurGrid = grid;
    s.Plan.CurRow = row;
    s.Plan.CurCol = col;
    m_stack->setLeftCol(left);
}

// Opens the settings window for the given plan, 0 meaning a new one, and returns without waiting
// for it; its signals bring the results back.
void frmPlan::SubKazokuShow(int32_t code)
{
    blockSheet();
    // The settings window works on the same database, so the plan in hand must be stored before it
    // opens. If that fails, the window is not opened.
    if (!FncSaveIfChanged()) {
        unblockSheet();
        return;
    }
    ChgFlg = 0;
    auto* settings =
        common::WindowRegistry::CreateAs<frmLifeKazoku>(frmLifeKazoku::kFormName, owner());
    // No window means no ULoadForm later, so the sheet has to be unblocked here.
    if (!settings) {
        unblockSheet();
        return;
    }
    m_lifeKazoku = settings;
    // The window deletes itself on closing; EvtLifeKazoku_ULoadForm forgets the pointer before
    // that happens.
    settings->setAttribute(Qt::WA_DeleteOnClose);
    connect(settings, &frmLifeKazoku::CmdClick, this, &frmPlan::EvtLifeKazoku_CmdClick);
    connect(settings, &frmLifeKazoku::CmdCancel, this, &frmPlan::EvtLifeKazoku_CmdCancel);
    connect(settings, &frmLifeKazoku::ULoadForm, this, &frmPlan::EvtLifeKazoku_ULoadForm);
    // Comes after the connections, so nothing the window reports from here on is missed.
    settings->setProCode(code);
    settings->show();
}

// Takes over what the settings window did: 0 plan deleted, 1 plan registered, 2 closed without
// registering, 3 person deleted, 4 registry member changed.
void frmPlan::EvtLifeKazoku_CmdClick(int16_t message, int32_t code, const QString& name)
{
    LifeState& s = life();
    switch (message) {
        case 0: {
            m_noClickFlg = 1;
            const int index = m_cboName->findData(code);
            {
                const QSignalBlocker block(m_cboName);
                if (index >= 0) m_cboName->removeItem(index);
                m_cboName->setCurrentIndex(-1);
            }
            m_shownIndex = -1;
            s.SelListIndex = -1;
            s.SelKojinCd = 0;
            s.Plan.SubRelease();
            clearSheet();
            m_noClickFlg = 0;
            // The deleted plan must not be stored again by a later FncSaveIfChanged.
            ChgFlg = 0;
            break;
        }
        case 1: {
            s.SelKojinCd = code;
            s.SelKojinNm = name;
            int index = m_cboName->findData(code);
            const QSignalBlocker block(m_cboName);
            // A known plan only gets its new name. A new one goes in before the last entry: with
            // three plans and the entry for a new plan, it takes index 3 and that entry moves to
            // 4.
            if (index >= 0 && code != 0) {
                m_cboName->setItemText(index, name);
            } else {
                index = m_cboName->count() - 1;
                m_cboName->insertItem(index, name, code);
            }
            m_cboName->setCurrentIndex(index);
            s.SelListIndex = int16_t(index);
            m_shownIndex = index;
            SubPlanShow();
            ChgFlg = 1;
            break;
        }
        case 2: {
            const int index = s.SelKojinCd != 0 ? m_cboName->findData(s.SelKojinCd) : 0;
            // Fewer than two entries means only the one for a new plan is left, so there is
            // nothing to show.
            if (index < 0 || m_cboName->count() < 2) break;
            if (s.SelKojinCd == 0) s.SelListIndex = 0;
            m_shownIndex = -1;  // the choice is processed even when the entry stays
            m_cboName->setCurrentIndex(index);
            // The combo box gives no signal when its index does not change, so the choice is then
            // handled by a direct call; m_shownIndex tells whether that is needed.
            if (m_shownIndex != index) cboNameClick(index);
            break;
        }
        case 3:
            // Read again from the database, since the deleted person's rows are still in the
            // shared plan.
            if (code == s.SelKojinCd) SubPlanShow();
            break;
        case 4:
            SubNameListSet();
            break;
        default:
            break;
    }
}

// The settings window sends this after its ULoadForm, so the pointer is normally empty by now and
// only the sheet remains to be ended.
void frmPlan::EvtLifeKazoku_CmdCancel(int16_t state)
{
    if (state != 0) return;
    if (m_lifeKazoku) m_lifeKazoku->close();
    SubEnd();
}

void frmPlan::EvtLifeKazoku_ULoadForm()
{
    m_lifeKazoku = nullptr;
    unblockSheet();
}

// One palette at a time: a second call does nothing while it is open. The pointer is dropped when
// the palette closes, so the menu can open it again.
void frmPlan::SubCalIcoShow()
{
    if (m_calIco) return;
    auto* palette = common::WindowRegistry::CreateAs<frmCalIco>(frmCalIco::kFormName, owner());
    if (!palette) return;
    m_calIco = palette;
    palette->setAttribute(Qt::WA_DeleteOnClose);
    connect(palette, &frmCalIco::CmdClick, this, &frmPlan::EvtCalIco_CmdClick);
    connect(palette, &frmCalIco::ULoadForm, this, [this] { m_calIco = nullptr; });
    palette->show();
}

void frmPlan::SubPrintStart()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    blockSheet();
    emit PrintRequested();
    // If no dialog was handed over through setPrintDialog while the signal was handled, nothing
    // will report back, so the block is lifted at once.
    if (!m_prSelect) unblockSheet();
}

void frmPlan::setPrintDialog(QWidget* dialog) { m_prSelect = dialog; }

// Prints the plan in hand with the years as the sheet shows them and returns the printing's
// result.
bool frmPlan::EvtPrSelect_CmdPrStart()
{
    m_printCancel = 0;
    LifeSheetPrint::PrintRun run;
    // Asked during printing: events are processed first, so that a press on the cancel button can
    // arrive and set m_printCancel before it is read.
    run.cancelled = [this] {
        QApplication::processEvents();
        return m_printCancel == 1;
    };
    for (int c = 1; c <= kPlanCols; ++c)
        run.yearTexts[size_t(c - 1)] = m_grdLife1->TextMatrix(0, c).trimmed();
    return LifeSheetPrint::FncPrintSheet(life().Plan, run);
}

void frmPlan::EvtPrSelect_ULoadForm()
{
    m_prSelect = nullptr;
    unblockSheet();
}

void frmPlan::SubHelpShow()
{
    const LifeState& s = life();
    common::basApiOld::SubShowHelpFirst(this, {s.HelpFile});
}

// Stores the plan, empties the shared state, and takes the palette, pad, settings and print dialog
// down with the sheet.
void frmPlan::closeEvent(QCloseEvent* event)
{
    // A failed store keeps the sheet open with its changes. When m_closing is set, storing is not
    // tried and the close is not refused.
    if (!m_closing && !FncSaveIfChanged()) {
        event->ignore();
        return;
    }
    ChgFlg = 0;
    // Only after the store above, which reads the very data emptied here.
    life().Plan.SubRelease();
    if (m_calIco) m_calIco->close();
    closeNumpad();
    if (m_lifeKazoku) m_lifeKazoku->close();
    if (m_prSelect) m_prSelect->close();
    if (dbOpen() || !life().LifePath.isEmpty())
        common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("plan"), life().LifeIni());
    emit ULoadForm();
    LifeSheet::closeEvent(event);
}

}  // namespace lifeplanner
