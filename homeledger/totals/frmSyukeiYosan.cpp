// The budget page of the totals window: a row per item or account, a column per accounting
// month, a uniform column that fills all twelve months, and the totals beside and below.
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "common/text/NumberBox.h"
#include "common/ui/basModalShow.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/totals/frmSyukei.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
using platform::flexgrid::FlexGrid;
const QString kKaiyaku =
    QStringLiteral("解約されている口座です。貯蓄目標を入力することはできません｡");
const QColor kIncome(0, 0, 255);
const QColor kExpense(1, 1, 1);
const QColor kUniform(192, 192, 255);

// A sum at kSumMax is shown as hashes; SubYosanSouGoukei tests for the same nine characters when
// it reads the month totals back.
QString yosanText(int64_t v)
{
    if (v >= basKeisan::kSumMax) return QStringLiteral("#########");
    return platform::vb::Format(double(v), QStringLiteral("###,###,##0"));
}

// A saturating Long sum: once it left the range it stays marked.
struct LongSum
{
    int64_t value = 0;
    bool over = false;
    void add(int64_t v)
    {
        if (over) return;
        value += v;
        if (value > basKeisan::kSumMax || value < INT32_MIN) over = true;
    }
    // A sum that fell below the range also comes out as kSumMax, so yosanText marks both
    // directions with hashes.
    int64_t shown() const { return over ? basKeisan::kSumMax : value; }
};
}  // namespace

