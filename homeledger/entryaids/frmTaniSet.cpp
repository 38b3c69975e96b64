/*
 * Runs the unit dialog: its buttons change the list through TaniBook, and each stored change goes
 * out through SubNotify before the list on screen follows. The constructor builds the controls;
 * the first show calls SubLoad, which depends on hensyu and Text1 as the opener left them.
 * SubModeSet switches between editing and picking, but hensyu, not the current mode, decides
 * whether the window hides after a change. Hiding keeps the object and its loaded state, so a
 * later show does not load again. SubUnload does the closing work once, whichever way the window
 * ends.
 */
#include "homeledger/entryaids/frmTaniSet.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/cTani.h"
#include "homeledger/entryaids/EntryAidsMessages.h"
#include "homeledger/entryaids/TaniBook.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
const QString kTaniSection = QStringLiteral("単位");
// Ten blanks: the select mode's entry for "no unit".
const QString kNoUnit = QString(10, QLatin1Char(' '));
}  // namespace

frmTaniSet::frmTaniSet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("単位"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    btn1 = new QPushButton(QStringLiteral("編集ﾓｰﾄﾞへ"), this);
    btn1->setObjectName(QStringLiteral("btn1"));
    btn2 = new QPushButton(QStringLiteral("閉じる"), this);
    btn2->setObjectName(QStringLiteral("btn2"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    cmdInsert = new QPushButton(QStringLiteral("追加"), this);
    cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
    cmdUpdate = new QPushButton(QStringLiteral("置換"), this);
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    cmdDel = new QPushButton(QStringLiteral("削除"), this);
    cmdDel->setObjectName(QStringLiteral("cmdDel"));
    // Qt makes push buttons in a dialog auto-default, so Enter could press one that holds the
    // focus, 削除 included; this turns that off.
    for (QPushButton* b : {btn1, btn2, cmdInsert, cmdUpdate, cmdDel}) b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(List1, 0, 0, 3, 1);
    grid->addWidget(btn1, 0, 1);
    grid->addWidget(btn2, 1, 1);
    grid->addWidget(Text1, 3, 0);
    grid->addWidget(cmdInsert, 3, 1);
    grid->addWidget(cmdUpdate, 4, 1);
    grid->addWidget(cmdDel, 5, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(List1, &QListWidget::itemClicked, this, &frmTaniSet::onListClicked);
    connect(btn1, &QPushButton::clicked, this, &frmTaniSet::onModeButton);
    connect(btn2, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdInsert, &QPushButton::clicked, this, &frmTaniSet::onInsert);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmTaniSet::onUpdate);
    connect(cmdDel, &QPushButton::clicked, this, &frmTaniSet::onDelete);
    Text1->installEventFilter(this);
    common::basApi::SubLimitText(Text1, 10);
    // hensyu is not known yet, so edit mode is provisional here; SubLoad sets the mode that
    // counts.
    SubModeSet(true);
}

// For the starting mode and the blank entry the value must be set before the first show, since
// SubLoad uses it once. The hiding after a change looks at the value anew each time.
void frmTaniSet::setHensyu(int value) { hensyu = int16_t(value); }

void frmTaniSet::showEvent(QShowEvent* event)
{
    // The opener sets hensyu and the entry box between creating and showing the window.
    if (!m_loaded) SubLoad();
    QDialog::showEvent(event);
}

void frmTaniSet::SubLoad()
{
    m_loaded = true;
    // SubModeSet empties Text1, so a name put there by the opener is kept aside and put back after
    // the mode is set.
    const QString preset = Text1->text();
    common::basUniChgAnsi::SubLoadFormPos(this, kTaniSection, 1500, 2000, 0, 0,
                                          kakei().SuitouIniPath);
    SubModeSet(hensyu == 1);
    Text1->setText(preset);
    SubFillList();
    DlgForms().Add(this);
}

// Each row carries its unit code in Qt::UserRole, where the handlers read it back. The blank row
// has code 0 and trims to an empty name, so clicking it in edit mode leaves 置換 and 削除 disabled.
void frmTaniSet::SubFillList()
{
    List1->clear();
    if (hensyu != 1) {
        auto* blank = new QListWidgetItem(kNoUnit, List1);
        blank->setData(Qt::UserRole, 0);
    }
    for (const TaniRecord& r : TaniBook::FncList()) {
        auto* item = new QListWidgetItem(r.TaniNm, List1);
        item->setData(Qt::UserRole, int(r.TaniCd));
    }
}

void frmTaniSet::SubModeSet(bool edit)
{
    m_editMode = edit;
    Text1->setVisible(edit);
    cmdInsert->setVisible(edit);
    cmdUpdate->setVisible(edit);
    cmdDel->setVisible(edit);
    // Both buttons act on a chosen row, so they stay off after a switch until onListClicked sees a
    // row with a name.
    if (edit) {
        cmdUpdate->setEnabled(false);
        cmdDel->setEnabled(false);
    }
    btn1->setText(edit ? QStringLiteral("選択ﾓｰﾄﾞへ") : QStringLiteral("編集ﾓｰﾄﾞへ"));
    Text1->clear();
}

void frmTaniSet::onModeButton() { SubModeSet(!m_editMode); }

// onUpdate and onDelete work on currentItem(), which Qt keeps apart from the highlighted
// selection, so both are cleared.
void frmTaniSet::SubResetEntry()
{
    Text1->clear();
    List1->setCurrentItem(nullptr);
    List1->clearSelection();
    cmdInsert->setEnabled(true);
    cmdUpdate->setEnabled(false);
    cmdDel->setEnabled(false);
    Text1->setFocus();
}

void frmTaniSet::SubNotify(const QString& name, int16_t code, int16_t syorino)
{
    // The name goes out in a copy, so the caller's string stays as it is whatever happens to this
    // one.
    QString message = name;
    cTani().Notify(kFormName, message, code, syorino);
}

void frmTaniSet::onListClicked(QListWidgetItem* item)
{
    if (!item) return;
    const QString name = platform::vb::Trim(item->text());
    if (m_editMode) {
        Text1->setText(name);
        Text1->setFocus();
        cmdUpdate->setEnabled(!name.isEmpty());
        cmdDel->setEnabled(!name.isEmpty());
        return;
    }
    SubNotify(name, int16_t(item->data(Qt::UserRole).toInt()), 0);
    // Hiding does not run SubUnload: the pick is reported now, the closing (4) when the window is
    // really closed.
    hide();
}

void frmTaniSet::onInsert()
{
    // The form that FncStoredName returns is the one stored, reported and shown, not the raw text
    // of the box.
    const QString name = TaniBook::FncStoredName(Text1->text());
    if (name.isEmpty()) return;
    int16_t code = 0;
    switch (TaniBook::FncAdd(name, code)) {
        case TaniBook::Result::Duplicate:
            homeledger::FncMsgBox(entrymsg::alreadyRegistered(name));
            return;
        case TaniBook::Result::Done: {
            SubNotify(name, code, 2);
            // The new row goes to the end of the list; the order of FncList applies again when a
            // new window fills its list.
            auto* item = new QListWidgetItem(name, List1);
            item->setData(Qt::UserRole, int(code));
            // The switch is left with break, so SubResetEntry also empties the box of a hidden
            // window before its next show.
            if (hensyu != 1) hide();
            break;
        }
        default:
            // The name stays in the box so that nothing typed is lost.
            homeledger::FncMsgBox(entrymsg::kTaniSaveFailed);
            return;
    }
    SubResetEntry();
}

// Renames by code: the code stays and the name changes. If the row with code 4 goes from 個 to 本,
// subscribers get 本, 4 and 3.
void frmTaniSet::onUpdate()
{
    QListWidgetItem* item = List1->currentItem();
    const QString name = TaniBook::FncStoredName(Text1->text());
    if (!item || name.isEmpty()) return;
    const int16_t code = int16_t(item->data(Qt::UserRole).toInt());
    switch (TaniBook::FncRename(code, name)) {
        case TaniBook::Result::Duplicate:
            homeledger::FncMsgBox(entrymsg::alreadyRegistered(name));
            return;
        case TaniBook::Result::Done:
            SubNotify(name, code, 3);
            item->setText(name);
            if (hensyu != 1) hide();
            break;
        // The book has no unit to rename, so the row and the typed name stay as they are, without
        // a message.
        case TaniBook::Result::Missing:
            return;
        default:
            homeledger::FncMsgBox(entrymsg::kTaniSaveFailed);
            return;
    }
    SubResetEntry();
}

// The book deletes by name, while onUpdate goes by code. Subscribers still get both, read from the
// row before it is removed.
void frmTaniSet::onDelete()
{
    QListWidgetItem* item = List1->currentItem();
    if (!item) return;
    const QString name = platform::vb::Trim(item->text());
    const int16_t code = int16_t(item->data(Qt::UserRole).toInt());
    switch (TaniBook::FncDelete(name)) {
        case TaniBook::Result::Done:
            SubNotify(name, code, 1);
            if (hensyu != 1) hide();
            // takeItem hands the row over to the caller, so it has to be deleted here.
            delete List1->takeItem(List1->row(item));
            SubResetEntry();
            return;
        case TaniBook::Result::Failed:
            homeledger::FncMsgBox(entrymsg::kTaniSaveFailed);
            return;
        default:
            return;
    }
}

bool frmTaniSet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1) {
        if (event->type() == QEvent::FocusIn) common::basApi::SubImeMode(Text1, 1);
        if (event->type() == QEvent::FocusOut) common::basApi::SubImeMode(Text1, 0);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Both Enter keys end here and never reach the dialog's key handling; a typed name is
            // stored by a button.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// For a visible window QDialog::closeEvent goes on to done(), so SubUnload is called twice;
// m_unloaded lets the first call do the work.
void frmTaniSet::closeEvent(QCloseEvent* event)
{
    // A window hidden after a pick is closed without passing through done().
    SubUnload();
    QDialog::closeEvent(event);
}

void frmTaniSet::done(int result)
{
    SubUnload();
    QDialog::done(result);
}

void frmTaniSet::SubUnload()
{
    if (!m_unloaded) {
        m_unloaded = true;
        common::basUniChgAnsi::SubSaveFormPos(this, kTaniSection, kakei().SuitouIniPath);
        // With no current row the closing is reported with an empty name and code 0.
        QListWidgetItem* item = List1->currentItem();
        const QString name = item ? platform::vb::Trim(item->text()) : QString();
        SubNotify(name, item ? int16_t(item->data(Qt::UserRole).toInt()) : int16_t(0), 4);
        // The window can close while Text1 has the focus, so the input mode is set back here as
        // well as on FocusOut.
        common::basApi::SubImeMode(Text1, 0);
        DlgForms().Remove(kFormName);
    }
}

}  // namespace homeledger
