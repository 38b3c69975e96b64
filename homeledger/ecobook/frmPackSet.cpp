/*
 * Shows the stored packaging kinds and lets the user pick one or, in editing mode, add, change and
 * delete them. Each list row carries its kind's code as user data, and that code, not the name,
 * links the row to the stored record. Clicks read the kind through EcoMasters; registering and
 * deleting write there first and then pass the result to the attached windows through notify. The
 * unit and recycling combos end in an editing entry that opens another window modally, whose
 * notices come back and update the combo. The hensyu value has to be set before the first show,
 * because load fixes the starting mode from it.
 */
#include "homeledger/ecobook/frmPackSet.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/text/KeyAsciiFilter.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/ecobook/EcoMasters.h"
#include "homeledger/ecobook/EcoMessages.h"
#include "homeledger/ecobook/KankyoDay.h"
#include "platform/vb/Vb.h"

namespace homeledger {

using common::ui::twipsRect;

namespace {
// Text of the last combo entry. Its data is 0, the same as the blank recycling entry's, so lookups
// have to tell it apart by this text.
const QString kEdit = QStringLiteral("<<編集>>");

// Gives the first entry holding the code, or -1. The editing entry is passed over, so looking up
// code 0 can end at a blank entry but never at the one that opens a window.
int entryOf(QComboBox* c, int code)
{
    for (int i = 0; i < c->count(); ++i)
        if (c->itemData(i).toInt() == code && c->itemText(i) != kEdit) return i;
    return -1;
}

// The notices both combos follow (units and recycling kinds).
void follow(QComboBox* c, const QString& name, int code, int syori, bool selectOnClose)
{
    // The value of syori says what happened: 0 an entry was picked, 1 deleted, 2 added, 3 renamed,
    // 4 the sending window is closing. Other values change nothing.
    switch (syori) {
        case 0:
            // An unknown code gives -1, which leaves the combo with nothing selected.
            c->setCurrentIndex(entryOf(c, code));
            break;
        case 1: {
            // Code 0 belongs to the blank entry, so a deletion notice carrying 0 must not remove
            // it.
            const int i = code != 0 ? entryOf(c, code) : -1;
            if (i >= 0) c->removeItem(i);
            break;
        }
        case 2:
            // The new kind overwrites the editing entry and a fresh one is appended, so the
            // editing entry stays last, as comboClicked expects. For example blank, can, <<編集>>
            // becomes blank, can, glass, <<編集>>. If the editing entry was current, the same index
            // now shows the new kind.
            for (int i = 1; i < c->count(); ++i) {
                if (c->itemText(i) == kEdit) {
                    c->setItemText(i, name);
                    c->setItemData(i, code);
                    c->addItem(kEdit, 0);
                    break;
                }
            }
            break;
        case 3: {
            const int i = entryOf(c, code);
            if (i >= 0) c->setItemText(i, name.trimmed());
            break;
        }
        case 4:
            // A closing notice with code 0, sent when no row was chosen, selects the blank entry.
            if (selectOnClose) c->setCurrentIndex(entryOf(c, code));
            break;
        default:
            break;
    }
}
}  // namespace

// Builds and connects the widgets only. The mode, the list and the combos wait for load, so the
// opener can still set hensyu and the target forms after construction.
frmPackSet::frmPackSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPackSet"));
    setWindowTitle(QStringLiteral("容器包装の種類"));
    auto* label1 = new QLabel(QStringLiteral("容器包装一覧"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->move(twipsRect(120, 45, 0, 0).topLeft());
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twipsRect(120, 270, 2415, 2010));
    btn1 = new QPushButton(this);
    btn1->setObjectName(QStringLiteral("btn1"));
    btn1->setGeometry(twipsRect(2700, 1440, 1230, 370));
    // The close button has the dialog as its parent, unlike the other three in btn, so it remains
    // visible when the settings group is hidden.
    btn[3] = new QPushButton(QStringLiteral("閉じる"), this);
    btn[3]->setGeometry(twipsRect(2700, 1890, 1230, 370));
    fra = new QGroupBox(QStringLiteral("設定"), this);
    fra->setObjectName(QStringLiteral("fra"));
    fra->setGeometry(twipsRect(120, 2430, 6435, 2400));
    auto label = [this](int i, const QString& text, int x, int y) {
        auto* l = new QLabel(text, fra);
        l->setObjectName(QStringLiteral("lbl_%1").arg(i));
        l->move(twipsRect(x, y, 0, 0).topLeft());
    };
    label(0, QStringLiteral("容器包装の種類"), 360, 315);
    Text1 = new QLineEdit(fra);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(360, 540, 2220, 315));
    label(1, QStringLiteral("リサイクル種類"), 3240, 315);
    cmbRecycle = new QComboBox(fra);
    cmbRecycle->setObjectName(QStringLiteral("cmbRecycle"));
    cmbRecycle->setGeometry(twipsRect(3240, 540, 2445, 315));
    label(2, QStringLiteral("１単位"), 675, 1125);
    cmbTani = new QComboBox(fra);
    cmbTani->setObjectName(QStringLiteral("cmbTani"));
    cmbTani->setGeometry(twipsRect(1305, 1035, 1275, 315));
    label(3, QStringLiteral("あたりCO2係数"), 2565, 1125);
    Text2 = new QLineEdit(fra);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAlignment(Qt::AlignRight);
    Text2->setGeometry(twipsRect(3960, 1035, 1095, 315));
    label(4, QStringLiteral("とする"), 5085, 1125);
    const char* captions[3] = {"削除", "新規", "登録"};
    // Positions follow the index in btn, not the order on screen: from left to right the user sees
    // 新規 (315), 登録 (1440) and 削除 (2565).
    const std::array<int, 3> lefts{2565, 315, 1440};
    for (size_t i = 0; i < 3; ++i) {
        btn[i] = new QPushButton(QString::fromUtf8(captions[i]), fra);
        btn[i]->setGeometry(twipsRect(lefts[i], 1890, 1000, 375));
    }
    for (size_t i = 0; i < 4; ++i) btn[i]->setObjectName(QStringLiteral("btn_%1").arg(i));

