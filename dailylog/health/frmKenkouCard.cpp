/*
 * Carries the history card (CardType 211) and the health check card (212) between their input
 * boxes, the records held in nikka() and the card store. card() keeps the state of the card in
 * view: its code, whether it is stored, what has changed and the memo of a check. A save tests the
 * date, copies the boxes into the record and then inserts or updates; showing a stored card runs
 * the other way and ends with the change flag at 0. Starting a new card or paging to another check
 * goes through FncCardCheck first, and its answer 9 stops the move.
 */
#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basFixed.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/frmCardMemo.h"
#include "common/print/basPrint3.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/NikkaMessages.h"
#include "dailylog/app/basNikkaHelpers.h"
#include "dailylog/app/frmDateJump.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBKenkou.h"
#include "dailylog/health/KenkouMessages.h"
#include "dailylog/health/KenkouValueTaker.h"
#include "dailylog/health/basKenkouCards.h"
#include "dailylog/health/basNikkaKenkou.h"
#include "dailylog/health/frmKenkou.h"
#include "dailylog/health/frmKenkouDialogs.h"
#include "dailylog/health/frmKenkouParts.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace dailylog::health {

using namespace frmKenkou_parts;

// Tests the date in two steps, so that a missing part gets its own message before the calendar
// check runs. A card type other than 211 and 212 has no date to test and passes.
bool frmKenkou::FncDateEntered()
{
    if (card().CardType == 211) {
        // A history date only has to be filled in at this step: a typed 0 is not empty and goes on
        // to the calendar check. The check card below already stops at a part whose number is 0.
        if (platform::vb::Trim(txtKNen->text()).isEmpty() ||
            platform::vb::Trim(txtKTuki->text()).isEmpty() ||
            platform::vb::Trim(txtKHi->text()).isEmpty()) {
            mb::FncMsgBox(msg::kEnterYmd, mb::vbOKOnly, dailylog::msg::kAppTitle);
            return false;
        }
    } else if (card().CardType == 212) {
        if (leading(txtSNen) == 0 || leading(txtSTuki) == 0 || leading(txtSHi) == 0) {
            mb::FncMsgBox(msg::kEnterCheckDate, mb::vbOKOnly, dailylog::msg::kAppTitle);
            return false;
        }
    }
    // A date the calendar does not have (month 13, 31 April, 29 February of a common year) is
    // told naming the date, never stored as another date.
    if (card().CardType == 211)
        return common::cards::basOrb::FncCardDateCheck(cboKReki->currentIndex(), txtKNen, txtKTuki,
                                                       txtKHi, QStringLiteral("年月日"));
    if (card().CardType == 212)
        return common::cards::basOrb::FncCardDateCheck(cboSReki->currentIndex(), txtSNen, txtSTuki,
                                                       txtSHi, QStringLiteral("診断日"));
    return true;
}

// Settles a changed card before it is left. Yes saves it, as a new card (1) or over the stored one
// (2); No gives 0 and Cancel gives 9. A bad figure, a bad date or a failed save also gives 9, with
// ChgFlg untouched here, so the next attempt to leave asks again.
int16_t frmKenkou::FncCardCheck()
{
    auto& c = card();
    if (c.CardType != 211 && c.CardType != 212) return 0;
    if (c.ChgFlg <= 0) return 0;
    // ChgFlg is read as decimal digits, each one a separate mark: 10 and 111 hold a 1 and lead to
    // the question, while 20 would not.
    if (!QString::number(c.ChgFlg).contains(QLatin1Char('1'))) return 0;
    // A card not yet stored and a stored one get different questions, 3 and 4.
    const int16_t answer = common::cards::basOrb::FncConfirmMsg(c.StoredFlg == 0 ? 3 : 4);
    if (answer == mb::vbCancel) return 9;
    if (answer == mb::vbNo) {
        // No leaves the typed text in the boxes and only drops the change marks, so the same text
        // is not asked about twice.
        c.ChgFlg = 0;
        return 0;
    }
    // A figure the family has not corrected is told naming its box (a date box among them,
    // before the date is asked for), never stored as 0.
    if (!common::numberbox::FncCheckNumberBoxes(this, dailylog::msg::kAppTitle)) return 9;
    if (!FncDateEntered()) return 9;
    if (c.StoredFlg == 0) return SubInsertCard() ? 1 : 9;
    return SubUpdateCard() ? 2 : 9;
}

