/*
 * Lets the user enter or correct one cash-book row on a card, working on a private copy,
 * mSuitouRec, that travels to and from the ledger window through the basSuitouInput store.
 * SubDispSuitou starts each use: it fills the lists, empties the fields, reads the row from the
 * store and draws it. Picking an item in the tree runs SubSetHimoku, which writes the item and its
 * defaults straight into the copy, while typed figures wait in their boxes until FncCollect
 * gathers them. onEdit then checks, collects, stores the row and raises SuitouInput, in that
 * order, because the listener finds the row in the store. ProSuitouType (0 or 1, the kind of
 * ledger) and ProBankCode (above 0 when one account is fixed) steer nearly every branch.
 */
#include "homeledger/entryaids/frmSuitouDialog.h"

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
#include <QPalette>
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
#include "common/text/NumberBox.h"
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
#include "homeledger/entryaids/frmSuitouDialogParts.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace basModalShow = common::basModalShow;

using namespace frmSuitouDialog_parts;

// The notifiers know this dialog by kFormName, so each entry is taken out under that same name;
// one left behind would still refer to a destroyed dialog.
frmSuitouDialog::~frmSuitouDialog()
{
    cTani().Remove(kFormName);
    cKouza().Remove(kFormName);
    CCREDIT().Remove(kFormName);
    CHimoku().Remove(kFormName);
    common::BaseNotify().Remove(kFormName);
}

// Kept as a plain pointer and never deleted here. Later calls dynamic_cast it, so the window has
// to stay alive for as long as the dialog may use it.
void frmSuitouDialog::SetForm(QWidget* form) { m_owner = form; }

void frmSuitouDialog::SubSetSuitouRec(const SuitouRecord& row)
{
    basSuitouInput::SubSetSuitouRec(row);
}

// Reads the store, not mSuitouRec: what the user has typed or picked shows up here only after
// onEdit has stored it.
SuitouRecord frmSuitouDialog::SubGetSuitouRec() const
{
    SuitouRecord r;
    basSuitouInput::SubGetSuitouRec(r);
    return r;
}

// The date to fall back on when the row's own date lies outside the period. For type 1 the owner
// is asked first, and the shared KouzaWorkDate serves only when the owner is not a
// SuitouDialogOwner.
int32_t frmSuitouDialog::workDate() const
{
    if (ProSuitouType == 1)
        if (auto* o = dynamic_cast<SuitouDialogOwner*>(m_owner)) return o->KouzaWorkDate();
    return ProSuitouType == 1 ? kakei().KouzaWorkDate : kakei().WorkDate;
}

// Rebuilds the item tree for the chosen item type in one pass. A child is hung under a node
// already in the map, so FncItems has to deliver parents before their children.
void frmSuitouDialog::SubSetTreTekiyou()
{
    treTekiyou->clear();
    auto* root = new QTreeWidgetItem(treTekiyou, QStringList{QStringLiteral("費目")});
    // The root gets a key but no item data under UserRole + 1, which is how onTreeClicked tells it
    // from a real item.
    root->setData(0, Qt::UserRole, QStringLiteral("a"));
    std::map<int32_t, QTreeWidgetItem*> nodes;
    for (const HimokuRecord& h : SuitouCard::FncItems(uint8_t(mHimokuType))) {
        QTreeWidgetItem* parent = root;
        QString key;
        if (h.HmkLevel == 0) {
            // Keys grow along the path. A top item of type 1 with code 12 gets "a112", its child
            // with code 30 gets "a112b30", and the level below that adds "c" and its own code.
            key = QStringLiteral("a%1%2").arg(h.HmkType).arg(h.HmkSeqCd);
        } else {
            // Level 1 names its parent in HmkCd1, deeper levels in HmkCd2. An item whose parent is
            // not in the map is left out of the tree.
            const auto it = nodes.find(h.HmkLevel == 1 ? h.HmkCd1 : h.HmkCd2);
            if (it == nodes.end()) continue;
            parent = it->second;
            key = parent->data(0, Qt::UserRole).toString() +
                  (h.HmkLevel == 1 ? QStringLiteral("b") : QStringLiteral("c")) +
                  QString::number(h.HmkSeqCd);
        }
        auto* node = new QTreeWidgetItem(parent, QStringList{h.HmkNm.trimmed()});
        node->setData(0, Qt::UserRole, key);
        // onTreeClicked reads these six values back by position, so a change to the order or
        // number here has to be made there too.
        node->setData(
            0, Qt::UserRole + 1,
            QVariantList{h.HmkSeqCd, h.HmkCd1, h.HmkCd2, h.HmkTaniNm, h.PackCd, h.PullDays});
        nodes[h.HmkSeqCd] = node;
    }
    root->setExpanded(true);
}

