#include "addressbook/app/CAddressbooklistView.h"

#include <QHeaderView>
#include <algorithm>

#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/AddressbookState.h"

namespace addressbook {

const std::vector<ListColumn>& DefaultListColumns()
{
    static const std::vector<ListColumn> cols = {
        {QStringLiteral("No."), 999, 5},   {QStringLiteral("氏名"), 1, 16},
        {QStringLiteral("読み"), 0, 16},   {QStringLiteral("〒"), 7, 9},
        {QStringLiteral("住所"), 8, 30},   {QStringLiteral("TEL"), 5, 14},
        {QStringLiteral("会社名"), 2, 20}, {QStringLiteral("敬称"), 12, 6},
    };
    return cols;
}

int CAddressbookListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : abk().store.VisibleCount();
}

int CAddressbookListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(DefaultListColumns().size());
}

QVariant CAddressbookListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const ListColumn& c = DefaultListColumns()[size_t(index.column())];
    if (c.item == 999) return QString::number(index.row() + 1);
    const addressbookrec_c* r = abk().store.GetRecord(index.row() + 1);
    if (!r) return {};
    QString t = r->m_items[size_t(c.item)];
    if (c.item == kItemHonorific && t == msg::kDefaultHonorific) t = QStringLiteral("(既)");
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return t;
}

QVariant CAddressbookListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    if (section < 0 || section >= int(DefaultListColumns().size())) return {};
    const ListColumn& c = DefaultListColumns()[size_t(section)];
    return c.item == 999 ? c.title : abk().store.ItemName(c.item);
}

void CAddressbookListModel::Refresh()
{
    beginResetModel();
    endResetModel();
}

CAddressbooklistView::CAddressbooklistView(QWidget* parent)
    : QTableView(parent), m_model(new CAddressbookListModel(this))
{
    setObjectName(QStringLiteral("CAddressbooklistView"));
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setObjectName(QStringLiteral("CTitleWnd"));
    horizontalHeader()->setStretchLastSection(true);
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (size_t i = 0; i < DefaultListColumns().size(); ++i)
        setColumnWidth(int(i), DefaultListColumns()[i].width * charWidth + 8);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit CurrentRecordChanged(); });
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { emit RowActivated(index.row() + 1); });
}

int CAddressbooklistView::FirstSelectedRow() const
{
    const std::vector<int> rows = SelectedRows();
    return rows.empty() ? 0 : rows.front();
}

std::vector<int> CAddressbooklistView::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows()) rows.push_back(i.row() + 1);
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CAddressbooklistView::SelectRow(int row)
{
    if (row < 1 || row > m_model->rowCount()) {
        clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(row - 1, 0);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
    selectionModel()->select(index,
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void CAddressbooklistView::Refresh() { m_model->Refresh(); }

}  // namespace addressbook
