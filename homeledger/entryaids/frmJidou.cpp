/*
 * Runs the window in which one automatic entry at a time is typed, stored, changed or deleted
 * through JidouBook. Choosing a list row loads its record into the boxes; with no row chosen,
 * registering creates a new entry. The item and a transfer's two accounts are not held by ordinary
 * boxes: they arrive through notify calls and live in m_hmkType, m_hmkSeqCd, m_bank1 and m_bank2.
 * m_dirty records unregistered typing and decides whether New and Close ask first, while m_changed
 * records a successful store and is reported when the window closes.
 */
#include "homeledger/entryaids/frmJidou.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <utility>

#include "common/print/basPrint3.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/EntryAidsMessages.h"
#include "homeledger/entryaids/JidouBook.h"
#include "homeledger/entryaids/JidouListPrint.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
using namespace common::basModalShow;

// The pointer leads into the shared account table, so it is for immediate use. A code without a
// record, as cash (0) may be, gives null and the caller must test for it.
const KouzaListRec* account(int16_t bankCd)
{
    for (const KouzaListRec& k : kakei().KouzaTbl)
        if (k.BankCd == bankCd) return &k;
    return nullptr;
}

}  // namespace

// The order matters at the end: the combos are filled before SubJidouClear picks rows in them, and
// the window joins DlgForms and the draft keeper once its boxes can be read.
frmJidou::frmJidou(QWidget* parent)
    : JidouWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("自動記入設定"));
    // An accepted close deletes the window, so nothing may use it after closeEvent has let the
    // event through.
    setAttribute(Qt::WA_DeleteOnClose);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    cboJidouType = new QComboBox(this);
    cboJidouType->setObjectName(QStringLiteral("cboJidouType"));
    // The number beside each caption is what gets stored as JidouType; onSelect finds the row
    // again by that number.
    cboJidouType->addItem(QStringLiteral("毎月"), 0);
    cboJidouType->addItem(QStringLiteral("隔月"), 1);
    cboJidouType->addItem(QStringLiteral("3ヶ月毎"), 2);
    cmbDay = new QComboBox(this);
    cmbDay->setObjectName(QStringLiteral("cmb_0"));
    for (int d = 1; d <= 31; ++d) cmbDay->addItem(QString::number(d), d);
    cmbMonth = new QComboBox(this);
    cmbMonth->setObjectName(QStringLiteral("cmb_2"));
    // Month m stands in row m - 1, which SubJidouClear relies on when it turns the ledger's
    // starting month into a row.
    for (int m = 1; m <= 12; ++m) cmbMonth->addItem(QString::number(m), m);
    lblHimoku = new QLabel(this);
    lblHimoku->setObjectName(QStringLiteral("lblHimoku"));
    lblHimoku2 = new QPushButton(QStringLiteral("費目"), this);
    lblHimoku2->setObjectName(QStringLiteral("lblHimoku2"));
    txtKingaku = new QLineEdit(this);
    txtKingaku->setObjectName(QStringLiteral("txtKingaku"));
    txtKingaku->setAlignment(Qt::AlignRight);
    // Eight digits and a sign; read by the suite's number reader, which refuses what is no
    // number naming the box.
    txtKingaku->setMaxLength(9);
    common::numberbox::SubNumberBox(txtKingaku, QStringLiteral("金額"),
                                    common::numberbox::NumberKind::Whole);
    cboKouza = new QComboBox(this);
    cboKouza->setObjectName(QStringLiteral("cboKouza"));
    lblKouza = new QPushButton(this);
    lblKouza->setObjectName(QStringLiteral("lblKouza"));
    txtRyo = new QLineEdit(this);
    txtRyo->setObjectName(QStringLiteral("txtRyo"));
    txtRyo->setAlignment(Qt::AlignRight);
    txtRyo->setMaxLength(6);
    common::numberbox::SubNumberBox(txtRyo, QStringLiteral("量"),
                                    common::numberbox::NumberKind::Whole);
    cmbTani = new QComboBox(this);
    cmbTani->setObjectName(QStringLiteral("cmbTani"));
    txtBikou = new QLineEdit(this);
    txtBikou->setObjectName(QStringLiteral("txtBikou"));
    common::basApi::SubLimitText(txtBikou, 30);
    const QString captions[4] = {QStringLiteral("削除"), QStringLiteral("新規"),
                                 QStringLiteral("登録"), QStringLiteral("閉じる")};
    for (int i = 0; i < 4; ++i) {
        // The index is the button's meaning from here on: 0 deletes, 1 starts a new entry, 2
        // registers, 3 closes.
        btn[i] = new QPushButton(captions[i], this);
        btn[i]->setObjectName(QStringLiteral("btn_%1").arg(i));
        btn[i]->setAutoDefault(false);
    }
    btnPrint = new QPushButton(QStringLiteral("印刷"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setAutoDefault(false);

    auto* outer = new QGridLayout(this);
    outer->addWidget(new QLabel(QStringLiteral("自動記入の一覧"), this), 0, 0);
    outer->addWidget(List1, 1, 0);
    outer->addWidget(btnPrint, 2, 0);
    // The entry's fields and its three buttons stand in the frame that names what must be given.
    auto* frame = new QGroupBox(QStringLiteral("（入力必須項目：支払日/入金日，費目）"), this);
    frame->setObjectName(QStringLiteral("fraInput"));
    // The whole caption is read, not cut at the frame's edge.
    frame->setMinimumWidth(frame->fontMetrics().horizontalAdvance(frame->title()) +
                           4 * frame->fontMetrics().averageCharWidth());
    outer->addWidget(frame, 0, 1, 2, 1);
    outer->addWidget(btn[3], 2, 1, Qt::AlignRight);
    auto* grid = new QGridLayout(frame);
    auto row = [&](int r, const QString& caption, QWidget* w) {
        grid->addWidget(new QLabel(caption, frame), r, 1);
        grid->addWidget(w, r, 2);
    };
    row(1, QStringLiteral("引落しタイプ"), cboJidouType);
    row(2, QStringLiteral("支払日/入金日"), cmbDay);
    row(3, QStringLiteral("開始月"), cmbMonth);
    grid->addWidget(lblHimoku2, 4, 1);
    grid->addWidget(lblHimoku, 4, 2);
    row(5, QStringLiteral("金額"), txtKingaku);
    row(6, QStringLiteral("口座名"), cboKouza);
    // This button stands below the account combo. An ordinary entry shows the combo and a transfer
    // shows the button, which carries two account names.
    grid->addWidget(lblKouza, 7, 2);
    row(8, QStringLiteral("量"), txtRyo);
    row(9, QStringLiteral("単位"), cmbTani);
    row(10, QStringLiteral("備考"), txtBikou);
    // The day, the first month and the amount read on in their units.
    const struct
    {
        int row;
        const char* name;
        const char* text;
    } units[] = {{2, "lblDay", "日"}, {3, "lblMonth", "月から"}, {5, "lblYen", "円"}};
    for (const auto& u : units) {
        auto* label = new QLabel(QString::fromUtf8(u.text), frame);
        label->setObjectName(QString::fromLatin1(u.name));
        grid->addWidget(label, u.row, 3);
    }
    grid->addWidget(btn[1], 11, 1);
    grid->addWidget(btn[2], 11, 2);
    grid->addWidget(btn[0], 12, 2);

    SubKouzaListSet();
    kakeibo::SubSetTaniCombo(cmbTani);

    connect(List1, &QListWidget::itemClicked, this, &frmJidou::onSelect);
    connect(lblHimoku2, &QPushButton::clicked, this, &frmJidou::onPickItem);
    connect(btn[0], &QPushButton::clicked, this, &frmJidou::onDelete);
    // New empties the boxes, so unregistered typing is asked about first. A cancel or a failed
    // registration leaves the boxes as they are.
    connect(btn[1], &QPushButton::clicked, this, [this] {
        if (askToRegister()) onNew();
    });
    connect(btn[2], &QPushButton::clicked, this, &frmJidou::onRegister);
    connect(btn[3], &QPushButton::clicked, this, &QWidget::close);
    connect(btnPrint, &QPushButton::clicked, this, &frmJidou::onPrint);
    connect(lblKouza, &QPushButton::clicked, this, [this] {
        // Both sides are offered, preselected with the accounts chosen so far; the answer
        // comes back through Kouza2Notify.
        FncShowKouzaHurikae(this, [this](QDialog* dialog) {
            // The dialog is known here just as a QDialog, so SetMode is called by name. The
            // argument types must match its signature exactly or Qt will not find it.
            QMetaObject::invokeMethod(dialog, "SetMode", Q_ARG(int, 0), Q_ARG(int, int(m_hmkSeqCd)),
                                      Q_ARG(int, int(m_bank1)), Q_ARG(int, int(m_bank2)));
        });
    });
    // activated and textEdited are emitted for the user's own actions, not for setCurrentIndex or
    // setText, so loading an entry from code does not mark it as typed.
    for (QComboBox* c : {cmbDay, cmbTani, cboKouza})
        connect(c, qOverload<int>(&QComboBox::activated), this, &frmJidou::setDirty);
    // The last row of the unit and account lists opens their editor; it is never an entry's
    // unit or account, so the choice made before it comes back.
    for (QComboBox* c : {cmbTani, cboKouza}) {
        // One handler serves both combos; c tells them apart, and m_lastTani or m_lastKouza
        // remembers the last real row. With six rows, index 5 is the editor and 0 to 4 are
        // remembered.
        connect(c, qOverload<int>(&QComboBox::activated), this, [this, c](int index) {
            const bool units = c == cmbTani;
            int& last = units ? m_lastTani : m_lastKouza;
            if (index != c->count() - 1) {
                last = index;
                return;
            }
            // The account combo goes back before the editor opens because KouzaNotify reads its
            // current row to know which account to choose again after a rebuild. A remembered -1
            // passes the test and leaves the combo blank.
            if (!units) c->setCurrentIndex(last < c->count() - 1 ? last : 0);
            QWidget* w = common::WindowRegistry::Create(
                units ? QStringLiteral("frmTaniSet") : QStringLiteral("frmKouzaSet"), this);
            if (!w) {
                // Without an editor the combo must not stay on the editor's row, or that row would
                // be read as the entry's unit or account.
                c->setCurrentIndex(last < c->count() - 1 ? last : (units ? -1 : 0));
                return;
            }
            // The editor's news reach this window while it is open.
            if (units) {
                cTani().Add(this);
            } else {
                // A fresh account broadcast holding this window alone.
                cKouza().Clear();
                cKouza().Add(this);
                w->setProperty("ProKouzaFlag", QStringLiteral("0"));
                w->setProperty("ProEditType", -1);
                // Accounts are edited here, not printed.
                if (auto* print = w->findChild<QWidget*>(QStringLiteral("btnPrint"))) print->hide();
            }
            w->setProperty("hensyu", 1);
            if (units) w->move(platform::ui::twipsToPixelsX(9000), y());
            // The editor may delete itself while exec() runs. The guarded pointer then turns null,
            // and deleting null does nothing; otherwise the editor is deleted here.
            QPointer<QWidget> guard(w);
            // exec() returns after the editor has closed, so TaniNotify and KouzaNotify can run,
            // and change the combo's rows, before the next lines.
            if (auto* d = qobject_cast<QDialog*>(w)) d->exec();
            delete guard.data();
            // The unit subscription ends here; the account one is ended by KouzaNotify when the
            // editor reports its close.
            if (units) cTani().Remove(kFormName);
            // The row count is read afresh because the editor may have added or removed rows. If
            // the combo still stands on the last row, a unit returns to the remembered row or to
            // blank, and an account to cash.
            if (c->currentIndex() == c->count() - 1) {
                const int back = units ? (last >= 0 && last < c->count() - 1 ? last : -1) : 0;
                c->setCurrentIndex(back);
                last = back;
            }
        });
    }
    for (QLineEdit* e : {txtKingaku, txtRyo, txtBikou}) {
        connect(e, &QLineEdit::textEdited, this, &frmJidou::setDirty);
        // The filter lets eventFilter switch the input mode as the focus enters or leaves these
        // three boxes.
        e->installEventFilter(this);
    }

    // Centred at the size its contents give it, not at a window's default size.
    adjustSize();
    kakeibo::SubFormCenter(this, 1);
    SubFillList();
    // SubJidouClear leaves the type combo alone, so its first row is chosen here.
    cboJidouType->setCurrentIndex(0);
    SubJidouClear();
    DlgForms().Add(this);
    // The keeper calls draft() at the session's end, so it gets what is in the boxes at that
    // moment.
    common::drafts::keepAtSessionEnd(this, [this] { return draft(); });
}

// The window can also be destroyed without a closeEvent, for instance along with its parent. The
// broadcasts must not keep a subscriber that is gone, so it leaves them here even if closeEvent
// has done part of this already.
frmJidou::~frmJidou()
{
    CHimoku().Remove(kFormName);
    cTani().Remove(kFormName);
    cKouza().Remove(kFormName);
}

// Accounts: cash first, every account but FeliCa cards, then the editor's entry.
void frmJidou::SubKouzaListSet()
{
    cboKouza->clear();
    cboKouza->addItem(QStringLiteral("現金払い") + QString(12, QLatin1Char(' ')), 0);
    for (const KouzaListRec& k : kakei().KouzaTbl) {
        // Accounts left out here cannot be found by findData, so an entry that names one shows a
        // blank combo in onSelect.
        if (k.BankType == 2) continue;
        // FncJidouCheck recognises a closed account by this very prefix in the row's text; the two
        // literals must stay the same.
        cboKouza->addItem((k.CancelFlg ? QStringLiteral("解約済：") : QString()) + k.BankNm,
                          int(k.BankCd));
    }
    cboKouza->addItem(QStringLiteral("<<編集>>"), 0);
}

// Changes are just noted while the editor works, and the list is rebuilt once when it reports its
// close.
void frmJidou::KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t& Opt)
{
    Q_UNUSED(sMessage);
    Q_UNUSED(Code);
    Q_UNUSED(Opt);
    switch (syorino) {
        case 1:
        case 2:
        case 3:
        case 7:
        case 10:
            m_kouzaChanged = true;
            break;
        case 4: {
            if (m_kouzaChanged) {
                // The account chosen before is chosen again when it is still listed.
                const int chosen = cboKouza->currentIndex();
                // Three cases are kept apart: row 0 is cash, a row between the first and the last
                // is an account with its code, and blank or the editor's row counts as no choice.
                const bool cash = chosen == 0;
                const int bank = chosen > 0 && chosen < cboKouza->count() - 1
                                     ? cboKouza->currentData().toInt()
                                     : -1;
                // Rebuilding may move rows, so the account is looked up again by code. If it stood
                // in row 3 and an earlier account was removed, it is found in row 2; if it is gone
                // itself, the combo goes blank.
                SubKouzaListSet();
                int again = cash ? 0 : -1;
                if (bank > 0) {
                    const int i = cboKouza->findData(bank);
                    again = i > 0 && i < cboKouza->count() - 1 ? i : -1;
                }
                cboKouza->setCurrentIndex(again);
                m_lastKouza = again < 0 ? 0 : again;
            }
            m_kouzaChanged = false;
            // Leaving the list while it is being told is left to the list itself.
            QMetaObject::invokeMethod(
                this, [] { cKouza().Remove(kFormName); }, Qt::QueuedConnection);
            break;
        }
        default:
            break;
    }
}

