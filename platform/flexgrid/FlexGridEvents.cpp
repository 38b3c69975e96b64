/*
 * Turns Qt's selection, key, mouse, resize and paint events into the grid's own signals and keeps
 * its fixed rows and columns in place. The private data carries state between handlers: the
 * current cell, the cell under the mouse, the pressed button and the column being resized.
 * Handlers of several signals can veto an action through a reference argument, which is tested
 * straight after the emit. resizeEvent creates and places the overlay views and is also called
 * with a null event whenever the layout must be redone. The last methods measure columns and text
 * for callers that size the grid.
 */
#include <QAbstractTableModel>
#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/FlexGridParts.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace platform::flexgrid {

using namespace FlexGrid_parts;

// ---- current cell events -------------------------------------------------------------------

void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Set while a vetoed move is being undone below; without it, putting the old cell back would
    // raise the whole series of signals again.
    if (d->movingCurrent) {
        QTableView::currentChanged(current, previous);
        return;
    }
    const int oldRow = d->row;
    const int oldCol = d->col;
    const int newRow = current.isValid() ? current.row() : -1;
    const int newCol = current.isValid() ? current.column() : -1;
    // The recorded cell already matches, so nothing has moved from the grid's point of view and no
    // signals go out.
    if (newRow == oldRow && newCol == oldCol) {
        QTableView::currentChanged(current, previous);
        return;
    }
    bool cancel = false;
    Q_EMIT BeforeRowColChange(oldRow, oldCol, newRow, newCol, cancel);
    // A veto is honoured only if there is a valid cell to go back to; from -1, as with no current
    // cell, the move goes ahead. NoUpdate leaves the selection as it is.
    if (cancel && d->model->valid(oldRow, oldCol)) {
        d->movingCurrent = true;
        selectionModel()->setCurrentIndex(d->model->index(oldRow, oldCol),
                                          QItemSelectionModel::NoUpdate);
        d->movingCurrent = false;
        return;
    }
    // LeaveCell goes out while d->row and d->col still name the old cell. The signals after the
    // base call find the new cell recorded, so this order must be kept.
    Q_EMIT LeaveCell();
    d->row = newRow;
    d->col = newCol;
    // An ordinary move collapses the selection onto the new cell. While d->selecting is set, the
    // far corner is left untouched.
    if (!d->selecting) {
        d->rowSel = newRow;
        d->colSel = newCol;
    }
    QTableView::currentChanged(current, previous);
    Q_EMIT RowColChange();
    Q_EMIT EnterCell();
    Q_EMIT AfterRowColChange(oldRow, oldCol, newRow, newCol);
}

void FlexGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    if (d->selecting) return;
    // The far corner of the selection from the current cell.
    const QModelIndexList items = selectionModel()->selectedIndexes();
    if (!items.isEmpty() && d->selectionMode != flexSelectionListBox) {
        // Finds the box around the selected cells and takes the edge opposite the current cell.
        // With rows 2 to 5 selected, current row 2 gives rowSel 5, and current row 5 gives rowSel
        // 2. A current row that is not the top edge always gives the top one.
        int r1 = INT_MAX, r2 = -1, c1 = INT_MAX, c2 = -1;
        for (const QModelIndex& i : items) {
            r1 = std::min(r1, i.row());
            r2 = std::max(r2, i.row());
            c1 = std::min(c1, i.column());
            c2 = std::max(c2, i.column());
        }
        d->rowSel = d->row == r1 ? r2 : r1;
        d->colSel = d->col == c1 ? c2 : c1;
    }
    Q_EMIT SelChange();
}

