// The commands of frmList's tool bar and menus, the address-book selector and the hand-over.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basList.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/basStart.h"
#include "common/cards/frmListSet.h"
#include "common/print/basPrint3.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "socialbook/app/basStart.h"
#include "socialbook/app/frmOtukiai.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basAddress.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/basOtukiai.h"
#include "socialbook/list/ListPictures.h"
#include "socialbook/list/basListRead.h"
#include "socialbook/list/frmList.h"
#include "socialbook/list/frmListParts.h"
#include "socialbook/list/frmListSearch.h"

namespace socialbook {

namespace cc = common::cards;
namespace ms = common::basModalShow;
using namespace frmList_parts;

namespace {

// Whether a card whose reading is `yomi` lies in the kana tab shown: 0 every card, 1-10 the
// tab's kana row.
bool inKanaTab(int16_t kanaTab, const QString& yomi)
{
    // Tab 0 accepts any reading. Values outside 1 to 10, such as the initial -1 or the 99 set by
    // OtuToAddNotify, match no reading, so FncKanaTab is consulted only for a real kana row.
    if (kanaTab == 0) return true;
    if (kanaTab < 1 || kanaTab > 10) return false;
    return basOtukiai::FncKanaTab(yomi) == kanaTab;
}

}  // namespace

// The search window is kept in the QPointer m_search, which turns null when the window is
// destroyed. A live window is therefore reused, and a new one is created only after the last one
// is gone.
void frmList::SubListSearch()
{
    if (m_mainTab < 0) return;
    auto* search = qobject_cast<frmListSearch*>(m_search.data());
    if (!search) {
        search =
            common::WindowRegistry::CreateAs<frmListSearch>(QStringLiteral("frmListSearch"), this);
        if (!search) return;
        m_search = search;
    }
    // Handed over on each call, because a reused window may still hold the main tab of an earlier
    // search.
    search->ProActSubTabIdx(m_mainTab);
    search->show();
    search->raise();
    search->SubSearch1KeyDisp();
    search->SubSearch2KeyDisp();
    search->SubSearch1BeforeKeyDisp();
    search->SubSearch2BeforeKeyDisp();
}

void frmList::SubListPrint()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    QWidget* dialog = common::WindowRegistry::Create(QStringLiteral("frmPrintList"), nullptr);
    if (!dialog) return;
    frmOtukiai* main = cardWindow();
    // show() below returns at once, so disabling both windows is what keeps the user out of them
    // while the print dialog is open. EvtfrmPrintList_UnloadForm enables them again.
    setEnabled(false);
    if (main) main->setEnabled(false);
    // Closing has to destroy the dialog, since its destroyed signal is what enables the windows
    // again. If closing merely hid it, the list and the card window would stay disabled.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_print = dialog;
    connect(dialog, &QObject::destroyed, this, [this] { EvtfrmPrintList_UnloadForm(); });
    dialog->show();
}

void frmList::EvtfrmPrintList_UnloadForm()
{
    m_print = nullptr;
    setEnabled(true);
    if (frmOtukiai* main = cardWindow()) main->setEnabled(true);
}

void frmList::SubColumnOrder()
{
    // The modal flag is raised around the dialog, whose inner block destroys it before the flag
    // drops. The columns are then set anew, whichever way the dialog was left.
    ms::SubSetModalFlg(1);
    {
        cc::frmListSet dialog(this);
        dialog.ProCardIcon(ListPictures::mainTab(m_mainTab < 0 ? 0 : m_mainTab).pixmap(32, 32));
        dialog.exec();
    }
    ms::SubSetModalFlg(0);
    if (isEnabled()) grid->setFocus();
    // Redraw of grid2 stays off until the columns are set and both notifications have run, so the
    // intermediate states are not painted.
    grid2->setRedraw(false);
    SubListColumnSet();
    int sum = 0;
    for (int i = 0; i < grid->Cols(); ++i) sum += grid->ColWidth(i);
    // ListNotify takes its arguments by non-const reference, so the literals need named variables.
    int16_t one = 1;
    int16_t two = 2;
    QString zero = QStringLiteral("0");
    ListNotify(one, zero);
    ListNotify(two, zero);
    m_colWidthSum = sum;
    grid2->setRedraw(true);
}

