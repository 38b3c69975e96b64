// The passbook window's editing: the grid's own editor for dates, amounts, counts and texts,
// the list editor over the item and account cells, items with the passbook's rules, transfers
// and the row commands.
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "common/text/basMoji.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "common/ui/frmCal.h"
#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKikan.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/cashbook/SuitouEntryDialog.h"
#include "homeledger/cashbook/SuitouTotals.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOPack.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/basSuitou.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/basSuitouInput.h"
#include "homeledger/passbook/CreditMeisaiWindow.h"
#include "homeledger/passbook/frmSuitouK.h"
#include "homeledger/suitou/SuitouCells.h"
#include "homeledger/suitou/SuitouGrid.h"
#include "homeledger/suitou/SuitouListEditor.h"
#include "homeledger/suitou/SuitouRegister.h"
#include "homeledger/suitou/SuitouWindow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace homeledger {

using common::basMoji::FncCutByte;
using platform::flexgrid::FlexGrid;
namespace basModalShow = common::basModalShow;

// --- Master-data news -------------------------------------------------------------------------

void frmSuitouK::SubPackAdd()
{
    // A result of 0 means there is no record to work on. Row and index are both kept so that the
    // check after the editor closes can compare against them.
    const int row = grdSuitou->Row();
    const int16_t i = SubNewRowRec(row);
    if (i == 0 || FncKindOf(grdSuitou->Col()) != SuitouCol::Pack) return;
    // The editor's choices and its closing arrive through PackNotify while it is open; then the
    // list offers the kinds as they are now, with the row's kind in the line.
    if (!suitou::FncPackRegister(this, mInputText)) return;
    // The cursor may have moved, or the row may stand for another record, by the time the editor
    // returns. Row, column kind and record index must all still match, or the list would open over
    // the wrong cell.
    if (grdSuitou->Row() == row && FncKindOf(grdSuitou->Col()) == SuitouCol::Pack &&
        FncRowIndex(row) == i)
        SubCboInputShow(grdSuitou->Col(), m_book.Suitou[size_t(i)].DispPackNm, 0);
}

// Lets the user edit the accounts from an account cell. The window listens for account news only
// between Add and Remove, so the early return has to stay ahead of Add and nothing may return
// between the two.
void frmSuitouK::SubKouzaAdd()
{
    if (FncKindOf(grdSuitou->Col()) != SuitouCol::Kouza) return;
    // The editor's choice and its closing arrive as account news while it is open.
    cKouza().Add(this);
    // The flag goes to the editor as 1 only when the account the passbook shows is found in the
    // table with BankType 1; in other cases it stays 0.
    const int16_t shown = mKouzaCd;
    int asset = 0;
    for (const KouzaListRec& k : kakei().KouzaTbl)
        if (k.BankCd == shown && k.BankType == 1) asset = 1;
    suitou::FncKouzaRegister(this, mInputText, asset);
    cKouza().Remove(Keyget());
}

// Handles account news, with syorino choosing the step. 0 puts the chosen account into the current
// row, 1 and 7 take a matching one out of it, and 1, 2, 3, 7 and 10 note that the accounts
// changed. 4 then does the costly rebuild once for all the noted changes. The current row needs a
// record for any of these.
void frmSuitouK::KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t& Opt)
{
    Q_UNUSED(Opt);
    const int row = grdSuitou->Row();
    const int16_t i = FncRowIndex(row);
    if (row < 0 || i == 0) return;
    SuitouRecord& r = m_book.Suitou[size_t(i)];
    switch (syorino) {
        case 0:
            // While another form holds ProSetteiDispFlag away from 0, a choice is not written into
            // the row. The card's handler therefore sets it to 0 before calling here.
            if (ProSetteiDispFlag != 0) return;
            setCell(row, SuitouCol::Kouza, sMessage.trimmed());
            r.DispKouzaNm = FncCutByte(sMessage, 20);
            r.KouzaCd = Code;
            // The sums are taken after the record has its new account code, and the balances are
            // drawn from those sums, so this order matters.
            m_book.SubSums();
            SubZandakaDisp();
            markChanged();
            return;
        case 1:
        case 7:
            // The match is by the name shown in the cell, not by account code, and only the
            // current row is looked at.
            if (ProSetteiDispFlag == 0 && FncColOf(SuitouCol::Kouza) > 0 &&
                grdSuitou->TextMatrix(row, FncColOf(SuitouCol::Kouza)).trimmed() ==
                    sMessage.trimmed()) {
                setCell(row, SuitouCol::Kouza, QString());
                r.DispKouzaNm.clear();
                r.KouzaCd = 0;
                markChanged();
            }
            mKouzaChgFlg = -1;
            return;
        case 2:
        case 3:
        case 10:
            mKouzaChgFlg = -1;
            return;
        case 4: {
            // Without a noted change there is nothing to rebuild. Clearing the flag at once means
            // a second closing message does no work.
            if (mKouzaChgFlg != -1) return;
            mKouzaChgFlg = 0;
            if (FncKindOf(grdSuitou->Col()) == SuitouCol::Kouza && cboInput->isVisible())
                onListTextEdited(cboInput->currentText());
            // The account choice follows the changed accounts; the shown account stays chosen.
            m_building = true;
            // Refilling the combo box fires its change signals several times; m_building stays
            // true from the first clear until the choice is settled, so it must be reset before
            // the method returns.
            const int16_t shown = mKouzaCd;
            cboKouza->clear();
            cboKouza->addItem(QStringLiteral("全口座"), 0);
            for (const KouzaListRec& k : kakei().KouzaTbl) {
                cboKouza->addItem((k.CancelFlg != 0 ? QStringLiteral("解約済：") : QString()) +
                                      k.BankNm.trimmed(),
                                  int(k.BankCd));
            }
            // If the shown account is gone, findData gives -1 and the first entry, with code 0, is
            // chosen. With account 7 shown and then removed, mKouzaCd becomes 0, differs from 7,
            // and the grid is filled again below.
            const int at = cboKouza->findData(int(shown));
            cboKouza->setCurrentIndex(at >= 0 ? at : 0);
            mKouzaCd = int16_t(cboKouza->currentData().toInt());
            m_building = false;
            m_book.SubSums();
            SubZandakaDisp();
            if (mKouzaCd != shown) SubGridDisp(mKouzaCd, 2);
            return;
        }
        default:
            return;
    }
}