// The combo is edited row by row instead of being refilled, which keeps the unit already chosen.
// After each case the editor's row must still be the last one.
void frmJidou::TaniNotify(QString& sMessage, int16_t& Code, int16_t& syorino)
{
    const int editRow = cmbTani->count() - 1;
    switch (syorino) {
        case 0:
            // A match in row 0 counts as none, as does -1, and the combo then goes blank.
            cmbTani->setCurrentIndex(cmbTani->findData(int(Code)) > 0 ? cmbTani->findData(int(Code))
                                                                      : -1);
            break;
        case 1: {
            const int i = cmbTani->findData(int(Code));
            // The bounds keep row 0 and the editor's row from being removed when the code is
            // unknown or 0.
            if (i > 0 && i < editRow) cmbTani->removeItem(i);
            break;
        }
        case 2: {
            // The old editor's row becomes the new unit; a new editor's row follows it.
            for (int i = 1; i < cmbTani->count(); ++i) {
                // From row 1 on, the first row with data 0 is the editor's. With the editor in row
                // 5, the new unit takes row 5 and the new editor's row becomes 6.
                if (cmbTani->itemData(i).toInt() != 0) continue;
                cmbTani->setItemText(i, sMessage);
                cmbTani->setItemData(i, int(Code));
                break;
            }
            cmbTani->addItem(QStringLiteral("<<編集>>"), 0);
            break;
        }
        case 3: {
            const int i = cmbTani->findData(int(Code));
            if (i > 0 && i < editRow) cmbTani->setItemText(i, sMessage.trimmed());
            break;
        }
        default:
            break;
    }
}

