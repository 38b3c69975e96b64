/*
 * Runs the card's traffic with its helper windows: the editors for items, units, accounts, credit
 * cards, packaging and remarks, plus the calculator, the calendar and the print dialog. An editor
 * is created by name through WindowRegistry, given its settings as properties and shown, and
 * SubWaitFor then disables the card. News about changes reloads the matching shared list and
 * refills its combo box; closing news or the window's destruction enables the card again. The
 * calculator and calendar leave the card usable and write their answers into mSuitouRec. The last
 * methods register remark phrases and store number fields in that same record.
 */
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <map>
#include <set>

#include "common/print/basPrint3.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "common/ui/frmCal.h"
#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basHimokuPrint.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/EntryAidsMessages.h"
#include "homeledger/entryaids/SuitouCard.h"
#include "homeledger/entryaids/SuitouDialogOwner.h"
#include "homeledger/entryaids/basSuitouInput.h"
#include "homeledger/entryaids/frmSuitouDialog.h"
#include "homeledger/entryaids/frmSuitouDialogParts.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace basModalShow = common::basModalShow;

using namespace frmSuitouDialog_parts;

void frmSuitouDialog::onHensyu()
{
    // Stores the current item type under the same Opt key that the constructor reads, so the next
    // card starts on it.
    if (!kakei().SuitouIniPath.isEmpty()) {
        common::basApi::SubWriteIni(kItemSection, QStringLiteral("Opt"),
                                    QString::number(mHimokuType), kakei().SuitouIniPath);
        common::basApi::SubWriteIni(kItemSection, QStringLiteral("InOpt"), QStringLiteral("0"),
                                    kakei().SuitouIniPath);
    }
    // An editor that is still open is reused, which also keeps the destroyed handler connected
    // just once. If none can be created, the method leaves before the card is disabled, so the
    // card stays usable.
    if (!EvtFrmHimoku) {
        EvtFrmHimoku = common::WindowRegistry::Create(QStringLiteral("frmHimoku"), this);
        if (!EvtFrmHimoku) return;
        EvtFrmHimoku->setAttribute(Qt::WA_DeleteOnClose);
        // The editor's closing news rebuild the tree; its end gives the card back.
        connect(EvtFrmHimoku, &QObject::destroyed, this, [this] {
            setEnabled(true);
            CHimoku().Remove(kFormName);
        });
    }
    // The item news of the editor reach the card (and its ledger window) alone while it is
    // open: a window that followed item news before would take the editor's changes and its
    // closing for answers of its own.
    CHimoku().Clear();
    CHimoku().Add(this);
    if (auto* items = dynamic_cast<HimokuSubscriber*>(m_owner)) CHimoku().Add(items);
    // The settings are passed by name before the window is shown. Neither the property names nor
    // the invokeMethod calls below are checked by the compiler: a renamed method or a changed
    // argument type shows up as a failed call at run time.
    EvtFrmHimoku->setProperty("hensyu", 1);
    EvtFrmHimoku->setProperty("ProDialogMode", 1);
    EvtFrmHimoku->setProperty("SetForm", QVariant::fromValue<QObject*>(this));
    // The unit and packaging editors opened from the item editor tell the card too.
    QMetaObject::invokeMethod(EvtFrmHimoku, "SetFormTaniRet", Q_ARG(QWidget*, this));
    QMetaObject::invokeMethod(EvtFrmHimoku, "SetFormPackRet", Q_ARG(QWidget*, this));
    // The editor opens on the card's item type with the card's nodes open.
    QMetaObject::invokeMethod(EvtFrmHimoku, "SubSetTreTekiyou", Q_ARG(QTreeWidget*, treTekiyou),
                              Q_ARG(int, int(mHimokuType)));
    if (auto* mode = EvtFrmHimoku->findChild<QWidget*>(QStringLiteral("Btn_0")))
        mode->setEnabled(false);
    EvtFrmHimoku->show();
    SubWaitFor(EvtFrmHimoku);
}

