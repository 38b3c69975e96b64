#pragma once

namespace homeledger {

// The automatic entry typed and not registered, left as a draft at the session's end, opens in
// the automatic entries window opened from the cash book's 設定 menu; registered before the
// ledger's drafts are offered.
void SubRegisterJidouDrafts();

}  // namespace homeledger
