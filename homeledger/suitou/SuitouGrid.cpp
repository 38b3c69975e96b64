#include "homeledger/suitou/SuitouGrid.h"

#include <QComboBox>
#include <algorithm>

#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace homeledger::suitou {

using platform::flexgrid::FlexGrid;

void SubNextCell(FlexGrid* grid, int col, int row)
{
    int c = col + 1;
    while (c < grid->Cols() && grid->ColWidth(c) == 0) ++c;
    if (c >= grid->Cols()) {
        if (row + 1 >= grid->Rows()) return;
        grid->setEnabled(false);
        grid->setRow(row + 1);
        grid->setEnabled(true);
        c = 0;
    }
    grid->setCol(c);
    grid->ShowCell(grid->Row(), c);
}

void SubPrevCell(FlexGrid* grid, int col, int row)
{
    int c = col - 1;
    while (c >= 1 && grid->ColWidth(c) == 0) --c;
    if (c < 1) {
        if (row <= 1) return;
        grid->setEnabled(false);
        grid->setRow(row - 1);
        grid->setEnabled(true);
        c = grid->Cols() - 1;
        while (c >= 1 && grid->ColWidth(c) == 0) --c;
    }
    grid->setCol(c);
    grid->ShowCell(grid->Row(), c);
}

void SubRowMarkSet(FlexGrid* grid, int16_t mode, int from, int to)
{
    const bool redraw = grid->Redraw();
    grid->setRedraw(false);
    if (mode == 1) {
        for (int r = std::max(1, from); r <= to && r < grid->Rows(); ++r) {
            grid->setTextMatrix(r, 0, QStringLiteral(" ●"));
            grid->setIsSelected(r, true);
        }
    } else {
        for (int r = 1; r < grid->Rows(); ++r)
            grid->setTextMatrix(r, 0, grid->IsSelected(r) ? QStringLiteral(" ●") : QString());
    }
    grid->setRedraw(redraw);
}

void SubCboInputMove(FlexGrid* grid, QComboBox* list)
{
    const int row = grid->Row();
    const int col = grid->Col();
    if (row < 1 || col < 1) {
        list->hide();
        return;
    }
    const int x =
        platform::ui::twipsToPixelsX(grid->Cell(platform::flexgrid::flexcpLeft, row, col).toInt());
    const int y =
        platform::ui::twipsToPixelsY(grid->Cell(platform::flexgrid::flexcpTop, row, col).toInt());
    const int w = platform::ui::twipsToPixelsX(grid->ColWidth(col));
    const int h = platform::ui::twipsToPixelsY(kRowTwips);
    list->setGeometry(x, y, std::max(w, 60), std::max(h, list->sizeHint().height()));
}

}  // namespace homeledger::suitou
