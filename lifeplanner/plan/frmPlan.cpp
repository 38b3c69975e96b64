#include "lifeplanner/plan/frmPlan.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/db/clsDBIO.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/data/basLifeLoan.h"
#include "lifeplanner/plan/basLifePlan.h"
#include "platform/flexgrid/FlexGrid.h"

namespace lifeplanner {

using platform::flexgrid::FlexGrid;
namespace fg = platform::flexgrid;

namespace {

constexpr int kLabelWidth = 1300;  // twips
constexpr int kYearWidth = 1200;
constexpr int kRowHeight = 600;
constexpr int kPersonRowsAtStart = 14;
constexpr int kReducedPicture = 20;  // pixels: a later year of a loan

FlexGrid* makeGrid(QWidget* parent, const QString& name, int rows, int fixedRows)
{
    auto* grid = new FlexGrid(parent);
    grid->setObjectName(name);
    grid->setCols(kPlanCols + 1);
    grid->setRows(rows);
    grid->setFixedRows(fixedRows);
    grid->setFixedCols(1);
    grid->setColWidth(0, kLabelWidth);
    for (int c = 1; c <= kPlanCols; ++c) grid->setColWidth(c, kYearWidth);
    grid->setColAlignment(0, fg::flexAlignCenterCenter);
    return grid;
}

int16_t thisYear()
{
    const int16_t y = life().ThisYear;
    return y != 0 ? y : int16_t(QDate::currentDate().year());
}

void showSticker(FlexGrid* grid, int row, int col, const LifeCellRec& cell)
{
    QVariant picture;
    if (cell.SealCd > 0 && !cell.SealBmpPath.isEmpty() && cell.SealPoint <= 1) {
        QPixmap pixmap(cell.SealBmpPath);
        if (!pixmap.isNull()) {
            if (cell.SealPoint == 0)
                pixmap = pixmap.scaled(kReducedPicture, kReducedPicture, Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation);
            picture = pixmap;
        }
    }
    grid->setCell(fg::flexcpPicture, row, col, row, col, picture);
}

}  // namespace

frmPlan::frmPlan(QWidget* parent) : LifeSheet(parent)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("ライフプラン"));

    auto* layout = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    menus->setObjectName(QStringLiteral("mnuBar"));
    QMenu* tools = menus->addMenu(QStringLiteral("設定"));
    tools->setObjectName(QStringLiteral("mnuTool"));
    QAction* loanItem = tools->addAction(QStringLiteral("ローン設定"));
    loanItem->setObjectName(QStringLiteral("mnuToolItem0"));
    connect(loanItem, &QAction::triggered, this, &frmPlan::SubLoanShow);
    layout->setMenuBar(menus);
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
    layout->addLayout(top);

    SubGridInit();
    layout->addWidget(m_grdLife1);
    layout->addWidget(m_grdLife2, 1);
    layout->addWidget(m_grdLifeTotal);
    layout->setSpacing(0);

    life().Plan.SubRelease();
    life().Plan.CurGrid = life().Plan.CurCol = life().Plan.CurRow = 0;
    connect(m_cboName, &QComboBox::currentIndexChanged, this, &frmPlan::cboNameClick);
    connect(m_grdLife1, &FlexGrid::Click, this, [this] { gridClick(1); });
    connect(m_grdLife2, &FlexGrid::Click, this, [this] { gridClick(2); });
    SubNameListSet();
}

frmPlan::~frmPlan() = default;

