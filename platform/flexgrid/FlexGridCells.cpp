/*
 * Reads and writes the grid's cell, column and row properties, converting between twips at the
 * interface and pixels in the Qt views. Single-cell accessors funnel through Cell and setCell,
 * which work on the style and text held by the shared model. Sizes and hidden states live in the
 * Qt headers, with part of them mirrored in the model's row and column records. The fixed-row,
 * fixed-column and corner overlays are separate views that may not exist yet, so code that changes
 * them tests each pointer. Merge setters only mark the spans dirty; the rebuild happens at a later
 * paint.
 */
#include <QAbstractTableModel>
#include <QApplication>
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
#include <QStyledItemDelegate>
#include <algorithm>
#include <optional>

#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/FlexGridParts.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace platform::flexgrid {

using namespace FlexGrid_parts;

// ---- cell properties -----------------------------------------------------------------------

QVariant FlexGrid::Cell(CellPropertySettings what, int row1, int col1, int, int) const
{
    // Only the first corner is read; the last two parameters are unnamed and ignored. A cell
    // outside the grid yields a null QVariant, which the typed wrappers below turn into an invalid
    // colour, false or 0.
    if (!d->model->valid(row1, col1)) return QVariant();
    const CellStyle* s = d->model->style(row1, col1);
    const QModelIndex i = d->model->index(row1, col1);
    // The style pointer is null for a cell without its own style, so each use of it needs a
    // fallback. The font falls back to the widget's.
    const QFont font = s && s->font ? *s->font : this->font();
    switch (what) {
        case flexcpText:
            return TextMatrix(row1, col1);
        case flexcpAlignment:
            return d->model->alignmentOf(row1, col1);
        case flexcpChecked:
            return s ? s->checked : int(flexNoCheckbox);
        case flexcpPicture:
            return s ? QVariant(s->picture) : QVariant(QPixmap());
        case flexcpBackColor:
            // Asks the model for its background role instead of reading the style's own colour, so
            // colours the model supplies by other means count too. The palette's Base is the last
            // resort.
            return i.data(Qt::BackgroundRole).isValid() ? i.data(Qt::BackgroundRole)
                                                        : QVariant(palette().color(QPalette::Base));
        case flexcpForeColor:
            return s && s->fore.isValid() ? s->fore : palette().color(QPalette::Text);
        case flexcpFont:
            return font;
        case flexcpFontName:
            return font.family();
        // Qt gives -1 here for a font whose size was set in pixels.
        case flexcpFontSize:
            return font.pointSizeF();
        case flexcpFontBold:
            return font.bold();
        case flexcpFontItalic:
            return font.italic();
        case flexcpFontUnderline:
            return font.underline();
        case flexcpValue:
            return ValueMatrix(row1, col1);
        // Data belongs to the row: the column makes no difference to what is returned.
        case flexcpData:
            return RowData(row1);
        case flexcpLeft:
            // Left and top are measured from the viewport's corner, so they change as the grid
            // scrolls.
            return platform::ui::pixelsToTwipsX(columnViewportPosition(col1));
        case flexcpTop:
            return platform::ui::pixelsToTwipsY(rowViewportPosition(row1));
        case flexcpWidth:
            return ColWidth(col1);
        case flexcpHeight:
            return RowHeight(row1);
    }
    return QVariant();
}

