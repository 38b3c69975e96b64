// The cash-book window: the list editor over the item, account, unit, packaging and remark
// cells, and registering what is typed there. The entries come from SuitouLists.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/text/basApi.h"
#include "common/text/basImeGet.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "common/ui/frmCal.h"
#include "homeledger/app/CCREDIT.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/app/basNarab.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/app/basPassWord.h"
#include "homeledger/app/cKouza.h"
#include "homeledger/app/frmKakeiSel.h"
#include "homeledger/app/frmKidouSet.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/cashbook/SuitouEntryDialog.h"
#include "homeledger/cashbook/SuitouLists.h"
#include "homeledger/cashbook/SuitouPrint.h"
#include "homeledger/cashbook/SuitouTotals.h"
#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/cashbook/frmSuitouGParts.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOBikou.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/basIOTani.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/EntryAidWindows.h"
#include "homeledger/entryaids/basSuitouInput.h"
#include "homeledger/suitou/SuitouCells.h"
#include "homeledger/suitou/SuitouGrid.h"
#include "homeledger/suitou/SuitouListEditor.h"
#include "homeledger/suitou/SuitouRegister.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

using common::basMoji::FncCutByte;
using common::basMoji::FncLenB;
using platform::flexgrid::FlexGrid;
namespace basModalShow = common::basModalShow;
using namespace common::basModalShow;
using namespace suitoug;

bool suitoug::registerItemDialog(QWidget* parent, const QString& name)
{
    // The item tree registers the name where the user puts it; the cash book hears of the new
    // item through the item broadcast and looks the name up again afterwards.
    return suitou::FncItemRegister(parent, name);
}

QString suitoug::registerUnitDialog(QWidget* parent, const QString& text)
{
    // The unit counts as registered once the editor has stored it.
    return suitou::FncTaniRegister(parent, text);
}

void frmSuitouG::loadEntryLists()
{
    // The shared entry lists the card dialog copies; read again whenever a master window
    // closes after a change.
    basSuitouInput::SubLoadKouzaList();
    basSuitouInput::SubLoadCreditList();
    basSuitouInput::SubLoadTaniList();
    basSuitouInput::SubLoadPackList();
    basSuitouInput::SubLoadBikouList();
}

void frmSuitouG::SubCboInputMove()
{
    if (grdSuitou->Row() < 1 || grdSuitou->Col() < 1) {
        SubCboInputHide(0, 0, 0);
        return;
    }
    suitou::SubCboInputMove(grdSuitou, cboInput);
}

void frmSuitouG::SubCboInputShow(int col, const QString& text, int16_t kind, int16_t keep)
{
    if (m_listBusy == -1 || !cboInput->isEnabled()) return;
    const SuitouCol what = FncKindOf(col);
    const QString keptText = cboInput->lineEdit()->text();
    const int keptCursor = cboInput->lineEdit()->cursorPosition();
    m_listBusy = -1;
    m_listCol = col;
    const int limit = suitou::FncColLen(m_cols, col);
    // The column's limit counts CP932 bytes (a full-width character takes two); the editor's
    // own limit counts characters, so it only keeps a pasted text from growing without end.
    m_listLimit = limit;
    cboInput->lineEdit()->setMaxLength(32767);
    if (what == SuitouCol::Kouza) CboMode = kind;
    m_lists.SubLoad(what, kind, text);
    if (what == SuitouCol::Himoku && keep != 1) {
        // A new item entry: the reading of the last one is gone, and this editor takes the
        // reading hook (the passbook's editor may hold it).
        const QSignalBlocker quiet(txtHimoku);
        txtHimoku->clear();
        if (!common::basImeGet::FncImeHooked(cboInput))
            common::basImeGet::SubImeHook(cboInput, txtHimoku);
    }
    if (keep == 1) {
        suitou::SubListEditorFill(cboInput, m_lists, keptText, keptCursor);
    } else {
        suitou::SubListEditorFill(cboInput, m_lists, text.trimmed());
        CboInputText = text.trimmed();
    }
    m_listBusy = 0;
    if (grdSuitou->Row() < 1 || grdSuitou->Col() < 1) SubCboInputHide(0, 0, 0);
    suitou::SubListEditorShow(grdSuitou, cboInput);
}