// ---- keys and mouse -----------------------------------------------------------------------

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    // The code goes to the handler by reference; setting it to 0 swallows the key before KeyPress,
    // editing or navigation sees it.
    int code = vbKeyCode(event);
    Q_EMIT KeyDown(code, vbShift(event->modifiers()));
    if (code == 0) {
        event->accept();
        return;
    }
    const QString text = event->text();
    // KeyPress is raised only for printable text. Return, Tab, Escape and Backspace yield
    // characters below 0x20 and Delete yields 0x7F, so they raise KeyDown alone. A handler that
    // sets ascii to 0 ends the processing here.
    if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0) != QChar(0x7F)) {
        int ascii = text.at(0).unicode();
        Q_EMIT KeyPress(ascii);
        if (ascii == 0) {
            event->accept();
            return;
        }
    }
    // A check box cell toggles with the space bar.
    if (event->key() == Qt::Key_Space && d->editable != flexEDNone &&
        d->model->valid(d->row, d->col) && CellChecked(d->row, d->col) != flexNoCheckbox &&
        !d->model->isFixed(d->row, d->col)) {
        // Any state other than flexChecked becomes flexChecked. The key is consumed even when
        // BeforeEdit cancels, so the base class never treats this space as its own input.
        bool cancel = false;
        Q_EMIT BeforeEdit(d->row, d->col, cancel);
        if (!cancel) {
            setCellChecked(
                d->row, d->col,
                CellChecked(d->row, d->col) == flexChecked ? flexUnchecked : flexChecked);
            Q_EMIT AfterEdit(d->row, d->col);
        }
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        d->editable != flexEDNone) {
        // While editing is enabled, Return opens the current cell and does not reach the base
        // class.
        EditCell();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void FlexGrid::keyReleaseEvent(QKeyEvent* event)
{
    int code = vbKeyCode(event);
    Q_EMIT KeyUp(code, vbShift(event->modifiers()));
    QTableView::keyReleaseEvent(event);
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    // The fixed bands stay put while the cells scroll beneath them, so rowAt and columnAt alone
    // could name a scrolled cell hidden under a band. sectionAt therefore also gets the band's
    // size and the count of fixed sections.
    const QPoint p = event->position().toPoint();
    const int fixedH = fixedExtent(verticalHeader(), FixedRows());
    const int fixedW = fixedExtent(horizontalHeader(), FixedCols());
    d->mouseRow = sectionAt(verticalHeader(), FixedRows(), fixedH, p.y(), rowAt(p.y()));
    d->mouseCol = sectionAt(horizontalHeader(), FixedCols(), fixedW, p.x(), columnAt(p.x()));
    // Recorded before the early return below, so a press and release in the fixed area still makes
    // a Click.
    d->pressedButton = event->button();
    Q_EMIT MouseDown(vbButton(event->button()), vbShift(event->modifiers()),
                     platform::ui::pixelsToTwipsX(p.x()), platform::ui::pixelsToTwipsY(p.y()));
    // Presses in the fixed bands never reach the base class, so they neither move the current cell
    // nor change the selection.
    if (p.y() < fixedH || p.x() < fixedW) {
        // A press in the fixed rows near a column's right edge starts resizing that column.
        if (p.y() < fixedH && event->button() == Qt::LeftButton) {
            for (int c = 0; c < Cols(); ++c) {
                if (isColumnHidden(c)) continue;
                // Fixed columns do not scroll, so their edge comes from the header's own position;
                // the others use the scrolled viewport position. A column at x 40 that is 100 wide
                // has its edge at 140 and is caught from 137 to 143. The first match ends the
                // search, even if its resize is cancelled.
                const int edge = c < FixedCols()
                                     ? horizontalHeader()->sectionPosition(c) + columnWidth(c)
                                     : columnViewportPosition(c) + columnWidth(c);
                if (std::abs(p.x() - edge) <= 3) {
                    bool cancel = false;
                    // Row -1 tells the handler that a column, not a row, is being resized.
                    Q_EMIT BeforeUserResize(-1, c, cancel);
                    if (!cancel) d->resizingCol = c;
                    break;
                }
            }
        }
        event->accept();
        return;
    }
    // The base class runs first, so the current cell and its signals are settled before the check
    // box is toggled.
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && d->editable != flexEDNone &&
        d->model->valid(d->mouseRow, d->mouseCol) &&
        CellChecked(d->mouseRow, d->mouseCol) != flexNoCheckbox) {
        bool cancel = false;
        Q_EMIT BeforeEdit(d->mouseRow, d->mouseCol, cancel);
        if (!cancel) {
            // Copied after BeforeEdit so that AfterEdit names the very cell that was toggled, even
            // if a handler leads to d->mouseRow or d->mouseCol changing.
            const int r = d->mouseRow;
            const int c = d->mouseCol;
            setCellChecked(r, c, CellChecked(r, c) == flexChecked ? flexUnchecked : flexChecked);
            Q_EMIT AfterEdit(r, c);
        }
    }
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const int fixedH = fixedExtent(verticalHeader(), FixedRows());
    const int fixedW = fixedExtent(horizontalHeader(), FixedCols());
    d->mouseRow = sectionAt(verticalHeader(), FixedRows(), fixedH, p.y(), rowAt(p.y()));
    d->mouseCol = sectionAt(horizontalHeader(), FixedCols(), fixedW, p.x(), columnAt(p.x()));
    // Uses buttons(), the set held down; button() is always NoButton for a move event.
    Q_EMIT MouseMove(vbButton(event->buttons()), vbShift(event->modifiers()),
                     platform::ui::pixelsToTwipsX(p.x()), platform::ui::pixelsToTwipsY(p.y()));
    if (d->resizingCol >= 0) {
        const int c = d->resizingCol;
        const int start =
            c < FixedCols() ? horizontalHeader()->sectionPosition(c) : columnViewportPosition(c);
        // Width follows the pointer: from a start at 40, x 165 gives 125 pixels and x 30 gives 0.
        // The column's stored twips are not touched, so ColWidth notices the mismatch and reports
        // the new pixel width.
        setColumnWidth(c, std::max(0, p.x() - start));
        event->accept();
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    Q_EMIT MouseUp(vbButton(event->button()), vbShift(event->modifiers()),
                   platform::ui::pixelsToTwipsX(p.x()), platform::ui::pixelsToTwipsY(p.y()));
    if (d->resizingCol >= 0) {
        const int c = d->resizingCol;
        // Cleared before the signal goes out, so the resize is already over when handlers run.
        // This path returns without a Click.
        d->resizingCol = -1;
        Q_EMIT AfterUserResize(-1, c);
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
    // Click needs the release to match the button recorded at the press.
    if (event->button() == d->pressedButton) Q_EMIT Click();
    d->pressedButton = Qt::NoButton;
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Goes out for the fixed area too, but there the base class is not given the event.
    Q_EMIT DblClick();
    const QPoint p = event->position().toPoint();
    if (p.y() < fixedExtent(verticalHeader(), FixedRows()) ||
        p.x() < fixedExtent(horizontalHeader(), FixedCols())) {
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

// ---- layout of the fixed parts ------------------------------------------------------------------

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    // A null event means "lay out again" and must not reach the base class, which expects a real
    // one.
    if (event) QTableView::resizeEvent(event);
    const QRect vp = viewport()->geometry();
    // Limited to the viewport, so an overlay never extends beyond a grid smaller than its fixed
    // part.
    const int fixedH = std::min(fixedExtent(verticalHeader(), FixedRows()), vp.height());
    const int fixedW = std::min(fixedExtent(horizontalHeader(), FixedCols()), vp.width());
    const bool topShown = FixedRows() > 0 && fixedH > 0;
    const bool leftShown = FixedCols() > 0 && fixedW > 0;
    const bool cornerShown = topShown && leftShown;
    // Until the cells scroll across, the grid itself draws its fixed columns where they stay,
    // and the fixed rows' view draws the corner in place: the views of the fixed columns and of
    // the corner are made when the cells first scroll across (see the constructor).
    const bool across = horizontalScrollBar()->value() != 0;
    // A grid not on the screen yet makes its overlays when it is shown (showEvent).
    if (isVisible()) {
        if (topShown && !d->top) {
            d->top = makeOverlay("flexFixedRows");
            // The connection carries only later changes of the scroll bar; the explicit setValue
            // calls below bring a newly made overlay to the present position.
            connect(horizontalScrollBar(), &QScrollBar::valueChanged, d->top->horizontalScrollBar(),
                    &QScrollBar::setValue);
        }
        if (leftShown && across && !d->left) {
            d->left = makeOverlay("flexFixedCols");
            connect(verticalScrollBar(), &QScrollBar::valueChanged, d->left->verticalScrollBar(),
                    &QScrollBar::setValue);
        }
        // The corner gets no scroll connection, since it moves along neither axis.
        if (cornerShown && across && !d->corner) d->corner = makeOverlay("flexFixedCorner");
    }
    if (d->top) {
        d->top->setVisible(topShown);
        d->top->setGeometry(vp.x(), vp.y(), vp.width(), fixedH);
        d->top->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    }
    if (d->left) {
        d->left->setVisible(leftShown);
        d->left->setGeometry(vp.x(), vp.y(), fixedW, vp.height());
        d->left->verticalScrollBar()->setValue(verticalScrollBar()->value());
    }
    if (d->corner) {
        d->corner->setVisible(cornerShown);
        d->corner->setGeometry(vp.x(), vp.y(), fixedW, fixedH);
    }
    // The order matters: the corner is raised last and so lies above the other two where they
    // overlap.
    for (QTableView* v : {d->top, d->left, d->corner})
        if (v) v->raise();
}

void FlexGrid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    // Overlays are made only while the grid is visible, so this is the first chance for a grid
    // laid out before it was shown.
    resizeEvent(nullptr);
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    if (!index.isValid()) return;
    // Keep the cell out from under the fixed rows and columns.
    const QRect cell = visualRect(index);
    const int fixedH = fixedExtent(verticalHeader(), FixedRows());
    const int fixedW = fixedExtent(horizontalHeader(), FixedCols());
    // With a fixed height of 40 and the cell's top at 15, the bar goes back by 25 and the cell
    // lands at 40. This counts scroll bar steps as pixels, so it depends on per-pixel scrolling.
    // Fixed cells are exempt, as they belong inside the band.
    if (index.row() >= FixedRows() && cell.top() < fixedH)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (fixedH - cell.top()));
    if (index.column() >= FixedCols() && cell.left() < fixedW)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (fixedW - cell.left()));
}