void frmSuitouDialog::onTreeClicked(QTreeWidgetItem* item)
{
    if (!item) return;
    const QVariantList v = item->data(0, Qt::UserRole + 1).toList();
    // Stops at the heading node, whose missing data converts to an empty list.
    if (v.size() < 6) return;
    SubSetHimoku(item->text(0), uint8_t(mHimokuType), v[0].toInt(), v[1].toInt(), v[2].toInt(),
                 v[3].toString(), int16_t(v[4].toInt()), int16_t(v[5].toInt()));
}

// Loads every list from the store's readers and refills the boxes. The vectors are kept as members
// because SubSelectKouza and SubSetHimoku search them later.
void frmSuitouDialog::SubSetCombos()
{
    int32_t n = 0, m = 0;
    basSuitouInput::SubGetKouzaList(mKouzaList0, n, mKouzaList1, m);
    basSuitouInput::SubGetCreditList(mCreditList, n);
    basSuitouInput::SubGetTaniList(mTaniList, n);
    basSuitouInput::SubGetPackList(mPackList, n);
    basSuitouInput::SubGetBikouList(mBikouList, n);
    fillCombo(cboKouza[0], mKouzaList0, false);
    fillCombo(cboKouza[1], mKouzaList1, false);
    // The third account box holds list 0 followed by list 1. SubSelectKouza computes its index
    // from that order.
    std::vector<ListItemRec> all = mKouzaList0;
    all.insert(all.end(), mKouzaList1.begin(), mKouzaList1.end());
    fillCombo(cboKouza[2], all, false);
    fillCombo(cboCredit, mCreditList, false);
    // Cash goes in front with code 0, so index 0 means "no card" both when the fields are cleared
    // and when FncCollect reads the code.
    cboCredit->insertItem(0, QStringLiteral("現金"), 0);
    cboCredit->setCurrentIndex(0);
    fillCombo(cboBikou, mBikouList, false);
    fillCombo(cboTani, mTaniList, true);
    fillCombo(cboPack, mPackList, true);
}

// Empties the widgets only; mSuitouRec keeps its values, so a caller starting a new row has to
// clear the record itself.
void frmSuitouDialog::SubClearInput()
{
    lblTekiyou->clear();
    txtKingaku->clear();
    cboCredit->setCurrentIndex(0);
    for (QComboBox* c : cboKouza) c->setCurrentIndex(-1);
    for (QScrollBar* b : scrPullDate) {
        // Without the blocker, setting the bar back to 0 would signal a change of value and could
        // be taken for a step of the use-by date.
        const QSignalBlocker block(b);
        b->setValue(0);
    }
    mScrPullDate = {0, 0};
    mPullHandFlg = 0;
    txtPullDate[0]->setText(QStringLiteral("    年  月"));
    txtPullDate[1]->setText(QStringLiteral("  日"));
    txtRyo->clear();
    cboTani->setCurrentIndex(-1);
    cboPack->setCurrentIndex(-1);
    txtPackNum->clear();
    cboBikou->setCurrentIndex(-1);
    cboBikou->setEditText(QString());
    SubShowKind(ProSuitouType == 0 ? 2 : 0);
}

// Prepares the dialog for one row. The lists come first, since clearing and drawing both select
// entries in them.
void frmSuitouDialog::SubDispSuitou()
{
    SubSetCombos();
    SubClearInput();
    mFurikaeKouzaCode1 = mFurikaeKouzaCode2 = 0;
    mFurikaeKouzaName1.clear();
    mFurikaeKouzaName2.clear();
    basSuitouInput::SubGetSuitouRec(mSuitouRec);
    // A row that already has an item is being corrected, so the first button becomes "overwrite"
    // and the second, which keeps the card open for another row, is disabled.
    mUwagakiFlg = mSuitouRec.HmkSeqCd != 0 ? 1 : 0;
    cmdEdit[0]->setText(mUwagakiFlg ? QStringLiteral("上書き保存") : QStringLiteral("入力"));
    cmdEdit[1]->setEnabled(!mUwagakiFlg);
    SubSetLayout();
    SubDispSuitouRec();
    // This has to follow SubSetLayout and SubDispSuitouRec: the first may enable the account boxes
    // again and the second may select another account.
    if (ProBankCode > 0) {
        SubSelectKouza(ProBankCode, 0);
        for (QComboBox* c : cboKouza) c->setEnabled(false);
    }
    basModalShow::SubSetModalFlg(1);
    (mUwagakiFlg ? cmdEdit[0] : cmdEdit[1])->setFocus();
}

