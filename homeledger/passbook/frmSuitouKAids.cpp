// The passbook's side of the quick-input list, and the widths of its columns.
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basNarab.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/EntryAidWindows.h"
#include "homeledger/entryaids/basSuitouInput.h"
#include "homeledger/passbook/frmSuitouK.h"
#include "homeledger/suitou/SuitouGrid.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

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
    if (mInputMode == 0) SubCellShapeSet();
}

void frmSuitouK::SubCellShapeSet()
{
    basSuitouInput::SubCellShapeSet(grdSuitou, shaWaku);
    if (cboInput->isVisible()) cboInput->raise();
    if (cmdZei->isVisible()) cmdZei->raise();
}

void frmSuitouK::setBikouSetForm(QObject* form)
{
    if (m_bikouSetForm) disconnect(m_bikouSetForm, nullptr, this, nullptr);
    m_bikouSetForm = form;
    auto* editor = qobject_cast<BikouSetWindow*>(form);
    if (!editor) return;
    // Every stored phrase reaches the shared remark list at once, and an open remark list
    // offers the phrases as they are now.
    connect(editor, &BikouSetWindow::BikouEdit, this, [this](int, int, const QString& text) {
        basSuitouInput::SubLoadBikouList();
        if (FncKindOf(grdSuitou->Col()) == SuitouCol::Bikou && cboInput->isVisible()) {
            SubCboInputShow(grdSuitou->Col(), text.trimmed(), m_listKind);
            m_listBusy = -1;
            cboInput->setEditText(text.trimmed());
            m_listBusy = 0;
        }
        markChanged();
    });
    // The phrase selected when the window closes is the current row's remark. Closed without
    // one, the row keeps its remark; a blank row has no record to hold one.
    connect(editor, &BikouSetWindow::ULoadForm, this, [this](int, int, const QString& text) {
        const int row = grdSuitou->Row();
        const int16_t i = FncRowIndex(row);
        if (text.trimmed().isEmpty() || row < 1 || i == 0) return;
        SuitouRecord& r = m_book.Suitou[size_t(i)];
        r.SMemo = common::basMoji::FncCutByte(text.trimmed(), 60);
        setCell(row, SuitouCol::Bikou, r.SMemo);
        if (FncKindOf(grdSuitou->Col()) == SuitouCol::Bikou && cboInput->isVisible()) {
            m_listBusy = -1;
            cboInput->setEditText(r.SMemo);
            m_listBusy = 0;
        }
        markChanged();
    });
}

// --- Column widths --------------------------------------------------------------------------

void frmSuitouK::SubColWidthsKeep()
{
    m_colWidthsBefore.assign(size_t(grdSuitou->Cols()), 0);
    for (int c = 0; c < grdSuitou->Cols(); ++c)
        m_colWidthsBefore[size_t(c)] = grdSuitou->ColWidth(c);
}

namespace {

// The width in characters the column table gives a column before any ledger's layout is read.
int16_t defaultWidthOf(const QString& title)
{
    static const QHash<QString, int16_t> widths = [] {
        const std::vector<KoumokuType> cash = kakei().SuitouKoumoku;
        const std::vector<KoumokuType> passbook = kakei().KouzaKoumoku;
        basNarab::SubInitColumnDefs();
        QHash<QString, int16_t> out;
        for (const KoumokuType& k : kakei().KouzaKoumoku) out.insert(k.Title, k.Width);
        kakei().SuitouKoumoku = cash;
        kakei().KouzaKoumoku = passbook;
        return out;
    }();
    return widths.value(title, -1);
}

}  // namespace

void frmSuitouK::SubFitColumnsKeep()
{
    m_layoutWidths.assign(size_t(grdSuitou->Cols()), 0);
    m_fitsTexts.assign(size_t(grdSuitou->Cols()), 0);
    for (int c = 0; c < grdSuitou->Cols(); ++c) m_layoutWidths[size_t(c)] = grdSuitou->ColWidth(c);
    for (const SuitouColumn& c : m_cols) {
        if (c.KoumokuCol < 1 || c.KoumokuCol >= grdSuitou->Cols()) continue;
        if (c.Kind == SuitouCol::Month || c.Kind == SuitouCol::Day || c.KoumokuWidth == 0) continue;
        m_fitsTexts[size_t(c.KoumokuCol)] = c.KoumokuWidth == defaultWidthOf(c.KoumokuNm);
    }
}

void frmSuitouK::SubFitColumnsReset()
{
    for (size_t c = 0; c < m_fitsTexts.size() && int(c) < grdSuitou->Cols(); ++c) {
        if (!m_fitsTexts[c] || grdSuitou->ColWidth(int(c)) == m_layoutWidths[c]) continue;
        grdSuitou->setColWidth(int(c), m_layoutWidths[c]);
        if (c < m_colWidthsBefore.size()) m_colWidthsBefore[c] = m_layoutWidths[c];
    }
}

void frmSuitouK::SubFitColumn(int col, const QString& text)
{
    if (col < 0 || size_t(col) >= m_fitsTexts.size() || !m_fitsTexts[size_t(col)]) return;
    // Never wider than the widest column a drag may make.
    const int need = std::min(grdSuitou->TextWidth(text), 25000);
    if (need <= grdSuitou->ColWidth(col)) return;
    grdSuitou->setColWidth(col, need);
    if (size_t(col) < m_colWidthsBefore.size()) m_colWidthsBefore[size_t(col)] = need;
}

