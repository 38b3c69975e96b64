#pragma once

#include <QPixmap>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform::flexgrid {
class FlexGrid;
}

namespace common::cards {
class CardListWindow;
}

// The list grid of a list window, as the organizer's and the social book's show it: `rows`
// holds the cards (list row r is grid row r + 1; row 0 keeps the captions for the column work)
// and `captions` above it shows the captions with the sort mark, takes the clicks that sort
// and the drags of the column borders. Column c of the one is column c of the other. The
// windows keep their own state (sort column and order, saved widths); these routines are the
// parts of their work that are the same in both.
namespace common::cards::ListGrid {

using platform::flexgrid::FlexGrid;

// The start of a new column set: the rows' drawing turned off, both grids left with column 0
// alone (firstWidth wide, holding no item) and the list's column state with it.
void SubStartColumns(FlexGrid& rows, FlexGrid& captions, int firstWidth);

// The end of a column set: both grids scrolled back to their first column and the rows drawn
// again.
void SubEndColumns(FlexGrid& rows, FlexGrid& captions);

// The start of a new reading of the rows: the rows' drawing turned off and no list row left.
void SubStartRows(FlexGrid& rows);

// Aligns columns 1 to count - 1 by their captions: amounts and blank captions to the right,
// the others to the left. Returns the column captioned "ＵＲＬ", 0 when there is none.
int16_t FncAlignColumns(FlexGrid& rows, FlexGrid& captions, int16_t count);

// Appends a list row for the card `code`, written from the card record of the kind in view.
void SubAppendRow(FlexGrid& rows, int32_t code);

// Puts column col's caption back without the sort mark.
void SubRestoreCaption(FlexGrid& rows, FlexGrid& captions, int16_t col);

// Sorts the rows by column col (the last column for one past it) in `order` (1 ascending,
// 2 descending) and puts `mark` in front of that caption, the earlier sort column's caption
// back as it was; sortCol becomes the column sorted. The open card's row becomes the current
// and selected one (ListRow follows). With two rows or more the rows grid is left with its
// drawing off: the caller turns it on when its own work after the sort is done.
void SubSortRows(FlexGrid& rows, FlexGrid& captions, int16_t col, int16_t& sortCol, int16_t order,
                 const QPixmap& mark);

// A click on caption column m (-1 outside the columns): the sort column's caption turns the
// order round, another column sorts by it in the order in force, and with no order yet the
// list sorts by its first column ascending. `sort` is the window's own sorting by a column.
void SubCaptionClick(int16_t m, int16_t& sortCol, int16_t& sortOrder,
                     const std::function<void(int16_t)>& sort);

// After the user dragged column col's border on the captions: the width the user may not have
// is refused with a message and col put back to its saved width. Returns -1 when nothing is to
// follow (no column changed, the widening refused, or the columns' total as it was), otherwise
// the new total width of the captions' columns, for the caller to take the width over.
int32_t FncDraggedWidthSum(FlexGrid& captions, const std::array<int32_t, 24>& saved, int32_t sum,
                           int col);

// A click (or Up or Down with the highlight on) on the list: turns the highlight on and returns
// the list row chosen, -1 for none. When the row is another card's than the one open, the open
// card is first saved as the user answers; `open` tells that the row's card `code` is to be
// shown. When the user keeps the open card, its row is selected again and -1 returned.
int16_t FncEnterRow(CardListWindow& list, bool& open, int32_t& code);

// The cards of the selected rows, top to bottom; `after` becomes the list row that the row
// below the last of them will have once they are gone (-1 with none selected).
std::vector<int32_t> FncSelectedCodes(FlexGrid& rows, int16_t& after);

}  // namespace common::cards::ListGrid
