#pragma once

#include <cstdint>
#include <vector>

#include "homeledger/data/basIOKyuyo.h"

class QComboBox;
class QWidget;
namespace platform::flexgrid {
class FlexGrid;
}

// The ledger windows' combo and grid fillers and their placing on the screen. They read the
// data layer's state and tables and write into widgets, so they live on the shell's side; they
// keep the names and namespaces of the data modules whose lists they show.
namespace homeledger {

namespace kakeibo {
// The ledgers of 家計簿環境 by code, item data the code; the active ledger selected.
void SubSetKakeiboCombo(QComboBox* combo);
// Mode 1 centres the window on its screen, mode 2 puts it a third of the way down; any other
// mode leaves it where it is.
void SubFormCenter(QWidget* form, int16_t mode);
// A blank entry, the units of 単位, then "<<編集>>".
void SubSetTaniCombo(QComboBox* combo);
// The accounts of KouzaTbl of the bank type (3: every type) by mode: 0 open ones before
// cancelled ones, 1 open ones only, 3 every one with cancelled ones marked.
void SubSetKouzaCombo(int16_t bankType, QComboBox* combo, int16_t mode, int16_t felicaExclusion);
}  // namespace kakeibo

namespace basKakeiDate {
// Mode 0 the twelve accounting months of KikanTbl, mode 1 as SubSetMonthDayCombo, any other
// mode leaves the month combo empty.
void SubSetKikanCombo(QComboBox* monthCombo, QComboBox* dayCombo, int16_t mode);
// Calendar months of the data year (12, or 13 when the year starts inside a month) and the
// days 1-31.
void SubSetMonthDayCombo(QComboBox* monthCombo, QComboBox* dayCombo);
// One entry per day from..to: "2004年 2月28日", item data the day of month.
void SubSetDayCombo(QComboBox* combo, int32_t from, int32_t to);
// Adds the twelve accounting months without clearing the combo.
void SubSetKikanMonthCombo(QComboBox* combo);
}  // namespace basKakeiDate

namespace basKyuyo {
// The five kinds of the slip: their names from 給与明細種類, "その１".. for kinds without one.
void SubSetSyuruiCombo(QComboBox* combo, int16_t kyuyoCd);
// Writes the names of the items not marked deleted into the column from row 1 on, each row's
// data being the item's position in the list; 14 rows, or count + 2 above 11 items.
void SubSetHimokuGrid(platform::flexgrid::FlexGrid* grid, int16_t column,
                      const std::vector<KyuyoHimokuRecord>& list, int16_t count);
}  // namespace basKyuyo

}  // namespace homeledger
