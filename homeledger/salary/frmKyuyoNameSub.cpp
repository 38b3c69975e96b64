/*
 * Asks for one name in a small modal dialog. Ask creates it, passes in number and name, runs it
 * and returns m_name. Only the setter and a successful okClicked write m_name, so any other way
 * out returns the name that was passed in.
 */
#include "homeledger/salary/frmKyuyoNameSub.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text/basApi.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"

namespace homeledger {

frmKyuyoNameSub::frmKyuyoNameSub(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmKyuyoNameSub"));
    setWindowTitle(QStringLiteral("明細種類の名前変更"));
    setModal(true);
    auto* top = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblKyuyoNameSub"));
    top->addWidget(m_label);
    auto* row = new QHBoxLayout;
    txtKyuyoNameSub = new QLineEdit(this);
    txtKyuyoNameSub->setObjectName(QStringLiteral("txtKyuyoNameSub"));
    txtKyuyoNameSub->setAttribute(Qt::WA_InputMethodEnabled, true);
    common::basApi::SubLimitText(txtKyuyoNameSub, 20);
    row->addWidget(txtKyuyoNameSub, 1);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    row->addWidget(cmdOk);
    top->addLayout(row);
    connect(cmdOk, &QPushButton::clicked, this, &frmKyuyoNameSub::okClicked);
    DlgForms().Add(this);
    // Gives the label a text before the caller sets a number; m_label must exist by then.
    setProKyuyoNameSubNo(0);
    resize(275, 88);  // 4125 x 1320 twips
    kakeibo::SubFormCenter(this, 1);
}

frmKyuyoNameSub::~frmKyuyoNameSub() { DlgForms().Remove(objectName()); }

void frmKyuyoNameSub::setProKyuyoNameSub(const QString& name)
{
    m_name = name;
    txtKyuyoNameSub->setText(name);
}

// The number counts from 0 and the label from 1. 0xFF10 is the full-width zero, so 1 gives 0xFF12,
// "２". Only 0 to 8 yield a digit.
void frmKyuyoNameSub::setProKyuyoNameSubNo(int no)
{
    m_no = no;
    // The kind's number in a full-width digit: "２つめの明細種類の名前".
    m_label->setText(QString(QChar(0xFF10 + no + 1)) + QStringLiteral("つめの明細種類の名前"));
}

// Spaces alone are refused and the dialog stays open. Trimming serves the test only: an accepted
// name keeps its spaces as typed.
void frmKyuyoNameSub::okClicked()
{
    if (txtKyuyoNameSub->text().trimmed().isEmpty()) {
        homeledger::FncMsgBox(QStringLiteral("給与明細の種類名を正しく設定してください"));
        return;
    }
    m_name = txtKyuyoNameSub->text();
    accept();
}

QString frmKyuyoNameSub::Ask(QWidget* parent, int index, const QString& name)
{
    frmKyuyoNameSub dialog(parent);
    dialog.setProKyuyoNameSubNo(index);
    dialog.setProKyuyoNameSub(name);
    // The result of exec is not needed, as m_name holds the right answer either way.
    dialog.exec();
    return dialog.ProKyuyoNameSub();
}

}  // namespace homeledger
