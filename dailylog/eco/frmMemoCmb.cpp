/*
 * Lists the stored memo texts for picking or editing, with m_mode deciding what a chosen row
 * means. In selection mode the row goes through handOver to the parent memo window and the list
 * closes; in edit mode it fills the text field for SubAdd, SubChg and SubDel. These write through
 * EcoMemoBook first and change the list and the parent only when that succeeded. Each list item
 * carries its memo code as user data, and m_filling silences row changes that the code causes
 * itself.
 */
#include "dailylog/eco/frmMemoCmb.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text/basApi.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/NikkaMessages.h"
#include "dailylog/eco/EcoMemoBook.h"
#include "dailylog/eco/EcoMessages.h"
#include "dailylog/eco/frmMemoSet.h"
#include "platform/vb/Vb.h"

namespace dailylog::eco {
namespace {
namespace mb = common::basModalShow;

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

frmMemoCmb::frmMemoCmb(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMemoCmb"));
    setWindowTitle(QStringLiteral("メモ"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* root = new QVBoxLayout(this);
    LstMemo = new QListWidget(this);
    LstMemo->setObjectName(QStringLiteral("LstMemo"));
    LstMemo->setSelectionMode(QAbstractItemView::ExtendedSelection);
    root->addWidget(LstMemo);
    auto* row = new QHBoxLayout;
    cmdEdt = button(this, "cmdEdt", QStringLiteral("編集ﾓｰﾄﾞへ"));
    cmdClose = button(this, "cmdClose", QStringLiteral("閉じる"));
    row->addWidget(cmdEdt);
    row->addWidget(cmdClose);
    root->addLayout(row);
    m_editArea = new QWidget(this);
    auto* edit = new QVBoxLayout(m_editArea);
    edit->setContentsMargins(0, 0, 0, 0);
    txtMemo = new QLineEdit(m_editArea);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    common::basApi::SubLimitText(txtMemo, 12);
    edit->addWidget(txtMemo);
    auto* editButtons = new QHBoxLayout;
    cmdAdd = button(m_editArea, "cmdAdd", QStringLiteral("登録"));
    cmdChg = button(m_editArea, "cmdChg", QStringLiteral("置換"));
    cmdDel = button(m_editArea, "cmdDel", QStringLiteral("削除"));
    editButtons->addWidget(cmdAdd);
    editButtons->addWidget(cmdChg);
    editButtons->addWidget(cmdDel);
    edit->addLayout(editButtons);
    root->addWidget(m_editArea);
    m_editArea->hide();

    connect(cmdEdt, &QPushButton::clicked, this, &frmMemoCmb::SubEdt);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdAdd, &QPushButton::clicked, this, &frmMemoCmb::SubAdd);
    connect(txtMemo, &QLineEdit::returnPressed, this, &frmMemoCmb::SubAdd);
    connect(cmdChg, &QPushButton::clicked, this, &frmMemoCmb::SubChg);
    connect(cmdDel, &QPushButton::clicked, this, &frmMemoCmb::SubDel);
    // A pick is a click or Enter on an entry: the list makes its first entry current by itself
    // when it takes the focus, which is no pick.
    connect(LstMemo, &QListWidget::currentRowChanged, this, [this](int row) {
        // In edit mode moving with the arrow keys loads the entry too. In selection mode it must
        // not, or the first key press would close the list.
        if (m_mode == 0) onCurrentChanged(row);
    });
    connect(LstMemo, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onCurrentChanged(LstMemo->row(item)); });
    connect(LstMemo, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { onCurrentChanged(LstMemo->row(item)); });
    SubSetMemoList();
}

frmMemoCmb::~frmMemoCmb() { NikkaDialogs().Remove(objectName()); }

void frmMemoCmb::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    NikkaDialogs().Add(this);
}

void frmMemoCmb::closeEvent(QCloseEvent* event)
{
    NikkaDialogs().Remove(objectName());
    QDialog::closeEvent(event);
}

// m_wasActive keeps the list from closing before it has first been in front, and a modal flag of 1
// keeps it open when it loses the front. The close is queued so that it does not run in the middle
// of this event.
void frmMemoCmb::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    // The list is a quick pick: it goes away once the user turns to another window.
    if (isActiveWindow())
        m_wasActive = true;
    else if (m_wasActive && isVisible() && mb::FncGetModalFlg() != 1)
        QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
}

// Null when the list was opened without a memo window as its parent; the callers then skip the
// hand-over or refresh.
frmMemoSet* frmMemoCmb::memoSet() const { return qobject_cast<frmMemoSet*>(parentWidget()); }

