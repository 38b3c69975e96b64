// The passbook's side of the quick-input list.
#include <QPointer>
#include <QWidget>

#include "common/text/basMoji.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/EntryAidWindows.h"
#include "homeledger/entryaids/basSuitouInput.h"
#include "homeledger/passbook/frmSuitouK.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger {

namespace {
// A row the list never takes and an entry never overwrites: a salary slip's posting or a
// card payment.
bool handedOverNever(const SuitouRecord& r)
{
    return r.OrgFlg == 2 || (r.HmkType == 2 && basHimoku::FncGetHmkCd1(2, r.HmkSeqCd) == 7);
}
}  // namespace

SuitouAssistWindow* frmSuitouK::suitouAssist() const { return EvtFrmSuitouAssist; }

void frmSuitouK::SubAssistShow()
{
    // The item picker of the item list switch gives way to the quick-input list.
    if (QWidget* items =
            findChild<QWidget*>(QStringLiteral("frmHimoku"), Qt::FindDirectChildrenOnly))
        items->hide();
    if (!EvtFrmSuitouAssist) {
        QWidget* owner = MainForm() ? static_cast<QWidget*>(MainForm().data()) : window();
        EvtFrmSuitouAssist = SuitouAssistWindow::FncInstance(owner);
        if (!EvtFrmSuitouAssist) return;
        connect(EvtFrmSuitouAssist, &SuitouAssistWindow::GetSelectData, this,
                &frmSuitouK::EvtFrmSuitouAssist_GetSelectData);
        connect(EvtFrmSuitouAssist, &SuitouAssistWindow::ListClick, this,
                &frmSuitouK::EvtFrmSuitouAssist_ListClick);
        connect(EvtFrmSuitouAssist, &SuitouAssistWindow::ULoadForm, this,
                [this] { EvtFrmSuitouAssist = nullptr; });
    }
    connect(grdSuitou, &platform::flexgrid::FlexGrid::MouseUp, this, &frmSuitouK::SubAssistFocus,
            Qt::UniqueConnection);
    EvtFrmSuitouAssist->show();
    EvtFrmSuitouAssist->raise();
}

void frmSuitouK::SubAssistFocus(int button, int shift, double x, double y)
{
    Q_UNUSED(shift);
    Q_UNUSED(x);
    Q_UNUSED(y);
    if (button != 1 || grdSuitou->MouseCol() != 0) return;
    if (EvtFrmSuitouAssist && EvtFrmSuitouAssist->isVisible()) {
        EvtFrmSuitouAssist->raise();
        EvtFrmSuitouAssist->activateWindow();
    }
}

void frmSuitouK::EvtFrmSuitouAssist_GetSelectData()
{
    if (!EvtFrmSuitouAssist) return;
    int32_t count = 0;
    for (int k = 0; k < grdSuitou->SelectedRows(); ++k) {
        const int16_t i = FncRowIndex(grdSuitou->SelectedRow(k));
        if (i == 0) continue;
        const SuitouRecord& r = m_book.Suitou[size_t(i)];
        if (r.HmkSeqCd == 0 || handedOverNever(r)) continue;
        ++count;
        EvtFrmSuitouAssist->SubDataSet(count, r.HmkType, r.HmkSeqCd,
                                       kakeibo::FncGetHimokuNm(r.HmkType, r.HmkSeqCd).trimmed(),
                                       r.Price, r.SMemo);
    }
}

void frmSuitouK::EvtFrmSuitouAssist_ListClick(uint8_t pHmkType, int32_t pHmkSeqCd,
                                              const QString& pHmkNm, int32_t pPrice,
                                              const QString& pMemo)
{
    SubCboInputHide();
    if (grdSuitou->Row() < 1) SubMoveFreeRow();
    int16_t i = SubNewRowRec(grdSuitou->Row());
    if (i != 0 && handedOverNever(m_book.Suitou[size_t(i)])) {
        SubMoveFreeRow();
        i = SubNewRowRec(grdSuitou->Row());
    }
    if (i == 0) return;
    const int row = grdSuitou->Row();
    QString tani;
    int16_t pack = 0, pull = 0;
    int32_t cd1 = 0, cd2 = 0;
    if (basHimoku::FncHimokuGet(pHmkType, pHmkSeqCd)) {
        const HimokuRecord& h = kakei().HimokuRec;
        tani = h.HmkTaniNm.trimmed();
        pack = h.PackCd;
        pull = h.PullDays;
        cd1 = h.HmkCd1;
        cd2 = h.HmkCd2;
    }
    TekiyouNotifySub(pHmkNm, pHmkType, pHmkSeqCd, cd1, cd2, tani, pack, pull);
    grdSuitou->setRow(row);
    SuitouRecord& r = m_book.Suitou[size_t(i)];
    if (r.HmkSeqCd == pHmkSeqCd && r.HmkType == pHmkType) {
        const int col = FncColOf(KouzaBook::FncAmountSide(r) == 2 ? SuitouCol::Out : SuitouCol::In);
        const int mc = FncColOf(SuitouCol::Month), dc = FncColOf(SuitouCol::Day);
        QString text = QString::number(pPrice);
        QString month = mc > 0 ? grdSuitou->TextMatrix(row, mc) : QString();
        const QString day = dc > 0 ? grdSuitou->TextMatrix(row, dc) : QString();
        const QString shown =
            m_book.FncInputCheck(col == FncColOf(SuitouCol::Out) ? SuitouCol::Out : SuitouCol::In,
                                 i, text, month, day, cboDate->currentText());
        if (col > 0) grdSuitou->setTextMatrix(row, col, shown);
        SuitouRecord& s = m_book.Suitou[size_t(i)];
        s.SMemo = common::basMoji::FncCutByte(pMemo.trimmed(), 60);
        setCell(row, SuitouCol::Bikou, s.SMemo);
        markChanged();
        SubZandakaDisp();
        SubGekkeiRedraw();
    }
    SubMoveFreeRow();
    grdSuitou->setCol(0);
}

void frmSuitouK::setBikouSetForm(QObject* form)
{
    if (m_bikouSetForm) disconnect(m_bikouSetForm, nullptr, this, nullptr);
    m_bikouSetForm = form;
    // Every stored phrase reaches the shared remark list at once.
    if (auto* editor = qobject_cast<BikouSetWindow*>(form))
        connect(editor, &BikouSetWindow::BikouEdit, this,
                [] { basSuitouInput::SubLoadBikouList(); });
}

}  // namespace homeledger
