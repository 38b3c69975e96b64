// The cash-book window: the dialogs it opens (card-style entry, use-by calendar, number pad,
// payment plan, use-by check) and their answers.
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
#include <QPushButton>
#include <QRadioButton>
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
#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/app/basNarab.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/app/basPassWord.h"
#include "homeledger/app/frmKakeiSel.h"
#include "homeledger/app/frmKidouSet.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/cashbook/BunkatuWindow.h"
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
#include "homeledger/suitou/SuitouWindow.h"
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

// Null until SubSuitouDialogShow has created the dialog, and null again once its UloadForm handler
// has run, so a caller has to test it.
SuitouEntryDialog* frmSuitouG::suitouDialog() const { return EvtFrmSuitouDialog; }

// Decides what a click in card-style entry leads to: nothing, the cell's own handling in
// SubCellEdit, the payment plan, or the entry dialog. The tests run from the narrowest case to the
// general one, so the dialog opens only when none of the earlier ones applies.
void frmSuitouG::SubCardEntryClick(bool moved)
{
    // The quick-input list enters its picks into the row clicked: no dialog covers it.
    if (EvtFrmSuitouAssist && EvtFrmSuitouAssist->isVisible()) return;
    // The use-by box ticked as the button went down: the row stays in the grid.
    if (m_cardPullTick) {
        // The flag is good for one click: it is cleared here so that the next click on the row is
        // handled normally.
        m_cardPullTick = false;
        grdSuitou->setEditable(0);
        shaWaku->hide();
        return;
    }
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    if (row < 1 || col < 1) return;
    // Index 0 stands for "no record", so it must be turned away before SuitouTbl is indexed.
    const int16_t index = FncRowRecordEnsure(row);
    if (index == 0) return;
    const SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    if (r.OrgFlg == 2) {
        // Arriving on the row has told the user already; a click on the same cell tells again.
        if (!moved) SubCellEdit(col, row);
        return;
    }
    if (FncKindOf(col) == SuitouCol::Kouza && r.CreditCd != 0) {
        // The card purchase's payment plan, as in direct entry.
        InputMode = 0;
        // Runs while InputMode is 0; the line after puts 1 back, so the switch lasts for this call
        // only.
        SubCellEdit(col, row);
        InputMode = 1;
        shaWaku->hide();
        return;
    }
    SubSuitouDialogShow();
}

// Loads the current row into the entry dialog and shows it. The dialog is built on first use and
// kept between openings, and show() returns at once, so the answers come later through the three
// connected signals.
void frmSuitouG::SubSuitouDialogShow()
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    if (row < 1 || col < 1) return;
    SubCboInputHide(0, 0, 0);
    const int16_t index = FncRowRecordEnsure(row);
    if (index == 0) return;
    const SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    // Tested here as well as in SubCardEntryClick, so the dialog stays shut for such a row
    // whichever path led here.
    if (r.OrgFlg == 2) {
        SubCellEdit(col, row);
        return;
    }
    if (!EvtFrmSuitouDialog) {
        EvtFrmSuitouDialog =
            common::WindowRegistry::CreateAs<SuitouEntryDialog>(kEntryDialogForm, nullptr);
        if (!EvtFrmSuitouDialog) return;
        // Connected only when the dialog is created. Connecting at each opening would pile up
        // handlers, and one entry would then be written several times. The signal's other
        // arguments are dropped because the handler fetches the whole record itself.
        connect(EvtFrmSuitouDialog, &SuitouEntryDialog::SuitouInput, this,
                [this](int16_t no, const QString&, const QString&, int16_t, int16_t) {
                    EvtFrmSuitouDialog_SuitouInput(no);
                });
        connect(EvtFrmSuitouDialog, &SuitouEntryDialog::HideForm, this,
                &frmSuitouG::EvtFrmSuitouDialog_HideForm);
        connect(EvtFrmSuitouDialog, &SuitouEntryDialog::UloadForm, this,
                &frmSuitouG::EvtFrmSuitouDialog_UloadForm);
    }
    // The record, the type and the period are handed over before show(); SubDispSuitou follows
    // once the dialog is up.
    EvtFrmSuitouDialog->SubSetSuitouRec(r);
    EvtFrmSuitouDialog->ProSuitouType = 0;
    EvtFrmSuitouDialog->ProFrDate = m_book.KikanFrDate;
    EvtFrmSuitouDialog->ProToDate = m_book.KikanToDate;
    EvtFrmSuitouDialog->SetForm(this);
    EvtFrmSuitouDialog->show();
    ProSetteiDispFlag = -1;
    EvtFrmSuitouDialog->SubDispSuitou();
    // show() does not block the main window as exec() would, so it is disabled by hand.
    // EvtFrmSuitouDialog_HideForm, or an entry answered with 1, enables it again.
    if (MainForm()) MainForm()->setEnabled(false);
}