// Matches the card to the columns of the ledger window. Captions are found by object name, so the
// strings below have to equal the names given to the labels.
void frmSuitouDialog::SubSetLayout()
{
    const int16_t t = ProSuitouType;
    if (t != 0 && t != 1) return;
    // A field whose column the ledger window hides is greyed with its caption, so the card
    // never takes what the grid would not show.
    const auto offer = [this](const char* caption, std::initializer_list<QWidget*> fields,
                              bool on) {
        if (auto* l = findChild<QLabel*>(QString::fromUtf8(caption))) l->setEnabled(on);
        for (QWidget* w : fields) w->setEnabled(on);
    };
    offer("lblTeki", {lblTekiyou}, columnShown(t, QStringLiteral("費目")));
    // The single amount field stands for both income and expense, so it is offered only when both
    // columns are shown.
    offer("lblKingaku", {txtKingaku, imgSotozei, imgDentaku},
          columnShown(t, QStringLiteral("収入")) && columnShown(t, QStringLiteral("支出")));
    const bool bank =
        columnShown(t, t == 0 ? QStringLiteral("ｸﾚｼﾞｯﾄ･口座") : QStringLiteral("口座"));
    offer("lblBank", {cboKouza[0], cboKouza[1], cboKouza[2], cboCredit}, bank);
    offer("lblBikou", {cboBikou}, columnShown(t, QStringLiteral("備考")));
    offer("lblPullDate", {txtPullDate[0], txtPullDate[1], scrPullDate[0], scrPullDate[1], imgKigen},
          columnShown(t, QStringLiteral("済み/消費期限日")));
    offer("lblRyo", {txtRyo}, columnShown(t, QStringLiteral("購入量")));
    offer("lblTani", {cboTani}, columnShown(t, QStringLiteral("単位")));
    offer("lblPack", {cboPack}, columnShown(t, QStringLiteral("容器包装")));
    offer("lblPackNum", {txtPackNum}, columnShown(t, QStringLiteral("容器数")));
}

// Chooses which payment box the item calls for. Kinds 0 and 1 show the matching account list, 4
// the combined list, 2 a card box open to choice, and 3 the card box locked on its first entry,
// cash. A negative kind leaves everything as it was.
void frmSuitouDialog::SubShowKind(int16_t kind)
{
    if (kind < 0) return;
    for (int i = 0; i < 3; ++i) cboKouza[size_t(i)]->setVisible(kind == i || (kind == 4 && i == 2));
    cboCredit->setVisible(kind == 2 || kind == 3);
    if (kind == 3) cboCredit->setCurrentIndex(0);
    if (kind == 2 || kind == 3) cboCredit->setEnabled(kind == 2);
}

// Selects an account by code. Mode 0 shows the box of the list that holds the account, and an
// unknown code changes nothing. Other modes show the combined box, where an unknown code leaves
// the selection alone.
void frmSuitouDialog::SubSelectKouza(int16_t code, int16_t mode)
{
    auto pos = [code](const std::vector<ListItemRec>& l) {
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].Code == code) return int(i);
        return -1;
    };
    const int i0 = pos(mKouzaList0), i1 = pos(mKouzaList1);
    if (mode == 0) {
        if (i0 < 0 && i1 < 0) return;
        const int which = i0 >= 0 ? 0 : 1;
        cboKouza[size_t(which)]->setCurrentIndex(i0 >= 0 ? i0 : i1);
        for (int i = 0; i < 3; ++i) cboKouza[size_t(i)]->setVisible(i == which);
        cboCredit->setVisible(false);
        return;
    }
    for (int i = 0; i < 3; ++i) cboKouza[size_t(i)]->setVisible(i == 2);
    cboCredit->setVisible(false);
    // Entries of list 1 start after those of list 0. With three accounts in list 0, the second of
    // list 1 (i1 = 1) sits at index 3 + 1 = 4.
    if (i0 >= 0)
        cboKouza[2]->setCurrentIndex(i0);
    else if (i1 >= 0)
        cboKouza[2]->setCurrentIndex(int(mKouzaList0.size()) + i1);
}

