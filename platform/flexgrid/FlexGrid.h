#pragma once

#include <QColor>
#include <QFont>
#include <QTableView>
#include <QVariant>
#include <memory>

namespace platform::flexgrid {

// Alignment of a cell's text.
enum AlignmentSettings {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9,  // numbers right, texts left
};

enum SelectionModeSettings {
    flexSelectionFree = 0,
    flexSelectionByRow = 1,
    flexSelectionByColumn = 2,
    flexSelectionListBox = 3,  // rows picked one by one with Ctrl and Shift (IsSelected)
};

// Merging of neighbouring cells with equal, non-empty texts: across the rows whose MergeRow is
// set and down the columns whose MergeCol is set. Across comes first; a cell already merged
// across is not merged down.
enum MergeSettings {
    flexMergeNever = 0,
    flexMergeFree = 1,
    flexMergeRestrictRows = 2,     // down a column only where the cells to the left merge too
    flexMergeRestrictColumns = 3,  // across a row only where the cells above merge too
    flexMergeRestrictAll = 4,
    flexMergeFixedOnly = 5,  // only in the fixed rows and columns
};

enum SortSettings {
    flexSortNone = 0,
    flexSortGenericAscending = 1,  // numeric in right-aligned columns, else text without case
    flexSortGenericDescending = 2,
    flexSortNumericAscending = 3,
    flexSortNumericDescending = 4,
    flexSortStringNoCaseAscending = 5,
    flexSortStringNoCaseDescending = 6,
    flexSortStringAscending = 7,
    flexSortStringDescending = 8,
};

enum CheckedSettings {
    flexNoCheckbox = 0,
    flexChecked = 1,
    flexUnchecked = 2,
};

enum EditableSettings {
    flexEDNone = 0,
    flexEDKbd = 1,       // typing or F2 or Enter starts editing
    flexEDKbdMouse = 2,  // and a double click
};

// When selected cells are painted as selected.
enum HighLightSettings {
    flexHighlightNever = 0,
    flexHighlightAlways = 1,
    flexHighlightWithFocus = 2,
};

// Properties of a range of cells for Cell() and setCell().
enum CellPropertySettings {
    flexcpText = 0,
    flexcpAlignment = 2,
    flexcpPicture = 3,  // a QPixmap drawn in the cell
    flexcpChecked = 5,
    flexcpBackColor = 6,
    flexcpForeColor = 7,
    flexcpFont = 10,
    flexcpFontName = 11,
    flexcpFontSize = 12,
    flexcpFontBold = 13,
    flexcpFontItalic = 14,
    flexcpFontUnderline = 15,
    flexcpValue = 18,  // the text read as a number
    flexcpData = 20,
    flexcpLeft = 22,  // place and size of the cell in twips, read only
    flexcpTop = 23,
    flexcpWidth = 24,
    flexcpHeight = 25,
};

class FlexGridModel;

// The grid control of the suite's windows: a table of texts addressed by row and column, the
// first FixedRows rows and FixedCols columns fixed (grey, not scrolling, not selectable).
// Sizes are in twips. The current cell is (Row, Col); the selection runs from it to
// (RowSel, ColSel), or is a set of rows in list-box mode. Extending a selection with Shift or
// by dragging moves the current cell and leaves (RowSel, ColSel) at the cell it started from.
// The keys never move the current cell into the fixed rows or columns.
//
// Events, in the order they are raised:
// - moving the current cell: BeforeRowColChange (may cancel), LeaveCell (Row/Col still the
//   old cell), RowColChange, EnterCell, AfterRowColChange, then SelChange;
// - editing: BeforeEdit (may cancel), StartEdit, KeyDownEdit/KeyPressEdit for each key,
//   ValidateEdit (may cancel: the editor stays open), the new text is stored, AfterEdit.
//   Escape ends an edit without storing and without ValidateEdit/AfterEdit.
class FlexGrid : public QTableView
{
    Q_OBJECT

public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // Shape. Shrinking drops rows/columns with their data; growing adds empty ones.
    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const;
    void setFixedRows(int rows);
    int FixedCols() const;
    void setFixedCols(int cols);