// Copies the history boxes into the shared record that the insert and the update write from. It
// tests nothing itself, so the number boxes and the date must have been checked before.
void frmKenkou::SubGetKirokuInput()
{
    auto& r = nikka().KenkouRekiRec;
    // Code 0 means a card not yet stored, which draws the next free code; a stored card keeps its
    // own, so that the update hits the same entry.
    if (card().RecSeqCd == 0)
        r.RecSeqCd = basKenkouCards::FncNextCardCode(211);
    else
        r.RecSeqCd = card().RecSeqCd;
    uint8_t reki = 0;
    common::cards::basCard::SubGetCardDate(cboKReki->currentText(), leading(txtKNen),
                                           leading(txtKTuki), leading(txtKHi), reki, r.Year,
                                           r.Month, r.Day);
    r.RecRekiFlg = reki;
    r.Age = int16_t(boxNumber(txtKAge));
    r.KirokuMemo = platform::vb::Trim(txtKMemo->toPlainText());
}

// Copies the check card into its shared record, the counterpart of SubSindanSet. As with the
// history card, the figures and the date must have been checked before.
void frmKenkou::SubSindanGet()
{
    auto& r = nikka().KenkouSindanRec;
    if (card().RecSeqCd == 0)
        r.RecSeqCd = basKenkouCards::FncNextCardCode(212);
    else
        r.RecSeqCd = card().RecSeqCd;
    uint8_t reki = 0;
    common::cards::basCard::SubGetCardDate(cboSReki->currentText(), leading(txtSNen),
                                           leading(txtSTuki), leading(txtSHi), reki, r.Year,
                                           r.Month, r.Day);
    r.RecRekiFlg = reki;
    // The three readers differ in what they do with a fraction: the int16_t cast cuts it off,
    // float keeps it, and CInt rounds to the nearest whole number with halves going to the even
    // one. A 3.5 becomes 3 through whole and 4 through even.
    auto whole = [](QLineEdit* e) { return int16_t(boxNumber(e)); };
    auto single = [](QLineEdit* e) { return float(boxNumber(e)); };
    auto even = [](QLineEdit* e) { return platform::vb::CInt(boxNumber(e)); };
    r.Age = whole(txtSAge);
    r.Sintyo = single(txtSSintyo);
    r.Taijyu = single(txtSTaijyu);
    r.EyeRight = single(txtSEye[0]);
    r.EyeLeft = single(txtSEye[1]);
    r.EyeRightC = single(txtSEye[2]);
    r.EyeLeftC = single(txtSEye[3]);
    // checkedId is -1 when no button of the group is chosen; max turns that into 0 before the
    // cast, which would otherwise store 255.
    r.PeePHFlg = uint8_t(std::max(0, optSPee[0]->checkedId()));
    r.PeeSGFlg = uint8_t(std::max(0, optSPee[1]->checkedId()));
    r.PeePRFlg = uint8_t(std::max(0, optSPee[2]->checkedId()));
    r.PeeOCFlg = uint8_t(std::max(0, optSPee[3]->checkedId()));
    r.GOT = whole(txtSGot);
    r.GPT = whole(txtSGpt);
    r.RBC = whole(txtSRbc);
    r.WBC = whole(txtSWbc);
    r.AllCL = whole(txtSAllcl);
    r.HDLCL = whole(txtSHdlcl);
    r.BP = single(txtSBp);
    r.BS = even(txtSBs);
    r.NF = even(txtSNf);
    r.UA = even(txtSUa);
    r.BPHigh = whole(txtSKetuatuH);
    r.BPLow = whole(txtSKetuatuL);
    // While the memo window is open its box has the latest text, so it is taken over first; with
    // the window closed the text kept in the card state is used. Only the record gets the trimmed
    // form.
    if (QPlainTextEdit* box = memoBox()) card().MemoText = box->toPlainText();
    r.SindanMemo = platform::vb::Trim(card().MemoText);
}

// m_memo turns null by itself when the window is destroyed, and MemoOpen must also be 1. Callers
// have to test for null, as the window is often closed while a check is saved or shown.
QPlainTextEdit* frmKenkou::memoBox() const
{
    return m_memo && card().MemoOpen == 1
               ? m_memo->findChild<QPlainTextEdit*>(QStringLiteral("txtMemo"))
               : nullptr;
}

