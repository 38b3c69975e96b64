#pragma once

#include <QCoreApplication>
#include <QLineEdit>

#include "platform/flexgrid/FlexGrid.h"

// The editor of one cell of a window's grid, as a person opens it to type there.
namespace dailylog::test {

// The grid's open editor: the newest shown, as an editor the move closed may still be shown.
inline QLineEdit* shownCellEditor(platform::flexgrid::FlexGrid* grid)
{
    QLineEdit* open = nullptr;
    for (QLineEdit* x : grid->findChildren<QLineEdit*>("flexEditor"))
        if (x->isVisible()) open = x;
    return open;
}

// Makes (row, col) the current cell and opens its editor; the editor shown, none when it did
// not open.
inline QLineEdit* openCellEditor(platform::flexgrid::FlexGrid* grid, int row, int col)
{
    grid->setRow(row);
    grid->setCol(col);
    grid->EditCell();
    QCoreApplication::processEvents();
    return shownCellEditor(grid);
}

}  // namespace dailylog::test