// Handles item news, with pSyori choosing the step. 0 writes the picked item into the current row;
// 1, 2, 3, 6 and 9 only note that the items changed; 4 reloads them, once, if such a note was
// made.
void frmSuitouK::TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg,
                               int32_t& pCode0, int32_t& pCode1, int32_t& pCode2, QString& pTani,
                               int16_t& pPackCode, int16_t& pPullDays)
{
    switch (pSyori) {
        case 0: {
            // The position is read before the item is written, so the step to the next cell starts
            // from the cell the item was picked for.
            const int row = grdSuitou->Row();
            const int col = grdSuitou->Col();
            TekiyouNotifySub(sMessage, uint8_t(pTekiyouFlg), pCode0, pCode1, pCode2, pTani,
                             pPackCode, pPullDays);
            if (grdSuitou->isEnabled()) {
                SubCboInputHide();
                suitou::SubNextCell(grdSuitou, col, row);
            }
            return;
        }
        case 1:
        case 2:
        case 3:
        case 6:
        case 9:
            mHimokuChgFlg = 1;
            return;
        case 4:
            if (mHimokuChgFlg == 1) {
                QApplication::setOverrideCursor(Qt::WaitCursor);
                // The item table is loaded again before the monthly totals are read, so that the
                // totals meet the new items. Each override cursor has to be matched by one
                // restore, because Qt stacks them.
                basKeisan::SubMakeQuerySuitou();
                basHimoku::SubLoadHimokuTbl();
                if (ProSuitouSyukei == 1)
                    grdSyukei->SubGekkeiRead(m_book.Suitou, m_book.SuitouCnt, currentPeriod());
                QApplication::restoreOverrideCursor();
            }
            mHimokuChgFlg = 0;
            return;
        default:
            return;
    }
}

void frmSuitouK::TaniNotify(QString& sMessage, int16_t& Code, int16_t& syorino)
{
    Q_UNUSED(Code);
    const int row = grdSuitou->Row();
    const int16_t i = FncRowIndex(row);
    // The row is written only with the cursor on a unit cell and no form holding
    // ProSetteiDispFlag. The header row and rows without a record are turned away below.
    const bool here = FncKindOf(grdSuitou->Col()) == SuitouCol::Tani && ProSetteiDispFlag == 0;
    if (row < 1 || i == 0) return;
    SuitouRecord& r = m_book.Suitou[size_t(i)];
    // A change of the unit master: the open list offers the units as they are now, and an added
    // or renamed unit stands in its line.
    const auto refresh = [&](bool named) {
        // The unit list is reloaded even when the cursor is elsewhere; only showing it again
        // depends on the cell and on the list being open. The name is put in the line after the
        // list is shown, since showing it would otherwise decide the text.
        basSuitouInput::SubLoadTaniList();
        if (!here || !cboInput->isVisible()) return;
        SubCboInputShow(grdSuitou->Col(), named ? sMessage.trimmed() : mInputText, m_listKind);
        if (named) cboInput->setEditText(sMessage.trimmed());
    };
    switch (syorino) {
        case 0:
        case 4:
            if (!here) return;
            setCell(row, SuitouCol::Tani, sMessage.trimmed());
            if (cboInput->isVisible()) cboInput->setEditText(sMessage.trimmed());
            // The cell shows the whole trimmed name while the record keeps it cut to a limit of
            // 10, so the two can differ for a long unit name.
            r.HmkTaniNm = FncCutByte(sMessage.trimmed(), 10);
            markChanged();
            return;
        case 1:
            // A removed unit is cleared only if this cell shows it. The cell is emptied before the
            // list is refreshed.
            if (here &&
                grdSuitou->TextMatrix(row, grdSuitou->Col()).trimmed() == sMessage.trimmed()) {
                setCell(row, SuitouCol::Tani, QString());
                r.HmkTaniNm.clear();
                markChanged();
            }
            refresh(false);
            return;
        case 2:
            if (here) {
                setCell(row, SuitouCol::Tani, sMessage.trimmed());
                r.HmkTaniNm = FncCutByte(sMessage.trimmed(), 10);
                markChanged();
            }
            refresh(true);
            return;
        // The new name is offered in the open list's line only; the cell and the record stay as
        // they are.
        case 3:
            refresh(true);
            return;
        default:
            return;
    }
}

