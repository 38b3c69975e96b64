/*
 * Builds the windows that show a household ledger's yearly totals and hand chosen amounts to other
 * dialogs through signals. The base dialog owns the ledger choice, the password check and the
 * display sequence; derived dialogs supply the grids through clearLists and fillLists. A display
 * empties the lists, asks FncAccess, then reads the totals of thisYear under the ledger root. The
 * grids themselves are the store: a click or a copy parses amounts back out of the cell text
 * instead of reading the ledger again.
 */
#include "lifeplanner/money/frmKakeibo.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/text/basSujiRound.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/data/LifeState.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace lifeplanner {

using platform::flexgrid::FlexGrid;
namespace fg = platform::flexgrid;
namespace box = common::basModalShow;
namespace vb = platform::vb;
namespace ledger = basMoneyLedger;

namespace {

// Digit groups with a lone zero kept: 1234567 becomes 1,234,567 and 0 stays 0. cellYen undoes this
// grouping, so the two must change together.
QString ledgerYenText(int64_t v) { return vb::Format(double(v), QStringLiteral("###,###,##0")); }

// The numeric value of an amount cell, its digit grouping left out.
int32_t cellYen(const FlexGrid* grid, int row, int col)
{
    // Val stops at the first character it can't read as part of a number, so with the comma left
    // in, 1,234 would come back as 1. An empty cell gives 0.
    QString t = vb::Trim(grid->TextMatrix(row, col));
    t.remove(QLatin1Char(','));
    return int32_t(std::llround(vb::Val(t)));
}

}  // namespace

// Builds only the shared controls. Neither m_top nor cmdClose has a place in the dialog's layout
// yet: each derived constructor adds them to its own, so a new ledger window must do the same.
LedgerDialog::LedgerDialog(const QString& formName, const QString& caption, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(formName);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    m_top = new QWidget(this);
    auto* top = new QHBoxLayout(m_top);
    top->setContentsMargins(0, 0, 0, 0);
    cboKakeiNm = new QComboBox(m_top);
    cboKakeiNm->setObjectName(QStringLiteral("cboKakeiNm"));
    cboKakeiNm->setMinimumContentsLength(12);
    txtPass = new QLineEdit(m_top);
    txtPass->setObjectName(QStringLiteral("txtPass"));
    txtPass->setEchoMode(QLineEdit::Password);
    txtPass->setMaxLength(4);
    txtPass->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData |
                                 Qt::ImhNoPredictiveText);
    cmdDspData = new QPushButton(QStringLiteral("表示"), m_top);
    cmdDspData->setObjectName(QStringLiteral("cmdDspData"));
    top->addWidget(new QLabel(QStringLiteral("家計簿名"), m_top));
    top->addWidget(cboKakeiNm);
    top->addWidget(new QLabel(QStringLiteral("パスワード"), m_top));
    top->addWidget(txtPass);
    top->addWidget(new QLabel(QStringLiteral("（半角4文字）"), m_top));
    top->addStretch(1);
    top->addWidget(cmdDspData);
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* b : {cmdDspData, cmdClose}) b->setAutoDefault(false);
    connect(cmdDspData, &QPushButton::clicked, this, &LedgerDialog::cmdDspData_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    // The fourth character moves the focus to the display button but doesn't press it; the
    // password is checked in cmdDspData_Click.
    connect(txtPass, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (vb::Trim(text).size() == 4 && cmdDspData->isVisible()) cmdDspData->setFocus();
    });
    const LifeState& s = life();
    // The root is used when the list is filled at the first show, so setLedgerRoot has to come
    // before that to decide which ledgers are offered.
    m_root = ledger::FncLedgerRoot(s.AppPath, s.DataRoot);
}

// A plan year of 0 or less counts as not set, and today's year stands in for it.
int LedgerDialog::thisYear() const
{
    const int y = life().ThisYear;
    return y > 0 ? y : QDate::currentDate().year();
}

void LedgerDialog::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        SubKakeiboList();
    }
    QDialog::showEvent(event);
}

// Combo entries and m_list are filled in the same order, since cmdDspData_Click uses the combo's
// index to look up the record. Sorting or filtering one of them alone would open another ledger.
// Index -1 leaves nothing chosen, so the user has to pick.
void LedgerDialog::SubKakeiboList()
{
    cboKakeiNm->clear();
    m_list = ledger::FncKakeiboList(m_root);
    for (const auto& rec : m_list) cboKakeiNm->addItem(rec.KakeiNm);
    cboKakeiNm->setCurrentIndex(-1);
}

