#pragma once

namespace homeledger {

// The passbook's rows left as a draft at the session's end open on the main window's passbook
// tab; registered before the ledger's drafts are offered.
void SubRegisterKouzaDrafts();

}  // namespace homeledger
