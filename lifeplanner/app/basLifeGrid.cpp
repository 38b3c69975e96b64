/*
 * Moves a FlexGrid's current cell in one call, so callers share one order.
 */
#include "lifeplanner/app/basLifeGrid.h"

#include "platform/flexgrid/FlexGrid.h"

namespace lifeplanner::basLife {

void SubSetGridPos(platform::flexgrid::FlexGrid& grid, int row, int col)
{
    grid.setRow(row);
    grid.setCol(col);
}

}  // namespace lifeplanner::basLife