// The dialog is not modal in itself: this window is disabled while it is open and enabled again
// when it is destroyed. A dialog that is still alive is used again.
void frmJidou::onPrint()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (!mfrmPrSelect) {
        mfrmPrSelect = common::WindowRegistry::Create(QStringLiteral("frmPRSELECT"), this);
        // Leaving before the window is disabled matters, since without a dialog no destroyed
        // signal would ever enable it again.
        if (!mfrmPrSelect) return;
        mfrmPrSelect->setAttribute(Qt::WA_DeleteOnClose);
        // The dialog's end gives the window back.
        connect(mfrmPrSelect, &QObject::destroyed, this, [this] { setEnabled(true); });
    }
    mfrmPrSelect->setProperty("TitleCap", entrymsg::kJidouPrintTitle);
    mfrmPrSelect->setProperty("ProPrintMukiFlg", 0);
    mfrmPrSelect->setProperty("SetForm", QVariant::fromValue<QObject*>(this));
    mfrmPrSelect->show();
    setEnabled(false);
    // A disabled owner would take its dialog's input too.
    mfrmPrSelect->setEnabled(true);
}

// When nothing was drawn, the dialog is told through its property as well as through the return
// value 1.
int frmJidou::PRStart(int option)
{
    Q_UNUSED(option);
    const bool printed = JidouListPrint::FncJidouListPrint();
    if (!printed && mfrmPrSelect) mfrmPrSelect->setProperty("ProPreViewCancelFlg", 1);
    return printed ? 0 : 1;
}

