#pragma once

#include <cstdint>

class QComboBox;

namespace platform::flexgrid {
class FlexGrid;
}

// The key travel and row marks both books' grids share: column 0 is the selection column
// (" ●" on a marked row), hidden columns (width 0) are passed over, and a move off the row's
// end goes to the next row's column 0.
namespace homeledger::suitou {

inline constexpr int kRowTwips = 280;

// The next shown cell right of col (the next row's column 0 after the last column).
void SubNextCell(platform::flexgrid::FlexGrid* grid, int col, int row);
// The shown cell left of col (the row above's last shown column before column 1).
void SubPrevCell(platform::flexgrid::FlexGrid* grid, int col, int row);
// Mode 1 marks rows from..to (and selects them); mode 0 writes every row's mark from its
// selected flag.
void SubRowMarkSet(platform::flexgrid::FlexGrid* grid, int16_t mode, int from, int to);
// Lays the list editor over the grid's current cell (its real rectangle); hides it when the
// cursor is on the caption row or the selection column.
void SubCboInputMove(platform::flexgrid::FlexGrid* grid, QComboBox* list);
// An empty 月 or 日付 cell of a row typed into accounting month `period` is filled in from today
// where it can be: today's month when today lies in the month, else the month's own, and today's
// day when that day lies in the month; a date outside the month is never proposed.
void SubDatePrefill(platform::flexgrid::FlexGrid* grid, int row, int monthCol, int dayCol,
                    bool monthCell, int16_t period);

}  // namespace homeledger::suitou