void frmSuitouG::SubCboInputHide(uint8_t unused, uint8_t hideWaku, uint8_t hideZei)
{
    Q_UNUSED(unused);
    suitou::SubListEditorHide(grdSuitou, cboInput);
    if (hideZei == 1) cmdZei->hide();
    if (hideWaku == 1) shaWaku->hide();
}

void frmSuitouG::onListTextEdited(const QString& text)
{
    QString typed = text;
    if (m_listLimit > 0 && FncLenB(typed) > m_listLimit) {
        // What goes past the column's bytes is not taken, as a person sees while typing.
        // The characters just typed stand before the cursor; they are the ones dropped.
        QLineEdit* e = cboInput->lineEdit();
        int cursor = e->cursorPosition();
        while (FncLenB(typed) > m_listLimit && cursor > 0) typed.remove(--cursor, 1);
        if (FncLenB(typed) > m_listLimit) typed = FncCutByte(typed, m_listLimit);
        const QSignalBlocker block(e);
        e->setText(typed);
        e->setCursorPosition(std::min(cursor, int(typed.size())));
    }
    CboInputText = typed;
    SubCboInputShow(m_listCol, typed, CboMode, 1);
    // An emptied remark is no remark: the row loses it at once, not only with Enter.
    if (FncKindOf(m_listCol) == SuitouCol::Bikou && typed.trimmed().isEmpty()) {
        const int16_t index = FncRowIndex(grdSuitou->Row());
        if (index > 0 && !m_book.SuitouTbl[size_t(index)].SMemo.isEmpty()) {
            m_book.SuitouTbl[size_t(index)].SMemo.clear();
            setCell(SuitouCol::Bikou, QString());
            markChanged();
        }
    }
}

void frmSuitouG::txtHimoku_Change(const QString& reading)
{
    if (m_listBusy == -1 || !cboInput->isVisible() || FncKindOf(m_listCol) != SuitouCol::Himoku)
        return;
    // The items whose reading begins with what is being composed (a cancelled composition goes
    // back to the text typed last); the line and its composition stay as they are.
    SuitouLists found;
    found.SubLoad(SuitouCol::Himoku, CboMode, reading.isEmpty() ? CboInputText : reading);
    m_listBusy = -1;
    if (suitou::SubListEditorRefill(cboInput, found)) m_lists = std::move(found);
    m_listBusy = 0;
}

void frmSuitouG::onListActivated(int index)
{
    if (index < 0 || index >= int(m_lists.Entries.size()) || m_listBusy == -1) return;
    CboClickFlg = -1;
    if (m_lists.Entries[size_t(index)].Code == -1) {
        registerListEntry(FncKindOf(m_listCol), CboInputText);
    } else {
        cboInput->setEditText(m_lists.Entries[size_t(index)].Name);
        cboInput_KeyDown(13, 2);
    }
    CboClickFlg = 0;
}

bool frmSuitouG::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cboInput && event->type() == QEvent::FocusOut)
        return suitou::FncListEditorFocusOut(cboInput, event, m_listBusy);
    if (watched == chkSuitouSyukei) {
        if (event->type() == QEvent::Resize && lblSuitouSyukei) placeSyukeiLabel();
        return KakeiTabWindow::eventFilter(watched, event);
    }
    if (watched == lblSuitouSyukei) {
        // The label takes the whole click, so that the switch under it is never left pressed.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            if (cboDate->isVisible() && cboDate->isEnabled()) cboDate->setFocus();
            chkSuitouSyukei_Click();
            return true;
        }
    }
    if (watched == cboInput->lineEdit() && event->type() == QEvent::KeyPress &&
        FncListEditorKey(static_cast<QKeyEvent*>(event)))
        return true;
    return KakeiTabWindow::eventFilter(watched, event);
}

