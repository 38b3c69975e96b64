// The cash-book window: the ledger list, the display switches (column groups, month totals,
// input mode, number pad) and the column widths the user sets.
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
#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/app/KakeiCombos.h"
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
#include "homeledger/entryaids/basPullDateChk.h"
#include "homeledger/suitou/SuitouColumns.h"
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

void frmSuitouG::SubKakeiListSet()
{
    KakeiSelFlg = 1;
    kakeibo::SubSetKakeiboCombo(cmbKSel);
    if (cmbKSel->count() < 6) cmbKSel->addItem(QStringLiteral("<<新規家計簿作成>>"), -1);
    KakeiListIndex = cmbKSel->currentIndex();
    KakeiSelFlg = 0;
}

void frmSuitouG::SubKakeiListSelect(int index)
{
    KakeiSelFlg = 1;
    cmbKSel->setCurrentIndex(index);
    KakeiSelFlg = 0;
}

void frmSuitouG::cmbKSel_Click()
{
    const int index = cmbKSel->currentIndex();
    if (index < 0 || index == KakeiListIndex || KakeiSelFlg == 1) return;
    const int16_t code = int16_t(cmbKSel->itemData(index).toInt());
    if (SuitoHozon() == 1) {
        SubKakeiListSelect(KakeiListIndex);
        return;
    }
    {
        // The ledger being left hands its foods over as they were just saved.
        std::vector<basPullDateChk::PullDateRecord> foods;
        int32_t from = 0, to = 0;
        basPullDateChk::FncPullDateCheck(foods, 1, from, to);
    }
    SubEditEnd();
    DlgForms().AllClose(Keyget());
    if (EvtFrmSuitouDialog) EvtFrmSuitouDialog->close();
    if (m_numpad) m_numpad->close();
    DlgForms().AllClose(QString());

    if (code == -1) {
        // The wizard's end selects a ledger here (KakeiboMeiNotify), which opens it.
        if (!common::WindowRegistry::IsRegistered(QStringLiteral("frmKakeiboNavi"))) {
            // Without a wizard nothing would ever choose a ledger again.
            SubKakeiListSelect(KakeiListIndex);
            return;
        }
        LoadFlg = 0;
        FncOpenCalledWindow(QStringLiteral("frmKakeiboNavi"), 0,
                            MainForm() ? static_cast<QWidget*>(MainForm().data()) : window());
        return;
    }
    // Only the wizard's own choice at its end goes without the password: a ledger picked by
    // hand while the wizard is up is still asked for it.
    if ((LoadFlg == 1 || KakeiNaviPick == 0) &&
        basPassWord::FncKakeiPassCheck(1, code, this) == 1) {
        SubKakeiListSelect(KakeiListIndex);
        return;
    }

    SubKakeiOpen(index, code);
}

// Opens the ledger of the code (list entry index) here: the shown ledger's files are closed,
// the chosen one's are opened, and its columns, data year and stored choices are applied as at
// the window's start.
void frmSuitouG::SubKakeiOpen(int index, int16_t code)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_building = true;
    basFileIO::SubCloseKakeiData();
    basFileIO::SubCloseKakeiset();
    int16_t opened = code;
    basKakei::SubOpenKakeibo(opened);
    KakeiListIndex = index;
    setWindowTitle(QStringLiteral("出納帳 - ") + kakei().KakeiNm.trimmed());
    m_cols = storedColumns();
    SubKoumokuSet(0);
    ChangeNendo();
    SubKoumokuChkSet();

    // The new ledger's stored choices, applied as at the window's start.
    grdSyukei->GekkeiDispFlg = basNew4::FncGetGekkeiDisp() == QLatin1String("0") ? 1 : 0;
    SubGekkeiToggle();
    const int16_t storedView = int16_t(basNew4::FncGetSuitouDisp().toInt());
    if (storedView != m_book.DispMode) optKikan_Click(storedView == 1 ? 1 : 0);
    const int16_t storedMode = int16_t(basNew4::FncGetInputMode().toInt());
    InputMode = storedMode == 1 ? 0 : 1;
    optInputMode_Click(storedMode == 1 ? 1 : 0);
    if (InputMode == 0) basHimoku::SubLoadHimokuTbl();
    DentakuFlg = 0;
    SubDentakuShow();
    SubHimokuListRestore();
    loadEntryLists();
    m_building = false;
    LoadFlg = 1;
    QApplication::restoreOverrideCursor();
}