// Builds three grids side by side with a one-row totals grid under each: names and uniform column,
// the twelve months, the row totals. Scrolling, editing and highlighting are wired here, while the
// item or account rows come with optYosanClick. The editing handlers take the grid's index, 0 for
// the uniform column and 1 for the months.
void frmSyukei::buildBudgetPage(QWidget* picYosan)
{
    auto* page = new QVBoxLayout(picYosan);
    auto* fraYosan = new QGroupBox(QStringLiteral("予算種類"), picYosan);
    fraYosan->setObjectName(QStringLiteral("fraYosan"));
    auto* kinds = new QHBoxLayout(fraYosan);
    const char* names[2] = {"収入／支出", "貯蓄目標"};
    for (int i = 0; i < 2; ++i) {
        optYosan[size_t(i)] = new QRadioButton(QString::fromUtf8(names[i]), fraYosan);
        optYosan[size_t(i)]->setObjectName(QStringLiteral("optYosan_%1").arg(i));
        kinds->addWidget(optYosan[size_t(i)]);
        connect(optYosan[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // toggled fires for both buttons of a change, so the one going off is ignored;
            // m_laying mutes changes made by the code itself.
            if (on && !m_laying && m_loaded) optYosanClick(i);
        });
    }
    m_laying = true;
    optYosan[0]->setChecked(true);
    m_laying = false;
    kinds->addStretch(1);
    page->addWidget(fraYosan);

    auto* grids = new QGridLayout;
    grids->setSpacing(0);
    for (int i = 0; i < 3; ++i) {
        auto* g = new FlexGrid(picYosan);
        g->setObjectName(QStringLiteral("grdYosanHimoku_%1").arg(i));
        auto* t = new FlexGrid(picYosan);
        t->setObjectName(QStringLiteral("grdYosanHimokuTotal_%1").arg(i));
        t->setRows(1);
        t->setFixedRows(0);
        t->setFixedCols(0);
        // One row; the month totals carry the horizontal scroll bar of the page.
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setHorizontalScrollBarPolicy(i == 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        t->setFixedHeight(platform::ui::twipsToPixelsY(300) + 6 +
                          (i == 1 ? t->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0));
        if (i != 2) g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setFixedRows(1);
        g->setFixedCols(0);
        grdYosanHimoku[size_t(i)] = g;
        grdYosanHimokuTotal[size_t(i)] = t;
        grids->addWidget(g, 0, i);
        grids->addWidget(t, 1, i, Qt::AlignTop);
    }
    grdYosanHimoku[0]->setCols(2);
    grdYosanHimokuTotal[0]->setCols(1);
    grdYosanHimokuTotal[0]->setTextMatrix(0, 0, QStringLiteral("月別収支"));
    grdYosanHimoku[1]->setCols(12);
    grdYosanHimokuTotal[1]->setCols(12);
    grdYosanHimoku[2]->setCols(1);
    grdYosanHimokuTotal[2]->setCols(1);
    grdYosanHimoku[0]->setFixedWidth(platform::ui::twipsToPixelsX(3000));
    grdYosanHimokuTotal[0]->setFixedWidth(platform::ui::twipsToPixelsX(3000));
    // The totals column (1100 twips) beside the scroll bar it leads: a year's total of seven
    // figures shows whole.
    const int year = platform::ui::twipsToPixelsX(1100) + 2 * grdYosanHimoku[2]->frameWidth() +
                     grdYosanHimoku[2]->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    grdYosanHimoku[2]->setFixedWidth(std::max(platform::ui::twipsToPixelsX(1245), year));
    grdYosanHimokuTotal[2]->setFixedWidth(std::max(platform::ui::twipsToPixelsX(1245), year));
    grids->setColumnStretch(1, 1);
    page->addLayout(grids, 1);
    picYosan->installEventFilter(this);

    // The current-cell frames laid over the cell being edited.
    for (int i = 0; i < 2; ++i) {
        shaWaku[size_t(i)] = new QFrame(grdYosanHimoku[size_t(i)]->viewport());
        shaWaku[size_t(i)]->setObjectName(QStringLiteral("shaWaku_%1").arg(i));
        shaWaku[size_t(i)]->setStyleSheet(QStringLiteral(
            "QFrame { border: 2px solid rgb(0, 192, 192); background: transparent; }"));
        shaWaku[size_t(i)]->setAttribute(Qt::WA_TransparentForMouseEvents);
        shaWaku[size_t(i)]->hide();
    }

    for (int i = 0; i < 2; ++i) {
        FlexGrid* g = grdYosanHimoku[size_t(i)];
        g->setEditable(platform::flexgrid::flexEDKbdMouse);
        g->setEditMaxLength(9);
        connect(g, &FlexGrid::BeforeEdit, this, [this, i](int row, int col, bool& cancel) {
            // Refuses the heading row, the name column and, among the savings targets, a closed
            // account.
            if (row < 1 || (i == 0 && col != 1) || (m_yosanKind == 1 && FncKaiyakuCheck(i))) {
                cancel = true;
                return;
            }
            FlexGrid* grid = grdYosanHimoku[size_t(i)];
            // Remembered so that yosanAfterEdit can tell a changed uniform amount from a cell
            // merely opened and left.
            if (i == 0) YosanOldValue = SyukeiSuii::FncCellAmount(grid->TextMatrix(row, 1));
            placeWaku(i);
        });
        connect(g, &FlexGrid::KeyPressEdit, this, [this, i](int, int, int& key) {
            FlexGrid* grid = grdYosanHimoku[size_t(i)];
            // Ten places of the figure: a thousands separator shown or typed takes none, as in
            // the suite's number boxes.
            kakeibo::SubLenKeyCheck(grid->EditText().remove(u','), key, 10);
            if (key != 0) YosanChgFlg = 1;
        });
        // A budget reads through the suite's number reader: every key goes to the editor, what
        // is no number is told naming the budget and kept for correcting, and the cell keeps
        // its amount until it is corrected.
        connect(g, &FlexGrid::StartEdit, this, [g] {
            common::numberbox::SubNumberEditor(g->EditWindow(), QStringLiteral("予算"),
                                               common::numberbox::NumberKind::Whole);
        });
        connect(g, &FlexGrid::ValidateEdit, this, [g](int, int, bool& cancel) {
            if (common::numberbox::FncEditorRefused(g->EditWindow())) cancel = true;
        });
        connect(g, &FlexGrid::KeyDownEdit, this,
                [this, i](int, int, int& key, int) { yosanKeyDownEdit(i, key); });
        connect(g, &FlexGrid::AfterEdit, this,
                [this, i](int row, int col) { yosanAfterEdit(i, row, col); });
        connect(g, &FlexGrid::Click, this, [this, i] {
            FlexGrid* grid = grdYosanHimoku[size_t(i)];
            followMouse(grid);
            yosanOpenEditor(i, grid->Row(), grid->Col(), true);
        });
        connect(g, &FlexGrid::RowColChange, this, [this, i] {
            FlexGrid* grid = grdYosanHimoku[size_t(i)];
            // Without the focus test a row set by the code, such as setRow(1) in optYosanClick,
            // could open an editor while the user is elsewhere.
            if (grid->hasFocus()) yosanOpenEditor(i, grid->Row(), grid->Col(), false);
        });
    }
    // The month grid's highlight goes when the focus leaves the grid and its editor.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        FlexGrid* months = grdYosanHimoku[1];
        if (!now || (now != months && !months->isAncestorOf(now))) shaWaku[1]->hide();
    });
    // The totals column leads the vertical scroll, the month totals the horizontal one.
    for (int i = 0; i < 3; ++i)
        connect(grdYosanHimoku[size_t(i)]->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this, i] {
                    // Whichever grid scrolls, the other two follow. Comparing the top rows ends
                    // the echo, as moving a grid fires its own handler in turn.
                    const int top = grdYosanHimoku[size_t(i)]->TopRow();
                    for (int j = 0; j < 3; ++j)
                        if (j != i && grdYosanHimoku[size_t(j)]->TopRow() != top)
                            grdYosanHimoku[size_t(j)]->setTopRow(top);
                });
    // The two bars drive each other; setValue with the value already set emits nothing, which
    // stops the loop.
    connect(grdYosanHimokuTotal[1]->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { grdYosanHimoku[1]->horizontalScrollBar()->setValue(v); });
    connect(grdYosanHimoku[1]->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { grdYosanHimokuTotal[1]->horizontalScrollBar()->setValue(v); });
}