// Clearing deletes the old items, so a QListWidgetItem pointer taken before this call must not be
// used after it.
void frmJidou::SubFillList()
{
    List1->clear();
    for (const JidouRecord& r : JidouBook::FncList()) {
        auto* item = new QListWidgetItem(kakeibo::FncGetHimokuNm(r.HmkType, r.HmkSeqCd), List1);
        // The entry's number travels with the row; selecting, changing and deleting go by it and
        // not by the row's position.
        item->setData(Qt::UserRole, int(r.JidouSeqNo));
    }
}

// Leaves the window ready for a new entry: with no current row, onRegister adds instead of
// changing.
void frmJidou::SubJidouClear()
{
    cmbDay->setCurrentIndex(-1);
    cmbTani->setCurrentIndex(-1);
    m_lastTani = -1;
    m_lastKouza = 0;
    const int start = kakei().NendoStartMonth;
    // A starting month of 4 gives row 3, April. A value outside 1 to 12 falls back to January.
    cmbMonth->setCurrentIndex(start >= 1 && start <= 12 ? start - 1 : 0);
    cboKouza->setCurrentIndex(0);
    txtKingaku->clear();
    txtRyo->clear();
    txtBikou->clear();
    lblHimoku->clear();
    m_hmkType = 0;
    m_hmkSeqCd = 0;
    m_bank1 = 0;
    m_bank2 = 0;
    lblKouza->setText(QString());
    lblKouza->hide();
    cboKouza->show();
    List1->setCurrentItem(nullptr);
    List1->clearSelection();
    btn[0]->setEnabled(false);
    m_dirty = false;
}