// Writes packaging news into the current row. The cursor must be on a packaging cell and
// ProSetteiDispFlag must be 0, so a caller that is elsewhere in the row has to move the cursor
// first.
void frmSuitouK::PackNotify(const QString& name, int16_t packCd, int16_t syorino)
{
    const int row = grdSuitou->Row();
    const int16_t i = FncRowIndex(row);
    const bool here = FncKindOf(grdSuitou->Col()) == SuitouCol::Pack && ProSetteiDispFlag == 0;
    if (row < 1 || i == 0 || !here) return;
    SuitouRecord& r = m_book.Suitou[size_t(i)];
    const auto clear = [&] {
        setCell(row, SuitouCol::Pack, QString());
        r.DispPackNm.clear();
        r.PackCd = 0;
        // Kind and quantity go together: without a kind the quantity falls back to 0 and its cell
        // is emptied. The reverse holds below, where a kind set on a row with quantity 0 makes the
        // quantity 1.
        if (r.PackBunryo != 0) {
            r.PackBunryo = 0;
            setCell(row, SuitouCol::PackBunryo, QString());
        }
        markChanged();
    };
    switch (syorino) {
        case 0:
        case 2:
        case 3:
        case 4:
            // A code of 0 means no kind. It empties the row for 0 and 4, but for 2 and 3 the row
            // is left alone.
            if (packCd == 0) {
                if (syorino == 0 || syorino == 4) clear();
                return;
            }
            setCell(row, SuitouCol::Pack, name);
            r.DispPackNm = name;
            r.PackCd = packCd;
            if (r.PackBunryo == 0) {
                r.PackBunryo = 1;
                setCell(row, SuitouCol::PackBunryo, QStringLiteral("1"));
            }
            markChanged();
            return;
        case 1:
            // The kind is taken out of the row only when the cell shows the same name, compared
            // without outer spaces.
            if (grdSuitou->TextMatrix(row, grdSuitou->Col()).trimmed() == name.trimmed()) clear();
            return;
        default:
            return;
    }
}

// Shows a search hit: goes to the period holding the date, selects the rows with the same item,
// and scrolls to the first one of that date.
void frmSuitouK::SearchResult(int32_t date, uint8_t hmkType, int32_t hmkSeqCd)
{
    const int16_t n = basKikan::FncKikanNo(date);
    // Period numbers start at 1 and combo entries at 0, so period 3 picks entry 2. The period is
    // chosen before the book is searched.
    cboDate->setCurrentIndex(n - 1);
    SubCboInputHide();
    cmdZei->hide();
    // The flag stays at 1 while the selection and the top row are changed by code, and goes back
    // to 0 once the rows are marked.
    mRowEditFlg = 1;
    for (int r = 1; r < grdSuitou->Rows(); ++r) grdSuitou->setIsSelected(r, false);
    bool first = true;
    for (int16_t j = 1; j <= m_book.SuitouCnt; ++j) {
        const SuitouRecord& rec = m_book.Suitou[size_t(j)];
        // Records with EditFlg 3 are passed over, as are those of other accounts when one account
        // is shown; account code 0 lets every account through.
        if (rec.HmkType != hmkType || rec.HmkSeqCd != hmkSeqCd || rec.EditFlg == 3) continue;
        if (mKouzaCd != 0 && rec.KouzaCd != mKouzaCd) continue;
        // Grid rows need not stand in record order, so the row is looked up through FncRowIndex.
        // The search stops at the first row found for a record.
        for (int g = 1; g < grdSuitou->Rows() && g <= m_book.SuitouCnt; ++g) {
            if (FncRowIndex(g) != j) continue;
            grdSuitou->setIsSelected(g, true);
            if (rec.SuitouDate == date && first) {
                grdSuitou->setTopRow(g);
                first = false;
            }
            break;
        }
    }
    SubRowMark(0, 0, 0);
    mRowEditFlg = 0;
}

