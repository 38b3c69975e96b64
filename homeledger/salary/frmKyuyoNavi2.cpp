#include "homeledger/salary/frmKyuyoNavi2.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/salary/KyuyoMaster.h"
#include "homeledger/salary/frmKyuyoNameSub.h"

namespace homeledger {

frmKyuyoNavi2::frmKyuyoNavi2(QWidget* parent)
    : KyuyoNaviPage(QStringLiteral("frmKyuyoNavi2"), QStringLiteral("2/4"),
                    QStringLiteral("明細の種類名の変更をします"), true, parent)
{
    auto* q =
        new QLabel(QStringLiteral("◎ 明細種類の名前を５つまで設定することができます。"), this);
    q->setStyleSheet(QStringLiteral("font-weight: bold"));
    body()->addWidget(q);
    body()->addWidget(new QLabel(
        QStringLiteral("例） 「○○会社－通常」  「○○会社－臨時」  「○○会社-賞与」など"), this));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("明細種類"), this));
    cboKyuyoNmSub = new QComboBox(this);
    cboKyuyoNmSub->setObjectName(QStringLiteral("cboKyuyoNmSub"));
    row->addWidget(cboKyuyoNmSub, 1);
    cmdKyuyoNmSub = new QPushButton(QStringLiteral("種類名の変更"), this);
    cmdKyuyoNmSub->setObjectName(QStringLiteral("cmdKyuyoNmSub"));
    row->addWidget(cmdKyuyoNmSub);
    body()->addLayout(row);
    body()->addStretch();
    connect(cmdKyuyoNmSub, &QPushButton::clicked, this, [this] { renameKind(); });
}

void frmKyuyoNavi2::setProKyuyoCd(int code)
{
    m_kyuyoCd = int16_t(code);
    ProRedraw();
}

void frmKyuyoNavi2::ProRedraw()
{
    basKyuyo::SubSetSyuruiCombo(cboKyuyoNmSub, m_kyuyoCd);
    if (cboKyuyoNmSub->count() > 0) cboKyuyoNmSub->setCurrentIndex(0);
}

void frmKyuyoNavi2::renameKind()
{
    const int index = cboKyuyoNmSub->currentIndex();
    if (index < 0) return;
    const QString shown = cboKyuyoNmSub->currentText();
    const QString name = frmKyuyoNameSub::Ask(this, index, shown);
    if (name == shown) return;
    if (!salary::KyuyoMaster::renameKind(m_kyuyoCd, int16_t(index + 1), name)) {
        homeledger::FncMsgBox(QStringLiteral("明細種類の名前を変更できませんでした。"));
        return;
    }
    cboKyuyoNmSub->setItemText(index, name);
}

void frmKyuyoNavi2::naviClicked(int mode)
{
    hide();
    emit HideForm(mode);
}

}  // namespace homeledger