// News 1, 2, 3, 6, 8 and 9 just raise mHimokuChgFlg, and the tree is rebuilt when news 4 reports
// the end. Ten edits in one session therefore cost one rebuild. Other numbers are ignored.
void frmSuitouDialog::TekiyouNotify(int16_t& pSyori, QString& pMessage, int16_t& pTekiyouFlg,
                                    int32_t& pCode0, int32_t& pCode1, int32_t& pCode2,
                                    QString& pTani, int16_t& pPackCode, int16_t& pPullDays)
{
    Q_UNUSED(pMessage);
    Q_UNUSED(pCode0);
    Q_UNUSED(pCode1);
    Q_UNUSED(pCode2);
    Q_UNUSED(pTani);
    Q_UNUSED(pPackCode);
    Q_UNUSED(pPullDays);
    switch (pSyori) {
        case 1:
        case 2:
        case 3:
        case 6:
        case 8:
        case 9:
            mHimokuChgFlg = 1;
            break;
        case 4: {
            setEnabled(true);
            // The editor's tree as it closes: its type, open nodes and selection.
            std::set<QString> open;
            QString selected;
            if (EvtFrmHimoku)
                if (auto* theirs =
                        EvtFrmHimoku->findChild<QTreeWidget*>(QStringLiteral("treTekiyou"))) {
                    for (QTreeWidgetItemIterator it(theirs); *it; ++it)
                        if ((*it)->isExpanded())
                            open.insert((*it)->data(0, Qt::UserRole).toString());
                    if (theirs->currentItem())
                        selected = theirs->currentItem()->data(0, Qt::UserRole).toString();
                }
            // A rebuild is needed if the editor ended on another type or if something was edited.
            // With the card on type 1 and the editor closing on 0, the card switches to 0. A flag
            // outside 0 to 2 leaves the type alone, but edits still force the rebuild.
            if ((pTekiyouFlg >= 0 && pTekiyouFlg <= 2 && pTekiyouFlg != mHimokuType) ||
                mHimokuChgFlg == 1) {
                if (pTekiyouFlg >= 0 && pTekiyouFlg <= 2) mHimokuType = pTekiyouFlg;
                OptHimokuType[size_t(mHimokuType)]->setChecked(true);
                SubSetTreTekiyou();
            }
            // This runs even without a rebuild, and it opens nodes without closing others. Setting
            // the current item does not count as picking an entry, because the card listens to
            // itemClicked.
            for (QTreeWidgetItemIterator it(treTekiyou); *it; ++it) {
                const QString key = (*it)->data(0, Qt::UserRole).toString();
                if (open.count(key) && (*it)->childCount() > 0) (*it)->setExpanded(true);
                if (!selected.isEmpty() && key == selected) treTekiyou->setCurrentItem(*it);
            }
            mHimokuChgFlg = 0;
            // The removal is queued so that the subscriber list is not altered while it may still
            // be delivering this very news.
            QMetaObject::invokeMethod(
                this, [] { CHimoku().Remove(kFormName); }, Qt::QueuedConnection);
            break;
        }
        default:
            break;
    }
}

void frmSuitouDialog::onTaniActivated(int index)
{
    // The last entry of the list opens the unit editor; any other choice is an ordinary selection
    // and needs nothing here.
    if (index != cboTani->count() - 1) return;
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmTaniSet"), this);
    if (!w) return;
    cTani().Add(this);
    w->setProperty("hensyu", 1);
    // The button named btn1 in the unit editor is switched off when the card opens it.
    if (auto* b = w->findChild<QPushButton*>(QStringLiteral("btn1"))) b->setEnabled(false);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    SubWaitFor(w);
}

void frmSuitouDialog::TaniNotify(QString& sMessage, int16_t& Code, int16_t& syorino)
{
    Q_UNUSED(Code);
    // The text is taken before the list is refilled, because a unit may sit at a different index
    // afterwards. It is needed when the item editor is open and the card's own choice has to
    // survive.
    const QString kept = cboTani->currentText();
    if (syorino >= 1 && syorino <= 3) {
        basSuitouInput::SubLoadTaniList();
        int32_t n = 0;
        basSuitouInput::SubGetTaniList(mTaniList, n);
        fillCombo(cboTani, mTaniList, true);
        mTaniEditFlg = 1;
    }
    // News from a unit editor the item editor opened: the card keeps its unit and keeps
    // waiting for the item editor.
    if (EvtFrmHimoku) {
        cboTani->setCurrentIndex(kept.isEmpty() ? -1 : cboTani->findText(kept, Qt::MatchExactly));
        return;
    }
    // News 2, 3 and a closing 4 with a text select that unit, and a text that is not in the list
    // gives -1, no selection. A closing 4 without a text clears the box only if it still stands on
    // the edit entry, so an earlier unit is kept.
    if (syorino == 2 || syorino == 3 || (syorino == 4 && !sMessage.isEmpty()))
        cboTani->setCurrentIndex(cboTani->findText(sMessage, Qt::MatchExactly));
    else if (syorino == 4 && cboTani->currentIndex() == cboTani->count() - 1)
        cboTani->setCurrentIndex(-1);
    if (syorino == 4) {
        cTani().Remove(kFormName);
        setEnabled(true);
    }
}