// --- Input mode and the card entry dialog -----------------------------------------------------

void frmSuitouK::optInputMode_Click(int16_t index)
{
    SubCboInputHide();
    cmdZei->hide();
    // Card entry needs its dialog to be registered; without it the choice falls back to direct
    // input.
    if (index == 1 && !common::WindowRegistry::IsRegistered(kEntryDialogForm)) index = 0;
    optInputMode[index]->setChecked(true);
    optInputMode[1]->setEnabled(common::WindowRegistry::IsRegistered(kEntryDialogForm));
    // The buttons are set before this return on purpose, so a refused choice is shown correctly
    // even when the mode itself does not change.
    if (mInputMode == index) return;
    mInputMode = index;
    if (!kakei().SuitouIniPath.isEmpty()) basNew4::SubSetInputMode(QString::number(index));
    if (index == 1) {
        shaWaku->hide();
        grdSuitou->setEditable(0);
    } else {
        // Leaving card entry closes the helper forms and the card before the grid takes direct
        // input again.
        DlgForms().AllClose(Keyget());
        if (EvtFrmSuitouDialog) EvtFrmSuitouDialog->close();
        grdSuitou->setEditable(2);
        // Direct input starts with the calculator off; the stored choice returns at the next
        // opening, so the setting is not written.
        DentakuFlg = 0;
        SubDentakuPictures();
        SubCellShapeSet();
        // The 外税 button stands at an amount cell the cursor is on, unless the row is a card
        // payment or a salary posting (a blank row is neither).
        const int row = grdSuitou->Row();
        // Column 0 and rows outside the data are given neutral values here, so the checks below
        // can run without looking up a record that does not exist.
        const int col = grdSuitou->Col();
        const SuitouCol kind = col >= 1 ? FncKindOf(col) : SuitouCol::None;
        const int16_t i = row >= 1 && row < grdSuitou->Rows() ? FncRowIndex(row) : int16_t(0);
        const SuitouRecord blank;
        const SuitouRecord& r = i != 0 ? m_book.Suitou[size_t(i)] : blank;
        // A row without an item may take its amount on either side. With an item, the column must
        // be the item's own: if FncAmountSide gives 2, the button may stand at the Out cell but
        // not at the In cell.
        const bool ownSide = r.HmkSeqCd == 0 ||
                             (kind == SuitouCol::In && KouzaBook::FncAmountSide(r) == 1) ||
                             (kind == SuitouCol::Out && KouzaBook::FncAmountSide(r) == 2);
        if (row >= 1 && (kind == SuitouCol::In || kind == SuitouCol::Out) && ownSide &&
            !KouzaBook::FncIsCreditPay(r) && r.OrgFlg != 2) {
            SubZeiButtonAt(row, col);
        }
    }
}

// Places the tax button inside the cell with its right edge on the cell's right edge. Grid
// positions are in twips and have to become pixels first. A right edge at 300 with a button 60
// wide gives x 240; a right edge at 40 would give -20 and is held at 0.
void frmSuitouK::SubZeiButtonAt(int row, int col)
{
    const int x = platform::ui::twipsToPixelsX(
        grdSuitou->Cell(platform::flexgrid::flexcpLeft, row, col).toInt() +
        grdSuitou->ColWidth(col));
    const int y = platform::ui::twipsToPixelsY(
        grdSuitou->Cell(platform::flexgrid::flexcpTop, row, col).toInt());
    cmdZei->move(std::max(0, x - cmdZei->sizeHint().width()), y);
    cmdZei->show();
    cmdZei->raise();
}

