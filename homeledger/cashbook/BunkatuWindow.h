#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

#include "homeledger/data/basRevo.h"

// The payment plan of a card purchase as the cash book sees it. The cash book sets the flags,
// hands the purchase, its plan and the card's other revolving rows to basRevo, shows the window
// modally and hears the user's choice on OK: the card (or cash, code 0), then either the plan
// (count, amounts, nominal withdrawal dates, the amount to pay and the bonus mark) or the
// revolving choice. Cancel tells nothing. The window itself lives with the credit-card windows
// and is asked of the window registry by its form name.
namespace homeledger {

class BunkatuWindow : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

    // The change mark of the purchase's card in CreditTbl: the revolving view computes the
    // schedule instead of loading the stored one.
    int16_t HenkouFlag = 0;
    // 1 when the purchase is paid by revolving credit (no plan is handed over then).
    int16_t RevoFlag = 0;
    // 1 when the plan handed over is a bonus lump sum.
    int16_t BonusFlag = 0;

Q_SIGNALS:
    void CreditNotify(const QString& pMessage, int16_t pCreditCode, int16_t pShoriNo);
    void BunkatuNotify(const basRevo::BunkatuPlan& pPlan, int32_t pTotal, int16_t pBonusFlg);
    void RevoNotify(int16_t pCreditCode);
};

}  // namespace homeledger
