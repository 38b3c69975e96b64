#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

// The card statement as the passbook sees it: the passbook gives it the card, the withdrawal
// account and date of a card payment row and the card's revolving amount, shows it, and hears
// the confirmed total through CreMeisai (the total, and per level-0 expense item of
// HimokuOutTbl, 1..count, how much its lines changed). The statement itself lives with the
// credit-card windows and is asked of the window registry by its form name.
namespace homeledger {

class CreditMeisaiWindow : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void SetData(int16_t pCode, int16_t pKouzaCd, int32_t pSerdate) = 0;
    virtual void SetRevokingaku(int32_t pKingaku) = 0;
    // Whether the opener shows its totals panel (the statement then keeps the changes per item).
    int16_t ProSuitouSyukei = 0;

Q_SIGNALS:
    void CreMeisai(int32_t pSum, const std::vector<int32_t>& pSumTblOut1);
};

}  // namespace homeledger