// Returns at once and does not block. The card stays disabled until some handler calls
// setEnabled(true), so a helper window passed in here needs a closing notice or a destroyed
// connection that does so.
void frmSuitouDialog::SubWaitFor(QWidget* window)
{
    setEnabled(false);
    // Disabling the card disables the windows it owns; the one it waits for stays usable.
    window->setEnabled(true);
}

// True when the chosen item is a credit card payment. Code 0 means no item has been picked and is
// answered before the lookup. onDentaku and CalcNotify use the result to refuse an amount.
bool frmSuitouDialog::FncCardPayment() const
{
    return mSuitouRec.HmkType == 2 && mSuitouRec.HmkSeqCd != 0 &&
           basHimoku::FncGetHmkCd1(2, mSuitouRec.HmkSeqCd) == 7;
}

// Takes the item name from the label and not from the record, so lblTekiyou has to show the
// current item when this is called.
QString frmSuitouDialog::FncCardPaymentMessage() const
{
    return QStringLiteral(
               "クレジットカード支払いの金額は[クレジット支払い明細]ウィンドウで入力を"
               "おこないます。") +
           QStringLiteral("\r\n\r\n") +
           QStringLiteral("カード式入力ウィンドウで[ＯＫ]をクリック後、[口座・通帳]で「") +
           lblTekiyou->text().trimmed() + QStringLiteral("」の支出欄をクリックしてください。");
}

// --- Calculator --------------------------------------------------------------------------------

void frmSuitouDialog::onDentaku()
{
    // Checked before a pad is opened, and again in CalcNotify, since the card stays usable and
    // another item can be picked while the pad is up.
    if (FncCardPayment()) {
        homeledger::FncMsgBox(FncCardPaymentMessage());
        return;
    }
    if (!m_numpad) {
        // The main window owns the pad if there is one, otherwise the card does. The card is not
        // disabled here, because the amount may be typed while the pad is open.
        QWidget* owner = MainForm() ? static_cast<QWidget*>(MainForm().data()) : this;
        m_numpad = common::WindowRegistry::Create(QStringLiteral("frmNumpad"), owner);
        if (!m_numpad) return;
        m_numpad->setAttribute(Qt::WA_DeleteOnClose);
    }
    // A fresh pad broadcast that only the card follows: a window that took the pad's results
    // before would write this amount into its own current cell as well.
    common::BaseNotify().Clear();
    common::BaseNotify().Add(this);
    bool ok = true;
    const QString t = txtKingaku->text().trimmed();
    // An empty field starts the pad at 0, and so does a text that is not a number, through the ok
    // flag two lines below.
    const int32_t value = t.isEmpty() ? 0 : SuitouCard::FncNumber(t, ok);
    m_numpad->setProperty("ProDispFlag", 1);
    m_numpad->setProperty("atai", QString::number(ok ? value : 0));
    m_numpad->setProperty("TextLen", 10);
    // Beside the card, kept on the screen.
    const QRect screen = this->screen() ? this->screen()->geometry() : QRect(0, 0, 1024, 768);
    // With a screen 1024 wide, right() is 1023. If the card ends at 800 and the pad is 300 wide,
    // 801 + 300 passes the edge, so the pad goes to 723 and overlaps the card. The top is handled
    // the same way.
    int left = frameGeometry().right() + 1;
    if (left + m_numpad->frameGeometry().width() >= screen.right())
        left = screen.right() - m_numpad->frameGeometry().width();
    int top = frameGeometry().top();
    if (top + m_numpad->frameGeometry().height() >= screen.bottom())
        top = screen.bottom() - m_numpad->frameGeometry().height();
    m_numpad->move(left, top);
    m_numpad->show();
    m_numpad->raise();
}

