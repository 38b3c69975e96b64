// The passbook window's row commands (copy, paste, delete, insert) and the card statement of a
// card payment row.
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "common/text/basApi.h"
#include "common/text/basImeGet.h"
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
#include "homeledger/entryaids/EntryAidWindows.h"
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

// --- Row commands -----------------------------------------------------------------------------

void frmSuitouK::SubRowEdit(int16_t mode)
{
    // The commands work at the grid's current row. A negative row means there is none, and the
    // method leaves before it has changed anything.
    const int a = grdSuitou->Row();
    if (a < 0) return;
    SubCboInputHide();
    // The redraw state is saved, not assumed, so a caller that had already switched painting off
    // finds it still off afterwards. Each case leaves by break to reach the restoring lines at the
    // end; a return from inside the switch would leave the grid frozen and mRowEditFlg set.
    const bool redraw = grdSuitou->Redraw();
    grdSuitou->setRedraw(false);
    mRowEditFlg = 1;
    // The marks are read before the switch because pasting clears them and deleting shifts the
    // rows. Row 0 is left out here and in the other loops over the grid.
    std::vector<int> selected;
    for (int r = 1; r < grdSuitou->Rows(); ++r)
        if (grdSuitou->IsSelected(r)) selected.push_back(r);
    // With nothing marked, the current row stands in for the selection. On row 0 the list stays
    // empty.
    if (selected.empty() && a >= 1) selected.push_back(a);
    bool marks = true;
    switch (mode) {
        // Copy starts by emptying the previous copy, so a selection of which no row may be copied
        // leaves nothing to paste.
        case 0: {
            mCopySuitou.clear();
            mCopyText.clear();
            mCopyFlg = 0;
            bool refused = false;
            for (int r : selected) {
                // Index 0 stands for a grid row without a record; the book's records are counted
                // from 1.
                const int16_t i = FncRowIndex(r);
                if (i == 0) continue;
                if (!KouzaBook::FncCopyCheck(m_book.Suitou[size_t(i)])) {
                    refused = true;
                    continue;
                }
                // Whole records are stored, so editing or deleting the source rows later does not
                // change what is pasted.
                mCopySuitou.push_back(m_book.Suitou[size_t(i)]);
            }
            // One message covers all refused rows, and the rows that passed the check are still
            // copied.
            if (refused) {
                basModalShow::FncMsgBox(
                    QStringLiteral("給与明細表で転記した行や、クレジット支払の記入は"
                                   "コピーすることはできません。"),
                    basModalShow::vbOKOnly);
            }
            mCopyFlg = mCopySuitou.empty() ? 0 : 1;
            break;
        }
        case 1: {
            // The marks go first, also when nothing was copied.
            for (int r = 1; r < grdSuitou->Rows(); ++r) grdSuitou->setIsSelected(r, false);
            if (mCopyFlg != 1 || a < 1) break;
            // Pasted transfers get new link numbers; the two rows of a copied pair share one.
            std::vector<SuitouRecord> rows = mCopySuitou;
            std::vector<int16_t> oldLink;
            // The old numbers are kept aside to recognise pairs, because TenkiCd is then zeroed to
            // mean "not yet renumbered".
            for (SuitouRecord& c : rows) oldLink.push_back(c.TenkiCd);
            for (SuitouRecord& c : rows) c.TenkiCd = 0;
            // Each row is inserted at the same grid row and pushes the earlier ones down, so going
            // backwards keeps the copied order. A, B, C pasted at row 5: C lands on 5, B moves it
            // to 6, A moves it to 7.
            for (size_t k = rows.size(); k-- > 0;) {
                SuitouRecord c = rows[k];
                c.SuitouSeqNo = 0;
                c.RowZandaka = 0;
                c.EditFlg = 2;
                // The first leg reached draws a number and writes it into its partner, which then
                // arrives with a nonzero TenkiCd and keeps it. If both legs had 12 and the later
                // one draws 13, the earlier one gets 13 too. A leg copied without its partner gets
                // a number of its own. OrgFlg must match as well, since equal numbers with
                // different OrgFlg are not a pair.
                if (KouzaBook::FncIsTransfer(c) && c.TenkiCd == 0) {
                    c.TenkiCd = m_book.FncNewTenkiCd();
                    for (size_t j = 0; j < rows.size(); ++j) {
                        if (j != k && oldLink[j] != 0 && oldLink[j] == oldLink[k] &&
                            rows[j].OrgFlg == c.OrgFlg)
                            rows[j].TenkiCd = c.TenkiCd;
                    }
                }
                // Only the day of the copied date is used; it is placed in the period now shown,
                // so rows can be copied in one month and pasted in another.
                c.SuitouDate = basKikan::FncKikanDate(
                    currentPeriod(), int16_t(basKakeiDate::FncGetDay(c.SuitouDate)), 1);
                // The new count is also the new record's index, and the grid row stores it below.
                // The append and the increment must stay together.
                m_book.Suitou.push_back(c);
                ++m_book.SuitouCnt;
                grdSuitou->AddItem(QString(), a);
                grdSuitou->setRowHeight(a, suitou::kRowTwips);
                grdSuitou->setRowData(a, int(m_book.SuitouCnt));
                grdSuitou->setIsSelected(a, true);
                writeRow(a, c);
            }
            markChanged();
            // The sums are made once for all pasted rows, and before the displays that follow.
            m_book.SubSums();
            SubZandakaDisp();
            SubGekkeiRedraw();
            break;
        }
        case 2: {
            std::vector<int16_t> records;
            for (int r : selected)
                if (FncRowIndex(r) != 0) records.push_back(FncRowIndex(r));
            std::vector<int16_t> gone;
            // The book decides what goes: gone can hold records that were not marked, such as the
            // other leg of a transfer. On refusal no grid row is removed and the marks stay as
            // they were.
            if (!m_book.SubRowsDelete(records, gone)) {
                marks = false;
                break;
            }
            int removed = 0;
            // Rows are searched by record index for each removal, because every RemoveItem shifts
            // the grid rows below it.
            for (int16_t g : gone) {
                for (int r = 1; r < grdSuitou->Rows(); ++r) {
                    if (FncRowIndex(r) == g) {
                        grdSuitou->RemoveItem(r);
                        ++removed;
                        break;
                    }
                }
            }
            // Selected blank rows go too.
            for (int r = grdSuitou->Rows() - 1; r >= 1; --r) {
                if (grdSuitou->IsSelected(r) && FncRowIndex(r) == 0 && r < grdSuitou->Rows() - 1) {
                    grdSuitou->RemoveItem(r);
                    ++removed;
                }
            }
            // As many blank rows are added at the end as were removed, so the grid keeps its
            // length: 40 rows less 2 are 38, then 40 again.
            grdSuitou->setRows(grdSuitou->Rows() + removed);
            // The row now under the cursor is the one marked, ready for the next command.
            for (int r = 1; r < grdSuitou->Rows(); ++r) {
                grdSuitou->setRowHeight(r, suitou::kRowTwips);
                grdSuitou->setIsSelected(r, r == a);
            }
            if (removed > 0) markChanged();
            SubZandakaDisp();
            SubGekkeiRedraw();
            break;
        }
        // Insert adds a blank grid row only. Its row data is 0 and m_book gets no record, so sums
        // and the changed mark are left alone.
        case 3:
            if (a < 1) break;
            grdSuitou->AddItem(QString(), a);
            grdSuitou->setRowHeight(a, suitou::kRowTwips);
            grdSuitou->setRowData(a, 0);
            // The new row joins the rows already marked, which moved down with their marks.
            grdSuitou->setIsSelected(a, true);
            break;
        default:
            break;
    }
    if (marks) SubRowMark(0, 0, 0);
    // The cursor goes back to its row; the rows keep their marks, which the grid's move of the
    // cursor would otherwise narrow to that row.
    std::vector<bool> kept(size_t(grdSuitou->Rows()), false);
    for (int r = 1; r < grdSuitou->Rows(); ++r) kept[size_t(r)] = grdSuitou->IsSelected(r);
    // The row is clamped to the grid: a current row of 0 becomes 1. mRowEditFlg is still raised
    // during this move and is lowered only after the marks are back.
    grdSuitou->setRow(std::min(std::max(a, 1), grdSuitou->Rows() - 1));
    for (int r = 1; r < grdSuitou->Rows(); ++r) grdSuitou->setIsSelected(r, kept[size_t(r)]);
    mRowEditFlg = 0;
    grdSuitou->setRedraw(redraw);
}

