// The cash book's openers of the entry aids: the automatic entries, the calculator settings,
// the column order, and the windows the settings hub hands over.
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include "common/text/basMoji.h"
#include "common/ui/WindowRegistry.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/EntryAidWindows.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger {

namespace {
// The owner of the modeless windows opened from the cash book: the main window when there is
// one (it is disabled meanwhile), else the cash book's own window.
QWidget* ownerOf(QWidget* self)
{
    return MainForm() ? static_cast<QWidget*>(MainForm().data()) : self->window();
}

void showModal(const QString& form, QObject* setForm, QWidget* parent)
{
    QWidget* w = common::WindowRegistry::Create(form, parent);
    auto* dialog = qobject_cast<QDialog*>(w);
    if (!dialog) {
        delete w;
        return;
    }
    QPointer<QDialog> guard(dialog);
    dialog->setProperty("SetForm", QVariant::fromValue<QObject*>(setForm));
    dialog->exec();
    delete guard.data();
}
}  // namespace

void frmSuitouG::SubJidouShow()
{
    if (SuitoHozon() == 1) return;
    auto* entries = qobject_cast<JidouWindow*>(
        common::WindowRegistry::Create(JidouWindow::kFormName, ownerOf(this)));
    if (!entries) return;
    connect(entries, &JidouWindow::ULoadForm, this, [this](int changed) {
        // The window posted or removed rows of the shown year.
        if (changed == 1) SubSuitouRedraw();
        if (MainForm()) MainForm()->setEnabled(true);
    });
    entries->show();
    SubOwnerWait(entries);
}

void frmSuitouG::SubOwnerWait(QWidget* window)
{
    if (!MainForm()) return;
    MainForm()->setEnabled(false);
    // Disabling the main window disables the windows it owns; the one it waits for stays
    // usable.
    window->setEnabled(true);
}

void frmSuitouG::SubNumpadSetShow()
{
    if (SuitoHozon() == 1) return;
    showModal(QStringLiteral("frmNumpadSet"), this, this);
}

void frmSuitouG::ChkCalcValue()
{
    DentakuFlg = basNew4::FncGetDentakuUse().trimmed() == QLatin1String("0") ? 0 : 1;
    SubDentakuShow();
}

void frmSuitouG::SubListSetShow()
{
    if (SuitoHozon() == 1) return;
    // PosNotify rebuilds the grid from the stored layout; typed rows are settled first.
    showModal(QStringLiteral("frmListSet"), this, this);
}

void frmSuitouG::setJidouForm(QObject* form)
{
    if (m_jidouForm) disconnect(m_jidouForm, nullptr, this, nullptr);
    m_jidouForm = form;
    if (auto* entries = qobject_cast<JidouWindow*>(form)) {
        connect(entries, &JidouWindow::ULoadForm, this, [this](int changed) {
            if (changed == 1) SubSuitouRedraw();
        });
    }
}

void frmSuitouG::setBikouSetForm(QObject* form)
{
    if (m_bikouSetForm) disconnect(m_bikouSetForm, nullptr, this, nullptr);
    m_bikouSetForm = form;
    if (auto* editor = qobject_cast<BikouSetWindow*>(form)) {
        // Every stored change reaches the lists the grid and the card dialog offer at once.
        connect(editor, &BikouSetWindow::BikouEdit, this, [this] { loadEntryLists(); });
    }
}

SuitouAssistWindow* frmSuitouG::suitouAssist() const { return EvtFrmSuitouAssist; }

void frmSuitouG::SubAssistShow()
{
    // The item list picker of the edit strip gives way to the quick-input list.
    if (QWidget* items =
            findChild<QWidget*>(QStringLiteral("frmHimoku"), Qt::FindDirectChildrenOnly))
        items->hide();
    if (!EvtFrmSuitouAssist) {
        EvtFrmSuitouAssist = SuitouAssistWindow::FncInstance(ownerOf(this));
        if (!EvtFrmSuitouAssist) return;
        connect(EvtFrmSuitouAssist, &SuitouAssistWindow::GetSelectData, this,
                &frmSuitouG::EvtFrmSuitouAssist_GetSelectData);
        connect(EvtFrmSuitouAssist, &SuitouAssistWindow::ListClick, this,
                &frmSuitouG::EvtFrmSuitouAssist_ListClick);
        connect(EvtFrmSuitouAssist, &SuitouAssistWindow::ULoadForm, this,
                [this] { EvtFrmSuitouAssist = nullptr; });
    }
    EvtFrmSuitouAssist->show();
    EvtFrmSuitouAssist->raise();
}

void frmSuitouG::SubAssistFocus()
{
    if (EvtFrmSuitouAssist && EvtFrmSuitouAssist->isVisible()) {
        EvtFrmSuitouAssist->raise();
        EvtFrmSuitouAssist->activateWindow();
    }
}

void frmSuitouG::EvtFrmSuitouAssist_GetSelectData()
{
    if (!EvtFrmSuitouAssist) return;
    int32_t count = 0;
    for (int k = 0; k < grdSuitou->SelectedRows(); ++k) {
        const int16_t i = FncRowIndex(grdSuitou->SelectedRow(k));
        if (i == 0) continue;
        const SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
        if (r.HmkSeqCd == 0 || r.OrgFlg == 2) continue;
        ++count;
        EvtFrmSuitouAssist->SubDataSet(count, r.HmkType, r.HmkSeqCd,
                                       kakeibo::FncGetHimokuNm(r.HmkType, r.HmkSeqCd).trimmed(),
                                       r.Price, r.SMemo);
    }
}

void frmSuitouG::EvtFrmSuitouAssist_ListClick(uint8_t pHmkType, int32_t pHmkSeqCd,
                                              const QString& pHmkNm, int32_t pPrice,
                                              const QString& pMemo)
{
    SubEditEnd();
    if (grdSuitou->Row() < 1) SubEmptyRowSelect();
    int16_t index = FncRowRecordEnsure(grdSuitou->Row());
    // A row posted from a salary slip is never written over.
    if (index != 0 && m_book.SuitouTbl[size_t(index)].OrgFlg == 2) {
        SubEmptyRowSelect();
        index = FncRowRecordEnsure(grdSuitou->Row());
    }
    if (index == 0) return;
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
    const int row = grdSuitou->Row();
    TekiyouNotifySub(pHmkNm, pHmkType, pHmkSeqCd, cd1, cd2, tani, pack, pull);
    grdSuitou->setRow(row);
    const SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    if (r.HmkSeqCd == pHmkSeqCd && r.HmkType == pHmkType) {
        CalcCol = FncColOf(FncAmountSide(r) == 0 ? SuitouCol::In : SuitouCol::Out);
        QString amount = QString::number(pPrice);
        if (CalcCol > 0) CalcNotify(amount);
        grdSuitou->setRow(row);
        SuitouRecord& rec = m_book.SuitouTbl[size_t(index)];
        rec.SMemo = common::basMoji::FncCutByte(pMemo, 60);
        setCell(SuitouCol::Bikou, rec.SMemo.trimmed());
        markChanged();
    }
    SubEmptyRowSelect();
    grdSuitou->setCol(0);
}

}  // namespace homeledger
