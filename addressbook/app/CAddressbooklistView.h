#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QSize>
#include <QTableView>
#include <future>
#include <vector>

class QHeaderView;
class QStyle;

// The record list: a table over the visible list of the record index, one row per record, with
// extended selection (Shift and Ctrl) and a title bar of columns.
namespace addressbook {

struct ListColumn
{
    QString title;
    int item;     // 999 = the row number
    int width;    // in pixels
    bool hidden;  // as the list starts
};

// The list's 42 columns in their built-in order.
const std::vector<ListColumn>& DefaultListColumns();
// A column's title: the book's item name ("(勤)" before the office items), "No." for 999.
QString ListColumnTitle(int item);

// One column of the list as the user arranged it: by index into DefaultListColumns().
struct ColumnState
{
    int column;
    int width;
    bool hidden;
};
// The profile text of a layout in display order: "id,width,hidden" triples joined by commas,
// the id being the column's item number.
QString ColumnLayoutText(const std::vector<ColumnState>& layout);
// Applies a saved text to a layout: named columns take their width and hidden state, unknown
// ids are skipped, and the saved order holds only when every column was named. False for an
// empty text.
bool ApplyColumnLayoutText(const QString& text, std::vector<ColumnState>& layout);

// What the list measures in fonts its first show does not draw: its title bar sizes itself by
// the column titles in bold (it shows them in the normal weight), and its rows take their height
// from the list font (a new book has no rows). Font engines are kept per thread, so measured on
// helper threads while the window is built these cost the window's thread nothing; the figures
// are the ones the list would measure itself.
struct TitleMeasures
{
    QFont font;                   // the title bar's font, before it is made bold
    QHash<QString, QSize> sizes;  // each title's text size in that font made bold
};
struct FontHeight
{
    QFont font;
    int height = 0;
};
struct ListMeasures
{
    std::shared_future<TitleMeasures> titles;
    std::shared_future<FontHeight> listFont;
};

// Measures, on helper threads, what the next record list built measures at its first show (the
// titles of the book as it is now, the list font of the profile); that list takes the figures
// and measures the rest itself. For a start that builds the main window next. Each helper waits
// for a font configuration read ahead (FontWarmUp) before its first font. The helpers use the
// application's fonts: keep the object within the application object's life; when destroyed it
// waits for figures no list took.
class ListMeasuresAhead
{
public:
    ListMeasuresAhead();
    ~ListMeasuresAhead();
    ListMeasuresAhead(const ListMeasuresAhead&) = delete;
    ListMeasuresAhead& operator=(const ListMeasuresAhead&) = delete;
};

class CAddressbookListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The store changed: everything is read again.
    void Refresh();
    // The title sizes measured ahead for the title bar `header`: its sections take them as size
    // hints while it shows the font they were measured in, and measure other titles themselves.
    void SetMeasuredTitles(const QHeaderView* header, std::shared_future<TitleMeasures> measures);

private:
    QVariant measuredTitleSize(int section) const;

    const QHeaderView* m_header = nullptr;
    std::shared_future<TitleMeasures> m_titles;
    // What the header's style adds around a title's text, for the style and font it was found in.
    mutable const QStyle* m_marginStyle = nullptr;
    mutable QFont m_marginFont;
    mutable QSize m_margins;
};

class CAddressbooklistView : public QTableView
{
    Q_OBJECT

public:
    explicit CAddressbooklistView(QWidget* parent = nullptr);
    CAddressbookListModel* listModel() const { return m_model; }
    // Sets the list font of the profile (FONT100) and the row height that follows from it.
    void ApplyListFont();
    // Rows counted from 1.
    int FirstSelectedRow() const;
    std::vector<int> SelectedRows() const;
    void SelectRow(int row);
    void Refresh();

    // The columns in display order with their widths and hidden states.
    std::vector<ColumnState> ColumnLayout() const;
    void SetColumnLayout(const std::vector<ColumnState>& layout);
    // The columns a print shows: not hidden, at least 1 pixel wide, in display order.
    std::vector<ListColumn> PrintedColumns() const;
    // The layout under view number 5 of section "TTLCNF" of the shared profile.
    void LoadLayout();
    void SaveLayout();
    // Saves the layout when the user has changed a column's width on the title row since it
    // was last saved; a list left as it was writes nothing.
    void SaveLayoutIfChanged();
    // Runs the column dialog; true when the user set a new layout.
    bool EditColumns();

Q_SIGNALS:
    void CurrentRecordChanged();
    void RowActivated(int row);

protected:
    // Below the last record the list goes on ruled like a sheet, row lines and column lines,
    // down to the bottom of the window.
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // With nothing chosen, Up chooses the last record and Down the first, Shift or not.
    void keyPressEvent(QKeyEvent* event) override;
    // Home and End go to the first and the last record, in the column at hand.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // The column of the current cell, or the first shown one when there is none.
    int cursorColumn() const;
    // A Ctrl-click turns one record on or off and leaves no row to extend from: the Shift-click
    // after it chooses the clicked record alone.
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;

private:
    // The list font's height measured ahead, or 0 when it was not measured in `font`.
    int measuredListFontHeight(const QFont& font) const;

    CAddressbookListModel* m_model;
    ListMeasures m_measures;
    // The widths hidden columns had, shown again when they come back.
    QHash<int, int> m_hiddenWidths;
    // Until the user has a layout of their own, the first filled list widens each column to
    // what its title and its texts need, so that names and addresses show whole.
    bool m_ownLayout = false;
    bool m_fitted = false;
    // A width changes by the user's hand only while the mouse is held on the title row.
    bool m_titlePressed = false;
    bool m_layoutChanged = false;
    mutable bool m_noAnchor = false;
    void fitColumnsToTexts();
};

}  // namespace addressbook