// Opens the entry card on the record of the current row, creating the dialog on first use and
// reusing it afterwards.
void frmSuitouK::SubSuitouDialogShow()
{
    const int row = grdSuitou->Row();
    if (row < 1) return;
    const int16_t i = SubNewRowRec(row);
    if (i == 0) return;
    if (!EvtFrmSuitouDialog) {
        EvtFrmSuitouDialog =
            common::WindowRegistry::CreateAs<SuitouEntryDialog>(kEntryDialogForm, nullptr);
        if (!EvtFrmSuitouDialog) return;
        // The signals are connected only when the dialog is created; connecting at each showing
        // would deliver every entry several times. When the dialog unloads, the pointer is
        // cleared, so the next call creates and connects a new one.
        connect(EvtFrmSuitouDialog, &SuitouEntryDialog::SuitouInput, this,
                &frmSuitouK::EvtFrmSuitouDialog_SuitouInput);
        // Hiding the card undoes both things that opening it did: the flag and the disabled main
        // window.
        connect(EvtFrmSuitouDialog, &SuitouEntryDialog::HideForm, this, [this] {
            ProSetteiDispFlag = 0;
            if (MainForm()) MainForm()->setEnabled(true);
        });
        connect(EvtFrmSuitouDialog, &SuitouEntryDialog::UloadForm, this,
                [this] { EvtFrmSuitouDialog = nullptr; });
    }
    EvtFrmSuitouDialog->SubSetSuitouRec(m_book.Suitou[size_t(i)]);
    EvtFrmSuitouDialog->ProSuitouType = 1;
    EvtFrmSuitouDialog->ProBankCode = mKouzaCd;
    EvtFrmSuitouDialog->ProFrDate = m_book.FrDate;
    EvtFrmSuitouDialog->ProToDate = m_book.ToDate;
    EvtFrmSuitouDialog->SetForm(this);
    EvtFrmSuitouDialog->show();
    // From here until the card hides or sends an entry, account, unit and packaging choices sent
    // to this window are not written into the grid.
    ProSetteiDispFlag = -1;
    EvtFrmSuitouDialog->SubDispSuitou();
    if (MainForm()) MainForm()->setEnabled(false);
}

// Gives the account on the other side of the current row's transfer, or 0 when the row has no
// partner record.
int16_t frmSuitouK::ProGetFurikaeKouza() const
{
    const int16_t i = FncRowIndex(grdSuitou->Row());
    const int16_t p = m_book.FncFurikaePair(i);
    return p > 0 ? m_book.Suitou[size_t(p)].KouzaCd : 0;
}

int32_t frmSuitouK::KouzaWorkDate() const { return kakei().KouzaWorkDate; }

// Passes the question to the book together with the shown account; the card code, account and
// debit date come back through the reference parameters.
bool frmSuitouK::FncCreditChk(int32_t& pCode0, int32_t& pCode1, int32_t& pCode2,
                              const QString& hmkNm, int16_t& creditCd, int16_t& kouzaCd,
                              int32_t& hikiDate)
{
    Q_UNUSED(pCode1);
    Q_UNUSED(pCode2);
    return m_book.FncCreditChk(pCode0, hmkNm, mKouzaCd, creditCd, kouzaCd, hikiDate) != 0;
}

