#include "homeledger/entryaids/frmNumpadSet.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/entryaids/EntryAidsMessages.h"

namespace homeledger {

frmNumpadSet::frmNumpadSet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("電卓の設定"));
    auto* frame = new QGroupBox(QStringLiteral("電卓の設定"), this);
    chkCalc = new QCheckBox(QStringLiteral("数値入力時に電卓を使う"), frame);
    chkCalc->setObjectName(QStringLiteral("chkCalc"));
    txt = new QLineEdit(frame);
    txt->setObjectName(QStringLiteral("txt"));
    txt->setAlignment(Qt::AlignRight);
    // Whole numbers without a sign, at most two places. A separator typed on its way ("2," of
    // "2,0") goes in, for the number reader to refuse when the rate is taken: dropped, the keys
    // after it would make another rate ("2,0" typed would hold 20).
    txt->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), txt));
    common::basApi::SubLimitNumber(txt, 2);
    // Read by the suite's number reader first: what is no number is refused naming the box.
    common::numberbox::SubNumberBox(txt, QStringLiteral("税率"),
                                    common::numberbox::NumberKind::Whole);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("税率"), frame));
    row->addWidget(txt);
    row->addWidget(new QLabel(QStringLiteral("％"), frame));
    auto* inner = new QGridLayout(frame);
    inner->addWidget(chkCalc, 0, 0);
    inner->addLayout(row, 1, 0);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btn_0"));
    btnOk->setAutoDefault(false);
    auto* grid = new QGridLayout(this);
    grid->addWidget(frame, 0, 0);
    grid->addWidget(btnOk, 1, 0, Qt::AlignRight);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    txt->installEventFilter(this);
    connect(chkCalc, &QCheckBox::toggled, this, &frmNumpadSet::onCheck);
    connect(btnOk, &QPushButton::clicked, this, &frmNumpadSet::onOk);
}

void frmNumpadSet::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        kakeibo::SubFormCenter(this, 2);
        txt->setText(QString::number(kakei().ZeiRitu));
        chkCalc->setChecked(basNew4::FncGetDentakuUse() != QStringLiteral("0"));
        onCheck();
    }
    QDialog::showEvent(event);
}

bool frmNumpadSet::eventFilter(QObject* watched, QEvent* event)
{
    // The rate is typed in half-width digits.
    if (watched == txt && event->type() == QEvent::FocusIn) common::basApi::SubImeMode(txt, 0);
    return QDialog::eventFilter(watched, event);
}

void frmNumpadSet::onCheck()
{
    const bool on = chkCalc->isChecked();
    txt->setEnabled(on);
    txt->setStyleSheet(on ? QStringLiteral("background:#FFFFFF;")
                          : QStringLiteral("background:#C0C0C0;"));
}

void frmNumpadSet::onOk()
{
    // A rate the family has not corrected is told naming the box, never taken as 0.
    if (!common::numberbox::FncCheckNumberBoxes(this)) return;
    const QString rate = txt->text().trimmed();
    // An empty box would silently become some rate; the rate is asked for instead.
    if (chkCalc->isChecked() && rate.isEmpty()) {
        homeledger::FncMsgBox(entrymsg::kRateMissing);
        txt->setFocus();
        return;
    }
    basNew4::SubSetDentakuUse(chkCalc->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (m_form) QMetaObject::invokeMethod(m_form, "ChkCalcValue");
    if (!rate.isEmpty()) {
        kakei().ZeiRitu = int16_t(rate.toInt());
        common::basApi::SubWriteIni(QStringLiteral("ｵﾌﾟｼｮﾝ"), QStringLiteral("税率"),
                                    QString::number(kakei().ZeiRitu), kakei().SuitouIniPath);
    }
    accept();
}

}  // namespace homeledger
