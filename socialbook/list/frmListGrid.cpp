// The list of frmList: its columns, rows, sorting, row choice, notifications and deletion.
#include <QApplication>
#include <QFontMetrics>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "common/cards/CardForms.h"
#include "common/cards/CardMessages.h"
#include "common/cards/CardsState.h"
#include "common/cards/ListGrid.h"
#include "common/cards/ListLayout.h"
#include "common/cards/basCard.h"
#include "common/cards/basIniIO.h"
#include "common/cards/basList.h"
#include "common/cards/basOrbForm.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "socialbook/app/basStart.h"
#include "socialbook/app/frmOtukiai.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/list/ListPictures.h"
#include "socialbook/list/basListRead.h"
#include "socialbook/list/frmList.h"
#include "socialbook/list/frmListParts.h"

namespace socialbook {

namespace cc = common::cards;
namespace fg = platform::flexgrid;
namespace ms = common::basModalShow;
using namespace frmList_parts;

// Rebuilds the columns of the body grid and the header grid from the saved layout. It has to run
// before SubListFill, as the fill, the sort and the width sharing all go by the columns and
// per-column arrays set up here.
void frmList::SubListColumnSet()
{
    cc::ListColumnState& cols = cc::cards().Columns;
    const std::vector<cc::ListLayout::Item> items = cc::ListLayout::FncLoadItems();
    cc::ListGrid::SubStartColumns(*grid, *grid2, 0);
    m_colWidthSave = {};
    m_colFits = {};
    m_colTextWidths = {};
    m_colLayoutWidths = {};
    // The shown items, 23 at most, get their columns at once: a grid given its columns one by one
    // lays its headers out again for each.
    std::vector<const cc::ListLayout::Item*> shown;
    // Column 0 belongs to no layout item, so 23 shown items take columns 1 to 23, the highest
    // index the width code works with. Shown items beyond that are left out.
    for (const cc::ListLayout::Item& item : items)
        if (item.shown == 1 && shown.size() < 23) shown.push_back(&item);
    grid->setCols(int(shown.size()) + 1);
    grid2->setCols(int(shown.size()) + 1);
    for (const cc::ListLayout::Item* item : shown) {
        const int16_t c = cols.ListColCount;
        cols.ListColIds.push_back(item->number);
        grid->setTextMatrix(0, c, item->caption);
        grid2->setTextMatrix(0, c, item->caption);
        // The layout holds widths in characters, at least one being used. With m_charWidth at 100,
        // a width of 10 gives 10 * 100 + 120 = 1120; SubColWidthChange turns a dragged width back
        // by the reverse sum, so the two formulas must stay matched.
        const int w = int(std::lround(std::max<int>(item->width, 1) * m_charWidth + 120));
        grid->setColWidth(c, w);
        grid2->setColWidth(c, w);
        m_colWidthSave[size_t(c)] = w;
        // A width still at the default of a fresh Item marks a column the program may size by its
        // texts. Any other saved width is kept as it is.
        m_colFits[size_t(c)] = item->width == cc::ListLayout::Item().width;
        m_colLayoutWidths[size_t(c)] = w;
        cols.ListColCount = int16_t(c + 1);
    }
    // The column of the URLs, or 0 when the layout shows none; SubUrlButtonPos and openUrl both do
    // nothing for 0.
    m_urlCol = cc::ListGrid::FncAlignColumns(*grid, *grid2, cols.ListColCount);
    int sum = 0;
    for (int i = 0; i < grid2->Cols(); ++i) sum += grid2->ColWidth(i);
    m_colWidthSum = sum;
    cc::ListGrid::SubEndColumns(*grid, *grid2);
}

// Reads the cards of the current tab into the grid, with SubListRowAdd called back for each
// record, then sorts and sizes the columns. The kind of card picks the reader; the search
// conditions are applied by what the tab numbers passed along select.
void frmList::SubListFill()
{
    cc::ListGrid::SubStartRows(*grid);
    const int16_t kind = card().CardType;
    auto add = [this](int32_t code) { SubListRowAdd(code); };
    if (kind == 101)
        list::SubAddressListRead(m_kanaTab, m_mainTab, m_persons, add);
    else if (kind == 102 || kind == 103)
        list::SubGiftListRead(kind, m_mainTab, add);
    SubToolIconArrange();
    // Rows are counted from 0 here, so -1 stands for no chosen row. It is set before the
    // notification below, which shows it in the counter.
    card().ListRow = -1;
    SubClearSearchKeys();
    const QStringList keys = FncSearchKeys();
    // There is room for six conditions; further ones still have no label to stand in and are
    // passed over.
    for (int i = 0; i < keys.size() && i < 6; ++i) lblSearchKey[size_t(i)]->setText(keys[i]);
    cc::cards().ListNotifier->Notify(2);
    SetHighLight(0);
    SubListSort(m_sortCol);
    SubListColumnFit();
    grid->setRow(0);
    grid->setCol(0);
    // SubListSort returns early for a negative sort column, before it turns drawing on, so drawing
    // is turned on here as well.
    grid->setRedraw(true);
}

// Measures the widest text of each column that may be sized, then shares the room. The measuring
// goes through every row, so its results are kept in m_colTextWidths and SubListColumnShare can
// run again after a sort without repeating it. With no rows the need is 0 and the caption alone
// decides.
void frmList::SubListColumnFit()
{
    for (int c = 1; c < grid->Cols() && c < 24; ++c) {
        if (!m_colFits[size_t(c)]) continue;
        int need = 0;
        for (int r = 1; r < grid->Rows(); ++r)
            need = std::max(need, grid->TextWidth(grid->TextMatrix(r, c)));
        m_colTextWidths[size_t(c)] = need;
    }
    SubListColumnShare();
}

void frmList::SubListColumnShare()
{
    const int cols = std::min(grid->Cols(), 24);
    // What each column's texts need: its rows' widest and its caption, the sort column's with
    // the room of its sort mark. Of a need, the cell's margins are the part no font size
    // changes.
    const int mark = platform::ui::pixelsToTwipsX(ListPictures::sortMark(true).width() + 6);
    // TextWidth counts the margins of a cell in, so the width of a lone space less the space
    // itself leaves just the margins.
    const int margins =
        grid->TextWidth(QStringLiteral(" ")) -
        platform::ui::pixelsToTwipsX(QFontMetrics(grid->font()).horizontalAdvance(u' '));
    std::array<int, 24> need{};
    int fixed = 0;
    int64_t wide = 0;
    int64_t texts = 0;
    int fitting = 0;
    for (int c = 1; c < cols; ++c) {
        if (!m_colFits[size_t(c)]) {
            // A column with a width of its own keeps it, and the others share only what it leaves.
            fixed += grid->ColWidth(c);
            continue;
        }
        need[size_t(c)] = std::min(
            25000, std::max(m_colTextWidths[size_t(c)], grid2->TextWidth(grid2->TextMatrix(0, c)) +
                                                            (c == m_sortCol ? mark : 0)));
        wide += m_colLayoutWidths[size_t(c)];
        texts += std::max(0, need[size_t(c)] - margins);
        ++fitting;
    }
    // With no column to size, or no text to scale by, all widths stay. This also keeps the
    // division by texts below from dividing by zero.
    if (fitting == 0 || texts <= 0) return;
    // The room beside the upright scroll bar, whether the rows need it yet or not.
    const int room = platform::ui::pixelsToTwipsX(grid->RoomForColumns(true)) - fixed;
    // Columns the layout makes half as wide again as the room at most were meant to show
    // whole: they share the room by their texts' widths, texts that fill more than the room
    // drawn a little smaller by the grid (to four fifths of their size at least). A list far
    // wider (the address list's many columns) scrolls sideways: its columns keep the layout's
    // widths, widened where a text needs more.
    const double scale = double(room - fitting * margins) / double(texts);
    // With a room of 6000, layout widths up to 9000 together may share it. Example of the scale:
    // room 5000, margins 100, needs 2100 and 1100 give texts of 3000 and a scale of 4800 / 3000 =
    // 1.6, so the columns become 3300 and 1700, which fill the 5000 exactly.
    const bool share = wide * 2 <= int64_t(room) * 3 && scale >= 0.8;
    for (int c = 1; c < cols; ++c) {
        if (!m_colFits[size_t(c)]) continue;
        const int text = std::max(0, need[size_t(c)] - margins);
        // Rounding down keeps the columns together from growing past the room by a few units.
        const int w = share ? margins + int(std::floor(text * scale))
                            : std::max(need[size_t(c)], m_colLayoutWidths[size_t(c)]);
        grid->setColWidth(c, w);
        grid2->setColWidth(c, w);
        // The saved widths and their sum are what FncDraggedWidthSum is given to judge a drag by,
        // so they must follow every width set by the program.
        m_colWidthSave[size_t(c)] = w;
    }
    int sum = 0;
    for (int i = 0; i < grid2->Cols(); ++i) sum += grid2->ColWidth(i);
    m_colWidthSum = sum;
    grid2->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->value());
    SubUrlButtonPos();
}