// Takes over the card's entry into the current row. With pShoriNo 1 the entry is finished and the
// main window is freed; with 2 the cursor goes to a free row for a further entry. Other values are
// ignored.
void frmSuitouK::EvtFrmSuitouDialog_SuitouInput(int16_t pShoriNo, const QString& name1,
                                                const QString& name2, int16_t code1, int16_t code2)
{
    if ((pShoriNo != 1 && pShoriNo != 2) || !EvtFrmSuitouDialog) return;
    const SuitouRecord e = EvtFrmSuitouDialog->SubGetSuitouRec();
    const int row = grdSuitou->Row();
    const int16_t i = SubNewRowRec(row);
    if (i == 0) return;
    // The account and packaging routines called below refuse to write while this flag is set. The
    // grid is disabled meanwhile so that the use-by date routine does not move the cursor to the
    // next cell halfway through.
    ProSetteiDispFlag = 0;
    grdSuitou->setEnabled(false);
    // Each value goes in through the routine that checks it, in a fixed order.
    const auto check = [&](SuitouCol kind, const QString& value) {
        // A column that is not displayed still has its value checked against the record; only the
        // cell is skipped. The day check can also change the month, which is then written back to
        // its cell.
        const int col = FncColOf(kind);
        const int mc = FncColOf(SuitouCol::Month);
        const int dc = FncColOf(SuitouCol::Day);
        QString text = value;
        QString month = mc > 0 ? grdSuitou->TextMatrix(row, mc) : QString();
        const QString day = dc > 0 ? grdSuitou->TextMatrix(row, dc) : QString();
        const QString shown =
            m_book.FncInputCheck(kind, i, text, month, day, cboDate->currentText());
        if (col > 0) grdSuitou->setTextMatrix(row, col, shown);
        if (kind == SuitouCol::Day && mc > 0) grdSuitou->setTextMatrix(row, mc, month);
    };
    // The month cell is filled first because the day check reads the month from the grid. For 5
    // April the cell gets 4, and then 5 is checked as a day of month 4.
    if (e.SuitouDate != 0 && e.SuitouDate != m_book.Suitou[size_t(i)].SuitouDate) {
        setCell(row, SuitouCol::Month, QString::number(basKakeiDate::FncGetMonth(e.SuitouDate)));
        check(SuitouCol::Day, QString::number(basKakeiDate::FncGetDay(e.SuitouDate)));
    }
    const SuitouRecord before = m_book.Suitou[size_t(i)];
    // An item is known by type and code together, so a change in either counts. The item goes in
    // before the amount, because the item decides which side the amount belongs to.
    if (before.HmkSeqCd != e.HmkSeqCd || before.HmkType != e.HmkType) {
        int32_t code1st = 0, code2nd = 0;
        if (basHimoku::FncHimokuGet(e.HmkType, e.HmkSeqCd)) {
            code1st = kakei().HimokuRec.HmkCd1;
            code2nd = kakei().HimokuRec.HmkCd2;
        }
        const QString name =
            e.DispHmkNm.isEmpty() ? kakeibo::FncGetHimokuNm(e.HmkType, e.HmkSeqCd) : e.DispHmkNm;
        TekiyouNotifySub(name, e.HmkType, e.HmkSeqCd, code1st, code2nd, e.HmkTaniNm, e.PackCd, 0);
    }
    SuitouRecord& r = m_book.Suitou[size_t(i)];
    check(KouzaBook::FncAmountSide(r) == 2 ? SuitouCol::Out : SuitouCol::In,
          QString::number(e.Price));
    if (KouzaBook::FncIsTransfer(r)) {
        // In one account's passbook this row's side is the shown account.
        QString from = name1, to = name2;
        int16_t fromCd = code1, toCd = code2;
        // For item code 5 the shown account is the giving side, for the other transfers the
        // receiving side. With all accounts shown, both names and codes are used as the card sent
        // them.
        if (mKouzaCd != 0 && r.HmkSeqCd == 5) {
            from = cboKouza->currentText().trimmed();
            fromCd = mKouzaCd;
        } else if (mKouzaCd != 0) {
            to = cboKouza->currentText().trimmed();
            toCd = mKouzaCd;
        }
        Kouza2Notify(from, to, fromCd, toCd);
    } else if (!KouzaBook::FncIsCreditPay(r) && e.KouzaCd != r.KouzaCd) {
        QString name = kakeibo::FncGetKouzaNm(e.KouzaCd, 0).trimmed();
        int16_t code = e.KouzaCd, zero = 0, opt = 0;
        KouzaNotify(name, code, zero, opt);
    }
    SuitouRecord& s = m_book.Suitou[size_t(i)];
    s.SMemo = FncCutByte(e.SMemo.trimmed(), 60);
    setCell(row, SuitouCol::Bikou, s.SMemo);
    check(SuitouCol::Bunryo, e.HmkBunryo > 0 ? QString::number(e.HmkBunryo) : QString());
    s.HmkTaniNm = FncCutByte(e.HmkTaniNm.trimmed(), 10);
    setCell(row, SuitouCol::Tani, s.HmkTaniNm);
    // The use-by date and the packaging kind of the card go in as the calendar and the list
    // editor write them, also when the item stayed the same.
    EvtFrmCalPullDate_CalenderClick(e.PullDate);
    // PackNotify acts only with the cursor on a packaging cell, so the cursor is put there and
    // then returned. Without such a column the record is filled directly.
    if (FncColOf(SuitouCol::Pack) > 0) {
        const int keepCol = grdSuitou->Col();
        grdSuitou->setCol(FncColOf(SuitouCol::Pack));
        PackNotify(e.PackCd != 0 ? e.DispPackNm : QString(), e.PackCd, 0);
        grdSuitou->setCol(keepCol);
    } else {
        SuitouRecord& p = m_book.Suitou[size_t(i)];
        p.PackCd = e.PackCd;
        p.DispPackNm = e.PackCd != 0 ? e.DispPackNm : QString();
        if (e.PackCd == 0) p.PackBunryo = 0;
    }
    // This has to follow the packaging kind, which sets an empty quantity to 1. If the card says
    // 3, the row may briefly hold 1 before 3 is written here.
    check(SuitouCol::PackBunryo, e.PackBunryo > 0 ? QString::number(e.PackBunryo) : QString());
    markChanged();
    SubZandakaDisp();
    SubGekkeiRedraw();
    grdSuitou->setEnabled(true);
    if (pShoriNo == 1) {
        if (MainForm()) MainForm()->setEnabled(true);
    } else {
        // The card stays in use, so the main window is not freed, and the flag is set again once
        // the cursor stands on the new row.
        SubMoveFreeRow();
        ProSetteiDispFlag = -1;
    }
}