// Copies mSuitouRec into fields that SubClearInput has just emptied. Zero or empty values are
// mostly skipped, so their boxes simply stay blank.
void frmSuitouDialog::SubDispSuitouRec()
{
    // Signals stay off while the days are replaced, otherwise clearing and adding would report
    // date changes the user never made.
    cboDate->blockSignals(true);
    cboDate->clear();
    const QDate from = fromYmd(ProFrDate), to = fromYmd(ProToDate);
    // One entry per day, both ends included: 20240130 to 20240202 gives four. An invalid start
    // date gives none.
    for (QDate d = from; d.isValid() && d <= to; d = d.addDays(1))
        cboDate->addItem(dateText(toYmd(d)), toYmd(d));
    cboDate->blockSignals(false);
    cmdDate[0]->setEnabled(ProFrDate != ProToDate);
    cmdDate[1]->setEnabled(ProFrDate != ProToDate);
    // Dates are year-month-day numbers, so comparing them as integers follows the calendar. If the
    // work date is not in the list either, the first day is selected.
    const int32_t shown = (mSuitouRec.SuitouDate >= ProFrDate && mSuitouRec.SuitouDate <= ProToDate)
                              ? mSuitouRec.SuitouDate
                              : workDate();
    const int i = cboDate->findData(shown);
    cboDate->setCurrentIndex(i >= 0 ? i : 0);
    lblTekiyou->setText(mSuitouRec.DispHmkNm);
    if (mSuitouRec.Price != 0)
        txtKingaku->setText(basSuitouInput::FncKingakuFormat(QString::number(mSuitouRec.Price), 0));
    const int16_t kind =
        SuitouCard::FncKouzaKind(ProSuitouType, mSuitouRec,
                                 basHimoku::FncGetHmkCd1(mSuitouRec.HmkType, mSuitouRec.HmkSeqCd));
    if (kind == 0 || kind == 1) {
        SubShowKind(kind);
        SubSelectKouza(mSuitouRec.KouzaCd, 0);
    } else if (kind == 2 || kind == 3) {
        SubShowKind(kind);
        const int c = cboCredit->findData(int(mSuitouRec.CreditCd));
        // Only kind 2 takes over the stored card; for kind 3 SubShowKind has already settled on
        // cash.
        if (kind == 2 && c >= 0) cboCredit->setCurrentIndex(c);
    } else if (kind == 4) {
        SubSelectKouza(mSuitouRec.KouzaCd, 1);
        auto* owner = dynamic_cast<SuitouDialogOwner*>(m_owner);
        const int16_t other = owner ? owner->ProGetFurikaeKouza() : 0;
        // The two transfer items tell which side the row's account is on. With code 5 it pays and
        // the owner's other account receives; with code 6 the roles swap. Code1 is always the
        // paying side, and onEdit passes both on.
        if (mSuitouRec.HmkType == 2 && (mSuitouRec.HmkSeqCd == 5 || mSuitouRec.HmkSeqCd == 6)) {
            const bool out = mSuitouRec.HmkSeqCd == 5;
            mFurikaeKouzaCode1 = out ? mSuitouRec.KouzaCd : other;
            mFurikaeKouzaCode2 = out ? other : mSuitouRec.KouzaCd;
            mFurikaeKouzaName1 =
                mFurikaeKouzaCode1 ? kakeibo::FncGetKouzaNm(mFurikaeKouzaCode1, 0) : QString();
            mFurikaeKouzaName2 =
                mFurikaeKouzaCode2 ? kakeibo::FncGetKouzaNm(mFurikaeKouzaCode2, 0) : QString();
        }
    }
    cboBikou->setEditText(mSuitouRec.SMemo);
    SubDispPullDate();
    if (mSuitouRec.HmkBunryo > 0)
        txtRyo->setText(basSuitouInput::FncKingakuFormat(QString::number(mSuitouRec.HmkBunryo), 0));
    if (!mSuitouRec.HmkTaniNm.isEmpty())
        cboTani->setCurrentIndex(cboTani->findText(mSuitouRec.HmkTaniNm, Qt::MatchExactly));
    if (mSuitouRec.PackCd != 0) cboPack->setCurrentIndex(cboPack->findData(int(mSuitouRec.PackCd)));
    if (mSuitouRec.PackBunryo >= 1)
        txtPackNum->setText(
            basSuitouInput::FncKingakuFormat(QString::number(mSuitouRec.PackBunryo), 0));
}

// Shows the use-by date held in the row: above 0 it is a date and -1 draws the blank form. A value
// of 0 leaves the boxes untouched, so the caller has to blank them.
void frmSuitouDialog::SubDispPullDate()
{
    const int32_t p = mSuitouRec.PullDate;
    if (p == -1) {
        txtPullDate[0]->setText(QStringLiteral("    年  月"));
        txtPullDate[1]->setText(QStringLiteral("  日"));
    } else if (p > 0) {
        // 20240305 splits into 2024, 3 and 5. Month and day are padded to two places with a blank,
        // which keeps the text the same width.
        txtPullDate[0]->setText(
            QStringLiteral("%1年%2月").arg(p / 10000).arg(p / 100 % 100, 2, 10, QLatin1Char(' ')));
        txtPullDate[1]->setText(QStringLiteral("%1日").arg(p % 100, 2, 10, QLatin1Char(' ')));
    }
}