void frmSuitouDialog::CalcNotify(QString& sMessage)
{
    if (FncCardPayment()) {
        homeledger::FncMsgBox(FncCardPaymentMessage());
        return;
    }
    QString digits = sMessage.trimmed();
    // Separators have to go before the conversion, so that 12,345 is read as 12345. An empty
    // answer fails the conversion and is refused below.
    digits.remove(QLatin1Char(','));
    bool ok = false;
    // Reading into 64 bits lets an answer such as 3,000,000,000 be parsed and then caught by the
    // range test, instead of wrapping when it is narrowed to the record's 32 bits.
    const qlonglong value = digits.toLongLong(&ok);
    // An answer the amount cannot hold is never stored as another amount.
    if (!ok || value > INT32_MAX || value < INT32_MIN) {
        homeledger::FncMsgBox(QStringLiteral("金額を正しく入力してください。"));
        return;
    }
    mSuitouRec.Price = int32_t(value);
    // Zero appears as 0 here, whereas SubNumberLeave turns a zero into an empty field.
    txtKingaku->setText(platform::vb::Format(double(value), QStringLiteral("###,###,###,##0")));
    // Moves the focus on to the next step, the payment: the credit list first, then the account
    // lists in order. The first one both visible and enabled gets it, and if there is none the
    // focus stays where it is.
    for (QWidget* w :
         std::initializer_list<QWidget*>{cboCredit, cboKouza[0], cboKouza[1], cboKouza[2]})
        if (w->isVisible() && w->isEnabled()) {
            w->setFocus();
            break;
        }
    if (m_numpad) {
        m_numpad->show();
        m_numpad->raise();
    }
}

// --- Use-by calendar ---------------------------------------------------------------------------

void frmSuitouDialog::onKigen()
{
    // Opens on the use-by date if there is one. Both 0 and the -1 set by the calendar handler fall
    // back to the entry date.
    const int32_t start = mSuitouRec.PullDate > 0 ? mSuitouRec.PullDate : mSuitouRec.SuitouDate;
    if (!EvtFrmCalPullDate) {
        QWidget* owner = MainForm() ? static_cast<QWidget*>(MainForm().data()) : this;
        EvtFrmCalPullDate = new common::frmCal(&DlgForms(), owner);
        EvtFrmCalPullDate->setAttribute(Qt::WA_DeleteOnClose);
        // Connected at creation only, so reopening a calendar that still exists does not make one
        // click count twice.
        connect(EvtFrmCalPullDate, &common::frmCal::CalenderClick, this,
                &frmSuitouDialog::EvtFrmCalPullDate_CalenderClick);
    }
    EvtFrmCalPullDate->ProDate(start);
    EvtFrmCalPullDate->show();
}

// A positive date is stored and marked as chosen by hand, which stops the entry date handler from
// shifting it. A negative one stores -1, which that handler also skips because it tests for a date
// above 0. Zero leaves the record as it was.
void frmSuitouDialog::EvtFrmCalPullDate_CalenderClick(int32_t date)
{
    if (date > 0) {
        mSuitouRec.PullDate = date;
        mPullHandFlg = -1;
    } else if (date < 0) {
        mSuitouRec.PullDate = -1;
    } else {
        return;
    }
    SubDispPullDate();
}

// --- Item list print ---------------------------------------------------------------------------

void frmSuitouDialog::onPrint()
{
    // A failed printer check ends the action before a dialog is made or the card is disabled.
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (!mfrmPrSelect) {
        mfrmPrSelect = common::WindowRegistry::Create(QStringLiteral("frmPRSELECT"), this);
        if (!mfrmPrSelect) return;
        mfrmPrSelect->setAttribute(Qt::WA_DeleteOnClose);
        // The destroyed signal is what ends the wait for this dialog, so deletion on close has to
        // stay set.
        connect(mfrmPrSelect, &QObject::destroyed, this, [this] { setEnabled(true); });
    }
    mfrmPrSelect->setProperty("ProHimokuFlg", 1);
    mfrmPrSelect->setProperty("TitleCap", QStringLiteral("費目の一覧を印刷します。"));
    mfrmPrSelect->setProperty("ProPrintMukiFlg", 0);
    mfrmPrSelect->setProperty("SetForm", QVariant::fromValue<QObject*>(this));
    mfrmPrSelect->show();
    SubWaitFor(mfrmPrSelect);
}

