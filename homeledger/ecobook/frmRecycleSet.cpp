/*
 * Keeps the list of recycling kinds and reports picks and changes to one attached window through
 * RecycleNotify. The mode is taken from hensyu at the first show: in picking mode a click only
 * sends the kind, in editing mode it fills the name box for renaming or deleting. Each edit goes
 * through EcoMasters, then reported, and only an Ok leads on to the notice, the list and reset.
 * Closing sends a last notice with the selected kind before the window lets go of its target.
 */
#include "homeledger/ecobook/frmRecycleSet.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/ecobook/EcoMasters.h"
#include "homeledger/ecobook/EcoMessages.h"
#include "homeledger/ecobook/PackNotifyTarget.h"

namespace homeledger {

using common::ui::twipsRect;

frmRecycleSet::frmRecycleSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRecycleSet"));
    setWindowTitle(QStringLiteral("リサイクル種類"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twipsRect(60, 90, 2715, 1620));
    btn1 = new QPushButton(this);
    btn1->setObjectName(QStringLiteral("btn1"));
    btn1->setGeometry(twipsRect(105, 1860, 1260, 370));
    btn2 = new QPushButton(QStringLiteral("閉じる"), this);
    btn2->setObjectName(QStringLiteral("btn2"));
    btn2->setGeometry(twipsRect(1500, 1860, 1260, 370));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(140, 2400, 2580, 315));
    auto button = [this](const char* name, const char* text, int left) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(twipsRect(left, 2880, 825, 370));
        return b;
    };
    insert = button("insert", "追加", 90);
    update = button("update", "置換", 1025);
    del = button("del", "削除", 1950);
    common::basApi::SubLimitText(Text1, 20);
    connect(List1, &QListWidget::itemClicked, this, &frmRecycleSet::clicked);
    connect(btn2, &QPushButton::clicked, this, &QWidget::close);
    connect(insert, &QPushButton::clicked, this, &frmRecycleSet::add);
    connect(update, &QPushButton::clicked, this, &frmRecycleSet::rename);
    connect(del, &QPushButton::clicked, this, &frmRecycleSet::remove);
}

// Needed for a window destroyed without closing; closeEvent has otherwise done this already.
frmRecycleSet::~frmRecycleSet()
{
    if (!m_closed) DlgForms().Remove(objectName());
}

void frmRecycleSet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Loading twice would append every kind to the list again.
    if (!m_loaded) load();
}

void frmRecycleSet::load()
{
    m_loaded = true;
    common::basUniChgAnsi::SubLoadFormPos(this, QStringLiteral("リサイクル種類"), 1500, 2000, 0, 0,
                                          kakei().SuitouIniPath);
    m_edit = m_hensyu != 0;
    btn1->setText(m_edit ? QStringLiteral("選択ﾓｰﾄﾞへ") : QStringLiteral("編集ﾓｰﾄﾞへ"));
    setFixedSize(twipsRect(0, 0, 2865, m_edit ? 3310 : 2775).size());
    // The editing row below the list belongs to the editing mode only.
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, insert, update, del})
        w->setVisible(m_edit);
    // Both act on a clicked row, so they wait until clicked finds one with a name.
    update->setEnabled(false);
    del->setEnabled(false);
    for (const eco::RecycleKind& k : eco::EcoMasters::recycleKinds()) {
        auto* item = new QListWidgetItem(k.name, List1);
        item->setData(Qt::UserRole, int(k.code));
    }
    btn1->setEnabled(false);
    DlgForms().Add(this);
}

void frmRecycleSet::notify(const QString& name, int16_t code, int16_t syori)
{
    // With no target, or one that does not implement the interface, the cast gives null and the
    // notice is dropped.
    if (auto* t = dynamic_cast<eco::RecycleNotifyTarget*>(m_form.data()))
        t->RecycleNotify(name, code, syori);
}

void frmRecycleSet::clicked()
{
    QListWidgetItem* item = List1->currentItem();
    if (!item) return;
    // A pick is sent as notice 0 and leaves the window open. With no target attached, the click
    // falls through and fills the name box instead.
    if (!m_edit && m_form) {
        notify(item->text().trimmed(), int16_t(item->data(Qt::UserRole).toInt()), 0);
        return;
    }
    Text1->setText(item->text().trimmed());
    const bool some = !Text1->text().isEmpty();
    update->setEnabled(some);
    del->setEnabled(some);
}