void frmList::SubCardShow()
{
    frmOtukiai* main = cardWindow();
    if (!main) return;
    main->setVisibleMode(1);
    // A minimized window would stay minimized after show() alone, so it is restored first.
    if (main->isMinimized()) main->showNormal();
    main->show();
    main->raise();
}

void frmList::SubListHelp() { cc::basStart::SubShowHelp(this); }

void frmList::SubListClose() { close(); }

// Settles the card being edited, brings its list row up to date, lets the dialog write the file,
// and only then hides both windows, emits QuillLoad and closes the list. Answer 9 stops all of
// this before anything is changed.
void frmList::SubHagakiPrint()
{
    cc::CardState& c = card();
    const int16_t answer = cc::basCard::FncCardSaveCheck();
    if (answer == 9) return;
    // The list is touched only if the card belongs to the kana tab on show. With tab 3 shown and a
    // reading that falls in tab 5, no row is added or rewritten. Answer 1 adds a row, answer 2
    // rewrites the current one.
    if ((answer == 1 || answer == 2) && m_kanaTab != 99 && m_kanaTab != 11 &&
        inKanaTab(m_kanaTab, otukiai().AddressMainRec.Yomi1)) {
        if (answer == 1) {
            cc::basList::SubAddListRow();
        } else if (c.ListRow >= 0) {
            // SubSetListRow takes no arguments, so the target row is passed through the shared
            // card state. A ListRow of -1 means there is no current row, and the rewrite is
            // skipped.
            c.ListWriteRow = c.ListRow;
            cc::basList::SubSetListRow();
        }
    }
    c.ChgFlg = 0;
    auto* dialog =
        common::WindowRegistry::CreateAs<AddQuillDialog>(QStringLiteral("frmAddQuill"), this);
    if (!dialog) return;
    // exec() runs an event loop in which the dialog may be destroyed. The QPointer notices this,
    // while the plain dialog pointer would dangle, so widget is tested before dialog is used
    // again.
    QPointer<QWidget> widget = dynamic_cast<QWidget*>(dialog);
    dialog->ProQuillCallMode(1);
    // List rows count from 0 and stand one lower in the grid: ListLastRow 4 means grid rows 1 to
    // 5. ListLastRow is -1 for an empty list, which counts as nothing selected.
    const bool selected =
        c.ListLastRow >= 0 && cc::basOrb::FncSelectedCount(*grid, 1, c.ListLastRow + 1) > 0;
    if (selected) {
        ms::SubSetModalFlg(1);
        if (auto* modal = qobject_cast<QDialog*>(widget.data())) modal->exec();
        ms::SubSetModalFlg(0);
    }
    // Without a selection the dialog was never shown, yet the writing is still asked of it. A
    // false result leaves both windows open as they are.
    const bool written = widget && dialog->FncCallHagaki();
    if (widget) widget->deleteLater();
    if (!written) return;
    hide();
    if (frmOtukiai* main = cardWindow()) {
        main->setVisibleMode(0);
        main->hide();
    }
    QString csv = otukiai().DataRoot + QStringLiteral("orbwide.csv");
    Q_EMIT QuillLoad(csv);
    close();
}

// The hand-over without any dialog on screen: the dialog object is created only to write the file
// and is deleted at once. ULoadForm is emitted whether or not the writing succeeded.
void frmList::SubCallHagakiHide()
{
    auto* dialog =
        common::WindowRegistry::CreateAs<AddQuillDialog>(QStringLiteral("frmAddQuill"), nullptr);
    bool written = false;
    if (dialog) {
        written = dialog->SubCallHagakiHide();
        delete dynamic_cast<QWidget*>(dialog);
    }
    // The postcard program is started only on a file that was written whole.
    QString csv = otukiai().DataRoot + QStringLiteral("orbwide.csv");
    if (written) Q_EMIT QuillLoad2(csv);
    Q_EMIT ULoadForm();
}