void frmMemoCmb::SubSetMemoList()
{
    m_filling = true;
    LstMemo->clear();
    // The first entry is blank with code 0, so picking it empties a cell of the pattern.
    auto* empty = new QListWidgetItem(QString(), LstMemo);
    empty->setData(Qt::UserRole, 0);
    QList<MemoListRecord> list;
    EcoMemoBook::FncLoadList(list);
    for (const MemoListRecord& r : list) {
        auto* item = new QListWidgetItem(r.EcoMemo, LstMemo);
        item->setData(Qt::UserRole, r.MemoCd);
    }
    LstMemo->setCurrentRow(-1);
    m_mode = 1;
    m_filling = false;
}

// Without a current entry the memo window gets the same as for the blank one: code 0 and no text.
void frmMemoCmb::handOver()
{
    frmMemoSet* set = memoSet();
    if (!set) return;
    QListWidgetItem* item = LstMemo->currentItem();
    if (!item) {
        set->SubCmbSet(0, QString());
        return;
    }
    set->SubCmbSet(item->data(Qt::UserRole).toInt(), item->text());
}

// A negative row means that nothing is current. In edit mode the blank entry can be chosen but not
// replaced or deleted, so those two buttons need an entry with text.
void frmMemoCmb::onCurrentChanged(int row)
{
    if (m_filling || row < 0) return;
    if (m_mode == 1) {
        handOver();
        close();
        return;
    }
    QListWidgetItem* item = LstMemo->item(row);
    txtMemo->setText(item ? item->text() : QString());
    txtMemo->setFocus();
    cmdAdd->setEnabled(true);
    const bool some = item && !item->text().isEmpty();
    cmdChg->setEnabled(some);
    cmdDel->setEnabled(some);
}

void frmMemoCmb::SubEdt()
{
    if (m_mode == 1) {
        txtMemo->clear();
        m_editArea->show();
        txtMemo->setFocus();
        cmdAdd->setEnabled(true);
        cmdChg->setEnabled(false);
        cmdDel->setEnabled(false);
        cmdEdt->setText(QStringLiteral("選択ﾓｰﾄﾞへ"));
        m_mode = 0;
    } else {
        // Returning to selection mode hands over the current entry but, unlike a pick, leaves the
        // list open.
        handOver();
        m_editArea->hide();
        cmdEdt->setText(QStringLiteral("編集ﾓｰﾄﾞへ"));
        m_mode = 1;
    }
    adjustSize();
}

void frmMemoCmb::SubAdd()
{
    // Trim only serves the test for blanks; the text itself is passed on untrimmed.
    if (platform::vb::Trim(txtMemo->text()).isEmpty()) return;
    const int32_t code = EcoMemoBook::FncAddMemo(txtMemo->text());
    // A code of 0 reports a failed write. It is also the blank entry's code, so an added memo
    // never carries it.
    if (code == 0) {
        mb::FncMsgBox(msg::kMemoSaveFailed, mb::vbExclamation, dailylog::msg::kAppTitle);
        return;
    }
    m_filling = true;
    auto* item = new QListWidgetItem(txtMemo->text(), LstMemo);
    item->setData(Qt::UserRole, code);
    m_filling = false;
    txtMemo->clear();
}

void frmMemoCmb::SubChg()
{
    QListWidgetItem* item = LstMemo->currentItem();
    const int32_t code = item ? item->data(Qt::UserRole).toInt() : 0;
    if (platform::vb::Trim(txtMemo->text()).isEmpty() || code == 0) return;
    if (!EcoMemoBook::FncReplaceMemo(code, txtMemo->text())) {
        mb::FncMsgBox(msg::kMemoSaveFailed, mb::vbExclamation, dailylog::msg::kAppTitle);
        return;
    }
    item->setText(txtMemo->text());
    // The cells hold codes, so the parent looks their texts up again after the write: if code 3
    // stands in two cells, both are redrawn.
    if (frmMemoSet* set = memoSet()) set->SubDispData();
}

void frmMemoCmb::SubDel()
{
    QListWidgetItem* current = LstMemo->currentItem();
    const int32_t code = current ? current->data(Qt::UserRole).toInt() : 0;
    if (platform::vb::Trim(txtMemo->text()).isEmpty() || code == 0) return;
    if (!EcoMemoBook::FncDeleteMemo(code)) {
        mb::FncMsgBox(msg::kMemoSaveFailed, mb::vbExclamation, dailylog::msg::kAppTitle);
        return;
    }
    // Clears the code from the parent's cells, so that the pattern shown there does not go on
    // naming a deleted memo.
    if (frmMemoSet* set = memoSet()) set->SubForgetCode(code);
    m_filling = true;
    // takeItem gives up ownership, so the item is deleted here. Removing the current row can make
    // another one current, and without m_filling its text would be loaded into the field.
    delete LstMemo->takeItem(LstMemo->row(current));
    m_filling = false;
    txtMemo->clear();
}

}  // namespace dailylog::eco
