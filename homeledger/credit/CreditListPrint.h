#pragma once

#include <QString>

#include "homeledger/data/basIOCredit.h"

// The printed card list: every card of the ledger (cancelled ones too, without mark) with its
// withdrawal account, closing day, withdrawal month and day, 47 a page on A4 portrait. Drawn in
// millimetres on the suite's print object: on PrnTarget (the preview or a PDF) or else the
// printer.
namespace homeledger::CreditListPrint {

// False when nothing was drawn (no card, after telling the user, or cancelled in the progress
// window); the document is then discarded.
bool FncCreditListPrint();

// The five texts of one card's row.
struct RowTexts
{
    QString name, account, simeDay, month, hikiDay;
};
RowTexts FncRowTexts(const CreditRecord& card);

}  // namespace homeledger::CreditListPrint
