// The cash-book window: the row commands (copy, paste, delete, insert) on the selected rows.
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
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "common/ui/frmCal.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/app/basNarab.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/app/basPassWord.h"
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

// Runs one row command on the cash-book grid: 0 copies, 1 pastes, 2 deletes, 3 inserts. The grid's
// current row is the anchor handed to the last three, while copying reads the selection instead.
// Row 0 and below are not ledger rows, so nothing happens there. RowCmdFlg stays 1 until the
// selection and the row marks are settled again.
void frmSuitouG::SubRowCommand(int16_t code)
{
    const int r0 = grdSuitou->Row();
    if (r0 < 1) return;
    // The earlier redraw state is put back at the end rather than a plain true, so a caller that
    // had already switched drawing off keeps it off.
    const bool redraw = grdSuitou->Redraw();
    grdSuitou->setRedraw(false);
    RowCmdFlg = 1;
    SubCboInputHide(0, 0, 1);
    switch (code) {
        case 0:
            SubRowCopy();
            break;
        case 1:
            SubRowPaste(r0);
            break;
        case 2:
            SubRowDelete(r0);
            break;
        case 3:
            SubRowInsert(r0);
            break;
        default:
            break;
    }
    // Making r0 current again would select it alone: the rows chosen above are kept.
    std::vector<int> chosen;
    for (int r = 1; r < grdSuitou->Rows(); ++r)
        if (grdSuitou->IsSelected(r)) chosen.push_back(r);
    // The clamp keeps the current row inside the grid: with Rows() at 20 the highest valid row is
    // 19.
    grdSuitou->setRow(std::min(r0, grdSuitou->Rows() - 1));
    for (int r = 1; r < grdSuitou->Rows(); ++r)
        grdSuitou->setIsSelected(r, std::find(chosen.begin(), chosen.end(), r) != chosen.end());
    SubRowMarkSet(0, 0, 0);
    RowCmdFlg = 0;
    grdSuitou->setRedraw(redraw);
}

// Sets the selection to exactly the rows from..to and clears the others. An upper end below the
// lower one, as in (0, -1), matches no row and so clears the whole selection.
void frmSuitouG::SubRowReselect(int from, int to)
{
    for (int r = 1; r < grdSuitou->Rows(); ++r) grdSuitou->setIsSelected(r, r >= from && r <= to);
}

// 行コピー: the selected live rows and their cell texts are kept; a card purchase is copied
// without its card.
void frmSuitouG::SubRowCopy()
{
    // The old copy is dropped before the selection is read, so copying with only empty rows chosen
    // leaves nothing to paste and CopyFlg at 0.
    m_copyTbl.clear();
    m_copyText.clear();
    CopyFlg = 0;
    for (int k = 0; k < grdSuitou->SelectedRows(); ++k) {
        const int g = grdSuitou->SelectedRow(k);
        const int16_t i = FncRowIndex(g);
        // Index 0 means the grid row has no record behind it. Such rows and deleted records are
        // passed over.
        if (i == 0 || !SuitouBook::isLive(m_book.SuitouTbl[size_t(i)])) continue;
        SuitouRecord copy = m_book.SuitouTbl[size_t(i)];
        const bool card = copy.CreditCd != 0;
        // The links to the card, its instalment plan and the revolving flag go together; a
        // leftover BunkatuNo would tie the copy to the plan of the original purchase.
        if (card) {
            copy.CreditCd = 0;
            copy.BunkatuNo = 0;
            copy.RevoFlg = 0;
            copy.DispKouzaNm.clear();
        }
        QStringList texts;
        // The position in the list equals the column number, column 0 included, because
        // SubPastedRowShow reads texts[c] for column c.
        for (int c = 0; c <= 12; ++c)
            texts << ((card && c == FncColOf(SuitouCol::Kouza))
                          ? QString()
                          : grdSuitou->TextMatrix(g, c).trimmed());
        // Both lists grow together: entry k of m_copyText belongs to entry k of m_copyTbl, and
        // SubRowPaste relies on that pairing.
        m_copyTbl.push_back(copy);
        m_copyText.push_back(texts);
    }
    // One message covers the whole copy, hence the break. The refused rows stay in m_copyTbl, and
    // SubRowPaste tests them again and skips them.
    for (const SuitouRecord& r : m_copyTbl) {
        if (!FncRowCopyOk(r)) {
            basModalShow::FncMsgBox(
                QStringLiteral("給与明細表で転記した行はコピーすることはできません。"), vbOKOnly);
            break;
        }
    }
    CopyFlg = m_copyTbl.empty() ? 0 : 1;
}

