/*
 * Shows the remark phrases in a list with an entry field and lets the user add, replace, delete
 * and reorder them. Each list item carries its phrase code as item data, and the handlers pass
 * that code to BikouBook, which does the storing; the list changes and BikouEdit is emitted only
 * once BikouBook reports success. Moving a phrase is the exception, as it changes just the list
 * until the order is saved. The first show loads the window, and SubUnload runs once on closing,
 * reached through closeEvent or done, to report the selected phrase. FncPickModal wraps this life
 * cycle for a caller that wants one phrase back.
 */
#include "homeledger/entryaids/frmBikouSet.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/entryaids/BikouBook.h"
#include "homeledger/entryaids/EntryAidsMessages.h"
#include "homeledger/entryaids/basBikou.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
const QString kSection = QStringLiteral("備考");
}  // namespace

frmBikouSet::frmBikouSet(QWidget* parent)
    : BikouSetWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowCloseButtonHint)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("備考"));
    lstBikou = new QListWidget(this);
    lstBikou->setObjectName(QStringLiteral("lstBikou"));
    txtBikou = new QLineEdit(this);
    txtBikou->setObjectName(QStringLiteral("txtBikou"));
    cmdInsert = new QPushButton(QStringLiteral("追加"), this);
    cmdInsert->setObjectName(QStringLiteral("insert"));
    cmdUpdate = new QPushButton(QStringLiteral("置換"), this);
    cmdUpdate->setObjectName(QStringLiteral("update"));
    cmdDel = new QPushButton(QStringLiteral("削除"), this);
    cmdDel->setObjectName(QStringLiteral("del"));
    const QString sortCaptions[3] = {QStringLiteral("並び替え"), QStringLiteral("↓"),
                                     QStringLiteral("↑")};
    // The index decides the role: 0 saves the order, 1 moves down and 2 moves up, as connected
    // below.
    for (int i = 0; i < 3; ++i) {
        cmdSort[i] = new QPushButton(sortCaptions[i], this);
        cmdSort[i]->setObjectName(QStringLiteral("cmdSort_%1").arg(i));
    }
    btn2 = new QPushButton(QStringLiteral("閉じる"), this);
    btn2->setObjectName(QStringLiteral("btn2"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    for (QPushButton* b : {cmdInsert, cmdUpdate, cmdDel, cmdSort[0], cmdSort[1], cmdSort[2], btn2})
        b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lstBikou, 0, 0, 4, 1);
    grid->addWidget(cmdSort[2], 0, 1);
    grid->addWidget(cmdSort[1], 1, 1);
    grid->addWidget(cmdSort[0], 2, 1);
    grid->addWidget(btn2, 3, 1);
    grid->addWidget(txtBikou, 4, 0);
    grid->addWidget(cmdInsert, 4, 1);
    grid->addWidget(cmdUpdate, 5, 1);
    grid->addWidget(cmdDel, 6, 1);
    // Ties the window to the size the layout asks for, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(lstBikou, &QListWidget::itemClicked, this, &frmBikouSet::onListClicked);
    connect(cmdInsert, &QPushButton::clicked, this, &frmBikouSet::onInsert);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmBikouSet::onUpdate);
    connect(cmdDel, &QPushButton::clicked, this, &frmBikouSet::onDelete);
    connect(cmdSort[2], &QPushButton::clicked, this, [this] { onMove(-1); });
    connect(cmdSort[1], &QPushButton::clicked, this, [this] { onMove(1); });
    connect(cmdSort[0], &QPushButton::clicked, this, &frmBikouSet::onSaveOrder);
    connect(btn2, &QPushButton::clicked, this, &QWidget::close);
    txtBikou->installEventFilter(this);
    common::basApi::SubLimitText(txtBikou, 60);
    // Replace and delete need a phrase from the list, so they stay off until one is clicked.
    cmdUpdate->setEnabled(false);
    cmdDel->setEnabled(false);
}

void frmBikouSet::showEvent(QShowEvent* event)
{
    // A show event can come again after the window was hidden; loading again would refill the list
    // and lose an order not yet saved.
    if (!m_loaded) SubLoad();
    QDialog::showEvent(event);
}