void frmRecycleSet::reset()
{
    Text1->clear();
    del->setEnabled(false);
    update->setEnabled(false);
    // rename and remove take the current item, so it is cleared along with the box and neither can
    // reach the row just handled.
    List1->setCurrentRow(-1);
    List1->clearSelection();
    Text1->setFocus();
}

namespace {
// Shows the message that belongs to a failed result and is true for Ok alone. InUse and Gone give
// false without a message, and callers stop at false before changing the list.
bool reported(eco::MasterResult r, const QString& name)
{
    if (r == eco::MasterResult::Duplicate) homeledger::FncMsgBox(eco::duplicateName(name));
    if (r == eco::MasterResult::Failed) homeledger::FncMsgBox(eco::kMsgRecycleSaveFailed);
    if (r == eco::MasterResult::CodeFull) homeledger::FncMsgBox(eco::kMsgCodeFull);
    return r == eco::MasterResult::Ok;
}
}  // namespace

void frmRecycleSet::add()
{
    // The code starts at 0 and is read again after addRecycle, which has to have filled it in for
    // the notice and the new row.
    eco::RecycleKind k{0, Text1->text().trimmed()};
    if (k.name.isEmpty()) return;
    if (!reported(eco::EcoMasters::addRecycle(k), k.name)) return;
    notify(k.name, k.code, 2);
    auto* item = new QListWidgetItem(k.name, List1);
    item->setData(Qt::UserRole, int(k.code));
    reset();
}

void frmRecycleSet::rename()
{
    QListWidgetItem* item = List1->currentItem();
    eco::RecycleKind k{0, Text1->text().trimmed()};
    if (!item || k.name.isEmpty()) return;
    // The record is found by the row's code, so the name itself is free to change.
    k.code = int16_t(item->data(Qt::UserRole).toInt());
    if (!reported(eco::EcoMasters::renameRecycle(k), k.name)) return;
    notify(k.name, k.code, 3);
    item->setText(k.name);
    reset();
}

void frmRecycleSet::remove()
{
    QListWidgetItem* item = List1->currentItem();
    if (!item) return;
    const auto code = int16_t(item->data(Qt::UserRole).toInt());
    // The name is used only in the duplicate message, so a deletion passes none.
    if (!reported(eco::EcoMasters::deleteRecycle(code), QString())) return;
    // Has to come before reset, which empties the box the name is taken from.
    notify(Text1->text().trimmed(), code, 1);
    // Deleting the item removes its row; reset then clears whichever row Qt has made current in
    // its place.
    delete item;
    insert->setEnabled(true);
    reset();
}

void frmRecycleSet::keyPressEvent(QKeyEvent* event)
{
    // The window has no default button: Enter in a box or the list presses nothing (a button
    // with the focus takes its own Enter before it gets here).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmRecycleSet::closeEvent(QCloseEvent* event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    // Set before QDialog::closeEvent, whose call to reject would otherwise start another close.
    m_closed = true;
    common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("リサイクル種類"),
                                          kakei().SuitouIniPath);
    QListWidgetItem* item = List1->currentItem();
    const bool chosen = item && item->isSelected();
    // Without a selected row the notice carries an empty name and code 0, which frmPackSet answers
    // by selecting its blank entry.
    notify(chosen ? item->text().trimmed() : QString(),
           chosen ? int16_t(item->data(Qt::UserRole).toInt()) : int16_t(0), 4);
    if (m_hensyu == 1)
        if (QWidget* first = DlgForms().Item(int16_t(1))) first->setEnabled(true);
    common::basApi::SubImeMode(Text1, 0);
    // The target is dropped only after the closing notice has gone out; from here on notify
    // reaches nobody.
    m_form = nullptr;
    DlgForms().Remove(objectName());
    // Emitted after the window has left DlgForms, so a receiver no longer finds it registered
    // there.
    emit ULoadForm();
    event->accept();
    QDialog::closeEvent(event);
}

}  // namespace homeledger
