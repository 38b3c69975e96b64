/*
 * Runs the entry window for address cards and two kinds of gift card, with one set of methods that
 * branch on the tab in m_tab. load() subscribes the window to the card notifier, and CardNotify
 * then clears, shows, checks, stores or removes a card by moving values between the boxes and the
 * shared records of otukiai(). PROSelelct changes the kind together with its database, page and
 * choice lists. While the program itself writes to the boxes, m_filling is set so that this does
 * not count as an edit. Closing first settles the card in hand, then either hides this window
 * beside a working list or ends both windows.
 */
#include "socialbook/app/frmOtukiai.h"

#include <QAbstractButton>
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

#include "common/cards/CardDrafts.h"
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
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/text/NumberRead.h"
#include "platform/vb/Vb.h"
#include "socialbook/app/OtukiaiListWindow.h"
#include "socialbook/app/basMenu.h"
#include "socialbook/app/basOtukiaiForm.h"
#include "socialbook/cards/OtukiaiCardRules.h"
#include "socialbook/cards/OtukiaiIcons.h"
#include "socialbook/cards/OtukiaiPrint.h"
#include "socialbook/cards/PostdictSearch.h"
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/OtukiaiMessages.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basMDBAddress.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/basMDBOrbCom.h"

namespace socialbook {

namespace cc = common::cards;
namespace ms = common::basModalShow;
using platform::vb::Trim;

namespace {

// The position of a row is the tab number, while CardType is the number the databases and records
// go by. The two do not run in step: tab 1 is kind 103 and tab 2 is kind 102.
struct CardTab
{
    int16_t CardType;
    const char* TitleNm;
};
// The card-tab table: address book, gifts received, gifts given.
constexpr CardTab kCardTabs[] = {{101, "住所録"}, {103, "いただき物"}, {102, "おくり物"}};
// Has to equal the number of rows above, since it bounds the lookups below.
constexpr int16_t kCardTabCount = 3;

const QString kIniSection = QStringLiteral("Otukiai");

// A tab outside the table gives kind 0, which belongs to no card; PROSelelct takes a CardType of 0
// to mean that there is no database to close.
int16_t tabKind(int16_t tab)
{
    return tab >= 0 && tab < kCardTabCount ? kCardTabs[tab].CardType : int16_t(0);
}

QString tabTitle(int16_t tab)
{
    return tab >= 0 && tab < kCardTabCount ? QString::fromUtf8(kCardTabs[tab].TitleNm) : QString();
}

cc::CardState& card() { return cc::cardState(); }

// A date box's figure as the suite's number reader reads it (0 when it holds none), never the
// digits before a letter the family has not corrected.
int16_t number16(const QLineEdit* box)
{
    // The clamp comes before the cast because a larger figure does not fit 16 bits: 70000 is held
    // at 32767 instead of turning into some other number, and a negative figure becomes 0.
    return int16_t(std::clamp<double>(common::numberbox::FncBoxNumber(box), 0, 32767));
}

// 0 counts as no figure, so a date box left with 00 ends up empty, while 07 becomes 7.
QString nz(int v) { return v == 0 ? QString() : QString::number(v); }

}  // namespace

frmOtukiai::frmOtukiai(QWidget* parent) : OtukiaiWindow(parent)
{
    setObjectName(QStringLiteral("frmOtukiai"));
    buildWindow();
}

// The CardNameText callback captures this window, so it must not outlive it. When another card
// window is registered the callback is left alone, because load() of that window has set its own.
frmOtukiai::~frmOtukiai()
{
    // The notifier forgets a window that is gone by itself; a newer card window may already
    // be subscribed under the same name.
    if (!cc::cardForms().CardForm || cc::cardForms().CardForm == this)
        otukiai().CardNameText = nullptr;
}

// Relies on the address book being the first row of kCardTabs.
bool frmOtukiai::isAddress() const { return m_tab == 0; }
int16_t frmOtukiai::kind() const { return tabKind(m_tab); }
QString frmOtukiai::kindTitle() const { return tabTitle(m_tab); }

// ---------------------------------------------------------------------------------------------
// Life of the window

void frmOtukiai::GetTab(int16_t pFlg)
{
    // -1 asks for the tab that closeEvent stored when the window was last closed.
    int16_t tab = pFlg;
    if (pFlg == -1) tab = cc::basIniIO::FncGetCardTab(kIniSection);
    // The program only writes 0-2; any other stored value opens the address book.
    if (tab < 0 || tab >= kCardTabCount) tab = 0;
    m_tab = tab;
    if (!isAddress()) SubGiftChoicesReady();
    SubSetCardTabs();
    // Only the kind is noted here. The database of that kind is opened by PROSelelct(pTab), which
    // also arranges the page.
    card().CardType = tabKind(m_tab);
}

void frmOtukiai::SubSetCardTabs() { cc::cards().CardTabCount = kCardTabCount; }

// Brings the window up once; the later calls from PROSelelct return at the first test. The
// notifier, the shared form entries and the stored position are set before show(), so the window
// is already registered when it appears.
void frmOtukiai::load()
{
    if (isLoaded()) return;
    SubScaleImages();
    m_keyget = objectName();
    auto& c = cc::cards();
    c.CardNotifier = std::make_shared<cc::cCard>();
    c.CardNotifier->Add(this);
    cc::cardForms().CardForm = this;
    cc::cardForms().MainForm = this;
    cc::cardForms().Forms.Add(this);
    // The save question reads the name through this callback, so it gets the text in the box at
    // the moment of asking and not a copy from the time of loading.
    otukiai().CardNameText = [this] { return AddTxt[0] ? AddTxt[0]->text() : QString(); };
    const QString ini = cc::basOrb::FncIniPath(1);
    cc::basFixed::SubLoadFormTopLeft(this, kIniSection, 1400, 0, ini);
    cc::basOrb::SubCardGlobalInit();
    c.ListState.assign(size_t(kCardTabCount), 1);
    card().PhotoNm.clear();
    markLoaded();
    // At the session's end the card typed is kept as a draft, its close would ask about it.
    cc::CardDrafts::keep(this, [this] { return draftTitle(); });
    setCaption();
    show();
    m_visibleMode = 1;
}

// A gift card takes its name from the first gift box: お茶 on tab 2 gives "おくり物カード「お茶」", and an
// empty box gives "おくり物カード".
QString frmOtukiai::draftTitle() const
{
    const QString kindName = kindTitle() + QStringLiteral("カード");
    const QString name = Trim(isAddress() ? AddTxt[0]->text() : OtuTxt[0]->text());
    return name.isEmpty() ? kindName
                          : kindName + QStringLiteral("「") + name + QStringLiteral("」");
}

// Answers true only when the draft's values are in the boxes and the window has been brought
// forward. A window that is not loaded, a draft of a kind outside the table, a tab that could not
// be changed or a failed fill all answer false.
bool frmOtukiai::SubOpenDraft(const common::drafts::Draft& draft)
{
    if (!isLoaded()) return false;
    int16_t tab = -1;
    for (int16_t i = 0; i < kCardTabCount; ++i)
        if (tabKind(i) == cc::CardDrafts::cardTypeOf(draft)) tab = i;
    if (tab < 0) return false;
    // Another kind is chosen as the family chooses it, on the list's tab.
    if (tab != m_tab) {
        QWidget* list = cc::cardForms().ListForm;
        auto* icon =
            list ? list->findChild<QAbstractButton*>(QStringLiteral("ImgMainTabIcon%1").arg(tab))
                 : nullptr;
        if (icon) icon->click();
        // m_tab is read again because the click may not have changed the kind, or there was no
        // icon to click. Filling now would put the draft's values into the boxes of another kind.
        if (tab != m_tab) return false;
    }
    if (!cc::CardDrafts::fill(this, draft)) return false;
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    return true;
}

// Changes the kind in view, and the order of the steps matters. The old page is hidden while m_tab
// still names it, the old database is closed while CardType still holds its kind, and the new one
// is open before the choice lists are read from it. Afterwards the shared state describes a new
// card: number 0, not stored, not changed. A tab outside 0 to 2 is ignored.
void frmOtukiai::PROSelelct(int16_t pTab)
{
    if (pTab < 0 || pTab >= kCardTabCount) return;
    load();
    if (m_tab >= 0) SubArrangeKind(m_tab, false);
    m_tab = pTab;
    if (!isAddress()) SubGiftChoicesReady();
    // The address book chosen again with its file open keeps the file: closing and opening it
    // again would give the same connection.
    const bool keep =
        card().CardType == 101 && tabKind(pTab) == 101 && basMDBIoOrb::FncActiveBookOpen();
    if (card().CardType != 0 && !keep) basMDBIoOrb::FncDBClose(card().CardType);
    card().CardType = tabKind(pTab);
    if (!keep) basMDBIoOrb::SubDBOpen(card().CardType);
    SubSetChoiceLists(false);
    card().ChgFlg = 0;
    card().StoredFlg = 0;
    card().RecSeqCd = 0;
    SubArrangeKind(m_tab, true);
    setCaption();
    cc::basOrb::SubToolIconState();
}

// The caption, the label and the picture all follow m_tab; tabs 0 to 2 take the icons 30 to 32.
void frmOtukiai::setCaption()
{
    setWindowTitle(msg::kAppTitle + QStringLiteral("(") + kindTitle() + QStringLiteral(" カード)"));
    lblSubTabNm->setText(kindTitle());
    ImgSubTabIcon->setPixmap(OtukiaiIcons::toolIcon(30 + m_tab).pixmap(32, 32));
}

// Tabs 1 and 2 share the gift page, so a change between them hides and shows the same widget. The
// tab order is linked anew at each showing because btnGazou ends both chains and has to follow the
// last box of the page in view.
void frmOtukiai::SubArrangeKind(int16_t tab, bool visible)
{
    if (tab == 0) {
        m_address->setVisible(visible);
    } else {
        m_gift->setVisible(visible);
    }
    if (!visible) return;
    QList<QWidget*> order;
    if (tab == 0)
        order = {AddTxt[0],      AddTxt[1],      cboReki[0], txtNen[0],  txtTuki[0], txtHi[0],
                 AddTxt[6],      AddTxt[7],      cboPostNm,  AddTxt[2],  AddTxt3,    AddTxt[4],
                 AddTxt[5],      AddTxt[9],      AddTxt[10], AddTxt[11], SSTab1,     cboBunruiNm[1],
                 cboBunruiNm[2], cboBunruiNm[3], btnGazou};
    else
        order = {cboBunruiNmO,  cboReki[1], txtNen[1], txtTuki[1], txtHi[1],  cboFromPersonNm,
                 cboToPersonNm, OtuTxt[0],  OtuTxt[1], OtuTxt[2],  OtuTxt[3], btnGazou};
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    m_familyIcon->setVisible(tab == 0);
}

// Fills the choice boxes of the current kind from its database, which therefore has to be open.
// keepEra spares the era list of an address card and has no effect on gifts. The from and to boxes
// of a gift both take list 2. The card counts as new and unchanged afterwards.
void frmOtukiai::SubSetChoiceLists(bool keepEra)
{
    m_filling = true;
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind());
    if (isAddress()) {
        if (!keepEra) cc::basOrb::SubSetGengoCombo(cboReki[0]);
        for (uint8_t i = 1; i <= 3; ++i) cc::basOrb::SubSetKubunCombo(db, i, cboBunruiNm[i], 1, 0);
        cc::basOrb::SubSetKubunCombo(db, 4, cboPostNm, 1, 0);
    } else {
        cc::basOrb::SubSetGengoCombo(cboReki[1]);
        cc::basOrb::SubSetKubunCombo(db, 1, cboBunruiNmO, 1, 0);
        cc::basOrb::SubSetKubunCombo(db, 2, cboFromPersonNm, 1, 0);
        cc::basOrb::SubSetKubunCombo(db, 2, cboToPersonNm, 1, 0);
    }
    m_filling = false;
    // m_eraBefore names the era in which the year box is written at present. onEraClicked converts
    // from it, so each place that fills or clears the date has to set it again.
    m_eraBefore = QStringLiteral("西暦");
    card().StoredFlg = 0;
    card().ChgFlg = 0;
}