void frmBikouSet::SubLoad()
{
    m_loaded = true;
    common::basUniChgAnsi::SubLoadFormPos(this, kSection, 1500, 2000, 0, 0, kakei().SuitouIniPath);
    basBikou::SubSetBikouCombo(lstBikou);
    // SubUnload takes this entry out again by kFormName, which is also the object name set in the
    // constructor.
    DlgForms().Add(this);
    m_changed = false;
}

void frmBikouSet::SubResetEntry()
{
    txtBikou->clear();
    // Both the current item and the selection are cleared, because onUpdate and onDelete look at
    // the current item while other handlers also ask whether it is selected.
    lstBikou->setCurrentItem(nullptr);
    lstBikou->clearSelection();
    cmdInsert->setEnabled(true);
    cmdUpdate->setEnabled(false);
    cmdDel->setEnabled(false);
    txtBikou->setFocus();
}

void frmBikouSet::onListClicked()
{
    QListWidgetItem* item = lstBikou->currentItem();
    if (!item || !item->isSelected()) {
        cmdUpdate->setEnabled(false);
        return;
    }
    const QString text = platform::vb::Trim(item->text());
    txtBikou->setText(text);
    txtBikou->setFocus();
    // A phrase of blanks only is trimmed to nothing and leaves both buttons off.
    cmdUpdate->setEnabled(!text.isEmpty());
    cmdDel->setEnabled(!text.isEmpty());
}

void frmBikouSet::onInsert()
{
    // The text is brought into its stored form first, so the list, the message and the signal show
    // the same wording that is handed to BikouBook.
    const QString text = BikouBook::FncStoredText(txtBikou->text());
    int16_t code = 0;
    switch (BikouBook::FncAdd(text, code)) {
        case BikouBook::Result::Empty:
            return;
        case BikouBook::Result::Duplicate:
            homeledger::FncMsgBox(entrymsg::alreadyRegistered(text));
            return;
        case BikouBook::Result::Failed:
            homeledger::FncMsgBox(entrymsg::kBikouSaveFailed);
            return;
        case BikouBook::Result::Done:
            break;
    }
    // Naming the list as parent appends the item and gives the list ownership. The code has to be
    // attached as well, since replace, delete and saving the order read it from there.
    auto* item = new QListWidgetItem(text, lstBikou);
    item->setData(Qt::UserRole, int(code));
    m_changed = true;
    Q_EMIT BikouEdit(2, code, text);
    SubResetEntry();
}

void frmBikouSet::onUpdate()
{
    QListWidgetItem* item = lstBikou->currentItem();
    const QString text = BikouBook::FncStoredText(txtBikou->text());
    if (!item || text.isEmpty()) return;
    // The phrase keeps its code; only the wording behind it changes.
    const int16_t code = int16_t(item->data(Qt::UserRole).toInt());
    switch (BikouBook::FncReplace(code, text)) {
        case BikouBook::Result::Empty:
            return;
        case BikouBook::Result::Duplicate:
            homeledger::FncMsgBox(entrymsg::alreadyRegistered(text));
            return;
        case BikouBook::Result::Failed:
            homeledger::FncMsgBox(entrymsg::kBikouSaveFailed);
            return;
        case BikouBook::Result::Done:
            break;
    }
    // Reached only after the phrase was stored, so on a failure or a duplicate the list still
    // shows the old wording.
    item->setText(text);
    m_changed = true;
    Q_EMIT BikouEdit(3, code, text);
    SubResetEntry();
}

void frmBikouSet::onDelete()
{
    QListWidgetItem* item = lstBikou->currentItem();
    if (!item) return;
    const int16_t code = int16_t(item->data(Qt::UserRole).toInt());
    // Copied now because the item is gone by the time the signal needs its text.
    const QString text = item->text();
    if (BikouBook::FncDelete(code) != BikouBook::Result::Done) {
        homeledger::FncMsgBox(entrymsg::kBikouSaveFailed);
        return;
    }
    // takeItem hands ownership back to the caller, so the item must be deleted here.
    delete lstBikou->takeItem(lstBikou->row(item));
    // Qt may make a neighbouring phrase current after the removal; the reset drops it, so another
    // delete needs a new click.
    SubResetEntry();
    m_changed = true;
    Q_EMIT BikouEdit(1, code, text);
}