    // Enter registers nothing from the factor; what else is typed goes to the number box, which
    // converts it and refuses what is no number naming the box.
    common::KeyAsciiFilter::install(Text2, [](int16_t& key) {
        if (key == 13) key = 0;
    });
    common::basApi::SubLimitText(Text1, 20);
    common::basApi::SubLimitNumber(Text2, 6);
    common::numberbox::SubNumberBox(Text2, QStringLiteral("CO2係数"),
                                    common::numberbox::NumberKind::Decimal);
    connect(List1, &QListWidget::itemClicked, this, [this] { listClicked(); });
    connect(btn1, &QPushButton::clicked, this, [this] { setEditMode(!m_edit); });
    connect(btn[3], &QPushButton::clicked, this, &QWidget::close);
    connect(btn[1], &QPushButton::clicked, this, &frmPackSet::clearFields);
    connect(btn[2], &QPushButton::clicked, this, &frmPackSet::registerKind);
    connect(btn[0], &QPushButton::clicked, this, &frmPackSet::deleteKind);
    // The activated signal comes from the user's choice only. Setting the index in code, as follow
    // and listClicked do, therefore never opens an editing window.
    connect(cmbTani, &QComboBox::activated, this, [this](int i) { comboClicked(cmbTani, i); });
    connect(cmbRecycle, &QComboBox::activated, this,
            [this](int i) { comboClicked(cmbRecycle, i); });
}

// A closed window has already left DlgForms in closeEvent, so that removal is repeated here only
// for a window destroyed without being closed.
frmPackSet::~frmPackSet()
{
    cTani().Remove(Keyget());
    if (!m_closed) DlgForms().Remove(objectName());
}

// A pick hides the window and it may be shown again, so m_loaded limits load to the first show;
// otherwise the combo entries would be added a second time.
void frmPackSet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_loaded) load();
}