// The keys the list editor handles itself: Enter settles the entry, the arrows at either end of
// the text leave the cell, up and down browse the list, Esc closes it. True when handled.
bool frmSuitouG::FncListEditorKey(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        int shift = 0;
        if (key->modifiers() & Qt::ShiftModifier)
            shift = 1;
        else if (key->modifiers() & Qt::ControlModifier)
            shift = 2;
        cboInput_KeyDown(13, shift);
        return true;
    }
    QLineEdit* e = cboInput->lineEdit();
    if (key->key() == Qt::Key_Right && !e->hasSelectedText() &&
        e->cursorPosition() == e->text().size()) {
        MoveRightFlg = -1;
        MoveLeftFlg = 0;
        cboInput_KeyDown(13, 2);
        MoveRightFlg = 0;
        return true;
    }
    if (key->key() == Qt::Key_Left && !e->hasSelectedText() && e->cursorPosition() == 0) {
        MoveLeftFlg = -1;
        MoveRightFlg = 0;
        const int row = grdSuitou->Row();
        const int col = grdSuitou->Col();
        cboInput_KeyDown(13, 1);
        SubCboInputHide(0, 0, 0);
        SubPrevCell(col, row);
        MoveLeftFlg = 0;
        return true;
    }
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        // Browsing the list commits nothing; reaching "<<追加>>" offers to register.
        const int n = suitou::FncListEditorStep(cboInput, key->key() == Qt::Key_Down ? 1 : -1);
        if (n >= 0) {
            m_listBusy = -1;
            cboInput->setCurrentIndex(n);
            m_listBusy = 0;
            if (m_lists.Entries[size_t(n)].Code == -1) {
                cboInput->setCurrentIndex(-1);
                cboInput->setEditText(CboInputText);
                registerListEntry(FncKindOf(m_listCol), CboInputText);
            }
        }
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        SubCboInputHide(0, 0, 0);
        grdSuitou->setFocus();
        return true;
    }
    return false;
}

void frmSuitouG::cboInput_KeyDown(int key, int shift)
{
    if (key != 13) return;
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    const int16_t index = FncRowRecordEnsure(row);
    if (index == 0) return;
    const QString text = cboInput->currentText().trimmed();
    switch (FncKindOf(col)) {
        case SuitouCol::Himoku:
            SubListEnterItem(index, text, shift);
            return;
        case SuitouCol::Kouza:
            SubListEnterKouza(text, shift);
            return;
        case SuitouCol::Tani:
            SubListEnterTani(text, shift);
            return;
        case SuitouCol::Pack:
            SubListEnterPack(text, shift);
            return;
        case SuitouCol::Bikou:
            SubListEnterBikou(index, text, shift);
            return;
        default:
            return;
    }
}

void frmSuitouG::SubListMoveOn(int col, int row, int shift)
{
    // Shift 1 stays in the cell; otherwise the editor closes and the cell after the one the
    // Enter was typed in becomes current.
    if (shift == 1) return;
    SubCboInputHide(0, 0, 0);
    SubNextCell(col, row);
}

void frmSuitouG::SubListEnterItem(int16_t index, const QString& text, int shift)
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    if (text.isEmpty()) {
        // An emptied item cell clears the row's item.
        SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
        if (r.HmkSeqCd != 0) {
            r.HmkType = 0;
            r.HmkSeqCd = 0;
            r.DispHmkNm.clear();
            setCell(SuitouCol::Himoku, QString());
            markChanged();
            SubZandakaRefresh();
        }
        SubListMoveOn(col, row, shift);
        return;
    }
    CboInputText = text;
    const HimokuHit* hit = m_lists.FncHit(text);
    if (!hit) {
        if (FncHimokuAddAsk(uint8_t(shift == 1 ? 1 : 2))) return;
        CboInputText.clear();
        setCell(SuitouCol::Himoku, QString());
        cboInput->setEditText(QString());
        cboInput->setFocus();
        return;
    }
    const HimokuHit h = *hit;
    // The item's place in the tree, as the item window hands it: an item below an account
    // movement (a card's payment under クレジット支払) is the passbook's.
    int32_t cd1 = 0, cd2 = 0;
    if (basHimoku::FncHimokuGet(h.HmkType, h.HmkSeqCd)) {
        cd1 = kakei().HimokuRec.HmkCd1;
        cd2 = kakei().HimokuRec.HmkCd2;
    }
    TekiyouNotifySub(h.HmkNm, h.HmkType, h.HmkSeqCd, cd1, cd2, h.HmkTaniNm, h.PackCd, h.PullDays);
    if (FncKindOf(grdSuitou->Col()) != SuitouCol::Himoku) return;
    // An item this book refuses (a transfer belongs to the passbook) was told and never went
    // in: the cursor stays on the item cell for another one.
    const SuitouRecord& entered = m_book.SuitouTbl[size_t(index)];
    if (entered.HmkType != h.HmkType || entered.HmkSeqCd != h.HmkSeqCd) {
        cboInput->setFocus();
        return;
    }
    if (shift == 0) {
        MoveRightFlg = -1;
        SubCboInputHide(0, 0, 0);
        const int16_t side = FncAmountSide(m_book.SuitouTbl[size_t(index)]);
        grdSuitou->setCol(FncColOf(side == 0 ? SuitouCol::In : SuitouCol::Out));
        MoveRightFlg = 0;
    } else if (shift == 2) {
        SubCboInputHide(0, 0, 0);
        SubNextCell(col, row);
    }
}