void FlexGrid::setCell(CellPropertySettings what, int row1, int col1, int row2, int col2,
                       const QVariant& value)
{
    // A negative second corner means "same as the first". Corners may come in either order and are
    // clipped to the grid: rows 3 and 1 give 1 to 3, and -1 to 2 gives 0 to 2. A lone row -1 gives
    // r1 = 0 and r2 = -1, so the loop never runs and nothing is written.
    if (row2 < 0) row2 = row1;
    if (col2 < 0) col2 = col1;
    const int r1 = std::max(0, std::min(row1, row2));
    const int r2 = std::min(Rows() - 1, std::max(row1, row2));
    const int c1 = std::max(0, std::min(col1, col2));
    const int c2 = std::min(Cols() - 1, std::max(col1, col2));
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            if (what == flexcpText) {
                d->model->setText(r, c, value.toString());
                continue;
            }
            // The same row value is stored once for each column in the range, with the same result
            // as storing it once.
            if (what == flexcpData) {
                setRowData(r, value);
                continue;
            }
            CellStyle& s = d->model->styleRef(r, c);
            // Changing one font attribute needs a whole font to change, so the first such write
            // copies the widget's font into the cell. From then on the cell keeps that copy, and a
            // later change of the grid's font does not alter it.
            auto fontRef = [&]() -> QFont& {
                if (!s.font) s.font = this->font();
                return *s.font;
            };
            switch (what) {
                case flexcpAlignment:
                    s.align = value.toInt();
                    break;
                case flexcpChecked:
                    s.checked = value.toInt();
                    break;
                case flexcpPicture:
                    s.picture = value.value<QPixmap>();
                    break;
                case flexcpBackColor:
                    s.back = value.value<QColor>();
                    break;
                case flexcpForeColor:
                    s.fore = value.value<QColor>();
                    break;
                case flexcpFont:
                    s.font = value.value<QFont>();
                    break;
                case flexcpFontName:
                    fontRef().setFamily(value.toString());
                    break;
                case flexcpFontSize:
                    fontRef().setPointSizeF(value.toDouble());
                    break;
                case flexcpFontBold:
                    fontRef().setBold(value.toBool());
                    break;
                case flexcpFontItalic:
                    fontRef().setItalic(value.toBool());
                    break;
                case flexcpFontUnderline:
                    fontRef().setUnderline(value.toBool());
                    break;
                // Position, size and value codes have no case above and store nothing.
                default:
                    break;
            }
            d->model->changedCell(r, c);
        }
    }
}

QColor FlexGrid::CellBackColor(int row, int col) const
{
    return Cell(flexcpBackColor, row, col).value<QColor>();
}
void FlexGrid::setCellBackColor(int row, int col, const QColor& color)
{
    setCell(flexcpBackColor, row, col, row, col, color);
}
QColor FlexGrid::CellForeColor(int row, int col) const
{
    return Cell(flexcpForeColor, row, col).value<QColor>();
}
void FlexGrid::setCellForeColor(int row, int col, const QColor& color)
{
    setCell(flexcpForeColor, row, col, row, col, color);
}
bool FlexGrid::CellFontBold(int row, int col) const
{
    return Cell(flexcpFontBold, row, col).toBool();
}
void FlexGrid::setCellFontBold(int row, int col, bool bold)
{
    setCell(flexcpFontBold, row, col, row, col, bold);
}
void FlexGrid::setCellFont(int row, int col, const QFont& font)
{
    setCell(flexcpFont, row, col, row, col, font);
}
int FlexGrid::CellAlignment(int row, int col) const
{
    return Cell(flexcpAlignment, row, col).toInt();
}
void FlexGrid::setCellAlignment(int row, int col, int alignment)
{
    setCell(flexcpAlignment, row, col, row, col, alignment);
}
int FlexGrid::CellChecked(int row, int col) const { return Cell(flexcpChecked, row, col).toInt(); }
void FlexGrid::setCellChecked(int row, int col, int checked)
{
    setCell(flexcpChecked, row, col, row, col, checked);
}

// ---- columns and rows ----------------------------------------------------------------------

int FlexGrid::ColWidth(int col) const
{
    // Prefers the twips last set, as long as they still convert to the column's present pixel
    // width. With 15 twips to a pixel, 1000 twips is 66.67 pixels, so converting back could not
    // return 1000. After a drag the pixel widths differ and the real width is reported. Qt gives a
    // hidden section size 0.
    if (col < 0 || col >= Cols()) return 0;
    const int px = horizontalHeader()->sectionSize(col);
    const int set = d->model->cols.at(col).twips;
    if (set >= 0 && platform::ui::twipsToPixelsX(set) == px) return set;
    return platform::ui::pixelsToTwipsX(px);
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols()) return;
    const int px =
        twips < 0 ? horizontalHeader()->defaultSectionSize() : platform::ui::twipsToPixelsX(twips);
    // The hidden state is read before the resize and put back after it, so giving a hidden column
    // a width cannot reveal it.
    const bool hidden = isColumnHidden(col);
    d->model->cols[col].twips = twips < 0 ? -1 : twips;
    setColumnWidth(col, px);
    if (hidden) setColumnHidden(col, true);
}

bool FlexGrid::ColHidden(int col) const { return isColumnHidden(col); }

void FlexGrid::setColHidden(int col, bool hidden)
{
    if (col < 0 || col >= Cols()) return;
    setColumnHidden(col, hidden);
    // Each overlay has its own headers and must be told separately. The null event then makes
    // resizeEvent lay the overlays out again, since hiding a fixed column changes the fixed width.
    for (QTableView* v : {d->top, d->left, d->corner})
        if (v) v->setColumnHidden(col, hidden);
    resizeEvent(nullptr);
}