void frmPackSet::load()
{
    m_loaded = true;
    common::basUniChgAnsi::SubLoadFormPos(this, QStringLiteral("容器包装"), 1500, 2000, 0, 0,
                                          kakei().SuitouIniPath);
    // A window opened for editing stays in that mode: the switch button works only when hensyu is
    // 0.
    btn1->setEnabled(m_hensyu == 0);
    setEditMode(m_hensyu != 0);
    kakeibo::SubSetTaniCombo(cmbTani);
    // The blank entry with code 0 lets the user choose no recycling kind; registerKind trims its
    // twenty spaces to an empty name.
    cmbRecycle->addItem(QString(20, ' '), 0);
    for (const eco::RecycleKind& r : eco::EcoMasters::recycleKinds())
        cmbRecycle->addItem(r.name, int(r.code));
    cmbRecycle->addItem(kEdit, 0);
    // Qt selects the first entry added to an empty combo, so the selection is taken back here.
    cmbRecycle->setCurrentIndex(-1);
    DlgForms().Add(this);
}

// Rebuilds the list for the mode wanted and resizes the window, which needs room for the settings
// group (6660 by 4875 twips) only while editing.
void frmPackSet::setEditMode(bool edit)
{
    m_edit = edit;
    fra->setVisible(edit);
    btn1->setText(edit ? QStringLiteral("選択ﾓｰﾄﾞへ") : QStringLiteral("編集ﾓｰﾄﾞへ"));
    setFixedSize(edit ? twipsRect(0, 0, 6660, 4875).size() : twipsRect(0, 0, 4035, 2370).size());
    List1->clear();
    // Picking mode starts with a blank row of code 0, by which the user can tell the attached
    // windows that no packaging is wanted.
    if (!edit) List1->addItem(QString(20, ' '));
    if (!edit) List1->item(0)->setData(Qt::UserRole, 0);
    for (const eco::PackKind& k : eco::KankyoDay::packKinds()) {
        auto* item = new QListWidgetItem(k.name, List1);
        item->setData(Qt::UserRole, int(k.code));
    }
    Text1->clear();
    // The rebuilt list has no selected row, so there is nothing to delete until one is clicked.
    btn[0]->setEnabled(false);
    if (edit) Text1->setFocus();
}

void frmPackSet::clearFields()
{
    Text1->clear();
    Text2->clear();
    cmbTani->setCurrentIndex(-1);
    cmbRecycle->setCurrentIndex(-1);
    // With no row selected the next registerKind adds a kind; if the selection stayed, it would
    // overwrite the selected one.
    List1->setCurrentRow(-1);
    List1->clearSelection();
    btn[0]->setEnabled(false);
    Text1->setFocus();
}

void frmPackSet::listClicked()
{
    QListWidgetItem* item = List1->currentItem();
    if (!item) return;
    Text1->setText(item->text());
    eco::PackKind k;
    // Reached for the blank row or when no record can be read for the code. Editing mode empties
    // the boxes; picking mode reports the row's trimmed text with code 0 and hides.
    if (!eco::EcoMasters::readPack(int16_t(item->data(Qt::UserRole).toInt()), k)) {
        if (m_edit) {
            Text1->clear();
            Text2->clear();
            cmbTani->setCurrentIndex(-1);
            cmbRecycle->setCurrentIndex(-1);
            btn[0]->setEnabled(false);
        } else {
            notify(item->text().trimmed(), 0, 0, QString(), 0);
            hide();
        }
        return;
    }
    // A kind stores its unit as text, so the entry is found by trimmed name. The last entry is
    // left out as the editing one, and without a match the combo shows nothing.
    int tani = -1;
    for (int i = 0; i < cmbTani->count() - 1; ++i)
        if (cmbTani->itemText(i).trimmed() == k.unit.trimmed()) tani = i;
    cmbTani->setCurrentIndex(tani);
    cmbRecycle->setCurrentIndex(
        k.recycle.trimmed().isEmpty() ? -1 : cmbRecycle->findText(k.recycle.trimmed()));
    // A factor below 0.0001 would lose its digits in four decimals and is shown as 0.00; 0.17 is
    // shown as 0.1700.
    Text2->setText(std::fabs(k.co2) < 0.0001f
                       ? QStringLiteral("0.00")
                       : platform::vb::Format(double(k.co2), QStringLiteral("0.0000")));
    btn[0]->setEnabled(!Text1->text().trimmed().isEmpty());
    if (!m_edit) {
        notify(k.name.trimmed(), k.code, 0, k.unit.trimmed(), k.co2);
        hide();
    }
}