void frmSuitouG::SubListEnterKouza(const QString& text, int shift)
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    int16_t none = 0, zero = 0, opt = 0;
    QString empty;
    if (text.isEmpty()) {
        if (CboMode == 2)
            CreditNotify(empty, none, zero);
        else
            KouzaNotify(empty, none, zero, opt);
        SubListMoveOn(col, row, shift);
        return;
    }
    const SuitouListEntry* e = m_lists.FncFind(text);
    if (!e) {
        // A name of no list goes to "<<追加>>": its registration opens on the typed name.
        cboInput->setCurrentIndex(cboInput->count() - 1);
        registerListEntry(SuitouCol::Kouza, text);
        return;
    }
    QString name = e->Name;
    int16_t code = int16_t(e->Code);
    if (CboMode == 2) {
        CreditNotify(name, code, zero);
    } else {
        opt = CboMode == 1 ? 1 : 0;
        KouzaNotify(name, code, zero, opt);
    }
    SubListMoveOn(col, row, shift);
}

void frmSuitouG::SubListEnterTani(const QString& text, int shift)
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    QString name = text;
    int16_t zero = 0, syori = 0;
    if (!text.isEmpty() && !m_lists.FncFind(text)) {
        name = EntryRegistrar ? EntryRegistrar(SuitouCol::Tani, text) : QString();
        if (name.isEmpty()) return;
        SubCboInputShow(col, name, 0, 0);
    }
    TaniNotify(name, zero, syori);
    SubListMoveOn(col, row, shift);
}

void frmSuitouG::SubListEnterPack(const QString& text, int shift)
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    if (text.isEmpty()) {
        PackNotify(QString(), 0, 0);
        SubListMoveOn(col, row, shift);
        return;
    }
    const SuitouListEntry* e = m_lists.FncFind(text);
    if (!e) {
        // A kind shown by its name alone (as a stored row shows it) is the list's kind with
        // its unit.
        for (const SuitouListEntry& entry : m_lists.Entries)
            if (entry.Code > 0 && entry.Name.startsWith(text + "(") && entry.Name.endsWith(")"))
                e = &entry;
    }
    if (!e) {
        cboInput->setCurrentIndex(cboInput->count() - 1);
        registerListEntry(SuitouCol::Pack, text);
        return;
    }
    PackNotify(e->Name, int16_t(e->Code), 0);
    SubListMoveOn(col, row, shift);
}

void frmSuitouG::SubListEnterBikou(int16_t index, const QString& text, int shift)
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    if (!text.isEmpty() && !m_lists.FncFind(text)) {
        const int16_t answer = basModalShow::FncMsgBox(
            QStringLiteral("よく使う備考は登録しておくと便利です。登録しますか？"), vbYesNo);
        if (answer == vbYes && SuitouLists::FncBikouAdd(text) < 1) {
            basModalShow::FncMsgBox(QStringLiteral("備考を登録できませんでした。"), vbOKOnly);
            SubListMoveOn(col, row, shift);
            return;
        }
    }
    SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    r.SMemo = FncCutByte(text, 60);
    setCell(SuitouCol::Bikou, r.SMemo);
    markChanged();
    SubListMoveOn(col, row, shift);
}

bool frmSuitouG::FncHimokuAddAsk(uint8_t mode)
{
    const QString typed = CboInputText;
    const int16_t answer = basModalShow::FncMsgBox(
        QStringLiteral("入力された内容は、未登録です。登録しないと記入できません。登録しますか？"),
        vbYesNo);
    if (answer != vbYes) return false;
    basModalShow::SubSetModalFlg(1);
    // A fresh item broadcast that only the cash book follows while the item tree is up.
    CHimoku().Clear();
    CHimoku().Add(this);
    const bool added = ItemRegistrar && ItemRegistrar(typed);
    basModalShow::SubSetModalFlg(0);
    if (!added) return false;
    SubCboInputShow(grdSuitou->Col(), typed, 0, 0);
    if (!m_lists.FncHit(typed.trimmed())) return false;
    cboInput->setEditText(typed.trimmed());
    cboInput_KeyDown(13, mode == 1 ? 1 : (mode == 2 ? 0 : 1));
    return true;
}