FlexGrid* LedgerDialog::makeList(QWidget* parent, const QString& name, const QStringList& heads)
{
    auto* grid = new FlexGrid(parent);
    grid->setObjectName(name);
    grid->setCols(int(heads.size()));
    grid->setRows(20);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    grid->setEditable(fg::flexEDNone);
    for (int c = 0; c < heads.size(); ++c) {
        grid->setTextMatrix(0, c, heads[c]);
        grid->setColAlignment(c, fg::flexAlignCenterCenter);
        grid->setColWidth(c, 1500);
    }
    grid->setMinimumSize(platform::ui::twipsToPixelsX(3105), platform::ui::twipsToPixelsY(2925));
    return grid;
}

// The column count picks the layout: 3 puts the total in column 1 and the budget in column 2;
// other values put the account name in column 1 and the total in column 2. Rows beyond the new
// data aren't emptied here, so clearLists must run first.
void LedgerDialog::fill(FlexGrid* grid, const std::vector<ledger::TotalRow>& rows, int columns)
{
    int r = 1;
    for (const auto& row : rows) {
        // In a grid of 20 rows the twentieth item reaches r = 20 and makes it 21. A later, shorter
        // list doesn't shrink it.
        if (r >= grid->Rows()) grid->setRows(r + 1);
        grid->setTextMatrix(r, 0, row.HmkNm);
        if (columns == 3) {
            grid->setTextMatrix(r, 1, ledgerYenText(row.SyukeiPrice));
            grid->setTextMatrix(r, 2, ledgerYenText(row.YosanPrice));
        } else {
            grid->setTextMatrix(r, 1, row.AccountNm);
            grid->setTextMatrix(r, 2, ledgerYenText(row.SyukeiPrice));
        }
        ++r;
    }
}

void LedgerDialog::cmdDspData_Click()
{
    // Emptying comes before the access check, so a refused display doesn't leave another ledger's
    // figures on screen.
    clearLists();
    const int index = cboKakeiNm->currentIndex();
    // The record points into m_list and stays valid only until SubKakeiboList runs again. With
    // nothing chosen it is null, and the read of KakeiCd below relies on FncAccess not answering
    // Open for null.
    const ledger::KakeiboRec* rec =
        index >= 0 && index < int(m_list.size()) ? &m_list[size_t(index)] : nullptr;
    switch (ledger::FncAccess(rec, txtPass->text())) {
        case ledger::Access::NoLedger:
            box::FncMsgBox(ledger::kChooseLedger, box::vbExclamation, QStringLiteral("メッセージ"));
            return;
        case ledger::Access::NoPassword:
            box::FncMsgBox(ledger::kEnterPassword, box::vbExclamation,
                           QStringLiteral("メッセージ"));
            return;
        case ledger::Access::WrongPassword:
            box::FncMsgBox(ledger::kWrongPassword, box::vbOKOnly, QString());
            txtPass->setFocus();
            txtPass->selectAll();
            return;
        case ledger::Access::Open:
            break;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fillLists(rec->KakeiCd);
    QApplication::restoreOverrideCursor();
}

void LedgerDialog::closeEvent(QCloseEvent* event)
{
    // A repeated close event doesn't emit again, so an opener is told once to drop its pointer.
    if (!m_unloaded) {
        m_unloaded = true;
        emit ULoadForm();
    }
    QDialog::closeEvent(event);
}

LedgerTotalsDialog::LedgerTotalsDialog(const QString& formName, const QString& caption,
                                       int startKind, const QString& instruction, QWidget* owner)
    : LedgerDialog(formName, caption, owner)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_top);
    auto* options = new QHBoxLayout;
    auto* kinds = new QVBoxLayout;
    auto* group = new QButtonGroup(this);
    static const char* const captions[] = {"予算", "実際につけた家計簿の集計"};
    for (int k = 0; k < 2; ++k) {
        optKind[size_t(k)] = new QRadioButton(QString::fromUtf8(captions[k]), this);
        optKind[size_t(k)]->setObjectName(QStringLiteral("optKind%1").arg(k));
        group->addButton(optKind[size_t(k)], k);
        kinds->addWidget(optKind[size_t(k)]);
    }
    optKind[size_t(startKind)]->setChecked(true);
    // idClicked answers user clicks, not setChecked, so the starting choice above doesn't reach
    // SubColWidth before the grids exist.
    connect(group, &QButtonGroup::idClicked, this, [this](int) { SubColWidth(); });
    options->addLayout(kinds);
    auto* hint = new QLabel(ledger::kHint, this);
    hint->setObjectName(QStringLiteral("lbl5"));
    hint->setWordWrap(true);
    options->addWidget(hint, 1);
    layout->addLayout(options);
    auto* unit = new QLabel(QStringLiteral("単位：円"), this);
    unit->setAlignment(Qt::AlignRight);
    layout->addWidget(unit);
    auto* lists = new QHBoxLayout;
    grdKakeibo[0] =
        makeList(this, QStringLiteral("grdKakeibo0"),
                 {QStringLiteral("収入"), QStringLiteral("金額"), QStringLiteral("金額")});
    grdKakeibo[1] =
        makeList(this, QStringLiteral("grdKakeibo1"),
                 {QStringLiteral("支出"), QStringLiteral("金額"), QStringLiteral("金額")});
    lists->addWidget(grdKakeibo[0]);
    lists->addWidget(grdKakeibo[1]);
    layout->addLayout(lists);
    // One line: a wrapped label would be given too little height above the buttons.
    auto* label = new QLabel(instruction, this);
    layout->addWidget(label);
    m_buttons = new QWidget(this);
    auto* buttons = new QHBoxLayout(m_buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    layout->addWidget(m_buttons);
    SubColWidth();
}

