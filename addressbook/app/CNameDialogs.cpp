/*
 * Two dialogs that edit names held in the shared store of abk(). Each constructor fills one line
 * edit per name and keeps the edits in m_edits by index; accept() collects the texts in the same
 * order and hands them to the store in one call. The result of that call, not the button alone,
 * decides whether the dialog ends accepted or rejected.
 */
#include "addressbook/app/CNameDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/basNames.h"

namespace addressbook {

namespace {

QDialogButtonBox* settingButtons(QDialog* dlg)
{
    auto* buttons = new QDialogButtonBox(dlg);
    buttons->setObjectName(QStringLiteral("buttons"));
    QPushButton* ok = buttons->addButton(QStringLiteral("設定"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnSet"));
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // QDialog::accept is virtual, so this connection reaches the accept() of the dialog passed in,
    // which stores the names.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
    return buttons;
}

}  // namespace

CClassNameDlg::CClassNameDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CClassNameDlg"));
    setWindowTitle(QStringLiteral("分類名の変更"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 32; ++i) {
        // The boxes only mark the rows.
        auto* mark = new QCheckBox(this);
        mark->setEnabled(false);
        auto* e = new QLineEdit(GetClassificationName(abk().store, i), this);
        e->setObjectName(QStringLiteral("edtClassName%1").arg(i + 1));
        // Two blocks of 16 rows, each a column for the mark and one for the name: i = 17 gives
        // column 2, row 1, with its edit in column 3.
        const int col = (i / 16) * 2;
        grid->addWidget(mark, i % 16, col);
        grid->addWidget(e, i % 16, col + 1);
        m_edits[size_t(i)] = e;
    }
    layout->addLayout(grid);
    layout->addWidget(settingButtons(this));
}

void CClassNameDlg::accept()
{
    QStringList edited;
    for (QLineEdit* e : m_edits) edited << e->text();
    // Any result but 0 ends as rejected although 設定 was pressed, so a caller sees the same as
    // after キャンセル.
    if (ApplyClassificationNames(abk().store, edited) == 0)
        QDialog::accept();
    else
        QDialog::reject();
}

CItemNameDlg::CItemNameDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CItemNameDlg"));
    setWindowTitle(QStringLiteral("項目名の変更"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int row = 0;
    for (size_t s = 0; s < ItemNameSlots().size(); ++s) {
        const ItemNameSlot& slot = ItemNameSlots()[s];
        // A slot without an item gets no edit, and its m_edits entry stays null. row counts only
        // the slots shown, so the grid has no gap.
        if (slot.item < 0) continue;
        auto* e = new QLineEdit(abk().store.ItemName(slot.item), this);
        e->setObjectName(QStringLiteral("edtItemName%1").arg(slot.item));
        // 13 rows to a block: the 14th name shown (row = 13) starts at the top of column 2.
        const int col = (row / 13) * 2;
        grid->addWidget(new QLabel(QString::fromUtf16(slot.label), this), row % 13, col);
        grid->addWidget(e, row % 13, col + 1);
        m_edits[s] = e;
        ++row;
    }
    layout->addLayout(grid);
    layout->addWidget(settingButtons(this));
}

void CItemNameDlg::accept()
{
    std::array<QString, 26> edited;
    // Indexes are those of ItemNameSlots(), not of the grid. A slot without an edit passes on a
    // null string, which keeps the later names in their places.
    for (size_t s = 0; s < edited.size(); ++s)
        if (m_edits[s]) edited[s] = m_edits[s]->text();
    if (ApplyItemNames(abk().store, edited) == 0)
        QDialog::accept();
    else
        QDialog::reject();
}

}  // namespace addressbook
