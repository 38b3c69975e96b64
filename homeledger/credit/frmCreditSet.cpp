/*
 * Lets the user pick, enter, change and cancel cards in one window that switches between a plain
 * list and a list with an edit frame. The first show runs loadWindow, so hensyu, uMode and
 * ProEditText must be set before it. A clicked row goes through listClicked to showCard, which
 * fills the fields and m_work; save lays the fields over m_work, writes through CreditBook and
 * reports with notify. selectedCard decides whether 登録 updates or inserts. m_changed marks unsaved
 * input, which askUnsaved settles before a new card or closing.
 */
#include "homeledger/credit/frmCreditSet.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/db/basOrb.h"
#include "common/print/basPrint3.h"
#include "common/text/KeyAsciiFilter.h"
#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/CCREDIT.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/ListPrintButton.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/credit/CreditBook.h"
#include "homeledger/credit/CreditListPrint.h"
#include "homeledger/credit/CreditMessages.h"
#include "homeledger/credit/frmCreditSetRevo.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"

namespace homeledger {

namespace {
using common::basModalShow::FncMsgBox;
using common::basModalShow::vbOKOnly;

// Section for the window position, read in loadWindow and written in closeEvent; both need the
// same name or the saved position is not found again.
const QString kSection = QStringLiteral("クレジット");
const QString kEditEntry = QStringLiteral("<<編集>>");
// Used by loadWindow and by save, so a card cancelled just now looks like one cancelled earlier.
const QString kCancelled = QStringLiteral("解約済：");

// The register's picture: a card with its chip and stripe, drawn here so that no picture file
// has to ship with the program.
QPixmap cardPicture()
{
    QPixmap pix(134, 134);
    // A new QPixmap holds undefined pixels, so it is cleared before painting.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.addRoundedRect(QRectF(8, 32, 118, 74), 9, 9);
    p.fillPath(body, QColor(0x2F, 0x5D, 0xA8));
    p.fillRect(QRectF(8, 46, 118, 13), QColor(0x1B, 0x2A, 0x44));
    p.setBrush(QColor(0xE6, 0xC2, 0x4F));
    p.setPen(QPen(QColor(0x9C, 0x7F, 0x24), 1));
    p.drawRoundedRect(QRectF(20, 66, 22, 16), 3, 3);
    p.setPen(QPen(Qt::white, 2));
    // Four dashes of 12 units, 17 apart: they start at x 50, 67, 84 and 101, and the last ends at
    // 113, inside the card's right edge at 126.
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(50 + i * 17, 92), QPointF(62 + i * 17, 92));
    return pix;
}
}  // namespace

frmCreditSet::frmCreditSet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCreditSet"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Shown modeless by most openers, it still keeps the other windows of the ledger waiting.
    setWindowModality(Qt::ApplicationModal);
    m_work = CreditBook::FncEmptyCard();
    buildControls();
    common::drafts::keepAtSessionEnd(this, [this] { return draft(); });
}

frmCreditSet::~frmCreditSet()
{
    // The print dialog goes first, while this window is whole: its unload calls back here.
    delete mfrmPrSelect.data();
    // A window can be destroyed without having been closed, so both registrations are taken back
    // here too; otherwise they would outlive the window.
    cKouza().Remove(Keyget());
    DlgForms().Remove(objectName());
}

