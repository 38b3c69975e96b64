#pragma once

#include <QDialog>
#include <cstdint>

#include "homeledger/data/basIOCredit.h"
#include "homeledger/data/basRevo.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace homeledger {

// The payment plan of one card purchase: how many instalments (or one bonus payment, or
// revolving credit when the card offers it), each instalment's amount and withdrawal date.
// The amounts split the price evenly, the remainder going to the first instalment; the
// first withdrawal follows the card's closing and withdrawal days, the others a month apart.
class frmBunkatu : public QDialog
{
    Q_OBJECT
public:
    explicit frmBunkatu(QWidget* parent = nullptr);

    // The purchase the plan is for; plan is the current one (Count 0 for none).
    void SetPurchase(const CreditRecord& card, int32_t purchaseDate, int32_t price,
                     const basRevo::BunkatuPlan& plan, uint8_t bonusFlg, int16_t revoFlg);
    basRevo::BunkatuPlan plan() const { return m_plan; }
    uint8_t bonusFlg() const { return m_bonus; }
    int16_t revoFlg() const { return m_revo; }
    int16_t HenkouFlag = 0;

    // The plan of count instalments of price bought on purchaseDate with the card.
    static basRevo::BunkatuPlan FncMakePlan(const CreditRecord& card, int32_t purchaseDate,
                                            int32_t price, int16_t count);

private:
    void rebuild();
    CreditRecord m_card;
    int32_t m_date = 0;
    int32_t m_price = 0;
    basRevo::BunkatuPlan m_plan;
    uint8_t m_bonus = 0;
    int16_t m_revo = 0;
    QLabel* lblCredit = nullptr;
    QLabel* lblPrice = nullptr;
    QSpinBox* txtKaisu = nullptr;
    QCheckBox* chkBonus = nullptr;
    QCheckBox* chkRevo = nullptr;
    QTableWidget* grdBunkatu = nullptr;
};

}  // namespace homeledger
