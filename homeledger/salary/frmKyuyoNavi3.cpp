#include "homeledger/salary/frmKyuyoNavi3.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/salary/KyuyoItemGrids.h"

namespace homeledger {

frmKyuyoNavi3::frmKyuyoNavi3(QWidget* parent)
    : KyuyoNaviPage(QStringLiteral("frmKyuyoNavi3"), QStringLiteral("3/4"),
                    QStringLiteral("明細の詳細項目を設定します"), true, parent)
{
    auto* q = new QLabel(QStringLiteral("◎ 選択した明細の各項目内容を設定します。"), this);
    q->setStyleSheet(QStringLiteral("font-weight: bold"));
    body()->addWidget(q);
    body()->addWidget(new QLabel(
        QStringLiteral("各欄の入力は、空白行をクリックして表示されるダイアログから行います。"),
        this));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("明細種類"), this));
    cboKyuyoNmSub = new QComboBox(this);
    cboKyuyoNmSub->setObjectName(QStringLiteral("cboKyuyoNmSub"));
    row->addWidget(cboKyuyoNmSub, 1);
    body()->addLayout(row);
    m_grids = new salary::KyuyoItemGrids(this);
    m_grids->setObjectName(QStringLiteral("picCmdBase"));
    body()->addWidget(m_grids, 1);
    connect(cboKyuyoNmSub, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) m_grids->showKind(int16_t(index + 1));
    });
    connect(m_grids, &salary::KyuyoItemGrids::pickRequested, this, [this](int section) {
        DlgForms().AllHide(objectName());
        // The pick belongs to this page alone: a window that followed the news before would
        // take the picked item or account into its own current row as well.
        if (section < 2) {
            CHimoku().Clear();
            CHimoku().Add(this);
            salary::SubShowItemPicker(this, section, m_himoku);
        } else {
            cKouza().Clear();
            cKouza().Add(this);
            salary::SubShowAccountPicker(this, m_kouzaSet);
        }
    });
}

frmKyuyoNavi3::~frmKyuyoNavi3()
{
    CHimoku().Remove(Keyget());
    cKouza().Remove(Keyget());
}

void frmKyuyoNavi3::SetTable(salary::KyuyoHimokuTbl* table)
{
    m_table = table;
    m_grids->setTable(table);
}

void frmKyuyoNavi3::setProKyuyoCd(int code)
{
    m_kyuyoCd = int16_t(code);
    if (m_table) m_table->load(m_kyuyoCd);
    ProRedraw();
}

void frmKyuyoNavi3::ProRedraw()
{
    basKyuyo::SubSetSyuruiCombo(cboKyuyoNmSub, m_kyuyoCd);
    cboKyuyoNmSub->setCurrentIndex(-1);
    if (cboKyuyoNmSub->count() > 0) cboKyuyoNmSub->setCurrentIndex(0);
}

void frmKyuyoNavi3::TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg,
                                  int32_t& pCode0, int32_t&, int32_t&, QString&, int16_t&, int16_t&)
{
    if (pSyori != 0) return;
    if (m_grids->currentGrid() != pTekiyouFlg + 1) {
        homeledger::FncMsgBox(QStringLiteral("項目の種類が違います"));
        return;
    }
    if (pTekiyouFlg < 2) m_grids->takeItem(pTekiyouFlg, m_kyuyoCd, sMessage, pCode0);
    CHimoku().Remove(Keyget());
}

void frmKyuyoNavi3::KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t& Opt)
{
    if (syorino == 4) {
        cKouza().Remove(Keyget());
    } else if (syorino == 0 && Code != 0 && m_grids->currentGrid() == 3) {
        m_grids->takeAccount(m_kyuyoCd, sMessage, Code, Opt != 0);
    }
}

bool frmKyuyoNavi3::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && isVisible()) DlgForms().AllHide(objectName());
    return KyuyoNaviPage::event(e);
}

void frmKyuyoNavi3::naviClicked(int mode)
{
    if (m_kouzaSet) m_kouzaSet->close();
    cKouza().Clear();
    hide();
    emit HideForm(mode);
}

}  // namespace homeledger