// Items 5 and 6 of type 2 are the two directions of a transfer. With 5, m_bank1 is the source and
// m_bank2 the destination; with 6 it is the other way round.
bool frmJidou::isTransfer() const { return m_hmkType == 2 && (m_hmkSeqCd == 5 || m_hmkSeqCd == 6); }

void frmJidou::onSelect()
{
    QListWidgetItem* item = List1->currentItem();
    if (!item) return;
    JidouRecord r;
    // If the record cannot be read, the boxes keep what they showed.
    if (!JidouBook::FncRead(item->data(Qt::UserRole).toInt(), r)) return;
    txtBikou->setText(r.JMemo.trimmed());
    txtKingaku->setText(QString::number(r.Price));
    txtRyo->setText(QString::number(r.HmkBunryo));
    cmbDay->setCurrentIndex(cmbDay->findData(int(r.JidouDay)));
    cmbMonth->setCurrentIndex(cmbMonth->findData(int(r.StartMonth)));
    // A unit that is no longer in the list gives -1 and leaves the combo blank.
    cmbTani->setCurrentIndex(r.HmkTaniNm.isEmpty() ? -1 : cmbTani->findText(r.HmkTaniNm));
    m_lastTani = cmbTani->currentIndex();
    lblHimoku->setText(kakeibo::FncGetHimokuNm(r.HmkType, r.HmkSeqCd).trimmed());
    cboJidouType->setCurrentIndex(cboJidouType->findData(int(r.JidouType)));
    btn[0]->setEnabled(true);
    // The item must be set before isTransfer() is asked, because that reads these members and not
    // the record.
    m_hmkType = r.HmkType;
    m_hmkSeqCd = r.HmkSeqCd;
    m_bank1 = r.BankCd;
    if (!isTransfer()) {
        const int i = cboKouza->findData(int(r.BankCd));
        // Cash is picked by position. Another account needs a row above 0; if it is not listed the
        // combo stays blank, and FncJidouCheck will ask for an account.
        cboKouza->setCurrentIndex(r.BankCd == 0 ? 0 : (i > 0 ? i : -1));
        lblKouza->hide();
        cboKouza->show();
        m_lastKouza = cboKouza->currentIndex();
    } else {
        JidouRecord other;
        // The record holds one side of the transfer; the other side is the account of the entry
        // that KouzaHurikaeCd points to. If that cannot be read, the second account counts as 0.
        m_bank2 = JidouBook::FncRead(r.KouzaHurikaeCd, other) ? other.BankCd : int16_t(0);
        // With accounts 3 and 7 in m_bank1 and m_bank2, item 5 shows 3 then 7, and item 6 shows 7
        // then 3.
        const int16_t from = r.HmkSeqCd == 5 ? m_bank1 : m_bank2;
        const int16_t to = r.HmkSeqCd == 5 ? m_bank2 : m_bank1;
        // The names as the account list shows them, a closed account with its prefix.
        const auto name = [this](int16_t bankCd) {
            const int i = bankCd == 0 ? -1 : cboKouza->findData(int(bankCd));
            return i > 0 && i < cboKouza->count() - 1 ? cboKouza->itemText(i) : QString();
        };
        lblKouza->setText(name(from) + QStringLiteral("\r") + name(to));
        cboKouza->hide();
        lblKouza->show();
    }
    m_dirty = false;
}