int LedgerTotalsDialog::kind() const { return optKind[0]->isChecked() ? 0 : 1; }

// Kind 0 shows the budget in column 2, kind 1 the actual total in column 1; 3 minus the shown
// column is the other one. Both amounts stay in the grid, so switching needs no new read of the
// ledger.
void LedgerTotalsDialog::SubColWidth()
{
    const int shown = kind() == 0 ? 2 : 1;
    for (FlexGrid* g : grdKakeibo) {
        g->setColWidth(shown, 1500);
        g->setColWidth(3 - shown, 0);
        g->setColHidden(3 - shown, true);
        g->setColHidden(shown, false);
    }
}

void LedgerTotalsDialog::clearLists()
{
    for (FlexGrid* g : grdKakeibo)
        for (int r = 1; r < g->Rows(); ++r)
            for (int c = 0; c < 3; ++c) g->setTextMatrix(r, c, QString());
}

// Type 0 is income and type 1 expenses, the same order as the grids in grdKakeibo.
void LedgerTotalsDialog::fillLists(int16_t kakeiCd)
{
    for (int type = 0; type < 2; ++type)
        fill(grdKakeibo[size_t(type)],
             ledger::FncYearTotals(ledgerRoot(), kakeiCd, thisYear(), type), 3);
    SubColWidth();
}

frmKakeibo1::frmKakeibo1(QWidget* owner)
    : LedgerTotalsDialog(
          kFormName, QStringLiteral("家計簿データ"), 1,
          QStringLiteral("使いたい金額をクリックすると、「計算」ウィンドウに転記します。"), owner)
{
    for (int k = 0; k < 2; ++k)
        connect(grdKakeibo[size_t(k)], &FlexGrid::Click, this, [this, k] { grdClick(k); });
}

// Block 1 or 3 leaves one list usable and tints the other. Another block, such as 2, changes
// neither list.
void frmKakeibo1::setActiveGrdNo(int16_t block)
{
    const QColor blue(196, 207, 255);
    const auto usable = [&](int list, bool on) {
        FlexGrid* g = grdKakeibo[size_t(list)];
        g->setEnabled(on);
        QPalette pal = g->palette();
        pal.setColor(QPalette::Base, on ? Qt::white : blue);
        g->setPalette(pal);
    };
    if (block == 1) {
        usable(0, true);
        usable(1, false);
    } else if (block == 3) {
        usable(0, false);
        usable(1, true);
    }
}

void frmKakeibo1::grdClick(int list)
{
    FlexGrid* g = grdKakeibo[size_t(list)];
    // The disabled list is refused here too, so a direct call can't send from it. Rows without an
    // item name send nothing.
    if (!g->isEnabled()) return;
    const int r = g->Row();
    if (r < 1 || g->TextMatrix(r, 0).isEmpty()) return;
    const int32_t yen = cellYen(g, r, kind() == 0 ? 2 : 1);
    emit GrdClick(int32_t(common::basSuji::FncRoundUp(double(yen) * 0.0001, 0, 1)));
}

frmKakeibo2::frmKakeibo2(QWidget* owner)
    : LedgerTotalsDialog(kFormName, QStringLiteral("家計簿データからプランをたてる"), 0,
                         QStringLiteral("「マネープランにコピー」ボタンをクリックすると、マネープラ"
                                        "ンへ家計簿の金額をコピーします。"),
                         owner)
{
    cmdCopy = new QPushButton(QStringLiteral("マネープランにコピー"), m_buttons);
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    cmdCopy->setAutoDefault(false);
    cmdCopy->setEnabled(false);
    // The base constructor put a stretch at index 0 and cmdClose at index 1, so inserting at 1
    // sets the copy button between them. The cast needs m_buttons to keep its QHBoxLayout.
    static_cast<QHBoxLayout*>(m_buttons->layout())->insertWidget(1, cmdCopy);
    connect(cmdCopy, &QPushButton::clicked, this, &frmKakeibo2::cmdCopy_Click);
}

void frmKakeibo2::clearLists()
{
    LedgerTotalsDialog::clearLists();
    // Nothing shown is nothing to copy: a refused display leaves no stale copy behind.
    cmdCopy->setEnabled(false);
}