void frmCreditSet::buildControls()
{
    auto* top = new QVBoxLayout(this);
    auto* upper = new QHBoxLayout;
    auto* listColumn = new QVBoxLayout;
    auto* lbl2 = new QLabel(QStringLiteral("クレジットカード一覧"), this);
    lbl2->setObjectName(QStringLiteral("lbl_2"));
    listColumn->addWidget(lbl2);
    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    listColumn->addWidget(List);
    upper->addLayout(listColumn);
    auto* side = new QVBoxLayout;
    side->addStretch(1);
    btnPrint = new QPushButton(QStringLiteral("印刷"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btn2 = new QPushButton(QStringLiteral("選択ﾓｰﾄﾞへ"), this);
    btn2->setObjectName(QStringLiteral("btn2"));
    // The index identifies the button in the switch below and in the names btn_0 to btn_4. The
    // order on screen is set apart from it: the 1, 4, 2, 0 loop fills the frame, and button 3 goes
    // to the side column.
    const char* captions[5] = {"解約", "新規", "登録", "閉じる", "zivから呼び出す"};
    for (int i = 0; i < 5; ++i) {
        btn[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
        btn[size_t(i)]->setObjectName(QStringLiteral("btn_%1").arg(i));
        connect(btn[size_t(i)], &QPushButton::clicked, this, [this, i] {
            switch (i) {
                case 0:
                    if (selectedCard()) save(0);
                    txt->setFocus();
                    break;
                case 1:
                    if (askUnsaved()) toNewCard();
                    break;
                case 2:
                    if (saveNewOrUpdate()) txt->setFocus();
                    break;
                case 3:
                    if (askUnsaved()) {
                        // The question has been answered by now; with the flag still set,
                        // closeEvent would ask it a second time.
                        m_changed = false;
                        close();
                    }
                    break;
                default:
                    zivClicked();
                    break;
            }
        });
    }
    side->addWidget(btnPrint);
    side->addWidget(btn2);
    side->addWidget(btn[3]);
    upper->addLayout(side);
    imgPic = new QLabel(this);
    imgPic->setObjectName(QStringLiteral("imgPic"));
    imgPic->setPixmap(cardPicture());
    upper->addWidget(imgPic);
    top->addLayout(upper);

    Frame1 = new QGroupBox(QStringLiteral("設定（入力必須項目：全て）"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1);
    auto* lbl0 = new QLabel(QStringLiteral("クレジット名"), Frame1);
    lbl0->setObjectName(QStringLiteral("lbl_0"));
    txt = new QLineEdit(Frame1);
    txt->setObjectName(QStringLiteral("txt"));
    grid->addWidget(lbl0, 0, 0);
    grid->addWidget(txt, 0, 1);
    auto* lbl1 = new QLabel(QStringLiteral("引落口座名"), Frame1);
    lbl1->setObjectName(QStringLiteral("lbl_1"));
    cboKouza = new QComboBox(Frame1);
    cboKouza->setObjectName(QStringLiteral("cboKouza"));
    grid->addWidget(lbl1, 1, 0);
    grid->addWidget(cboKouza, 1, 1);
    lblKouza = new QLabel(Frame1);
    lblKouza->setObjectName(QStringLiteral("lblKouza"));
    lblKouza->setStyleSheet(QStringLiteral("color: #0000C0"));
    grid->addWidget(lblKouza, 2, 0, 1, 2);
    const char* comboLabels[3] = {"締日", "引落月", "引落日"};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromUtf8(comboLabels[i]), Frame1);
        label->setObjectName(QStringLiteral("lbl_%1").arg(i + 3));
        cmb2[size_t(i)] = new QComboBox(Frame1);
        cmb2[size_t(i)]->setObjectName(QStringLiteral("cmb2_%1").arg(i));
        grid->addWidget(label, i, 2);
        grid->addWidget(cmb2[size_t(i)], i, 3);
        // activated fires for a choice by the user and not for setCurrentIndex, so filling the
        // combos from a record does not count as an edit.
        connect(cmb2[size_t(i)], qOverload<int>(&QComboBox::activated), this,
                [this] { m_changed = true; });
    }
    cmdRevo = new QPushButton(QStringLiteral("支払い詳細設定"), Frame1);
    cmdRevo->setObjectName(QStringLiteral("cmdRevo"));
    auto* label1 = new QLabel(QStringLiteral("ボーナス一括払いとリボ払いの設定をします"), Frame1);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setStyleSheet(QStringLiteral("color: blue"));
    grid->addWidget(cmdRevo, 3, 0);
    grid->addWidget(label1, 3, 1, 1, 3);
    Check1 = new QCheckBox(QStringLiteral("リボ払いを利用する"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    // Hidden and disabled, the box mirrors RevoFlg; save takes the flag from m_work and does not
    // read the box.
    Check1->setEnabled(false);
    Check1->hide();
    auto* buttons = new QHBoxLayout;
    for (int i : {1, 4, 2, 0}) buttons->addWidget(btn[size_t(i)]);
    grid->addLayout(buttons, 4, 0, 1, 4);
    top->addWidget(Frame1);

    connect(List, &QListWidget::itemClicked, this, &frmCreditSet::listClicked);
    connect(cboKouza, qOverload<int>(&QComboBox::activated), this, &frmCreditSet::kouzaClicked);
    // textChanged also fires when the code sets the name. That is why showCard, toNewCard and
    // loadWindow lower m_changed after filling the fields, and clearFields restores its old value.
    connect(txt, &QLineEdit::textChanged, this, [this] { m_changed = true; });
    connect(cmdRevo, &QPushButton::clicked, this, &frmCreditSet::detailsClicked);
    connect(btnPrint, &QPushButton::clicked, this, &frmCreditSet::printClicked);
    connect(btn2, &QPushButton::clicked, this, [this] { setEditMode(!m_edit); });
    common::KeyAsciiFilter::install(txt, [](int16_t& key) {
        if (key == 13) key = 0;
    });
    txt->setMaxLength(20);
    common::basApi::SubLimitText(txt, 20);
    txt->installEventFilter(this);
}

// Watches the name box without consuming anything: the base result is returned, so the line edit
// still handles its own focus events.
bool frmCreditSet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txt && event->type() == QEvent::FocusIn) common::basApi::SubImeMode(txt, -1);
    if (watched == txt && event->type() == QEvent::FocusOut) common::basApi::SubImeMode(txt, 0);
    return QDialog::eventFilter(watched, event);
}

void frmCreditSet::keyPressEvent(QKeyEvent* event)
{
    // The window has no default button: Enter in the list, a box or a combo presses nothing (a
    // button with the focus takes its own Enter before it gets here).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmCreditSet::showEvent(QShowEvent* event)
{
    // The picker hides itself after a choice and can be shown again; m_loaded keeps the list and
    // combos from being filled twice.
    if (!m_loaded) loadWindow();
    QDialog::showEvent(event);
}

// Rebuilds the account combo with <<編集>> as the last entry and nothing selected. Other methods
// rely on that place: index count() - 1 opens the account editor, so nothing may be added after
// it. Its data is 0, which searches by account code have to leave out.
void frmCreditSet::fillKouzaCombo(int16_t bankType, int16_t felicaExclusion)
{
    cboKouza->clear();
    kakeibo::SubSetKouzaCombo(bankType, cboKouza, 1, felicaExclusion);
    cboKouza->addItem(kEditEntry, 0);
    cboKouza->setCurrentIndex(-1);
}

void frmCreditSet::loadWindow()
{
    m_loaded = true;
    if (m_uMode == 1)
        kakeibo::SubFormCenter(this, 1);
    else
        common::basUniChgAnsi::SubLoadFormPos(this, kSection, 1500, 2000, 0, 0,
                                              kakei().SuitouIniPath);
    // With hensyu 1 or 2 the list includes cancelled cards and the mode button is off, so the
    // window stays in edit mode.
    const bool withCancelled = m_hensyu == 1 || m_hensyu == 2;
    setWindowTitle(m_hensyu == 0 ? QStringLiteral("クレジットカード")
                                 : QStringLiteral("クレジットカード設定"));
    btn2->setEnabled(!withCancelled);
    fillKouzaCombo(3, 1);
    if (m_hensyu == 0) {
        // The blank row has code 0: the picker reports it as that code, and in edit mode
        // listClicked empties the fields for it.
        auto* blank = new QListWidgetItem(QString(20, QLatin1Char(' ')), List);
        blank->setData(Qt::UserRole, 0);
    }
    // Cancelled cards are set aside so that they follow the active ones; the picker leaves them
    // out.
    std::vector<CreditRecord> cancelled;
    for (const CreditRecord& c : CreditBook::FncCards()) {
        if (c.CancelFlg == 1) {
            cancelled.push_back(c);
            continue;
        }
        auto* item = new QListWidgetItem(c.CreditNm, List);
        item->setData(Qt::UserRole, int(c.CreditCd));
    }
    if (withCancelled) {
        for (const CreditRecord& c : cancelled) {
            auto* item = new QListWidgetItem(kCancelled + c.CreditNm.trimmed(), List);
            item->setData(Qt::UserRole, int(c.CreditCd));
        }
    }
    // Saving and loading go by position: HikiMonthType is the index plus 1, so 翌月 at index 1 is
    // stored as 2. Reordering these entries would change the meaning of stored cards.
    cmb2[1]->addItem(QStringLiteral("当月"), 1);
    cmb2[1]->addItem(QStringLiteral("翌月"), 2);
    cmb2[1]->addItem(QStringLiteral("翌々月"), 3);
    for (int d = 1; d <= 31; ++d) {
        cmb2[0]->addItem(QString::number(d));
        cmb2[2]->addItem(QString::number(d));
    }
    DlgForms().Add(this);
    clearFields();
    m_work = CreditBook::FncEmptyCard();
    btn[0]->setEnabled(false);
    setEditMode(m_hensyu != 0);
    m_changed = false;
    // setText raises m_changed. If a row carries the same name, it is treated as clicked and the
    // flag is lowered; otherwise the name stays in the box as unsaved input.
    if (!m_editText.isEmpty()) {
        txt->setText(m_editText);
        for (int i = 0; i < List->count(); ++i) {
            if (List->item(i)->text().trimmed() == m_editText.trimmed()) {
                List->setCurrentRow(i);
                listClicked(List->item(i));
                m_changed = false;
                break;
            }
        }
    }
}

// The caption names the mode the button leads to, not the current one. Selection mode hides the
// frame and the picture, and adjustSize then fits the window to what remains.
void frmCreditSet::setEditMode(bool edit)
{
    m_edit = edit;
    btn2->setText(edit ? QStringLiteral("選択ﾓｰﾄﾞへ") : QStringLiteral("編集ﾓｰﾄﾞへ"));
    Frame1->setVisible(edit);
    imgPic->setVisible(edit);
    adjustSize();
}

// Empties the fields without counting as an edit: txt->clear() can raise m_changed through
// textChanged, so the earlier value is put back. Lowering the flag and replacing m_work are left
// to the caller.
void frmCreditSet::clearFields()
{
    const bool was = m_changed;
    txt->clear();
    cboKouza->setCurrentIndex(-1);
    for (QComboBox* c : cmb2) c->setCurrentIndex(-1);
    Check1->setChecked(false);
    lblKouza->clear();
    m_changed = was;
}

// Prepares the window for a new card. Dropping the selection matters as much as emptying the
// fields: selectedCard then gives null, and the next 登録 inserts instead of updating the card shown
// before.
void frmCreditSet::toNewCard()
{
    clearFields();
    List->setCurrentRow(-1);
    List->clearSelection();
    btn[0]->setEnabled(false);
    delete EvtFrmCreditRevo.data();
    m_work = CreditBook::FncEmptyCard();
    m_changed = false;
    txt->setFocus();
}

// A row counts when it is current, selected and has a card code. The blank row with code 0 gives
// null, so saving from it adds a new card.
QListWidgetItem* frmCreditSet::selectedCard() const
{
    QListWidgetItem* item = List->currentItem();
    if (!item || !item->isSelected()) return nullptr;
    if (item->data(Qt::UserRole).toInt() == 0) return nullptr;
    return item;
}

// Sends a notice through CCREDIT. The numbers used in this class are 0 for a pick, 1 for a
// cancelled card, 2 for an added one, 3 for a changed one and 4 for the closing of the window.
void frmCreditSet::notify(const QString& message, int16_t code, int16_t number)
{
    QString m = message;
    CCREDIT().Notify(QString(), m, code, number);
}

void frmCreditSet::listClicked(QListWidgetItem* item)
{
    if (!item) return;
    const int16_t code = int16_t(item->data(Qt::UserRole).toInt());
    if (!m_edit) {
        // Picking belongs to hensyu 0. The window is hidden and not closed, so closeEvent and its
        // notice 4 do not run here.
        if (m_hensyu != 0) return;
        notify(item->text(), code, 0);
        hide();
        return;
    }
    if (code == 0) {
        clearFields();
        m_work = CreditBook::FncEmptyCard();
        btn[0]->setEnabled(false);
        m_changed = false;
        return;
    }
    CreditRecord card;
    // If the card cannot be read, the fields and m_work stay as they were.
    if (!CreditBook::FncGet(code, card)) return;
    showCard(card);
}

void frmCreditSet::showCard(const CreditRecord& card)
{
    clearFields();
    txt->setText(card.CreditNm.trimmed());
    int found = -1;
    // The search stops before <<編集>>, whose data 0 would match a card with BankCd 0.
    for (int i = 0; i < cboKouza->count() - 1; ++i) {
        if (cboKouza->itemData(i).toInt() == card.BankCd) {
            found = i;
            break;
        }
    }
    cboKouza->setCurrentIndex(found);
    m_prevKouza = found;
    // An account that is not in the combo leaves it unselected, and save then sees the input as
    // incomplete. The note tells the cases apart: a name starting with * means there is no such
    // account, any other name is shown as cancelled.
    if (found < 0) {
        const QString name = kakeibo::FncGetKouzaNm(card.BankCd, 0);
        lblKouza->setText(name.startsWith(QLatin1Char('*')) ? CreditMsg::kNoAccount
                                                            : CreditMsg::kCancelledNote.arg(name));
    }
    // Stored values count from 1 and combo positions from 0: closing day 10 selects index 9, and a
    // stored 0 gives -1, no selection.
    cmb2[0]->setCurrentIndex(card.SimeDay - 1);
    cmb2[1]->setCurrentIndex(card.HikiMonthType - 1);
    cmb2[2]->setCurrentIndex(card.HikiDay - 1);
    Check1->setChecked(card.RevoFlg == 1);
    m_work = card;
    // The terms dialog was opened for the card shown before; detailsClicked makes a new one on
    // demand.
    delete EvtFrmCreditRevo.data();
    btn[0]->setEnabled(true);
    cmdRevo->setEnabled(true);
    m_changed = false;
}

// Handles a choice in the account combo. With three accounts there are four entries: 0 to 2 are
// accounts, and 3 is <<編集>>, which opens the account editor instead of being kept as a choice.
void frmCreditSet::kouzaClicked(int index)
{
    if (m_kouzaGuard) return;
    m_kouzaGuard = true;
    if (index < 0) {
        m_prevKouza = -1;
    } else if (index == cboKouza->count() - 1) {
        // The previous account goes back in before the editor opens, so that KouzaNotify finds a
        // real account as the current one when it rebuilds the combo.
        cboKouza->setCurrentIndex(m_prevKouza);
        // A fresh account broadcast that only the register follows while the editor is up.
        cKouza().Clear();
        cKouza().Add(this);
        // The editor is created by name and set up through properties, so its class need not be
        // known here. A window that is not a QDialog is discarded.
        QWidget* editor = common::WindowRegistry::Create(QStringLiteral("frmKouzaSet"), this);
        if (auto* dialog = qobject_cast<QDialog*>(editor)) {
            // exec runs an event loop in which the dialog can be destroyed; the QPointer is then
            // null. With WA_DeleteOnClose the dialog deletes itself, so just the other kind is
            // deleted here.
            QPointer<QDialog> guard(dialog);
            dialog->setProperty("uMode", 4);
            dialog->setProperty("hensyu", 1);
            dialog->setProperty("ProKouzaFlag", QStringLiteral("0"));
            dialog->setProperty("ProEditType", -1);
            if (auto* print = dialog->findChild<QWidget*>(QStringLiteral("btnPrint")))
                print->hide();
            dialog->move(pos() + QPoint(33, 33));
            dialog->exec();
            if (guard && !guard->testAttribute(Qt::WA_DeleteOnClose)) delete guard.data();
        } else {
            delete editor;
        }
    } else {
        m_prevKouza = index;
        lblKouza->clear();
    }
    m_changed = true;
    m_kouzaGuard = false;
    // Read again because KouzaNotify can rebuild the combo during exec and move the account to
    // another index.
    m_prevKouza = cboKouza->currentIndex();
}

// Takes the notices of the account editor. 1, 2, 3, 7 and 10 record in m_kouzaChanged that
// something changed; 4 rebuilds the combo once for all of them and ends the subscription. If
// nothing was recorded, 4 leaves the combo as it is.
void frmCreditSet::KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t&)
{
    switch (syorino) {
        case 1:
        case 7:
            // Code 0 is ruled out because findData would find it at <<編集>>.
            if (cboKouza->findData(int(Code)) >= 0 && Code != 0)
                lblKouza->setText(CreditMsg::kCancelledNote.arg(sMessage.trimmed()));
            m_kouzaChanged = true;
            break;
        case 2:
        case 3:
        case 10:
            m_kouzaChanged = true;
            break;
        case 4: {
            if (m_kouzaChanged) {
                // The account is remembered by code, since its position can move: one at index 3
                // is found again at index 2 when an entry before it has gone. If its code is gone
                // too, nothing is selected and the note in lblKouza stays.
                const int current = cboKouza->currentIndex();
                const int bankCd = current >= 0 && current < cboKouza->count() - 1
                                       ? cboKouza->itemData(current).toInt()
                                       : 0;
                int16_t n = 0;
                kakeibo::SubGetKouzaList(kakei().KouzaTbl, n);
                m_kouzaGuard = true;
                fillKouzaCombo(0, 0);
                if (bankCd > 0) {
                    for (int i = 0; i < cboKouza->count() - 1; ++i) {
                        if (cboKouza->itemData(i).toInt() == bankCd) {
                            cboKouza->setCurrentIndex(i);
                            lblKouza->clear();
                            break;
                        }
                    }
                }
                m_kouzaGuard = false;
            }
            m_kouzaChanged = false;
            cKouza().Remove(Keyget());
            break;
        }
        default:
            break;
    }
}

// Fills the fields from outside without saving. The account is matched by trimmed name; an unknown
// name or month, or a day outside 1 to 31, leaves that combo unselected for the user to complete.
// m_changed is set by hand because setCurrentIndex does not fire activated.
void frmCreditSet::CardNotify(QString& cardNm, QString& bankNm, int16_t& simeDay,
                              QString& hikiMonth, int16_t& hikiDay)
{
    txt->setText(cardNm.trimmed());
    int found = -1;
    for (int i = 0; i < cboKouza->count(); ++i) {
        if (cboKouza->itemText(i).trimmed() == bankNm.trimmed()) {
            found = i;
            break;
        }
    }
    cboKouza->setCurrentIndex(found);
    cmb2[0]->setCurrentIndex(simeDay >= 1 && simeDay <= 31 ? simeDay - 1 : -1);
    cmb2[1]->setCurrentIndex(cmb2[1]->findText(hikiMonth, Qt::MatchExactly));
    cmb2[2]->setCurrentIndex(hikiDay >= 1 && hikiDay <= 31 ? hikiDay - 1 : -1);
    m_changed = true;
}

// True means the caller may go on. Yes returns the result of the save, so input that is refused or
// cannot be written stops the caller and stays on screen; No goes on without saving.
bool frmCreditSet::askUnsaved()
{
    if (!m_changed) return true;
    const int16_t answer = FncMsgBox(CreditMsg::kUnsaved, common::basModalShow::vbYesNoCancel +
                                                              common::basModalShow::vbQuestion);
    if (answer == common::basModalShow::vbYes) return saveNewOrUpdate();
    return answer == common::basModalShow::vbNo;
}

bool frmCreditSet::saveNewOrUpdate() { return save(selectedCard() ? 1 : 2); }

// Mode 0 cancels the selected card, 1 updates it and 2 inserts a new one; 0 and 1 need a
// selection. A false return comes before the list or fields are touched, and success ends in
// toNewCard.
bool frmCreditSet::save(int mode)
{
    QListWidgetItem* selected = selectedCard();
    if (mode != 2 && !selected) return false;
    const int16_t code = selected ? int16_t(selected->data(Qt::UserRole).toInt()) : int16_t(0);
    CreditRecord stored;
    if (mode == 0) {
        // The stored state decides, not the list: rows of cancelled cards can be selected too, and
        // a second cancellation is refused.
        if (!CreditBook::FncGet(code, stored)) {
            FncMsgBox(CreditMsg::kReadFailed, vbOKOnly);
            return false;
        }
        if (stored.CancelFlg == 1) {
            FncMsgBox(CreditMsg::kAlreadyCancelled, vbOKOnly);
            return false;
        }
        if (FncMsgBox(CreditMsg::kCancelAsk, common::basModalShow::vbOKCancel,
                      CreditMsg::kCancelTitle) != common::basModalShow::vbOK)
            return false;
        if (!CreditBook::FncCancel(code)) {
            FncMsgBox(CreditMsg::kSaveFailed, vbOKOnly);
            return false;
        }
        // Copied first, because deleting the item removes it from the list and its text with it.
        // The marked row that replaces it goes to the end.
        const QString oldText = selected->text();
        delete selected;
        auto* item = new QListWidgetItem(kCancelled + oldText, List);
        item->setData(Qt::UserRole, int(code));
        CreditBook::SubSetCreditTbl(stored, HimokuRecord{}, 1);
        notify(oldText, code, 1);
        toNewCard();
        return true;
    }

    const QString name = txt->text().trimmed();
    const int kouza = cboKouza->currentIndex();
    const bool allChosen = kouza >= 0 && kouza < cboKouza->count() - 1 &&
                           cmb2[0]->currentIndex() >= 0 && cmb2[1]->currentIndex() >= 0 &&
                           cmb2[2]->currentIndex() >= 0;
    // The selected row is left out of the names to compare, so an update that keeps its name does
    // not meet itself.
    QStringList others;
    for (int i = 0; i < List->count(); ++i)
        if (List->item(i) != selected) others << List->item(i)->text();
    const QString problem = CreditBook::FncCheckInput(name, allChosen, others);
    if (!problem.isEmpty()) {
        FncMsgBox(problem, vbOKOnly);
        if (problem == CreditMsg::kGenkin) {
            txt->setFocus();
            txt->selectAll();
        }
        return false;
    }
    // Starting from m_work keeps the payment terms, which come from frmCreditSetRevo and have no
    // input field here; the fields then overwrite their own part.
    CreditRecord card = m_work;
    card.CreditNm = name.left(20);
    card.BankCd = int16_t(cboKouza->itemData(kouza).toInt());
    card.SimeDay = int16_t(cmb2[0]->currentIndex() + 1);
    card.HikiMonthType = int16_t(cmb2[1]->currentIndex() + 1);
    card.HikiDay = int16_t(cmb2[2]->currentIndex() + 1);
    card.CancelFlg = 0;
    CreditBook::Saved saved;
    if (mode == 2) {
        // A new card starts without a code. The list row and the notice take theirs from
        // saved.card, which FncInsert fills.
        card.CreditCd = 0;
        card.DispNo = 0;
        if (!CreditBook::FncInsert(card, saved)) {
            FncMsgBox(CreditMsg::kSaveFailed, vbOKOnly);
            return false;
        }
        auto* item = new QListWidgetItem(saved.card.CreditNm, List);
        item->setData(Qt::UserRole, int(saved.card.CreditCd));
        CreditBook::SubSetCreditTbl(saved.card, saved.item, 2);
        notify(QString(), saved.card.CreditCd, 2);
        toNewCard();
        return true;
    }
    // An update of a row that is gone would write nothing and report success.
    if (!CreditBook::FncGet(code, stored)) {
        FncMsgBox(CreditMsg::kReadFailed, vbOKOnly);
        return false;
    }
    if (stored.CancelFlg == 1) {
        FncMsgBox(CreditMsg::kIsCancelled, vbOKOnly);
        return false;
    }
    card.CreditCd = code;
    // The display number is taken from the record just read, not from m_work.
    card.DispNo = stored.DispNo;
    // The warning depends on the account and the three date values; a new name or new payment
    // terms alone pass without it. The second button, Cancel, is the default, so a hasty Enter
    // does not confirm the change.
    if (card.BankCd != stored.BankCd || card.SimeDay != stored.SimeDay ||
        card.HikiMonthType != stored.HikiMonthType || card.HikiDay != stored.HikiDay) {
        if (FncMsgBox(CreditMsg::kChangeWarning,
                      common::basModalShow::vbOKCancel + common::basModalShow::vbDefaultButton2) !=
            common::basModalShow::vbOK)
            return false;
    }
    if (!CreditBook::FncUpdate(card, stored.CreditNm, saved)) {
        FncMsgBox(CreditMsg::kSaveFailed, vbOKOnly);
        return false;
    }
    CreditBook::SubSetCreditTbl(saved.card, saved.item, 3);
    // The notice carries the name from before the change, so the row gets its new text afterwards.
    const QString oldText = selected->text();
    notify(oldText, code, 3);
    selected->setText(saved.card.CreditNm);
    toNewCard();
    return true;
}

// kakei().CreditRec is the exchange record: m_work goes in before exec, and CmdOk brings the terms
// back field by field, leaving name, account and dates in m_work alone. They reach the database
// with the next 登録. Connecting inside the creation branch gives each dialog one connection; a
// dialog opened again would otherwise run the copy twice.
void frmCreditSet::detailsClicked()
{
    if (!EvtFrmCreditRevo) {
        EvtFrmCreditRevo = new frmCreditSetRevo(this);
        connect(EvtFrmCreditRevo, &frmCreditSetRevo::CmdOk, this, [this] {
            const CreditRecord& r = kakei().CreditRec;
            m_work.RevoFlg = r.RevoFlg;
            m_work.RevoLimitPrice = r.RevoLimitPrice;
            m_work.RevoChargRate = r.RevoChargRate;
            m_work.RevoChargType1 = r.RevoChargType1;
            m_work.RevoChargType2 = r.RevoChargType2;
            m_work.RevoPaymentFlg = r.RevoPaymentFlg;
            m_work.RevoPayFrom = r.RevoPayFrom;
            m_work.RevoPayTo = r.RevoPayTo;
            m_work.RevoPayRate = r.RevoPayRate;
            m_work.Bonus1 = r.Bonus1;
            m_work.Bonus2 = r.Bonus2;
            Check1->setChecked(m_work.RevoFlg == 1);
            m_changed = true;
        });
    }
    QListWidgetItem* selected = selectedCard();
    EvtFrmCreditRevo->setCCode(selected ? int16_t(selected->data(Qt::UserRole).toInt()) : 0);
    kakei().CreditRec = m_work;
    EvtFrmCreditRevo->exec();
}

void frmCreditSet::zivClicked()
{
    // Typed input is settled first, because a card chosen in the list comes back through
    // CardNotify and overwrites the fields.
    if (!askUnsaved()) return;
    if (common::basOrb::FncOrbPassCheck() != 0) return;
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmKinkobanList"), this);
    auto* list = qobject_cast<frmKinkobanList*>(w);
    if (!list) {
        delete w;
        return;
    }
    list->ProSyurui(1);
    list->SetForm(this);
    list->exec();
    delete list;
    setEnabled(true);
    txt->setFocus();
}

void frmCreditSet::printClicked()
{
    ListPrintButton::SubShow(this, mfrmPrSelect, CreditMsg::kPrintTitle, m_printModal,
                             [this] { PRStart(0); });
}

// Gives 0 after printing and 1 otherwise. In the second case the print dialog, if it still exists,
// is told through ProPreViewCancelFlg.
int frmCreditSet::PRStart(int)
{
    const bool printed = CreditListPrint::FncCreditListPrint();
    if (!printed && mfrmPrSelect) mfrmPrSelect->setProperty("ProPreViewCancelFlg", 1);
    return printed ? 0 : 1;
}

// Escape arrives here. Going through close() instead of the base reject makes closeEvent save the
// position and send its notice; m_changed is lowered first so that the question is not repeated.
void frmCreditSet::reject()
{
    if (askUnsaved()) {
        m_changed = false;
        close();
    }
}

void frmCreditSet::closeEvent(QCloseEvent* event)
{
    if (m_changed && !askUnsaved()) {
        event->ignore();
        return;
    }
    // The closing steps run once, and not for a window that was never shown: its list is empty and
    // it has no position worth keeping.
    if (m_loaded && !m_unloaded) {
        m_unloaded = true;
        common::basApi::SubImeMode(txt, 0);
        common::basUniChgAnsi::SubSaveFormPos(this, kSection, kakei().SuitouIniPath);
        hide();
        // currentItem and not selectedCard, so the blank row is reported as well, with code 0;
        // without a current row the code is also 0.
        QListWidgetItem* selected = List->currentItem();
        notify(selected ? selected->text() : QString(),
               selected ? int16_t(selected->data(Qt::UserRole).toInt()) : int16_t(0), 4);
        DlgForms().Remove(objectName());
        m_printModal = 0;
        m_uMode = 0;
        // The QPointer is null if the opener has been destroyed meanwhile, and the cast then
        // yields null, so it is skipped.
        if (auto* w = qobject_cast<QWidget*>(m_callForm.data())) w->setEnabled(true);
        Q_EMIT ULoadForm();
        basKakei::SubMainForeground();
    }
    event->accept();
}

}  // namespace homeledger
