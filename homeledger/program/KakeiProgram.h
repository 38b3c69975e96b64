#pragma once

// The windows of the household-accounts program, registered by form name where the other
// windows find them.
namespace homeledger {

// Registers the cash book as the first tab's window, the initial settings the ledger selection
// opens and the new-ledger wizard, and the take-over of older ledgers as the start's job. The
// program calls it once before it serves its class.
void SubRegisterProgramWindows();

}  // namespace homeledger