void frmKakeibo2::fillLists(int16_t kakeiCd)
{
    LedgerTotalsDialog::fillLists(kakeiCd);
    cmdCopy->setEnabled(!grdKakeibo[1]->TextMatrix(1, 0).isEmpty());
}

// Collects the visible kind's amounts from both lists. Names and amounts are added in pairs, so
// equal indexes belong together. Items at zero or below are left out: with budget chosen, an item
// budgeted at 0 isn't copied even if it has an actual total.
void frmKakeibo2::cmdCopy_Click()
{
    QStringList names[2];
    std::vector<int32_t> yen[2];
    const int col = kind() == 0 ? 2 : 1;
    for (int k = 0; k < 2; ++k) {
        FlexGrid* g = grdKakeibo[size_t(k)];
        for (int r = 1; r < g->Rows(); ++r) {
            if (g->TextMatrix(r, 0).isEmpty() || cellYen(g, r, col) <= 0) continue;
            names[k] << g->TextMatrix(r, 0);
            yen[k].push_back(cellYen(g, r, col));
        }
    }
    // Nothing to copy sends nothing, so the plan keeps its items.
    if (names[0].isEmpty() && names[1].isEmpty()) return;
    if (box::FncMsgBox(QStringLiteral("全てのデータを置き換えます。よろしいですか？"),
                       box::vbOKCancel, QStringLiteral("メッセージ")) != box::vbOK)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    emit KCopyClick(names[0], yen[0], names[1], yen[1]);
    QApplication::restoreOverrideCursor();
}

frmKakeibo3::frmKakeibo3(QWidget* owner)
    : LedgerDialog(kFormName, QStringLiteral("家計簿貯蓄コピー"), owner)
{
    cmdDspData->setText(QStringLiteral("貯蓄表示"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_top);
    auto* hint = new QLabel(ledger::kHint, this);
    hint->setObjectName(QStringLiteral("lbl5"));
    layout->addWidget(hint);
    grdKakeibo =
        makeList(this, QStringLiteral("grdKakeibo"),
                 {QStringLiteral("口座"), QStringLiteral("名義人"), QStringLiteral("貯蓄")});
    // Twelve empty account rows at first; a display that finds more adds rows one at a time.
    grdKakeibo->setRows(13);
    const int widths[3] = {1700, 1700, 1100};
    for (int c = 0; c < 3; ++c) grdKakeibo->setColWidth(c, widths[c]);
    grdKakeibo->setMinimumSize(platform::ui::twipsToPixelsX(4845),
                               platform::ui::twipsToPixelsY(2955));
    layout->addWidget(grdKakeibo);
    auto* buttons = new QHBoxLayout;
    cmdCopy = new QPushButton(QStringLiteral("初期貯蓄一覧表にコピー"), this);
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    cmdCopy->setAutoDefault(false);
    cmdCopy->setEnabled(false);
    buttons->addStretch(1);
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    connect(cmdCopy, &QPushButton::clicked, this, &frmKakeibo3::cmdCopy_Click);
}

void frmKakeibo3::clearLists()
{
    for (int r = 1; r < grdKakeibo->Rows(); ++r)
        for (int c = 0; c < 3; ++c) grdKakeibo->setTextMatrix(r, c, QString());
    cmdCopy->setEnabled(false);
}

void frmKakeibo3::fillLists(int16_t kakeiCd)
{
    // Type 2 is the savings total, and a column count of 2 picks fill's account layout, although
    // the grid has three columns: account, holder and amount.
    fill(grdKakeibo, ledger::FncYearTotals(ledgerRoot(), kakeiCd, thisYear(), 2), 2);
    cmdCopy->setEnabled(!grdKakeibo->TextMatrix(1, 0).isEmpty());
}

// Unlike the plan copy, accounts with a balance of zero are kept; only rows without an account
// name are skipped. The three lists grow together, one entry per account, and the amounts stay in
// yen.
void frmKakeibo3::cmdCopy_Click()
{
    QStringList accounts, holders;
    std::vector<int32_t> amounts;
    for (int r = 1; r < grdKakeibo->Rows(); ++r) {
        if (grdKakeibo->TextMatrix(r, 0).isEmpty()) continue;
        accounts << grdKakeibo->TextMatrix(r, 0);
        holders << grdKakeibo->TextMatrix(r, 1);
        amounts.push_back(cellYen(grdKakeibo, r, 2));
    }
    if (accounts.isEmpty()) return;
    if (box::FncMsgBox(QStringLiteral("全てのデータを置き換えます。よろしいですか？"),
                       box::vbOKCancel, QStringLiteral("メッセージ")) != box::vbOK)
        return;
    emit KCopyClick(accounts, holders, amounts);
}

}  // namespace lifeplanner