// Stores the boxes as a new kind, or over the selected one. The attached windows and the list are
// touched only after EcoMasters answers Ok, so a refused entry stays in the boxes.
void frmPackSet::registerKind()
{
    const QString name = Text1->text().trimmed();
    if (name.isEmpty()) return;
    eco::PackKind k;
    k.name = name;
    // No selection and the editing entry are both stored as an empty unit; the recycling kind
    // below is handled the same way.
    k.unit = cmbTani->currentIndex() >= 0 && cmbTani->currentText() != kEdit
                 ? cmbTani->currentText().trimmed()
                 : QString();
    k.recycle = cmbRecycle->currentIndex() >= 0 && cmbRecycle->currentText() != kEdit
                    ? cmbRecycle->currentText().trimmed()
                    : QString();
    double co2 = 0;
    // The number box has refused the text, so nothing may be stored.
    if (common::numberbox::FncReadBox(Text2, co2) == common::numberbox::Read::Refused) return;
    k.co2 = float(co2);
    QListWidgetItem* item = List1->currentItem();
    // A list can keep a current item that is no longer selected, so both are checked before the
    // row counts as the one to change.
    const bool change = item != nullptr && item->isSelected();
    if (change) k.code = int16_t(item->data(Qt::UserRole).toInt());
    const eco::MasterResult r =
        change ? eco::EcoMasters::changePack(k) : eco::EcoMasters::addPack(k);
    switch (r) {
        case eco::MasterResult::Duplicate:
            homeledger::FncMsgBox(eco::duplicateName(name));
            return;
        case eco::MasterResult::Failed:
            homeledger::FncMsgBox(eco::kMsgPackSaveFailed);
            return;
        case eco::MasterResult::CodeFull:
            homeledger::FncMsgBox(eco::kMsgCodeFull);
            return;
        case eco::MasterResult::Gone:
        case eco::MasterResult::InUse:
            return;
        case eco::MasterResult::Ok:
            break;
    }
    if (change) {
        notify(k.name, k.code, 3, k.unit, k.co2);
        item->setText(k.name);
    } else {
        auto* added = new QListWidgetItem(k.name, List1);
        added->setData(Qt::UserRole, int(k.code));
        // The new row becomes the selected one, so pressing 登録 again changes this kind instead of
        // adding another. The code it carries was put into k by addPack.
        List1->setCurrentItem(added);
        btn[0]->setEnabled(true);
        notify(k.name, k.code, 2, k.unit, k.co2);
    }
    // A window opened for editing stays ready for the next kind; one that was switched to editing
    // from picking hides after the registration.
    if (m_hensyu != 0)
        Text1->setFocus();
    else
        hide();
}

void frmPackSet::deleteKind()
{
    QListWidgetItem* item = List1->currentItem();
    if (!item) return;
    const auto code = int16_t(item->data(Qt::UserRole).toInt());
    eco::PackKind k;
    // Read before the deletion, because the notice still has to carry the unit and factor of a
    // record that will then be gone.
    eco::EcoMasters::readPack(code, k);
    const eco::MasterResult r = eco::EcoMasters::deletePack(code);
    if (r == eco::MasterResult::Failed) {
        homeledger::FncMsgBox(eco::kMsgPackSaveFailed);
        return;
    }
    if (r == eco::MasterResult::InUse) {
        homeledger::FncMsgBox(eco::kMsgPackInUse);
        return;
    }
    if (r != eco::MasterResult::Ok) return;
    notify(Text1->text().trimmed(), code, 1, k.unit.trimmed(), k.co2);
    // Deleting the item takes it out of the list, and Qt may then make a neighbouring row current.
    // The selection is cleared below so that the next registration does not change that neighbour.
    delete item;
    Text1->clear();
    btn[0]->setEnabled(false);
    List1->setCurrentRow(-1);
    List1->clearSelection();
    Text1->setFocus();
}