QModelIndex FlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    QModelIndex next = QTableView::moveCursor(action, modifiers);
    // With no cells beyond the fixed ones there is nowhere to push the cursor, so Qt's choice
    // stands.
    if (!next.isValid() || Rows() <= FixedRows() || Cols() <= FixedCols()) return next;
    // Keeps the keyboard out of the fixed cells: with one fixed row, Up from row 1 reaches row 0
    // and is moved back to row 1.
    if (next.row() < FixedRows() || next.column() < FixedCols()) {
        next = d->model->index(std::max(next.row(), FixedRows()),
                               std::max(next.column(), FixedCols()));
    }
    return next;
}

bool FlexGrid::viewportEvent(QEvent* event)
{
    // Many merge changes cost a single rebuild, done just before painting. While redraw is off the
    // flag stays set and the rebuild waits.
    if (event->type() == QEvent::Paint && d->spansDirty && d->redraw) {
        d->spansDirty = false;
        // Each view keeps its own spans. Old ones are cleared first because computeMerges reports
        // only the merges that hold now.
        for (QTableView* v : {static_cast<QTableView*>(this), d->top, d->left, d->corner})
            if (v) v->clearSpans();
        computeMerges(*d->model, d->mergeMode, [this](int r, int c, int rs, int cs) {
            for (QTableView* v : {static_cast<QTableView*>(this), d->top, d->left, d->corner})
                if (v) v->setSpan(r, c, rs, cs);
        });
    }
    return QTableView::viewportEvent(event);
}