// Writes the dialog's record into the current row by replaying it, field by field, through the
// handlers that the cell editors use. Answer 1 gives the main window back; answer 2 calls
// SubEmptyRowSelect and leaves the main window disabled for a further entry. Other numbers are
// ignored.
void frmSuitouG::EvtFrmSuitouDialog_SuitouInput(int16_t pShoriNo)
{
    if (pShoriNo != 1 && pShoriNo != 2) return;
    if (!EvtFrmSuitouDialog) return;
    ProSetteiDispFlag = 0;
    const SuitouRecord e = EvtFrmSuitouDialog->SubGetSuitouRec();
    const int row = grdSuitou->Row();
    const int16_t index = FncRowRecordEnsure(row);
    if (index == 0) return;
    // Looks the record up anew at each use instead of holding one reference, which would dangle if
    // a handler called in between made the table grow.
    auto rec = [&]() -> SuitouRecord& { return m_book.SuitouTbl[size_t(index)]; };
    // With the grid disabled, EvtFrmCalPullDate_CalenderClick does not move on to the next cell,
    // so the current row and column hold still during the replay.
    grdSuitou->setEnabled(false);
    // CalcNotify is given no column; it has to be named in CalcCol beforehand. A kind that has no
    // column in the present layout is skipped.
    auto calc = [&](SuitouCol kind, const QString& value) {
        CalcCol = FncColOf(kind);
        if (CalcCol <= 0) return;
        QString v = value;
        CalcNotify(v);
    };
    // Both cells are emptied before either part is written, so the new month never stands beside
    // the old day. A date of 0 leaves the row's date alone.
    if (m_book.DispMode == 0 && rec().SuitouDate != e.SuitouDate && e.SuitouDate != 0) {
        setCell(SuitouCol::Month, QString());
        setCell(SuitouCol::Day, QString());
        calc(SuitouCol::Month, QString::number(basKakeiDate::FncGetMonth(e.SuitouDate)));
        calc(SuitouCol::Day, QString::number(basKakeiDate::FncGetDay(e.SuitouDate)));
    }
    calc(e.HmkType == 0 ? SuitouCol::In : SuitouCol::Out, QString::number(e.Price));
    // Code and type are compared together, since the same code under another type is another item:
    // code 10 of type 2 is not code 10 of type 1. The unit and packaging are written again further
    // down, so the dialog's values have the last word.
    if (rec().HmkSeqCd != e.HmkSeqCd || rec().HmkType != e.HmkType) {
        int16_t syori = 0, flg = e.HmkType, pack = e.PackCd, pull = 0;
        int32_t c0 = e.HmkSeqCd, c1 = 0, c2 = 0;
        QString nm = e.DispHmkNm, tani = e.HmkTaniNm;
        TekiyouNotify(syori, nm, flg, c0, c1, c2, tani, pack, pull);
    }
    SubDialogAccountSet(e, rec());
    // The record keeps the shortened memo with its blanks; only the text in the cell is trimmed.
    rec().SMemo = FncCutByte(e.SMemo, 60);
    setCell(SuitouCol::Bikou, rec().SMemo.trimmed());
    // A quantity of 0 is sent as an empty text, so 3 arrives as "3" and 0 as a blank. The package
    // quantity below follows the same rule.
    calc(SuitouCol::Bunryo, e.HmkBunryo > 0 ? QString::number(e.HmkBunryo) : QString());
    SubDialogExtrasSet(e);
    calc(SuitouCol::PackBunryo, e.PackBunryo > 0 ? QString::number(e.PackBunryo) : QString());
    grdSuitou->setEnabled(true);
    if (pShoriNo == 1) {
        if (MainForm()) MainForm()->setEnabled(true);
    } else {
        SubEmptyRowSelect();
    }
    ProSetteiDispFlag = -1;
}

