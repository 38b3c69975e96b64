/*
 * Carries the work a list window does on its pair of grids: setting up columns, appending and
 * sorting rows, checking dragged widths and reading the selection. Most routines also read or
 * update the shared card state, whose list rows must stay in step with the grid. Columns are set
 * up between SubStartColumns and SubEndColumns; rows are started by SubStartRows and then added
 * one by one with SubAppendRow. SubStartRows leaves the drawing off, so the caller has to turn it
 * on again.
 */
#include "common/cards/ListGrid.h"

#include <QScrollBar>
#include <QString>

#include "common/cards/CardWindows.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basList.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"

namespace common::cards::ListGrid {

namespace fg = platform::flexgrid;
namespace ms = common::basModalShow;

void SubStartColumns(FlexGrid& rows, FlexGrid& captions, int firstWidth)
{
    ListColumnState& cols = cards().Columns;
    rows.setRedraw(false);
    // Entry 0 is a placeholder for column 0, so that the first real item gets index 1.
    cols.ListColIds.assign(1, 0);
    cols.ListColCount = 1;
    rows.setCols(1);
    captions.setCols(1);
    rows.setColWidth(0, firstWidth);
    captions.setColWidth(0, firstWidth);
}

void SubEndColumns(FlexGrid& rows, FlexGrid& captions)
{
    rows.horizontalScrollBar()->setValue(0);
    captions.horizontalScrollBar()->setValue(0);
    rows.setRedraw(true);
}

void SubStartRows(FlexGrid& rows)
{
    rows.setRedraw(false);
    cardState().ListLastRow = -1;
    // The caption row has to survive, because SubRestoreCaption and SubSortRows copy the plain
    // captions from it.
    rows.setRows(1);
}

int16_t FncAlignColumns(FlexGrid& rows, FlexGrid& captions, int16_t count)
{
    int16_t urlCol = 0;
    for (int16_t c = 1; c < count; ++c) {
        const QString caption = captions.TextMatrix(0, c).trimmed();
        int align = fg::flexAlignLeftCenter;
        if (caption == QStringLiteral("金額") || caption.isEmpty())
            align = fg::flexAlignRightCenter;
        if (caption == QStringLiteral("ＵＲＬ")) urlCol = c;
        rows.setColAlignment(c, align);
        captions.setColAlignment(c, align);
    }
    return urlCol;
}

void SubAppendRow(FlexGrid& rows, int32_t code)
{
    CardState& c = cardState();
    // The state moves on before the row is written, since the row writer fills ListWriteRow. For
    // the first card ListLastRow goes from -1 to 0 and the grid gets 2 rows, the card landing in
    // grid row 1.
    c.ListLastRow = int16_t(c.ListLastRow + 1);
    c.ListWriteRow = c.ListLastRow;
    rows.setRows(c.ListLastRow + 2);
    basList::SubSetListRow();
    basList::SubSetRowRecSeqCd(c.ListLastRow, code);
}

void SubRestoreCaption(FlexGrid& rows, FlexGrid& captions, int16_t col)
{
    if (col < 0 || col >= captions.Cols()) return;
    captions.setTextMatrix(0, col, rows.TextMatrix(0, col));
    // An empty pixmap takes the sort mark out of the cell.
    captions.setCell(fg::flexcpPicture, 0, col, 0, col, QPixmap());
}

void SubSortRows(FlexGrid& rows, FlexGrid& captions, int16_t col, int16_t& sortCol, int16_t order,
                 const QPixmap& mark)
{
    const int last = rows.Cols() - 1;
    // Row 0 holds captions, so sorting needs at least 3 grid rows, that is two cards. With fewer,
    // only the captions and sortCol are brought up to date.
    if (rows.Rows() - 1 >= 2) {
        rows.setRedraw(false);
        if (col > last) col = int16_t(last);
        rows.Sort(col, order == 1 ? fg::flexSortGenericAscending : fg::flexSortGenericDescending);
    } else {
        if (sortCol > last) sortCol = int16_t(last);
        if (sortCol >= 0) SubRestoreCaption(rows, captions, sortCol);
        if (col > last) col = int16_t(last);
    }
    if (sortCol != col && sortCol >= 0) SubRestoreCaption(rows, captions, sortCol);
    sortCol = col;
    // The mark stands in the two blanks that open the caption.
    captions.setTextMatrix(0, col, QStringLiteral("  ") + rows.TextMatrix(0, col));
    captions.setCell(fg::flexcpPicture, 0, col, 0, col, mark);
    CardState& c = cardState();
    if (c.RecSeqCd == 0) return;
    // Sorting moves the cards, so the open card's row is looked up again by its code. A new card
    // has code 0 and was turned away above.
    for (int16_t r = 0; r <= c.ListLastRow; ++r) {
        if (basList::FncGetRowRecSeqCd(r) != c.RecSeqCd) continue;
        c.ListRow = r;
        rows.setRow(r + 1);
        rows.setIsSelected(r + 1, true);
        break;
    }
}

void SubCaptionClick(int16_t m, int16_t& sortCol, int16_t& sortOrder,
                     const std::function<void(int16_t)>& sort)
{
    if (m == sortCol) {
        // Any order other than 1 becomes 1, so repeated clicks alternate between 1 and 2.
        sortOrder = sortOrder == 1 ? 2 : 1;
        sort(sortCol);
    } else if (sortOrder == 1 || sortOrder == 2) {
        sort(m);
        if (m >= 0) sortCol = m;
    } else {
        sortOrder = 1;
        sortCol = 0;
        sort(0);
        if (m >= 0) sortCol = m;
    }
}

int32_t FncDraggedWidthSum(FlexGrid& captions, const std::array<int32_t, 24>& saved, int32_t sum,
                           int col)
{
    int changed = -1;
    // Only the first column whose width differs from its saved one counts, and columns from 24 on
    // have no saved width to compare with.
    for (int i = 0; i < captions.Cols() && i < 24; ++i) {
        if (captions.ColWidth(i) != saved[size_t(i)]) {
            changed = i;
            break;
        }
    }
    if (changed < 0) return -1;
    const int width = captions.ColWidth(changed);
    // Limits apply to widening alone, so a column that is already too wide can still be narrowed.
    // The total tested against 50000 is the sum passed in, before this drag.
    if (width > saved[size_t(changed)]) {
        QString refusal;
        if (width > 25000)
            refusal = QStringLiteral("１つの項目の幅が大きすぎます。");
        else if (sum > 50000)
            refusal = QStringLiteral("これ以上、幅を広げることができません。");
        if (!refusal.isEmpty()) {
            ms::FncMsgBox(refusal, ms::vbOKOnly, QString());
            if (col >= 0 && col < 24) captions.setColWidth(col, saved[size_t(col)]);
            return -1;
        }
    }
    int32_t total = 0;
    for (int i = 0; i < captions.Cols(); ++i) total += captions.ColWidth(i);
    // With sum 2000 and one column dragged from 300 to 400 the answer is 2100; an unchanged total
    // gives -1.
    return total == sum ? -1 : total;
}

int16_t FncEnterRow(CardListWindow& list, bool& open, int32_t& code)
{
    open = false;
    code = 0;
    CardState& c = cardState();
    FlexGrid* rows = list.listGrid();
    if (!rows || rows->Rows() <= 1 || c.ListLastRow < 0) return -1;
    const int16_t r = int16_t(rows->Row() - 1);
    // Grid row 0 is the caption row and gives -1 here, which is no card.
    if (r < 0) return -1;
    list.SetHighLight(1);
    code = basList::FncGetRowRecSeqCd(r);
    // The open card was chosen again: its row is returned with open still false, so nothing is
    // saved or shown anew.
    if (c.RecSeqCd != 0 && c.RecSeqCd == code) return r;
    // The open card must be settled before another replaces it in the state: 1 adds a row for it,
    // 2 writes its existing row again, and 9 keeps it open and abandons the move.
    const int16_t a = basCard::FncCardSaveCheck();
    if (a == 1) {
        basList::SubAddListRow();
    } else if (a == 2) {
        // A card the list does not show has no row to write again; the caption row stays.
        if (c.ListRow >= 0) {
            c.ListWriteRow = c.ListRow;
            basList::SubSetListRow();
        }
    } else if (a == 9) {
        // The click has already moved the selection, so every row is cleared before the open
        // card's row is selected again.
        for (int row = 1; row < rows->Rows(); ++row) rows->setIsSelected(row, false);
        if (c.ListRow >= 0) {
            rows->setRow(c.ListRow + 1);
            rows->setIsSelected(c.ListRow + 1, true);
        }
        return -1;
    }
    open = true;
    return r;
}

std::vector<int32_t> FncSelectedCodes(FlexGrid& rows, int16_t& after)
{
    std::vector<int32_t> codes;
    after = -1;
    for (int16_t r = 0; r <= cardState().ListLastRow; ++r) {
        if (!rows.IsSelected(r + 1)) continue;
        codes.push_back(basList::FncGetRowRecSeqCd(r));
        // Subtracts the selected rows found so far from the row below this one. With rows 2 and 4
        // selected the result is 4 - 2 + 1 = 3, where old row 5 ends up. When the last row is
        // selected, the result lies one past the rows that remain.
        after = int16_t(r - int16_t(codes.size()) + 1);
    }
    return codes;
}

}  // namespace common::cards::ListGrid