// The lowest bit of the option decides the argument: 1 and 3 pass 1, 0 and 2 pass 0. The result is
// 0 after printing and 1 otherwise, and in the second case the dialog is also told through
// ProPreViewCancelFlg.
int frmSuitouDialog::PRStart(int option)
{
    // The dialog's first choice leaves hidden items out.
    const bool printed = basHimoku::FncHimokuPrint(int16_t((option & 1) ? 1 : 0));
    if (!printed && mfrmPrSelect) mfrmPrSelect->setProperty("ProPreViewCancelFlg", 1);
    return printed ? 0 : 1;
}

// --- Master editors from "<<編集>>" -------------------------------------------------------------

void frmSuitouDialog::onKouzaActivated(int which, int index)
{
    QComboBox* combo = cboKouza[size_t(which)];
    // The last entry opens the account editor. All other entries go on to the transfer check
    // further down.
    if (index == combo->count() - 1) {
        QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmKouzaSet"), this);
        if (!w) return;
        // Removing the card first keeps it from being listed twice if an earlier subscription is
        // still there.
        cKouza().Remove(kFormName);
        cKouza().Add(this);
        if (auto* accounts = dynamic_cast<KouzaSubscriber*>(m_owner)) cKouza().Add(accounts);
        w->setProperty("hensyu", 1);
        // The editor's start depends on the list it was opened from: list 0 gives flag 0 and type
        // 0, list 1 gives 1 and 0, list 2 gives 0 and -1.
        w->setProperty("ProKouzaFlag", which == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        w->setProperty("ProEditType", which == 2 ? -1 : 0);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        SubWaitFor(w);
        return;
    }
    // The passbook's transfer: the other account comes from the transfer window.
    if (ProSuitouType != 1 || index < 0 || !combo->isEnabled()) return;
    // A transfer needs item type 2 and item code 5 or 6. For anything else the account picked in
    // the list is enough, and no window opens.
    if (mSuitouRec.HmkType != 2 || (mSuitouRec.HmkSeqCd != 5 && mSuitouRec.HmkSeqCd != 6)) return;
    FncShowKouzaHurikae(this, [this, combo, index](QDialog* dialog) {
        // Item 5 keeps the card's own account in code 1 and the other one in code 2, and item 6
        // has them the other way round. Kouza2Notify reads the pair by the same rule, so the two
        // must change together.
        const int16_t other = mSuitouRec.HmkSeqCd == 5 ? mFurikaeKouzaCode2 : mFurikaeKouzaCode1;
        // With a passbook account in ProBankCode, that account is the fixed side and mode 1 is
        // used. Otherwise the account just picked is stored in the record first and then passed
        // with mode 0.
        if (ProBankCode > 0) {
            QMetaObject::invokeMethod(dialog, "SetMode", Q_ARG(int, 1),
                                      Q_ARG(int, int(mSuitouRec.HmkSeqCd)), Q_ARG(int, ProBankCode),
                                      Q_ARG(int, other));
        } else {
            mSuitouRec.KouzaCd = int16_t(combo->itemData(index).toInt());
            QMetaObject::invokeMethod(dialog, "SetMode", Q_ARG(int, 0),
                                      Q_ARG(int, int(mSuitouRec.HmkSeqCd)),
                                      Q_ARG(int, int(mSuitouRec.KouzaCd)), Q_ARG(int, other));
        }
    });
}

void frmSuitouDialog::Kouza2Notify(const QString& sMessage1, const QString& sMessage2, int pCode1,
                                   int pCode2)
{
    const bool out = mSuitouRec.HmkSeqCd == 5;
    // Both codes at -1 mean that no pair was chosen. The stored codes and the record stay
    // unchanged, and the list goes back to the card's own account as it was before.
    if (pCode1 == -1 && pCode2 == -1) {
        cboKouza[2]->setCurrentIndex(-1);
        SubSelectKouza(out ? mFurikaeKouzaCode1 : mFurikaeKouzaCode2, 1);
        return;
    }
    mFurikaeKouzaCode1 = int16_t(pCode1);
    mFurikaeKouzaCode2 = int16_t(pCode2);
    mFurikaeKouzaName1 = sMessage1;
    mFurikaeKouzaName2 = sMessage2;
    // If the window returns 3 and 8, item 5 stores account 3 in the record and item 6 stores
    // account 8.
    const int16_t own = out ? mFurikaeKouzaCode1 : mFurikaeKouzaCode2;
    mSuitouRec.KouzaCd = own;
    // The record takes the name cut by FncCutByte with a limit of 20, while the members above keep
    // both names whole.
    mSuitouRec.DispKouzaNm = common::basMoji::FncCutByte(out ? sMessage1 : sMessage2, 20);
    SubSelectKouza(own, 1);
}

// Fills the boxes from the shared account list, so SubLoadKouzaList has to run first for edits to
// show. The third box lists the first group and then the second. No earlier selection is put back
// here.
void frmSuitouDialog::SubRefillKouza()
{
    int32_t n = 0, m = 0;
    basSuitouInput::SubGetKouzaList(mKouzaList0, n, mKouzaList1, m);
    fillCombo(cboKouza[0], mKouzaList0, false);
    fillCombo(cboKouza[1], mKouzaList1, false);
    std::vector<ListItemRec> all = mKouzaList0;
    all.insert(all.end(), mKouzaList1.begin(), mKouzaList1.end());
    fillCombo(cboKouza[2], all, false);
}

void frmSuitouDialog::KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t& Opt)
{
    Q_UNUSED(sMessage);
    Q_UNUSED(Code);
    Q_UNUSED(Opt);
    // News 1, 2, 3, 7 and 10 reload the accounts and note the edit in mKouzaEditFlg. News 4 ends
    // the wait.
    switch (syorino) {
        case 1:
        case 2:
        case 3:
        case 7:
        case 10:
            basSuitouInput::SubLoadKouzaList();
            SubRefillKouza();
            mKouzaEditFlg = 1;
            break;
        case 4:
            // A box still standing on the edit entry is cleared, so that this entry is not left as
            // the chosen account. A real account stays selected.
            if (QComboBox* c = visibleKouza())
                if (c->currentIndex() == c->count() - 1) c->setCurrentIndex(-1);
            QMetaObject::invokeMethod(
                this, [] { cKouza().Remove(kFormName); }, Qt::QueuedConnection);
            setEnabled(true);
            break;
        default:
            break;
    }
}

