#pragma once

namespace homeledger {

// The credit card typed and not registered, left as a draft at the session's end, opens in the
// card register opened from the cash book's 設定 menu; registered before the ledger's drafts are
// offered.
void SubRegisterCreditDrafts();

}  // namespace homeledger