void frmSuitouK::onColumnResized(int row, int col)
{
    Q_UNUSED(row);
    if (col < 0 || col >= int(m_colWidthsBefore.size())) return;
    const int before = m_colWidthsBefore[size_t(col)];
    const int now = grdSuitou->ColWidth(col);
    if (now > before) {
        QString msg;
        if (now >= 25001)
            msg = QStringLiteral("１つの項目の幅が大きすぎます。");
        else if (KoumokuHabaKei >= 50001)
            msg = QStringLiteral("これ以上、幅を広げることができません。");
        if (!msg.isEmpty()) {
            basModalShow::FncMsgBox(msg, basModalShow::vbOKOnly);
            grdSuitou->setColWidth(col, before);
            return;
        }
    }
    int32_t sum = 0;
    for (int c = 0; c < grdSuitou->Cols(); ++c) sum += grdSuitou->ColWidth(c);
    if (sum != KoumokuHabaKei) {
        // The width is kept in letters "B" of the grid's font less the column's margin, as the
        // columns are laid out; the table takes it at its next reading.
        const double unit =
            platform::ui::pixelsToTwipsX(QFontMetrics(grdSuitou->font()).horizontalAdvance('B'));
        // A half letter goes to the even count, as the runtime's integer conversion rounds.
        const int chars = unit > 0 ? platform::vb::CLng((now - 120) / unit) : 0;
        const QString ini = kakei().SuitouIniPath;
        if (!ini.isEmpty()) {
            const QString section = QStringLiteral("口座・通帳");
            const int n =
                common::basApi::FncGetIniInt(section, "順番" + QString::number(col), col, ini);
            common::basApi::SubWriteIni(
                section, "項目" + QString::number(n),
                grdSuitou->TextMatrix(0, col) + "," + QString::number(chars) + ":1", ini);
        }
        KoumokuHabaKei = sum;
    }
    m_colWidthsBefore[size_t(col)] = now;
    if (cboInput->isVisible()) suitou::SubCboInputMove(grdSuitou, cboInput);
}

// --- Key travel and cards -----------------------------------------------------------------

void frmSuitouK::SubArrowFlgSet(int key)
{
    if (key == 0) {
        mArrowFlg = mLeftFlg = mRightFlg = 0;
        return;
    }
    if (key < 37 || key > 40) return;
    mArrowFlg = -1;
    if (key == 37 || key == 39) {
        mLeftFlg = key == 37 ? -1 : 0;
        mRightFlg = key == 39 ? -1 : 0;
    }
}

bool frmSuitouK::FncCreditExist(int16_t creditCd) const
{
    if (creditCd == 0) return false;
    for (const CreditListRec& c : kakei().CreditTbl)
        if (c.CreditCd == creditCd) return true;
    return false;
}

// --- The account column of the list editor ----------------------------------------------

void frmSuitouK::SubListEnterKouza(int16_t index, const QString& text, int shift)
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    if (text.isEmpty()) {
        // An emptied account cell takes the account off the row.
        SuitouRecord& r = m_book.Suitou[size_t(index)];
        if (r.KouzaCd != 0) {
            r.KouzaCd = 0;
            r.DispKouzaNm.clear();
            grdSuitou->setTextMatrix(row, col, QString());
            m_book.SetChanged();
            m_book.SubSums();
            SubZandakaDisp();
        }
        SubListMoveOn(col, row, shift);
        return;
    }
    const SuitouListEntry* e = m_lists.FncFind(text);
    if (!e) {
        m_lists.SubLoad(SuitouCol::Kouza, 3, QString());
        e = m_lists.FncFind(text);
    }
    if (!e && common::WindowRegistry::IsRegistered(QStringLiteral("frmKouzaSet"))) {
        // An account of no list is registered in the account editor, opened on the text; the
        // account chosen there arrives as its news.
        mInputText = text;
        SubKouzaAdd();
        return;
    }
    if (!e) {
        basModalShow::FncMsgBox(
            QStringLiteral("「") + text + QStringLiteral("」は登録されていない口座です。"),
            basModalShow::vbOKOnly);
        return;
    }
    SuitouRecord& r = m_book.Suitou[size_t(index)];
    r.KouzaCd = int16_t(e->Code);
    r.DispKouzaNm = common::basMoji::FncCutByte(e->Name, 20);
    grdSuitou->setTextMatrix(row, col, e->Name);
    m_book.SetChanged();
    m_book.SubSums();
    SubZandakaDisp();
    SubListMoveOn(col, row, shift);
}

// In card input the card opens on a click; only a card payment's amount answers the cursor: its
// statement opens, as the card tells the user. With the quick-input window open the cursor goes
// back to the selection column instead, where rows are chosen for the list.
void frmSuitouK::SubCardModeCellEntered()
{
    const int row = grdSuitou->Row();
    const int col = grdSuitou->Col();
    if (row < 1 || col < 1 || FncKindOf(col) != SuitouCol::Out) return;
    const int16_t i = FncRowIndex(row);
    if (i == 0) return;
    const SuitouRecord& r = m_book.Suitou[size_t(i)];
    if (!KouzaBook::FncIsCreditPay(r) || !FncCreditExist(r.CreditCd) ||
        !common::WindowRegistry::IsRegistered(kMeisaiForm))
        return;
    if (EvtFrmSuitouAssist) {
        grdSuitou->setCol(0);
        return;
    }
    QTimer::singleShot(0, this, [this, i] {
        if (FncRowIndex(grdSuitou->Row()) == i) SubCreditMeisaiShow(i);
    });
}

}  // namespace homeledger