void frmPlan::SubGridInit()
{
    m_grdLife1 = makeGrid(this, QStringLiteral("grdLife1"), kGoalRows + 1, 1);
    m_grdLife1->setRowHeight(0, 280);
    for (int r = 1; r <= kGoalRows; ++r) m_grdLife1->setRowHeight(r, kRowHeight);
    m_grdLife1->setTextMatrix(0, 0, QStringLiteral("西暦"));
    const QString digits = QStringLiteral("１２３４５");
    for (int r = 1; r <= kGoalRows; ++r)
        m_grdLife1->setTextMatrix(r, 0, QStringLiteral("家族の目標") + digits.at(r - 1));
    m_grdLife1->setFixedHeight(m_grdLife1->RowHeight(0) / 15 + kGoalRows * kRowHeight / 15 +
                               m_grdLife1->horizontalScrollBar()->sizeHint().height() + 4);

    m_grdLife2 = makeGrid(this, QStringLiteral("grdLife2"), kPersonRowsAtStart, 0);
    m_grdLife2->setRowHeightMin(kRowHeight);
    m_grdLife2->setMergeCells(1);
    m_grdLife2->setMergeCol(0, true);

    m_grdLifeTotal = makeGrid(this, QStringLiteral("grdLifeTotal"), 1, 0);
    m_grdLifeTotal->setRowHeight(0, 300);
    m_grdLifeTotal->setTextMatrix(0, 0, QStringLiteral("予算合計"));
    m_grdLifeTotal->setFixedHeight(300 / 15 +
                                   m_grdLifeTotal->horizontalScrollBar()->sizeHint().height() + 4);

    // The three grids scroll their years together.
    const auto follow = [](FlexGrid* from, std::initializer_list<FlexGrid*> others) {
        connect(from->horizontalScrollBar(), &QScrollBar::valueChanged, from, [others](int value) {
            for (FlexGrid* g : others) g->horizontalScrollBar()->setValue(value);
        });
    };
    follow(m_grdLife1, {m_grdLife2, m_grdLifeTotal});
    follow(m_grdLife2, {m_grdLife1, m_grdLifeTotal});
    follow(m_grdLifeTotal, {m_grdLife1, m_grdLife2});
}

void frmPlan::SubNameListSet()
{
    LifeState& s = life();
    {
        const QSignalBlocker block(m_cboName);
        m_cboName->clear();
        if (s.Db && s.Db->isOpen())
            for (const auto& [code, name] : basLifePlan::FncPlanList(*s.Db))
                m_cboName->addItem(name, code);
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
        if (s.SelListIndex < 0 || s.SelListIndex >= plans) {
            s.SelListIndex = -1;
            return;
        }
    }
    m_cboName->setCurrentIndex(s.SelListIndex);
}

void frmPlan::cboNameClick(int index)
{
    LifeState& s = life();
    if (index < 0 || index == m_shownIndex) return;
    if (!FncSaveIfChanged()) {
        // The plan in hand could not be stored: it stays on screen with its changes.
        const QSignalBlocker block(m_cboName);
        m_cboName->setCurrentIndex(m_shownIndex);
        return;
    }
    ChgFlg = 0;
    if (m_cboName->itemText(index) == kNewPlan && m_cboName->itemData(index).toInt() == 0) {
        // A new plan is registered in the plan settings; the sheet keeps the plan it shows.
        const QSignalBlocker block(m_cboName);
        m_cboName->setCurrentIndex(m_shownIndex);
        if (QWidget* settings = common::WindowRegistry::Create(QStringLiteral("frmLifeKazoku")))
            settings->show();
        return;
    }
    s.SelListIndex = int16_t(index);
    s.SelKojinCd = m_cboName->itemData(index).toInt();
    s.SelKojinNm = m_cboName->itemText(index);
    m_shownIndex = index;
    SubPlanShow();
    ChgFlg = 1;
}

void frmPlan::SubPlanShow()
{
    LifeState& s = life();
    if (s.Db && s.Db->isOpen())
        basLifePlan::SubPlanShow(*s.Db, s.SelKojinCd, thisYear(),
                                 s.LifeFolder() + LifeTemplates::kLifebmp, s.Plan);
    else
        s.Plan.SubRelease();
    SubGridFill();
}