// Uses the bars as arrows: only the direction of the change counts, not the value. Index 0 moves
// by a month, index 1 by a day, and a rising value goes back in time.
void frmSuitouDialog::onPullScroll(int index, int value)
{
    const int previous = mScrPullDate[size_t(index)];
    if (value == previous) return;
    const int32_t p = mSuitouRec.PullDate;
    if (p > 0) {
        const bool back = value > previous;
        QDate d = fromYmd(p);
        // The month arrow stops anywhere in January 1990, the day arrow only on its first day. The
        // bar then returns to its previous value with signals off, so the refusal is not itself
        // read as a step.
        if (back && d.year() == 1990 && d.month() == 1 && (index == 0 || d.day() == 1)) {
            homeledger::FncMsgBox(QStringLiteral("1990年より前は指定できません。"));
            const QSignalBlocker block(scrPullDate[size_t(index)]);
            scrPullDate[size_t(index)]->setValue(previous);
            return;
        }
        if (index == 0) {
            // The month is stepped from its first day, and the old day is fitted in afterwards by
            // FncDayLimit. Going back from 20240331 leads to February 2024, where day 31 would not
            // form a valid date.
            const QDate first = QDate(d.year(), d.month(), 1).addMonths(back ? -1 : 1);
            d = QDate(first.year(), first.month(),
                      common::basUniChgAnsi::FncDayLimit(int16_t(first.year()),
                                                         int16_t(first.month()), int16_t(p % 100)));
        } else {
            d = d.addDays(back ? -1 : 1);
        }
        mSuitouRec.PullDate = toYmd(d);
    } else {
        // With no date yet, the first move only sets the use-by date to the row's own date, and
        // both bars restart from 0 for the steps that follow.
        for (QScrollBar* b : scrPullDate) {
            const QSignalBlocker block(b);
            b->setValue(0);
        }
        mScrPullDate = {0, 0};
        mSuitouRec.PullDate = mSuitouRec.SuitouDate;
    }
    mPullHandFlg = -1;
    SubDispPullDate();
    // Reads the bar again instead of using value, because the branch above may have put it back to
    // 0.
    mScrPullDate[size_t(index)] = scrPullDate[size_t(index)]->value();
}

// Marks a removed date as -1, not 0, because SubDispPullDate blanks the boxes only for -1. Nothing
// happens when there is no date to remove.
void frmSuitouDialog::SubPullDateClear()
{
    if (mSuitouRec.PullDate == 0 || mSuitouRec.PullDate == -1) return;
    mSuitouRec.PullDate = -1;
    mSuitouRec.PullChkFlg = 0;
    mPullHandFlg = 0;
    SubDispPullDate();
}

void frmSuitouDialog::SubPullDateHighlight(bool on)
{
    for (QLineEdit* b : txtPullDate) {
        QPalette pal = b->palette();
        pal.setColor(QPalette::Base, on ? palette().color(QPalette::Highlight) : QColor(Qt::white));
        pal.setColor(QPalette::Text, on ? QColor(Qt::white) : QColor(Qt::black));
        b->setPalette(pal);
        // Selected text is painted in its own colours and would hide the ones set here.
        b->deselect();
    }
}

// Handles focus and keys for the remark, the three number boxes and the use-by date, whose boxes
// and arrows act as one field.
bool frmSuitouDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The remark is typed in Japanese.
    if (watched == cboBikou && event->type() == QEvent::FocusIn)
        common::basApi::SubImeMode(cboBikou, -1);
    if (watched == txtKingaku || watched == txtRyo || watched == txtPackNum) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Swallowed here because Enter passed on to a dialog can press its default button and
            // so save an unfinished card.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
            // A card payment's amount is entered in the card statement, never here.
            if (box == txtKingaku && FncCardPayment() &&
                !static_cast<QKeyEvent*>(event)->text().isEmpty()) {
                homeledger::FncMsgBox(FncCardPaymentMessage());
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            common::basApi::SubImeMode(box, 0);
            bool ok = true;
            const int32_t v = SuitouCard::FncNumber(box->text(), ok);
            // While being edited the figure is shown without separators, so "1,500" becomes
            // "1500". Text that is not a number above 0 is left as typed.
            if (ok && v > 0) box->setText(QString::number(v));
            // Postponed until the event loop runs again: a mouse press that gave the focus goes on
            // to place the cursor, which would undo a selection made now.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        } else if (event->type() == QEvent::FocusOut) {
            SubNumberLeave(box);
        }
        return SuitouEntryDialog::eventFilter(watched, event);
    }
    const bool box = watched == txtPullDate[0] || watched == txtPullDate[1];
    const bool arrow = watched == scrPullDate[0] || watched == scrPullDate[1];
    // The boxes never keep the focus: it goes on to the arrow beside them, which shows that it
    // holds the use-by date by highlighting both boxes.
    if (box && event->type() == QEvent::FocusIn) {
        scrPullDate[watched == txtPullDate[0] ? 0 : 1]->setFocus(Qt::OtherFocusReason);
    } else if (arrow && event->type() == QEvent::FocusIn) {
        SubPullDateHighlight(true);
    } else if (arrow && event->type() == QEvent::FocusOut) {
        SubPullDateHighlight(false);
    }
    if ((box || arrow) && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            // The bars and their remembered positions go back to 0 together, because onPullScroll
            // works out the direction from the difference between them.
            if (arrow && mSuitouRec.PullDate != 0 && mSuitouRec.PullDate != -1)
                for (QScrollBar* b : scrPullDate) {
                    const QSignalBlocker block(b);
                    b->setValue(0);
                }
            if (arrow) mScrPullDate = {0, 0};
            SubPullDateClear();
        }
        return true;  // the arrows move only with the mouse; the boxes take no typing
    }
    if (box && event->type() == QEvent::MouseButtonPress &&
        (mSuitouRec.PullDate == 0 || mSuitouRec.PullDate == -1)) {
        // Moves the month bar off 0 for an empty date; onPullScroll answers such a move by
        // starting from the row's own date.
        scrPullDate[0]->setValue(1);
    }
    return SuitouEntryDialog::eventFilter(watched, event);
}