void frmSuitouK::cmdZei_Click()
{
    const int row = grdSuitou->Row();
    // The index is tested first, so the amount is read only for a row that has a record.
    const int16_t i = FncRowIndex(row);
    // An empty amount stays empty: nothing changes.
    if (i == 0 || m_book.Suitou[size_t(i)].Price == 0) {
        grdSuitou->setFocus();
        return;
    }
    SuitouRecord& r = m_book.Suitou[size_t(i)];
    // The tax is added to the stored amount itself, so a second click adds it again: at 10 percent
    // 1000 becomes 1100, then 1210.
    r.Price = KouzaBook::FncAddTax(r.Price);
    writeAmount(row, r);
    m_book.SubSums();
    SubZandakaDisp();
    SubGekkeiRedraw();
    // The amount changed: the month must be saved like after any other edit.
    markChanged();
    grdSuitou->setFocus();
}

// --- Card statements --------------------------------------------------------------------------

void frmSuitouK::SubCreditMeisaiShow(int16_t index)
{
    QWidget* owner = MainForm() ? static_cast<QWidget*>(MainForm().data()) : window();
    auto* w = common::WindowRegistry::CreateAs<CreditMeisaiWindow>(kMeisaiForm, owner);
    // This exit must come before the passbook is disabled, as no window would then exist whose end
    // enables it again.
    if (!w) return;
    const SuitouRecord& r = m_book.Suitou[size_t(index)];
    // Closing must destroy the window, because the passbook is enabled again by its destroyed
    // signal. A window that was merely hidden would leave the passbook locked.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowFlag(Qt::Window);
    w->ProSuitouSyukei = ProSuitouSyukei;
    w->SetData(r.CreditCd, r.KouzaCd, r.SuitouDate);
    // Stays 0 when no card in the table has the row's code.
    int32_t revo = 0;
    for (const CreditListRec& c : kakei().CreditTbl)
        if (c.CreditCd == r.CreditCd) revo = c.RevoPrice;
    w->SetRevokingaku(revo);
    connect(w, &CreditMeisaiWindow::CreMeisai, this, &frmSuitouK::CreMeisai);
    // The passbook waits while the statement is open: its current row is the statement's.
    setEnabled(false);
    connect(w, &QObject::destroyed, this, [this] { setEnabled(true); });
    w->show();
}