    // Texts and data. Out-of-range cells read as empty and ignore writes.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    QString Text() const;  // of the current cell
    void setText(const QString& text);
    QVariant RowData(int row) const;
    void setRowData(int row, const QVariant& data);
    QVariant ColData(int col) const;
    void setColData(int col, const QVariant& data);
    double ValueMatrix(int row, int col) const;

    // Adds a row with tab-separated texts, before `index` or at the end (-1).
    void AddItem(const QString& tabbedTexts, int index = -1);
    void RemoveItem(int row);
    // Empties every cell's text (keeps shape, widths and styles).
    void Clear();

    // Any property of the range (row1, col1)-(row2, col2); -1 for row2/col2 means the same as
    // row1/col1. Reading gives the value of (row1, col1).
    QVariant Cell(CellPropertySettings what, int row1, int col1, int row2 = -1,
                  int col2 = -1) const;
    void setCell(CellPropertySettings what, int row1, int col1, int row2, int col2,
                 const QVariant& value);

    QColor CellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& color);
    QColor CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& color);
    bool CellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);
    void setCellFont(int row, int col, const QFont& font);
    int CellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, int alignment);
    int CellChecked(int row, int col) const;
    void setCellChecked(int row, int col, int checked);

    // Columns and rows.
    int ColWidth(int col) const;  // twips
    void setColWidth(int col, int twips);
    bool ColHidden(int col) const;
    void setColHidden(int col, bool hidden);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    int RowHeight(int row) const;  // twips
    void setRowHeight(int row, int twips);
    bool RowHidden(int row) const;
    void setRowHidden(int row, bool hidden);
    int RowHeightMin() const;
    void setRowHeightMin(int twips);  // every row's height, also rows added later
    QColor BackColorFixed() const;
    void setBackColorFixed(const QColor& color);

    // Merging.
    int MergeCells() const;
    void setMergeCells(int mode);
    bool MergeRow(int row) const;
    void setMergeRow(int row, bool merge);
    bool MergeCol(int col) const;
    void setMergeCol(int col, bool merge);
    // The merged range that holds the cell, as (row1, col1, row2, col2).
    QRect MergedRange(int row, int col) const;

    // Current cell and selection.
    int Row() const;
    void setRow(int row);
    int Col() const;
    void setCol(int col);
    int RowSel() const;
    void setRowSel(int row);
    int ColSel() const;
    void setColSel(int col);
    void Select(int row, int col, int rowSel = -1, int colSel = -1);
    int SelectionMode() const;
    void setSelectionMode(int mode);
    bool IsSelected(int row) const;
    void setIsSelected(int row, bool selected);
    // Moves the cursor to another column of its row and keeps the rows picked in list-box mode,
    // which a move of the cursor drops but for its own row.
    void setColKeepingRows(int col);
    int SelectedRows() const;
    int SelectedRow(int index) const;  // index 0-based, rows in ascending order
    int TopRow() const;
    void setTopRow(int row);
    // setTopRow() after the scroll range has taken in rows just added or given another height
    // (the view otherwise does so only when it next lays itself out, and the row would be cut
    // back to where the old range ended).
    void setTopRowNow(int row);
    int BottomRow() const;
    // The first and the last scrollable column in view (a partly shown column counts).
    int LeftCol() const;
    void setLeftCol(int col);
    int RightCol() const;
    // Selected cells look selected always (the default), never, or while the grid has the focus;
    // the selection itself stays as it is.
    int HighLight() const;
    void setHighLight(int mode);
    void ShowCell(int row, int col);
    int MouseRow() const;
    int MouseCol() const;
    // The cell under a point of the viewport, fixed rows and columns included; -1 for a row or
    // column outside the cells.
    void CellAt(const QPoint& viewportPos, int& row, int& col) const;

    // Sorting: rows below the fixed rows, by columns Col..ColSel, stable.
    void setSort(int order);
    void Sort(int col, int order);

    // A text too large for its cell is drawn up to a quarter smaller; only what still does not
    // fit is shortened. The cells whose text the last paint of each cell had to shorten (x
    // column, y row), in row order. A cell drawn whole again leaves the list; so does every cell
    // of a shrunk grid.
    QList<QPoint> ShortenedCells() const;
    // The width at which every shown column fits without a sideways scroll bar, with the
    // grid's frame and room for the upright scroll bar: what a window gives a grid that is
    // meant to show all its columns.
    int WidthForColumns() const;
    // The other way round: the width the grid's inside gives its columns, its frame and row
    // headers taken off and, with upright, the room of the upright scroll bar.
    int RoomForColumns(bool upright) const;
    // The width in twips a cell of this grid needs to draw text whole at the grid's font (the
    // widest of its lines), with the margins the cell painter keeps.
    int TextWidth(const QString& text) const;

    // Redraw off suspends painting and the merging pass until it is switched on again.
    bool Redraw() const;
    void setRedraw(bool redraw);

    // Editing.
    int Editable() const;
    void setEditable(int mode);
    void EditCell();  // starts editing the current cell
    bool isEditing() const;
    // The editor of the cell being edited (from StartEdit on), nullptr when none.
    QWidget* EditWindow() const;
    QString EditText() const;
    void setEditText(const QString& text);
    int EditMaxLength() const;
    void setEditMaxLength(int length);
    // The next edit offers a drop-down list of these items ("男|女") instead of free text;
    // choosing an item ends the edit with it. Empty: a text editor.
    QString ComboList() const;
    void setComboList(const QString& list);
    // The next edit types through this mask: "9" or "0" a digit, "#" a digit or sign, "A" a
    // letter or digit, "?" a letter, "&" any character; other characters stand as typed. The
    // cell receives the text as shown, unfilled places as blanks ("    /  /  "). Empty: no mask.
    QString EditMask() const;
    void setEditMask(const QString& mask);