void frmPlan::SubGridFill()
{
    LifePlanModel& m = life().Plan;
    for (FlexGrid* g : {m_grdLife1, m_grdLife2, m_grdLifeTotal}) g->setRedraw(false);

    // Persons: the rows grow by two when a further person needs them, never shrink.
    const int personRows = int(m.MemberRows.size());
    if (m_grdLife2->Rows() < personRows) m_grdLife2->setRows(personRows + personRows % 2);
    for (int r = 0; r < m_grdLife2->Rows(); ++r) {
        m_grdLife2->setRowHeight(r, kRowHeight);
        for (int c = 0; c <= kPlanCols; ++c) {
            m_grdLife2->setTextMatrix(r, c, QString());
            m_grdLife2->setCell(fg::flexcpPicture, r, c, r, c, QVariant());
        }
    }
    for (int r = 1; r <= kGoalRows; ++r)
        for (int c = 1; c <= kPlanCols; ++c) {
            m_grdLife1->setTextMatrix(r, c, QString());
            m_grdLife1->setCell(fg::flexcpPicture, r, c, r, c, QVariant());
        }

    if (!m.MemberRows.empty())
        for (int c = 1; c <= kPlanCols; ++c)
            m_grdLife1->setTextMatrix(0, c, QStringLiteral("   %1年").arg(m.PlanStartYear + c - 1));
    for (int c = 1; c <= kPlanCols; ++c) m_grdLife2->setColAlignment(c, fg::flexAlignRightTop);

    for (int k = 0; k < personRows; ++k) {
        const LifeRowRec& row = m.MemberRows[k];
        const QString relation = row.SubKojinCd == 1 ? QStringLiteral("本人 ") : row.Zokugara;
        m_grdLife2->setTextMatrix(k, 0, relation + u'\n' + basLifePlan::FncNameText(row.Nm));
        for (int c = 0; c < kPlanCols; ++c) {
            const LifeCellRec& cell = row.Cells[c];
            const QString age = k % 2 == 0 && cell.Age >= 0
                                    ? QString::number(cell.Age) + QStringLiteral("歳")
                                    : QString();
            QString text = age;
            if (cell.SealCd != 0 && cell.LoanKingaku > 0)
                text = (k % 2 == 0 ? QString::number(cell.Age) + QStringLiteral("歳") : QString()) +
                       QStringLiteral("\n\n") + QString::number(cell.LoanKingaku);
            m_grdLife2->setTextMatrix(k, c + 1, text);
            showSticker(m_grdLife2, k, c + 1, cell);
        }
    }
    for (int r = 0; r < kGoalRows; ++r)
        for (int c = 0; c < kPlanCols; ++c) {
            const LifeCellRec& cell = m.GoalCells[r][c];
            showSticker(m_grdLife1, r + 1, c + 1, cell);
            m_grdLife1->setTextMatrix(
                r + 1, c + 1, cell.LoanKingaku < 1 ? QString() : QString::number(cell.LoanKingaku));
            m_grdLife1->setCellAlignment(r + 1, c + 1, fg::flexAlignRightBottom);
        }
    for (int c = 1; c <= kPlanCols; ++c) SubTotalShow(c);

    for (FlexGrid* g : {m_grdLife1, m_grdLife2, m_grdLifeTotal}) {
        g->setLeftCol(1);
        g->setRedraw(true);
    }
    if (m_grdLife1->Rows() > 1) m_grdLife1->Select(1, 1);
}

void frmPlan::SubTotalShow(int col)
{
    if (col < 1 || col > kPlanCols) return;
    m_grdLifeTotal->setTextMatrix(0, col, basLifePlan::FncColTotalText(life().Plan, col - 1));
    m_grdLifeTotal->setCellAlignment(0, col, fg::flexAlignRightCenter);
}

bool frmPlan::FncSaveIfChanged()
{
    LifeState& s = life();
    if (ChgFlg != 1 || m_shownIndex < 0 || s.SelKojinCd == 0 || !s.Db || !s.Db->isOpen())
        return true;
    QString error;
    if (!basLifePlan::SubPlanSave(*s.Db, s.SelKojinCd, s.Plan, &error)) {
        common::basModalShow::FncMsgBox(
            basLifePlan::kSaveFailed,
            common::basModalShow::vbOKOnly | common::basModalShow::vbExclamation, s.AppName);
        return false;
    }
    ChgFlg = 0;
    return true;
}

void frmPlan::gridClick(int16_t grid)
{
    LifePlanModel& m = life().Plan;
    FlexGrid* g = grid == 1 ? m_grdLife1 : m_grdLife2;
    const int row = g->Row();
    const int col = g->Col();
    if (col < 1 || col > kPlanCols) return;
    const LifeCellRec* cell = nullptr;
    if (grid == 1 && row >= 1 && row <= kGoalRows)
        cell = &m.GoalCells[row - 1][col - 1];
    else if (grid == 2 && row >= 0 && row < int(m.MemberRows.size()))
        cell = &m.MemberRows[row].Cells[col - 1];
    if (!cell) return;
    m.CurGrid = grid;
    m.CurRow = int16_t(row);
    m.CurCol = int16_t(col);
    if (cell->SealCd > 0) {
        // A placed sticker becomes the current sticker.
        m.CurSealCd = cell->SealCd;
        m.CurSealNm = cell->SealNm;
        m.CurSealBmpNm = QFileInfo(cell->SealBmpPath).fileName();
        m.CurSealKubun = cell->SealKubun;
    }
}