void frmOtukiai::SubSetFirstFocus()
{
    if (!isVisible() || !isEnabled()) return;
    if (isAddress())
        AddTxt[0]->setFocus();
    else
        cboBunruiNmO->setFocus();
}

// Becoming the active window clears the modal flag. While that flag is 1, closeEvent, FncFrmUnLoad
// and FrmUnload refuse to let the window go.
void frmOtukiai::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (isVisible()) m_visibleMode = 1;
        ms::SubSetModalFlg(0);
    }
    OtukiaiWindow::changeEvent(event);
}

// The two flags are cleared first so that the outcome of an earlier save is not taken for this
// one. The answer 9 is the one that keeps the window open.
bool frmOtukiai::runCloseCheck()
{
    auto& s = otukiai();
    s.SaveErrFlg = 0;
    s.SaveCancelFlg = 0;
    return basOtukiai::FncCardCloseCheck() != 9;
}

// Ends in one of three ways: refused, only hidden, or closed together with the list. A window that
// is not loaded or is already in its final close goes straight to the base class, so a close that
// comes back from the list does not ask the save question again.
void frmOtukiai::closeEvent(QCloseEvent* event)
{
    if (!isLoaded() || m_closing) {
        OtukiaiWindow::closeEvent(event);
        return;
    }
    if (ms::FncGetModalFlg() == 1) {
        event->ignore();
        return;
    }
    const QString ini = cc::basOrb::FncIniPath(1);
    // Position and tab are stored before the save question, so they are kept even when the user
    // then cancels the close.
    cc::basFixed::SubSaveFormTopLeft(this, kIniSection, ini);
    cc::basIniIO::SubSaveCardTab(kIniSection, m_tab);
    cc::cardForms().Dialogs.AllClose(QString());
    if (!runCloseCheck()) {
        event->ignore();
        // The list may have asked for this close while the card window was hidden. Showing it
        // brings the unsaved card back, and frmList::closeEvent reads the visible window as the
        // sign that the close was refused.
        show();
        return;
    }
    cc::CardListWindow* list = cc::listWindow();
    // Beside a working list the card window only steps aside. It stays loaded, subscribed and
    // registered, so it can be shown again without going through load().
    if (list && list->VisibleMode() == 1) {
        cc::cardForms().Dialogs.AllHide(QString());
        hide();
        m_visibleMode = 0;
        event->ignore();
        return;
    }
    // From here the close is final. The window is hidden before the list is closed, because the
    // list only hides itself while it finds a visible card window, and would then remain.
    m_closing = true;
    m_keyget.clear();
    hide();
    m_visibleMode = 0;
    cc::cards().CardNotifier->Remove(objectName());
    cc::cardForms().Forms.Remove(objectName());
    if (QWidget* other = cc::cardForms().ListForm; other && other != this) other->close();
    cc::basOrb::SubCardGlobalTerm();
    OtukiaiWindow::closeEvent(event);
    m_closing = false;
}