// Puts the cursor on the first free row, adding a row when the search reaches the last one. With 5
// grid rows, rows 1 to 3 are tested; if they are filled, the grid grows to 6 and row 4 is used,
// leaving a blank row below it.
void frmSuitouK::SubMoveFreeRow()
{
    int row = 1;
    for (;; ++row) {
        if (row + 1 >= grdSuitou->Rows()) {
            grdSuitou->setRows(grdSuitou->Rows() + 1);
            break;
        }
        const int16_t i = FncRowIndex(row);
        // A row begun without its item yet (a date, an amount, a remark) is not free.
        if (i == 0 || basSuitouInput::FncRowEmpty(m_book.Suitou[size_t(i)])) break;
    }
    // The row gets its record before the cursor arrives. The flag is set only around the move,
    // marking it as made by code.
    SubNewRowRec(row);
    mRowEditFlg = 1;
    grdSuitou->setRow(row);
    mRowEditFlg = 0;
}

// --- Calculator ---------------------------------------------------------------------------------

void frmSuitouK::SubDentakuSwitch()
{
    DentakuFlg = DentakuFlg == 1 ? 0 : 1;
    SubDentakuPictures();
    if (!kakei().SuitouIniPath.isEmpty())
        basNew4::SubSetDentakuUse(DentakuFlg == 1 ? QStringLiteral("1") : QStringLiteral("0"));
}

// The long condition tells the helper whether an item can be entered right now: direct input with
// the cursor on an item cell.
void frmSuitouK::SubHimokuListToggle()
{
    suitou::SubHimokuListToggle(
        mHimokuListFlg, imgEditT[5], imgEditF5,
        mInputMode == 0 && grdSuitou->Col() > 0 && FncKindOf(grdSuitou->Col()) == SuitouCol::Himoku,
        this, this);
}

void frmSuitouK::SubHimokuListOpen() { suitou::SubHimokuListOpen(this, this); }

bool frmSuitouK::openNumpad(int col)
{
    return suitou::FncNumpadOpen(this, m_numpad, this, mNumpadCol, col,
                                 grdSuitou->TextMatrix(grdSuitou->Row(), col), FncKindOf(col));
}

// Writes the number pad's result into the column the pad was opened for, not the column of the
// cursor, through the same check that typed input gets. Nothing happens without a record or a pad
// column.
void frmSuitouK::CalcNotify(QString& sMessage)
{
    const int row = grdSuitou->Row();
    const int16_t i = FncRowIndex(row);
    if (i == 0 || mNumpadCol <= 0) return;
    const SuitouCol kind = FncKindOf(mNumpadCol);
    const int mc = FncColOf(SuitouCol::Month);
    const int dc = FncColOf(SuitouCol::Day);
    QString text = sMessage;
    QString month = mc > 0 ? grdSuitou->TextMatrix(row, mc) : QString();
    const QString day = dc > 0 ? grdSuitou->TextMatrix(row, dc) : QString();
    grdSuitou->setTextMatrix(
        row, mNumpadCol, m_book.FncInputCheck(kind, i, text, month, day, cboDate->currentText()));
    // Checking a day can change the month, so the month cell is written back as well.
    if (kind == SuitouCol::Day && mc > 0) grdSuitou->setTextMatrix(row, mc, month);
    markChanged();
    SubZandakaDisp();
    SubGekkeiRedraw();
    if (grdSuitou->isEnabled()) suitou::SubNextCell(grdSuitou, grdSuitou->Col(), row);
}

// --- The use-by date ----------------------------------------------------------------------------

void frmSuitouK::openPullCalendar(int16_t index)
{
    // One calendar at a time: the entry-date calendar gives way to the use-by one.
    if (EvtFrmCalSuitou) EvtFrmCalSuitou->close();
    // The caller must pass the index of an existing record. The chosen date is written to the row
    // the cursor is on when the calendar answers.
    suitou::SubPullCalendarShow(this, EvtFrmCalPullDate, m_book.Suitou[size_t(index)],
                                [this](int32_t date) { EvtFrmCalPullDate_CalenderClick(date); });
}

// First step of a mouse click on a use-by cell: records in mPullCalFlg what was pressed, 0 for the
// box and -1 for the date. The release and the click then act on that value.
void frmSuitouK::SubPullPress(double x)
{
    mPullCalFlg = 0;
    const int row = grdSuitou->MouseRow();
    const int col = grdSuitou->MouseCol();
    if (col == 0) SubCboInputHide();
    if (row < 1 || col < 1 || FncKindOf(col) != SuitouCol::PullDate) return;
    // The grid ticks its box as the button goes down, so the press decides: the first 400
    // twips of a dated cell are the box, the rest the date; an empty cell is all date.
    if (grdSuitou->TextMatrix(row, col).trimmed().isEmpty()) {
        mPullCalFlg = -1;
        return;
    }
    // Both positions are in twips. With the cell starting at 3000, a press at 3300 lies 300 in and
    // means the box, while one at 3500 lies 500 in and means the date.
    const double offset = x - grdSuitou->Cell(platform::flexgrid::flexcpLeft, row, col).toDouble();
    mPullCalFlg = offset > 400 ? -1 : 0;
}

