/*
 * Prints the totals graph from a dialog that collects its input in one GraphPrintInput. The
 * setters fill the kind, level, mode and tables, onLoad adds the period and the item side, and
 * onPrintClicked passes the whole to GraphPrint. The kind must be set before the window is built,
 * since onLoad reads it.
 */
#include "homeledger/graphs/frmPRSELECT4.h"

#include <QApplication>

#include "common/print/PrintState.h"
#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/ui/UiMetrics.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/data/kakeibo.h"

namespace homeledger {

QString FncKikanText()
{
    using namespace kakeibo;
    // Each arg fills the lowest marker still open, so the order of the calls is the order of the
    // text.
    return QStringLiteral("(%1年%2月%3日から%4年%5月%6日まで)")
        .arg(FncGetKikanFrYear())
        .arg(FncGetKikanFrMonth())
        .arg(FncGetKikanFrDay())
        .arg(FncGetKikanToYear())
        .arg(FncGetKikanToMonth())
        .arg(FncGetKikanToDay());
}

frmPRSELECT4::frmPRSELECT4(QWidget* parent)
    : PrintStartDialog(parent, QStringLiteral("frmPRSELECT4"))
{
    using common::ui::twipsRect;
    lblPRType[0]->setGeometry(twipsRect(30, 1470, 5385, 240));
    lblPRType[1]->setGeometry(twipsRect(30, 1710, 5385, 240));
}

void frmPRSELECT4::SetTbl(const std::vector<int32_t>& table)
{
    m_input.data = table;
    // The bound is the last index: 13 elements give 12, and an empty table gives 0. PreSetTbl
    // writes the same field, so the later call of the two decides.
    m_input.tableBound = int16_t(table.empty() ? 0 : table.size() - 1);
}

void frmPRSELECT4::PreSetTbl(const std::vector<int32_t>& table)
{
    m_input.comp = table;
    m_input.tableBound = int16_t(table.empty() ? 0 : table.size() - 1);
}

void frmPRSELECT4::onLoad()
{
    m_itemSide = GraphPrint::itemSideOf(m_input.opt2);
    m_input.period = FncKikanText();
}

void frmPRSELECT4::onCloseClicked()
{
    // The drawing runs inside this dialog's click: the dialog goes once the drawing is done.
    if (busy()) {
        m_closeAsked = true;
        return;
    }
    close();
}

void frmPRSELECT4::onUnload()
{
    m_input.data.clear();
    m_input.comp.clear();
}

void frmPRSELECT4::onPrintClicked(bool preview)
{
    if (!preview && !common::basPrint3::FncPrintKill(false)) return;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    showCancelWindow(preview);
    setBusy(true);
    prepareTarget(preview);

    common::clsPrint print;
    startA4Print(print);
    common::frmPrCancel* cancel = common::frmPrCancel::Instance();
    GraphPrint pages(print, m_input, cancelPoll());
    if (pages.Draw() == GraphPrint::Result::Empty) {
        FncMsgBox(QStringLiteral("データが登録されていませんので、印刷処理を行いませんでした。"));
        // Empty data takes the cancel path, so the document is killed below.
        cancel->setProFlgCancel(-1);
    }
    setBusy(false);

    const bool discard = cancel->ProFlgCancel() == -1;
    if (discard) print.KillDoc();
    print.EndDoc();
    if (preview) finishPreview(discard);
    common::frmPrCancel::Unload();
    QApplication::restoreOverrideCursor();
    // A postponed 閉じる is carried out last, once the document, preview and cancel window are
    // finished with.
    if (m_closeAsked) close();
}

}  // namespace homeledger