void frmPlan::setSheetEnabled(bool enabled)
{
    setEnabled(enabled);
    if (QWidget* main = window(); main && main != this) main->setEnabled(enabled);
}

void frmPlan::SubLoanShow()
{
    LifeState& s = life();
    LifePlanModel& m = s.Plan;
    const LifeCellRec* cell = nullptr;
    if (m.CurGrid == 1 && m.CurRow >= 1 && m.CurRow <= kGoalRows && m.CurCol >= 1 &&
        m.CurCol <= kPlanCols)
        cell = &m.GoalCells[m.CurRow - 1][m.CurCol - 1];
    else if (m.CurGrid == 2 && m.CurCol >= 1 && m.CurCol <= kPlanCols && m.CurRow >= 0 &&
             m.CurRow < int(m.MemberRows.size()))
        cell = &m.MemberRows[m.CurRow].Cells[m.CurCol - 1];
    if (!cell || cell->SealCd == 0 || !s.Db || !s.Db->isOpen()) {
        common::basModalShow::FncMsgBox(QStringLiteral("ローンの設定ができません｡"),
                                        common::basModalShow::vbExclamation,
                                        QStringLiteral("メッセージ"));
        return;
    }
    basLifeLoan::LoanKey key;
    key.KojinCd = s.SelKojinCd;
    key.GyouNo = m.CurRow;
    key.SubKojinCd = m.CurGrid == 1 ? 0 : m.MemberRows[m.CurRow].SubKojinCd;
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
    setSheetEnabled(false);
    emit LoanShowRequested(cell->SealNm, cell->SealBmpPath);
}

void frmPlan::EvtLoan02_ULoadForm(int16_t result)
{
    if (result != 2) setSheetEnabled(true);
}

void frmPlan::EvtLoan03_ULoadForm() { setSheetEnabled(true); }

void frmPlan::EvtLoan03_CmdTenki(const std::vector<int32_t>& yearly)
{
    LifeState& s = life();
    if (!s.Db || !s.Db->isOpen()) return;
    const int left = m_grdLife1->LeftCol();
    const auto outcome = basLifePlan::FncLoanTransfer(
        *s.Db, s.SelKojinCd, s.Plan, s.LifeFolder() + LifeTemplates::kLifebmp, s.CurLoan, yearly);
    if (outcome == basLifePlan::LoanTransfer::TwoStickers) {
        common::basModalShow::FncMsgBox(basLifePlan::kLoanTwoStickers,
                                        common::basModalShow::vbExclamation,
                                        QStringLiteral("エラーメッセージ"));
        return;
    }
    if (outcome == basLifePlan::LoanTransfer::NoCell) return;
    if (outcome == basLifePlan::LoanTransfer::StoreFailed)
        common::basModalShow::FncMsgBox(QStringLiteral("ERROR"), common::basModalShow::vbOKOnly,
                                        s.AppName);
    ChgFlg = 1;
    const int16_t grid = s.Plan.CurGrid, row = s.Plan.CurRow, col = s.Plan.CurCol;
    SubGridFill();
    s.Plan.CurGrid = grid;
    s.Plan.CurRow = row;
    s.Plan.CurCol = col;
    for (FlexGrid* g : {m_grdLife1, m_grdLife2, m_grdLifeTotal}) g->setLeftCol(left);
}

void frmPlan::FrmUnLoad(int16_t& cancel)
{
    cancel = common::basModalShow::FncGetModalFlg() == 1 ? 1 : 0;
    if (cancel == 1) return;
    if (!FncSaveIfChanged()) {
        cancel = 1;
        return;
    }
    m_closing = true;
    close();
}

void frmPlan::closeEvent(QCloseEvent* event)
{
    if (!m_closing && !FncSaveIfChanged()) {
        event->ignore();
        return;
    }
    ChgFlg = 0;
    life().Plan.SubRelease();
    emit ULoadForm();
    LifeSheet::closeEvent(event);
}

}  // namespace lifeplanner
