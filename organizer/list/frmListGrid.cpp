/*
 * Fills the card grid of the list window for the box and kind tab in view, and handles sorting,
 * opening, deleting and column widths there. The captions and widths are set on both grid and
 * grid2, while the card rows are read into grid alone. SubListDisp prepares a tab and then asks
 * for a reading through ListNotifier; ListNotify answers 1 by rebuilding columns and then rows,
 * and 2 by refreshing the counter. Grid row 0 is the heading, so list row n, counted from 0 in the
 * shared card state, is grid row n + 1.
 */
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <cmath>

#include "common/cards/CardForms.h"
#include "common/cards/CardMessages.h"
#include "common/cards/CardsState.h"
#include "common/cards/ListGrid.h"
#include "common/cards/ListLayout.h"
#include "common/cards/basCard.h"
#include "common/cards/basIniIO.h"
#include "common/cards/basList.h"
#include "common/cards/basMenu.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/basStart.h"
#include "common/cards/frmListSet.h"
#include "common/cards/frmPassword.h"
#include "common/db/OrbBox.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "organizer/app/OrbIcons.h"
#include "organizer/app/frmMain.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/list/frmCardSet.h"
#include "organizer/list/frmCardSet1.h"
#include "organizer/list/frmCardSet2.h"
#include "organizer/list/frmList.h"
#include "organizer/list/frmListParts.h"
#include "organizer/list/frmListSearch.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ini/Profile.h"