void frmList::SubOtuAddStart()
{
    cc::CardState& c = card();
    if (c.ListLastRow < 0) {
        ms::FncMsgBox(QStringLiteral("一覧表にデータがありません"), ms::vbOKOnly, QString());
        return;
    }
    // Choice 1 takes all listed rows and is the default when nothing is selected or there is no
    // current row. Choice 2 takes the selected rows only, and other answers end the command.
    int16_t choice = 1;
    if (cc::basOrb::FncSelectedCount(*grid, 1, c.ListLastRow + 1) > 0 && c.ListRow != -1) {
        auto* sel =
            common::WindowRegistry::CreateAs<OtuAddSelDialog>(QStringLiteral("frmOtuAddSel"), this);
        if (!sel) return;
        choice = sel->FncShowModal(this);
        delete dynamic_cast<QWidget*>(sel);
    }
    if (choice != 1 && choice != 2) return;
    QStringList codes;
    // With ListLastRow 3, choice 2 and grid rows 2 and 4 selected, the codes come from list rows 1
    // and 3.
    for (int16_t r = 0; r <= c.ListLastRow; ++r)
        if (choice == 1 || grid->IsSelected(r + 1))
            codes << QString::number(cc::basList::FncGetRowRecSeqCd(r));
    auto* search =
        common::WindowRegistry::CreateAs<OtuAddDialog>(QStringLiteral("frmOtuAdd"), this);
    if (!search) return;
    auto* widget = dynamic_cast<QWidget*>(search);
    widget->setWindowFlag(Qt::Dialog, true);
    // The window is not modal and no pointer to it is kept here, so it has to delete itself on
    // closing.
    widget->setAttribute(Qt::WA_DeleteOnClose);
    search->ProActMainTabIdx(m_mainTab);
    widget->show();
    // The last index, not the count: two codes give 1.
    int32_t upper = int32_t(codes.size()) - 1;
    search->NotifyOtuAddSearch(codes, upper);
}

void frmList::OtuToAddNotify(std::vector<int32_t>& pRecSeqCd, int32_t& pDataNum)
{
    // pDataNum is a last index too, hence the + 1. With 5 entries, 2 copies three, -1 copies none,
    // and 9 is clamped to all five.
    m_persons.assign(
        pRecSeqCd.begin(),
        pRecSeqCd.begin() + std::clamp<int32_t>(pDataNum + 1, 0, int32_t(pRecSeqCd.size())));
    // Both copies of the tab number are set before the list is shown, on either path below.
    m_kanaTab = 99;
    otukiai().ListTab = 99;
    if (m_mainTab == 0) {
        // Already on the address book: the switch would not run, so the list is shown anew.
        SubListColumnSet();
        SubListShow();
        return;
    }
    SubMainTabClick(0);
}

// ---- the address-book selector
// -------------------------------------------------------------------

void frmList::SubAddressComboLoad()
{
    // Raised while clear() and addItem() move the current index by themselves, so that these
    // changes can be told from the user's choice.
    m_comboFilling = true;
    basAddress::SubAddressListLoad(1);
    cboAddressNm->clear();
    for (const AddressBookEntry& e : otukiai().AddressBookList)
        cboAddressNm->addItem(e.AddressNm, e.AddressCd);
    // The entry for a new book must stay last: the other methods recognise it by its position,
    // count() - 1, and not by its code 0.
    cboAddressNm->addItem(kNewBook, 0);
    otukiai().ActiveAddressCd = basAddress::FncActiveAddressCd(1);
    m_comboFilling = false;
}

