/*
 * Lists the data years found in the ledger folder and switches the open ledger to the one picked.
 * The constructor builds the controls and fills the list; onOk does the switch and then tells the
 * window handed over through SetForm. The global KakeiDataYear supplies the preselected year and
 * afterwards shows whether the switch succeeded.
 */
#include "homeledger/setup/frmNendoChange.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/setup/SetupOpener.h"
#include "homeledger/setup/basNendoFile.h"

namespace homeledger {

frmNendoChange::frmNendoChange(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmNendoChange"));
    setWindowTitle(QStringLiteral("他年度データの呼び出し"));
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    cmbNen = new QComboBox(this);
    cmbNen->setObjectName(QStringLiteral("cmbNen"));
    auto* lblNendo = new QLabel(QStringLiteral("年度データに変更します"), this);
    lblNendo->setObjectName(QStringLiteral("lblNendo"));
    btn[0] = new QPushButton(QStringLiteral("OK"), this);
    btn[1] = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    for (int i = 0; i < 2; ++i) btn[i]->setObjectName(QStringLiteral("btn_%1").arg(i));
    auto* g = new QGridLayout(this);
    g->addWidget(lblTitle, 0, 0, 1, 3);
    g->addWidget(cmbNen, 1, 0);
    g->addWidget(lblNendo, 1, 1, 1, 2);
    g->addWidget(btn[0], 2, 1);
    g->addWidget(btn[1], 2, 2);

    const QStringList years = basNendoFile::FncYearList(kakei().KakeiFolder);
    cmbNen->addItems(years);
    // Kept for onOk, which then leaves the open year alone.
    m_noData = years.isEmpty();
    lblTitle->setText(m_noData ? QStringLiteral("データありません")
                               : "現在のデータは" + QString::number(kakei().KakeiDataYear()) +
                                     "年のデータです");
    // findText gives -1 when the open year is not listed; the combo then has no choice, and OK
    // closes without a switch.
    cmbNen->setCurrentIndex(cmbNen->findText(QString::number(kakei().KakeiDataYear())));

    connect(btn[0], &QPushButton::clicked, this, &frmNendoChange::onOk);
    connect(btn[1], &QPushButton::clicked, this, &QDialog::reject);
    kakeibo::SubFormCenter(this, 2);
}

void frmNendoChange::onOk()
{
    // Without a year to go to (none listed, none chosen) the dialog closes with no change.
    if (!m_noData && cmbNen->currentIndex() >= 0) {
        // A year whose database does not open leaves the previous year open.
        const int16_t chosen = int16_t(cmbNen->currentText().toInt());
        FncNendoChange(chosen);
        // Success is judged by the global year: if it still differs from the chosen one, the
        // switch did not take place.
        if (kakei().KakeiDataYear() != chosen) FncMsgBox(msg::yearOpenFailed(chosen));
        // The opener is told after a failed switch too. QPointer gives null once that window is
        // destroyed, and the cast then yields nothing to call.
        if (auto* opener = dynamic_cast<SetupOpener*>(m_opener.data())) opener->ChangeNendo();
    }
    accept();
}

}  // namespace homeledger