// The picker opens without blocking, and the choice comes back later through TekiyouNotify. A
// transfer already shown is not exchanged for another item.
void frmJidou::onPickItem()
{
    if (!lblHimoku->text().isEmpty() && isTransfer()) {
        homeledger::FncMsgBox(entrymsg::kJidouTransferRewrite);
        return;
    }
    // changeEvent hides the picker instead of closing it, so one that is still alive is shown
    // again.
    QWidget* w = m_picker ? m_picker.data()
                          : common::WindowRegistry::Create(QStringLiteral("frmHimoku"), this);
    if (!w) return;
    m_picker = w;
    // A fresh item broadcast that only this window follows: the pick belongs to it alone.
    CHimoku().Clear();
    CHimoku().Add(this);
    w->setProperty("hensyu", 0);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    w->raise();
}

// A refused pick returns before the unsubscribing below, so the picker can still deliver another
// one to this window.
void frmJidou::TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg,
                             int32_t& pCode0, int32_t& pCode1, int32_t& pCode2, QString& pTani,
                             int16_t& pPackCode, int16_t& pPullDays)
{
    Q_UNUSED(pCode2);
    Q_UNUSED(pPackCode);
    Q_UNUSED(pPullDays);
    if (pSyori != 0) return;
    if (pTekiyouFlg == 2 && pCode1 == 7) {
        homeledger::FncMsgBox(entrymsg::kJidouCardItem);
        return;
    }
    const bool pickedTransfer = pTekiyouFlg == 2 && (pCode0 == 5 || pCode0 == 6);
    // A stored entry cannot be turned into a transfer; a new one can, because no row is chosen
    // then.
    if (List1->currentItem() && !lblHimoku->text().isEmpty() && pickedTransfer) {
        homeledger::FncMsgBox(entrymsg::kJidouTransferRewrite);
        return;
    }
    m_hmkType = uint8_t(pTekiyouFlg);
    m_hmkSeqCd = pCode0;
    lblHimoku->setText(sMessage.trimmed());
    cmbTani->setCurrentIndex(pTani.trimmed().isEmpty() ? -1 : cmbTani->findText(pTani.trimmed()));
    CHimoku().Remove(kFormName);
    lblKouza->setVisible(pickedTransfer);
    cboKouza->setVisible(!pickedTransfer);
    m_dirty = true;
}