void frmSuitouDialog::onCreditActivated(int index)
{
    if (index != cboCredit->count() - 1) return;
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmCreditSet"), this);
    // Without an editor the box returns to index 0, the cash entry, instead of resting on the edit
    // entry.
    if (!w) {
        cboCredit->setCurrentIndex(0);
        return;
    }
    CCREDIT().Remove(kFormName);
    CCREDIT().Add(this);
    w->setProperty("hensyu", 2);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    // The value 2 holds while the window is being shown and is replaced by 0 right after, so the
    // order of these calls matters to what the window reads.
    w->setProperty("hensyu", 0);
    SubWaitFor(w);
}

void frmSuitouDialog::CreditNotify(QString& sMessage, int16_t& Code, int16_t& syorino)
{
    Q_UNUSED(sMessage);
    Q_UNUSED(Code);
    if (syorino >= 1 && syorino <= 3) {
        basSuitouInput::SubLoadCreditList();
        int32_t n = 0;
        basSuitouInput::SubGetCreditList(mCreditList, n);
        fillCombo(cboCredit, mCreditList, false);
        // Cash goes in after the refill, at the front with value 0. This moves the cards down by
        // one and keeps the edit entry last, where onCreditActivated looks for it. The selection
        // then returns to cash, so a card chosen before the edit is not kept.
        cboCredit->insertItem(0, QStringLiteral("現金"), 0);
        cboCredit->setCurrentIndex(0);
        mCreditEditFlg = 1;
    } else if (syorino == 4) {
        if (cboCredit->currentIndex() == cboCredit->count() - 1) cboCredit->setCurrentIndex(0);
        QMetaObject::invokeMethod(
            this, [] { CCREDIT().Remove(kFormName); }, Qt::QueuedConnection);
        setEnabled(true);
    }
}