bool frmSyukei::eventFilter(QObject* watched, QEvent* event)
{
    // The page's layout has placed the grids when its resize or layout request comes through.
    if (watched == grdYosanHimoku[1]->parentWidget() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        fitYosanMonths();
    return KakeiTabWindow::eventFilter(watched, event);
}

// The month grid shows whole months only, a month cut at its edge would hide its heading and
// amounts: the names column takes the width a part of a month would have had.
void frmSyukei::fitYosanMonths()
{
    FlexGrid* months = grdYosanHimoku[1];
    FlexGrid* names = grdYosanHimoku[0];
    const int month = months->columnWidth(0);
    if (month <= 0) return;
    int all = 0;
    for (int c = 0; c < months->Cols(); ++c) all += months->columnWidth(c);
    // The plain width of the names column. What an earlier call added to it is counted back into
    // room, so the result does not depend on that call.
    const int base = platform::ui::twipsToPixelsX(3000);
    // Its upright scroll bar is off: the totals column leads the vertical scroll.
    const int room = names->width() - base + months->RoomForColumns(false);
    // With months 110 wide and room for 1000, nine fit and 1000 % 110 = 10 pixels go to the names.
    // If all twelve fit, nothing is added.
    const int spare = room >= all ? 0 : room % month;
    // Setting a width makes the layout ask again and brings eventFilter back here; stopping at an
    // unchanged width ends that cycle.
    if (names->width() == base + spare) return;
    names->setFixedWidth(base + spare);
    grdYosanHimokuTotal[0]->setFixedWidth(base + spare);
    if (QLayout* layout = months->parentWidget()->layout()) layout->activate();
    // The name column is the grid's width less the uniform column.
    if (names->Cols() > 1)
        names->setColWidth(
            0, std::max(600, platform::ui::pixelsToTwipsX(base + spare) - names->ColWidth(1) - 60));
}

// Reads the button, which during optYosanClick already stands on the new kind while m_yosanKind
// may still name the one in the grids.
int frmSyukei::kindOfBudget() const { return optYosan[0]->isChecked() ? 0 : 1; }

// Tells whether the grid's current row is a closed account, so the row must be selected before the
// call. Row 1 is account 0. Outside the savings targets, on the heading or past the table the
// answer is false.
bool frmSyukei::FncKaiyakuCheck(int index) const
{
    const int row = grdYosanHimoku[size_t(index)]->Row();
    if (m_yosanKind != 1 || row < 1 || row > int(kakei().KouzaTbl.size())) return false;
    return kakei().KouzaTbl[size_t(row - 1)].CancelFlg == 1;
}

// Switches between income and expense budgets (0) and savings targets (1). m_yosanKind changes
// after the save has succeeded, because SubYosanSaveCheck must read the grids as the kind they
// still hold. Then the grids are rebuilt and filled, and the first uniform cell is opened.
void frmSyukei::optYosanClick(int kind)
{
    // The kind shown until now is saved first; a failed save keeps it on the screen.
    if (!SubYosanSaveCheck(m_yosanKind)) {
        m_laying = true;
        optYosan[size_t(m_yosanKind)]->setChecked(true);
        m_laying = false;
        return;
    }
    m_yosanKind = kind;
    grdYosanHimoku[2]->setTextMatrix(
        0, 0, kind == 1 ? QStringLiteral("目標残高") : QStringLiteral("合　計"));
    for (QFrame* f : shaWaku) f->hide();
    if (kind == 0)
        SubYosanHimokuGrid();
    else
        SubYosanKouzaGrid();
    SubYosanDisp(kind);
    FlexGrid* months = grdYosanHimoku[1];
    if (months->Rows() > 1) months->setRow(1);
    if (months->Rows() <= 1) return;
    grdYosanHimoku[2]->setColWidth(0, 1100);
    FlexGrid* names = grdYosanHimoku[0];
    // Selected first, because FncKaiyakuCheck looks at the current row. If the first account is
    // closed, no editor opens and no message appears.
    names->Select(1, 1);
    if (!(kind == 1 && FncKaiyakuCheck(0))) {
        names->setFocus();
        names->EditCell();
    }
}

// Lists the income items, then the expense items: with 5 income items, row 5 is the last of them
// and row 6 is expense item 1. The totals and the save count on this order when they tell income
// from expense by comparing the row with nIn.
void frmSyukei::SubYosanHimokuGrid()
{
    const int nIn = tblCount(kakei().HimokuInTbl);
    const int nOut = tblCount(kakei().HimokuOutTbl);
    for (FlexGrid* g : grdYosanHimoku) {
        g->setRows(1);
        g->setRows(nIn + nOut + 1);
    }
    FlexGrid* names = grdYosanHimoku[0];
    names->setTextMatrix(0, 0, QStringLiteral("  費目  "));
    names->setTextMatrix(0, 1, QStringLiteral("毎月"));
    for (int r = 1; r <= nIn + nOut; ++r) {
        const bool income = r <= nIn;
        const HimokuTblRec& item =
            income ? kakei().HimokuInTbl[size_t(r)] : kakei().HimokuOutTbl[size_t(r - nIn)];
        names->setTextMatrix(r, 0, item.HmkNm.trimmed());
        names->setTextMatrix(r, 1, QString());
        names->setRowData(r, income ? r : r - nIn);
        names->setCellBackColor(r, 1, kUniform);
        for (FlexGrid* g : grdYosanHimoku)
            for (int c = 0; c < g->Cols(); ++c)
                g->setCellForeColor(r, c, income ? kIncome : kExpense);
    }
    for (int m = 1; m <= 12; ++m) {
        grdYosanHimoku[1]->setTextMatrix(0, m - 1, m_months.SuiiTitle[size_t(m)]);
        grdYosanHimoku[1]->setColWidth(m - 1, 1100);
        grdYosanHimoku[1]->setColAlignment(m - 1, Qt::AlignRight | Qt::AlignVCenter);
        grdYosanHimokuTotal[1]->setColWidth(m - 1, 1100);
        grdYosanHimokuTotal[1]->setColAlignment(m - 1, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The uniform column as wide as a month, the names take the rest.
    names->setColWidth(1, grdYosanHimoku[1]->ColWidth(0));
    names->setColWidth(
        0, std::max(600, platform::ui::pixelsToTwipsX(names->width()) - names->ColWidth(1) - 60));
    names->setColAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    grdYosanHimoku[2]->setColAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
}

// One row per account, row r for accounts[r - 1]. Column widths and alignment are not touched
// here; SubYosanHimokuGrid sets them.
void frmSyukei::SubYosanKouzaGrid()
{
    const auto& accounts = kakei().KouzaTbl;
    const int n = int(accounts.size());
    for (FlexGrid* g : grdYosanHimoku) {
        g->setRows(1);
        g->setRows(n + 1);
    }
    FlexGrid* names = grdYosanHimoku[0];
    names->setTextMatrix(0, 0, QStringLiteral("口座名"));
    names->setTextMatrix(0, 1, QStringLiteral("毎月"));
    for (int r = 1; r <= n; ++r) {
        names->setTextMatrix(r, 0, accounts[size_t(r - 1)].BankNm.trimmed());
        names->setTextMatrix(r, 1, QString());
        names->setRowData(r, r);
        names->setCellBackColor(r, 1, kUniform);
        for (FlexGrid* g : grdYosanHimoku)
            for (int c = 0; c < g->Cols(); ++c) g->setCellForeColor(r, c, kExpense);
    }
    for (int m = 1; m <= 12; ++m)
        grdYosanHimoku[1]->setTextMatrix(0, m - 1, m_months.SuiiTitle[size_t(m)]);
}

// Copies SuiiYosan into the month grid and derives the rest from it: month totals, row totals,
// uniform column and grand total. The rows must have been laid out for the same kind before.
void frmSyukei::SubYosanDisp(int kind)
{
    FlexGrid* months = grdYosanHimoku[1];
    const int nIn = tblCount(kakei().HimokuInTbl);
    const int nOut = tblCount(kakei().HimokuOutTbl);
    const auto at = [](const std::vector<int32_t>& t, size_t i) { return i < t.size() ? t[i] : 0; };
    for (int m = 1; m <= 12; ++m) {
        const SuiiRec empty;
        const SuiiRec& y = size_t(m) < SuiiYosan.size() ? SuiiYosan[size_t(m)] : empty;
        if (kind == 0) {
            for (int j = 1; j <= nIn && j < months->Rows(); ++j)
                months->setTextMatrix(j, m - 1, yosanText(at(y.InTbl, size_t(j))));
            for (int j = 1; j <= nOut && nIn + j < months->Rows(); ++j)
                months->setTextMatrix(nIn + j, m - 1, yosanText(at(y.OutTbl, size_t(j))));
        } else {
            for (int k = 0; k + 1 < months->Rows(); ++k)
                months->setTextMatrix(k + 1, m - 1, yosanText(at(y.ZanTbl, size_t(k))));
        }
    }
    // Row 0 means no row total: this call does the twelve month totals, the calls below one row
    // each.
    SubYosanGoukei(0, 0, 0);
    for (int r = 1; r < months->Rows(); ++r) {
        SubYosanGoukei(2, r, 0);
        const QString first = months->TextMatrix(r, 0);
        // The uniform column shows an amount when all twelve months have the same text and it is
        // not 0: twelve times 30,000 gives 30,000, a single month of 35,000 leaves it blank.
        bool same = SyukeiSuii::FncCellAmount(first) != 0;
        for (int c = 1; c < 12 && same; ++c) same = months->TextMatrix(r, c) == first;
        if (same) grdYosanHimoku[0]->setTextMatrix(r, 1, first);
    }
    SubYosanSouGoukei();
}

// flag 1: the month total of column col; 0: all twelve; 2 (this window's own): only the row.
void frmSyukei::SubYosanGoukei(int flag, int row, int col)
{
    FlexGrid* months = grdYosanHimoku[1];
    const bool budget = optYosan[0]->isChecked();
    const int nIn = tblCount(kakei().HimokuInTbl);
    const auto monthTotal = [&](int c) {
        LongSum sum;
        for (int r = 1; r < months->Rows(); ++r) {
            const int64_t v = SyukeiSuii::FncCellAmount(months->TextMatrix(r, c));
            // Income adds and expenses subtract: 300,000 of income with expenses of 80,000 and
            // 50,000 gives 170,000. Savings targets are all added.
            sum.add(budget && r > nIn ? -v : v);
        }
        grdYosanHimokuTotal[1]->setTextMatrix(0, c, yosanText(sum.shown()));
    };
    if (flag == 1) monthTotal(col);
    if (flag == 0)
        for (int c = 0; c < 12; ++c) monthTotal(c);
    // An income or expense row totals its twelve months. Savings targets are balances, so their
    // row shows the last month, column 11, and no sum.
    if (row >= 1 && row < months->Rows()) {
        LongSum sum;
        if (budget)
            for (int c = 0; c < 12; ++c)
                sum.add(SyukeiSuii::FncCellAmount(months->TextMatrix(row, c)));
        else
            sum.add(SyukeiSuii::FncCellAmount(months->TextMatrix(row, 11)));
        grdYosanHimoku[2]->setTextMatrix(row, 0, yosanText(sum.shown()));
    }
}

// Works on the month totals as shown, so SubYosanGoukei has to bring them up to date first.
// Savings targets again take the last month alone.
void frmSyukei::SubYosanSouGoukei()
{
    FlexGrid* totals = grdYosanHimokuTotal[1];
    const auto read = [](const QString& text) -> int64_t {
        // The hashes would otherwise parse as 0, and a month over the limit would drop out of the
        // total.
        if (text == QStringLiteral("#########")) return basKeisan::kSumMax;
        QString digits = text;
        digits.remove(',');
        return digits.trimmed().toLongLong();
    };
    LongSum sum;
    if (optYosan[0]->isChecked())
        for (int c = 0; c < 12; ++c) sum.add(read(totals->TextMatrix(0, c)));
    else
        sum.add(read(totals->TextMatrix(0, 11)));
    grdYosanHimokuTotal[2]->setTextMatrix(0, 0, yosanText(sum.shown()));
    grdYosanHimokuTotal[2]->setColAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
}

void frmSyukei::placeWaku(int grid)
{
    FlexGrid* g = grdYosanHimoku[size_t(grid)];
    if (!g->isEnabled() || g->Row() < 1) return;
    const QRect cell = g->visualRect(g->model()->index(g->Row(), g->Col()));
    shaWaku[size_t(grid)]->setGeometry(cell);
    shaWaku[size_t(grid)]->setVisible(g->viewport()->rect().intersects(cell));
    shaWaku[size_t(grid)]->raise();
}

// The common way into an editor for clicks, moves of the current cell and yosanKeyDownEdit. An
// editor already open is left alone, so a second call for the same cell does nothing.
void frmSyukei::yosanOpenEditor(int grid, int row, int col, bool byClick)
{
    FlexGrid* g = grdYosanHimoku[size_t(grid)];
    if (row < 1 || (grid == 0 && col != 1) || g->isEditing()) return;
    if (m_yosanKind == 1 && FncKaiyakuCheck(grid)) {
        // A click on a closed account is answered with the message; passing over it with the keys
        // is silent.
        if (byClick)
            common::basModalShow::FncMsgBox(
                kKaiyaku, common::basModalShow::vbOKOnly | common::basModalShow::vbSystemModal);
        return;
    }
    g->EditCell();
}

// Brings the grids into line with a finished edit. A month cell is reformatted and its column and
// row totals are renewed; a changed uniform amount overwrites all twelve months, so 5,000 gives a
// row total of 60,000 among the income and expense budgets.
void frmSyukei::yosanAfterEdit(int grid, int row, int col)
{
    FlexGrid* g = grdYosanHimoku[size_t(grid)];
    FlexGrid* months = grdYosanHimoku[1];
    const int32_t amount = SyukeiSuii::FncCellAmount(g->TextMatrix(row, col));
    if (grid == 1) {
        g->setTextMatrix(row, col, yosanText(amount));
        SubYosanGoukei(1, row, col);
    } else if (amount != YosanOldValue) {
        // Comparing with the old amount protects months that differ: their uniform cell is blank
        // and reads as 0, and opening and leaving it must not write 0 over them.
        YosanChgFlg = 1;
        for (int c = 0; c < 12; ++c) months->setTextMatrix(row, c, yosanText(amount));
        g->setTextMatrix(row, 1,
                         platform::vb::Format(double(amount), QStringLiteral("###,###,###")));
        SubYosanGoukei(0, row, 0);
    } else {
        // Unchanged: the cell shows what it showed.
        g->setTextMatrix(row, 1,
                         amount == 0
                             ? QString()
                             : platform::vb::Format(double(amount), QStringLiteral("###,###,###")));
    }
    shaWaku[size_t(grid)]->hide();
    SubYosanSouGoukei();
}

// Handles the keys that lead out of an editor: Left and Right between the uniform column and the
// first month, Enter to the next row, Up and Down with the scrolling they need. Setting keyCode to
// 0 takes the key away; otherwise it is still acted on after this handler.
void frmSyukei::yosanKeyDownEdit(int grid, int& keyCode)
{
    FlexGrid* g = grdYosanHimoku[size_t(grid)];
    const int row = g->Row();
    const auto moveTo = [this](int toGrid, int toRow, int toCol) {
        // After the editor has closed and stored its text.
        QTimer::singleShot(0, this, [this, toGrid, toRow, toCol] {
            FlexGrid* target = grdYosanHimoku[size_t(toGrid)];
            // An editor opened in the meantime is not disturbed. Select may itself open one
            // through RowColChange, and yosanOpenEditor then returns at once.
            if (target->isEditing()) return;
            target->setFocus();
            target->Select(toRow, toCol);
            yosanOpenEditor(toGrid, toRow, toCol, false);
        });
    };
    // Backspace and Delete change the amount too, so they set the flag that SubYosanSaveCheck
    // looks at.
    if (keyCode == 8 || keyCode == 46) YosanChgFlg = 1;
    // Where the caret stands: the selection's start, or the caret when nothing is selected.
    QLineEdit* e = nullptr;
    for (QLineEdit* x : g->findChildren<QLineEdit*>(QStringLiteral("flexEditor")))
        if (x->isVisible()) e = x;
    const int start = !e ? 0 : (e->hasSelectedText() ? e->selectionStart() : e->cursorPosition());
    const int length = e ? int(e->selectedText().size()) : 0;
    FlexGrid* leader = grdYosanHimoku[2];
    const auto scrollBy = [leader](int rows) {
        // Scrolling goes through the totals column, whose scroll bar takes the other grids along.
        // The top row stays between 1 and the last row.
        leader->setTopRow(std::clamp(leader->TopRow() + rows, 1, std::max(1, leader->Rows() - 1)));
    };
    // With the caret at 0 and nothing selected, 0 == 0 lets Left leave the cell. With five
    // characters selected from the start, 0 and 5 differ and the key stays in the editor.
    if (keyCode == 37 && grid == 1 && g->Col() == 0 && start == length) {
        keyCode = 0;  // Left at the start of the first month: to the uniform column
        grdYosanHimoku[0]->setFocus();
        moveTo(0, row, 1);
    } else if (keyCode == 39 && grid == 0 && start == 0) {
        // start is also 0 when the whole amount is selected, so Right leaves the cell then too.
        keyCode = 0;  // Right from the uniform column: to the first month
        grdYosanHimoku[1]->setFocus();
        moveTo(1, row, 0);
    } else if (keyCode == 13) {
        // The key is not cleared, so Enter still ends the edit in the usual way while the move
        // waits in the event queue. On the last row there is no move.
        if (row + 1 < g->Rows()) {
            if (row + 1 >= g->BottomRow()) scrollBy(1);
            moveTo(grid, row + 1, g->Col());
        }
    } else if (keyCode == 40) {
        if (row >= g->BottomRow()) scrollBy(1);
    } else if (keyCode == 38) {
        // On the first row Up is swallowed, which keeps the current cell off the heading. On the
        // top visible row the grids scroll back one row first.
        if (row <= 1)
            keyCode = 0;
        else if (row == g->TopRow() && g->TopRow() >= 2)
            scrollBy(-1);
    }
}

// Collects the month grid into one record per row and hands them all to FncYosanSave. The kind is
// passed in and not read from the buttons, since these may already show the next kind. The uniform
// column and the totals are not saved; SubYosanDisp derives them again.
bool frmSyukei::SubYosanSave(int kind)
{
    std::vector<SyukeiSuii::YosanRow> rows;
    FlexGrid* months = grdYosanHimoku[1];
    const int nIn = tblCount(kakei().HimokuInTbl);
    for (int r = 1; r < months->Rows(); ++r) {
        SyukeiSuii::YosanRow row;
        if (kind == 0) {
            const bool income = r <= nIn;
            const HimokuTbl& table = income ? kakei().HimokuInTbl : kakei().HimokuOutTbl;
            const int index = income ? r : r - nIn;
            // A row with no entry in the table is left out of the save.
            if (index >= int(table.size())) continue;
            row.HmkType = income ? 0 : 1;
            row.HmkSeqCd = table[size_t(index)].HmkSeqCd;
        } else {
            if (r - 1 >= int(kakei().KouzaTbl.size())) continue;
            row.HmkType = 3;
            row.HmkSeqCd = kakei().KouzaTbl[size_t(r - 1)].BankCd;
        }
        for (int c = 0; c < 12; ++c)
            row.Amounts[size_t(c)] = SyukeiSuii::FncCellAmount(months->TextMatrix(r, c));
        rows.push_back(row);
    }
    // On failure the flags stay as they are, so the changes still count as unsaved.
    if (!SyukeiSuii::FncYosanSave(rows, m_months)) return false;
    SuiiYosanFlg = 0;
    YosanChgFlg = 0;
    return true;
}

// A result of true means the caller may go on: nothing was changed, or the save succeeded. False
// comes after the message and keeps optYosanClick from leaving the kind shown.
bool frmSyukei::SubYosanSaveCheck(int kind)
{
    if (YosanChgFlg != 1) return true;
    if (grdYosanHimoku[0]->isEditing() || grdYosanHimoku[1]->isEditing()) {
        // The amount being typed belongs to the save.
        for (FlexGrid* g : {grdYosanHimoku[0], grdYosanHimoku[1]})
            if (g->isEditing()) g->setFocus();
        setFocus();
        // Running the pending events here lets the closing editor store its text and
        // yosanAfterEdit finish before SubYosanSave reads the cells.
        QApplication::processEvents();
    }
    if (!SubYosanSave(kind)) {
        common::basModalShow::FncMsgBox(
            SyukeiSuii::kYosanSaveFailed,
            common::basModalShow::vbOKOnly | common::basModalShow::vbSystemModal);
        return false;
    }
    SubYosanSet0();
    YosanChgFlg = 0;
    return true;
}

}  // namespace homeledger
