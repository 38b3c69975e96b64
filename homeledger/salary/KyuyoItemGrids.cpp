/*
 * Lets the user edit the item lists of one salary kind in three grids, and opens the windows the
 * picks come from. Each grid row carries in its RowData the index of its entry in the
 * KyuyoHimokuTbl list, 0 standing for a blank row, and picks and deletions reach the table through
 * that index. The expected order is setTable, showKind, a click that emits pickRequested, then
 * takeItem or takeAccount with the answer. The table is not owned and changes only in memory here;
 * KyuyoMaster::saveDefinition writes it to the database.
 */
#include "homeledger/salary/KyuyoItemGrids.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger::salary {

using platform::flexgrid::FlexGrid;

KyuyoItemGrids::KyuyoItemGrids(QWidget* parent) : QWidget(parent)
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QHBoxLayout;
    m_delete = new QToolButton(this);
    m_delete->setObjectName(QStringLiteral("imgEditT_0"));
    m_delete->setText(QStringLiteral("行削除"));
    m_delete->setToolTip(QStringLiteral("行削除"));
    tools->addWidget(m_delete);
    tools->addStretch();
    top->addLayout(tools);
    auto* row = new QHBoxLayout;
    const char* names[] = {"grdSyunyu", "grdSisyutu", "grdKouza"};
    const char* headings[] = {"収 入 項 目", "支 出 項 目", "口 座 預 入"};
    // The loop index is the section number used everywhere else: it chooses the grid, the list in
    // the table and the HmkType, so names and headings must keep this order.
    for (int s = 0; s < 3; ++s) {
        auto* g = new FlexGrid(this);
        g->setObjectName(QString::fromLatin1(names[s]));
        g->setCols(1);
        g->setFixedCols(0);
        g->setFixedRows(1);
        g->setRows(14);
        g->setColWidth(0, 1800);
        g->setTextMatrix(0, 0, QString::fromUtf8(headings[s]));
        m_grids[size_t(s)] = g;
        row->addWidget(g);
        connect(g, &FlexGrid::Click, this, [this, s] { rowClicked(s); });
    }
    top->addLayout(row);
    connect(m_delete, &QToolButton::clicked, this, &KyuyoItemGrids::deleteRow);
}

void KyuyoItemGrids::showKind(int16_t kind)
{
    m_kind = kind;
    if (m_table == nullptr) return;
    for (int s = 0; s < 3; ++s) {
        FlexGrid* g = m_grids[size_t(s)];
        // The heading is held over the refill and written back, so it survives whatever the fill
        // does to row 0.
        const QString heading = g->TextMatrix(0, 0);
        g->setRows(1);  // rows of the kind shown before go with their data
        basKyuyo::SubSetHimokuGrid(g, 0, m_table->list(kind, s), m_table->count(kind, s));
        g->setTextMatrix(0, 0, heading);
        // No item row stays current, so the row delete takes only a row clicked in this kind.
        g->setRow(0);
    }
}

void KyuyoItemGrids::rowClicked(int section)
{
    if (m_table == nullptr) return;
    FlexGrid* g = m_grids[size_t(section)];
    const int row = g->Row();
    if (row < 1) return;
    // A blank row gets its entry at the end of the list: with the placeholder and three entries
    // the list has size 4, the push makes it 5, and the row stores index 4. An index stays valid
    // when push_back moves the records; a pointer would not.
    if (g->RowData(row).toInt() == 0) {
        auto& l = m_table->list(m_kind, section);
        l.push_back(KyuyoHimokuRecord{});
        g->setRows(g->Rows() + 1);
        g->setRowData(row, int(l.size() - 1));
    }
    // Set before the signal, because a slot that answers at once through takeItem is refused
    // unless this grid is current.
    m_current = section + 1;
    emit pickRequested(section);
}

// The result tells whether the pick was meant for this grid, not whether an entry changed: a
// current row without an entry still gives true.
bool KyuyoItemGrids::takeItem(int section, int16_t kyuyoCd, const QString& name, int32_t code)
{
    if (m_table == nullptr || m_current != section + 1) return false;
    FlexGrid* g = m_grids[size_t(section)];
    const int index = g->RowData(g->Row()).toInt();
    if (index <= 0) return true;
    KyuyoHimokuRecord& r = m_table->list(m_kind, section)[size_t(index)];
    // The whole record is replaced, so nothing of the item picked earlier, such as its account or
    // edit flag, stays behind in the new one.
    r = KyuyoHimokuRecord{};
    r.KyuyoCd = kyuyoCd;
    r.KyuyoCdSub = m_kind;
    r.HmkType = uint8_t(section);
    r.HmkSeqCd = code;
    r.HmkNm = name;
    g->setTextMatrix(g->Row(), 0, name);
    return true;
}