void frmSuitouDialog::onPackActivated(int index)
{
    if (index != cboPack->count() - 1) {
        // A kind counts at least one pack; no kind, none.
        const int code = index > 0 ? cboPack->itemData(index).toInt() : 0;
        if (code != 0) {
            mSuitouRec.PackCd = int16_t(code);
            mSuitouRec.DispPackNm = cboPack->itemText(index);
            bool ok = true;
            const QString t = txtPackNum->text().trimmed();
            // A count that is already there stays: choosing a kind with 3 in the field leaves 3,
            // while an empty field or a 0 becomes 1 in both the record and the box.
            if ((t.isEmpty() ? 0 : SuitouCard::FncNumber(t, ok)) == 0) {
                mSuitouRec.PackBunryo = 1;
                txtPackNum->setText(QStringLiteral("1"));
            }
        } else {
            // Code, name and count are cleared together, so the record cannot keep a count for a
            // kind that is gone.
            mSuitouRec.PackCd = 0;
            mSuitouRec.DispPackNm.clear();
            mSuitouRec.PackBunryo = 0;
            txtPackNum->clear();
        }
        return;
    }
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmPackSet"), this);
    if (!w) {
        cboPack->setCurrentIndex(-1);
        return;
    }
    w->setProperty("hensyu", 1);
    // The packaging editor gets the card itself as the window to notify. No subscriber list is
    // involved, which is why PackNotify has nothing to unsubscribe.
    w->setProperty("SetForm", QVariant::fromValue<QObject*>(this));
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    if (auto* b = w->findChild<QPushButton*>(QStringLiteral("btn1"))) b->setEnabled(false);
    SubWaitFor(w);
}

void frmSuitouDialog::PackNotify(const QString& pMessage, int16_t pPackCode, int16_t pShoriNo)
{
    Q_UNUSED(pPackCode);
    const QString kept = cboPack->currentText();
    if (pShoriNo >= 1 && pShoriNo <= 3) {
        basSuitouInput::SubLoadPackList();
        int32_t n = 0;
        basSuitouInput::SubGetPackList(mPackList, n);
        fillCombo(cboPack, mPackList, true);
        mPackEditFlg = 1;
    }
    // With the item editor open, the news comes from a packaging editor started there. The card
    // puts its own kind back by name and stays disabled, since it is still waiting for the item
    // editor.
    if (EvtFrmHimoku) {
        cboPack->setCurrentIndex(kept.isEmpty() ? -1 : cboPack->findText(kept, Qt::MatchExactly));
        return;
    }
    if (pShoriNo == 2 || pShoriNo == 3) {
        cboPack->setCurrentIndex(
            pMessage.isEmpty() ? -1 : cboPack->findText(pMessage, Qt::MatchExactly));
    } else if (pShoriNo == 4) {
        // Unlike the unit list, closing without a name clears the selection altogether, even if a
        // real kind was selected.
        cboPack->setCurrentIndex(
            pMessage.isEmpty() ? -1 : cboPack->findText(pMessage, Qt::MatchExactly));
        setEnabled(true);
    }
}

void frmSuitouDialog::onBikouActivated(int index)
{
    if (index != cboBikou->count() - 1) return;
    // Empties the field at once, so that the caption of the edit entry does not remain as the
    // remark.
    cboBikou->setEditText(QString());
    if (!EvtFrmBikouSet) {
        EvtFrmBikouSet = common::WindowRegistry::Create(QStringLiteral("frmBikouSet"), this);
        if (!EvtFrmBikouSet) return;
        EvtFrmBikouSet->setAttribute(Qt::WA_DeleteOnClose);
        // The connection is made by text because the window is known here just as a QWidget. Qt
        // compares the signatures at run time, so signal and slot must keep exactly these argument
        // types.
        connect(EvtFrmBikouSet, SIGNAL(ULoadForm(int, int, QString)), this,
                SLOT(EvtFrmBikouSet_ULoadForm(int, int, QString)));
    }
    // The ledger window hears the editor's news and reloads the shared remark list.
    if (m_owner)
        m_owner->setProperty("bikouSetForm", QVariant::fromValue<QObject*>(EvtFrmBikouSet.data()));
    EvtFrmBikouSet->show();
    SubWaitFor(EvtFrmBikouSet);
}