namespace organizer {

namespace cc = common::cards;
namespace fg = platform::flexgrid;
namespace ms = common::basModalShow;

using namespace frmList_parts;

// Relies on m_mainTab, m_subTab and CardType being set already: the title, the visible icons, the
// stored sort and the search state all follow from them.
void frmList::SubListDisp()
{
    const int16_t kind = card().CardType;
    const int16_t box = m_mainTab;
    setWindowTitle(QString::fromUtf8(kBoxTitle[box < 0 ? 0 : box]) + QStringLiteral("（") +
                   tabTitle(m_subTab) + QStringLiteral("　一覧表）"));
    grid->setRows(1);
    const bool safeKeeper = kind >= 501 && kind <= 511;
    imgToolIcon[0]->setVisible(!safeKeeper);
    imgToolIcon[7]->setVisible(false);
    imgToolIcon[10]->setVisible(false);
    imgToolIcon[9]->setVisible(kind == 401);
    mnuDataItem[0]->setVisible(box != 2);
    mnuDataItem[2]->setVisible(box != 2);
    mnuDataItem[1]->setVisible(kind == 401);
    mnuDataItem[4]->setVisible(false);
    mnuOptionItem[1]->setVisible(false);
    SubToolIconPlace();
    grid2->setRedraw(false);
    card().ListLastRow = -1;
    // Comes before the sort checks below, which compare the sort column with the ListColCount
    // counted here.
    SubColumnSet();
    PicSubTool->setVisible(box != 2);
    // m_sortCol still holds the previous sort column here; the next line reads the stored one for
    // this tab.
    if (m_sortCol >= 0 && m_sortCol < cc::cards().Columns.ListColCount) restoreHeader(m_sortCol);
    cc::basIniIO::SubGetListSort(tabTitle(m_subTab), m_sortCol, m_sortOrder);
    // Stored values outside their range give the defaults.
    if (m_sortCol < 0 || m_sortCol >= cc::cards().Columns.ListColCount) m_sortCol = 0;
    if (m_sortOrder < 0 || m_sortOrder > 2) m_sortOrder = 1;
    SetHighLight(0);
    auto& state = cc::cards().ListState;
    // State 0 becomes 1 before the rows are asked for, because SubGridRead hands the state on to
    // SubReadRows. A tab in state 2, with search conditions, keeps it.
    if (m_subTab >= 0 && size_t(m_subTab) < state.size() && state[size_t(m_subTab)] == 0)
        state[size_t(m_subTab)] = 1;
    cc::cards().ListNotifier->Notify(1);
    cmdUrl->hide();
    SearchNotify();
    grid2->setRedraw(true);
}

// Rebuilds the columns of both grids from the stored layout, in step, so that a column index means
// the same in either.
void frmList::SubColumnSet()
{
    cc::ListColumnState& cols = cc::cards().Columns;
    const std::vector<cc::ListLayout::Item> items = cc::ListLayout::FncLoadItems();
    cc::ListGrid::SubStartColumns(*grid, *grid2, 1);
    m_savedColWidth = {};
    m_savedColWidth[0] = grid2->ColWidth(0);
    grid2->setTextMatrix(0, 0, QString());
    for (const cc::ListLayout::Item& item : items) {
        if (item.shown != 1) continue;
        const int16_t j = cols.ListColCount;
        // j also indexes m_savedColWidth, which has 24 entries, so shown items beyond that are
        // left out.
        if (j >= 24) break;
        cols.ListColIds.push_back(item.number);
        grid->setCols(j + 1);
        grid2->setCols(j + 1);
        grid->setTextMatrix(0, j, item.caption);
        grid2->setTextMatrix(0, j, item.caption);
        // The layout width is in half-width characters, plus a fixed 120. With m_halfCharWidth at
        // 90, a width of 10 gives 1020, and a width of 0 counts as 1 and gives 210.
        const int w = int(std::lround(std::max<int>(item.width, 1) * m_halfCharWidth + 120));
        grid->setColWidth(j, w);
        grid2->setColWidth(j, w);
        m_savedColWidth[size_t(j)] = grid2->ColWidth(j);
        cols.ListColCount = int16_t(j + 1);
    }
    m_urlCol = cc::ListGrid::FncAlignColumns(*grid, *grid2, cols.ListColCount);
    cc::ListGrid::SubEndColumns(*grid, *grid2);
}

void frmList::SubGridRead()
{
    cc::ListGrid::SubStartRows(*grid);
    const int16_t kind = card().CardType;
    const auto& states = cc::cards().ListState;
    // Without a valid tab the state is taken as 1, which shows no search keys.
    const int16_t state =
        m_subTab >= 0 && size_t(m_subTab) < states.size() ? states[size_t(m_subTab)] : 1;
    if (kind != 0) {
        const list::ListSearchJoken none;
        const list::ListSearchJoken& joken = m_subTab >= 0 ? m_joken[size_t(m_subTab)] : none;
        list::SubReadRows(kind, state, joken, [this](int32_t code) { SubAddGridRow(code); });
    }
    SubToolIconPlace();
    // No row is current after a reading, so the counter shows 0 until one is chosen.
    card().ListRow = -1;
    SubClearSearchKeys();
    if (state == 2 && m_subTab >= 0) {
        const list::ListSearchJoken& j = m_joken[size_t(m_subTab)];
        size_t next = 0;
        // Conditions count from 1 and empty texts take no label. With three conditions and the
        // second empty, labels 0 and 1 show conditions 1 and 3, and label 2 shows MojiText. At
        // most five are used, which leaves the sixth label for MojiText.
        for (int i = 1; i <= j.JokenCnt && i <= 5; ++i)
            if (!j.Joken[size_t(i)].DispText.isEmpty() && next < 6)
                lblSearchKey[next++]->setText(j.Joken[size_t(i)].DispText);
        if (next < 6) lblSearchKey[next]->setText(j.MojiText);
    }
    cc::cards().ListNotifier->Notify(2);
    SetHighLight(0);
    SubGridSort(m_sortCol);
    grid->setRow(0);
    grid->setCol(0);
    grid->setRedraw(true);
}

void frmList::SubAddGridRow(int32_t code) { cc::ListGrid::SubAppendRow(*grid, code); }

void frmList::ListNotify(int16_t& shori, QString& /*no*/)
{
    if (shori == 1) {
        grid->setRedraw(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The columns must exist before the rows are read into them.
        SubColumnSet();
        SubGridRead();
        QApplication::restoreOverrideCursor();
        grid->setRedraw(true);
    } else if (shori == 2) {
        // Both values count from 0, with -1 for none: ListRow 4 and ListLastRow 11 show as 5/12,
        // and an empty list as 0/0.
        lbl_ken[0]->setText(QString::number(card().ListLastRow + 1));
        lbl_ken[1]->setText(QString::number(card().ListRow + 1));
        ken->setText(lbl_ken[1]->text() + QLatin1Char('/') + lbl_ken[0]->text());
        SubUrlButtonPlace();
    }
}

void frmList::ListSelNotify(int16_t flag, int16_t selNo, int32_t gridRow)
{
    if (flag != 1 || selNo != 1) return;
    SetHighLight(1);
    for (int r = 1; r < grid->Rows(); ++r) grid->setIsSelected(r, false);
    // The old selection is already cleared, so the heading row or a row past the end leaves
    // nothing selected.
    if (gridRow < 1 || gridRow >= grid->Rows()) return;
    grid->setRow(gridRow);
    grid->setIsSelected(gridRow, true);
    grid->ShowCell(gridRow, 0);
}

void frmList::restoreHeader(int16_t col) { cc::ListGrid::SubRestoreCaption(*grid, *grid2, col); }

void frmList::SubGridSort(int16_t col)
{
    if (col < 0) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Kept to tell after the sort whether the current row has a new position.
    const int16_t rowBefore = card().ListRow;
    cc::ListGrid::SubSortRows(*grid, *grid2, col, m_sortCol, m_sortOrder,
                              OrbIcons::sortMark(m_sortOrder == 1));
    // The open card's row has moved (or become current after a reading): the counter follows,
    // so it never names a row other than the current one.
    if (card().ListRow != rowBefore && cc::cards().ListNotifier)
        cc::cards().ListNotifier->Notify(2);
    // Saved under the tab title, the same key SubListDisp reads it back with.
    cc::basIniIO::SubSaveListSort(tabTitle(m_subTab), m_sortCol, m_sortOrder);
    grid->setRedraw(true);
    QApplication::restoreOverrideCursor();
}

void frmList::onHeaderClick() { SubHeaderClick(int16_t(grid2->MouseCol())); }

void frmList::SubHeaderClick(int16_t m)
{
    cc::ListGrid::SubCaptionClick(m, m_sortCol, m_sortOrder,
                                  [this](int16_t col) { SubGridSort(col); });
}

void frmList::onRowEntry()
{
    cc::CardState& c = card();
    bool open = false;
    int32_t code = 0;
    // A negative row means there is nothing to enter, and the current row stays as it was.
    const int16_t r = cc::ListGrid::FncEnterRow(*this, open, code);
    if (r < 0) return;
    if (open) {
        frmMain* main = mainWindow();
        // The main window takes no input while the card is cleared, and again while the new one is
        // shown.
        if (main) main->setEnabled(false);
        cc::basCard::SubCardNew();
        if (main) main->setEnabled(true);
        if (main) main->setEnabled(false);
        cc::basCard::SubCardDisp(code);
        if (main) main->setEnabled(true);
        c.RecSeqCd = code;
    }
    // The current row moves even when no card is opened.
    c.ListRow = r;
    cc::cards().ListNotifier->Notify(2);
}

void frmList::SubRowDelete()
{
    cc::CardState& c = card();
    if (c.ListLastRow < 0) return;
    const int16_t k = cc::basOrb::FncSelectedCount(*grid, 1, c.ListLastRow + 1);
    if (k == 0) return;
    if (cc::basOrb::FncConfirmMsg(5) != ms::vbYes) return;
    int16_t d = -1;
    const std::vector<int32_t> codes = cc::ListGrid::FncSelectedCodes(*grid, d);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Remembered so that a failed deletion can put the open card's code back.
    const int32_t open = c.RecSeqCd;
    if (!list::FncDeleteCards(c.CardType, codes)) {
        c.RecSeqCd = open;
        QApplication::restoreOverrideCursor();
        ms::FncMsgBox(cc::msg::kDeleteFailed, ms::vbExclamation, QString());
        return;
    }
    cc::basCard::SubCardNew();
    cc::basOrb::SubToolIconState();
    SetHighLight(0);
    // Rereads the list, so ListLastRow below is that of the shortened list.
    cc::cards().ListNotifier->Notify(1);
    grid->setRow(0);
    c.ListRow = -1;
    int32_t show = 0;
    if (c.ListLastRow >= 0) {
        // Deleting the last of ten rows gives d = 9 while ListLastRow is now 8, so row 8 is
        // selected, which is grid row 9. If no rows remain, this block is skipped and code 0 is
        // shown with ListRow at -1.
        if (c.ListLastRow < d) d = c.ListLastRow;
        ListSelNotify(1, 1, d + 1);
        c.ListRow = d;
        show = cc::basList::FncGetRowRecSeqCd(d);
    }
    cc::basCard::SubCardDisp(show);
    c.RecSeqCd = show;
    cc::cards().ListNotifier->Notify(2);
    QApplication::restoreOverrideCursor();
}

void frmList::SubColWidthChange(int col)
{
    const int32_t sum =
        cc::ListGrid::FncDraggedWidthSum(*grid2, m_savedColWidth, m_colWidthSum, col);
    // A negative sum means there is no width to take over, so the grid, the saved widths and the
    // layout stay untouched.
    if (sum < 0) return;
    grid->setColWidth(col, grid2->ColWidth(col));
    m_savedColWidth[size_t(col)] = grid->ColWidth(col);
    // Stored in characters rather than grid units, the measure SubColumnSet starts from.
    cc::ListLayout::SubSaveWidth(int16_t(col), grid->TextMatrix(0, col),
                                 widthInChars(grid->ColWidth(col), m_halfCharWidth));
    m_colWidthSum = sum;
}

}  // namespace organizer
