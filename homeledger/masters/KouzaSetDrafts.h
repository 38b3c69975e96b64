#pragma once

namespace homeledger {

// The account typed and not registered, left as a draft at the session's end, opens in the
// account settings opened from the cash book's 設定 menu; registered before the ledger's drafts
// are offered.
void SubRegisterKouzaSetDrafts();

}  // namespace homeledger