QList<QPoint> FlexGrid::ShortenedCells() const
{
    QList<QPoint> out;
    for (const auto& [row, col] : d->shortened) {
        // Recorded cells may since have been removed or hidden, so they are filtered at each call.
        if (row >= Rows() || col >= Cols() || isRowHidden(row) || isColumnHidden(col)) continue;
        // Here x is the column and y the row, the reverse of MergedRange.
        out.append(QPoint(col, row));
    }
    std::sort(out.begin(), out.end(), [](const QPoint& a, const QPoint& b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    return out;
}

int FlexGrid::WidthForColumns() const
{
    int columns = 0;
    for (int c = 0; c < Cols(); ++c)
        if (!isColumnHidden(c)) columns += columnWidth(c);
    // The widget's width cancels out, leaving the columns plus frame, scroll bar and row header.
    // Columns of 300 with a frame of 1, a bar of 17 and no header give 319 pixels.
    return columns + width() - RoomForColumns(true);
}

int FlexGrid::RoomForColumns(bool upright) const
{
    // The caller decides whether to set space aside for a vertical scroll bar; whether one is
    // showing now is not checked.
    const int bar = upright ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    return width() - 2 * frameWidth() - bar -
           (verticalHeader()->isVisible() ? verticalHeader()->width() : 0);
}

int FlexGrid::TextWidth(const QString& text) const
{
    if (text.isEmpty()) return 0;
    // The cell painter lays the text into the cell less the style's text margin on each side,
    // and keeps a margin of its own on each side again; the grid line takes a pixel more.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    QString broken = text;
    // Line breaks are reduced to a single form so that the widest line decides, not the whole text
    // end to end. The pair must go first as a unit, or its carriage return would stay in the line
    // and be measured.
    broken.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    broken.replace(QChar::LineSeparator, QLatin1Char('\n'));
    // Measures with the grid's font; a font set on a single cell is not considered.
    const QFontMetricsF fm(font());
    qreal widest = 0;
    for (const QString& line : broken.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    // With a margin of 3, a widest line of 50.2 gives 51 + 12 + 2 = 65 pixels. At 15 twips to a
    // pixel the result is 975 + 15 = 990.
    const int px = int(std::ceil(widest)) + 4 * margin + 2;
    // Twips of a whole pixel more than the pixels: the way back to pixels rounds.
    return platform::ui::pixelsToTwipsX(px) + int(platform::ui::twipsPerPixelX());
}

}  // namespace platform::flexgrid
