/*
 * Collects the figures for a report of the chosen view and runs it as a print or a preview. The
 * input is built from the accounting year and the owner's totals at the moment of drawing, and a
 * cancel window is polled while the report runs. The owner must be set beforehand, or the input
 * holds only the view, period and ledger name.
 */
#include "homeledger/ecobook/frmPRSELECT2.h"

#include <QApplication>

#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/ecobook/frmKankyoSyukei.h"

namespace homeledger {

frmPRSELECT2::frmPRSELECT2(QWidget* parent)
    : PrintStartDialog(parent, QStringLiteral("frmPRSELECT2"))
{
}

eco::ReportInput frmPRSELECT2::reportInput() const
{
    eco::ReportInput in;
    in.kind = m_syurui;
    in.startMonth = kakei().NendoStartMonth;
    in.monthCount = eco::KankyoTotals::monthCountOf(kakei().NendoStartDay);
    in.from = kakei().NendoFrDate;
    in.to = kakei().NendoToDate;
    in.ledgerName = kakei().KakeiNm;
    if (!m_owner) return in;
    const eco::KankyoTotals& t = m_owner->totals();
    in.gRow = t.FncGraphRows(m_syurui);
    in.tani = t.SubTaniTable(m_syurui, m_owner->selectedIndex());
    in.listText = m_owner->listText();
    if (m_syurui == 0) {
        // Months 1..m and the year total of the totals window become columns 0..m.
        for (const std::vector<int32_t>& row : t.purchaseTable())
            in.table.emplace_back(row.begin() + 1, row.end());
        in.names = t.purchaseNames();
    } else {
        // View 4 takes its month and total figures from tables 2 and 3, the other views from 0 and
        // 1.
        in.month = t.table(m_syurui, m_syurui == 4 ? 2 : 0);
        in.total = t.table(m_syurui, m_syurui == 4 ? 3 : 1);
    }
    return in;
}

void frmPRSELECT2::onCloseClicked()
{
    if (busy()) return;
    close();
}

void frmPRSELECT2::onPrintClicked(bool preview)
{
    if (!preview && !common::basPrint3::FncPrintKill(false)) return;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    showCancelWindow(preview);
    setBusy(true);
    prepareTarget(preview);
    common::clsPrint print;
    startA4Print(print);
    common::frmPrCancel* cancel = common::frmPrCancel::Instance();
    eco::KankyoReport report(print, reportInput(), cancelPoll());
    // A report that fails sets the same flag as a cancel by the user, so both end in KillDoc.
    if (!report.SubPrintMain()) cancel->setProFlgCancel(-1);
    setBusy(false);
    // The flag is read before Unload gives up the cancel window.
    const bool discard = cancel->ProFlgCancel() == -1;
    if (discard) print.KillDoc();
    print.EndDoc();
    if (preview) finishPreview(discard);
    common::frmPrCancel::Unload();
    QApplication::restoreOverrideCursor();
}

}  // namespace homeledger