Q_SIGNALS:
    void BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool& cancel);
    void LeaveCell();
    void RowColChange();
    void EnterCell();
    void AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    void SelChange();

    void BeforeEdit(int row, int col, bool& cancel);
    void StartEdit(int row, int col);
    void KeyDownEdit(int row, int col, int& keyCode, int shift);
    void KeyPressEdit(int row, int col, int& keyAscii);  // set to 0 to drop the key
    void ValidateEdit(int row, int col, bool& cancel);
    void AfterEdit(int row, int col);
    // A paste, a commit or a drop into a cell whose editor takes its text whole (a number cell)
    // went in not at all because KeyPressEdit refused a character of it; the editor keeps what
    // it held. `places` is the number of digits the cell held with what was offered before the
    // first digit refused (a figure too long for the cell), or -1 when a character that is no
    // digit was refused (no number). Sent while the editor still handles the input: whoever
    // tells the family does so after it.
    void EditTextRefused(int row, int col, const QString& text, int places);

    void Click();
    void DblClick();
    // Positions in twips of the control; button 1 left, 2 right, 4 middle; shift 1 Shift,
    // 2 Ctrl, 4 Alt.
    void MouseDown(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void KeyDown(int& keyCode, int shift);  // set to 0 to drop the key
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);
    // A drag of a border is about to start (row -1 for a column, col -1 for a row); cancel
    // keeps the size as it is.
    void BeforeUserResize(int row, int col, bool& cancel);
    void AfterUserResize(int row, int col);  // row -1 for a column, col -1 for a row

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    bool viewportEvent(QEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void reapplyRowLayout();
    void applyHighLight();
    QTableView* makeOverlay(const char* name);

    friend class FlexGridDelegate;
    class Private;
    std::unique_ptr<Private> d;
};

}  // namespace platform::flexgrid