void frmPackSet::comboClicked(QComboBox* combo, int index)
{
    // Each combo remembers the last ordinary entry the user chose, to return to it after the
    // editing window.
    int& prev = combo == cmbTani ? m_taniPrev : m_recyclePrev;
    if (index < combo->count() - 1) {
        prev = index;
        return;
    }
    if (combo == cmbTani) {
        // Unit notices go to the subscribers in cTani, so this window is one only while the modal
        // unit window is open.
        cTani().Add(this);
        if (QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmTaniSet"), this)) {
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->setProperty("hensyu", 1);
            if (auto* d = qobject_cast<QDialog*>(w)) d->exec();
        }
    } else if (QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmRecycleSet"), this)) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setProperty("hensyu", 1);
        // The recycling window reports to the single object given in SetForm, so this window hands
        // itself over instead of subscribing.
        w->setProperty("SetForm", QVariant::fromValue<QObject*>(this));
        if (auto* d = qobject_cast<QDialog*>(w)) d->exec();
    }
    // If the editing entry is still current, the earlier choice comes back. Deletions may have
    // shortened the combo: with prev 2 and only three entries left, index 2 is now the editing
    // entry, so nothing is selected.
    if (combo->currentIndex() == combo->count() - 1)
        combo->setCurrentIndex(prev < combo->count() - 1 ? prev : -1);
    if (combo == cmbTani) cTani().Remove(Keyget());
}

void frmPackSet::TaniNotify(QString& sMessage, int16_t& Code, int16_t& syorino)
{
    if (syorino == 0) cmbTani->setCurrentIndex(-1);
    // The closing of the unit window selects nothing here; comboClicked moves the combo off the
    // editing entry afterwards.
    follow(cmbTani, sMessage, Code, syorino, false);
}

void frmPackSet::RecycleNotify(const QString& sMessage, int16_t Code, int16_t syori)
{
    // Here the closing notice counts as a pick: the kind selected in the recycling window at its
    // closing becomes the combo's choice.
    follow(cmbRecycle, sMessage, Code, syori, true);
}

void frmPackSet::notify(const QString& name, int16_t code, int16_t syori, const QString& unit,
                        float co2)
{
    // The QPointers read as null for a form not set or already destroyed, and such a form is
    // skipped.
    for (QObject* f : {m_form.data(), m_form2.data()}) {
        if (!f) continue;
        // A form that implements PackNotifyTarget is called directly; another one is reached only
        // if a Deliver function was set.
        if (auto* t = dynamic_cast<eco::PackNotifyTarget*>(f))
            t->PackNotify(name, code, syori, unit, co2);
        else if (m_deliver)
            m_deliver(f, name, code, syori, unit, co2);
    }
}

void frmPackSet::keyPressEvent(QKeyEvent* event)
{
    // The window has no default button: Enter in a box or the list presses nothing (a button
    // with the focus takes its own Enter before it gets here).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmPackSet::closeEvent(QCloseEvent* event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    // Has to be set before QDialog::closeEvent, which calls reject on a visible dialog: the
    // override would otherwise call close again instead of finishing.
    m_closed = true;
    common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("容器包装"), kakei().SuitouIniPath);
    cTani().Remove(Keyget());
    DlgForms().AllClose(objectName());
    QListWidgetItem* item = List1->currentItem();
    eco::PackKind k;
    // Without a selected row the closing notice carries a default PackKind, so the receivers are
    // told in either case.
    if (item && item->isSelected())
        eco::EcoMasters::readPack(int16_t(item->data(Qt::UserRole).toInt()), k);
    notify(k.name.trimmed(), k.code, 4, k.unit.trimmed(), k.co2);
    common::basApi::SubImeMode(Text1, 0);
    DlgForms().Remove(objectName());
    event->accept();
    QDialog::closeEvent(event);
}

}  // namespace homeledger