// The account or card of the entered row, handed on as the list editor would: a new card, a
// new account, or neither.
void frmSuitouG::SubDialogAccountSet(const SuitouRecord& e, const SuitouRecord& r)
{
    QString empty, name = e.DispKouzaNm;
    int16_t zero = 0, zero2 = 0, zero3 = 0, code = 0;
    // A row is paid by card or from an account, not both, so the other side is emptied before the
    // new one is set. The card is tested first: a row on account 3 that comes back with card 5
    // loses the account, then gets the card.
    if (e.CreditCd > 0 && e.CreditCd != r.CreditCd) {
        KouzaNotify(empty, zero, zero2, zero3);
        code = e.CreditCd;
        CreditNotify(name, code, zero2);
    } else if (e.KouzaCd > 0 && e.KouzaCd != r.KouzaCd) {
        CreditNotify(empty, zero, zero2);
        code = e.KouzaCd;
        KouzaNotify(name, code, zero2, zero3);
    } else if (e.KouzaCd != r.KouzaCd) {
        // Reached, for example, when the row had account 3 and the entry names neither card nor
        // account: both sides are emptied.
        KouzaNotify(empty, zero, zero2, zero3);
        CreditNotify(empty, zero, zero2);
    }
}

// The unit, use-by date and packaging kind of the entered row, each written through its own
// cell as the list editor and the calendar would.
void frmSuitouG::SubDialogExtrasSet(const SuitouRecord& e)
{
    // The unit and packaging handlers are told no column, so the grid's current column is moved
    // for each and put back at the end. Where the layout lacks the column only the move is left
    // out; the value is still sent on.
    const int keepCol = grdSuitou->Col();
    if (FncColOf(SuitouCol::Tani) > 0) grdSuitou->setCol(FncColOf(SuitouCol::Tani));
    QString tani = e.HmkTaniNm;
    int16_t zero = 0, syori = 0;
    TaniNotify(tani, zero, syori);
    const int16_t keepMode = InputMode;
    EvtFrmCalPullDate_CalenderClick(e.PullDate);
    InputMode = keepMode;
    if (FncColOf(SuitouCol::Pack) > 0) grdSuitou->setCol(FncColOf(SuitouCol::Pack));
    PackNotify(e.DispPackNm, e.PackCd, 0);
    grdSuitou->setCol(keepCol);
}

// Undoes the flag and the disabling done by SubSuitouDialogShow. The pointer is kept, so the same
// dialog serves the next opening.
void frmSuitouG::EvtFrmSuitouDialog_HideForm()
{
    ProSetteiDispFlag = 0;
    if (MainForm()) MainForm()->setEnabled(true);
}

// Forgets the dialog, so that the next opening builds and connects a new one. A flag of 1 for
// accounts or cards has the shared list read again; the counts filled in by those calls are not
// needed here.
void frmSuitouG::EvtFrmSuitouDialog_UloadForm(uint8_t bikou, uint8_t kouza, uint8_t credit,
                                              uint8_t pack, uint8_t tani)
{
    Q_UNUSED(bikou);
    Q_UNUSED(pack);
    Q_UNUSED(tani);
    EvtFrmSuitouDialog = nullptr;
    if (kouza == 1) {
        int16_t n = 0;
        kakeibo::SubGetKouzaList(kakei().KouzaTbl, n, 0);
    }
    if (credit == 1) {
        int16_t n = 0;
        kakeibo::SubGetCreditList(kakei().CreditTbl, n);
    }
}