void frmSuitouDialog::EvtFrmBikouSet_ULoadForm(int pRetMode, int pBikouCd, const QString& pBikouNm)
{
    Q_UNUSED(pBikouCd);
    Q_UNUSED(pBikouNm);
    // The window is deleted on closing, so the pointer is cleared here and the next use creates
    // and connects a new one.
    EvtFrmBikouSet = nullptr;
    if (pRetMode == 1) {
        // Read again here too: not every ledger window follows the editor's news.
        basSuitouInput::SubLoadBikouList();
        int32_t n = 0;
        basSuitouInput::SubGetBikouList(mBikouList, n);
        fillCombo(cboBikou, mBikouList, false);
    } else {
        cboBikou->setCurrentIndex(-1);
    }
    // onBikouActivated emptied the field when the editor was opened, so the remark is put back
    // from the record. Setting it after the refill also makes the register button be judged
    // against the new list.
    cboBikou->setEditText(mSuitouRec.SMemo);
    setEnabled(true);
}

// --- Remark phrases ----------------------------------------------------------------------------

void frmSuitouDialog::SubBikouButtonSet()
{
    const QString t = cboBikou->currentText().trimmed();
    // A phrase can be registered if it is not empty, is not the edit entry and matches no listed
    // name exactly. Outer spaces are trimmed first, so a known phrase with a trailing space still
    // counts as known.
    bool known = t == kEdit;
    for (const ListItemRec& e : mBikouList) known = known || e.Name == t;
    imgBikou->setEnabled(!t.isEmpty() && !known);
}

void frmSuitouDialog::onBikouRegister()
{
    const QString t = cboBikou->currentText().trimmed();
    if (t.isEmpty()) {
        imgBikou->setEnabled(false);
        return;
    }
    const int16_t code = basSuitouInput::FncBikouAdd(t);
    // When saving fails, neither the list nor the typed text has been touched, so the user can try
    // again.
    if (code <= 0) {
        homeledger::FncMsgBox(entrymsg::kBikouSaveFailed);
        return;
    }
    // The phrase takes the editor's place at the end of the list; the editor's entry follows.
    const QSignalBlocker block(cboBikou);
    cboBikou->setItemText(cboBikou->count() - 1, t);
    cboBikou->setItemData(cboBikou->count() - 1, int(code));
    cboBikou->addItem(kEdit, -1);
    // With two phrases and the edit entry, the new phrase takes index 2 and the edit entry moves
    // to 3. The count is now 4, so count - 2 selects the new phrase.
    cboBikou->setCurrentIndex(cboBikou->count() - 2);
    cboBikou->setEditText(t);
    // Keeps the local list in step with the box, so typing the same phrase again does not offer to
    // register it twice.
    mBikouList.push_back(ListItemRec{code, t});
    mBikouEditFlg = 1;
    imgBikou->setEnabled(false);
}

// --- Number fields -----------------------------------------------------------------------------

// Leaving a number field stores its number and shows it with separators (0 as an empty
// field). A text that is no number stays as typed; entering the row then asks for it again.
void frmSuitouDialog::SubNumberLeave(QLineEdit* box)
{
    const QString t = box->text().trimmed();
    bool ok = true;
    const int32_t v = t.isEmpty() ? 0 : SuitouCard::FncNumber(t, ok);
    if (!ok) return;
    // The final branch takes any box other than the first two as the pack count, so a further
    // number field would need its own branch here.
    if (box == txtKingaku)
        mSuitouRec.Price = v;
    else if (box == txtRyo)
        mSuitouRec.HmkBunryo = v;
    else
        mSuitouRec.PackBunryo = v;
    // Typing 1234 stores 1234 and shows it grouped. A 0 and an empty field both store 0 and leave
    // the box empty.
    box->setText(v == 0 ? QString() : basSuitouInput::FncKingakuFormat(QString::number(v), 0));
}

}  // namespace homeledger
