/*
 * Lets the user choose how a card purchase is paid and lists the resulting withdrawals in a table.
 * SetPurchase fills the controls from the card and the current choice, then rebuild derives the
 * plan; later changes to the controls run rebuild again. FncMakePlan does the arithmetic for
 * instalments and for the bonus payment, and uses no dialog state. The opener has to call
 * SetPurchase first, as the constructor computes no plan.
 */
#include "homeledger/cashbook/frmBunkatu.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/text/basUniChgAnsi.h"
#include "homeledger/cashbook/SuitouBook.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
// The day part of ymd is ignored. The wanted day is handed to FncDayLimit afresh for the target
// month, so a day adjusted for one month is not carried into the next.
int32_t ymdAddMonths(int32_t ymd, int months, int16_t day)
{
    const int y0 = ymd / 10000;
    const int m0 = ymd / 100 % 100;
    // Months are counted with January as 0, so the year carries by itself: 20241127 plus 2 months
    // gives 2024 * 12 + 10 + 2 = 24300, hence year 2025, month 1.
    const int total = y0 * 12 + (m0 - 1) + months;
    const int y = total / 12;
    const int m = total % 12 + 1;
    const int d = common::basUniChgAnsi::FncDayLimit(int16_t(y), int16_t(m), day);
    return y * 10000 + m * 100 + d;
}
}  // namespace

basRevo::BunkatuPlan frmBunkatu::FncMakePlan(const CreditRecord& card, int32_t purchaseDate,
                                             int32_t price, int16_t count)
{
    basRevo::BunkatuPlan p;
    if (count < 1) count = 1;
    p.Count = count;
    const int32_t first =
        basRevo::FncHikiDate(purchaseDate, card.HikiMonthType, card.HikiDay, card.SimeDay);
    const int64_t each = price / count;
    // Integer division drops the fraction, and rest brings it back so that the prices add up
    // exactly: 10000 in 3 gives each 3333 and rest 1, so 3334, 3333, 3333.
    const int64_t rest = price - each * count;
    for (int16_t i = 0; i < count; ++i) {
        p.Prices.push_back(int32_t(each + (i == 0 ? rest : 0)));
        // Each date is counted from the first one, not from its neighbour. Without a first date
        // every instalment gets 0, which the table shows as an empty cell.
        p.Dates.push_back(first > 0 ? ymdAddMonths(first, i, card.HikiDay) : 0);
    }
    return p;
}

frmBunkatu::frmBunkatu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBunkatu"));
    setWindowTitle(QStringLiteral("クレジットの支払方法"));
    auto* top = new QVBoxLayout(this);
    lblCredit = new QLabel(this);
    lblCredit->setObjectName(QStringLiteral("lblCredit"));
    lblPrice = new QLabel(this);
    lblPrice->setObjectName(QStringLiteral("lblPrice"));
    top->addWidget(lblCredit);
    top->addWidget(lblPrice);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("支払回数"), this));
    txtKaisu = new QSpinBox(this);
    txtKaisu->setObjectName(QStringLiteral("txtKaisu"));
    txtKaisu->setRange(1, 99);
    row->addWidget(txtKaisu);
    row->addWidget(new QLabel(QStringLiteral("回"), this));
    chkBonus = new QCheckBox(QStringLiteral("ボーナス一括"), this);
    chkBonus->setObjectName(QStringLiteral("chkBonus"));
    row->addWidget(chkBonus);
    chkRevo = new QCheckBox(QStringLiteral("リボ払い"), this);
    chkRevo->setObjectName(QStringLiteral("chkRevo"));
    row->addWidget(chkRevo);
    top->addLayout(row);
    grdBunkatu = new QTableWidget(this);
    grdBunkatu->setObjectName(QStringLiteral("grdBunkatu"));
    grdBunkatu->setColumnCount(3);
    grdBunkatu->setHorizontalHeaderLabels(
        {QStringLiteral("回"), QStringLiteral("引落日"), QStringLiteral("金額")});
    grdBunkatu->verticalHeader()->hide();
    grdBunkatu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    top->addWidget(grdBunkatu, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtKaisu, &QSpinBox::valueChanged, this, [this] { rebuild(); });
    connect(chkBonus, &QCheckBox::toggled, this, [this] { rebuild(); });
    connect(chkRevo, &QCheckBox::toggled, this, [this] { rebuild(); });
}

void frmBunkatu::SetPurchase(const CreditRecord& card, int32_t purchaseDate, int32_t price,
                             const basRevo::BunkatuPlan& plan, uint8_t bonusFlg, int16_t revoFlg)
{
    m_card = card;
    m_date = purchaseDate;
    m_price = price;
    lblCredit->setText(card.CreditNm.trimmed());
    lblPrice->setText(FncPriceText(price) + QStringLiteral("円"));
    // Setting the controls would otherwise run rebuild while some of them still hold the previous
    // purchase's values. With the signals blocked, the single call at the end sees them all set.
    // Only Count is taken from the given plan; its prices and dates are computed anew.
    const QSignalBlocker b1(txtKaisu), b2(chkBonus), b3(chkRevo);
    txtKaisu->setValue(plan.Count > 0 ? plan.Count : 1);
    chkBonus->setChecked(bonusFlg == 1);
    chkRevo->setEnabled(card.RevoFlg == 1);
    chkRevo->setChecked(card.RevoFlg == 1 && revoFlg == 1);
    rebuild();
}

void frmBunkatu::rebuild()
{
    m_revo = chkRevo->isChecked() ? 1 : 0;
    // Revolving credit wins over the bonus payment. The bonus box keeps its tick while disabled,
    // so clearing the revolving box brings the bonus choice back.
    m_bonus = (!m_revo && chkBonus->isChecked()) ? 1 : 0;
    txtKaisu->setEnabled(!m_revo && !m_bonus);
    chkBonus->setEnabled(!m_revo);
    if (m_revo) {
        m_plan = basRevo::BunkatuPlan{};
    } else if (m_bonus) {
        // One payment in the first bonus month on or after the first withdrawal.
        m_plan = FncMakePlan(m_card, m_date, m_price, 1);
        int32_t d = m_plan.Dates[0];
        // Twelve steps meet every calendar month once. With a first withdrawal on 20250327 and
        // bonus months 7 and 12, d moves on to 20250727; a first date already in a bonus month
        // stays, and so does 0.
        for (int i = 0; d > 0 && i < 12; ++i) {
            const int m = d / 100 % 100;
            if (m == m_card.Bonus1 || m == m_card.Bonus2) break;
            d = ymdAddMonths(d, 1, m_card.HikiDay);
        }
        m_plan.Dates[0] = d;
    } else {
        m_plan = FncMakePlan(m_card, m_date, m_price, int16_t(txtKaisu->value()));
    }
    // The table only mirrors m_plan, which is what plan() hands out. It is replaced at every
    // change, so after a cancel the opener must go by the dialog's result.
    grdBunkatu->setRowCount(m_plan.Count);
    for (int i = 0; i < m_plan.Count; ++i) {
        const int32_t d = m_plan.Dates[size_t(i)];
        grdBunkatu->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        grdBunkatu->setItem(
            i, 1,
            new QTableWidgetItem(
                d > 0 ? platform::vb::Format(platform::vb::fromYmd(d), QStringLiteral("yyyy/mm/dd"))
                      : QString()));
        grdBunkatu->setItem(i, 2, new QTableWidgetItem(FncPriceText(m_plan.Prices[size_t(i)])));
    }
}

}  // namespace homeledger
