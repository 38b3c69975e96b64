#pragma once

#include <QWidget>
#include <cstdint>

#include "homeledger/data/SuitouRecord.h"

namespace homeledger {

// The card-style entry dialog as the cash book sees it: the cash book hands it the row of the
// clicked grid line and the shown period, shows it, and hears back through its signals. The
// dialog itself lives with the entry dialogs; anything that implements this can serve.
class SuitouEntryDialog : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The row the dialog starts from, and the row entered (read on SuitouInput). In the
    // entered row PullDate -1 means the use-by date was cleared on the card.
    virtual void SubSetSuitouRec(const SuitouRecord& row) = 0;
    virtual SuitouRecord SubGetSuitouRec() const = 0;
    // Called after the row has been handed over and the dialog is shown.
    virtual void SubDispSuitou() {}

    int16_t ProSuitouType = 0;  // 0 the cash book, 1 the passbook
    int16_t ProBankCode = 0;    // the passbook's shown account (its choices fixed to it); 0 all
    int32_t ProFrDate = 0;      // the period shown
    int32_t ProToDate = 0;

Q_SIGNALS:
    // pShoriNo 1 "入力" (enter and close), 2 "続けて入力" (enter and go on with the next row).
    void SuitouInput(int16_t pShoriNo, const QString& pFurikaeKouzaName1,
                     const QString& pFurikaeKouzaName2, int16_t pFurikaeKouzaCode1,
                     int16_t pFurikaeKouzaCode2);
    void HideForm();
    // Each flag 1 when that master list was edited from the dialog.
    void UloadForm(uint8_t pBikouEditFlg, uint8_t pKouzaEditFlg, uint8_t pCreditEditFlg,
                   uint8_t pPackEditFlg, uint8_t pTaniEditFlg);
};

}  // namespace homeledger
