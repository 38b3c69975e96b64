/*
 * Lets the user sort the list's columns into a shown and a hidden list and order the shown ones.
 * SetLayout fills both lists and keeps each column's state in m_columns; the buttons then only
 * move entries between or within the lists. layout() reads the result back from the lists, joining
 * each entry to its stored width through the column index it carries. SetLayout has to run first,
 * since until then both lists are empty.
 */
#include "addressbook/app/CColumnDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "addressbook/data/AddressbookMessages.h"
#include "common/ui/basModalShow.h"

namespace addressbook {

CColumnDlg::CColumnDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CColumnDlg"));
    setWindowTitle(QStringLiteral("項目名の表示変更"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("表示"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("非表示"), this), 0, 2);
    m_shown = new QListWidget(this);
    m_shown->setObjectName(QStringLiteral("lstShown"));
    m_hidden = new QListWidget(this);
    m_hidden->setObjectName(QStringLiteral("lstHidden"));
    m_shown->setMinimumHeight(260);
    m_hidden->setMinimumHeight(260);
    layout->addWidget(m_shown, 1, 0);
    layout->addWidget(m_hidden, 1, 2);
    auto* middle = new QVBoxLayout;
    auto button = [this, middle](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Keeps Enter from pressing a move button, which QDialog would otherwise allow for any
        // push button; 設定 and 取消 keep that default.
        b->setAutoDefault(false);
        middle->addWidget(b);
        return b;
    };
    QPushButton* up = button(QStringLiteral("前へ移動"), "btnUp");
    QPushButton* down = button(QStringLiteral("後へ移動"), "btnDown");
    QPushButton* hide = button(QStringLiteral(">>非表示"), "btnHide");
    QPushButton* show = button(QStringLiteral("表 示<<"), "btnShow");
    middle->addStretch(1);
    layout->addLayout(middle, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("設定"), this);
    ok->setObjectName(QStringLiteral("btnSet"));
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 2, 0, 1, 3);
    connect(up, &QPushButton::clicked, this, [this] { swap(-1); });
    connect(down, &QPushButton::clicked, this, [this] { swap(1); });
    connect(hide, &QPushButton::clicked, this, [this] { moveAcross(m_shown, m_hidden); });
    connect(show, &QPushButton::clicked, this, [this] { moveAcross(m_hidden, m_shown); });
    connect(ok, &QPushButton::clicked, this, &CColumnDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CColumnDlg::reject);
}

void CColumnDlg::SetLayout(const std::vector<ColumnState>& layout)
{
    m_shown->clear();
    m_hidden->clear();
    // One slot per built-in column, so a column index taken from an entry can index m_columns
    // directly in layout().
    m_columns.assign(DefaultListColumns().size(), {});
    for (const ColumnState& c : layout) {
        // An index outside the built-in columns gets no entry and so is absent from what layout()
        // returns.
        if (c.column < 0 || c.column >= int(m_columns.size())) continue;
        m_columns[size_t(c.column)] = c;
        auto* item =
            new QListWidgetItem(ListColumnTitle(DefaultListColumns()[size_t(c.column)].item));
        // The entry carries its column index, because titles may repeat and positions change with
        // each move.
        item->setData(Qt::UserRole, c.column);
        (c.hidden ? m_hidden : m_shown)->addItem(item);
    }
}

void CColumnDlg::swap(int step)
{
    const int row = m_shown->currentRow();
    const int to = row + step;
    // With no current row, row is -1 and a step of 1 would give the valid target 0, so row is
    // tested on its own.
    if (row < 0 || to < 0 || to >= m_shown->count()) return;
    QListWidgetItem* item = m_shown->takeItem(row);
    // takeItem hands the entry over and insertItem gives it back to the list. In a b c d e, moving
    // c (row 2) by 1 inserts it at 3 of the remaining a b d e, giving a b d c e.
    m_shown->insertItem(to, item);
    // The moved entry stays current, so repeated clicks carry the same column along.
    m_shown->setCurrentRow(to);
}

void CColumnDlg::moveAcross(QListWidget* from, QListWidget* to)
{
    const int row = from->currentRow();
    if (row < 0) return;
    QListWidgetItem* item = from->takeItem(row);
    // The entry goes to the end of the other list; its former position is not kept.
    to->addItem(item);
    to->setCurrentItem(item);
}

std::vector<ColumnState> CColumnDlg::layout() const
{
    std::vector<ColumnState> out;
    for (const auto& [list, hidden] : {std::pair{m_shown, false}, std::pair{m_hidden, true}}) {
        for (int i = 0; i < list->count(); ++i) {
            const int column = list->item(i)->data(Qt::UserRole).toInt();
            ColumnState c = m_columns[size_t(column)];
            c.column = column;
            c.hidden = hidden;
            // A shown column needs a width of at least 1 to be visible, so one stored with 0 comes
            // back at 80. Hidden columns keep the width they had.
            if (!hidden && c.width < 1) c.width = 80;
            out.push_back(c);
        }
    }
    return out;
}

void CColumnDlg::accept()
{
    // At least one column must stay shown. Returning before QDialog::accept leaves the dialog open
    // with both lists as the user arranged them.
    if (m_shown->count() == 0) {
        common::basModalShow::FncMsgBox(msg::kBadColumns, common::basModalShow::vbExclamation,
                                        msg::kTitle);
        return;
    }
    QDialog::accept();
}

}  // namespace addressbook
