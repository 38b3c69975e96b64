#pragma once

namespace homeledger {

// The salary slip's amounts left as a draft at the session's end open on the main window's
// salary tab; registered before the ledger's drafts are offered.
void SubRegisterKyuyoDrafts();

}  // namespace homeledger