// Fills the check card from the shared record. The memo comes from card().MemoText instead, so a
// caller must set that first, as CardNotify does.
void frmKenkou::SubSindanSet()
{
    const auto& r = nikka().KenkouSindanRec;
    m_filling = true;
    common::cards::basOrb::SubSetDateBox(r.RecRekiFlg, r.Year, r.Month, r.Day, cboSReki, txtSNen,
                                         txtSTuki, txtSHi);
    OldRekiText = cboSReki->currentText();
    txtSAge->setText(cellWhole(r.Age));
    txtSSintyo->setText(cellNumber(r.Sintyo));
    txtSTaijyu->setText(cellNumber(r.Taijyu));
    const std::array<float, 4> eyes = {r.EyeRight, r.EyeLeft, r.EyeRightC, r.EyeLeftC};
    for (size_t i = 0; i < eyes.size(); ++i)
        txtSEye[i]->setText(platform::vb::Format(double(eyes[i]), QStringLiteral("0.0")));
    const std::array<uint8_t, 4> pee = {r.PeePHFlg, r.PeeSGFlg, r.PeePRFlg, r.PeeOCFlg};
    // A stored value above 3 is shown as button 3, the one an empty card has chosen: 7 becomes 3.
    // Without the limit no button would be found and the previous card's choice would stay.
    for (size_t i = 0; i < pee.size(); ++i)
        if (QAbstractButton* b = optSPee[i]->button(std::min<int>(pee[i], 3))) b->setChecked(true);
    txtSGot->setText(cellWhole(r.GOT));
    txtSGpt->setText(cellWhole(r.GPT));
    txtSRbc->setText(cellWhole(r.RBC));
    txtSWbc->setText(cellWhole(r.WBC));
    txtSAllcl->setText(cellWhole(r.AllCL));
    txtSHdlcl->setText(cellWhole(r.HDLCL));
    txtSBp->setText(cellNumber(r.BP));
    txtSBs->setText(cellWhole(r.BS));
    txtSNf->setText(cellWhole(r.NF));
    txtSUa->setText(cellWhole(r.UA));
    txtSKetuatuH->setText(cellWhole(r.BPHigh));
    txtSKetuatuL->setText(cellWhole(r.BPLow));
    m_filling = false;
    if (QPlainTextEdit* box = memoBox()) {
        // Setting the text makes the box report a change although nobody typed, so the flag is put
        // back to what it was.
        const int16_t keep = card().ChgFlg;
        box->setPlainText(card().MemoText);
        card().ChgFlg = keep;
    }
}

// The order matters: SubClearCard empties the memo text and zeroes the code and both flags, so
// these are set after it, and the memo text before SubSindanSet hands it to an open memo window.
void frmKenkou::CardNotify()
{
    SubClearCard();
    card().MemoText = nikka().KenkouSindanRec.SindanMemo;
    SubSindanSet();
    card().StoredFlg = 1;
    card().ChgFlg = 0;
    card().RecSeqCd = nikka().KenkouSindanRec.RecSeqCd;
    SubCardIcons();
}

// Empties the card in view and makes it a new, unchanged one. It asks nothing, so a caller that
// must not lose typing runs FncCardCheck or saves first.
void frmKenkou::SubClearCard()
{
    m_filling = true;
    if (card().CardType == 211) {
        cboKReki->setCurrentIndex(0);
        for (QLineEdit* e : {txtKNen, txtKTuki, txtKHi, txtKAge}) e->clear();
        common::numberbox::SubNumberBoxLength(txtKNen, 4);
        txtKMemo->clear();
        // Entries fill the rows from 1 on, so the first free row follows the last entry: with 3
        // entries it is row 4.
        const int blank = m_kirokuCount + 1;
        if (blank < grdKiroku->Rows()) grdKiroku->Select(blank, 0, blank, 2);
    } else if (card().CardType == 212) {
        cboSReki->setCurrentIndex(0);
        common::numberbox::SubNumberBoxLength(txtSNen, 4);
        for (QLineEdit* e : m_pages->widget(4)->findChildren<QLineEdit*>()) e->clear();
        for (QButtonGroup* g : optSPee) g->button(3)->setChecked(true);
        if (QPlainTextEdit* box = memoBox()) box->clear();
        card().MemoText.clear();
    }
    OldRekiText = QStringLiteral("西暦");
    m_filling = false;
    // The state is reset after the boxes, so that a change mark set by emptying them does not
    // survive.
    card().RecSeqCd = 0;
    card().ChgFlg = 0;
    card().StoredFlg = 0;
}