int FlexGrid::ColAlignment(int col) const
{
    return col >= 0 && col < Cols() ? d->model->cols.at(col).align : int(flexAlignGeneral);
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    if (col < 0 || col >= Cols()) return;
    // This writes the column record directly, with no model signal, so the repaint has to be
    // requested by hand.
    d->model->cols[col].align = alignment;
    viewport()->update();
}

int FlexGrid::RowHeight(int row) const
{
    return row >= 0 && row < Rows()
               ? platform::ui::pixelsToTwipsY(verticalHeader()->sectionSize(row))
               : 0;
}

void FlexGrid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= Rows()) return;
    // A height of 0 twips becomes 1 pixel, not a hidden row; a negative height restores the
    // default and is recorded as -1.
    const int px = twips < 0 ? d->defaultRowPx : std::max(1, platform::ui::twipsToPixelsY(twips));
    d->model->rows[row].heightPx = twips < 0 ? -1 : px;
    // The base class is named because this class's own setRowHeight takes twips; an unqualified
    // call would recurse.
    QTableView::setRowHeight(row, px);
}

bool FlexGrid::RowHidden(int row) const { return isRowHidden(row); }

void FlexGrid::setRowHidden(int row, bool hidden)
{
    if (row < 0 || row >= Rows()) return;
    d->model->rows[row].hidden = hidden;
    QTableView::setRowHidden(row, hidden);
    for (QTableView* v : {d->top, d->left, d->corner})
        if (v) v->setRowHidden(row, hidden);
    resizeEvent(nullptr);
}

int FlexGrid::RowHeightMin() const { return d->rowHeightMin; }

void FlexGrid::setRowHeightMin(int twips)
{
    // Zero or a negative value is remembered but leaves the current default height alone.
    d->rowHeightMin = twips;
    if (twips <= 0) return;
    d->defaultRowPx = platform::ui::twipsToPixelsY(twips);
    verticalHeader()->setDefaultSectionSize(d->defaultRowPx);
    for (QTableView* v : {d->top, d->left, d->corner})
        if (v) v->verticalHeader()->setDefaultSectionSize(d->defaultRowPx);
}

QColor FlexGrid::BackColorFixed() const { return d->model->backFixed; }

void FlexGrid::setBackColorFixed(const QColor& color)
{
    d->model->backFixed = color;
    viewport()->update();
}

// ---- merging ---------------------------------------------------------------------------

int FlexGrid::MergeCells() const { return d->mergeMode; }

void FlexGrid::setMergeCells(int mode)
{
    d->mergeMode = mode;
    d->spansDirty = true;
    viewport()->update();
}

bool FlexGrid::MergeRow(int row) const
{
    return row >= 0 && row < Rows() && d->model->rows.at(row).merge;
}

void FlexGrid::setMergeRow(int row, bool merge)
{
    if (row < 0 || row >= Rows()) return;
    d->model->rows[row].merge = merge;
    // Takes effect when viewportEvent next handles a paint with redraw on.
    d->spansDirty = true;
}

bool FlexGrid::MergeCol(int col) const
{
    return col >= 0 && col < Cols() && d->model->cols.at(col).merge;
}

void FlexGrid::setMergeCol(int col, bool merge)
{
    if (col < 0 || col >= Cols()) return;
    d->model->cols[col].merge = merge;
    d->spansDirty = true;
}

QRect FlexGrid::MergedRange(int row, int col) const
{
    // Starts as the cell alone, which is the answer when no merge covers it. Merges are computed
    // afresh, so the result is right even while the views' spans are out of date.
    QRect found(col, row, 1, 1);
    computeMerges(*d->model, d->mergeMode, [&](int r, int c, int rs, int cs) {
        if (row >= r && row < r + rs && col >= c && col < c + cs) found = QRect(c, r, cs, rs);
    });
    // The axes are swapped on return: x holds rows and y holds columns. A merge at row 2, column
    // 1, spanning 3 rows and 2 columns, is found as QRect(1, 2, 2, 3) and returned with left 2,
    // top 1, right 4, bottom 2.
    return QRect(QPoint(found.top(), found.left()), QPoint(found.bottom(), found.right()));
}

}  // namespace platform::flexgrid
