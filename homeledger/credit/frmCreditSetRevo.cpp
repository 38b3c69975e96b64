/*
 * Edits one card's bonus months and revolving terms by way of the shared buffer kakei().CreditRec.
 * The controls are built once, in the constructor; showEvent empties and refills them from the
 * buffer, so what is on screen belongs to one showing only. onOk first checks every figure and
 * then writes the buffer, so a refused entry leaves it untouched. The caller has to fill the
 * buffer before the dialog is shown and read it after CmdOk. Rates live in the buffer as
 * hundredths of a percent, 1825 for 18.25, while the boxes hold the percent itself.
 */
#include "homeledger/credit/frmCreditSetRevo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <limits>

#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/ui/basFormResize.h"
#include "common/ui/basModalShow.h"
#include "homeledger/credit/CreditMessages.h"
#include "homeledger/credit/CreditPlan.h"
#include "homeledger/data/KakeiState.h"
#include "platform/text/NumberRead.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
// The figure of a box (0 when it is empty); the boxes were checked to hold numbers.
double figure(const QLineEdit* box) { return common::numberbox::FncBoxNumber(box); }
// Holds the figure within the 32-bit range and drops any fraction. The limits are tested before
// the cast because converting an out-of-range double to an integer is undefined in C++.
int32_t asLong(const QLineEdit* box)
{
    const double v = figure(box);
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}
// Turns stored hundredths into the text of a rate box: 1250 becomes 12.5 and shows as 12.50. onOk
// does the reverse when it stores the rate.
QString rateText(int16_t hundredths)
{
    return platform::vb::Format(double(float(hundredths) * 0.01F), QStringLiteral("#,##0.00"));
}
}  // namespace

// CustomizeWindowHint drops the default window decorations, so only the title and the close button
// named here are asked for. The controls must exist before the first showing, since showEvent
// writes to them without testing for null.
frmCreditSetRevo::frmCreditSetRevo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCreditSetRevo"));
    setWindowTitle(QStringLiteral("クレジットカード支払い詳細設定"));
    setModal(true);
    buildControls();
}