// Icons 2 and 3 exist in two sets that take turns: one for a stored card, the other for a new one.
// Outside the two card tabs both sets are hidden.
void frmKenkou::SubCardIcons()
{
    const bool card_tab = card().CardType == 211 || card().CardType == 212;
    const bool stored = card().StoredFlg == 1;
    imgToolIcon[2]->setVisible(card_tab && stored);
    imgToolIcon[3]->setVisible(card_tab && stored);
    imgToolIconF[2]->setVisible(card_tab && !stored);
    imgToolIconF[3]->setVisible(card_tab && !stored);
}

bool frmKenkou::SubInsertCard()
{
    if (card().CardType == 211)
        SubGetKirokuInput();
    else
        SubSindanGet();
    return saveOrSay(basKenkouCards::FncInsertCard(card().CardType));
}

// Returns true as well when a check needs no writing, so the caller goes on as after a save. A
// history card has no such test and is written each time.
bool frmKenkou::SubUpdateCard()
{
    if (card().CardType == 212) {
        // A check is written only when its fields or its memo changed.
        const QString digits = QStringLiteral("%1").arg(card().ChgFlg, 3, 10, QLatin1Char('0'));
        // The flag is padded to three digits and the first is ignored: 10 gives 010 and is
        // written, 100 is not.
        if (digits.at(1) != QLatin1Char('1') && digits.at(2) != QLatin1Char('1')) return true;
        SubSindanGet();
    } else {
        SubGetKirokuInput();
    }
    return saveOrSay(basKenkouCards::FncUpdateCard(card().CardType, card().RecSeqCd));
}

void frmKenkou::SubNewCard()
{
    const int16_t r = FncCardCheck();
    if (r == 9) {
        m_newCancelFlg = 1;
        return;
    }
    // The list is read again before the clearing, because SubClearCard selects the free row by
    // m_kirokuCount, which has grown after an insert.
    if ((r == 1 || r == 2) && card().CardType == 211) SubKirokuListDisp();
    SubClearCard();
    SubCardIcons();
    // A new card is typed from its date on.
    if (isVisible() && isEnabled()) focusCardEra();
}

void frmKenkou::focusCardEra()
{
    if (card().CardType == 211)
        cboKReki->setFocus();
    else if (card().CardType == 212)
        cboSReki->setFocus();
}

// With overwrite 1 a stored card is written over; in any other case the boxes are stored as a new
// card, which makes a changed stored card into a second one and leaves the first as it was.
void frmKenkou::SubSaveCard(int16_t overwrite)
{
    auto& c = card();
    if (c.CardType != 211 && c.CardType != 212) return;
    // After an overwrite of a history entry the focus stays where it was; every other save
    // leaves an empty card ready for the next one from its date.
    const bool keepFocus = overwrite == 1 && c.StoredFlg == 1 && c.CardType == 211;
    // A figure the family has not corrected is told naming its box, never saved as 0.
    if (!common::numberbox::FncCheckNumberBoxes(this, dailylog::msg::kAppTitle)) return;
    if (overwrite == 1 && c.StoredFlg == 1) {
        if (!FncDateEntered()) return;
        // Marks everything as changed, so that SubUpdateCard does not skip a check whose flag says
        // nothing changed.
        c.ChgFlg = 111;
        if (!SubUpdateCard()) return;
    } else {
        if (!FncDateEntered()) return;
        if (c.ChgFlg <= 0) return;
        // The card must look new while it is inserted, or the record would take the old code. If
        // the insert fails, the code and the stored flag come back and the card in view is still
        // the stored one.
        const int32_t keepSeq = c.RecSeqCd;
        const int16_t keepStored = c.StoredFlg;
        c.StoredFlg = 0;
        c.RecSeqCd = 0;
        if (!SubInsertCard()) {
            c.RecSeqCd = keepSeq;
            c.StoredFlg = keepStored;
            return;
        }
    }
    SubClearCard();
    SubCardIcons();
    if (c.CardType == 211) SubKirokuListDisp();
    if (!keepFocus) focusCardEra();
}