void frmSuitouG::KakeiChange(int16_t pKakeiRecNo)
{
    // The last entry is not searched: it is the wizard entry while there is room for one.
    for (int i = 0; i < cmbKSel->count() - 1; ++i) {
        if (cmbKSel->itemData(i).toInt() == pKakeiRecNo) {
            SubKakeiListSelect(i);
            return;
        }
    }
}

void frmSuitouG::Form_Activate()
{
    if (cmbKSel->count() > 5 && cmbKSel->itemData(5).toInt() <= 0) {
        KakeiSelFlg = 1;
        cmbKSel->removeItem(5);
        KakeiSelFlg = 0;
    }
}

void frmSuitouG::KakeiboMeiNotify(QString& sMessage, int16_t& Code, int16_t& syorino)
{
    if (suitou::FncKakeiListNotify(cmbKSel, KakeiSelFlg, KakeiListIndex, sMessage, Code, syorino))
        return;
    const int found = cmbKSel->findData(int(Code));
    switch (syorino) {
        case 4: {
            KakeiNaviPick = 1;
            if (Code != 0) {
                if (found >= 0) cmbKSel->setCurrentIndex(found);
            } else {
                // The wizard closed without a ledger: the open one is chosen again and reopened.
                const int open = KakeiListIndex;
                KakeiListIndex = cmbKSel->count() - 1;
                if (cmbKSel->currentIndex() == open)
                    cmbKSel_Click();
                else
                    cmbKSel->setCurrentIndex(open);
            }
            KakeiNaviPick = 0;
            if (cmbKSel->count() >= 6) {
                KakeiSelFlg = 1;
                cmbKSel->removeItem(5);
                KakeiSelFlg = 0;
            }
            break;
        }
        default:
            break;
    }
}

void frmSuitouG::chkSuitouSyukei_Click()
{
    if (SuitoHozon() == 1) {
        const QSignalBlocker block(chkSuitouSyukei);
        chkSuitouSyukei->setChecked(grdSyukei->GekkeiDispFlg == 1);
        return;
    }
    SubGekkeiToggle();
}

void frmSuitouG::SubGekkeiToggle()
{
    const bool show = grdSyukei->GekkeiDispFlg != 1;
    // The totals are read from the rows as they are now.
    if (show) SubSuitouRedraw();
    grdSyukei->SubSetGekkeiDisp(show, m_book, int16_t(cboDate->currentIndex() + 1));
    const QSignalBlocker block(chkSuitouSyukei);
    chkSuitouSyukei->setChecked(show);
}

void frmSuitouG::SubKoumokuChkSet()
{
    auto shown = [this](SuitouCol kind) {
        const int c = FncColOf(kind);
        return c > 0 && grdSuitou->ColWidth(c) > 0;
    };
    const bool on[3] = {shown(SuitouCol::Bunryo) || shown(SuitouCol::Tani),
                        shown(SuitouCol::Pack) || shown(SuitouCol::PackBunryo),
                        shown(SuitouCol::PullDate)};
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker block(chkKoumoku[i]);
        chkKoumoku[i]->setChecked(on[i]);
    }
}

void frmSuitouG::chkKoumoku_Click(int16_t index)
{
    if (index < 0 || index > 2) return;
    if (SuitoHozon() == 1) {
        SubKoumokuChkSet();
        return;
    }
    static const QStringList groups[3] = {{QStringLiteral("購入量"), QStringLiteral("単位")},
                                          {QStringLiteral("容器包装"), QStringLiteral("容器数")},
                                          {QStringLiteral("済み/消費期限日")}};
    if (kakei().SuitouIniPath.isEmpty()) {
        // Without a ledger's settings the switch lasts as long as the window.
        const std::vector<SuitouColumn> defaults = FncDefaultColumns(kakei().FelicaFlg != 0);
        for (SuitouColumn& c : m_cols) {
            if (!groups[index].contains(c.KoumokuNm)) continue;
            int def = 0;
            for (const SuitouColumn& d : defaults)
                if (d.Kind == c.Kind) def = d.KoumokuWidth;
            c.KoumokuWidth = c.KoumokuWidth == 0 ? def : 0;
        }
    }
    int16_t last = -1;
    if (!kakei().SuitouIniPath.isEmpty()) {
        last = SubKoumokuGroupStore(groups[index]);
        m_cols = storedColumns();
    }
    SubKoumokuSet(1);
    SubSuitouRedraw();
    SubKoumokuChkSet();
    // The clicked box shows what the group's last entry became, as each entry of a group that
    // the column dialog split is turned over by itself.
    if (last >= 0) {
        const QSignalBlocker block(chkKoumoku[index]);
        chkKoumoku[index]->setChecked(last == 1);
    }
}