// 行貼付け: the kept rows go in above r0 as new rows, dated inside the shown period.
void frmSuitouG::SubRowPaste(int r0)
{
    SubRowReselect(0, -1);
    if (CopyFlg == 1) {
        // The paste works on its own copy of the list and leaves CopyFlg set, so the same rows can
        // be pasted again.
        std::vector<SuitouRecord> copies = m_copyTbl;
        m_book.SubCopyRowsUnlink(copies);
        int inserted = 0;
        // Runs backwards because each row goes in at r0 and pushes the earlier ones down: for A,
        // B, C the order of insertion is C, B, A, and the grid then reads A, B, C from r0.
        for (int k = int(copies.size()) - 1; k >= 0; --k) {
            SuitouRecord rec = copies[size_t(k)];
            if (!FncRowCopyOk(rec)) continue;
            grdSuitou->AddItem(QString(), r0);
            grdSuitou->setRowData(r0, 0);
            ++inserted;
            rec.EditFlg = 2;
            rec.SuitouDate = FncPasteDate(rec);
            // Slot 0 of SuitouTbl is not a row, so after the push and the raised count the new
            // record stands at index SuitouCnt. That index is what the grid row is given below;
            // the two steps must stay together.
            m_book.SuitouTbl.push_back(rec);
            ++m_book.SuitouCnt;
            SubPastedRowShow(r0, rec, m_copyText[size_t(k)]);
            grdSuitou->setRowData(r0, m_book.SuitouCnt);
        }
        grdSuitou->setRowHeightMin(kRowTwips);
        // Refused rows are not counted: three copies with one refused select r0 and r0 + 1. With
        // none inserted the range is empty and nothing is selected.
        SubRowReselect(r0, r0 + inserted - 1);
        markChanged();
        SubZandakaRefresh();
    }
}

// 行削除: the selected rows are marked deleted and leave the grid; empty rows take their place.
void frmSuitouG::SubRowDelete(int r0)
{
    // The selected row numbers are taken down first, since removing rows from the grid changes the
    // selection being read.
    std::vector<int> rows;
    for (int k = 0; k < grdSuitou->SelectedRows(); ++k) rows.push_back(grdSuitou->SelectedRow(k));
    std::vector<int> data;
    for (int g : rows) {
        const int16_t i = FncRowIndex(g);
        if (i > 0) {
            SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
            // The record keeps its slot in SuitouTbl; erasing it would shift the indexes held by
            // the other grid rows.
            r.EditFlg = 3;
            if (r.RevoFlg == 1) {
                // Deleting a revolving purchase also flags its card in CreditTbl as changed.
                for (CreditListRec& c : kakei().CreditTbl)
                    if (c.CreditCd == r.CreditCd) c.ChangeFlg = 1;
                if (g == r0) basRevo::SubClearFlag();
            }
        }
        data.push_back(i);
        markChanged();
    }
    int removed = 0;
    // A record's row is looked up by its index and not by its old grid position, because each
    // removal moves the rows below it up by one.
    for (int v : data) {
        for (int g = 1; g < grdSuitou->Rows(); ++g) {
            if (FncRowIndex(g) != v) continue;
            if (v == 0 && std::find(rows.begin(), rows.end(), g + removed) == rows.end()) continue;
            grdSuitou->RemoveItem(g);
            ++removed;
            break;
        }
    }
    // AddItem without a position appends at the bottom, so the grid ends with as many rows as
    // before. Row data 0 marks them as having no record.
    for (int k = 0; k < removed; ++k) {
        grdSuitou->AddItem(QString());
        grdSuitou->setRowData(grdSuitou->Rows() - 1, 0);
    }
    grdSuitou->setRowHeightMin(kRowTwips);
    SubRowReselect(r0, r0);
    SubZandakaRefresh();
}

