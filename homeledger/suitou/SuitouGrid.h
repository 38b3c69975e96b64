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

}  // namespace homeledger::suitou