// The dialog speaks of source and destination, whereas the members are ordered by the entry's own
// side. A side given as 0 leaves the account chosen before.
void frmJidou::Kouza2Notify(const QString& fromName, const QString& toName, int fromCd, int toCd)
{
    if (fromCd == -1 && toCd == -1) return;
    int first = fromCd, second = toCd;
    // For item 6, a source of 3 and a destination of 7 become m_bank1 = 7 and m_bank2 = 3, the
    // order onSelect reads back.
    if (m_hmkSeqCd == 6) std::swap(first, second);
    if (first != 0) {
        m_bank1 = int16_t(first);
        lblKouza->setText(fromName);
    }
    if (second != 0) {
        m_bank2 = int16_t(second);
        lblKouza->setText(lblKouza->text() + QStringLiteral("\r") + toName);
    }
    m_dirty = true;
}

// Tells the first problem found and returns false. SubJidouGetForm relies on this having passed,
// since it reads the boxes without questioning them.
bool frmJidou::FncJidouCheck()
{
    auto refuse = [](const QString& message) {
        homeledger::FncMsgBox(message);
        return false;
    };
    if (!isTransfer() && cboKouza->currentText().startsWith(QStringLiteral("解約済：")))
        return refuse(entrymsg::kJidouCancelledAccount);
    if (m_hmkSeqCd <= 0) return refuse(entrymsg::kJidouNoItem);
    // An amount the family has not corrected is told, never registered as 0.
    if (!common::numberbox::FncCheckNumberBoxes(this)) return false;
    if (cmbDay->currentIndex() < 0) return refuse(entrymsg::kJidouNoDay);
    const bool selected = List1->currentItem() != nullptr;
    if (!isTransfer() && cboKouza->currentIndex() < 0) return refuse(entrymsg::kJidouNoAccount);
    // A new transfer needs both accounts, and 0 means not chosen, so cash cannot be either side.
    if (isTransfer() && !selected && (m_bank1 == 0 || m_bank2 == 0))
        return refuse(entrymsg::kJidouNoAccount);
    if (m_hmkType == 2) {
        // Items 3 and 4 are refused on an account of BankType 0, and the other items of type 2 on
        // one of BankType 1. A code without a record in the table skips both tests.
        const int16_t bank = isTransfer() ? m_bank1 : int16_t(cboKouza->currentData().toInt());
        if (const KouzaListRec* k = account(bank)) {
            const bool asset = m_hmkSeqCd == 3 || m_hmkSeqCd == 4;
            if (asset && k->BankType == 0) return refuse(entrymsg::kJidouAssetAccount);
            if (!asset && k->BankType == 1) return refuse(entrymsg::kJidouOrdinaryAccount);
        }
    }
    // A stored transfer cannot be changed: its second account sits in another entry, while
    // FncChange is given a single record.
    if (selected && isTransfer()) return refuse(entrymsg::kJidouTransferFixed);
    return true;
}

// The entry's own number and KouzaHurikaeCd are not filled in here; onRegister passes the number
// and the second account separately.
JidouRecord frmJidou::SubJidouGetForm() const
{
    JidouRecord r;
    r.JidouDay = int16_t(cmbDay->currentData().toInt());
    r.StartMonth = int16_t(cmbMonth->currentData().toInt());
    r.HmkBunryo = int32_t(common::numberbox::FncBoxNumber(txtRyo));
    r.BankCd = isTransfer() ? m_bank1 : int16_t(cboKouza->currentData().toInt());
    r.HmkType = m_hmkType;
    r.HmkSeqCd = m_hmkSeqCd;
    r.HmkTaniNm =
        cmbTani->currentIndex() >= 0 ? cmbTani->currentText().trimmed().left(10) : QString();
    r.Price = int32_t(common::numberbox::FncBoxNumber(txtKingaku));
    r.JMemo = txtBikou->text().trimmed().left(30);
    r.JidouType = uint8_t(cboJidouType->currentData().toInt());
    return r;
}

