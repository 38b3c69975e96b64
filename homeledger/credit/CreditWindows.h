#pragma once

// Puts the card register, the card statement and the payment plan under their form names in
// the window registry, where the cash book, the passbook, the entry dialogs and the wizard
// open them.
namespace homeledger {

void SubRegisterCreditWindows();

}  // namespace homeledger