// Second step of the click. Editing stays on for the box, and is switched off for the date so that
// the grid does not start its own editor there; FncPullClick switches it on again. The right
// button and card entry are left out.
void frmSuitouK::SubPullRelease(int button)
{
    if (button == 2 || mInputMode != 0) return;
    if (FncKindOf(grdSuitou->MouseCol()) != SuitouCol::PullDate) return;
    if (mPullCalFlg == 0) {
        if (EvtFrmCalPullDate) EvtFrmCalPullDate->close();
        grdSuitou->setEditable(2);
    } else {
        grdSuitou->setEditable(0);
    }
}

// Last step of a click on the date: opens the calendar and returns true if it did. It needs an
// item of HmkType 1 that already has a use-by date.
bool frmSuitouK::FncPullClick()
{
    if (FncKindOf(grdSuitou->Col()) != SuitouCol::PullDate) return false;
    const int16_t i = FncRowIndex(grdSuitou->Row());
    const bool open = mPullCalFlg == -1 && i > 0 && m_book.Suitou[size_t(i)].HmkType == 1 &&
                      m_book.Suitou[size_t(i)].HmkSeqCd != 0 &&
                      m_book.Suitou[size_t(i)].PullDate != 0;
    // Flag and editing are reset before the result is looked at, so a click that opens nothing
    // still leaves the grid ready for input.
    mPullCalFlg = 0;
    grdSuitou->setEditable(2);
    if (!open) return false;
    openPullCalendar(i);
    return true;
}

// Turns the use-by tick over and returns true if it did. Rows without a date, without an item of
// HmkType 1, or with OrgFlg 2 are refused.
bool frmSuitouK::FncPullBoxClick()
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    if (FncKindOf(col) != SuitouCol::PullDate || mPullCalFlg != 0) return false;
    const int16_t i = FncRowIndex(row);
    if (i == 0) return false;
    SuitouRecord& r = m_book.Suitou[size_t(i)];
    if (r.HmkType != 1 || r.HmkSeqCd == 0 || r.PullDate == 0 || r.OrgFlg == 2) return false;
    r.PullChkFlg = r.PullChkFlg == 1 ? 0 : 1;
    // The box is drawn from the record, 1 for ticked and 2 for unticked, so whatever the grid did
    // to it on the press is overruled.
    grdSuitou->setCellChecked(row, col, r.PullChkFlg == 1 ? 1 : 2);
    markChanged();
    return true;
}

// Takes the calendar's answer for the current row: 0 changes nothing, -1 removes the date and
// another value sets it.
void frmSuitouK::EvtFrmCalPullDate_CalenderClick(int32_t date)
{
    const int row = grdSuitou->Row();
    const int16_t i = FncRowIndex(row);
    // Whatever the answer, direct input goes on with the next cell.
    struct MoveOn
    {
        frmSuitouK* w;
        // The destructor runs on every way out, including the early returns, so no path has to
        // move the cursor itself. It stays put in card entry and while the grid is disabled.
        ~MoveOn()
        {
            if (w->mInputMode == 0 && w->grdSuitou->isEnabled())
                suitou::SubNextCell(w->grdSuitou, w->grdSuitou->Col(), w->grdSuitou->Row());
        }
    } moveOn{this};
    if (i == 0 || date == 0) return;
    SuitouRecord& r = m_book.Suitou[size_t(i)];
    const int col = FncColOf(SuitouCol::PullDate);
    if (date == -1) {
        if (r.PullDate == 0) return;
        r.PullDate = 0;
        r.PullChkFlg = 0;
        if (col > 0) {
            grdSuitou->setTextMatrix(row, col, QString());
            // A check state of 0 takes the box away altogether, as a row without a date has
            // nothing to tick.
            grdSuitou->setCellChecked(row, col, 0);
        }
    } else {
        // A new date starts unticked, even if the old one was ticked.
        r.PullDate = date;
        r.PullChkFlg = 0;
        if (col > 0) {
            // Month and day are padded to two digits behind a leading space, so 5 April 2024 is
            // shown as " 2024/04/05".
            grdSuitou->setTextMatrix(
                row, col,
                QStringLiteral(" %1/%2/%3")
                    .arg(basKakeiDate::FncGetYear(date))
                    .arg(basKakeiDate::FncGetMonth(date), 2, 10, QLatin1Char('0'))
                    .arg(basKakeiDate::FncGetDay(date), 2, 10, QLatin1Char('0')));
            grdSuitou->setCellChecked(row, col, 2);
        }
    }
    markChanged();
}

}  // namespace homeledger