// Flips the shown mark of the columns of a group in the ledger's column settings
// (suitou.ini [出納帳] 項目n = "caption,width:mark").
int16_t frmSuitouG::SubKoumokuGroupStore(const QStringList& group)
{
    return suitou::SubKoumokuGroupStore(1, QStringLiteral("出納帳"), group);
}

void frmSuitouG::optInputMode_Click(int16_t index)
{
    SubEditEnd();
    const bool haveDialog = common::WindowRegistry::IsRegistered(kEntryDialogForm);
    if (index == 1 && !haveDialog) index = 0;  // no card dialog to enter through
    if (InputMode == index) {
        optInputModeBtn[InputMode]->setChecked(true);
        return;
    }
    InputMode = index;
    if (!kakei().SuitouIniPath.isEmpty() && !m_building)
        basNew4::SubSetInputMode(QString::number(index));
    if (index == 1) {
        SubCboInputHide(0, 1, 1);
        grdSuitou->setEditable(0);
    } else {
        DlgForms().AllClose(Keyget());
        if (EvtFrmSuitouDialog) EvtFrmSuitouDialog->close();
        grdSuitou->setEditable(2);
        DentakuFlg = 0;
        SubDentakuShow();
    }
    optInputModeBtn[InputMode]->setChecked(true);
    optInputModeBtn[1]->setEnabled(haveDialog);
}

void frmSuitouG::onColumnResized(int row, int col)
{
    Q_UNUSED(row);
    if (col < 0 || col > 12) return;
    const int before = col < int(m_colWidthsBefore.size()) ? m_colWidthsBefore[size_t(col)] : 0;
    const int now = grdSuitou->ColWidth(col);
    if (now > before) {
        QString msg;
        if (now > 25000)
            msg = QStringLiteral("１つの項目の幅が大きすぎます。");
        else if (KoumokuWidthSum > 50000)
            msg = QStringLiteral("これ以上、幅を広げることができません。");
        if (!msg.isEmpty()) {
            basModalShow::FncMsgBox(msg, vbOKOnly);
            grdSuitou->setColWidth(col, before);
            return;
        }
    }
    int32_t sum = 0;
    for (int c = 0; c < 13; ++c) sum += grdSuitou->ColWidth(c);
    if (sum != KoumokuWidthSum) {
        // A half letter goes to the even count, as the runtime's integer conversion rounds.
        const int chars = platform::vb::CLng((now - 120) / MojiWidth);
        if (!kakei().SuitouIniPath.isEmpty()) {
            const int n = common::basApi::FncGetIniInt(QStringLiteral("出納帳"),
                                                       "順番" + QString::number(col), col,
                                                       kakei().SuitouIniPath);
            common::basApi::SubWriteIni(
                QStringLiteral("出納帳"), "項目" + QString::number(n),
                grdSuitou->TextMatrix(0, col) + "," + QString::number(chars) + ":1",
                kakei().SuitouIniPath);
        }
        for (SuitouColumn& c : m_cols)
            if (c.KoumokuCol == col) c.KoumokuWidth = chars;
        KoumokuWidthSum = sum;
    }
    m_colWidthsBefore[size_t(col)] = now;
    if (cboInput->isVisible()) SubCboInputMove();
}

void frmSuitouG::SubDentakuShow()
{
    imgEditT[0]->setVisible(DentakuFlg != 0);
    imgEditF0->setVisible(DentakuFlg == 0);
}

}  // namespace homeledger
