#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "homeledger/salary/KyuyoMaster.h"

class QToolButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger::salary {

// The three item grids of the settings window and of the wizard's third page ("収 入 項 目",
// "支 出 項 目", "口 座 預 入") over the items of one kind of a KyuyoHimokuTbl, with the
// row-delete icon "行削除". A click on a row makes its grid current and asks for a pick
// (pickRequested); a blank row first gets a new, empty entry and the grid one row more. The
// pick is taken into the entry behind the current row by takeItem or takeAccount.
class KyuyoItemGrids : public QWidget
{
    Q_OBJECT

public:
    explicit KyuyoItemGrids(QWidget* parent = nullptr);

    void setTable(KyuyoHimokuTbl* table) { m_table = table; }
    // Fills the grids with the kind's entries that are not deleted.
    void showKind(int16_t kind);
    int16_t kind() const { return m_kind; }
    // 1 income, 2 deductions, 3 deposits, 0 none; a window may set 4 (its account list).
    int currentGrid() const { return m_current; }
    void setCurrentGrid(int grid) { m_current = grid; }
    // The picked item into the current row of grid section + 1: false when that is not the
    // current grid.
    bool takeItem(int section, int16_t kyuyoCd, const QString& name, int32_t code);
    // The picked account into the current row of the deposit grid; item code 3 for an account
    // that is not an ordinary one, else 1.
    void takeAccount(int16_t kyuyoCd, const QString& name, int16_t bankCd, bool notOrdinary);
    // Marks the entry of the current row of the current grid deleted; the grid keeps its rows.
    void deleteRow();
    platform::flexgrid::FlexGrid* grid(int section) const { return m_grids[size_t(section)]; }

Q_SIGNALS:
    void pickRequested(int section);
    void rowDeleted();

private:
    void rowClicked(int section);

    std::array<platform::flexgrid::FlexGrid*, 3> m_grids{};
    QToolButton* m_delete = nullptr;
    KyuyoHimokuTbl* m_table = nullptr;
    int16_t m_kind = 1;
    int m_current = 0;
};

}  // namespace homeledger::salary

class QComboBox;

namespace homeledger::salary {

// The item tree as a picker for the income (section 0) or deduction (section 1) grid: only
// that section's type option enabled and chosen. The window stays loaded in holder.
void SubShowItemPicker(QWidget* owner, int section, QPointer<QWidget>& holder);
// The account editor as a picker of ordinary accounts, modeless, held in holder.
void SubShowAccountPicker(QWidget* owner, QPointer<QWidget>& holder);
// The account editor for editing the accounts master, modal, with the modal-busy flag set
// around it; a held editor is closed first.
void SubShowAccountEditor(QWidget* owner, QPointer<QWidget>& holder);
// The pay-account list: the ordinary accounts (open ones; with allAccounts also the cancelled
// ones after them, marked "解約済："), then "<<編集>>" with item data 0.
void SubFillPayAccounts(QComboBox* combo, bool allAccounts);

}  // namespace homeledger::salary