// Every check that can refuse the item comes before the first write to mSuitouRec, so a result of
// false leaves the row and the fields as they were.
bool frmSuitouDialog::SubSetHimoku(const QString& name, uint8_t hmkType, int32_t hmkSeqCd,
                                   int32_t hmkCd1, int32_t hmkCd2, const QString& taniNm,
                                   int16_t packCd, int16_t pullDays)
{
    // Stays -1 when no account is fixed or the fixed one is not in the table.
    int16_t bankType = -1;
    QString bankName;
    if (ProBankCode > 0) {
        for (const KouzaListRec& k : kakei().KouzaTbl)
            if (k.BankCd == ProBankCode) bankType = int16_t(k.BankType);
        bankName = kakeibo::FncGetKouzaNm(ProBankCode, 0);
    }
    const SuitouCard::Refusal no =
        SuitouCard::FncItemRefusal(ProSuitouType, mUwagakiFlg == 1, mSuitouRec, hmkType, hmkSeqCd,
                                   hmkCd1, hmkCd2, ProBankCode, bankType, bankName);
    if (!no.message.isEmpty()) {
        homeledger::FncMsgBox(no.message);
        return false;
    }
    bool hadAmount = false;
    // A card payment in a type 1 ledger. The owner supplies the card, its withdrawal account and
    // the withdrawal date; a true result from FncCreditChk means the item is not taken.
    if (ProSuitouType == 1 && hmkType == 2 && hmkCd1 == 7) {
        auto* owner = dynamic_cast<SuitouDialogOwner*>(m_owner);
        if (!owner) return false;
        int32_t c0 = hmkSeqCd, c1 = hmkCd1, c2 = hmkCd2, hiki = 0;
        int16_t credit = 0, kouza = 0;
        if (owner->FncCreditChk(c0, c1, c2, name.trimmed(), credit, kouza, hiki)) return false;
        // With a fixed account, only a card that draws on that same account is accepted.
        if (ProBankCode > 0 && kouza != ProBankCode) {
            homeledger::FncMsgBox(QStringLiteral("「") + name.trimmed() +
                                  QStringLiteral("」の引落口座ではありません。"));
            return false;
        }
        mSuitouRec.CreditCd = credit;
        mSuitouRec.KouzaCd = kouza;
        mSuitouRec.DispKouzaNm = kakeibo::FncGetKouzaNm(kouza, 0);
        // The row takes the withdrawal date before the use-by date is worked out further down,
        // since that calculation starts from SuitouDate.
        if (hiki > 0) {
            mSuitouRec.SuitouDate = hiki;
            const int i = cboDate->findData(hiki);
            if (i >= 0) cboDate->setCurrentIndex(i);
        }
        // The payment's amount comes from the card statement: an amount typed already goes,
        // and the account stays the card's withdrawal account.
        bool ok = true;
        const QString typed = txtKingaku->text().trimmed();
        // Remembers whether a figure is about to be lost. The message waits until the new item is
        // on the card.
        hadAmount =
            mSuitouRec.Price != 0 || (!typed.isEmpty() && SuitouCard::FncNumber(typed, ok) != 0);
        txtKingaku->clear();
        mSuitouRec.Price = 0;
        SubSelectKouza(kouza, 0);
        for (QComboBox* c : cboKouza) c->setEnabled(false);
    } else if (ProSuitouType == 0) {
        // The earlier handling goes: a card with its payment plan, or an account.
        if (mSuitouRec.CreditCd > 0) {
            mSuitouRec.CreditCd = 0;
            mSuitouRec.BunkatuNo = 0;
            for (QComboBox* c : cboKouza) c->setCurrentIndex(-1);
        } else if (mSuitouRec.KouzaCd > 0) {
            mSuitouRec.KouzaCd = 0;
            cboCredit->setCurrentIndex(-1);
        }
    }
    lblTekiyou->setText(name);
    if (hadAmount) homeledger::FncMsgBox(FncCardPaymentMessage());
    mSuitouRec.DispHmkNm = name.left(20);
    // Type and code have to be in the record before FncKouzaKind is called below, as it is handed
    // the whole record.
    mSuitouRec.HmkType = hmkType;
    mSuitouRec.HmkSeqCd = hmkSeqCd;
    if (!(ProSuitouType == 1 && hmkType == 2 && hmkCd1 == 7)) {
        const int16_t kind = SuitouCard::FncKouzaKind(ProSuitouType, mSuitouRec, hmkCd1);
        // With a fixed account in a type 1 ledger the payment boxes stay as they are, locked on
        // that account.
        if (ProSuitouType == 0 || ProBankCode == 0) {
            SubShowKind(kind);
            if (ProSuitouType == 1)
                for (QComboBox* c : cboKouza) c->setEnabled(true);
        }
    }
    mSuitouRec.PullDate = SuitouCard::FncPullDate(mSuitouRec.SuitouDate, pullDays);
    mPullHandFlg = 0;
    // SubDispPullDate draws nothing for 0, so the previous item's date has to be blanked here.
    if (mSuitouRec.PullDate == 0) {
        txtPullDate[0]->setText(QStringLiteral("    年  月"));
        txtPullDate[1]->setText(QStringLiteral("  日"));
    }
    SubDispPullDate();
    const QString unit = taniNm.trimmed();
    if (!unit.isEmpty()) {
        const int u = cboTani->findText(unit, Qt::MatchExactly);
        // The first and last entries of the unit list are not taken as units: of five entries,
        // only indexes 1 to 3 count. FncCollect applies the same limits.
        if (u > 0 && u < cboTani->count() - 1) {
            cboTani->setCurrentIndex(u);
            mSuitouRec.HmkTaniNm = unit.left(10);
        }
    }
    // A default packaging is taken only if its code is still in the list, and it then starts with
    // a count of one.
    if (packCd != 0) {
        for (const ListItemRec& p : mPackList)
            if (p.Code == packCd) {
                mSuitouRec.PackCd = packCd;
                mSuitouRec.DispPackNm = p.Name;
                cboPack->setCurrentIndex(cboPack->findData(int(packCd)));
                mSuitouRec.PackBunryo = 1;
                txtPackNum->setText(QStringLiteral("1"));
            }
    }
    return true;
}