// Sets the use-by date of the current row, both for the calendar and for SubDialogExtrasSet. A
// positive value is stored, -1 removes the date, and 0 leaves the record as it is.
void frmSuitouG::EvtFrmCalPullDate_CalenderClick(int32_t date)
{
    const int row = grdSuitou->Row();
    const int16_t i = FncRowIndex(row);
    if (i == 0) return;
    SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
    const int col = FncColOf(SuitouCol::PullDate);
    if (date == -1) {
        // A row without a date is left alone, so clearing it again does not mark the book as
        // changed. Removing a date also resets its check flag.
        if (r.PullDate != 0) {
            r.PullDate = 0;
            r.PullChkFlg = 0;
            if (col > 0) {
                grdSuitou->setTextMatrix(row, col, QStringLiteral(" "));
                grdSuitou->setCellChecked(row, col, 0);
            }
            markChanged();
        }
    } else if (date > 0) {
        r.PullDate = date;
        if (col > 0) {
            grdSuitou->setTextMatrix(row, col, pullText(date));
            // The check flag outlives a change of date: a row with PullChkFlg 1 gets state 1
            // again, any other gets 2. State 0 is used above for a row with no date.
            grdSuitou->setCellChecked(row, col, r.PullChkFlg == 1 ? 1 : 2);
        }
        markChanged();
    }
    // Moves on only in direct entry and while the cursor is still in the use-by column.
    if (InputMode == 0 && grdSuitou->isEnabled() &&
        FncKindOf(grdSuitou->Col()) == SuitouCol::PullDate)
        SubNextCell(grdSuitou->Col(), row);
}

// The index only supplies the record shown. The chosen date goes to the row that is current when
// it is clicked.
void frmSuitouG::openPullCalendar(int16_t index)
{
    // One calendar at a time: the entry-date calendar gives way to the use-by one.
    if (EvtFrmCalSuitou) EvtFrmCalSuitou->close();
    suitou::SubPullCalendarShow(this, EvtFrmCalPullDate, m_book.SuitouTbl[size_t(index)],
                                [this](int32_t date) { EvtFrmCalPullDate_CalenderClick(date); });
}

bool frmSuitouG::openNumpad(int col)
{
    return suitou::FncNumpadOpen(this, m_numpad, this, CalcCol, col,
                                 grdSuitou->TextMatrix(grdSuitou->Row(), col), FncKindOf(col));
}

// Opens the payment plan for a card purchase and waits until it is closed. The answers arrive
// through the connected signals while exec() runs and are written to the grid's current row. The
// index must be a real record; it is not tested here.
void frmSuitouG::openPlanDialog(int16_t index)
{
    SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    CreditRecord card;
    // The card record itself is not used further; the call only makes sure that the row's card
    // exists.
    if (!kakeibo::FncGetCredit(card, r.CreditCd)) return;
    // A new window for every opening; without the credit-card windows there is none.
    delete EvtFrmBunkatu.data();
    EvtFrmBunkatu = common::WindowRegistry::CreateAs<BunkatuWindow>(kPlanForm, this);
    if (!EvtFrmBunkatu) return;
    for (const CreditListRec& c : kakei().CreditTbl)
        if (c.CreditCd == r.CreditCd) EvtFrmBunkatu->HenkouFlag = c.ChangeFlg;
    // A revolving row has no plan to load, so only its flag is passed. Otherwise the plan comes
    // from the one already in memory, or is read for a row with a sequence number, or stays a
    // default one for a new row.
    if (r.RevoFlg == 1) {
        EvtFrmBunkatu->RevoFlag = 1;
    } else {
        BunkatuPlan plan;
        if (r.BunkatuNo != 0)
            m_book.BunkatuNow = r.BunkatuNo;
        else if (r.SuitouSeqNo > 0)
            m_book.Bunkatu_Read(r.SuitouDate, index);
        // Tested after the read, and against both ends: numbers start at 1, so number 3 with a
        // count of 2 gives the default plan instead of reading past the last one.
        if (r.BunkatuNo > 0 && r.BunkatuNo <= m_book.BunkatuCnt)
            plan = m_book.BunkatuTbl[size_t(r.BunkatuNo)];
        basRevo::SubSetBunkatu(plan);
        EvtFrmBunkatu->BonusFlag = r.BonusFlg;
    }
    m_book.SubRevoSetRows(index);
    // A copy, because outside DispMode 0 the window is given the work date, which must not reach
    // the row itself.
    SuitouRecord purchase = r;
    if (m_book.DispMode != 0) purchase.SuitouDate = kakei().WorkDate;
    basRevo::SubSetSuitouRow(purchase);
    connect(EvtFrmBunkatu, &BunkatuWindow::CreditNotify, this,
            [this](const QString& name, int16_t code, int16_t) {
                EvtFrmBunkatu_CreditNotify(name, code);
            });
    connect(EvtFrmBunkatu, &BunkatuWindow::BunkatuNotify, this,
            [this](const BunkatuPlan& plan, int32_t total, int16_t bonus) {
                EvtFrmBunkatu_BunkatuNotify(plan, total, uint8_t(bonus));
            });
    connect(EvtFrmBunkatu, &BunkatuWindow::RevoNotify, this,
            [this](int16_t) { EvtFrmBunkatu_RevoNotify(1); });
    // The flag is raised just around exec() and must be lowered on every way out of it.
    basModalShow::SubSetModalFlg(1);
    EvtFrmBunkatu->exec();
    basModalShow::SubSetModalFlg(0);
    delete EvtFrmBunkatu.data();
}