bool frmSuitouG::registerListEntry(SuitouCol kind, const QString& text)
{
    if (kind == SuitouCol::Tani) {
        const QString name = EntryRegistrar ? EntryRegistrar(kind, text) : QString();
        if (name.isEmpty()) return false;
        SubCboInputShow(grdSuitou->Col(), name, 0, 0);
        cboInput_KeyDown(13, 2);
        return true;
    }
    if (kind == SuitouCol::Kouza && CboMode == 2) {
        // "<<追加>>" of the card list: the register opens on the typed name, modally; its
        // closing notice refreshes the card list.
        QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmCreditSet"), window());
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog) {
            delete w;
            return false;
        }
        // A fresh card broadcast that only the cash book follows while the register is up.
        CCREDIT().Clear();
        CCREDIT().Add(this);
        dialog->setProperty("ProPrintModal", 1);
        dialog->setProperty("hensyu", 2);
        dialog->setProperty("ProEditText", text.trimmed());
        const QPointer<QDialog> guard(dialog);
        dialog->exec();
        delete guard.data();
        return true;
    }
    if (kind == SuitouCol::Kouza) {
        // "<<追加>>" of an account list: the account editor opens on the typed name, kept to
        // the list's kind of account; the account chosen there arrives as its news and goes
        // into the row, and the list is filled again with the new account in it.
        if (!common::WindowRegistry::IsRegistered(QStringLiteral("frmKouzaSet"))) return false;
        const int row = grdSuitou->Row();
        const int col = grdSuitou->Col();
        const int16_t mode = CboMode;
        cboInput->setCurrentIndex(-1);
        cKouza().Remove(Keyget());
        cKouza().Add(this);
        basModalShow::SubSetModalFlg(1);
        suitou::FncKouzaRegister(window(), text.trimmed(), mode == 1 ? 1 : 0, 0);
        basModalShow::SubSetModalFlg(0);
        if (grdSuitou->Row() == row && grdSuitou->Col() == col && cboInput->isVisible()) {
            SubCboInputShow(col, text, mode, 0);
            const int found = cboInput->findText(text.trimmed());
            if (found >= 0 && found < cboInput->count() - 1) {
                m_listBusy = -1;
                cboInput->setCurrentIndex(found);
                m_listBusy = 0;
            }
        }
        return true;
    }
    if (kind == SuitouCol::Pack) {
        // The packaging editor's notices (PackNotify) enter a chosen kind and refresh the list.
        return suitou::FncPackRegister(this, text);
    }
    if (kind == SuitouCol::Bikou) {
        auto* editor = qobject_cast<BikouSetWindow*>(
            common::WindowRegistry::Create(BikouSetWindow::kFormName, window()));
        if (!editor) {
            if (text.trimmed().isEmpty() || SuitouLists::FncBikouAdd(text.trimmed()) < 1)
                return false;
            SubCboInputShow(grdSuitou->Col(), text, 0, 0);
            cboInput_KeyDown(13, 2);
            return true;
        }
        return FncBikouSetModal(editor, text);
    }
    return false;
}

bool frmSuitouG::FncBikouSetModal(BikouSetWindow* editor, const QString& typed)
{
    // The phrase selected when the editor closes becomes the current row's remark.
    const int row = grdSuitou->Row();
    bool listChanged = false;
    const QString picked = BikouSetWindow::FncPickModal(editor, typed, listChanged);
    if (listChanged) basSuitouInput::SubLoadBikouList();
    SubCboInputHide(0, 0, 0);
    if (picked.isEmpty()) {
        grdSuitou->setFocus();
        return true;
    }
    const int16_t index = FncRowRecordEnsure(row);
    if (index == 0) return false;
    SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    r.SMemo = FncCutByte(picked, 60);
    setCell(SuitouCol::Bikou, r.SMemo);
    markChanged();
    grdSuitou->setFocus();
    return true;
}

}  // namespace homeledger