// Tests isHidden, not isVisible: a child of a dialog that is not on screen is never visible, even
// if it was not hidden itself.
QComboBox* frmSuitouDialog::visibleKouza() const
{
    for (QComboBox* c : cboKouza)
        if (!c->isHidden()) return c;
    return nullptr;
}

// Moves what is on the card into mSuitouRec. A false result may leave the row partly updated,
// which does no lasting harm because the next attempt reads every field again.
bool frmSuitouDialog::FncCollect()
{
    // A figure the family has not corrected is told naming its box, never taken as 0.
    if (!common::numberbox::FncCheckNumberBoxes(this)) return false;
    bool ok = true;
    const QString amount = txtKingaku->text().trimmed();
    // An empty box counts as 0, while text that cannot be read stops the save with a message.
    mSuitouRec.Price = amount.isEmpty() ? 0 : SuitouCard::FncNumber(amount, ok);
    if (!ok) {
        homeledger::FncMsgBox(QStringLiteral("金額を正しく入力してください。"));
        return false;
    }
    const QString ryo = txtRyo->text().trimmed();
    mSuitouRec.HmkBunryo = ryo.isEmpty() ? 0 : SuitouCard::FncNumber(ryo, ok);
    const QString packs = txtPackNum->text().trimmed();
    const int32_t packNum = packs.isEmpty() ? 0 : SuitouCard::FncNumber(packs, ok);
    if (!ok) {
        homeledger::FncMsgBox(QStringLiteral("購入量・容器数を正しく入力してください。"));
        return false;
    }
    mSuitouRec.PackBunryo = packNum;
    // The card box takes precedence over the account boxes. In a type 0 ledger it also drops any
    // account, so that a row is paid by card or cash, or through an account, but not both.
    if (!cboCredit->isHidden()) {
        const int c = cboCredit->currentIndex();
        const int code = c >= 0 ? cboCredit->itemData(c).toInt() : 0;
        mSuitouRec.CreditCd = int16_t(std::max(code, 0));
        mSuitouRec.DispKouzaNm = code > 0 ? cboCredit->currentText() : QString();
        if (ProSuitouType == 0) mSuitouRec.KouzaCd = 0;
    } else if (QComboBox* k = visibleKouza()) {
        const int code = k->currentIndex() >= 0 ? k->currentData().toInt() : 0;
        // With nothing valid selected, the account already in the row is kept.
        if (code > 0) {
            mSuitouRec.KouzaCd = int16_t(code);
            mSuitouRec.DispKouzaNm = k->currentText();
        }
    }
    const int t = cboTani->currentIndex();
    mSuitouRec.HmkTaniNm =
        (t > 0 && t < cboTani->count() - 1) ? cboTani->itemText(t).left(10) : QString();
    const int p = cboPack->currentIndex();
    const int packCode = (p > 0 && p < cboPack->count() - 1) ? cboPack->itemData(p).toInt() : 0;
    mSuitouRec.PackCd = int16_t(packCode);
    mSuitouRec.DispPackNm = packCode ? cboPack->itemText(p) : QString();
    // The remark box also lists the entry that opens its editor; that text must not be saved as a
    // remark.
    const QString memo = cboBikou->currentText() == kEdit ? QString() : cboBikou->currentText();
    mSuitouRec.SMemo = memo;
    return true;
}

