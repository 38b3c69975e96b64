#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QTableView>
#include <vector>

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
    // Runs the column dialog; true when the user set a new layout.
    bool EditColumns();

Q_SIGNALS:
    void CurrentRecordChanged();
    void RowActivated(int row);

private:
    CAddressbookListModel* m_model;
    // The widths hidden columns had, shown again when they come back.
    QHash<int, int> m_hiddenWidths;
};

}  // namespace addressbook