// Returns true just when the entry was stored, so askToRegister can hold back a New or a Close
// after a failure.
bool frmJidou::onRegister()
{
    if (!FncJidouCheck()) return false;
    const JidouRecord r = SubJidouGetForm();
    QListWidgetItem* item = List1->currentItem();
    JidouBook::Result result;
    int32_t n = 0;
    if (!item) {
        result = JidouBook::FncRegister(r, m_bank2, n);
    } else {
        n = item->data(Qt::UserRole).toInt();
        result = JidouBook::FncChange(n, r);
    }
    if (result != JidouBook::Result::Done) {
        // The typed entry stays so that nothing is lost.
        homeledger::FncMsgBox(result == JidouBook::Result::TooMany ? entrymsg::kJidouTooMany
                                                                   : entrymsg::kJidouSaveFailed);
        return false;
    }
    m_changed = true;
    // The list is refilled first, then the clearing removes the choice and resets m_dirty, so the
    // next registration makes a new entry.
    SubFillList();
    SubJidouClear();
    cmbDay->setFocus();
    return true;
}

void frmJidou::onDelete()
{
    QListWidgetItem* item = List1->currentItem();
    if (!item) return;
    // The number is copied before the question is asked, so the deletion does not depend on the
    // list item afterwards.
    const int32_t n = item->data(Qt::UserRole).toInt();
    JidouRecord r;
    if (!JidouBook::FncRead(n, r)) return;
    if (homeledger::FncMsgBox(entrymsg::jidouDeleteAsk(item->text().trimmed(), r.StartMonth),
                              vbOKCancel, kakei().KakeiNm) == vbCancel)
        return;
    const JidouBook::Result result = JidouBook::FncDelete(n);
    if (result == JidouBook::Result::Failed) {
        homeledger::FncMsgBox(entrymsg::kJidouSaveFailed);
        return;
    }
    // A result that is neither Done nor Failed still refreshes the list but does not count as a
    // change.
    if (result == JidouBook::Result::Done) m_changed = true;
    SubFillList();
    SubJidouClear();
}

void frmJidou::onNew()
{
    SubJidouClear();
    cmbDay->setFocus();
}

// True when the pressed button's own action may go on.
bool frmJidou::askToRegister()
{
    if (!m_dirty) return true;
    const int16_t answer =
        homeledger::FncMsgBox(entrymsg::kJidouUnsaved, vbYesNoCancel | vbQuestion);
    if (answer == vbCancel) return false;
    if (answer == vbYes) return onRegister();
    return true;
}

// The remark is typed in Japanese, the numbers in half-width digits.
bool frmJidou::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The cast holds because the constructor installs this filter on line edits alone.
        auto* box = static_cast<QWidget*>(watched);
        const bool remark = box == txtBikou;
        common::basApi::SubImeMode(box, remark && event->type() == QEvent::FocusIn ? -1 : 0);
    }
    // The event is passed on, so the boxes still handle their focus as usual.
    return QDialog::eventFilter(watched, event);
}

void frmJidou::changeEvent(QEvent* event)
{
    // Coming back to this window puts the item picker away.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_picker &&
        m_picker->isVisible())
        m_picker->hide();
    QDialog::changeEvent(event);
}

void frmJidou::keyPressEvent(QKeyEvent* event)
{
    // The window has no default button: Enter in a box, the list or a combo presses nothing, so
    // it opens neither the item tree nor the accounts (a button with the focus takes its own
    // Enter before it gets here).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmJidou::closeEvent(QCloseEvent* event)
{
    // Once a close has been agreed to, m_closing keeps a further close event from asking again. A
    // refusal also sets the cancel flag in DlgForms.
    if (!m_closing && !askToRegister()) {
        DlgForms().setCancelflag(-1);
        event->ignore();
        return;
    }
    // Set before the other windows are closed, so that draft() gives nothing from here on.
    m_closing = true;
    CHimoku().Remove(kFormName);
    cTani().Remove(kFormName);
    if (mfrmPrSelect) mfrmPrSelect->close();
    DlgForms().AllClose(kFormName);
    DlgForms().Remove(kFormName);
    basKakei::SubMainForeground();
    // Raised before the base class accepts the close, while the window still exists for its
    // receivers.
    Q_EMIT ULoadForm(m_changed ? 1 : 0);
    QDialog::closeEvent(event);
}

}  // namespace homeledger