void frmSuitouK::CreMeisai(int32_t pSum, const std::vector<int32_t>& pSumTblOut1)
{
    // The row is looked up when the result arrives, not when the statement opened, so this relies
    // on the current row staying put meanwhile.
    const int row = grdSuitou->Row();
    const int16_t i = FncRowIndex(row);
    if (i == 0) return;
    m_book.Suitou[size_t(i)].Price = pSum;
    // The overflow mark is stored as the price like any other sum; only the cell shows it as
    // signs.
    setCell(row, SuitouCol::Out,
            pSum == kOverflowMark ? QStringLiteral("#########") : FncGroupDigits(pSum));
    m_book.SubSums();
    SubZandakaDisp();
    if (ProSuitouSyukei == 1 && kakei().SyukeiOpt == 0) {
        basKeisan::Totals& base = grdSyukei->GekkeiOutBase;
        // Index 0 is skipped, and the shorter of the two tables ends the loop.
        for (size_t k = 1; k < pSumTblOut1.size() && k < base.size(); ++k) {
            // The sum is made in 64 bits so that it reaches the range check whole: 2,000,000,000
            // plus 500,000,000 would not fit in 32 bits.
            const int64_t v = int64_t(base[k]) + pSumTblOut1[k];
            base[k] = outOfLong(v) ? kOverflowMark : int32_t(v);
        }
        SubGekkeiRedraw();
    }
    markChanged();
}

}  // namespace homeledger