void frmList::SubListRowAdd(int32_t code)
{
    cc::ListGrid::SubAppendRow(*grid, code);
    const cc::CardState& c = card();
    // An amount above 0 in the first row makes its column sort by value.
    if (c.ListLastRow == 0 && (c.CardType == 102 || c.CardType == 103)) {
        const GiftRecord& g = otukiai().GiftRec;
        const auto& ids = cc::cards().Columns.ListColIds;
        // ListColIds is indexed by grid column, so the position found is the column to align. An
        // amount whose item the layout hides finds no match and changes nothing.
        for (size_t col = 1; col < ids.size(); ++col) {
            if ((ids[col] == 6 && g.SPrice > 0) || (ids[col] == 8 && g.OPrice > 0)) {
                grid->setColAlignment(int(col), fg::flexAlignRightCenter);
                grid2->setColAlignment(int(col), fg::flexAlignRightCenter);
            }
        }
    }
}

void frmList::restoreHeader(int16_t col) { cc::ListGrid::SubRestoreCaption(*grid, *grid2, col); }

// Sorts the rows by a column and saves the sort under the title of the main tab. A negative column
// means no sorting and returns before the wait cursor is set, so setting and restoring it stay
// paired.
void frmList::SubListSort(int16_t col)
{
    if (col < 0) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cc::ListGrid::SubSortRows(*grid, *grid2, col, m_sortCol, m_sortOrder,
                              ListPictures::sortMark(m_sortOrder == 1));
    cc::basIniIO::SubSaveListSort(tabTitle(m_mainTab), m_sortCol, m_sortOrder);
    // The sort mark now stands in another caption.
    SubListColumnShare();
    grid->setRedraw(true);
    QApplication::restoreOverrideCursor();
}

