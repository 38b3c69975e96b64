// The card window's commands (新規, 追加保存, 上書保存, 削除, paging, print and the windows it
// opens) and the list window's members they keep in step.
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basCardDate.h"
#include "common/cards/basFixed.h"
#include "common/cards/basFixedForm.h"
#include "common/cards/basIniIO.h"
#include "common/cards/basLeadControl.h"
#include "common/cards/basList.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/frmPhoto.h"
#include "common/cards/frmSyurui.h"
#include "common/print/basPrint3.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/postdict/PostDict.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"
#include "socialbook/app/basMenu.h"
#include "socialbook/app/basOtukiaiForm.h"
#include "socialbook/app/frmOtukiai.h"
#include "socialbook/cards/OtukiaiCardRules.h"
#include "socialbook/cards/OtukiaiIcons.h"
#include "socialbook/cards/OtukiaiPrint.h"
#include "socialbook/cards/PostdictSearch.h"
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/OtukiaiMessages.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basMDBIoOrb.h"

namespace socialbook {

namespace cc = common::cards;
namespace ms = common::basModalShow;
using platform::vb::Trim;

// ---------------------------------------------------------------------------------------------
// The list window, reached through its own members

void frmOtukiai::listNotify(int16_t code) { cc::cards().ListNotifier->Notify(code); }

// Takes a grid row, which is one higher than the list row kept in ListRow: callers pass ListRow +
// 1. Without a list window the call does nothing.
void frmOtukiai::listSelect(int32_t gridRow)
{
    if (cc::CardListWindow* list = cc::listWindow()) list->ListSelNotify(1, 1, gridRow);
}

void frmOtukiai::listHighLight(int16_t mode)
{
    if (cc::CardListWindow* list = cc::listWindow()) list->SetHighLight(mode);
}

// Puts the list on another kana tab. The notification carries only the code 1, not the tab, so
// ListTab must hold the new tab before it goes out.
void frmOtukiai::switchListTo(int16_t tab)
{
    otukiai().ListTab = tab;
    listNotify(1);
}

// Brings one row in step with a saved card: 1 appends a row, 2 rewrites the current one, and other
// answers leave the list alone. With ListRow at -1 there is no current row, so an overwritten card
// changes nothing here.
void frmOtukiai::listAppendOrRewrite(int16_t answer)
{
    if (answer == 1) {
        cc::basList::SubAddListRow();
    } else if (answer == 2 && cc::cardState().ListRow >= 0) {
        // SubSetListRow takes no arguments; the row to rewrite is handed over through
        // ListWriteRow, so it is set first.
        cc::cardState().ListWriteRow = cc::cardState().ListRow;
        cc::basList::SubSetListRow();
    }
}

// ---------------------------------------------------------------------------------------------
// Commands

void frmOtukiai::SubNewCard()
{
    auto& s = otukiai();
    // A gift card only goes through the close check here; an answer of 9 is recorded in
    // SaveCancelFlg, and the focus returns to the first box either way.
    if (!isAddress()) {
        if (basOtukiai::FncCardCloseCheck() == 9) s.SaveCancelFlg = 1;
        SubSetFirstFocus();
        return;
    }
    // The old card is settled before anything is cleared. 9 stops the command with the card still
    // on screen, 1 and 2 mean it was added or overwritten and the list must follow, and other
    // answers go straight on to the empty card.
    const int16_t answer = cc::basCard::FncCardSaveCheck();
    if (answer == 9) {
        s.SaveErrFlg = 0;
        s.SaveCancelFlg = 1;
        return;
    }
    if (answer == 1 || answer == 2) {
        // The reading is copied while the record is still that of the saved card; SubCardNew below
        // starts another. It decides the tab: 99 takes the row as it is, while 0, 11 or a tab that
        // does not hold the reading makes the list switch to the card's own tab.
        const QString key = s.AddressMainRec.Yomi2;
        if (s.ListTab == 99)
            listAppendOrRewrite(answer);
        else if (s.ListTab == 0 || s.ListTab == 11 ||
                 !OtukiaiCardRules::FncTabHolds(s.ListTab, key))
            switchListTo(OtukiaiCardRules::FncCardTab(key));
        else
            listAppendOrRewrite(answer);
        if (cc::CardListWindow* list = cc::listWindow()) list->SubClearSearchKeys();
    }
    // The list lets go of the old row before the card is cleared: ListRow -1 means that no row
    // belongs to the card in view, so a later overwrite cannot land on the previous card's row.
    listHighLight(0);
    cc::cardState().ListRow = -1;
    listNotify(2);
    cc::basCard::SubCardNew();
    cc::basOrb::SubToolIconState();
    s.AddressMainRec.RecSeqCd = 0;
    SubSetFirstFocus();
}

// Mode 1 overwrites, but only a card already stored; with StoredFlg other than 1 it falls through
// to the adding branch, like any other mode. Overwriting keeps a card shown from the store in
// view, while adding ends on an empty card.
void frmOtukiai::SubSaveCard(int16_t mode)
{
    auto& s = otukiai();
    if (!isAddress()) {
        if (mode == 1 && cc::cardState().StoredFlg == 1)
            cc::basCard::SubCardUpdSave();
        else
            cc::basCard::SubCardAddSave();
        SubSetFirstFocus();
        return;
    }
    const QString name = Trim(AddTxt[0]->text());
    if (mode == 1 && cc::cardState().StoredFlg == 1) {
        // The answer "f" means the card did not pass its check; SaveErrFlg tells a caller such as
        // SubPageMove that the save did not happen.
        if (cc::basCard::FncCardCheck() == QStringLiteral("f")) {
            s.SaveErrFlg = 1;
            return;
        }
        s.SaveErrFlg = basOtukiai::FncSameNameCheck(QStringLiteral("上書き"), name, 1, 2);
        if (s.SaveErrFlg == 1) return;
        // The change state is replaced only for the length of the update, and the old value is
        // kept because a failed write must leave the card still marked as changed. Unlike adding,
        // overwriting does not require ChgFlg to be above 0.
        const int16_t before = cc::cardState().ChgFlg;
        cc::cardState().ChgFlg = 111;
        if (!cc::basCard::SubCardUpdate()) {
            // Nothing was written: the card, its change state and the list stay as they were.
            cc::cardState().ChgFlg = before;
            return;
        }
        // Tabs 99 and 0 keep the row where it is and rewrite it. Tab 11, or a tab that no longer
        // holds the reading, switches instead: if tab 3 is shown and the new reading belongs to
        // tab 5, the list moves to 5.
        const QString key = s.AddressMainRec.Yomi2;
        if (s.ListTab == 99 || s.ListTab == 0)
            listAppendOrRewrite(2);
        else if (s.ListTab == 11 || !OtukiaiCardRules::FncTabHolds(s.ListTab, key))
            switchListTo(OtukiaiCardRules::FncCardTab(key));
        else
            listAppendOrRewrite(2);
        if (cc::CardListWindow* list = cc::listWindow()) list->SubClearSearchKeys();
        cc::cardState().StoredFlg = 1;
        cc::cardState().ChgFlg = 0;
        // A card that was not shown from the store gives way to an empty one. SubNewCard runs its
        // own save check, so the stored and changed flags have to be settled before this call.
        if (m_cardShownFlg == 0) SubNewCard();
        SubSetFirstFocus();
        return;
    }
    // Adding needs a change: an untouched card is not stored a second time, and the command ends
    // without a message.
    if (cc::cardState().ChgFlg <= 0) return;
    if (cc::basCard::FncCardCheck() == QStringLiteral("f")) {
        s.SaveErrFlg = 1;
        return;
    }
    s.SaveErrFlg = basOtukiai::FncSameNameCheck(QStringLiteral("保存"), name, 1, 1);
    if (s.SaveErrFlg == 1) return;
    // Adding a card that is already stored makes a second card, so the insert must see StoredFlg 0
    // and code 0. The old flag, code and record are kept to be put back if it fails; otherwise the
    // card in view would lose its link to its stored original.
    const int16_t storedBefore = cc::cardState().StoredFlg;
    const int32_t codeBefore = cc::cardState().RecSeqCd;
    const AddressMainRecord mainBefore = s.AddressMainRec;
    cc::cardState().StoredFlg = 0;
    cc::cardState().RecSeqCd = 0;
    if (!cc::basCard::SubCardInsert()) {
        cc::cardState().StoredFlg = storedBefore;
        cc::cardState().RecSeqCd = codeBefore;
        s.AddressMainRec = mainBefore;
        return;
    }
    const QString key = s.AddressMainRec.Yomi2;
    if (s.ListTab == 99 || s.ListTab == 0) {
        cc::basList::SubAddListRow();
    } else if (s.ListTab == 11 || !OtukiaiCardRules::FncTabHolds(s.ListTab, key)) {
        // The entry of the kind in view is set before the list is told to switch. The size test
        // keeps a tab index beyond the array from writing outside it.
        auto& filter = cc::cards().ListState;
        if (size_t(m_tab) < filter.size()) filter[size_t(m_tab)] = 1;
        switchListTo(OtukiaiCardRules::FncCardTab(key));
    } else {
        cc::basList::SubAddListRow();
    }
    if (cc::CardListWindow* list = cc::listWindow()) list->SubClearSearchKeys();
    // The window moves on to an empty card, so the current row is dropped before the clearing and
    // the highlight is updated after it.
    cc::cardState().ListRow = -1;
    cc::basCard::SubCardNew();
    cc::basOrb::SubToolIconState();
    listHighLight(0);
    SubSetFirstFocus();
}

// Deletes the card in view and shows the one that takes its place in the list. The order matters:
// store first, then the row, then the row numbers, and only then the next card, which is found
// through those numbers.
void frmOtukiai::SubDeleteCard()
{
    if (!isAddress()) {
        cc::basCard::SubCardDeleteMenu();
        SubSetFirstFocus();
        return;
    }
    basMenu::SubTopMostShow(this, 1);
    const int16_t answer =
        ms::FncMsgBox(msg::kDeleteWithFamily, ms::vbYesNo | ms::vbExclamation, msg::kAppTitle);
    // Runs before the answer is looked at, so the SubTopMostShow call made ahead of the question
    // is matched on both Yes and No.
    basMenu::SubTopMostShow(this, 0);
    // Code 0 stands for a card that has not been stored, so there is nothing to delete even after
    // Yes.
    if (answer != ms::vbYes || cc::cardState().RecSeqCd == 0) return;
    if (!cc::basCard::SubCardDelete()) return;
    cc::CardListWindow* list = cc::listWindow();
    if (cc::cardState().ListRow != -1) {
        // The row is removed only if it still carries the deleted card's code, as the list may
        // show other rows by now. RecSeqCd is compared before SubCardNew starts a new card.
        if (cc::basList::FncGetRowRecSeqCd(cc::cardState().ListRow) == cc::cardState().RecSeqCd &&
            list && list->listGrid())
            list->listGrid()->RemoveItem(cc::cardState().ListRow + 1);
        --cc::cardState().ListLastRow;
    }
    cc::basCard::SubCardNew();
    cc::basOrb::SubToolIconState();
    // Picks the neighbour. Deleting row 4 of 0 to 4 leaves last row 3, so grid row 4 is selected
    // and ListRow becomes 3. Deleting row 2 leaves ListRow at 2, now the following card, in grid
    // row 3. Deleting the only row gives -1 and no selection.
    if (cc::cardState().ListLastRow < 0) {
        cc::cardState().ListRow = -1;
    } else if (cc::cardState().ListLastRow < cc::cardState().ListRow) {
        listSelect(cc::cardState().ListLastRow + 1);
        cc::cardState().ListRow = cc::cardState().ListLastRow;
    } else if (cc::cardState().ListRow >= 0) {
        listSelect(cc::cardState().ListRow + 1);
    }
    listNotify(2);
    // With no row left the empty card stays; otherwise the card now standing in the current row is
    // loaded by the code its row holds.
    if (cc::cardState().ListLastRow >= 0 && cc::cardState().ListRow >= 0) {
        const int32_t code = cc::basList::FncGetRowRecSeqCd(cc::cardState().ListRow);
        cc::basCard::SubCardDisp(code);
        cc::cardState().RecSeqCd = code;
    }
    SubSetFirstFocus();
}

// Saves what was changed, brings the list in step, then shows the card of the row that direction
// leads to. Each early return before the row is moved leaves the paging undone.
void frmOtukiai::SubPageMove(int16_t direction)
{
    auto& s = otukiai();
    if (!isAddress()) {
        // Gift cards page in the shared routine; the shared code then follows the gift record,
        // unless the move failed or the list is empty.
        if (cc::basCard::FncCardPageMove(direction) && cc::cardState().ListLastRow >= 0)
            cc::cardState().RecSeqCd = s.GiftRec.RecSeqCd;
        SubSetFirstFocus();
        return;
    }
    if (cc::cardState().ListLastRow == -1) return;
    listHighLight(1);
    const int16_t answer = cc::basCard::FncCardSaveCheck();
    if (answer == 9) {
        s.SaveErrFlg = 0;
        return;
    }
    if (answer == 1 || answer == 2) {
        // The save was asked for but refused, so paging stops on the same card; the flag is reset
        // so that the next attempt does not start with an old error.
        if (s.SaveErrFlg == 1) {
            s.SaveErrFlg = 0;
            return;
        }
        const QString key = s.AddressMainRec.Yomi2;
        // Only tabs 1 to 10 can lose a card through its reading; 0, 11 and 99 go to the ordinary
        // append or rewrite. Unlike SubNewCard, paging does not switch the tab, so a newly added
        // card that belongs elsewhere gets no row here.
        if (s.ListTab >= 1 && s.ListTab <= 10 && !OtukiaiCardRules::FncTabHolds(s.ListTab, key)) {
            // The card left the tab shown: an overwritten card's row goes.
            if (answer == 2 && cc::cardState().ListRow >= 0) {
                if (cc::CardListWindow* list = cc::listWindow(); list && list->listGrid())
                    list->listGrid()->RemoveItem(cc::cardState().ListRow + 1);
                --cc::cardState().ListLastRow;
            }
            listNotify(2);
            cc::cardState().ListRow = -1;
            cc::basCard::SubCardNew();
            cc::basOrb::SubToolIconState();
        } else {
            listAppendOrRewrite(answer);
        }
    }
    // Tested again because removing the row above may have emptied the list: with one row,
    // ListLastRow goes from 0 to -1 and there is no card to page to.
    if (cc::cardState().ListLastRow < 0) {
        cc::cardState().ChgFlg = 0;
        return;
    }
    // ListRow can be -1 here, after a card that left the tab or when an unlisted card was in view,
    // so the row is worked out from that state, the last row and the direction.
    cc::cardState().ListRow = OtukiaiCardRules::FncPageRow(cc::cardState().ListRow,
                                                           cc::cardState().ListLastRow, direction);
    cc::basCard::SubCardNew();
    listNotify(2);
    const int32_t code = cc::basList::FncGetRowRecSeqCd(cc::cardState().ListRow);
    cc::basCard::SubCardDisp(code);
    cc::cardState().RecSeqCd = code;
    listSelect(cc::cardState().ListRow + 1);
    SubSetFirstFocus();
}

void frmOtukiai::SubShowList()
{
    if (QWidget* list = cc::cardForms().ListForm) {
        list->showNormal();
        list->raise();
    }
}

void frmOtukiai::SubShowTopics()
{
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmAddTopics"), this);
    if (!w) return;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowFlag(Qt::Window);
    // The date goes over as a day count from 30 December 1899, day 0 of VB dates: 1 January 2000
    // is 36526. It is set before the window is shown.
    w->setProperty("SyokiDate", qlonglong(QDate(1899, 12, 30).daysTo(QDate::currentDate())));
    w->show();
}

void frmOtukiai::SubShowMemo()
{
    // One memo window at a time: if it is already registered among the dialogs, a second one is
    // not created.
    if (cc::cardForms().Dialogs.Item(QStringLiteral("frmCardMemo"))) return;
    if (QWidget* memo = common::WindowRegistry::Create(QStringLiteral("frmCardMemo"), this))
        memo->show();
}

void frmOtukiai::SubShowFamily()
{
    // The family window opens only for a card that passes its check, and only once.
    if (cc::basCard::FncCardCheck() == QStringLiteral("f")) return;
    if (cc::cardForms().Dialogs.Item(QStringLiteral("frmAddFamily"))) return;
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmAddFamily"), this);
    if (!w) return;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

void frmOtukiai::SubShowPhoto()
{
    auto* photo = common::WindowRegistry::CreateAs<cc::frmPhoto>(QStringLiteral("frmPhoto"), this);
    if (!photo) return;
    photo->setAttribute(Qt::WA_DeleteOnClose);
    photo->ProDispMode(0);
    photo->ProDispTYpe(QStringLiteral("0"));
    photo->ProPhotoNm(cc::cardState().PhotoNm);
    // The dialog's answer arrives here, after SubShowPhoto has returned. The new path is compared
    // with PhotoNm before replacing it; the other way round, no change of picture would be noticed
    // and the card would not count as changed.
    connect(photo, &cc::frmPhoto::PhotoUnload, this, [this](bool changed, const QString& path) {
        if (!changed) return;
        if (Trim(path) != cc::cardState().PhotoNm)
            cc::cardState().ChgFlg = cc::CardState::withPhotoDigit(cc::cardState().ChgFlg);
        cc::cardState().PhotoNm = path;
        cc::basLeadControl::SubLeadPicLoad(ImgPhoto, path);
        emit PhotoShown();
    });
    const QString ini = cc::basOrb::FncIniPath(1);
    // The default size is passed at 15 units to the pixel, VB's twips at 96 dpi: a height of 400
    // pixels becomes 6000.
    common::basUniChgAnsi::SubLoadFormPos(photo, QStringLiteral("OtukiaiPhoto"), 1400, 0,
                                          photo->height() * 15, photo->width() * 15, ini);
    // The lambda runs long after this function has ended, so it holds its own copy of the ini
    // path.
    connect(photo, &cc::frmPhoto::ULoadForm, this, [photo, ini] {
        common::basUniChgAnsi::SubSaveFormPos(photo, QStringLiteral("OtukiaiPhoto"), ini);
    });
    photo->setWindowModality(Qt::ApplicationModal);
    photo->show();
}

void frmOtukiai::SubPrintCard()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    // Printing works from the stored card's code, so a card without one is turned away with a
    // message before the dialog is built.
    if (cc::cardState().RecSeqCd == 0) {
        ms::FncMsgBox(msg::kChooseToPrint, ms::vbOKOnly, msg::kAppTitle);
        return;
    }
    auto* dialog = common::WindowRegistry::CreateAs<cc::frmPrint>(QStringLiteral("frmPrint"), this);
    if (!dialog) return;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->ProTitle(QStringLiteral("表示中の") + kindTitle() +
                     QStringLiteral("カードを印刷します"));
    dialog->ProPrintMukiFlg(1);
    // The dialog gets this window as its print owner, whose FncPrStart does the printing.
    dialog->SubSetForm(this);
    dialog->show();
}

void frmOtukiai::SubCloseCard() { close(); }

// The two address pages share one set of boxes. To change pages, the boxes are stored with mode 1
// while m_addrTab still names the old page, and are filled with mode 2 once it names the new one.
void frmOtukiai::SubAddrPage(int16_t mode)
{
    auto& page = m_addrBuf[size_t(m_addrTab)];
    // The order of the boxes is the order of the seven strings in a page. The empty second place
    // stands for AddTxt3, which is a QPlainTextEdit and needs its own calls.
    QLineEdit* boxes[] = {AddTxt[2], nullptr,    AddTxt[4], AddTxt[5],
                          AddTxt[9], AddTxt[10], AddTxt[11]};
    // Filling a box raises its change signal just as typing does, so m_filling marks the time it
    // lasts. The earlier value is put back rather than false, so a call made during a larger fill
    // does not end that fill's mark.
    const bool was = m_filling;
    m_filling = true;
    for (int i = 0; i < 7; ++i) {
        if (mode == 1)
            page[size_t(i)] = boxes[i] ? boxes[i]->text() : AddTxt3->toPlainText();
        else if (mode == 2) {
            if (boxes[i])
                boxes[i]->setText(page[size_t(i)]);
            else
                AddTxt3->setPlainText(page[size_t(i)]);
        }
    }
    m_filling = was;
}

// Index 0 searches by the postal code typed, any other index by the address text.
void frmOtukiai::SubShowPostdict(int16_t index)
{
    const QString key = index == 0 ? AddTxt[2]->text() : AddTxt3->toPlainText();
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmPostdict"), this);
    auto* dialog = dynamic_cast<PostdictSearch*>(w);
    // A window that is not a PostdictSearch cannot take the search; it is deleted here because it
    // was never shown and would otherwise stay until its parent goes.
    if (!dialog) {
        delete w;
        return;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SubSearch(index, key, [this](const QString& zip, const QString& address) {
        YubinNotify(zip, address);
    });
}

// The address is replaced in every case, the code only under the conditions below: with an empty
// code, or after No to the question, the new address stands beside the code already typed.
void frmOtukiai::YubinNotify(const QString& pZip, const QString& pAddress)
{
    AddTxt3->setPlainText(pAddress);
    // Seven full-width digits in the box equal the same code returned in half width.
    if (pZip.isEmpty() || platform::postdict::TypedCodeDigits(AddTxt[2]->text()) == pZip) return;
    // A code the family typed (full-width digits count) is completed without a word, but
    // replaced by another only when they say so.
    if (!platform::postdict::FoundCodeCompletes(AddTxt[2]->text(), pZip) &&
        ms::FncMsgBox(msg::kPostdictReplaceCode.arg(AddTxt[2]->text().trimmed(), pZip),
                      ms::vbYesNo | ms::vbQuestion, msg::kAppTitle) != ms::vbYes)
        return;
    AddTxt[2]->setText(pZip);
}

// Called back as the print owner. It prints the card whose code is current at that moment, by kind
// and code; the number passed in plays no part.
bool frmOtukiai::FncPrStart(int16_t pShoriNo)
{
    Q_UNUSED(pShoriNo);
    return OtukiaiPrint::FncPrintCard(kind(), cc::cardState().RecSeqCd);
}

}  // namespace socialbook
