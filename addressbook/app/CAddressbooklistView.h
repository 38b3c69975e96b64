#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

// The record list: a table over the visible list of the record index, one row per record, with
// extended selection (Shift and Ctrl) and a title bar of columns.
namespace addressbook {

struct ListColumn
{
    QString title;
    int item;   // 999 = the row number
    int width;  // in characters
};

// The columns the list shows, in their order.
const std::vector<ListColumn>& DefaultListColumns();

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
    // Rows counted from 1.
    int FirstSelectedRow() const;
    std::vector<int> SelectedRows() const;
    void SelectRow(int row);
    void Refresh();

Q_SIGNALS:
    void CurrentRecordChanged();
    void RowActivated(int row);

private:
    CAddressbookListModel* m_model;
};

}  // namespace addressbook