// Creates each control under a Qt parent, which owns and deletes it, so the member pointers are
// only references. The signal connections come after the controls they use, and the number rules
// are attached last, before any figure is put into a box.
void frmCreditSetRevo::buildControls()
{
    auto* top = new QVBoxLayout(this);
    auto* frame2 = new QGroupBox(QStringLiteral("ボーナス払い"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* bonus = new QGridLayout(frame2);
    const char* bonusLabels[2] = {"夏のボーナス支払い月", "冬のボーナス支払い月"};
    // The positions count as well as the months: showTerms falls back on index 2 of the first list
    // (8) and index 0 of the second (12). The winter list runs over the year's end, so it is not
    // in numeric order.
    const int months[2][4] = {{6, 7, 8, 9}, {12, 1, 2, 3}};
    const int datas[2][4] = {{1, 2, 3, 4}, {1, 2, 3, 0}};
    for (int i = 0; i < 2; ++i) {
        bonus->addWidget(new QLabel(QString::fromUtf8(bonusLabels[i]), frame2), i, 0);
        cboTuki[i] = new QComboBox(frame2);
        cboTuki[i]->setObjectName(QStringLiteral("cboTuki_%1").arg(i));
        for (int k = 0; k < 4; ++k) cboTuki[i]->addItem(QString::number(months[i][k]), datas[i][k]);
        bonus->addWidget(cboTuki[i], i, 1);
    }
    top->addWidget(frame2);

    chkRevo = new QCheckBox(QStringLiteral("リボルビング払いを使用する"), this);
    chkRevo->setObjectName(QStringLiteral("chkRevo"));
    top->addWidget(chkRevo);
    fraRevo = new QGroupBox(this);
    fraRevo->setObjectName(QStringLiteral("fraRevo"));
    auto* revo = new QGridLayout(fraRevo);
    auto* fra0 = new QGroupBox(QStringLiteral("利用限度額"), fraRevo);
    auto* limitRow = new QHBoxLayout(fra0);
    txtLimit = new QLineEdit(fra0);
    txtLimit->setObjectName(QStringLiteral("txtLimit"));
    limitRow->addWidget(txtLimit);
    limitRow->addWidget(new QLabel(QStringLiteral("円"), fra0));
    revo->addWidget(fra0, 0, 0);
    auto* fra1 = new QGroupBox(QStringLiteral("手数料(年利）"), fraRevo);
    auto* rate = new QGridLayout(fra1);
    txtRate = new QLineEdit(fra1);
    txtRate->setObjectName(QStringLiteral("txtRate"));
    rate->addWidget(txtRate, 0, 0);
    rate->addWidget(new QLabel(QStringLiteral("％"), fra1), 0, 1);
    chkCharg1 = new QCheckBox(QStringLiteral("手数料を支払額に含む"), fra1);
    chkCharg1->setObjectName(QStringLiteral("chkCharg1"));
    chkCharg2 = new QCheckBox(QStringLiteral("手数料後払い"), fra1);
    chkCharg2->setObjectName(QStringLiteral("chkCharg2"));
    rate->addWidget(chkCharg1, 1, 0, 1, 2);
    rate->addWidget(chkCharg2, 2, 0, 1, 2);
    revo->addWidget(fra1, 1, 0);

    auto* pay = new QVBoxLayout;
    pay->addWidget(new QLabel(QStringLiteral("支払額の決定"), fraRevo));
    // Both radio buttons are children of fraRevo, which is what makes Qt treat them as exclusive,
    // although the 定額 frame is laid out between them. Giving them different parents would let both
    // be checked.
    optPayment[0] = new QRadioButton(QStringLiteral("定額"), fraRevo);
    optPayment[1] = new QRadioButton(QStringLiteral("定率"), fraRevo);
    fra2 = new QGroupBox(QStringLiteral("定額"), fraRevo);
    fra2->setObjectName(QStringLiteral("fra_2"));
    auto* bands = new QGridLayout(fra2);
    for (int i = 0; i < 5; ++i) {
        Text4[size_t(i)] = new QLineEdit(fra2);
        Text4[size_t(i)]->setObjectName(QStringLiteral("Text4_%1").arg(i));
        Text5[size_t(i)] = new QLineEdit(fra2);
        Text5[size_t(i)]->setObjectName(QStringLiteral("Text5_%1").arg(i));
        bands->addWidget(new QLabel(QStringLiteral("～"), fra2), i, 0);
        bands->addWidget(Text4[size_t(i)], i, 1);
        bands->addWidget(new QLabel(QStringLiteral("円まで"), fra2), i, 2);
        bands->addWidget(Text5[size_t(i)], i, 3);
        bands->addWidget(new QLabel(QStringLiteral("円"), fra2), i, 4);
    }
    fra3 = new QGroupBox(QStringLiteral("定率"), fraRevo);
    fra3->setObjectName(QStringLiteral("fra_3"));
    auto* teiritu = new QGridLayout(fra3);
    txtTeiritu = new QLineEdit(fra3);
    txtTeiritu->setObjectName(QStringLiteral("txtTeiritu"));
    txtMinimum = new QLineEdit(fra3);
    txtMinimum->setObjectName(QStringLiteral("txtMinimum"));
    teiritu->addWidget(new QLabel(QStringLiteral("支払い残高の"), fra3), 0, 0);
    teiritu->addWidget(txtTeiritu, 0, 1);
    teiritu->addWidget(new QLabel(QStringLiteral("％"), fra3), 0, 2);
    teiritu->addWidget(new QLabel(QStringLiteral("最低支払金"), fra3), 1, 0);
    teiritu->addWidget(txtMinimum, 1, 1);
    teiritu->addWidget(new QLabel(QStringLiteral("円"), fra3), 1, 2);
    for (int i = 0; i < 2; ++i) {
        optPayment[i]->setObjectName(QStringLiteral("optPayment_%1").arg(i));
        // The index is captured by value because the loop variable is gone when the click arrives.
        // The clicked signal is not raised by setChecked, so code that chooses a method has to
        // call paymentClicked itself.
        connect(optPayment[i], &QRadioButton::clicked, this, [this, i] { paymentClicked(i); });
    }
    pay->addWidget(optPayment[0]);
    pay->addWidget(fra2);
    pay->addWidget(optPayment[1]);
    pay->addWidget(fra3);
    revo->addLayout(pay, 0, 1, 2, 1);
    top->addWidget(fraRevo);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdClose = new QPushButton(QStringLiteral("OK"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdClose);
    buttons->addWidget(cmdCancel);
    top->addLayout(buttons);

    // toggled is raised only when the state changes. A showing whose flag equals the box's present
    // state raises nothing, which is why showTerms also sets the frame's visibility directly.
    connect(chkRevo, &QCheckBox::toggled, fraRevo, &QWidget::setVisible);
    connect(cmdClose, &QPushButton::clicked, this, &frmCreditSetRevo::onOk);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Every box reads through the suite's number reader: full-width digits and, in the amounts,
    // thousands separators are taken, a decimal comma in a rate is its point, anything else is
    // told naming the box and kept for correcting; OK refuses it. An amount takes 9 digits (11
    // places with the separators the window shows), a rate its places.
    namespace number = common::numberbox;
    const auto amount = [](QLineEdit* box, const QString& name) {
        box->setAlignment(Qt::AlignRight);
        common::basApi::SubLimitNumber(box, 11);
        box->setMaxLength(9);
        number::SubNumberBox(box, name, number::NumberKind::Whole);
    };
    amount(txtLimit, QStringLiteral("利用限度額"));
    amount(txtMinimum, QStringLiteral("最低支払金"));
    for (size_t i = 0; i < 5; ++i) {
        amount(Text4[i], QStringLiteral("定額の残高"));
        amount(Text5[i], QStringLiteral("定額の支払額"));
    }
    for (QLineEdit* box : {txtRate, txtTeiritu}) {
        box->setAlignment(Qt::AlignRight);
        common::basApi::SubLimitNumber(box, box == txtRate ? 6 : 4);
        box->setMaxLength(box == txtRate ? 6 : 4);
        number::SubNumberBox(box,
                             box == txtRate ? QStringLiteral("手数料") : QStringLiteral("定率"),
                             number::NumberKind::Decimal);
        // textEdited answers to the user's editing and not to setText or clear, so filling the box
        // in showTerms raises no message and the clear inside rateEdited does not call it again.
        connect(box, &QLineEdit::textEdited, this, [this, box] { rateEdited(box); });
    }
    common::basApi::SubImeMode(txtRate, 0);
}

// Checks a rate at each edit. A lone minus sign is wiped at once; 100 is accepted, while 101
// brings the message and empties the box.
void frmCreditSetRevo::rateEdited(QLineEdit* box)
{
    const QString t = box->text().trimmed();
    if (t == QLatin1String("-")) {
        box->clear();
        return;
    }
    // What is no number stays for correcting: the box has told it, OK refuses it.
    const platform::text::NumberReading r =
        platform::text::readNumber(t, platform::text::NumberKind::Decimal);
    if (r.status != platform::text::NumberReading::Number) return;
    if (r.value > 100) {
        common::basModalShow::FncMsgBox(CreditMsg::kRateOver, common::basModalShow::vbOKOnly);
        box->clear();
    }
}

// Enables the frame of the chosen method and disables the other: 0 is 定額, 1 is 定率. The figures in
// the disabled frame are kept, so changing back and forth loses nothing typed.
void frmCreditSetRevo::paymentClicked(int index)
{
    fra3->setEnabled(index == 1);
    fra2->setEnabled(index == 0);
}

// chkRevo is left as it was, and showTerms sets it afterwards. The direct call to paymentClicked
// is needed because setChecked does not raise clicked.
void frmCreditSetRevo::DataClear()
{
    txtLimit->clear();
    txtRate->clear();
    for (size_t i = 0; i < 5; ++i) {
        Text4[i]->clear();
        Text5[i]->clear();
    }
    txtTeiritu->clear();
    txtMinimum->clear();
    chkCharg1->setChecked(false);
    chkCharg2->setChecked(false);
    optPayment[0]->setChecked(true);
    paymentClicked(0);
    cboTuki[0]->setCurrentIndex(-1);
    cboTuki[1]->setCurrentIndex(-1);
}

void frmCreditSetRevo::showEvent(QShowEvent* event)
{
    // Every showing is built anew from the card buffer as it stands.
    common::basFormResize::SubFormCenter(this, 0);
    // Clearing has to come first: showTerms fills only the boxes of the method in use, so figures
    // typed for the other method in a cancelled showing would otherwise still be there.
    DataClear();
    showTerms();
    QDialog::showEvent(event);
}

// RevoPaymentFlg decides how the record is read. RevoPayFrom[0] serves both methods: it is the
// first band's upper balance under 定額 and the minimum payment under 定率.
void frmCreditSetRevo::showTerms()
{
    const CreditRecord& r = kakei().CreditRec;
    txtLimit->setText(CreditPlan::FncFormatAmount(r.RevoLimitPrice));
    txtRate->setText(rateText(r.RevoChargRate));
    chkCharg1->setChecked(r.RevoChargType1 == 1);
    chkCharg2->setChecked(r.RevoChargType2 == 1);
    if (r.RevoPaymentFlg != 0) {
        optPayment[1]->setChecked(true);
        paymentClicked(1);
        txtTeiritu->setText(rateText(r.RevoPayRate));
        txtMinimum->setText(QString::number(r.RevoPayFrom[0]));
    } else {
        optPayment[0]->setChecked(true);
        paymentClicked(0);
        for (size_t i = 0; i < 5; ++i) {
            Text4[i]->setText(CreditPlan::FncFormatAmount(r.RevoPayFrom[i]));
            Text5[i]->setText(CreditPlan::FncFormatAmount(r.RevoPayTo[i]));
        }
    }
    // A month below 1 means none is stored, so Bonus1 of 0 selects index 2, August. A stored month
    // that is not in the list makes findText return -1 and leaves the box without a choice.
    const auto choose = [](QComboBox* combo, int16_t month, int fallback) {
        if (month < 1) {
            combo->setCurrentIndex(fallback);
            return;
        }
        combo->setCurrentIndex(combo->findText(QString::number(month)));
    };
    choose(cboTuki[0], r.Bonus1, 2);
    choose(cboTuki[1], r.Bonus2, 0);
    chkRevo->setChecked(r.RevoFlg == 1);
    fraRevo->setVisible(r.RevoFlg == 1);
}

// Works in two stages, all checks and then all writes, with one message at most for each press of
// OK. The dialog stays open after a refusal so the entry can be corrected.
void frmCreditSetRevo::onOk()
{
    using common::basModalShow::FncMsgBox;
    const bool fixed = optPayment[0]->isChecked();
    // A figure the family has not corrected is told naming its box, never taken as 0.
    if (!common::numberbox::FncCheckNumberBoxes(this)) return;
    // The terms are required only while revolving payment is switched on. With it off, the figures
    // are still written below, so they are there when it is switched on again.
    if (chkRevo->isChecked()) {
        QString message;
        if (figure(txtLimit) == 0) {
            message = CreditMsg::kNoLimit;
        } else if (figure(txtRate) == 0) {
            message = CreditMsg::kNoRate;
        } else if (fixed) {
            for (size_t i = 0; i < 5 && message.isEmpty(); ++i) {
                // Each band needs both of its figures or neither: a balance of 100000 with an
                // empty payment is refused, while two empty boxes count as an unused band. The
                // loop ends at the first mismatch.
                if ((figure(Text4[i]) == 0) != (figure(Text5[i]) == 0))
                    message = CreditMsg::kBandWrong;
            }
            if (message.isEmpty()) {
                // The first band must be filled, and a filled second band may not lie below it:
                // 100000 then 50000 is refused, equal balances pass.
                const bool first = figure(Text4[0]) != 0 && figure(Text5[0]) != 0;
                const bool second = figure(Text4[1]) != 0 && figure(Text5[1]) != 0;
                if (!first || (second && figure(Text4[1]) < figure(Text4[0])))
                    message = CreditMsg::kBandData;
            }
        } else if (figure(txtMinimum) == 0) {
            message = CreditMsg::kNoMinimum;
        } else if (figure(txtTeiritu) == 0) {
            message = CreditMsg::kNoPayRate;
        }
        if (!message.isEmpty()) {
            FncMsgBox(message, common::basModalShow::vbOKOnly);
            return;
        }
    }
    CreditRecord& r = kakei().CreditRec;
    r.RevoLimitPrice = asLong(txtLimit);
    // Stores a percent as hundredths: 18.25 becomes 1825. The result is a 16-bit number, and the
    // ceiling of 100 kept by rateEdited gives 10000, well inside its range.
    const auto hundredths = [](const QLineEdit* box) {
        if (box->text().trimmed().isEmpty()) return int16_t(0);
        return platform::vb::CInt(figure(box) * 100);
    };
    r.RevoChargRate = hundredths(txtRate);
    r.RevoChargType1 = chkCharg1->isChecked() ? 1 : 0;
    r.RevoChargType2 = chkCharg2->isChecked() ? 1 : 0;
    // Only the chosen method's fields are written, so the other's keep what the buffer held. The
    // exception is RevoPayFrom[0]: choosing 定率 puts the minimum payment over the first band's
    // balance.
    if (fixed) {
        r.RevoPaymentFlg = 0;
        for (size_t i = 0; i < 5; ++i) {
            r.RevoPayFrom[i] = asLong(Text4[i]);
            r.RevoPayTo[i] = asLong(Text5[i]);
        }
    } else {
        r.RevoPaymentFlg = 1;
        r.RevoPayRate = hundredths(txtTeiritu);
        r.RevoPayFrom[0] = asLong(txtMinimum);
    }
    // The month is taken from the visible text, so the items' captions must stay plain numbers.
    // The index is tested first because an empty box would convert to month 0.
    r.Bonus1 = cboTuki[0]->currentIndex() < 0 ? 8 : int16_t(cboTuki[0]->currentText().toInt());
    r.Bonus2 = cboTuki[1]->currentIndex() < 0 ? 1 : int16_t(cboTuki[1]->currentText().toInt());
    r.RevoFlg = chkRevo->isChecked() ? 1 : 0;
    // Raised once the whole record is written, since a listener takes the terms from the buffer
    // and the signal carries nothing itself.
    Q_EMIT CmdOk();
    accept();
}

}  // namespace homeledger