// The same card chosen again is ignored, so the row is not rewritten for nothing.
void frmSuitouG::EvtFrmBunkatu_CreditNotify(const QString& name, int16_t code)
{
    const int row = grdSuitou->Row();
    const int16_t i = FncRowIndex(row);
    if (i == 0 || m_book.SuitouTbl[size_t(i)].CreditCd == code) return;
    SubCreditSet(row, name, code);
}

// Stores the confirmed plan for the current row. Revolving payment and a plan exclude each other,
// so this ends the one and EvtFrmBunkatu_RevoNotify drops the other.
void frmSuitouG::EvtFrmBunkatu_BunkatuNotify(const BunkatuPlan& plan, int32_t total,
                                             uint8_t bonusFlg)
{
    const int16_t i = FncRowIndex(grdSuitou->Row());
    if (i == 0) return;
    SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
    // The extra basRevo row goes before its number is forgotten. ChangeFlg marks the card, and
    // openPlanDialog passes it to the next plan window as HenkouFlag.
    if (r.RevoFlg == 1) {
        r.RevoFlg = 0;
        if (r.RevoRowNo != 0) basRevo::SubDelRow(r.RevoRowNo);
        r.RevoRowNo = 0;
        for (CreditListRec& c : kakei().CreditTbl)
            if (c.CreditCd == r.CreditCd) c.ChangeFlg = 1;
    }
    // A row with a valid number has its plan overwritten in place. Without one, the count standing
    // after SubBunkatuAddOne becomes its number, so the add has to come first.
    if (r.BunkatuNo == 0 || r.BunkatuNo > m_book.BunkatuCnt) {
        m_book.SubBunkatuAddOne(r, m_book.BunkatuCnt);
        r.BunkatuNo = m_book.BunkatuCnt;
    }
    m_book.BunkatuNow = r.BunkatuNo;
    m_book.BunkatuTbl[size_t(r.BunkatuNo)] = plan;
    r.BonusFlg = bonusFlg;
    if (total != r.Price) {
        // The plan's amounts were edited: the row pays what the plan pays.
        r.Price = total;
        // A loan taken on the card is money received: its amount stands under 収入.
        const bool loan = r.HmkType == 2 && r.HmkSeqCd == 10;
        setCell(loan ? SuitouCol::In : SuitouCol::Out, FncPriceText(total));
        SubZandakaRefresh();
    }
    // Only 0 is raised to 1; a row already carrying another edit state keeps it.
    if (r.EditFlg == 0) r.EditFlg = 1;
    markChanged();
}

// Switches the current row to revolving payment, or off for any value but 1; openPlanDialog always
// passes 1.
void frmSuitouG::EvtFrmBunkatu_RevoNotify(int16_t revoFlg)
{
    const int16_t i = FncRowIndex(grdSuitou->Row());
    if (i == 0) {
        markChanged();
        return;
    }
    SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
    r.RevoFlg = uint8_t(revoFlg == 1 ? 1 : 0);
    // An earlier revolving row is deleted first, and the number is then zeroed so that it cannot
    // be deleted a second time.
    if (r.RevoRowNo != 0) basRevo::SubDelRow(r.RevoRowNo);
    r.RevoRowNo = 0;
    // This only detaches the plan, whose entry stays in BunkatuTbl. A plan confirmed later gets a
    // new number.
    r.BunkatuNo = 0;
    r.BonusFlg = 0;
    for (CreditListRec& c : kakei().CreditTbl)
        if (c.CreditCd == r.CreditCd) c.ChangeFlg = 1;
    if (r.EditFlg == 0) r.EditFlg = 1;
    markChanged();
}