void frmList::SubHeaderClick(int16_t c)
{
    cc::ListGrid::SubCaptionClick(c, m_sortCol, m_sortOrder,
                                  [this](int16_t col) { SubListSort(col); });
}

// Carries a width dragged in the header grid over to the body grid and into the saved layout. A
// negative sum means there is nothing to take over.
void frmList::SubColWidthChange(int col)
{
    const int32_t sum =
        cc::ListGrid::FncDraggedWidthSum(*grid2, m_colWidthSave, m_colWidthSum, col);
    if (sum < 0) return;
    grid->setColWidth(col, grid2->ColWidth(col));
    grid2->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->value());
    // With m_charWidth at 100, a dragged width of 1340 gives 12.2 and is saved as 12 characters.
    // The lower limit of 1.0 keeps a character width of 0 from dividing by zero.
    const int16_t chars =
        int16_t(std::nearbyint((grid->ColWidth(col) - 120) / std::max(1.0, m_charWidth)));
    cc::ListLayout::SubSaveWidth(int16_t(col), grid->TextMatrix(0, col), chars);
    // The user's width from now on, also when the window's width changes.
    if (col >= 0 && col < 24) m_colFits[size_t(col)] = false;
    m_colWidthSum = sum;
}

void frmList::SetHighLight(int16_t mode)
{
    m_highLight = mode;
    grid->setHighLight(mode == 1 ? fg::flexHighlightAlways : fg::flexHighlightNever);
}