bool frmSuitouDialog::FncInputCheck()
{
    if (mSuitouRec.HmkSeqCd != 0) return true;
    homeledger::FncMsgBox(QStringLiteral("費目を入力してください。"));
    return false;
}

// A completely empty card closes without a question. Otherwise any answer but Yes keeps the dialog
// open.
bool frmSuitouDialog::FncInputCheck2()
{
    const bool empty = lblTekiyou->text().isEmpty() && txtKingaku->text().isEmpty() &&
                       cboBikou->currentText().isEmpty() && txtRyo->text().isEmpty() &&
                       cboTani->currentText().isEmpty() && cboPack->currentText().isEmpty() &&
                       txtPackNum->text().isEmpty() && mSuitouRec.KouzaCd == 0 &&
                       mSuitouRec.CreditCd == 0 && mSuitouRec.PullDate == 0;
    if (empty) return false;
    return homeledger::FncMsgBox(QStringLiteral("編集中のデータがあります。画面を閉じますか？"),
                                 common::basModalShow::vbYesNo) != common::basModalShow::vbYes;
}

// Button 0 saves and hides the card, 1 saves and empties it for the next row, 2 gives up. The
// signal reports the first two as 1 and 2.
void frmSuitouDialog::onEdit(int index)
{
    if (index == 2) {
        if (FncInputCheck2()) return;
        SubHideSteps();
        return;
    }
    if (!FncInputCheck() || !FncCollect()) return;
    basSuitouInput::SubSetSuitouRec(mSuitouRec);
    Q_EMIT SuitouInput(int16_t(index == 0 ? 1 : 2), mFurikaeKouzaName1, mFurikaeKouzaName2,
                       mFurikaeKouzaCode1, mFurikaeKouzaCode2);
    if (index == 0) {
        SubHideSteps();
        return;
    }
    // The record and the transfer accounts are emptied along with the fields, otherwise the next
    // row would inherit values no longer shown.
    SubClearInput();
    SuitouCard::SubClearSuitouRec(mSuitouRec);
    mFurikaeKouzaCode1 = mFurikaeKouzaCode2 = 0;
    mFurikaeKouzaName1.clear();
    mFurikaeKouzaName2.clear();
}

// Hides the dialog so that the same instance can serve the next row. closeEvent does not run on
// this path, so neither the position nor the item type is written to the settings.
void frmSuitouDialog::SubHideSteps()
{
    hide();
    Q_EMIT HideForm();
    basModalShow::SubSetModalFlg(0);
    DlgForms().AllClose(kFormName);
}

// Asks before doing anything, so a refused close leaves no trace. Otherwise it saves the position
// and item type and reports to the owner.
void frmSuitouDialog::closeEvent(QCloseEvent* event)
{
    if (FncInputCheck2()) {
        event->ignore();
        return;
    }
    common::basUniChgAnsi::SubSaveFormPos(this, kCardSection, kakei().SuitouIniPath);
    if (!kakei().SuitouIniPath.isEmpty())
        common::basApi::SubWriteIni(kItemSection, QStringLiteral("Opt"),
                                    QString::number(mHimokuType), kakei().SuitouIniPath);
    Q_EMIT HideForm();
    basModalShow::SubSetModalFlg(0);
    DlgForms().AllClose(kFormName);
    Q_EMIT UloadForm(mBikouEditFlg, mKouzaEditFlg, mCreditEditFlg, mPackEditFlg, mTaniEditFlg);
    // Reset once reported, so that the next close does not announce the same list changes again.
    mBikouEditFlg = mKouzaEditFlg = mCreditEditFlg = mPackEditFlg = mTaniEditFlg = 0;
    event->accept();
}

// Replaces the typed amount with the result of FncSotozei. An empty, unreadable or zero amount is
// left alone.
void frmSuitouDialog::onSotozei()
{
    bool ok = true;
    const QString t = txtKingaku->text().trimmed();
    const int32_t v = t.isEmpty() ? 0 : SuitouCard::FncNumber(t, ok);
    if (!ok || v == 0) return;
    // The taxed amount is stored at once and shown as every stored amount is, with separators.
    mSuitouRec.Price = SuitouCard::FncSotozei(v);
    txtKingaku->setText(basSuitouInput::FncKingakuFormat(QString::number(mSuitouRec.Price), 0));
}

// Moves the date box by the given number of entries and stops at either end of the period; with an
// empty list nothing happens.
void frmSuitouDialog::onDateStep(int step)
{
    const int i = cboDate->currentIndex() + step;
    if (i >= 0 && i < cboDate->count()) cboDate->setCurrentIndex(i);
}

}  // namespace homeledger