// Tells whether the window may go, without closing it: -1 for yes, 0 when the modal flag is set or
// the card was not settled. pFlg makes no difference.
int16_t frmOtukiai::FncFrmUnLoad(int16_t pFlg)
{
    Q_UNUSED(pFlg);
    if (ms::FncGetModalFlg() == 1) return 0;
    if (!runCloseCheck()) {
        show();
        return 0;
    }
    return -1;
}

// Serves the end request from clsOtukiai::FncEndCheck; pCancel becomes 1 when the window stays.
// SubNewCard settles the card in hand, and its outcome is read from the two flags cleared just
// before. The close() that follows still goes through closeEvent with its own tests.
void frmOtukiai::FrmUnload(int16_t& pCancel)
{
    if (ms::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    auto& s = otukiai();
    s.SaveErrFlg = 0;
    s.SaveCancelFlg = 0;
    SubNewCard();
    if (s.SaveErrFlg == 1 || s.SaveCancelFlg == 1) {
        pCancel = 1;
        show();
        return;
    }
    // The end request closes the pair: the list is no working window any more.
    m_closing = false;
    // A list that still counted as the working window would make closeEvent only hide the card. It
    // is therefore hidden and its visible mode set to 0 before close().
    cc::CardListWindow* list = cc::listWindow();
    QWidget* listForm = cc::cardForms().ListForm;
    if (list && listForm && list->VisibleMode() == 1) {
        listForm->hide();
        if (auto* shellList = qobject_cast<OtukiaiListWindow*>(listForm))
            shellList->setVisibleMode(0);
    }
    close();
    // isLoaded() shows whether the close went through, since closeEvent can still refuse it.
    pCancel = isLoaded() ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Card notifications

bool frmOtukiai::CardNotify(int16_t pShoriNo, QString& text)
{
    Q_UNUSED(text);
    const int16_t k = kind();
    bool ok = true;
    // 1 clears the boxes, 2 shows the record, 3 and 4 gather the boxes and store them, 5 removes
    // the card, 6 checks the entry and 7 renews an address card with its choice lists. Cases 3 to
    // 5 answer with the result of the data call and the others answer true; the verdict of 6 is
    // left in CheckAnswer as "t" or "f". Case 3 also takes over the record's number, so that later
    // commands refer to the card just stored.
    switch (pShoriNo) {
        case 1:
            if (isAddress())
                SubClearAddress();
            else
                SubClearGift();
            ImgPhoto->clearPicture();
            break;
        case 2:
            if (isAddress())
                SubShowAddress();
            else
                SubShowGift();
            showMemoAndPicture();
            break;
        case 3:
            if (isAddress()) {
                SubGetAddress();
                ok = OtukiaiCards::FncCardStore(101, false, card().MemoText, card().PhotoNm);
                card().RecSeqCd = otukiai().AddressMainRec.RecSeqCd;
            } else {
                SubGetGift();
                ok = OtukiaiCards::FncCardStore(k, false, card().MemoText, card().PhotoNm);
                card().RecSeqCd = otukiai().GiftRec.RecSeqCd;
            }
            break;
        case 4:
            if (isAddress())
                SubGetAddress();
            else
                SubGetGift();
            ok = OtukiaiCards::FncCardStore(k, true, card().MemoText, card().PhotoNm);
            break;
        case 5:
            ok = OtukiaiCards::FncCardRemove(k, card().RecSeqCd);
            break;
        case 6:
            if (isAddress())
                SubCheckAddressCard();
            else
                SubCheckGift();
            break;
        case 7:
            if (isAddress()) {
                cc::basCard::SubCardNew();
                SubSetChoiceLists(true);
            }
            break;
        default:
            break;
    }
    return ok;
}

// AddTxt has no box to clear at 3 and 8; the address text stands in its own box, AddTxt3. The year
// length goes back to 4 together with the era list, because entry 0 is the era with four-digit
// years.
void frmOtukiai::SubClearAddress()
{
    m_filling = true;
    for (int i : {0, 1, 2, 4, 5, 6, 7, 9, 10, 11}) AddTxt[size_t(i)]->clear();
    AddTxt3->clear();
    if (cboReki[0]->count() > 0) cboReki[0]->setCurrentIndex(0);
    txtNen[0]->clear();
    txtTuki[0]->clear();
    txtHi[0]->clear();
    common::numberbox::SubNumberBoxLength(txtNen[0], 4);
    for (int i = 1; i <= 3; ++i)
        if (cboBunruiNm[size_t(i)]->count() > 0) cboBunruiNm[size_t(i)]->setCurrentIndex(0);
    if (cboPostNm->count() > 0) cboPostNm->setCurrentIndex(0);
    m_cardShownFlg = 0;
    // Both buffered pages are emptied along with the boxes. Otherwise a change of page would bring
    // back the address of the card shown before.
    for (auto& page : m_addrBuf) page.fill(QString());
    m_filling = false;
    m_eraBefore = QStringLiteral("西暦");
    cc::basCard::SubSetHukidasi(QString(), this);
    imgHukidasi->hide();
    card().PhotoNm.clear();
}

void frmOtukiai::SubShowAddress()
{
    const OtukiaiState& s = otukiai();
    const AddressMainRecord& m = s.AddressMainRec;
    m_filling = true;
    cc::basOrb::SubSetDateBox(m.BirthRekiFlg, m.BirthYear, m.BirthMonth, m.BirthDay, cboReki[0],
                              txtNen[0], txtTuki[0], txtHi[0]);
    // Read after SubSetDateBox, which sets the era of the stored date, so a later change of era
    // converts from the one on display.
    m_eraBefore = Trim(cboReki[0]->currentText());
    AddTxt[0]->setText(m.PersonNm);
    AddTxt[1]->setText(m.Yomi1);
    cboBunruiNm[1]->setEditText(m.BunruiNm1);
    cboBunruiNm[2]->setEditText(m.BunruiNm2);
    cboBunruiNm[3]->setEditText(m.BunruiNm3);
    AddTxt[6]->setText(m.OfficeNm);
    AddTxt[7]->setText(m.UnitNm);
    cboPostNm->setEditText(m.PostNm);
    const AddressPlaceRecord* places[] = {&s.HomeRec, &s.WorkRec};
    for (int p = 0; p < 2; ++p) {
        const AddressPlaceRecord& r = *places[p];
        // The order of these seven values is fixed: SubGetAddress reads them back by index, from 0
        // for the zip code to 6 for the e-mail address. Page 0 is the home and page 1 the
        // workplace.
        m_addrBuf[size_t(p)] = {r.Zip,
                                r.Address,
                                r.Tel,
                                r.Fax,
                                r.KeitaiTel1,
                                r.KeitaiTel2,
                                s.AddressWebRec.Email[size_t(p)]};
    }
    m_cardShownFlg = 1;
    // Both pages are in the buffer by now; this call puts the one in view into the boxes. It stays
    // inside m_filling so that showing a card does not mark it as changed.
    SubAddrPage(2);
    m_filling = false;
}

// Gathers the boxes into the shared records from which CardNotify then has the card stored. The
// records first get a known base, cleared values for a new card or its own stored values for an
// existing one, and only what the window shows is written over that base.
void frmOtukiai::SubGetAddress()
{
    OtukiaiState& s = otukiai();
    if (card().StoredFlg == 0) {
        const int32_t code = OtukiaiCards::FncNextCardCode(101);
        // A new card starts from the cleared values: the number labels, the honorifics and
        // the e-mail labels that the window does not show are still stored with it.
        basMDBOrbCom::SubMainClear();
        basMDBAddress::SubAddressClear(s.HomeRec, 1);
        basMDBAddress::SubAddressClear(s.WorkRec, 2);
        basMDBAddress::SubWebAddressClear();
        basMDBAddress::SubBunruiClear();
        s.AddressMainRec.RecSeqCd = code;
    } else if (!OtukiaiCards::FncCardRead(101, card().RecSeqCd)) {
        // The list reads its rows into the same records: a stored card is collected from its
        // own stored values, read again, so no other card's columns go with it.
        s.AddressMainRec.RecSeqCd = card().RecSeqCd;
    }
    AddressMainRecord& m = s.AddressMainRec;
    m.PersonNm = Trim(AddTxt[0]->text());
    m.Yomi1 = Trim(AddTxt[1]->text());
    m.Yomi2 = OtukiaiCardRules::FncYomiKey(m.Yomi1);
    m.BunruiNm1 = Trim(cboBunruiNm[1]->currentText());
    m.BunruiNm2 = Trim(cboBunruiNm[2]->currentText());
    m.BunruiNm3 = Trim(cboBunruiNm[3]->currentText());
    m.OfficeNm = Trim(AddTxt[6]->text());
    m.UnitNm = Trim(AddTxt[7]->text());
    m.PostNm = Trim(cboPostNm->currentText());
    cc::basCard::SubGetCardDate(Trim(cboReki[0]->currentText()), number16(txtNen[0]),
                                number16(txtTuki[0]), number16(txtHi[0]), m.BirthRekiFlg,
                                m.BirthYear, m.BirthMonth, m.BirthDay);
    // The page in view has its latest text only in the boxes. It has to go into m_addrBuf before
    // the loop below reads the buffer, or what was typed since the last change of page would be
    // missing.
    SubAddrPage(1);
    AddressPlaceRecord* places[] = {&s.HomeRec, &s.WorkRec};
    for (int p = 0; p < 2; ++p) {
        AddressPlaceRecord& r = *places[p];
        const auto& b = m_addrBuf[size_t(p)];
        // Both places, and the web record below, carry the number of the main record, which ties
        // them to the same card. Of the buffered values the address alone is taken without
        // trimming.
        r.RecSeqCd = m.RecSeqCd;
        r.Zip = Trim(b[0]);
        r.Address = b[1];
        r.Tel = Trim(b[2]);
        r.Fax = Trim(b[3]);
        r.KeitaiTel1 = Trim(b[4]);
        r.KeitaiTel2 = Trim(b[5]);
        s.AddressWebRec.Email[size_t(p)] = Trim(b[6]);
    }
    s.AddressWebRec.RecSeqCd = m.RecSeqCd;
}

void frmOtukiai::SubCheckAddressCard()
{
    // A name of blanks alone is no name: the card would be stored without one.
    if (!Trim(AddTxt[0]->text()).isEmpty()) {
        // A date the family has not corrected is told naming its box, never stored as 0.
        const bool numbers = common::numberbox::FncCheckNumberBoxes(this, msg::kAppTitle);
        // A birthday the calendar does not have (month 13, 31 April) is told naming it, never
        // stored as another date.
        const bool date =
            numbers && cc::basOrb::FncCardDateCheck(cboReki[0]->currentIndex(), txtNen[0],
                                                    txtTuki[0], txtHi[0], QStringLiteral("誕生日"));
        // The date is tested only after the number boxes have passed, so an unreadable figure is
        // reported once and not again as a wrong date. CheckAnswer carries the verdict, since
        // CardNotify answers true for a check either way.
        card().CheckAnswer = date ? QStringLiteral("t") : QStringLiteral("f");
        return;
    }
    ms::FncMsgBox(msg::kNameMissing, ms::vbExclamation, msg::kAppTitle);
    AddTxt[0]->setFocus();
    card().CheckAnswer = QStringLiteral("f");
}

// Serves both gift kinds, which share these boxes. Each choice box is tested for entries before
// its first one is selected, because a list may still be empty.
void frmOtukiai::SubClearGift()
{
    m_filling = true;
    if (cboReki[1]->count() > 0) cboReki[1]->setCurrentIndex(0);
    txtNen[1]->clear();
    txtTuki[1]->clear();
    txtHi[1]->clear();
    common::numberbox::SubNumberBoxLength(txtNen[1], 4);
    for (QLineEdit* box : OtuTxt) box->clear();
    for (QComboBox* box : {cboToPersonNm, cboBunruiNmO, cboFromPersonNm})
        if (box->count() > 0) box->setCurrentIndex(0);
    m_filling = false;
    m_eraBefore = QStringLiteral("西暦");
    cc::basCard::SubSetHukidasi(QString(), this);
    imgHukidasi->hide();
    card().PhotoNm.clear();
}

void frmOtukiai::SubShowGift()
{
    const GiftRecord& g = otukiai().GiftRec;
    m_filling = true;
    cc::basOrb::SubSetDateBox(g.GiftRekiFlg, g.GiftYear, g.GiftMonth, g.GiftDay, cboReki[1],
                              txtNen[1], txtTuki[1], txtHi[1]);
    m_eraBefore = Trim(cboReki[1]->currentText());
    cboBunruiNmO->setEditText(g.BunruiNm);
    cboFromPersonNm->setEditText(g.FromPersonNm);
    cboToPersonNm->setEditText(g.ToPersonNm);
    OtuTxt[0]->setText(g.SinaNm);
    OtuTxt[2]->setText(g.OkaesiNm);
    // A price of 0 means that none was given and is not written to its box. The box must therefore
    // be empty beforehand, as SubClearGift leaves it.
    if (g.SPrice != 0) OtuTxt[1]->setText(QString::number(g.SPrice));
    if (g.OPrice != 0) OtuTxt[3]->setText(QString::number(g.OPrice));
    m_filling = false;
}

void frmOtukiai::SubGetGift()
{
    GiftRecord& g = otukiai().GiftRec;
    if (card().StoredFlg == 0) {
        // Received and given gifts share this one record, so a new card starts from an empty one
        // and takes the next number of its own kind, 103 or 102.
        g = GiftRecord{};
        g.RecSeqCd = OtukiaiCards::FncNextCardCode(kind());
    } else {
        // The gift list reads its rows into the same record: the card shown keeps its number.
        g.RecSeqCd = card().RecSeqCd;
    }
    cc::basCard::SubGetCardDate(Trim(cboReki[1]->currentText()), number16(txtNen[1]),
                                number16(txtTuki[1]), number16(txtHi[1]), g.GiftRekiFlg, g.GiftYear,
                                g.GiftMonth, g.GiftDay);
    g.BunruiNm = Trim(cboBunruiNmO->currentText());
    g.FromPersonNm = Trim(cboFromPersonNm->currentText());
    g.ToPersonNm = Trim(cboToPersonNm->currentText());
    g.SinaNm = Trim(OtuTxt[0]->text());
    g.OkaesiNm = Trim(OtuTxt[2]->text());
    g.SPrice = platform::vb::CLng(common::numberbox::FncBoxNumber(OtuTxt[1]));
    g.OPrice = platform::vb::CLng(common::numberbox::FncBoxNumber(OtuTxt[3]));
}

// A category made up of blanks counts as missing and is asked for before anything else. The
// amounts come next, and the date is tested only when they can be read.
void frmOtukiai::SubCheckGift()
{
    if (!Trim(cboBunruiNmO->currentText()).isEmpty()) {
        // An amount the family has not corrected is told, never stored as 0.
        const bool numbers = common::numberbox::FncCheckNumberBoxes(this, msg::kMessageTitle);
        const bool date =
            numbers && cc::basOrb::FncCardDateCheck(cboReki[1]->currentIndex(), txtNen[1],
                                                    txtTuki[1], txtHi[1], QStringLiteral("日付"));
        card().CheckAnswer = date ? QStringLiteral("t") : QStringLiteral("f");
        return;
    }
    ms::FncMsgBox(msg::kCategoryMissing, ms::vbExclamation, msg::kMessageTitle);
    cboBunruiNmO->setFocus();
    card().CheckAnswer = QStringLiteral("f");
}

void frmOtukiai::showMemoAndPicture()
{
    cc::basCard::SubSetHukidasi(card().MemoText, this);
    // Whether the balloon shows depends on the label's text after the call above and not on
    // MemoText, so a memo that leaves nothing to read shows no empty balloon.
    imgHukidasi->setVisible(!Trim(lblHukidasi->text()).isEmpty());
    if (Trim(card().PhotoNm).isEmpty())
        cc::basLeadControl::SubLeadPicClear(ImgPhoto);
    else
        cc::basLeadControl::SubLeadPicLoad(ImgPhoto, card().PhotoNm);
}

// ---------------------------------------------------------------------------------------------
// Entry fields

void frmOtukiai::markChanged()
{
    // Text set by the program changes the boxes too. Without this test, showing a stored card
    // would already mark it as changed and closing it would raise the save question.
    if (m_filling) return;
    card().ChgFlg = 1;
}

// Builds the reading while the name is typed by adding the input method's reading of each entry to
// what is already there, cut at 20. The lock set at the end keeps further changes from the same
// keystroke from adding a reading twice; eventFilter opens it for the next one. Emptying the name
// empties the reading as well.
void frmOtukiai::onNameChanged()
{
    if (m_filling) return;
    markChanged();
    if (AddTxt[0]->text().isEmpty()) {
        AddTxt[1]->clear();
        return;
    }
    if (!m_readingLock) {
        const QString reading =
            Trim(AddTxt[1]->text()) + common::basApi::FncGetImeReading(AddTxt[0]);
        AddTxt[1]->setText(platform::text::cutCp932(reading, 20));
    }
    m_readingLock = true;
}

void frmOtukiai::onNumberChanged(QLineEdit* box)
{
    if (m_filling) return;
    // A number box keeps what is no number for the family to correct; it tells it itself.
    if (common::numberbox::FncIsNumberBox(box)) {
        markChanged();
        return;
    }
    const QString t = Trim(box->text());
    bool ok = false;
    t.toInt(&ok);
    // A plain box is emptied as soon as its text is no whole number, so 12a leaves nothing; the
    // next line does the same for a text of blanks alone.
    if (!t.isEmpty() && !ok) box->clear();
    if (t.isEmpty() && !box->text().isEmpty()) box->clear();
    markChanged();
}

// Moves the focus on while a date is typed. index is 0 for the birthday and 1 for the gift date,
// part is 0, 1 or 2 for year, month or day. With a year length of 4, the last digit of 2024 leads
// on to the month. Only digit keys count, so releasing Tab or an arrow key in a full box does not
// push the focus further.
void frmOtukiai::onDateKeyUp(int index, int part, int key)
{
    const int era = cboReki[size_t(index)]->currentIndex();
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
    if (part == 0) {
        // A year beyond its era (昭和 70) stays whole, typed too, for storing to refuse naming
        // the date: its first digit would be another year.
        if (digit && txtNen[size_t(index)]->text().size() >=
                         common::numberbox::FncNumberBoxLength(txtNen[size_t(index)]))
            txtTuki[size_t(index)]->setFocus();
    } else if (!digit) {
        // A month or a day above what can be is cut back to its first digit as it is typed; put
        // in at once (a paste, a commit) it is left whole for storing to refuse naming the date:
        // its first digit would be another date.
        return;
    } else if (part == 1) {
        cc::basOrb::SubChkMonthInput(txtTuki[size_t(index)]);
        // The length is read after the month check. A typed 13 has been cut back to 1 by then, so
        // the focus stays in the month box; 12 goes on to the day.
        if (digit && txtTuki[size_t(index)]->text().size() >= 2) txtHi[size_t(index)]->setFocus();
    } else {
        cc::basOrb::SubChkDayInput(era, txtNen[size_t(index)]->text(),
                                   txtTuki[size_t(index)]->text(), txtHi[size_t(index)]);
    }
}

// The conversion needs the former era, so m_eraBefore is replaced only after SubRekiChange has
// used it. The first entry of the era list allows four digits for the year and the others two.
void frmOtukiai::onEraClicked(int index)
{
    QComboBox* era = cboReki[size_t(index)];
    cc::basOrb::SubRekiChange(txtNen[size_t(index)], txtTuki[size_t(index)], txtHi[size_t(index)],
                              era, m_eraBefore);
    common::numberbox::SubNumberBoxLength(txtNen[size_t(index)], era->currentIndex() == 0 ? 4 : 2);
    m_eraBefore = Trim(era->currentText());
    card().ChgFlg = 1;
    if (txtNen[size_t(index)]->isVisible() && isEnabled()) txtNen[size_t(index)]->setFocus();
}

void frmOtukiai::onChoiceClicked(QComboBox* box)
{
    const QString chosen = box->currentText();
    const bool edit = chosen == QStringLiteral("<<編集>>");
    const bool names = chosen == QStringLiteral("<<住所録の名前>>");
    if (!edit && !names) {
        markChanged();
        return;
    }
    // kubun selects the list the dialog works on and matches the numbers used in
    // SubSetChoiceLists: 1 to 3 are the address categories and 4 the position, while for gifts 1
    // is the category and 2 the names. 100 and 101 stand for names from the address book, for the
    // from and the to box.
    int kubun = 0;
    QString title;
    QComboBox* second = nullptr;
    if (isAddress()) {
        for (int i = 1; i <= 3; ++i)
            if (box == cboBunruiNm[size_t(i)]) {
                kubun = i;
                // Adding i to the full-width zero gives a full-width digit, so the second category
                // box has the title "住所録：分類２".
                title = QStringLiteral("住所録：分類") + QString(QChar(u'０' + i));
            }
        if (box == cboPostNm) {
            kubun = 4;
            title = QStringLiteral("住所録：役職");
        }
    } else if (box == cboBunruiNmO) {
        kubun = 1;
        title = kindTitle() + QStringLiteral("：分類");
    } else {
        const bool from = box == cboFromPersonNm;
        const QString who = from ? QStringLiteral("：誰から") : QStringLiteral("：誰に");
        if (names) {
            kubun = from ? 100 : 101;
            title = kindTitle() + who + QStringLiteral("<<住所録の名前>>");
        } else {
            kubun = 2;
            title = kindTitle() + who;
            // The from and to boxes are filled from the same list, so the dialog is given the
            // other box as well.
            second = from ? cboToPersonNm : cboFromPersonNm;
        }
    }
    // The chosen entry is a command and must not remain in the box, where it would be stored as a
    // category or a name. m_filling goes back to its former value and not simply to false, so a
    // fill that is already running keeps its protection.
    const bool was = m_filling;
    m_filling = true;
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    m_filling = was;
    auto* dialog =
        common::WindowRegistry::CreateAs<cc::frmSyurui>(QStringLiteral("frmSyurui"), this);
    if (dialog) {
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->SubDispWindow(basMDBIoOrb::FncGetDBIO(kind()), uint8_t(kubun), 0, title, box,
                              second, nullptr);
        dialog->show();
    }
    markChanged();
}

// The boxes go into the buffer while m_addrTab still names the old page; with the number changed
// first, the home address would be kept as the workplace. ChgFlg is put back because rewriting the
// boxes for another page is no edit.
void frmOtukiai::onPageClicked(int page)
{
    if (page == m_addrTab) return;
    const int16_t saved = card().ChgFlg;
    SubAddrPage(1);
    m_addrTab = int16_t(page);
    SubAddrPage(2);
    card().ChgFlg = saved;
}

// Watches the boxes and icons without swallowing anything: each event goes on to the base class at
// the end. The filter runs before the widget handles the event, so the locks set here already
// apply when the text changes.
bool frmOtukiai::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == AddTxt[0]) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // A deleting key changes the name too, and without the lock onNameChanged would add to
            // the reading while characters are being removed.
            if (key == Qt::Key_Backspace || key == Qt::Key_Delete) m_readingLock = true;
        } else if (event->type() == QEvent::KeyRelease) {
            m_readingLock = false;
        } else if (event->type() == QEvent::InputMethod) {
            // A commit of the input method is one keystroke of its own.
            if (!static_cast<QInputMethodEvent*>(event)->commitString().isEmpty())
                m_readingLock = false;
        }
    }
    if (event->type() == QEvent::KeyRelease) {
        for (int i = 0; i < 2; ++i) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (watched == txtNen[size_t(i)]) onDateKeyUp(i, 0, key);
            if (watched == txtTuki[size_t(i)]) onDateKeyUp(i, 1, key);
            if (watched == txtHi[size_t(i)]) onDateKeyUp(i, 2, key);
        }
    }
    if (event->type() == QEvent::FocusOut) {
        for (int i = 0; i < 2; ++i)
            for (QLineEdit* box : {txtNen[size_t(i)], txtTuki[size_t(i)], txtHi[size_t(i)]})
                if (watched == box) {
                    // A figure shows without its leading zeros once left; a text that is no
                    // number stays as it is, for the family to correct (the box told it).
                    const platform::text::NumberReading r =
                        platform::text::readNumber(box->text(), platform::text::NumberKind::Whole);
                    if (r.status == platform::text::NumberReading::NotANumber) continue;
                    // The clamp keeps the figure within what int can hold before it is converted.
                    // m_filling is set around the new text below, so tidying 07 into 7 on leaving
                    // the box does not mark the card as changed.
                    const QString shown = nz(int(std::clamp<double>(r.value, -99999, 99999)));
                    if (box->text() == shown) continue;
                    const bool was = m_filling;
                    m_filling = true;
                    box->setText(shown);
                    m_filling = was;
                }
        // A long text shows its beginning again once the user has left the box.
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            edit->setCursorPosition(0);
        else if (auto* list = qobject_cast<QComboBox*>(watched); list && list->lineEdit())
            list->lineEdit()->setCursorPosition(0);
    }
    if (watched == m_pageIcon &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress)) {
        // The half under the pointer lights and is the command a click runs.
        const int x = int(static_cast<QMouseEvent*>(event)->position().x());
        // The two numbers are icon numbers here and also the commands 11 and 12 of runTool. On an
        // icon 32 wide, x 16 still gives 11 and x 17 gives 12.
        const int half = x > m_pageIcon->width() / 2 ? 12 : 11;
        // The property is tested besides m_pageHalf because moving to another tool icon resets
        // only the property. Coming back to the same half must light it again.
        if (half != m_pageHalf || m_pageIcon->property("half").toInt() != half) {
            m_pageHalf = half;
            m_pageIcon->setProperty("half", half);
            m_pageIcon->setIcon(OtukiaiIcons::toolIcon(half));
        }
    } else if (event->type() == QEvent::Enter && m_pageIcon && watched != m_pageIcon &&
               watched->objectName().startsWith(QStringLiteral("imgToolIcon"))) {
        // Entering another tool icon puts the page icon back to picture 5, with neither half lit.
        // The 0 in the property keeps this from being repeated for each further icon.
        if (m_pageIcon->property("half").toInt() != 0) {
            m_pageIcon->setProperty("half", 0);
            m_pageIcon->setIcon(OtukiaiIcons::toolIcon(5));
        }
    }
    if (event->type() == QEvent::FocusIn) {
        if (auto* w = qobject_cast<QWidget*>(watched)) {
            // Only widgets that carry the imeOpen property have their input mode set on focus; for
            // the others it stays as it is.
            const QVariant ime = w->property("imeOpen");
            if (ime.isValid()) common::basApi::SubImeMode(w, int16_t(ime.toInt()));
        }
    }
    return OtukiaiWindow::eventFilter(watched, event);
}

// Carries out a tool icon's command by its number. Overwriting (2) and deleting (3) need a stored
// card and do nothing on a new one. Numbers without a case, such as 5, are ignored; the page icon
// is served by 11 and 12 instead.
void frmOtukiai::runTool(int index)
{
    const bool stored = card().StoredFlg == 1;
    switch (index) {
        case 0:
            SubNewCard();
            break;
        case 1:
            SubSaveCard(0);
            break;
        case 2:
            if (stored) SubSaveCard(1);
            break;
        case 3:
            if (stored) SubDeleteCard();
            break;
        case 4:
            SubPrintCard();
            break;
        case 6:
            common::basApiOld::SubShowHelp(this);
            break;
        case 7:
            SubCloseCard();
            break;
        case 10:
            SubShowTopics();
            break;
        case 11:
            SubPageMove(0);
            break;
        case 12:
            SubPageMove(1);
            break;
        case 13:
            SubShowList();
            break;
        default:
            break;
    }
}

}  // namespace socialbook