void frmList::SubClearSearchKeys()
{
    for (QLabel* l : lblSearchKey) l->clear();
}

QStringList frmList::FncSearchKeys() const { return list::FncSearchKeyTexts(m_mainTab); }

// Takes the row the user entered and, where FncEnterRow asks for it, shows its card in the card
// window. A negative row leaves everything as it was.
void frmList::onRowEntry()
{
    cc::CardState& c = card();
    bool open = false;
    int32_t code = 0;
    const int16_t r = cc::ListGrid::FncEnterRow(*this, open, code);
    if (r < 0) return;
    if (open) {
        frmOtukiai* main = cardWindow();
        // The card window takes no input while its card is being replaced.
        if (main) main->setEnabled(false);
        cc::basCard::SubCardNew();
        cc::basCard::SubCardDisp(code);
        if (main) main->setEnabled(true);
        c.RecSeqCd = code;
    }
    // The row must be stored before the notification, because the counter and the URL button are
    // worked out from it.
    c.ListRow = r;
    cc::cards().ListNotifier->Notify(2);
}

// Makes one grid row the selected one and scrolls it to the top. Grid rows start at 1 below the
// header, so callers pass the list row plus 1. The old selection is dropped before the range test,
// so a row out of range leaves nothing selected.
void frmList::ListSelNotify(int16_t flag, int16_t selNo, int32_t gridRow)
{
    if (flag != 1 || selNo != 1) return;
    SetHighLight(1);
    for (int r = 1; r < grid->Rows(); ++r) grid->setIsSelected(r, false);
    if (gridRow < 1 || gridRow >= grid->Rows()) return;
    grid->setRow(gridRow);
    grid->setIsSelected(gridRow, true);
    grid->setTopRow(gridRow);
}

// Kind 1 reads the list anew, kind 2 only refreshes the counter and the URL button; other kinds
// are ignored.
void frmList::ListNotify(int16_t& shori, QString& /*no*/)
{
    if (shori == 1) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        grid->setRedraw(false);
        if (card().CardType == 101) {
            // The card window may have moved the list to the tab of the card it saved.
            const int16_t t = otukiai().ListTab;
            // With -1 the current tab differs from t even when the list stays on the same tab.
            m_kanaTab = -1;
            SubKanaTabClick(t);
        } else {
            SubListColumnSet();
            SubListFill();
        }
        grid->setRedraw(true);
        QApplication::restoreOverrideCursor();
    } else if (shori == 2) {
        // Both values count from 0, so the third of twelve rows is held as 2 and 11 and shown as
        // 3/12. An empty list with no chosen row, both -1, shows 0/0.
        lbl_ken[0]->setText(QString::number(card().ListLastRow + 1));
        lbl_ken[1]->setText(QString::number(card().ListRow + 1));
        ken->setText(lbl_ken[1]->text() + QLatin1Char('/') + lbl_ken[0]->text());
        SubUrlButtonPos();
    }
}

