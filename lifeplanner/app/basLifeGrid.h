#pragma once

namespace platform::flexgrid {
class FlexGrid;
}

namespace lifeplanner::basLife {

// Makes the cell the grid's current cell: the row first, then the column.
void SubSetGridPos(platform::flexgrid::FlexGrid& grid, int row, int col);

}  // namespace lifeplanner::basLife