// Moves the selected phrase one row, up for -1 and down for 1, without storing anything;
// onSaveOrder does that.
void frmBikouSet::onMove(int step)
{
    QListWidgetItem* item = lstBikou->currentItem();
    if (!item || !item->isSelected()) return;
    const int row = lstBikou->row(item);
    const int other = row + step;
    if (other < 0 || other >= lstBikou->count()) return;
    QListWidgetItem* moved = lstBikou->takeItem(row);
    // The target index holds for both directions because the item is taken out first: in A, B, C,
    // moving A from 0 to 1 leaves B, C, and inserting at 1 gives B, A, C.
    lstBikou->insertItem(other, moved);
    // Selects the phrase again after its removal, so repeated clicks keep moving the same one and
    // onSaveOrder finds a selection.
    lstBikou->setCurrentItem(moved);
}

void frmBikouSet::onSaveOrder()
{
    QListWidgetItem* item = lstBikou->currentItem();
    if (!item || !item->isSelected()) return;
    // The codes are gathered from top to bottom, so their position in this list is the new display
    // order.
    QList<int16_t> codes;
    for (int i = 0; i < lstBikou->count(); ++i)
        codes << int16_t(lstBikou->item(i)->data(Qt::UserRole).toInt());
    if (BikouBook::FncSaveOrder(codes) != BikouBook::Result::Done) {
        homeledger::FncMsgBox(entrymsg::kBikouSaveFailed);
        return;
    }
    m_changed = true;
    // An order concerns the whole list, so code 0 and an empty text stand in for a single phrase.
    Q_EMIT BikouEdit(6, 0, QString());
}

bool frmBikouSet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtBikou) {
        if (event->type() == QEvent::FocusIn) common::basApi::SubImeMode(txtBikou, 1);
        if (event->type() == QEvent::FocusOut) common::basApi::SubImeMode(txtBikou, 0);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Swallows Enter so that it reaches neither the field nor the dialog's own key
            // handling. The focus events above are passed on as usual.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmBikouSet::closeEvent(QCloseEvent* event)
{
    // QDialog::closeEvent normally leads on to reject() and done(), which calls SubUnload a second
    // time; m_unloaded makes that call do nothing.
    SubUnload();
    QDialog::closeEvent(event);
}

void frmBikouSet::SetTyped(const QString& text) { txtBikou->setText(text); }

// Runs the editor modally and returns the phrase selected at closing, or an empty text. The editor
// must be created with new, as it is deleted here.
QString BikouSetWindow::FncPickModal(BikouSetWindow* editor, const QString& typed,
                                     bool& listChanged)
{
    listChanged = false;
    QString picked;
    // Loading at the first show does not touch the entry field, so text set before exec() is still
    // there when the window appears.
    editor->SetTyped(typed.trimmed());
    // Both connections write to variables of this call by reference, which holds because the
    // editor is destroyed before the function returns.
    connect(editor, &BikouSetWindow::BikouEdit, editor, [&listChanged] { listChanged = true; });
    connect(editor, &BikouSetWindow::ULoadForm, editor,
            [&picked](int, int code, const QString& phrase) {
                if (code != 0) picked = phrase;
            });
    // The pointer turns null if the editor is destroyed while exec() runs, for instance along with
    // its parent; the delete then does nothing instead of freeing it twice.
    const QPointer<BikouSetWindow> guard(editor);
    editor->exec();
    delete guard.data();
    return picked;
}

void frmBikouSet::done(int result)
{
    // Covers ways out that raise no close event, such as Escape, which goes through reject() to
    // here.
    SubUnload();
    QDialog::done(result);
}

void frmBikouSet::SubUnload()
{
    if (m_unloaded) return;
    m_unloaded = true;
    common::basUniChgAnsi::SubSaveFormPos(this, kSection, kakei().SuitouIniPath);
    QListWidgetItem* item = lstBikou->currentItem();
    // After an add, replace or delete the selection has been cleared, so closing straight away
    // reports code 0 and FncPickModal returns an empty text.
    const bool picked = item && item->isSelected();
    const int code = picked ? item->data(Qt::UserRole).toInt() : 0;
    const QString text = picked ? platform::vb::Trim(item->text()) : QString();
    Q_EMIT ULoadForm(m_changed ? 1 : 0, code, text);
    common::basApi::SubImeMode(txtBikou, 0);
    DlgForms().Remove(kFormName);
}

}  // namespace homeledger