// Deletes the selected cards after asking, reads the list anew, and then finds a row to stand on:
// that of the open card if it is still there, otherwise one near the deleted rows.
void frmList::SubListDelete()
{
    cc::CardState& c = card();
    if (c.ListLastRow < 0) return;
    const int16_t n = cc::basOrb::FncSelectedCount(*grid, 1, c.ListLastRow + 1);
    if (n <= 0) return;
    int16_t answer;
    if (c.CardType == 101)
        answer = ms::FncMsgBox(
            QStringLiteral("削除してよろしいですか？\r\n(削除すると 家族の情報も失われます。)"),
            ms::vbYesNo | ms::vbExclamation, QStringLiteral("メッセージ"));
    else
        answer = cc::basOrb::FncConfirmMsg(5);
    if (answer != ms::vbYes) return;
    int16_t last = -1;
    // The codes are gathered while the selection still exists; the reading that follows the
    // deletion replaces the rows.
    const std::vector<int32_t> codes = cc::ListGrid::FncSelectedCodes(*grid, last);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Every selected card goes, or none: a failure leaves every row and card where it was.
    if (!list::FncDeleteCards(c.CardType, codes)) {
        QApplication::restoreOverrideCursor();
        ms::FncMsgBox(cc::msg::kDeleteFailed, ms::vbExclamation, QString());
        return;
    }
    bool openGone = false;
    for (int32_t code : codes) openGone = openGone || code == c.RecSeqCd;
    if (openGone) {
        if (c.MemoOpen == 1) c.MemoText.clear();
        cc::basCard::SubCardNew();
        cc::basOrb::SubToolIconState();
        // A code of 0 means no card is open, which decides below how the next row is chosen.
        c.RecSeqCd = 0;
    }
    SetHighLight(0);
    cc::cards().ListNotifier->Notify(1);
    grid->setRow(0);
    c.ListRow = -1;
    if (c.RecSeqCd != 0) {
        // The open card was not deleted, but rows above it may have been, so it is looked up by
        // its code. If the list no longer holds it, ListRow stays -1.
        for (int16_t i = 0; i <= c.ListLastRow; ++i) {
            if (cc::basList::FncGetRowRecSeqCd(i) != c.RecSeqCd) continue;
            c.ListRow = i;
            ListSelNotify(1, 1, i + 1);
            break;
        }
    } else {
        // The row at the old position now holds the card that moved up. If ten rows lose the one
        // at 9, the last row is 8 and is taken instead; if they lose the one at 4, row 4 is taken
        // again. An emptied list gets -1.
        c.ListRow = last;
        if (c.ListLastRow < 0) {
            c.ListRow = -1;
        } else if (c.ListLastRow < last) {
            ListSelNotify(1, 1, c.ListLastRow + 1);
            c.ListRow = c.ListLastRow;
        } else {
            ListSelNotify(1, 1, last + 1);
        }
        if (c.ListRow >= 0) {
            const int32_t show = cc::basList::FncGetRowRecSeqCd(c.ListRow);
            cc::basCard::SubCardDisp(show);
            c.RecSeqCd = show;
        }
    }
    // The reading above counted with no row chosen, so the counter is refreshed once more for the
    // row found since.
    cc::cards().ListNotifier->Notify(2);
    QApplication::restoreOverrideCursor();
}

// Puts the URL button at the right end of the URL column in the chosen row, and hides it while no
// row is chosen or the cell is scrolled out of view.
void frmList::SubUrlButtonPos()
{
    const cc::CardState& c = card();
    if (c.ListRow < 0 || c.ListLastRow < 0) {
        cmdUrl->hide();
        return;
    }
    if (m_urlCol == 0) return;
    const int g = c.ListRow + 1;
    if (g < grid->TopRow() || g > grid->BottomRow() || m_urlCol < grid->LeftCol()) {
        cmdUrl->hide();
        return;
    }
    // When the URL column ends beyond the visible columns, the button stays at the last visible
    // one.
    const int last = std::min<int>(m_urlCol, grid->RightCol());
    int left = 0;
    for (int col = grid->LeftCol(); col <= last; ++col) left += grid->ColWidth(col);
    // Grid measures are divided by 15 to give pixels: visible columns of 3000 and 1500 end at
    // pixel 300, so a button 40 wide starts at 260.
    cmdUrl->move(left / 15 - cmdUrl->width(), (c.ListRow * grid->RowHeight(1)) / 15);
    cmdUrl->show();
}

// Opens the URL of the grid's current row; a blank cell opens nothing.
void frmList::openUrl()
{
    if (m_urlCol == 0) return;
    const int col = std::min<int>(m_urlCol, grid->Cols() - 1);
    const QString text = grid->TextMatrix(grid->Row(), col);
    if (text.trimmed().isEmpty()) return;
    cc::basCard::SubCallUrl(text);
}

}  // namespace socialbook