// Unlike takeItem this does not look at m_current; it always writes to the deposit grid's current
// row, and does nothing when that row has no entry.
void KyuyoItemGrids::takeAccount(int16_t kyuyoCd, const QString& name, int16_t bankCd,
                                 bool notOrdinary)
{
    if (m_table == nullptr) return;
    FlexGrid* g = m_grids[2];
    const int index = g->RowData(g->Row()).toInt();
    if (index <= 0) return;
    KyuyoHimokuRecord& r = m_table->list(m_kind, 2)[size_t(index)];
    r = KyuyoHimokuRecord{};
    r.KyuyoCd = kyuyoCd;
    r.KyuyoCdSub = m_kind;
    r.HmkType = 2;
    r.HmkSeqCd = notOrdinary ? 3 : 1;
    r.BankCd = bankCd;
    r.HmkNm = name;
    g->setTextMatrix(g->Row(), 0, name);
}

void KyuyoItemGrids::deleteRow()
{
    if (m_table == nullptr || m_current < 1 || m_current > 3) return;
    FlexGrid* g = m_grids[size_t(m_current - 1)];
    const int row = g->Row();
    if (row < 1) return;
    const int index = g->RowData(row).toInt();
    if (index == 0) return;
    // The entry is only marked and stays in the list, since erasing it would shift the indexes
    // stored in the other rows. saveDefinition leaves out entries marked 3.
    m_table->list(m_kind, m_current - 1)[size_t(index)].EditFlg = 3;
    g->RemoveItem(row);
    // A blank row at the bottom replaces the removed one: 14 rows become 13, then 14 again, with
    // row 13 free for a new entry.
    g->setRows(g->Rows() + 1);
    g->setRowData(g->Rows() - 1, 0);
    emit rowDeleted();
}

}  // namespace homeledger::salary

namespace homeledger::salary {

void SubShowItemPicker(QWidget* owner, int section, QPointer<QWidget>& holder)
{
    // The QPointer turns null when the window is destroyed, so a living picker is used again and a
    // lost one is created anew.
    if (!holder) holder = common::WindowRegistry::Create(QStringLiteral("frmHimoku"), owner);
    if (!holder) return;
    holder->setProperty("hensyu", 0);
    for (int i = 0; i < 3; ++i) {
        auto* opt = holder->findChild<QRadioButton*>(QStringLiteral("Opt_%1").arg(i));
        if (opt == nullptr) continue;
        opt->setEnabled(i == section);
        if (i == section) opt->setChecked(true);
    }
    holder->setEnabled(true);
    holder->show();
    holder->raise();
}

void SubShowAccountPicker(QWidget* owner, QPointer<QWidget>& holder)
{
    if (!holder) holder = common::WindowRegistry::Create(QStringLiteral("frmKouzaSet"), owner);
    if (!holder) return;
    holder->setProperty("hensyu", 0);
    holder->setProperty("ProKouzaFlag", QStringLiteral("0"));
    holder->setProperty("ProEditType", -1);
    holder->setEnabled(true);
    holder->show();
    holder->raise();
}

void SubShowAccountEditor(QWidget* owner, QPointer<QWidget>& holder)
{
    // There is no early return below, so the flag is cleared even when the window cannot be
    // created.
    common::basModalShow::SubSetModalFlg(1);
    if (holder) holder->close();
    holder = common::WindowRegistry::Create(QStringLiteral("frmKouzaSet"), owner);
    if (holder) {
        holder->setProperty("hensyu", 1);
        holder->setProperty("ProKouzaFlag", QStringLiteral("0"));
        holder->setProperty("ProEditType", 0);
        if (auto* print = holder->findChild<QWidget*>(QStringLiteral("btnPrint"))) print->hide();
        if (auto* dialog = qobject_cast<QDialog*>(holder.data()))
            dialog->exec();
        else
            holder->show();
    }
    common::basModalShow::SubSetModalFlg(0);
}

void SubFillPayAccounts(QComboBox* combo, bool allAccounts)
{
    // Clearing loses the selection, so a caller that wants to keep the chosen account has to
    // select it again after the fill.
    combo->clear();
    kakeibo::SubSetKouzaCombo(0, combo, 1, 0);
    if (allAccounts)
        for (const KouzaListRec& e : kakei().KouzaTbl)
            if (e.BankType == 0 && e.CancelFlg == 1)
                combo->addItem(kakeibo::kCancelPrefix + e.BankNm, int(e.BankCd));
    combo->addItem(QStringLiteral("<<編集>>"), 0);
}

}  // namespace homeledger::salary
