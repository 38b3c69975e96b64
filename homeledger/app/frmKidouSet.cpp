/*
 * Shows one check box and an OK button. The constructor reads the stored start setting through
 * basNew4 into the box, and onOk() writes it back through basNew4 before it closes the dialog as
 * accepted.
 */
#include "homeledger/app/frmKidouSet.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/data/kakeibo.h"

namespace homeledger {

frmKidouSet::frmKidouSet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmKidouSet"));
    setWindowTitle(QStringLiteral("起動時の設定"));
    ChkKidou = new QCheckBox(QStringLiteral("起動時に家計簿選択画面を表示する"), this);
    ChkKidou->setObjectName(QStringLiteral("ChkKidou"));
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btn_99"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ChkKidou);
    layout->addWidget(btnOk);
    // Only a stored "1" ticks the box; any other text, an empty one included, leaves it clear.
    ChkKidou->setChecked(basNew4::FncGetKakeiSelDisp() == QStringLiteral("1"));
    connect(btnOk, &QPushButton::clicked, this, &frmKidouSet::onOk);
    kakeibo::SubFormCenter(this, 2);
}

void frmKidouSet::onOk()
{
    basNew4::SubSetKakeiSelDisp(ChkKidou->isChecked() ? "1" : "0");
    accept();
}

}  // namespace homeledger
