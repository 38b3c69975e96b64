/*
 * Offers the stored pay dates of one definition and type in a modal list and hands back the one
 * picked as a number. The opener sets type and code before the first show, since the rows are read
 * then and not again. The date leaves through ProKyuyoDate; copying the amounts is up to the
 * opener.
 */
#include "homeledger/salary/frmKyuyoCopy.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/salary/KyuyoMaster.h"
#include "homeledger/salary/KyuyoSlip.h"

namespace homeledger {

frmKyuyoCopy::frmKyuyoCopy(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKyuyoCopy"));
    setWindowTitle(QStringLiteral("給与明細の内容をコピー"));
    setModal(true);
    auto* top = new QVBoxLayout(this);
    lstKyuyoDate = new QListWidget(this);
    lstKyuyoDate->setObjectName(QStringLiteral("lstKyuyoDate"));
    top->addWidget(lstKyuyoDate);
    auto* buttons = new QHBoxLayout;
    btnCopy = new QPushButton(QStringLiteral("コピー"), this);
    btnCopy->setObjectName(QStringLiteral("btn_0"));
    btnCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    btnCancel->setObjectName(QStringLiteral("btn_1"));
    buttons->addStretch();
    buttons->addWidget(btnCopy);
    buttons->addWidget(btnCancel);
    top->addLayout(buttons);
    connect(btnCopy, &QPushButton::clicked, this, &frmKyuyoCopy::copyClicked);
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        m_date = 0;
        reject();
    });
    DlgForms().Add(this);
}

// Removal goes by object name, so the name given in the constructor must not change during the
// dialog's life.
frmKyuyoCopy::~frmKyuyoCopy() { DlgForms().Remove(objectName()); }

void frmKyuyoCopy::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Cleared at each show, so closing by Esc after an earlier pick also yields 0.
    m_date = 0;
    if (m_loaded) return;
    m_loaded = true;
    for (const salary::KyuyoListRow& r : salary::KyuyoMaster::listRows(m_type, m_kyuyoCd)) {
        auto* item = new QListWidgetItem(salary::KyuyoSlip::dateText(r.date, r.posted));
        // The row's text is only for display; copyClicked reads the date back from this role.
        item->setData(Qt::UserRole, r.date);
        lstKyuyoDate->addItem(item);
    }
}

void frmKyuyoCopy::copyClicked()
{
    QListWidgetItem* item = lstKyuyoDate->currentItem();
    // A list can have a current row that is not selected, so both are checked.
    if (item == nullptr || !item->isSelected()) {
        homeledger::FncMsgBox(QStringLiteral("コピー元の月を選んでください"));
        return;
    }
    m_date = item->data(Qt::UserRole).toInt();
    accept();
}

}  // namespace homeledger