// Opens nothing when SuitoHozon answers 1, a gate shared by the other openings below. The grid is
// redrawn before the check window runs, and no answer is taken from it.
void frmSuitouG::SubPullDateChkShow()
{
    if (SuitoHozon() == 1) return;
    SubSuitouRedraw();
    QDialog* dialog = common::WindowRegistry::CreateAs<QDialog>(
        kPullDateChkForm, MainForm() ? static_cast<QWidget*>(MainForm().data()) : this);
    if (!dialog) return;
    basModalShow::SubSetModalFlg(1);
    dialog->exec();
    basModalShow::SubSetModalFlg(0);
    delete dialog;
}

void frmSuitouG::SubSearchShow()
{
    if (SuitoHozon() == 1) return;
    DlgForms().AllClose(QString());
    // Selection and row marks are cleared so that the search starts on an unmarked grid; row 0 is
    // left out.
    for (int r = 1; r < grdSuitou->Rows(); ++r) grdSuitou->setIsSelected(r, false);
    SubRowMarkSet(0, 0, 0);
    // The search finds this window by its form name; the cash book filters no account.
    FncOpenCalledWindow(QStringLiteral("frmSuitouSearch"), 0, this);
}

// Opens the remark editor without blocking. It deletes itself on closing, and its ULoadForm signal
// is what enables the main window again.
void frmSuitouG::SubBikouSetShow()
{
    if (SuitoHozon() == 1) return;
    QWidget* parent = MainForm() ? static_cast<QWidget*>(MainForm().data()) : window();
    auto* editor = qobject_cast<BikouSetWindow*>(
        common::WindowRegistry::Create(BikouSetWindow::kFormName, parent));
    // The cast yields null both for a window that could not be created and for one of another
    // type, so one test covers both.
    if (!editor) return;
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &BikouSetWindow::ULoadForm, this, [this](int changed) {
        // The remark list offered in the grid is this window's own copy.
        if (changed == 1) loadEntryLists();
        if (MainForm()) MainForm()->setEnabled(true);
    });
    editor->show();
    SubOwnerWait(editor);
}

void frmSuitouG::SubSuitouSetShow()
{
    if (SuitoHozon() == 1) return;
    // The hub may change what the rows show: the period is read again and nothing stays open
    // on a cell while it is up.
    SubSuitouRedraw();
    SubCboInputHide(0, 1, 1);
    if (EvtFrmSuitouDialog) EvtFrmSuitouDialog->close();
    if (QWidget* picker =
            findChild<QWidget*>(QStringLiteral("frmHimoku"), Qt::FindDirectChildrenOnly))
        picker->close();
    // The hook on the input box is taken off while the hub is up; the ULoadForm handler below puts
    // it back, testing first so that it is not hooked twice.
    common::basImeGet::SubImeUnhook(cboInput);
    QWidget* parent = MainForm() ? static_cast<QWidget*>(MainForm().data()) : window();
    auto* hub = qobject_cast<SuitouSetWindow*>(
        common::WindowRegistry::Create(SuitouSetWindow::kFormName, parent));
    if (!hub) return;
    hub->SetForm(this);
    hub->setAttribute(Qt::WA_DeleteOnClose);
    connect(hub, &SuitouSetWindow::ULoadForm, this, [this] {
        ProSetteiDispFlag = 0;
        if (MainForm()) MainForm()->setEnabled(true);
        basKakei::SubMainForeground();
        if (!common::basImeGet::FncImeHooked(cboInput))
            common::basImeGet::SubImeHook(cboInput, txtHimoku);
    });
    // The initial settings may have turned the FeliCa option on or off: the button, the
    // FeliCa items and the month totals follow it.
    connect(hub, &SuitouSetWindow::SyokiSet, this, [this] {
        // The button needs both the option and DispMode 0, so turning the option on in another
        // mode does not bring it up.
        cmdFelica->setVisible(m_book.DispMode == 0 && kakei().FelicaFlg != 0);
        SubFelicaLedgerJob();
        basHimoku::SubLoadHimokuTbl();
        // The month totals are read again only while they are on display. The list index starts at
        // 0 and the month at 1, so index 2 asks for month 3.
        if (grdSyukei->GekkeiDispFlg == 1)
            grdSyukei->SubGekkeiRead(m_book, int16_t(cboDate->currentIndex() + 1));
    });
    ProSetteiDispFlag = -1;
    hub->show();
    SubOwnerWait(hub);
}

}  // namespace homeledger