void frmList::cboAddressNmClick()
{
    const int index = cboAddressNm->currentIndex();
    if (index < 0) return;
    if (index == cboAddressNm->count() - 1) {
        // The dialog waits for the family (at a start without a book, before the start has
        // told anything): what was refused so far is told first, naming each, and not again
        // when the start tells its own.
        ms::FncTellRefusedAsTheyCome();
        auto* dialog = common::WindowRegistry::CreateAs<AddressNameDialog>(
            QStringLiteral("frmAddressNm"), this);
        if (!dialog) return;
        dialog->ProEditType(0);
        // The index of the last entry equals the number of existing books: with three books it is
        // 3.
        dialog->ProAddressNum(int32_t(index));
        int16_t mode = 0;
        QString name;
        dialog->FncShowModal(this, mode, name);
        delete dynamic_cast<QWidget*>(dialog);
        EvtFrmAddressNm_ULoadForm(mode, name);
        return;
    }
    const int32_t code = cboAddressNm->itemData(index).toInt();
    basAddress::SubChangeAddressBook(code);
    SubListShow();
    cc::cards().CardNotifier->Notify(7);
}

void frmList::cmdAddressNmClick()
{
    const int index = cboAddressNm->currentIndex();
    // Neither an empty selection nor the new-book entry can be renamed.
    if (index < 0 || index == cboAddressNm->count() - 1) return;
    auto* dialog =
        common::WindowRegistry::CreateAs<AddressNameDialog>(QStringLiteral("frmAddressNm"), this);
    if (!dialog) return;
    ms::SubSetModalFlg(1);
    dialog->ProEditType(1);
    dialog->ProAddressNm(cboAddressNm->currentText());
    int16_t mode = 0;
    QString name;
    dialog->FncShowModal(this, mode, name);
    delete dynamic_cast<QWidget*>(dialog);
    ms::SubSetModalFlg(0);
    EvtFrmAddressNmChg_ULoadForm(mode, name);
}

void frmList::EvtFrmAddressNm_ULoadForm(int16_t pEditMode, const QString& pAddressNm)
{
    if (pEditMode != 1) {
        // Without a new book the first book is the one in use.
        cboAddressNm->setCurrentIndex(0);
        // If the new-book entry is the only one, it sits at index 0, and the click would open the
        // naming dialog again after each cancel.
        if (cboAddressNm->count() > 1) cboAddressNmClick();
        return;
    }
    const int index = cboAddressNm->count() - 1;
    int32_t code = 0;
    list::FncAddressBookCreate(pAddressNm, code);
    // The new-book entry itself becomes the new book, and a fresh one is added behind it. With two
    // books, index 2 takes the name and code, and the new-book entry moves to 3.
    cboAddressNm->setItemText(index, pAddressNm);
    cboAddressNm->setItemData(index, code);
    cboAddressNm->addItem(kNewBook, 0);
    // The shared list and its count are kept in step with the combo box, which is not reloaded
    // here.
    otukiai().AddressBookList.append(AddressBookEntry{code, pAddressNm});
    otukiai().AddressBookCount += 1;
    cboAddressNm->setCurrentIndex(index);
    // The index is no longer the last one, so this call takes the branch that switches books and
    // shows the list.
    cboAddressNmClick();
}

void frmList::EvtFrmAddressNmChg_ULoadForm(int16_t pEditMode, const QString& pAddressNm)
{
    const int index = cboAddressNm->currentIndex();
    if (pEditMode != 1 || index < 0 || index == cboAddressNm->count() - 1) return;
    const int32_t code = cboAddressNm->itemData(index).toInt();
    list::FncAddressBookRename(code, pAddressNm);
    cboAddressNm->setItemText(index, pAddressNm);
    // The shared list is matched by code, so it does not depend on the combo box's order.
    for (AddressBookEntry& e : otukiai().AddressBookList)
        if (e.AddressCd == code) e.AddressNm = pAddressNm;
}

}  // namespace socialbook