// 行挿入: an empty row above r0.
void frmSuitouG::SubRowInsert(int r0)
{
    // No record is added to SuitouTbl here. The row data 0 says so, and SuitouCnt and the change
    // mark are left alone.
    grdSuitou->AddItem(QString(), r0);
    grdSuitou->setRowData(r0, 0);
    grdSuitou->setRowHeightMin(kRowTwips);
    // The new row joins the rows already marked, which moved down with their marks.
    grdSuitou->setIsSelected(r0, true);
}

// The date of a pasted row: in the month view the same day inside the shown period (its
// first or last day when the period lacks that day), in the day view the shown day.
int32_t frmSuitouG::FncPasteDate(const SuitouRecord& rec) const
{
    // The day view comes before the test for a missing date, so there even an undated copy
    // receives the shown day; in the month view it stays undated.
    if (m_book.DispMode != 0) return kakei().WorkDate;
    if (rec.SuitouDate == 0) return 0;
    const int16_t period = currentPeriod();
    const int16_t day = basKakeiDate::FncGetDay(rec.SuitouDate);
    // With a period from 25 April to 24 May 2005, day 10 gives 20050510, while day 31 does not
    // occur and gives 0.
    int32_t d = basKikan::FncKikanDate(period, day);
    if (d <= 0 && period >= 1) {
        const KikanType& kk = kakei().KikanTbl[size_t(period)];
        // Today decides between the two ends: before the period starts its first day is taken,
        // otherwise its last. For 25 April to 24 May that is 20050425 or 20050524.
        d = todayYmd() < kk.KikanStartDate ? kk.KikanStartDate : kk.KikanEndDate;
    }
    return d;
}

// Writes the copied cell texts of a pasted row, with its own date and use-by mark.
void frmSuitouG::SubPastedRowShow(int row, const SuitouRecord& rec, const QStringList& texts)
{
    // Column 0 is left out, and the second test guards against a list shorter than the columns.
    for (int c = 1; c <= 12 && c < texts.size(); ++c) {
        if (texts[c].isEmpty()) continue;
        // SubRowCopy trimmed the texts, so the blank in front of the use-by date is put back here.
        grdSuitou->setTextMatrix(
            row, c, c == FncColOf(SuitouCol::PullDate) ? QLatin1Char(' ') + texts[c] : texts[c]);
    }
    const int pull = FncColOf(SuitouCol::PullDate);
    // A row without a use-by date gets no check state at all; with one, 1 is checked and 2
    // unchecked.
    if (pull > 0 && rec.PullDate != 0)
        grdSuitou->setCellChecked(row, pull, rec.PullChkFlg == 1 ? 1 : 2);
    // Month and day are written after the loop on purpose: the loop has just put in the copied
    // row's texts, and FncPasteDate may have chosen another date. An undated row gets empty cells,
    // and a column that is not shown is skipped.
    if (FncColOf(SuitouCol::Month) > 0)
        grdSuitou->setTextMatrix(row, FncColOf(SuitouCol::Month),
                                 rec.SuitouDate
                                     ? QString::number(basKakeiDate::FncGetMonth(rec.SuitouDate))
                                     : QString());
    if (FncColOf(SuitouCol::Day) > 0)
        grdSuitou->setTextMatrix(
            row, FncColOf(SuitouCol::Day),
            rec.SuitouDate ? QString::number(basKakeiDate::FncGetDay(rec.SuitouDate)) : QString());
}

}  // namespace homeledger