void frmKenkou::SubDeleteCard()
{
    auto& c = card();
    if (c.CardType != 211 && c.CardType != 212) return;
    if (common::cards::basOrb::FncConfirmMsg(5) != mb::vbYes) return;
    if (c.RecSeqCd == 0) return;
    if (!basKenkouCards::FncDeleteCard(c.CardType, c.RecSeqCd)) {
        mb::FncMsgBox(QStringLiteral("カードを削除できませんでした。"), mb::vbExclamation,
                      dailylog::msg::kAppTitle);
        return;
    }
    SubClearCard();
    if (c.CardType == 211) SubKirokuListDisp();
    SubCardIcons();
}

void frmKenkou::SubKirokuListDisp()
{
    QList<KenkouRekiRecord> entries;
    basKenkouCards::FncKirokuList(entries);
    m_filling = true;
    grdKiroku->setRedraw(false);
    // Leaves room for row 0, the entries and at least one free row, with 20 rows as the minimum: 5
    // entries give 20 rows, 25 give 27.
    grdKiroku->setRows(std::max(20, int(entries.size()) + 2));
    for (int r = 1; r < grdKiroku->Rows(); ++r) {
        // Row data 0 marks a free row; onKirokuRowChanged tells it from an entry by this.
        grdKiroku->setRowData(r, 0);
        for (int c = 0; c < 3; ++c) grdKiroku->setTextMatrix(r, c, QString());
    }
    m_kirokuCount = int(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const KenkouRekiRecord& r = entries[i];
        const int row = i + 1;
        grdKiroku->setTextMatrix(row, 0,
                                 common::cards::basOrb::FncListDateText(r.Year, r.Month, r.Day));
        grdKiroku->setTextMatrix(row, 1, QString::number(r.Age));
        QString memo = common::cards::basOrb::FncCutNull(r.KirokuMemo);
        // The pair goes first; removing the single line feed first would leave the carriage
        // returns in the text.
        memo.remove(QStringLiteral("\r\n"));
        memo.remove(QLatin1Char('\n'));
        memo.remove(QLatin1Char('\t'));
        grdKiroku->setTextMatrix(row, 2, platform::text::cutCp932(memo, 60));
        grdKiroku->setRowData(row, r.RecSeqCd);
    }
    grdKiroku->Select(m_kirokuCount + 1, 0, m_kirokuCount + 1, 2);
    grdKiroku->setRedraw(true);
    m_filling = false;
}

// Shows the entry of the row on the card, or an empty new card when the row is free or the entry
// cannot be read.
void frmKenkou::onKirokuRowChanged(int row)
{
    const int32_t code = grdKiroku->RowData(row).toInt();
    if (code != 0 && basKenkouCards::FncReadCard(211, code)) {
        const auto& r = nikka().KenkouRekiRec;
        m_filling = true;
        common::cards::basOrb::SubSetDateBox(r.RecRekiFlg, r.Year, r.Month, r.Day, cboKReki,
                                             txtKNen, txtKTuki, txtKHi);
        OldRekiText = cboKReki->currentText();
        txtKAge->setText(QString::number(r.Age));
        txtKMemo->setPlainText(r.KirokuMemo);
        m_filling = false;
        card().StoredFlg = 1;
        card().ChgFlg = 0;
    } else {
        SubClearCard();
    }
    SubCardIcons();
    card().RecSeqCd = code;
}

// Moves to a neighbouring check in the given direction, once the present card is settled. When
// there is none to show, the card stays as it is and counts as unchanged.
void frmKenkou::SubSindanPage(int16_t direction)
{
    if (platform::vb::Trim(cboKenkou->currentText()).isEmpty() || card().CardType != 212) return;
    if (FncCardCheck() == 9) return;
    auto& c = card();
    int32_t date = 0;
    if (c.RecSeqCd == 0) {
        c.StoredFlg = 0;
        c.ChgFlg = 0;
        SubCardIcons();
    } else {
        const auto& s = nikka().KenkouSindanRec;
        // Builds a number that sorts like the date: 5 March 2024 gives 20240305. It comes from the
        // record, not the boxes, so a date typed and then given up with No does not shift the
        // starting point. A new card starts from 0.
        date = int32_t(s.Year) * 10000 + s.Month * 100 + s.Day;
    }
    if (basKenkouCards::FncSindanPage(direction, date, c.RecSeqCd)) CardNotify();
    c.ChgFlg = 0;
}

}  // namespace dailylog::health
